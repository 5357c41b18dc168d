// The scalar reference kernels: one channel at a time through the named
// rounding helpers, nothing clever. The fast kernels are proved against them.
// FillPixelRun, which every table shares, stores whole words instead (its
// byte loop stays as FillPixelRunReference).
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// The 24 bytes B, G, R, B, G, R ... as three words in memory order on a
// little-endian machine: the first starts with B, the second (byte 8) with
// R, the third (byte 16) with G. Bits shifted past 64 fall off.
struct TPatternWords {
  uint64_t W[3];
};

TPatternWords PatternWords(TqRGB c) noexcept {
  const uint64_t p = uint64_t(c.B) | uint64_t(c.G) << 8 | uint64_t(c.R) << 16;
  return {{p | p << 24 | p << 48, p >> 16 | p << 8 | p << 32 | p << 56, p >> 8 | p << 16 | p << 40}};
}

}  // namespace

void FillPixelRunReference(uint8_t* d, size_t pixels, TqRGB c) noexcept {
  for (size_t i = 0; i < pixels; ++i, d += 3) {
    d[0] = c.B;
    d[1] = c.G;
    d[2] = c.R;
  }
}

void FillPixelRun(uint8_t* d, size_t pixels, TqRGB c) noexcept {
  if constexpr (std::endian::native != std::endian::little) {
    FillPixelRunReference(d, pixels, c);
    return;
  } else {
    // The pattern repeats every 24 bytes: three words made in registers and
    // stored whole. (Copying the row's filled start forward instead reads
    // bytes that narrower stores have just written, and every such read
    // waits for the stores to drain: slow on the short rows of controls.)
    const TPatternWords words = PatternWords(c);
    const uint64_t* w = words.W;
    const size_t total = pixels * 3;
    size_t i = 0;
#if defined(__SSE2__)
    // 48 bytes (the pattern twice) in three 16-byte stores.
    if (total >= 48) {
      const __m128i a = _mm_set_epi64x(int64_t(w[1]), int64_t(w[0]));
      const __m128i b = _mm_set_epi64x(int64_t(w[0]), int64_t(w[2]));
      const __m128i e = _mm_set_epi64x(int64_t(w[2]), int64_t(w[1]));
      for (; i + 48 <= total; i += 48) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 16), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 32), e);
      }
    }
#endif
    for (; i + 24 <= total; i += 24) {
      std::memcpy(d + i, &w[0], 8);
      std::memcpy(d + i + 8, &w[1], 8);
      std::memcpy(d + i + 16, &w[2], 8);
    }
    size_t k = 0;
    for (; i + 8 <= total; i += 8, ++k) std::memcpy(d + i, &w[k], 8);
    for (uint64_t rest = w[k]; i < total; ++i, rest >>= 8) d[i] = uint8_t(rest);
  }
}

}  // namespace velmora
