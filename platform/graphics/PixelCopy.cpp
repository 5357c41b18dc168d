// Row converters of block transfers. The plain loop works everywhere; on x86
// a byte shuffle spreads four pixels per instruction (eight with AVX2, sixteen
// with AVX-512 byte permutes), the widest the processor runs chosen once at start.
#include <bit>
#include <cstring>

#include "platform/graphics/PixelCopy_p.h"
#include "platform/graphics/PixelRows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMORA_SHUFFLE_COPY 1
#endif

namespace velmora {

// Four pixels are three little-endian words in and four out:
//   in  B0G0R0B1 G1R1B2G2 R2B3G3R3   out B0G0R0FF B1G1R1FF B2G2R2FF B3G3R3FF
void Copy24To32Plain(uint8_t* d, const uint8_t* s, int n) {
  int i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 4 <= n; i += 4, s += 12, d += 16) {
      uint32_t a, b, c;
      std::memcpy(&a, s, 4);
      std::memcpy(&b, s + 4, 4);
      std::memcpy(&c, s + 8, 4);
      const uint32_t out[4] = {a | 0xFF000000u, (a >> 24) | (b << 8) | 0xFF000000u,
                               (b >> 16) | (c << 16) | 0xFF000000u, (c >> 8) | 0xFF000000u};
      std::memcpy(d, out, 16);
    }
  }
  for (; i < n; ++i, d += 4, s += 3) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    d[3] = 255;
  }
}

#ifdef VELMORA_SHUFFLE_COPY

namespace {

// Four pixels from the 16 bytes at `from`, picked by `mask`, made opaque.
__attribute__((target("ssse3"))) inline void Four(uint8_t* to, const uint8_t* from, __m128i mask) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                   _mm_or_si128(_mm_shuffle_epi8(v, mask), _mm_set1_epi32(int(0xFF000000u))));
}

// Each 16-byte load holds four pixels and a third of a fifth, so it stays
// inside the row while six pixels remain. The row's last four pixels come from
// the load that ends exactly at the row's end (shuffled four bytes further),
// rewriting up to three pixels already done with the same values.
__attribute__((target("ssse3"), always_inline)) inline void Ssse3Row(uint8_t* d, const uint8_t* s, int n) {
  if (n < 6) return Copy24To32Plain(d, s, n);
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i spreadEnd = _mm_setr_epi8(4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1);
  int i = 0;
  for (; i + 10 <= n; i += 8) {
    Four(d + 4 * i, s + 3 * i, spread);
    Four(d + 4 * i + 16, s + 3 * i + 12, spread);
  }
  for (; i + 6 <= n; i += 4) Four(d + 4 * i, s + 3 * i, spread);
  if (n - i == 5) Copy24To32Plain(d + 4 * i, s + 3 * i, 1);  // the end load covers four of five
  if (i < n) Four(d + 4 * (n - 4), s + 3 * (n - 4) - 4, spreadEnd);
}

// Eight pixels from the 32 bytes at `from`: the permute puts the dwords that
// hold each half's four pixels at the start of its 128-bit lane (`lanes`), the
// shuffle spreads them there.
__attribute__((target("avx2"))) inline void Eight(uint8_t* to, const uint8_t* from, __m256i lanes,
                                                  __m256i spread) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  const __m256i p = _mm256_shuffle_epi8(_mm256_permutevar8x32_epi32(v, lanes), spread);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                      _mm256_or_si256(p, _mm256_set1_epi32(int(0xFF000000u))));
}

// A 32-byte load holds eight pixels and two thirds of a ninth, so it stays
// inside the row while eleven pixels remain. The row's last eight pixels come
// from the load that ends exactly at the row's end (its first pixel eight bytes
// in), rewriting pixels already done with the same values.
__attribute__((target("avx2"), always_inline)) inline void Avx2Row(uint8_t* d, const uint8_t* s, int n) {
  if (n < 11) return Ssse3Row(d, s, n);
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                          0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6);
  const __m256i lanesEnd = _mm256_setr_epi32(2, 3, 4, 5, 5, 6, 7, 7);
  int i = 0;
  for (; i + 11 <= n; i += 8) Eight(d + 4 * i, s + 3 * i, lanes, spread);
  // Up to ten pixels remain: four more first when the end load misses some.
  if (n - i > 8)
    Four(d + 4 * i, s + 3 * i, _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
  if (i < n) Eight(d + 4 * (n - 8), s + 3 * (n - 8) - 8, lanesEnd, spread);
}

