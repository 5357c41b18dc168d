#pragma once
// The blend rule of anti-aliased glyphs, kept apart so tests can check it alone.
#include <cstdint>

namespace velmora {

// The coverage blend of text: (c * a + d * (255 - a)) / 255 rounded to nearest
// (halves cannot occur: the divisor is odd). a = 0 keeps d, a = 255 gives c.
inline uint8_t MixCoverage(uint8_t d, uint8_t c, unsigned a) {
  return uint8_t((c * a + d * (255u - a) + 127u) / 255u);
}

// One B,G,R pixel under coverage a; all three are read before any is written,
// so the stores force no reloads.
inline void BlendCoverage(uint8_t* p, uint8_t cb, uint8_t cg, uint8_t cr, unsigned a) {
  const uint8_t b = MixCoverage(p[0], cb, a), g = MixCoverage(p[1], cg, a), r = MixCoverage(p[2], cr, a);
  p[0] = b;
  p[1] = g;
  p[2] = r;
}

}  // namespace velmora

namespace velmora {

// n B,G,R pixels under the coverage bytes cov, in the colour c = B | G << 8 | R << 16.
void BlendCoverageRow24Plain(uint8_t* p, const uint8_t* cov, int n, uint32_t color);
// A block of rows of that: a glyph's box (strides in bytes).
using TCoverageRows = void (*)(uint8_t* p, int stride, const uint8_t* cov, int covStride, int n, int rows,
                               uint32_t color);
// The fastest kernel the processor runs, chosen once.
TCoverageRows BlendCoverageRows24Kernel();
// The reference the fast kernels must equal, byte for byte.
void BlendCoverageRows24Plain(uint8_t* p, int stride, const uint8_t* cov, int covStride, int n, int rows,
                              uint32_t color);
// The shuffle kernel itself, or null when the processor lacks it (tests).
TCoverageRows BlendCoverageRows24Shuffle();

}  // namespace velmora
