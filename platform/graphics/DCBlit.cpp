// Block transfers: BitBlt, StretchBlt, TransparentBlt and PatBlt. The order is
// always: translate both rectangles to surface pixels, cut the source to its
// surface (moving the destination with it, so nothing outside the source is
// read), cut the destination by its clip, then copy rows.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graphics/DC_p.h"
#include "platform/graphics/PixelCopy_p.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

unsigned RopCode(uint32_t rop) {
  return (rop >> 16) & 0xFF;
}
bool UsesSource(unsigned code) {
  return (((code >> 2) ^ code) & 0x33) != 0;
}

// The source pixels a blit reads, possibly a private copy when source and
// destination share a buffer (so overlapping copies work).
struct SourceView {
  const uint8_t* Bits = nullptr;
  int Stride = 0;
  int Bpp = 3;
  TRect Area;  // surface pixels of the source that Bits covers (origin at Area.TopLeft)
  std::vector<uint8_t> Copy;
  const uint8_t* At(int x, int y) const {
    return Bits + ptrdiff_t(y - Area.Top) * Stride + ptrdiff_t(x - Area.Left) * Bpp;
  }
};

void MakeSourceView(const TSurface& s, const TRect& area, bool shared, SourceView& v) {
  v.Bpp = s.BytesPerPixel;
  v.Area = area;
  if (!shared) {
    v.Bits = s.Bits + ptrdiff_t(area.Top) * s.Stride + ptrdiff_t(area.Left) * s.BytesPerPixel;
    v.Stride = s.Stride;
    return;
  }
  v.Stride = area.Width() * s.BytesPerPixel;
  v.Copy.resize(size_t(v.Stride) * size_t(area.Height()));
  for (int y = 0; y < area.Height(); ++y)
    std::memcpy(v.Copy.data() + size_t(y) * size_t(v.Stride),
                s.Bits + ptrdiff_t(area.Top + y) * s.Stride + ptrdiff_t(area.Left) * s.BytesPerPixel,
                size_t(v.Stride));
  v.Bits = v.Copy.data();
}

template <class Op>
void MixRow(uint8_t* d, int dbpp, const uint8_t* s, int sbpp, int n, Op op) {
  for (int i = 0; i < n; ++i, d += dbpp, s += sbpp) StorePixel(d, dbpp, op(LoadPixel(s), LoadPixel(d)));
}

// One row of n pixels; the case split is made per row, outside the pixel loop.
void BlitRow(uint8_t* d, int dbpp, const uint8_t* s, int sbpp, int n, unsigned code, uint32_t pat) {
  switch (code) {
    case 0xCC:  // SRCCOPY
      if (dbpp == sbpp) {
        std::memcpy(d, s, size_t(n) * size_t(dbpp));
      } else if (dbpp == 4) {
        Copy24To32Kernel()(d, s, n);
      } else {
        for (int i = 0; i < n; ++i, d += 3, s += 4) {
          d[0] = s[0];
          d[1] = s[1];
          d[2] = s[2];
        }
      }
      return;
    case 0x88:  // SRCAND
      return MixRow(d, dbpp, s, sbpp, n, [](uint32_t a, uint32_t b) { return a & b; });
    case 0xEE:  // SRCPAINT
      return MixRow(d, dbpp, s, sbpp, n, [](uint32_t a, uint32_t b) { return a | b; });
    case 0x66:  // SRCINVERT
      return MixRow(d, dbpp, s, sbpp, n, [](uint32_t a, uint32_t b) { return a ^ b; });
    case 0x33:  // NOTSRCCOPY
      return MixRow(d, dbpp, s, sbpp, n, [](uint32_t a, uint32_t) { return ~a; });
    default:
      return MixRow(d, dbpp, s, sbpp, n,
                    [code, pat](uint32_t a, uint32_t b) { return Mix3(code, pat, a, b); });
  }
}

uint32_t PatternColor(DC& dc) {
  return PixelOf(ResolveColor(dc.S.Brush.Color));
}

}  // namespace

