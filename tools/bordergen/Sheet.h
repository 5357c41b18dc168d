#pragma once
// A picture of every predefined border mask painted nine-slice at three
// sizes in its three states.
#include <array>
#include <memory>

#include "platform/graphics/TBitmap.h"

namespace velmora::bordergen {

// The masks 1..6 as bitmaps, in order.
using TMaskSet = std::array<std::unique_ptr<TBitmap>, 6>;

std::unique_ptr<TBitmap> MakeSheet(const TMaskSet& masks);

}  // namespace velmora::bordergen
