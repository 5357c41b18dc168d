// The scalar reference kernels: one channel at a time through the named
// rounding helpers, nothing clever. The fast kernels are proved against them.
#include <cstring>

#include "graphics/qAlphaGraphKernels.h"
#include "graphics/qAlphaGraphMath.h"

namespace velmora {

namespace {

void BlendRow256Ref(uint8_t* d, const uint8_t* s, size_t bytes, unsigned level) noexcept {
  for (size_t i = 0; i < bytes; ++i) d[i] = BlendChannel256(d[i], s[i], level);
}

void BlendRow768Ref(uint8_t* d, const uint8_t* s, size_t bytes, unsigned sum) noexcept {
  for (size_t i = 0; i < bytes; ++i) d[i] = BlendChannel768(d[i], s[i], sum);
}

void FillRowRef(uint8_t* d, size_t pixels, unsigned percent, TqRGB c) noexcept {
  for (size_t i = 0; i < pixels; ++i, d += 3) {
    d[0] = FillChannel(d[0], c.B, percent);
    d[1] = FillChannel(d[1], c.G, percent);
    d[2] = FillChannel(d[2], c.R, percent);
  }
}

void MaskColorRowRef(uint8_t* d, const uint8_t* m, size_t pixels, TqRGB c) noexcept {
  for (size_t i = 0; i < pixels; ++i, d += 3, m += 3) {
    d[0] = MaskChannel(d[0], m[0], c.B);
    d[1] = MaskChannel(d[1], m[1], c.G);
    d[2] = MaskChannel(d[2], m[2], c.R);
  }
}

void OpacityRowRef(uint8_t* d, const uint8_t* s, const uint8_t* a, size_t bytes) noexcept {
  for (size_t i = 0; i < bytes; ++i) d[i] = OpacityChannel(d[i], s[i], a[i]);
}

}  // namespace

const TqBlendKernels& ReferenceBlendKernels() noexcept {
  static const TqBlendKernels table{"reference", BlendRow256Ref,  BlendRow768Ref,
                                    FillRowRef,  MaskColorRowRef, OpacityRowRef};
  return table;
}

void FillPixelRun(uint8_t* d, size_t pixels, TqRGB c) noexcept {
  if (pixels == 0) return;
  d[0] = c.B;
  d[1] = c.G;
  d[2] = c.R;
  // Doubling copies: the filled prefix is copied after itself until the run
  // is full, so a long run costs a few memcpy calls instead of a byte loop.
  // The first steps have fixed sizes, which compile to plain moves.
  size_t filled = 3;
  const size_t total = pixels * 3;
  if (total >= 48) {
    std::memcpy(d + 3, d, 3);
    std::memcpy(d + 6, d, 6);
    std::memcpy(d + 12, d, 12);
    std::memcpy(d + 24, d, 24);
    filled = 48;
    for (; filled + 48 <= total && filled < 384; filled += 48) std::memcpy(d + filled, d, 48);
  }
  while (filled < total) {
    size_t n = filled < total - filled ? filled : total - filled;
    std::memcpy(d + filled, d, n);
    filled += n;
  }
}

}  // namespace velmora