bool PatBlt(HDC dc, int x, int y, int width, int height, uint32_t rop) {
  if (!dc) return false;
  const unsigned code = RopCode(rop);
  Target t;
  if (!MakeTarget(*dc, t)) return true;
  TRect r = ToSurface(t, Bounds(x, y, 0, 0));
  r.Right = ClampCoord(r.Left + ClampCoord(width));
  r.Bottom = ClampCoord(r.Top + ClampCoord(height));
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
  const bool nullBrush = dc->S.Brush.Style == BS_NULL;
  Paint paint;
  switch (code) {
    case 0x00:  // BLACKNESS
      paint.Color = 0;
      break;
    case 0xFF:  // WHITENESS
      paint.Color = 0xFFFFFF;
      break;
    case 0x55:  // DSTINVERT
      paint.Rop2 = R2_NOT;
      break;
    case 0xF0:  // PATCOPY
      if (nullBrush) return true;
      paint = BrushPaint(*dc, dc->S.Brush);
      paint.Rop2 = R2_COPYPEN;
      break;
    case 0x5A:  // PATINVERT
      if (nullBrush) return true;
      paint = SolidPaint(dc->S.Brush.Color, R2_XORPEN);
      break;
    default: {
      const uint32_t pat = PatternColor(*dc);
      ForEachClipRect(t, r, [&](const TRect& c) {
        for (int yy = c.Top; yy < c.Bottom; ++yy) {
          uint8_t* p = t.Bits + ptrdiff_t(yy) * t.Stride + ptrdiff_t(c.Left) * t.Bpp;
          for (int i = c.Left; i < c.Right; ++i, p += t.Bpp)
            StorePixel(p, t.Bpp, Mix3(code, pat, 0, LoadPixel(p)));
        }
      });
      return true;
    }
  }
  FillBox(t, r, paint);
  return true;
}

namespace {

// The body of BitBlt once the source is known as pixels: `ss` with logical
// (0, 0) at surface position `so`. The raster operation uses the source.
void BlitFrom(HDC dst, int x, int y, int width, int height, const TSurface& ss, TPoint so, int srcX, int srcY,
              unsigned code) {
  Target t;
  if (!ss.IsValid() || !MakeTarget(*dst, t)) return;
  // Both rectangles in surface pixels; the source cut to its surface.
  width = ClampCoord(width);
  height = ClampCoord(height);
  const TPoint sp = ClampPoint({srcX, srcY}), dp = ToSurface(t, TPoint{x, y});
  TRect s{sp.X + so.X, sp.Y + so.Y, sp.X + so.X + width, sp.Y + so.Y + height};
  TRect d{dp.X, dp.Y, dp.X + width, dp.Y + height};
  TRect sc;
  if (!IntersectRect(sc, s, TRect{0, 0, ss.Width, ss.Height})) return;
  d = {d.Left + sc.Left - s.Left, d.Top + sc.Top - s.Top, d.Right - (s.Right - sc.Right),
       d.Bottom - (s.Bottom - sc.Bottom)};
  const int dx = sc.Left - d.Left, dy = sc.Top - d.Top;  // destination -> source
  // Only the source behind the visible destination is read (and copied aside
  // when source and destination share pixels).
  TRect need;
  if (!IntersectRect(need, d, t.Bounds)) return;
  OffsetRect(need, dx, dy);
  SourceView view;
  MakeSourceView(ss, need, ss.Bits == t.Bits, view);
  if (code == 0xCC && t.Bpp == view.Bpp) {
    // Plain copies between surfaces of one depth: whole rows.
    const TRowsCopy copy = CopyRowsKernel();
    ForEachClipRect(t, d, [&](const TRect& c) {
      copy(t.Bits + ptrdiff_t(c.Top) * t.Stride + ptrdiff_t(c.Left) * t.Bpp, t.Stride,
           view.At(c.Left + dx, c.Top + dy), view.Stride, size_t(c.Width()) * size_t(t.Bpp), c.Height());
    });
    return;
  }
  if (code == 0xCC && t.Bpp == 4 && view.Bpp == 3) {
    // Caches onto window surfaces: the copy every exposure ends with.
    const TBlockCopy copy = Copy24To32BlockKernel();
    ForEachClipRect(t, d, [&](const TRect& c) {
      copy(t.Bits + ptrdiff_t(c.Top) * t.Stride + ptrdiff_t(c.Left) * 4, t.Stride,
           view.At(c.Left + dx, c.Top + dy), view.Stride, c.Width(), c.Height());
    });
    return;
  }
  const uint32_t pat = PatternColor(*dst);
  ForEachClipRect(t, d, [&](const TRect& c) {
    for (int yy = c.Top; yy < c.Bottom; ++yy)
      BlitRow(t.Bits + ptrdiff_t(yy) * t.Stride + ptrdiff_t(c.Left) * t.Bpp, t.Bpp,
              view.At(c.Left + dx, yy + dy), view.Bpp, c.Width(), code, pat);
  });
}

}  // namespace

bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, uint32_t rop) {
  if (!dst) return false;
  const unsigned code = RopCode(rop);
  if (!UsesSource(code)) return PatBlt(dst, x, y, width, height, rop);
  if (!src) return false;
  if (width > 0 && height > 0)
    BlitFrom(dst, x, y, width, height, src->Surface(), src->Offset(), srcX, srcY, code);
  return true;
}

bool BitBlt(HDC dst, int x, int y, int width, int height, const TBitmap& src, int srcX, int srcY,
            uint32_t rop) {
  if (!dst) return false;
  const unsigned code = RopCode(rop);
  if (!UsesSource(code)) return PatBlt(dst, x, y, width, height, rop);
  if (width > 0 && height > 0) BlitFrom(dst, x, y, width, height, src.Surface(), {0, 0}, srcX, srcY, code);
  return true;
}

