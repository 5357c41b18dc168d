// Row converters of block transfers: every kernel equals the plain loop, for
// every row width a blit can end in, and touches nothing outside the row.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/graphics/PixelCopy_p.h"

namespace velmora {
namespace {

constexpr uint8_t kGuard = 0xA5;

// Converts n pixels of a source row that starts `offset` bytes into its buffer
// and ends exactly at its end (so any read past the row would leave it), into a
// row `offset` bytes past 16 guard bytes, with guard bytes after it too.
std::vector<uint8_t> Convert(TRowCopy copy, int n, int offset) {
  std::vector<uint8_t> src(size_t(n) * 3 + size_t(offset) + 1);  // one more keeps data() valid for n = 0
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 37 + 11);
  std::vector<uint8_t> dst(size_t(n) * 4 + 32 + size_t(offset), kGuard);
  copy(dst.data() + 16 + offset, src.data() + 1 + offset, n);
  dst.erase(dst.begin() + 16, dst.begin() + 16 + offset);  // the same layout at every offset
  return dst;
}

TEST(PixelCopy, PlainLoopSpreadsPixelsAndMakesThemOpaque) {
  const std::vector<uint8_t> src = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  std::vector<uint8_t> dst(20, 0);
  Copy24To32Plain(dst.data(), src.data(), 5);
  const std::vector<uint8_t> expected = {1, 2,   3,  255, 4,  5,   6,  255, 7,  8,
                                         9, 255, 10, 11,  12, 255, 13, 14,  15, 255};
  EXPECT_EQ(dst, expected);
}

TEST(PixelCopy, EveryKernelEqualsThePlainLoopAtEveryWidth) {
  std::vector<TRowCopy> kernels{Copy24To32Kernel()};
  if (TRowCopy shuffle = Copy24To32Shuffle()) kernels.push_back(shuffle);
  if (TRowCopy wide = Copy24To32Wide()) kernels.push_back(wide);
  if (TRowCopy widest = Copy24To32Widest()) kernels.push_back(widest);
  for (TRowCopy kernel : kernels)
    for (int offset = 0; offset < 8; ++offset)
      for (int n = 0; n <= 140; ++n) {
        const std::vector<uint8_t> got = Convert(kernel, n, offset),
                                   want = Convert(&Copy24To32Plain, n, offset);
        ASSERT_EQ(got, want) << "width " << n << " offset " << offset;
        for (int i = 0; i < 16; ++i) {
          ASSERT_EQ(got[size_t(i)], kGuard) << "width " << n;
          ASSERT_EQ(got[got.size() - 1 - size_t(i)], kGuard) << "width " << n;
        }
      }
}

// Blocks of rows with gaps between them: each block kernel equals the plain
// row loop on every row and leaves the gaps alone.
TEST(PixelCopy, EveryBlockKernelEqualsThePlainLoopOnEveryRow) {
  std::vector<TBlockCopy> kernels{Copy24To32BlockKernel(), &Copy24To32BlockPlain};
  if (TBlockCopy shuffle = Copy24To32BlockShuffle()) kernels.push_back(shuffle);
  if (TBlockCopy wide = Copy24To32BlockWide()) kernels.push_back(wide);
  if (TBlockCopy widest = Copy24To32BlockWidest()) kernels.push_back(widest);
  for (TBlockCopy kernel : kernels)
    for (int n : {0, 1, 5, 6, 10, 11, 12, 15, 16, 17, 19, 31, 32, 36, 38, 67})
      for (int rows : {0, 1, 3, 34}) {
        const ptrdiff_t sStride = 3 * n + 5, dStride = 4 * n + 7;
        std::vector<uint8_t> src(size_t(sStride) * size_t(rows) + 1);
        for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 29 + 3);
        std::vector<uint8_t> got(size_t(dStride) * size_t(rows) + 1, kGuard), want = got;
        kernel(got.data(), dStride, src.data(), sStride, n, rows);
        for (int y = 0; y < rows; ++y)
          Copy24To32Plain(want.data() + y * dStride, src.data() + y * sStride, n);
        ASSERT_EQ(got, want) << "width " << n << " rows " << rows;
      }
}

// Same-depth rows: every kernel equals memcpy row by row for every row length
// up to a few vectors, at every alignment, and leaves the gaps between the
// rows alone.
TEST(PixelCopy, EveryRowCopyKernelEqualsMemcpyOnEveryRow) {
  std::vector<TRowsCopy> kernels{CopyRowsKernel(), &CopyRowsPlain};
  if (TRowsCopy wide = CopyRowsWide()) kernels.push_back(wide);
  for (TRowsCopy kernel : kernels)
    for (size_t bytes = 0; bytes <= 200; ++bytes)
      for (int offset : {0, 1, 3, 4, 17})
        for (int rows : {1, 3}) {
          const ptrdiff_t sStride = ptrdiff_t(bytes) + 5, dStride = ptrdiff_t(bytes) + 9;
          std::vector<uint8_t> src(size_t(sStride) * size_t(rows) + size_t(offset));
          for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 29 + 3);
          std::vector<uint8_t> got(size_t(dStride) * size_t(rows) + size_t(offset) + 16, kGuard), want = got;
          kernel(got.data() + offset, dStride, src.data() + offset, sStride, bytes, rows);
          for (int y = 0; y < rows; ++y)
            std::copy_n(src.data() + offset + y * sStride, bytes, want.data() + offset + y * dStride);
          ASSERT_EQ(got, want) << "bytes " << bytes << " offset " << offset << " rows " << rows;
        }
}

}  // namespace
}  // namespace velmora
