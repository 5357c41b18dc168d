// The span writer under every shape: clip rectangles, mix modes and hatches.
#include <algorithm>
#include <cstring>

#include "platform/graphics/DC_p.h"

namespace velmora {

bool MakeTarget(DC& dc, Target& t) {
  TSurface s = dc.Surface();
  if (!s.IsValid()) return false;
  const PixRegion& clip = dc.Clip();
  if (clip.Empty()) return false;
  t.Bits = s.Bits;
  t.Stride = s.Stride;
  t.Bpp = s.BytesPerPixel;
  t.Width = s.Width;
  t.Height = s.Height;
  t.Rects = clip.Rects(&t.Count);
  t.Bounds = clip.Bounds();
  t.Offset = dc.Offset();
  return true;
}

Paint SolidPaint(TColor color, int rop2) {
  Paint p;
  p.Color = PixelOf(ResolveColor(color));
  p.Rop2 = rop2;
  return p;
}

Paint BrushPaint(DC& dc, const BrushState& brush) {
  Paint p = SolidPaint(brush.Color, dc.S.Rop2);
  if (brush.Style == BS_HATCHED) {
    p.Hatched = true;
    p.Hatch = brush.Hatch;
    p.OpaqueBack = dc.S.BkMode == OPAQUE;
    p.BackColor = PixelOf(ResolveColor(dc.S.BkColor));
    p.BrushOrg = {dc.S.BrushOrg.X + dc.Offset().X, dc.S.BrushOrg.Y + dc.Offset().Y};
  }
  return p;
}

Paint PenPaint(DC& dc) {
  return SolidPaint(dc.S.Pen.Color, dc.S.Rop2);
}

namespace {

bool HatchBit(int hatch, int px, int py) {
  switch (hatch) {
    case HS_HORIZONTAL:
      return py == 0;
    case HS_VERTICAL:
      return px == 0;
    case HS_FDIAGONAL:
      return px == py;
    case HS_BDIAGONAL:
      return px == 7 - py;
    case HS_CROSS:
      return px == 0 || py == 0;
    case HS_DIAGCROSS:
      return px == py || px == 7 - py;
  }
  return false;
}

void CopyRun(uint8_t* p, int n, int bpp, uint32_t color) {
  if (bpp == 4) {
    uint32_t v = color | 0xFF000000u;
    uint8_t bytes[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    for (int i = 0; i < n; ++i, p += 4) std::memcpy(p, bytes, 4);
    return;
  }
  const uint8_t b = uint8_t(color), g = uint8_t(color >> 8), r = uint8_t(color >> 16);
  for (int i = 0; i < n; ++i, p += 3) {
    p[0] = b;
    p[1] = g;
    p[2] = r;
  }
}

void MixRun(uint8_t* p, int n, int bpp, uint32_t color, int rop2) {
  for (int i = 0; i < n; ++i, p += bpp) StorePixel(p, bpp, Mix2(rop2, color, LoadPixel(p)));
}

void HatchRun(uint8_t* p, int x, int y, int n, int bpp, const Paint& paint) {
  const int py = (y - paint.BrushOrg.Y) & 7;
  for (int i = 0; i < n; ++i, p += bpp) {
    const int px = (x + i - paint.BrushOrg.X) & 7;
    if (HatchBit(paint.Hatch, px, py))
      StorePixel(p, bpp, Mix2(paint.Rop2, paint.Color, LoadPixel(p)));
    else if (paint.OpaqueBack)
      StorePixel(p, bpp, Mix2(paint.Rop2, paint.BackColor, LoadPixel(p)));
  }
}

// Columns [x1, x2) of row y, already inside the clip.
void WriteRun(const Target& t, int y, int x1, int x2, const Paint& paint) {
  uint8_t* p = t.Bits + ptrdiff_t(y) * t.Stride + ptrdiff_t(x1) * t.Bpp;
  const int n = x2 - x1;
  if (paint.Hatched)
    HatchRun(p, x1, y, n, t.Bpp, paint);
  else if (paint.Rop2 == R2_COPYPEN)
    CopyRun(p, n, t.Bpp, paint.Color);
  else if (paint.Rop2 != R2_NOP)
    MixRun(p, n, t.Bpp, paint.Color, paint.Rop2);
}

}  // namespace

void FillSpan(const Target& t, int y, int x1, int x2, const Paint& paint) {
  if (x1 >= x2 || y < t.Bounds.Top || y >= t.Bounds.Bottom) return;
  const pixman_box32_t* end = t.Rects + t.Count;
  // Bands are sorted and do not overlap, so their bottoms rise monotonically.
  const pixman_box32_t* b =
      std::lower_bound(t.Rects, end, y, [](const pixman_box32_t& box, int v) { return box.y2 <= v; });
  for (; b < end && b->y1 <= y; ++b) {
    const int a = std::max(x1, b->x1), z = std::min(x2, b->x2);
    if (a < z) WriteRun(t, y, a, z, paint);
  }
}

// Up to this width a plain fill of 32-bit pixels writes its rows with two
// fixed-size stores each: the gaps between child windows are a few pixels
// wide, too short a row for a copy call to pay.
constexpr int kNarrowFill = 8;

// Rows of `bytes` (N to 2N) filled with two stores of N bytes of the pixel
// pattern, overlapping in the middle: every pixel gets the same value.
template <size_t N>
void FillNarrowRows(uint8_t* row, ptrdiff_t stride, int rows, size_t bytes, const uint8_t* pattern) {
  for (int y = 0; y < rows; ++y, row += stride) {
    std::memcpy(row, pattern, N);
    std::memcpy(row + bytes - N, pattern, N);
  }
}

void FillNarrow32(const Target& t, const TRect& c, uint32_t color) {
  const uint32_t v = color | 0xFF000000u;
  uint8_t pattern[16];
  for (int i = 0; i < 16; i += 4) {
    pattern[i] = uint8_t(v);
    pattern[i + 1] = uint8_t(v >> 8);
    pattern[i + 2] = uint8_t(v >> 16);
    pattern[i + 3] = uint8_t(v >> 24);
  }
  uint8_t* row = t.Bits + ptrdiff_t(c.Top) * t.Stride + ptrdiff_t(c.Left) * 4;
  const size_t bytes = size_t(c.Width()) * 4;
  if (bytes >= 16)
    FillNarrowRows<16>(row, t.Stride, c.Height(), bytes, pattern);
  else if (bytes >= 8)
    FillNarrowRows<8>(row, t.Stride, c.Height(), bytes, pattern);
  else
    FillNarrowRows<4>(row, t.Stride, c.Height(), bytes, pattern);
}

void FillBox(const Target& t, TRect r, const Paint& paint) {
  const bool copyRows = !paint.Hatched && paint.Rop2 == R2_COPYPEN;
  ForEachClipRect(t, r, [&](const TRect& c) {
    if (!copyRows) {
      for (int y = c.Top; y < c.Bottom; ++y) WriteRun(t, y, c.Left, c.Right, paint);
      return;
    }
    if (t.Bpp == 4 && c.Width() <= kNarrowFill) {
      FillNarrow32(t, c, paint.Color);
      return;
    }
    // A plain fill: paint the first row, copy it to the others.
    WriteRun(t, c.Top, c.Left, c.Right, paint);
    const uint8_t* first = t.Bits + ptrdiff_t(c.Top) * t.Stride + ptrdiff_t(c.Left) * t.Bpp;
    const size_t bytes = size_t(c.Width()) * size_t(t.Bpp);
    for (int y = c.Top + 1; y < c.Bottom; ++y)
      std::memcpy(t.Bits + ptrdiff_t(y) * t.Stride + ptrdiff_t(c.Left) * t.Bpp, first, bytes);
  });
}

}  // namespace velmora
