#pragma once
// The blend rule of anti-aliased glyphs, kept apart so tests can check it alone.
#include <cstdint>

namespace velmora {

// The coverage blend of text: (c * a + d * (255 - a)) / 255 rounded to nearest
// (halves cannot occur: the divisor is odd). a = 0 keeps d, a = 255 gives c.
inline uint8_t MixCoverage(uint8_t d, uint8_t c, unsigned a) {
  return uint8_t((c * a + d * (255u - a) + 127u) / 255u);
}

}  // namespace velmora
