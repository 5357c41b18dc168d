#pragma once
// The rounding rules of the pack's pixel arithmetic, one helper each. Every
// blend kernel calls these helpers (or a vector form proved equal to them by
// the differential tests), so each rule can be checked in one place.
//
// Two rules exist:
//   - 8-bit blends divide by 256 and truncate: Div256(x) = floor(x / 256).
//   - Blends written with fractional weights (L / 256, sum / 768, P / 100)
//     round to the nearest integer, ties to the even neighbour.
//
// The fractional weights are exact fractions, so we evaluate those blends
// exactly as integer fractions (numerator / denominator). Evaluating P / 100
// or sum / 768 in double would make some exact ties land a hair below or
// above .5 and round the wrong way; the integer form recognises every tie.
#include <cmath>
#include <cstdint>

namespace velmora {

// floor(x / 256) for x >= 0 (the 8-bit blends; x up to 255 * 256 + 255).
inline constexpr unsigned Div256(unsigned x) noexcept {
  return x >> 8;
}

// Nearest integer to num / den, ties to even, for num >= 0 and den > 0.
inline constexpr unsigned RoundHalfEvenDiv(unsigned num, unsigned den) noexcept {
  unsigned q = num / den;
  unsigned r = num - q * den;
  if (2 * r > den || (2 * r == den && (q & 1))) ++q;
  return q;
}

// Nearest integer to x / 256, ties to even, for 0 <= x <= 65280. Adding 127
// plus the parity of the truncated quotient sends exact halves to the even
// side without a branch; the vector kernels use the same identity.
inline constexpr unsigned RoundHalfEvenDiv256(unsigned x) noexcept {
  return (x + 127 + ((x >> 8) & 1)) >> 8;
}

// Nearest integer to a double, ties to even, independent of the floating-point
// environment's rounding mode. NaN and values beyond the int range give 0 or
// the nearest int limit, so junk input never reaches undefined behaviour.
inline int RoundHalfEven(double x) noexcept {
  if (!(x == x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  // Inside the int range truncation is exact, so floor and parity come from
  // integer arithmetic instead of library calls.
  int64_t f = static_cast<int64_t>(x);
  if (double(f) > x) --f;
  const double diff = x - double(f);
  if (diff > 0.5 || (diff == 0.5 && (f & 1) != 0)) ++f;
  return static_cast<int>(f);
}

// An 8-bit level from a percentage, the two ways callers build it: P * 255
// div 100 (0..255 for 0..100) and P * 256 div 100 (0..256 for 0..100).
inline constexpr unsigned LevelFromPercent255(unsigned p) noexcept {
  return p * 255 / 100;
}
inline constexpr unsigned LevelFromPercent256(unsigned p) noexcept {
  return p * 256 / 100;
}

// The same level byte three times (L, L, L), as the blend primitives take it.
inline constexpr uint32_t TripleLevel(unsigned level) noexcept {
  return (level & 0xFF) | ((level & 0xFF) << 8) | ((level & 0xFF) << 16);
}

// D' = round((D - S) * L / 256 + S) = round((D * L + S * (256 - L)) / 256),
// ties to even. L = 0 gives S; L = 256 would give D.
inline constexpr uint8_t BlendChannel256(unsigned d, unsigned s, unsigned level) noexcept {
  return static_cast<uint8_t>(RoundHalfEvenDiv256(d * level + s * (256 - level)));
}

// D' = round((D - S) * sum / 768 + S), ties to even; sum is the sum of the
// three level bytes (0..765).
inline constexpr uint8_t BlendChannel768(unsigned d, unsigned s, unsigned sum) noexcept {
  return static_cast<uint8_t>(RoundHalfEvenDiv(d * sum + s * (768 - sum), 768));
}

// Channel = round(P / 100 * channel + (1 - P / 100) * C), ties to even, for a
// percentage P of 0..100: P is the share of the existing pixel.
inline constexpr uint8_t FillChannel(unsigned channel, unsigned color, unsigned percent) noexcept {
  return static_cast<uint8_t>(RoundHalfEvenDiv(percent * channel + (100 - percent) * color, 100));
}

// D' = (D * M + C * (255 - M)) div 256: a white mask keeps the destination,
// a black one gives the colour, both scaled by 255 / 256.
inline constexpr uint8_t MaskChannel(unsigned d, unsigned mask, unsigned color) noexcept {
  return static_cast<uint8_t>(Div256(d * mask + color * (255 - mask)));
}

// D' = (D * A + S * (256 - A)) div 256: a picture pixel S with opacity A over
// D; A = 0 shows the picture, A = 255 keeps (almost all of) the destination.
inline constexpr uint8_t OpacityChannel(unsigned d, unsigned s, unsigned opacity) noexcept {
  return static_cast<uint8_t>(Div256(d * opacity + s * (256 - opacity)));
}

// Integer mean of the three channels of a pixel.
inline constexpr uint8_t GrayOf(unsigned b, unsigned g, unsigned r) noexcept {
  return static_cast<uint8_t>((b + g + r) / 3);
}

}  // namespace velmora
