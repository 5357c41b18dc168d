#pragma once
// Row converters of block transfers, kept apart so that tests can hold the fast
// kernels against the plain loops they stand for.
#include <cstddef>
#include <cstdint>

namespace velmora {

using TRowCopy = void (*)(uint8_t* d, const uint8_t* s, int n);

// n pixels B,G,R onto n pixels B,G,R,X with X = 255: the copy that ends every
// exposure (24-bit caches onto 32-bit window surfaces). The fastest kernel the
// processor runs, chosen once; callers fetch it once per block, not per row.
TRowCopy Copy24To32Kernel();
// The reference the fast kernels must equal, byte for byte.
void Copy24To32Plain(uint8_t* d, const uint8_t* s, int n);
// The shuffle kernel itself, or null when the processor lacks it (tests).
TRowCopy Copy24To32Shuffle();
// The AVX2 kernel, or null when the processor lacks it (tests).
TRowCopy Copy24To32Wide();
// The AVX-512 kernel (byte permutes), or null when the processor lacks it (tests).
TRowCopy Copy24To32Widest();

// The same copy over `rows` rows of n pixels, each row `stride` bytes after the
// one before: one call per block rather than per row.
using TBlockCopy = void (*)(uint8_t* d, ptrdiff_t dStride, const uint8_t* s, ptrdiff_t sStride, int n,
                            int rows);
TBlockCopy Copy24To32BlockKernel();
void Copy24To32BlockPlain(uint8_t* d, ptrdiff_t dStride, const uint8_t* s, ptrdiff_t sStride, int n,
                          int rows);
// The block forms of the shuffle, AVX2 and AVX-512 kernels, or null (tests).
TBlockCopy Copy24To32BlockShuffle();
TBlockCopy Copy24To32BlockWide();
TBlockCopy Copy24To32BlockWidest();

// `rows` rows of `bytes` bytes between pixels of one depth (no overlap): the
// plain copies of same-depth blits. Short rows make a call of memcpy per row
// cost more than the bytes, so the fast kernel moves them inline.
using TRowsCopy = void (*)(uint8_t* d, ptrdiff_t dStride, const uint8_t* s, ptrdiff_t sStride, size_t bytes,
                           int rows);
TRowsCopy CopyRowsKernel();
void CopyRowsPlain(uint8_t* d, ptrdiff_t dStride, const uint8_t* s, ptrdiff_t sStride, size_t bytes,
                   int rows);
// The AVX2 kernel, or null (tests).
TRowsCopy CopyRowsWide();

}  // namespace velmora
