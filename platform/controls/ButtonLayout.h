#pragma once
// Where a button's glyph goes beside its caption: the speed button's and the
// pack's buttons' one enumeration.
#include "platform/base/Properties.h"

namespace velmora {

VELMORA_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)

}  // namespace velmora
