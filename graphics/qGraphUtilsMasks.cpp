// Mask images: blending a rectangle of a mask with its opacity, region
// cutting along the transparent colour, tiling and cells.
//
// Layout of a mask image with N states (border masks: N = 3, 3 x 3 cells):
//
//   x = 0          W/N          2W/N          W
//   +-------------+-------------+-------------+  y = 0
//   | TL | T | TR | TL | T | TR | TL | T | TR |
//   |----+---+----|----+---+----|----+---+----|  ch = H div 6
//   | L  | C | R  | L  | C | R  | L  | C | R  |  picture half:
//   |----+---+----|----+---+----|----+---+----|  the state pictures
//   | BL | B | BR | BL | B | BR | BL | B | BR |  side by side
//   +-------------+-------------+-------------+  y = H div 2
//   |  opacity of |  opacity of |  opacity of |  opacity half: one byte
//   |  state 0    |  state 1    |  state 2    |  per channel, 0 = show the
//   |  normal     |  hot        |  pressed    |  picture, 255 = keep the
//   +-------------+-------------+-------------+  destination   y = H
//     cw = W div 9
//
// The opacity of picture pixel (x, y) sits at (x, y + H div 2).
#include <algorithm>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// Row and column range [Begin, End) of a part, relative to both rectangles'
// top-left corners, after clipping to both bitmaps.
struct TSpan {
  int64_t Begin = 0;
  int64_t End = 0;
  bool Empty() const { return End <= Begin; }
};

// Offsets 0 .. count - 1 that keep dst + offset inside [0, dstSize) and
// src + offset inside [0, srcLimit).
TSpan ClipSpan(int64_t count, int64_t dst, int64_t dstSize, int64_t src, int64_t srcLimit) {
  TSpan s;
  s.Begin = std::max<int64_t>({0, -dst, -src});
  s.End = std::min<int64_t>({count, dstSize - dst, srcLimit - src});
  return s;
}

}  // namespace

TqPixelView24 WorkView24(TBitmap* Bmp) noexcept {
  if (!Bmp || Bmp->Empty()) return {};
  try {
    if (Bmp->PixelFormat() != pf24bit && Bmp->BytesPerPixel() == 3) Bmp->SetPixelFormat(pf24bit);
  } catch (...) {
    return {};
  }
  return PixelView24(Bmp);
}

// D = (D * A + S * (256 - A)) div 256 for every byte of the part; the row
// kernel is OpacityRow of the given table.
void DrawMaskPartView(const TqPixelView24& Dst, const TqPixelView24& Mask, const TRect& DstRect,
                      const TRect& SrcRect, const TqBlendKernels& Kernels) noexcept {
  if (Dst.Empty() || Mask.Empty()) return;
  const int half = Mask.Height / 2;
  const int64_t n =
      std::min<int64_t>(int64_t(SrcRect.Bottom) - SrcRect.Top, int64_t(DstRect.Bottom) - DstRect.Top);
  const int64_t m =
      std::min<int64_t>(int64_t(SrcRect.Right) - SrcRect.Left, int64_t(DstRect.Right) - DstRect.Left);
  // Source rows stop where their opacity row would leave the mask.
  TSpan rows = ClipSpan(n, DstRect.Top, Dst.Height, SrcRect.Top, Mask.Height - half);
  TSpan cols = ClipSpan(m, DstRect.Left, Dst.Width, SrcRect.Left, Mask.Width);
  if (rows.Empty() || cols.Empty()) return;
  const size_t bytes = size_t(cols.End - cols.Begin) * 3;
  const int dx = int(DstRect.Left + cols.Begin), sx = int(SrcRect.Left + cols.Begin);
  for (int64_t r = rows.Begin; r < rows.End; ++r) {
    const int sy = int(SrcRect.Top + r);
    Kernels.OpacityRow(PixelAt(Dst, dx, int(DstRect.Top + r)), PixelAt(Mask, sx, sy),
                       PixelAt(Mask, sx, sy + half), bytes);
  }
}

void DrawMaskPart(const TRect& DstRect, const TRect& SrcRect, TBitmap* Dst, TBitmap* Mask) noexcept {
  DrawMaskPartView(WorkView24(Dst), WorkView24(Mask), DstRect, SrcRect);
}

namespace {

void CutRun(HRGN region, int left, int y, int right) {
  if (!region || right <= left) return;
  TOwnedRgn run(left, y, right, y + 1);
  if (run) CombineRgn(region, region, run.Get(), RGN_DIFF);
}

}  // namespace

