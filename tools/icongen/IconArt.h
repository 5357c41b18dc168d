#pragma once
// The Velmora program icon, drawn from one description at every size: a
// rounded indigo tile, lit from above, with a white V and its soft shadow.
#include <vector>

#include "platform/graphics/Icons.h"

namespace velmora::icongen {

// The sizes the icon file holds, smallest first.
const std::vector<int>& IconSizes();
// The picture at side x side pixels (premultiplied, see Icons.h).
TIconImage DrawVelmoraIcon(int side);
// Every size, as the icon file holds them.
std::vector<TIconImage> VelmoraIcon();

}  // namespace velmora::icongen
