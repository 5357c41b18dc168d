#pragma once
// Internal declarations shared by the qAlphaGraph source files.
#include "graphics/qAlphaGraphKernels.h"

namespace velmora {

// The SSE2 kernel table, or nullptr where the compiler targets no SSE2.
const TqBlendKernels* Sse2BlendKernels() noexcept;

}  // namespace velmora
