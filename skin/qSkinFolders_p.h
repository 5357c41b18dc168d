#pragma once
// Shared by the option-file reader and the folder loader.
#include <string_view>

#include "skin/qSkinKeys.h"

namespace velmora {

using TAcceptFn = bool (*)(std::string_view);

// The value test of a key's form: an integer other than -1 (a bevel 0..4)
// for numbers, any text but "?" for texts.
TAcceptFn AcceptFor(TqSkinKeyForm form);

}  // namespace velmora
