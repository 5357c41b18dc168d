// The blend primitives on pixel views: clipping, then one kernel call per
// row. Geometry is checked in 64 bits so junk rectangles cannot overflow.
#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/qAlphaGraphKernels.h"

namespace velmora {

namespace {

bool SameSize(const TqPixelView24& a, const TqPixelView24& b) {
  return !a.Empty() && !b.Empty() && a.Width == b.Width && a.Height == b.Height;
}

// True when the two views may share memory (the same bitmap passed twice):
// the source rows are then copied before they are blended.
bool Overlaps(const TqPixelView24& a, const TqPixelView24& b) {
  auto span = [](const TqPixelView24& v) {
    const uint8_t* first = v.Row(0);
    const uint8_t* last = v.Row(v.Height - 1);
    if (last < first) std::swap(first, last);
    return std::pair{first, last + size_t(v.Width) * 3};
  };
  auto [a0, a1] = span(a);
  auto [b0, b1] = span(b);
  return a0 < b1 && b0 < a1;
}

}  // namespace

void BlendViews(const TqPixelView24& dst, const TqPixelView24& src, uint32_t level,
                const TqBlendKernels& k) noexcept {
  if (!SameSize(dst, src) || dst.Bits == src.Bits) {
    // Blending a bitmap with itself gives itself.
    return;
  }
  const unsigned l = level & 0xFF;
  const size_t bytes = size_t(dst.Width) * 3;
  for (int y = 0; y < dst.Height; ++y) k.BlendRow256(dst.Row(y), src.Row(y), bytes, l);
}

void BlendViewRect(const TqPixelView24& dst, const TqPixelView24& src, uint32_t level, int srcLeft,
                   int srcTop, int srcRight, int srcBottom, int dstX, int dstY,
                   const TqBlendKernels& k) noexcept {
  if (dst.Empty() || src.Empty()) return;
  const unsigned sum = (level & 0xFF) + ((level >> 8) & 0xFF) + ((level >> 16) & 0xFF);
  // Offsets c (and r) run from 0 to the last one that lies inside the
  // source rectangle (right column included), the source and the
  // destination; offsets that would read left of or above the source are
  // skipped as well.
  auto range = [](int64_t srcStart, int64_t srcEnd, int64_t srcSize, int64_t dstStart, int64_t dstSize) {
    int64_t first = std::max<int64_t>({0, -srcStart, -dstStart});
    int64_t last = std::min<int64_t>({srcSize - srcStart - 1, srcEnd - srcStart, dstSize - dstStart - 1});
    return std::pair{first, last};
  };
  auto [c0, c1] = range(srcLeft, srcRight, src.Width, dstX, dst.Width);
  auto [r0, r1] = range(srcTop, srcBottom, src.Height, dstY, dst.Height);
  if (c1 < c0 || r1 < r0) return;
  const size_t bytes = size_t(c1 - c0 + 1) * 3;
  // A bitmap blended onto itself reads its source as it was: rows go in the
  // order that reads every source row before it is overwritten (as memmove
  // does), and each source row is copied before its destination row is
  // written.
  const bool copyRows = Overlaps(dst, src);
  std::vector<uint8_t> rowCopy(copyRows ? bytes : 0);
  const bool upwards = copyRows && dstY > srcTop;
  for (int64_t i = 0; i <= r1 - r0; ++i) {
    const int64_t r = upwards ? r1 - i : r0 + i;
    uint8_t* d = dst.Row(int(dstY + r)) + size_t(dstX + c0) * 3;
    const uint8_t* s = src.Row(int(srcTop + r)) + size_t(srcLeft + c0) * 3;
    if (copyRows) {
      std::memcpy(rowCopy.data(), s, bytes);
      s = rowCopy.data();
    }
    k.BlendRow768(d, s, bytes, sum);
  }
}

void BlendColorByMaskView(const TqPixelView24& dst, const TqPixelView24& mask, TqRGB color,
                          const TqBlendKernels& k) noexcept {
  if (!SameSize(dst, mask)) return;
  // A bitmap that is its own mask is fine: each channel depends on itself only.
  for (int y = 0; y < dst.Height; ++y) k.MaskColorRow(dst.Row(y), mask.Row(y), size_t(dst.Width), color);
}

void FillTransparentView(const TqPixelView24& bmp, int left, int top, int right, int bottom, unsigned percent,
                         TqRGB color, const TqBlendKernels& k) noexcept {
  if (bmp.Empty()) return;
  // The rectangle includes its right column and bottom row.
  const int l = std::max(left, 0);
  const int t = std::max(top, 0);
  const int r = std::min(right, bmp.Width - 1);
  const int b = std::min(bottom, bmp.Height - 1);
  if (r < l || b < t) return;
  // Percentages above 100 would push channels outside 0..255; 100 is the
  // most the existing pixels can keep.
  const unsigned p = std::min(percent, 100u);
  for (int y = t; y <= b; ++y) k.FillRow(bmp.Row(y) + size_t(l) * 3, size_t(r - l + 1), p, color);
}

}  // namespace velmora