// Byte permutes (VBMI) came with the processors that run 512-bit integer work
// at full clock or nearly, so the older AVX-512 parts keep the AVX2 kernel.
#define VELMORA_AVX512 "avx512f,avx512bw,avx512vbmi"

// Sixteen pixels from the 48 bytes at `from`, read under a mask so that
// nothing past them is touched: one byte permutation spreads them and fills
// every fourth byte from the opaque X bytes.
__attribute__((target(VELMORA_AVX512))) inline __m512i Sixteen(const uint8_t* from, __mmask64 loadMask) {
  const __m512i spread = _mm512_set_epi8(-1, 47, 46, 45, -1, 44, 43, 42, -1, 41, 40, 39, -1, 38, 37, 36,  //
                                         -1, 35, 34, 33, -1, 32, 31, 30, -1, 29, 28, 27, -1, 26, 25, 24,  //
                                         -1, 23, 22, 21, -1, 20, 19, 18, -1, 17, 16, 15, -1, 14, 13, 12,  //
                                         -1, 11, 10, 9, -1, 8, 7, 6, -1, 5, 4, 3, -1, 2, 1, 0);
  const __m512i v = _mm512_maskz_loadu_epi8(loadMask, from);
  return _mm512_mask_permutexvar_epi8(_mm512_set1_epi32(int(0xFF000000u)), __mmask64(0x7777777777777777ull),
                                      spread, v);
}

// Whole groups of sixteen; the row's last sixteen pixels come from one more
// group ending at the row's end (rewriting pixels already done with the same
// values); rows of fewer than sixteen pixels are stored under a mask.
__attribute__((target(VELMORA_AVX512), always_inline)) inline void Avx512Row(uint8_t* d, const uint8_t* s,
                                                                             int n) {
  constexpr __mmask64 k48 = (__mmask64(1) << 48) - 1;
  if (n < 16) {
    if (n <= 0) return;
    _mm512_mask_storeu_epi8(d, (__mmask64(1) << (4 * n)) - 1, Sixteen(s, (__mmask64(1) << (3 * n)) - 1));
    return;
  }
  int i = 0;
  for (; i + 16 <= n; i += 16) _mm512_storeu_si512(d + 4 * i, Sixteen(s + 3 * i, k48));
  if (i < n) _mm512_storeu_si512(d + 4 * (n - 16), Sixteen(s + 3 * (n - 16), k48));
}

__attribute__((target(VELMORA_AVX512))) void Copy24To32Avx512(uint8_t* d, const uint8_t* s, int n) {
  Avx512Row(d, s, n);
}
__attribute__((target(VELMORA_AVX512))) void Copy24To32BlockAvx512(uint8_t* d, ptrdiff_t dStride,
                                                                   const uint8_t* s, ptrdiff_t sStride, int n,
                                                                   int rows) {
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride) Avx512Row(d, s, n);
}

__attribute__((target("ssse3"))) void Copy24To32Ssse3(uint8_t* d, const uint8_t* s, int n) {
  Ssse3Row(d, s, n);
}
__attribute__((target("avx2"))) void Copy24To32Avx2(uint8_t* d, const uint8_t* s, int n) {
  Avx2Row(d, s, n);
}

// Whole blocks in one call: the masks stay in registers from row to row.
__attribute__((target("ssse3"))) void Copy24To32BlockSsse3(uint8_t* d, ptrdiff_t dStride, const uint8_t* s,
                                                           ptrdiff_t sStride, int n, int rows) {
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride) Ssse3Row(d, s, n);
}
__attribute__((target("avx2"))) void Copy24To32BlockAvx2(uint8_t* d, ptrdiff_t dStride, const uint8_t* s,
                                                         ptrdiff_t sStride, int n, int rows) {
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride) Avx2Row(d, s, n);
}