namespace {

// Nearest-pixel stretch from the source rectangle onto the destination one
// (both normalised, in logical units); key >= 0 skips pixels of that colour.
bool Stretch(HDC dst, TRect dl, bool mirrorX, bool mirrorY, HDC src, TRect sl, unsigned code, int64_t key) {
  const TSurface ss = src->Surface();
  Target t;
  if (!ss.IsValid() || !MakeTarget(*dst, t)) return true;
  const TPoint so = src->Offset();
  const TRect d = ToSurface(t, dl);
  TRect s = ClampRect(sl);
  OffsetRect(s, so.X, so.Y);
  const int w = d.Width(), h = d.Height(), sw = s.Width(), sh = s.Height();
  TRect vis;  // only the visible columns and rows are mapped
  if (!IntersectRect(vis, d, t.Bounds)) return true;
  // Source column and row of each visible destination column and row (-1: outside the source).
  std::vector<int> cols(static_cast<size_t>(vis.Width())), rows(static_cast<size_t>(vis.Height()));
  for (int x = vis.Left; x < vis.Right; ++x) {
    const int64_t i = x - d.Left;
    int k = int(((2 * i + 1) * sw) / (2 * int64_t(w)));
    if (mirrorX) k = sw - 1 - k;
    const int sx = s.Left + k;
    cols[size_t(x - vis.Left)] = (sx >= 0 && sx < ss.Width) ? sx : -1;
  }
  for (int y = vis.Top; y < vis.Bottom; ++y) {
    const int64_t j = y - d.Top;
    int k = int(((2 * j + 1) * sh) / (2 * int64_t(h)));
    if (mirrorY) k = sh - 1 - k;
    const int sy = s.Top + k;
    rows[size_t(y - vis.Top)] = (sy >= 0 && sy < ss.Height) ? sy : -1;
  }
  TRect area;
  if (!IntersectRect(area, s, TRect{0, 0, ss.Width, ss.Height})) return true;
  SourceView view;
  MakeSourceView(ss, area, ss.Bits == t.Bits, view);
  const uint32_t pat = PatternColor(*dst);
  const uint32_t keyPixel = key >= 0 ? PixelOf(COLORREF(key)) : 0;
  ForEachClipRect(t, d, [&](const TRect& c) {
    for (int yy = c.Top; yy < c.Bottom; ++yy) {
      const int sy = rows[size_t(yy - vis.Top)];
      if (sy < 0) continue;
      uint8_t* p = t.Bits + ptrdiff_t(yy) * t.Stride + ptrdiff_t(c.Left) * t.Bpp;
      for (int xx = c.Left; xx < c.Right; ++xx, p += t.Bpp) {
        const int sx = cols[size_t(xx - vis.Left)];
        if (sx < 0) continue;
        const uint32_t sp = LoadPixel(view.At(sx, sy));
        if (key >= 0 && sp == keyPixel) continue;
        StorePixel(p, t.Bpp, code == 0xCC ? sp : Mix3(code, pat, sp, LoadPixel(p)));
      }
    }
  });
  return true;
}

bool NormaliseStretch(int& x, int& w, bool& mirror) {
  x = ClampCoord(x);
  w = ClampCoord(w);
  if (w < 0) {
    x += w;
    w = -w;
    mirror = !mirror;
  }
  return w > 0;
}

}  // namespace

bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, uint32_t rop) {
  if (!dst) return false;
  const unsigned code = RopCode(rop);
  if (!UsesSource(code)) return PatBlt(dst, x, y, width, height, rop);
  if (!src) return false;
  if (width == srcWidth && height == srcHeight && width > 0 && height > 0)
    return BitBlt(dst, x, y, width, height, src, srcX, srcY, rop);
  bool mx = false, my = false;
  if (!NormaliseStretch(x, width, mx) || !NormaliseStretch(y, height, my) ||
      !NormaliseStretch(srcX, srcWidth, mx) || !NormaliseStretch(srcY, srcHeight, my))
    return true;
  return Stretch(dst, {x, y, x + width, y + height}, mx, my, src,
                 {srcX, srcY, srcX + srcWidth, srcY + srcHeight}, code, -1);
}

bool TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                    int srcHeight, TColor transparent) {
  if (!dst || !src) return false;
  bool mx = false, my = false;
  if (!NormaliseStretch(x, width, mx) || !NormaliseStretch(y, height, my) ||
      !NormaliseStretch(srcX, srcWidth, mx) || !NormaliseStretch(srcY, srcHeight, my))
    return true;
  return Stretch(dst, {x, y, x + width, y + height}, mx, my, src,
                 {srcX, srcY, srcX + srcWidth, srcY + srcHeight}, 0xCC, int64_t(ResolveColor(transparent)));
}

}  // namespace velmora
