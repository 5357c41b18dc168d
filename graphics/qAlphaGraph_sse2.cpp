// SSE2 variants of the blend kernels. Channels are widened to 16-bit lanes;
// every product and sum below stays under 65536, so the lane arithmetic is
// exact and the rounding identities of qAlphaGraphMath.h apply unchanged.
// Tails shorter than one vector block go through the reference kernels.
#include "graphics/qAlphaGraph_p.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstring>

#include "graphics/qAlphaGraphMath.h"

namespace velmora {

namespace {

// Nearest integer to x / 256, ties to even, in 16-bit lanes (x <= 65280):
// (x + 127 + ((x >> 8) & 1)) >> 8, as RoundHalfEvenDiv256.
inline __m128i RoundDiv256Lanes(__m128i x) {
  const __m128i c127 = _mm_set1_epi16(127);
  const __m128i one = _mm_set1_epi16(1);
  __m128i parity = _mm_and_si128(_mm_srli_epi16(x, 8), one);
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_add_epi16(c127, parity)), 8);
}

// Nearest integer to x / 100, ties to even, given y = x + 50 <= 25550:
// q = floor(y / 100) = (y * 5243) >> 19; an exact tie (y == 100 q) with an
// odd q steps down to the even neighbour.
inline __m128i RoundDiv100Lanes(__m128i y) {
  const __m128i magic = _mm_set1_epi16(5243);
  const __m128i hundred = _mm_set1_epi16(100);
  const __m128i one = _mm_set1_epi16(1);
  __m128i q = _mm_srli_epi16(_mm_mulhi_epu16(y, magic), 3);
  __m128i tie = _mm_cmpeq_epi16(y, _mm_mullo_epi16(q, hundred));
  return _mm_sub_epi16(q, _mm_and_si128(tie, _mm_and_si128(q, one)));
}

void BlendRow256Sse2(uint8_t* d, const uint8_t* s, size_t bytes, unsigned level) noexcept {
  if (level == 0) {
    std::memcpy(d, s, bytes);
    return;
  }
  if (level >= 256) return;
  const __m128i zero = _mm_setzero_si128();
  const __m128i lv = _mm_set1_epi16(static_cast<short>(level));
  const __m128i sv = _mm_set1_epi16(static_cast<short>(256 - level));
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), lv),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), sv));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), lv),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), sv));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_packus_epi16(RoundDiv256Lanes(lo), RoundDiv256Lanes(hi)));
  }
  ReferenceBlendKernels().BlendRow256(d + i, s + i, bytes - i, level);
}

// Nearest integer to t / 768 - 1/2, ties to even, from t = num + 384 in four
// 32-bit lanes per argument (t <= 196224): with u = t >> 8 (<= 766),
// q = floor(u / 3) = (u * 43691) >> 17; t is an exact multiple of 768 (a tie
// of num / 768) when its low byte is 0 and u = 3q, and an odd q then steps
// down to the even neighbour. Result in eight 16-bit lanes.
inline __m128i RoundDiv768Lanes(__m128i t0, __m128i t1) {
  const __m128i lowByte = _mm_set1_epi32(255);
  const __m128i one = _mm_set1_epi16(1);
  const __m128i three = _mm_set1_epi16(3);
  __m128i u = _mm_packs_epi32(_mm_srli_epi32(t0, 8), _mm_srli_epi32(t1, 8));
  __m128i low = _mm_packs_epi32(_mm_and_si128(t0, lowByte), _mm_and_si128(t1, lowByte));
  __m128i q = _mm_srli_epi16(_mm_mulhi_epu16(u, _mm_set1_epi16(static_cast<short>(43691))), 1);
  __m128i tie =
      _mm_and_si128(_mm_cmpeq_epi16(low, _mm_setzero_si128()), _mm_cmpeq_epi16(u, _mm_mullo_epi16(q, three)));
  return _mm_sub_epi16(q, _mm_and_si128(tie, _mm_and_si128(q, one)));
}

// num + 384 = d * sum + s * (768 - sum) + 384 for four channel pairs, from
// 16-bit lanes of d and s interleaved and one multiply-add.
inline __m128i Num768(__m128i d16, __m128i s16, __m128i weights, bool high) {
  __m128i pairs = high ? _mm_unpackhi_epi16(d16, s16) : _mm_unpacklo_epi16(d16, s16);
  return _mm_add_epi32(_mm_madd_epi16(pairs, weights), _mm_set1_epi32(384));
}

void BlendRow768Sse2(uint8_t* d, const uint8_t* s, size_t bytes, unsigned sum) noexcept {
  // Equal level bytes (the usual L, L, L) make sum / 768 = L / 256 exactly.
  if (sum % 3 == 0) {
    BlendRow256Sse2(d, s, bytes, sum / 3);
    return;
  }
  const __m128i zero = _mm_setzero_si128();
  const __m128i weights = _mm_set1_epi32(static_cast<int>(sum | ((768 - sum) << 16)));
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i dl = _mm_unpacklo_epi8(dv, zero), dh = _mm_unpackhi_epi8(dv, zero);
    __m128i sl = _mm_unpacklo_epi8(src, zero), sh = _mm_unpackhi_epi8(src, zero);
    __m128i lo = RoundDiv768Lanes(Num768(dl, sl, weights, false), Num768(dl, sl, weights, true));
    __m128i hi = RoundDiv768Lanes(Num768(dh, sh, weights, false), Num768(dh, sh, weights, true));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
  ReferenceBlendKernels().BlendRow768(d + i, s + i, bytes - i, sum);
}

