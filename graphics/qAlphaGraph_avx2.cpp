// AVX2 variants of the two bitmap blends: the SSE2 arithmetic on 32 bytes at
// a time. Unpacking and packing both work within 128-bit halves, so the
// byte order comes out as it went in. Compiled for AVX2 only in these
// functions; the dispatcher calls them only on processors that have it.
#include "graphics/qAlphaGraph_p.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstring>

#define VELMORA_AVX2 __attribute__((target("avx2")))

namespace velmora {

namespace {

VELMORA_AVX2 inline __m256i RoundDiv256Lanes(__m256i x) {
  __m256i parity = _mm256_and_si256(_mm256_srli_epi16(x, 8), _mm256_set1_epi16(1));
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_add_epi16(_mm256_set1_epi16(127), parity)), 8);
}

VELMORA_AVX2 void BlendRow256Avx2(uint8_t* d, const uint8_t* s, size_t bytes, unsigned level) noexcept {
  if (level == 0) {
    std::memcpy(d, s, bytes);
    return;
  }
  if (level >= 256) return;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lv = _mm256_set1_epi16(static_cast<short>(level));
  const __m256i sv = _mm256_set1_epi16(static_cast<short>(256 - level));
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), lv),
                                  _mm256_mullo_epi16(_mm256_unpacklo_epi8(src, zero), sv));
    __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), lv),
                                  _mm256_mullo_epi16(_mm256_unpackhi_epi8(src, zero), sv));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                        _mm256_packus_epi16(RoundDiv256Lanes(lo), RoundDiv256Lanes(hi)));
  }
  Sse2BlendKernels()->BlendRow256(d + i, s + i, bytes - i, level);
}

// As RoundDiv768Lanes of the SSE2 kernels: t = num + 384, u = t >> 8,
// q = (u * 43691) >> 17, ties (low byte 0 and u = 3q) step odd q down.
VELMORA_AVX2 inline __m256i RoundDiv768Lanes(__m256i t0, __m256i t1) {
  const __m256i lowByte = _mm256_set1_epi32(255);
  __m256i u = _mm256_packs_epi32(_mm256_srli_epi32(t0, 8), _mm256_srli_epi32(t1, 8));
  __m256i low = _mm256_packs_epi32(_mm256_and_si256(t0, lowByte), _mm256_and_si256(t1, lowByte));
  __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(u, _mm256_set1_epi16(static_cast<short>(43691))), 1);
  __m256i tie = _mm256_and_si256(_mm256_cmpeq_epi16(low, _mm256_setzero_si256()),
                                 _mm256_cmpeq_epi16(u, _mm256_mullo_epi16(q, _mm256_set1_epi16(3))));
  return _mm256_sub_epi16(q, _mm256_and_si256(tie, _mm256_and_si256(q, _mm256_set1_epi16(1))));
}

VELMORA_AVX2 inline __m256i Num768(__m256i d16, __m256i s16, __m256i weights, bool high) {
  __m256i pairs = high ? _mm256_unpackhi_epi16(d16, s16) : _mm256_unpacklo_epi16(d16, s16);
  return _mm256_add_epi32(_mm256_madd_epi16(pairs, weights), _mm256_set1_epi32(384));
}

VELMORA_AVX2 void BlendRow768Avx2(uint8_t* d, const uint8_t* s, size_t bytes, unsigned sum) noexcept {
  if (sum % 3 == 0) {
    BlendRow256Avx2(d, s, bytes, sum / 3);
    return;
  }
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weights = _mm256_set1_epi32(static_cast<int>(sum | ((768 - sum) << 16)));
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    __m256i dl = _mm256_unpacklo_epi8(dv, zero), dh = _mm256_unpackhi_epi8(dv, zero);
    __m256i sl = _mm256_unpacklo_epi8(src, zero), sh = _mm256_unpackhi_epi8(src, zero);
    __m256i lo = RoundDiv768Lanes(Num768(dl, sl, weights, false), Num768(dl, sl, weights, true));
    __m256i hi = RoundDiv768Lanes(Num768(dh, sh, weights, false), Num768(dh, sh, weights, true));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
  }
  Sse2BlendKernels()->BlendRow768(d + i, s + i, bytes - i, sum);
}

// Nearest integer to x / 100, ties to even, given y = x + 50 <= 25550 (as
// RoundDiv100Lanes of the SSE2 kernels).
VELMORA_AVX2 inline __m256i RoundDiv100Lanes(__m256i y) {
  __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(y, _mm256_set1_epi16(5243)), 3);
  __m256i tie = _mm256_cmpeq_epi16(y, _mm256_mullo_epi16(q, _mm256_set1_epi16(100)));
  return _mm256_sub_epi16(q, _mm256_and_si256(tie, _mm256_and_si256(q, _mm256_set1_epi16(1))));
}

