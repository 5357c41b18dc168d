// Chooses the blend kernels once: the vector table where this build has one,
// otherwise the reference. The choice never changes while the program runs.
#include "graphics/qAlphaGraph_p.h"

namespace velmora {

const TqBlendKernels& FastBlendKernels() noexcept {
  static const TqBlendKernels* chosen = [] {
    const TqBlendKernels* t = Sse2BlendKernels();
    return t ? t : &ReferenceBlendKernels();
  }();
  return *chosen;
}

const TqBlendKernels& ActiveBlendKernels() noexcept {
  return FastBlendKernels();
}

}  // namespace velmora
