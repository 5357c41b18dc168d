// Chooses the blend kernels once: the widest vector table this build and
// processor support, otherwise the reference. The choice never changes while
// the program runs.
#include "graphics/qAlphaGraph_p.h"

namespace velmora {

std::vector<const TqBlendKernels*> AvailableBlendKernels() {
  std::vector<const TqBlendKernels*> tables{&ReferenceBlendKernels()};
  for (const TqBlendKernels* t : {Sse2BlendKernels(), Avx2BlendKernels()})
    if (t) tables.push_back(t);
  return tables;
}

const TqBlendKernels& FastBlendKernels() noexcept {
  static const TqBlendKernels* chosen = [] {
    if (const TqBlendKernels* t = Avx2BlendKernels()) return t;
    if (const TqBlendKernels* t = Sse2BlendKernels()) return t;
    return &ReferenceBlendKernels();
  }();
  return *chosen;
}

const TqBlendKernels& ActiveBlendKernels() noexcept {
  return FastBlendKernels();
}

}  // namespace velmora
