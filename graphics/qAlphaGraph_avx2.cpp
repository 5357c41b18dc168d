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

}  // namespace

const TqBlendKernels* Avx2BlendKernels() noexcept {
  const TqBlendKernels* sse2 = Sse2BlendKernels();
  if (!sse2 || !__builtin_cpu_supports("avx2")) return nullptr;
  // The colour fills are memory bound already; they keep the SSE2 kernels.
  static const TqBlendKernels table{"avx2",        BlendRow256Avx2,    BlendRow768Avx2,
                                    sse2->FillRow, sse2->MaskColorRow, sse2->OpacityRow};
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
