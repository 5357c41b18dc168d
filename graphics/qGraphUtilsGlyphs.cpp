// Small bitmap routines for glyphs and hint shapes: key-colour copies and
// blends, tinting, thresholding, outlines and mask-bitmap blends.
#include <algorithm>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// The source rectangle with its right column and bottom row, cut to the
// source and to the destination at (x, y). Offsets count from the
// rectangle's own top-left corner, so cutting never shifts what lands in the
// destination; 64 bits, as rectangles and points may lie anywhere.
struct TInclusiveArea {
  int64_t C0, C1, R0, R1;  // columns [C0, C1), rows [R0, R1)
  bool Empty() const { return C1 <= C0 || R1 <= R0; }
};

TInclusiveArea ClipInclusive(const TRect& sr, const TqPixelView24& s, const TqPixelView24& d, int x, int y) {
  TInclusiveArea a;
  a.C0 = std::max<int64_t>({0, -int64_t(sr.Left), -int64_t(x)});
  a.C1 = std::min<int64_t>({Extent(sr.Left, sr.Right) + 1, int64_t(s.Width) - sr.Left, int64_t(d.Width) - x});
  a.R0 = std::max<int64_t>({0, -int64_t(sr.Top), -int64_t(y)});
  a.R1 =
      std::min<int64_t>({Extent(sr.Top, sr.Bottom) + 1, int64_t(s.Height) - sr.Top, int64_t(d.Height) - y});
  return a;
}

// Visits every source pixel of the area that is not the key colour, with
// its destination pixel. Inside the area every coordinate lies in a bitmap.
template <class F>
void ForKeyedPixels(TBitmap* Dst, TBitmap* Src, int X, int Y, TColor Key, const TRect& SrcRect, F f) {
  TqPixelView24 d = WorkView24(Dst), s = WorkView24(Src);
  if (d.Empty() || s.Empty()) return;
  const TInclusiveArea a = ClipInclusive(SrcRect, s, d, X, Y);
  if (a.Empty()) return;
  const TqRGB key = ResolvedRGB(Key);
  for (int64_t r = a.R0; r < a.R1; ++r) {
    for (int64_t c = a.C0; c < a.C1; ++c) {
      const uint8_t* sp = PixelAt(s, int(SrcRect.Left + c), int(SrcRect.Top + r));
      if (!SamePixel(sp, key)) f(PixelAt(d, int(X + c), int(Y + r)), sp);
    }
  }
}

}  // namespace

void DrawGlyphOver(TBitmap* Dst, int X, int Y, TColor Key, double Transparency, const TRect& SrcRect,
                   TBitmap* Src) noexcept {
  try {
    ForKeyedPixels(Dst, Src, X, Y, Key, SrcRect, [Transparency](uint8_t* d, const uint8_t* s) {
      // round(S - (S - D) * k), ties to even: k = 0 is the glyph, 1 the destination.
      for (int i = 0; i < 3; ++i) d[i] = RoundToByte(s[i] - (double(s[i]) - d[i]) * Transparency);
    });
  } catch (...) {
  }
}

void TintBitmap(TBitmap* Bmp, TColor Color, TColor Key, double Fraction) noexcept {
  try {
    TqPixelView24 v = WorkView24(Bmp);
    if (v.Empty()) return;
    const TqRGB key = ResolvedRGB(Key), c = ResolvedRGB(Color);
    const uint8_t target[3] = {c.B, c.G, c.R};
    for (int y = 0; y < v.Height; ++y) {
      uint8_t* p = v.Row(y);
      for (int x = 0; x < v.Width; ++x, p += 3) {
        if (SamePixel(p, key)) continue;
        for (int i = 0; i < 3; ++i) p[i] = RoundToByte(p[i] - Fraction * (double(p[i]) - target[i]));
      }
    }
  } catch (...) {
  }
}

void CopyRectWithKeyColor(TBitmap* Dst, TBitmap* Src, int X, TColor Key, const TRect& SrcRect,
                          int Y) noexcept {
  try {
    ForKeyedPixels(Dst, Src, X, Y, Key, SrcRect, [](uint8_t* d, const uint8_t* s) { std::copy_n(s, 3, d); });
  } catch (...) {
  }
}

void CopyWithKeyColor(TBitmap* Dst, TBitmap* Src, int X, TColor Key, int Y) noexcept {
  if (!Src || Src->Empty()) return;
  CopyRectWithKeyColor(Dst, Src, X, Key, Rect(0, 0, Src->Width() - 1, Src->Height() - 1), Y);
}

void ThresholdWhite(TBitmap* Bmp) noexcept {
  TqPixelView24 v = WorkView24(Bmp);
  for (int y = 0; y < v.Height; ++y) {
    uint8_t* p = v.Row(y);
    for (int x = 0; x < v.Width; ++x, p += 3)
      if (p[0] + p[1] + p[2] != 765) p[0] = p[1] = p[2] = 0;
  }
}

void OutlineMask(TBitmap* Dst, TBitmap* Mask, TColor First, TColor Second) noexcept {
  TqPixelView24 d = WorkView24(Dst), m = WorkView24(Mask);
  if (d.Empty() || m.Empty() || d.Width != m.Width || d.Height != m.Height) return;
  const TqRGB f = ResolvedRGB(First), g = ResolvedRGB(Second);
  auto black = [&](int x, int y) {
    const uint8_t* p = PixelAt(m, x, y);
    return p[0] + p[1] + p[2] == 0;
  };
  const int W = m.Width, H = m.Height;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      if (!black(x, y)) continue;
      if (x == 0 || y == 0 || !black(x - 1, y) || !black(x, y - 1))
        PutPixel(PixelAt(d, x, y), f);
      else if (x == W - 1 || y == H - 1 || !black(x + 1, y) || !black(x, y + 1))
        PutPixel(PixelAt(d, x, y), g);
    }
  }
}

// D = (D * M + S * (256 - M)) div 256: the opacity rule with the mask
// bitmap as the opacity.
void BlendByMaskBitmap(TBitmap* Dst, TBitmap* Src, TBitmap* Mask, const TRect& R) noexcept {
  TqPixelView24 d = WorkView24(Dst), s = WorkView24(Src), m = WorkView24(Mask);
  if (d.Empty() || s.Empty() || m.Empty()) return;
  if (Extent(R.Left, R.Right) > d.Width || Extent(R.Top, R.Bottom) > d.Height) return;
  TRect r;
  if (!IntersectRect(
          r, R, Rect(0, 0, std::min({d.Width, s.Width, m.Width}), std::min({d.Height, s.Height, m.Height}))))
    return;
  const TqBlendKernels& k = ActiveBlendKernels();
  for (int y = r.Top; y < r.Bottom; ++y)
    k.OpacityRow(PixelAt(d, r.Left, y), PixelAt(s, r.Left, y), PixelAt(m, r.Left, y), size_t(r.Width()) * 3);
}

std::unique_ptr<TBitmap> NewBitmapLike(const TBitmap* Bmp) {
  if (!Bmp) return std::make_unique<TBitmap>();
  return std::make_unique<TBitmap>(Bmp->Width(), Bmp->Height(), pf24bit);
}

}  // namespace velmora
