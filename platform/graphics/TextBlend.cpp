// Rows of glyph coverage blended over 24-bit pixels. The plain loop works
// everywhere; on x86 a byte shuffle spreads five pixels' coverage over their
// fifteen channel bytes, and the blend runs on sixteen bytes at once.
#include <cstring>

#include "platform/graphics/TextBlend_p.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMORA_SHUFFLE_BLEND 1
#endif

namespace velmora {

void BlendCoverageRow24Plain(uint8_t* p, const uint8_t* cov, int n, uint32_t color) {
  const uint8_t cb = uint8_t(color), cg = uint8_t(color >> 8), cr = uint8_t(color >> 16);
  for (int i = 0; i < n; ++i, p += 3) BlendCoverage(p, cb, cg, cr, cov[i]);
}

#ifdef VELMORA_SHUFFLE_BLEND

namespace {

// MixCoverage on eight 16-bit lanes: d * (255 - a) + c * a + 127 fits 16 bits
// (at most 65152), and x / 255 = (x + 1 + (x >> 8)) >> 8 for every x below 65535.
__attribute__((target("ssse3"))) inline __m128i Mix8(__m128i d, __m128i c, __m128i a) {
  const __m128i x = _mm_add_epi16(
      _mm_add_epi16(_mm_mullo_epi16(c, a), _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))),
      _mm_set1_epi16(127));
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// MixCoverage on sixteen bytes.
__attribute__((target("ssse3"))) inline __m128i Mix16(__m128i d, __m128i c, __m128i a) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = Mix8(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(a, zero));
  const __m128i hi = Mix8(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(a, zero));
  return _mm_packus_epi16(lo, hi);
}

// Sixteen channel bytes of the colour, the first being channel `first`.
__attribute__((target("ssse3"))) inline __m128i Paint16(uint32_t color, int first) {
  uint8_t bytes[16];
  for (int i = 0; i < 16; ++i) bytes[i] = uint8_t(color >> (8 * ((first + i) % 3)));
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// The coverage of five pixels (read as five bytes: a glyph's last row ends its
// buffer), without its first `skip` pixels.
__attribute__((target("ssse3"))) inline __m128i Cover5(const uint8_t* cov, int skip) {
  // Built in registers: five bytes copied onto the stack and read back as
  // eight would stall the load behind the two smaller stores.
  uint32_t four;
  std::memcpy(&four, cov, 4);
  const uint64_t v = four | uint64_t(cov[4]) << 32;
  return _mm_cvtsi64_si128(int64_t(v & (~uint64_t(0) << (8 * skip))));
}

// Steps of five pixels: sixteen bytes are loaded and stored, the sixteenth
// (the next pixel's blue) under coverage 0, which keeps it, so a step needs
// six pixels in the row. The last five pixels are one step whose sixteen bytes
// end at the row's end, with coverage 0 for the pixels already blended.
__attribute__((target("ssse3"))) void BlendCoverageRows24Ssse3(uint8_t* p, int stride, const uint8_t* cov,
                                                               int covStride, int n, int rows,
                                                               uint32_t color) {
  if (n < 6) {
    for (int y = 0; y < rows; ++y, p += stride, cov += covStride) BlendCoverageRow24Plain(p, cov, n, color);
    return;
  }
  const __m128i paint = Paint16(color, 0), paintEnd = Paint16(color, 2);
  const __m128i spread = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, -1);
  const __m128i spreadEnd = _mm_setr_epi8(-1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4);
  const int s = n - 5;
  for (int y = 0; y < rows; ++y, p += stride, cov += covStride) {
    int i = 0;
    for (; i + 6 <= n; i += 5) {
      auto* q = reinterpret_cast<__m128i*>(p + 3 * i);
      _mm_storeu_si128(q, Mix16(_mm_loadu_si128(q), paint, _mm_shuffle_epi8(Cover5(cov + i, 0), spread)));
    }
    if (i == n) continue;
    // From the red of pixel s - 1 to the row's end.
    auto* q = reinterpret_cast<__m128i*>(p + 3 * s - 1);
    _mm_storeu_si128(
        q, Mix16(_mm_loadu_si128(q), paintEnd, _mm_shuffle_epi8(Cover5(cov + s, i - s), spreadEnd)));
  }
}

}  // namespace

TCoverageRows BlendCoverageRows24Shuffle() {
  static const TCoverageRows kernel = __builtin_cpu_supports("ssse3") ? &BlendCoverageRows24Ssse3 : nullptr;
  return kernel;
}

#else

TCoverageRows BlendCoverageRows24Shuffle() {
  return nullptr;
}

#endif

void BlendCoverageRows24Plain(uint8_t* p, int stride, const uint8_t* cov, int covStride, int n, int rows,
                              uint32_t color) {
  for (int y = 0; y < rows; ++y, p += stride, cov += covStride) BlendCoverageRow24Plain(p, cov, n, color);
}

TCoverageRows BlendCoverageRows24Kernel() {
  static const TCoverageRows kernel =
      BlendCoverageRows24Shuffle() ? BlendCoverageRows24Shuffle() : &BlendCoverageRows24Plain;
  return kernel;
}

}  // namespace velmora