void DrawMaskPartRegion(const TRect& DstRect, const TRect& SrcRect, TBitmap* Dst, TColor TransparentColor,
                        HRGN Region, TBitmap* Mask) noexcept {
  try {
    TqPixelView24 d = WorkView24(Dst), mv = WorkView24(Mask);
    if (d.Empty() || mv.Empty()) return;
    const int half = mv.Height / 2;
    // Both rectangles take their right column and bottom row.
    const int64_t n =
        std::min<int64_t>(int64_t(SrcRect.Bottom) - SrcRect.Top, int64_t(DstRect.Bottom) - DstRect.Top) + 1;
    const int64_t m =
        std::min<int64_t>(int64_t(SrcRect.Right) - SrcRect.Left, int64_t(DstRect.Right) - DstRect.Left) + 1;
    TSpan rows = ClipSpan(n, DstRect.Top, d.Height, SrcRect.Top, mv.Height - half);
    TSpan cols = ClipSpan(m, DstRect.Left, d.Width, SrcRect.Left, mv.Width);
    if (rows.Empty() || cols.Empty()) return;
    const TqRGB key = ResolvedRGB(TransparentColor);
    const TqBlendKernels& k = ActiveBlendKernels();
    for (int64_t r = rows.Begin; r < rows.End; ++r) {
      const int sy = int(SrcRect.Top + r), dy = int(DstRect.Top + r);
      int64_t c = cols.Begin;
      while (c < cols.End) {
        const int sx = int(SrcRect.Left + c);
        const bool isKey = SamePixel(PixelAt(mv, sx, sy), key);
        int64_t e = c + 1;
        while (e < cols.End && SamePixel(PixelAt(mv, int(SrcRect.Left + e), sy), key) == isKey) ++e;
        if (isKey) {
          CutRun(Region, int(DstRect.Left + c), dy, int(DstRect.Left + e));
        } else {
          k.OpacityRow(PixelAt(d, int(DstRect.Left + c), dy), PixelAt(mv, sx, sy), PixelAt(mv, sx, sy + half),
                       size_t(e - c) * 3);
        }
        c = e;
      }
    }
  } catch (...) {
    // Painting never raises; what was drawn stays.
  }
}

void TileMaskPartH(TBitmap* Dst, TBitmap* Mask, const TRect& SrcRect, const TRect& Area) noexcept {
  const int64_t step = Extent(SrcRect.Left, SrcRect.Right);
  if (!Dst || step <= 0 || Area.IsEmpty()) return;
  // Tiles start at Area.Left, one source width apart; the last ends at Area.Right.
  ForEachTile(Area.Left, int64_t(Area.Right) - step, Area.Right, step, 0, Dst->Width(),
              [&](int x0, int x1) { DrawMaskPart(Rect(x0, Area.Top, x1, Area.Bottom), SrcRect, Dst, Mask); });
}

void TileMaskPartV(TBitmap* Dst, TBitmap* Mask, const TRect& SrcRect, const TRect& Area) noexcept {
  if (!Dst || !Mask || Area.IsEmpty()) return;
  const int64_t step = Mask->Height() / 6;
  if (step <= 0) return;
  ForEachTile(Area.Top, int64_t(Area.Bottom) - step, Area.Bottom, step, 0, Dst->Height(),
              [&](int y0, int y1) { DrawMaskPart(Rect(Area.Left, y0, Area.Right, y1), SrcRect, Dst, Mask); });
}

void DrawMaskCell(TBitmap* Dst, TBitmap* Mask, int State, const TRect& SrcRect, TPoint P) noexcept {
  if (!Mask) return;
  const int cw = Mask->Width() / 9, ch = Mask->Height() / 6;
  if (cw <= 0 || ch <= 0) return;
  const int64_t shift = int64_t(State) * 3 * cw;
  if (!FitsInt(SrcRect.Left + shift) || !FitsInt(SrcRect.Right + shift) || !FitsInt(int64_t(P.X) + cw) ||
      !FitsInt(int64_t(P.Y) + ch))
    return;
  TRect src = SrcRect;
  OffsetRect(src, int(shift), 0);
  DrawMaskPart(Rect(P.X, P.Y, P.X + cw, P.Y + ch), src, Dst, Mask);
}

void CollectCornerRects(TAOR& Rects, TBitmap* Mask, int RightX) noexcept {
  try {
    TqPixelView24 mv = WorkView24(Mask);
    if (mv.Empty()) return;
    const TqRGB magenta{255, 0, 255};
    const int cw = mv.Width / 9, third = mv.Width / 3, half = mv.Height / 2;
    // The left cell column first, then the right one placed against RightX.
    auto collect = [&](int from, int to, int64_t shift) {
      for (int y = 0; y < half; ++y) {
        int x = from;
        while (x < to) {
          if (!SamePixel(PixelAt(mv, x, y), magenta)) {
            ++x;
            continue;
          }
          int e = x + 1;
          while (e < to && SamePixel(PixelAt(mv, e, y), magenta)) ++e;
          // A right edge far out could push a run past the int range: such runs are left out.
          if (FitsInt(x + shift) && FitsInt(e + shift))
            Rects.push_back(Rect(int(x + shift), y, int(e + shift), y + 1));
          x = e;
        }
      }
    };
    collect(0, cw, 0);
    collect(2 * cw, third, int64_t(RightX) - third);
  } catch (...) {
    // The rectangles found so far stay.
  }
}

}  // namespace velmora