// 96 bytes (32 pixels) of B, G, R values as the 16-bit lanes that unpacking
// three 32-byte vectors gives: unpacklo of vector t holds bytes 0-7 and
// 16-23 of it, unpackhi bytes 8-15 and 24-31.
struct TPattern96 {
  __m256i Lo[3];
  __m256i Hi[3];
};

// Sixteen lanes: values of bytes first .. first + 7, then second .. second + 7.
VELMORA_AVX2 inline __m256i PatternLanes(const unsigned* values, int first, int second) {
  alignas(32) uint16_t v[16];
  for (int j = 0; j < 8; ++j) {
    v[j] = static_cast<uint16_t>(values[(first + j) % 3]);
    v[8 + j] = static_cast<uint16_t>(values[(second + j) % 3]);
  }
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(v));
}

VELMORA_AVX2 TPattern96 MakePattern96(unsigned b, unsigned g, unsigned r) {
  const unsigned values[3] = {b, g, r};
  TPattern96 p;
  for (int t = 0; t < 3; ++t) {
    p.Lo[t] = PatternLanes(values, 32 * t, 32 * t + 16);
    p.Hi[t] = PatternLanes(values, 32 * t + 8, 32 * t + 24);
  }
  return p;
}

VELMORA_AVX2 void FillRowAvx2(uint8_t* d, size_t pixels, unsigned percent, TqRGB c) noexcept {
  if (percent == 0 || percent >= 100) {
    Sse2BlendKernels()->FillRow(d, pixels, percent, c);
    return;
  }
  const unsigned f = 100 - percent;
  const TPattern96 k = MakePattern96(f * c.B + 50, f * c.G + 50, f * c.R + 50);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i pv = _mm256_set1_epi16(static_cast<short>(percent));
  size_t i = 0;
  for (; i + 32 <= pixels; i += 32, d += 96) {
    for (int t = 0; t < 3; ++t) {
      __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + 32 * t));
      __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(x, zero), pv), k.Lo[t]);
      __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(x, zero), pv), k.Hi[t]);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 32 * t),
                          _mm256_packus_epi16(RoundDiv100Lanes(lo), RoundDiv100Lanes(hi)));
    }
  }
  Sse2BlendKernels()->FillRow(d, pixels - i, percent, c);
}

// D = (D * A + S * (256 - A)) div 256 for 32 bytes.
VELMORA_AVX2 inline __m256i Opacity32(const uint8_t* d, const uint8_t* s, const uint8_t* a) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i c256 = _mm256_set1_epi16(256);
  __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  __m256i av = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
  __m256i al = _mm256_unpacklo_epi8(av, zero), ah = _mm256_unpackhi_epi8(av, zero);
  // d * a + s * (256 - a) <= 255 * 256: exact in 16 bits.
  __m256i lo =
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), al),
                       _mm256_mullo_epi16(_mm256_unpacklo_epi8(sv, zero), _mm256_sub_epi16(c256, al)));
  __m256i hi =
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), ah),
                       _mm256_mullo_epi16(_mm256_unpackhi_epi8(sv, zero), _mm256_sub_epi16(c256, ah)));
  return _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
}

bool Apart(const uint8_t* x, const uint8_t* y, size_t bytes) {
  return x + bytes <= y || y + bytes <= x;
}

// D = (D * A + S * (256 - A)) div 256 per byte, 32 bytes at a time. A row
// of 32 bytes or more that shares no byte with S and A ends with one more
// block over its last 32 bytes, worked out before the row is touched, so the
// bytes it shares with the last full block get the same values; otherwise
// the rest goes to the SSE2 kernel.
VELMORA_AVX2 void OpacityRowAvx2(uint8_t* d, const uint8_t* s, const uint8_t* a, size_t bytes) noexcept {
  const bool overlapEnd = bytes >= 32 && bytes % 32 != 0 && Apart(d, s, bytes) && Apart(d, a, bytes);
  __m256i last{};
  if (overlapEnd) last = Opacity32(d + bytes - 32, s + bytes - 32, a + bytes - 32);
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), Opacity32(d + i, s + i, a + i));
  if (overlapEnd) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + bytes - 32), last);
    return;
  }
  Sse2BlendKernels()->OpacityRow(d + i, s + i, a + i, bytes - i);
}

}  // namespace

const TqBlendKernels* Avx2BlendKernels() noexcept {
  const TqBlendKernels* sse2 = Sse2BlendKernels();
  if (!sse2 || !__builtin_cpu_supports("avx2")) return nullptr;
  // The mask colour blend is memory bound already; it keeps the SSE2 kernel.
  static const TqBlendKernels table{"avx2",      BlendRow256Avx2,    BlendRow768Avx2,
                                    FillRowAvx2, sse2->MaskColorRow, OpacityRowAvx2};
  return &table;
}

}  // namespace velmora

#else

namespace velmora {
const TqBlendKernels* Avx2BlendKernels() noexcept {
  return nullptr;
}
}  // namespace velmora

#endif