// Rows of 32 bytes or more in 32-byte moves, the last one ending at the row's
// end (rewriting bytes already done with the same values); shorter ones by memcpy.
__attribute__((target("avx2"), always_inline)) inline void MoveRowAvx2(uint8_t* d, const uint8_t* s,
                                                                       size_t n) {
  if (n >= 32) {
    size_t i = 0;
    for (; i + 32 < n; i += 32)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n - 32),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + n - 32)));
    return;
  }
  std::memcpy(d, s, n);
}

__attribute__((target("avx2"))) void CopyRowsAvx2(uint8_t* d, ptrdiff_t dStride, const uint8_t* s,
                                                  ptrdiff_t sStride, size_t bytes, int rows) {
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride) MoveRowAvx2(d, s, bytes);
}

}  // namespace

TRowsCopy CopyRowsWide() {
  static const TRowsCopy kernel = __builtin_cpu_supports("avx2") ? &CopyRowsAvx2 : nullptr;
  return kernel;
}

TRowCopy Copy24To32Shuffle() {
  static const TRowCopy kernel = __builtin_cpu_supports("ssse3") ? &Copy24To32Ssse3 : nullptr;
  return kernel;
}

TRowCopy Copy24To32Wide() {
  static const TRowCopy kernel =
      __builtin_cpu_supports("avx2") && __builtin_cpu_supports("ssse3") ? &Copy24To32Avx2 : nullptr;
  return kernel;
}

TRowCopy Copy24To32Widest() {
  static const TRowCopy kernel = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                         __builtin_cpu_supports("avx512vbmi")
                                     ? &Copy24To32Avx512
                                     : nullptr;
  return kernel;
}

TBlockCopy Copy24To32BlockShuffle() {
  return Copy24To32Shuffle() ? &Copy24To32BlockSsse3 : nullptr;
}

TBlockCopy Copy24To32BlockWidest() {
  return Copy24To32Widest() ? &Copy24To32BlockAvx512 : nullptr;
}

TBlockCopy Copy24To32BlockWide() {
  return Copy24To32Wide() ? &Copy24To32BlockAvx2 : nullptr;
}

#else

TRowCopy Copy24To32Shuffle() {
  return nullptr;
}
TRowCopy Copy24To32Wide() {
  return nullptr;
}
TRowCopy Copy24To32Widest() {
  return nullptr;
}
TRowsCopy CopyRowsWide() {
  return nullptr;
}
TBlockCopy Copy24To32BlockWidest() {
  return nullptr;
}
TBlockCopy Copy24To32BlockShuffle() {
  return nullptr;
}
TBlockCopy Copy24To32BlockWide() {
  return nullptr;
}

#endif

TRowCopy Copy24To32Kernel() {
  static const TRowCopy kernel = Copy24To32Widest()    ? Copy24To32Widest()
                                 : Copy24To32Wide()    ? Copy24To32Wide()
                                 : Copy24To32Shuffle() ? Copy24To32Shuffle()
                                                       : &Copy24To32Plain;
  return kernel;
}

void Copy24To32BlockPlain(uint8_t* d, ptrdiff_t dStride, const uint8_t* s, ptrdiff_t sStride, int n,
                          int rows) {
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride) Copy24To32Plain(d, s, n);
}

void CopyRowsPlain(uint8_t* d, ptrdiff_t dStride, const uint8_t* s, ptrdiff_t sStride, size_t bytes,
                   int rows) {
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride) std::memcpy(d, s, bytes);
}

TRowsCopy CopyRowsKernel() {
  static const TRowsCopy kernel = CopyRowsWide() ? CopyRowsWide() : &CopyRowsPlain;
  return kernel;
}

void CopyPixelRows(uint8_t* d, ptrdiff_t dStride, const uint8_t* s, ptrdiff_t sStride, size_t bytes,
                   int rows) {
  CopyRowsKernel()(d, dStride, s, sStride, bytes, rows);
}

TBlockCopy Copy24To32BlockKernel() {
  static const TBlockCopy kernel = Copy24To32BlockWidest()    ? Copy24To32BlockWidest()
                                   : Copy24To32BlockWide()    ? Copy24To32BlockWide()
                                   : Copy24To32BlockShuffle() ? Copy24To32BlockShuffle()
                                                              : &Copy24To32BlockPlain;
  return kernel;
}

}  // namespace velmora