// Six 16-bit lane vectors covering 48 bytes (16 pixels) of a B, G, R row:
// lane j of vector t holds value[(8t + j) % 3].
struct TPattern48 {
  __m128i Lanes[6];
};

TPattern48 MakePattern48(unsigned b, unsigned g, unsigned r) {
  const unsigned values[3] = {b, g, r};
  alignas(16) uint16_t lanes[48];
  for (int j = 0; j < 48; ++j) lanes[j] = static_cast<uint16_t>(values[j % 3]);
  TPattern48 p;
  for (int t = 0; t < 6; ++t) p.Lanes[t] = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes + 8 * t));
  return p;
}

void FillRowSse2(uint8_t* d, size_t pixels, unsigned percent, TqRGB c) noexcept {
  if (percent == 0) {
    FillPixelRun(d, pixels, c);
    return;
  }
  if (percent >= 100) return;
  const unsigned f = 100 - percent;
  // The colour's share plus the 50 that turns truncation into rounding.
  const TPattern48 k = MakePattern48(f * c.B + 50, f * c.G + 50, f * c.R + 50);
  const __m128i zero = _mm_setzero_si128();
  const __m128i pv = _mm_set1_epi16(static_cast<short>(percent));
  size_t i = 0;
  for (; i + 16 <= pixels; i += 16, d += 48) {
    for (int v = 0; v < 3; ++v) {
      __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16 * v));
      __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(x, zero), pv), k.Lanes[2 * v]);
      __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(x, zero), pv), k.Lanes[2 * v + 1]);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16 * v),
                       _mm_packus_epi16(RoundDiv100Lanes(lo), RoundDiv100Lanes(hi)));
    }
  }
  ReferenceBlendKernels().FillRow(d, pixels - i, percent, c);
}

void MaskColorRowSse2(uint8_t* d, const uint8_t* m, size_t pixels, TqRGB c) noexcept {
  const TPattern48 k = MakePattern48(c.B, c.G, c.R);
  const __m128i zero = _mm_setzero_si128();
  const __m128i c255 = _mm_set1_epi16(255);
  size_t i = 0;
  for (; i + 16 <= pixels; i += 16, d += 48, m += 48) {
    for (int v = 0; v < 3; ++v) {
      __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16 * v));
      __m128i mv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 16 * v));
      __m128i ml = _mm_unpacklo_epi8(mv, zero);
      __m128i mh = _mm_unpackhi_epi8(mv, zero);
      // d * m + C * (255 - m) <= 255 * 255: exact in 16 bits.
      __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(x, zero), ml),
                                 _mm_mullo_epi16(k.Lanes[2 * v], _mm_sub_epi16(c255, ml)));
      __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(x, zero), mh),
                                 _mm_mullo_epi16(k.Lanes[2 * v + 1], _mm_sub_epi16(c255, mh)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16 * v),
                       _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
    }
  }
  ReferenceBlendKernels().MaskColorRow(d, m, pixels - i, c);
}

// D = (D * A + S * (256 - A)) div 256 for 16 bytes.
inline __m128i Opacity16(const uint8_t* d, const uint8_t* s, const uint8_t* a) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i c256 = _mm_set1_epi16(256);
  __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  __m128i av = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
  __m128i al = _mm_unpacklo_epi8(av, zero), ah = _mm_unpackhi_epi8(av, zero);
  // d * a + s * (256 - a) <= 255 * 256: exact in 16 bits.
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), al),
                             _mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), _mm_sub_epi16(c256, al)));
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), ah),
                             _mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), _mm_sub_epi16(c256, ah)));
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

bool Apart(const uint8_t* x, const uint8_t* y, size_t bytes) {
  return x + bytes <= y || y + bytes <= x;
}

// 16 bytes at a time. A row of 16 bytes or more that shares no byte with S
// and A ends with one more block over its last 16 bytes, worked out before
// the row is touched, so the bytes it shares with the last full block get
// the same values; otherwise the rest goes to the reference kernel.
void OpacityRowSse2(uint8_t* d, const uint8_t* s, const uint8_t* a, size_t bytes) noexcept {
  const bool overlapEnd = bytes >= 16 && bytes % 16 != 0 && Apart(d, s, bytes) && Apart(d, a, bytes);
  __m128i last{};
  if (overlapEnd) last = Opacity16(d + bytes - 16, s + bytes - 16, a + bytes - 16);
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), Opacity16(d + i, s + i, a + i));
  if (overlapEnd) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + bytes - 16), last);
    return;
  }
  ReferenceBlendKernels().OpacityRow(d + i, s + i, a + i, bytes - i);
}

}  // namespace

const TqBlendKernels* Sse2BlendKernels() noexcept {
  static const TqBlendKernels table{"sse2",      BlendRow256Sse2,  BlendRow768Sse2,
                                    FillRowSse2, MaskColorRowSse2, OpacityRowSse2};
  return &table;
}

}  // namespace velmora

#else

namespace velmora {
const TqBlendKernels* Sse2BlendKernels() noexcept {
  return nullptr;
}
}  // namespace velmora

#endif
