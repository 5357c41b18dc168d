#pragma once
// Internal declarations shared by the qAlphaGraph source files.
#include "graphics/qAlphaGraphKernels.h"

namespace velmora {

// The vector kernel tables, or nullptr where the build or the processor
// lacks the instructions.
const TqBlendKernels* Sse2BlendKernels() noexcept;
const TqBlendKernels* Avx2BlendKernels() noexcept;

}  // namespace velmora
