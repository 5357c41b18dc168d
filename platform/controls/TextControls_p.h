#pragma once
// What the text and list controls share inside the class library.
#include "platform/base/TObject.h"

namespace velmora::detail {

// The stored rule of their Color: written when it is the control's own and
// not the window colour they start with.
bool StoredWindowColor(const TObject* control);

}  // namespace velmora::detail
