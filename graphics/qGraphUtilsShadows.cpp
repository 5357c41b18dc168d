// Drop shadows and faded rectangles: a grey mask of nested rounded shapes,
// darker toward the middle, pulls a copy of the background toward a colour
// (BlendColorByMask: D = (D * M + C * (255 - M)) div 256).
#include <algorithm>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/SavedDC.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

namespace {

TColor Grey(int level) {
  const int g = std::clamp(level, 0, 255);
  return g | (g << 8) | (g << 16);
}

// Fills a shape in the mask without an outline.
enum class TShape { Ellipse, RoundRect };
void FillShape(TBitmap& mask, TShape shape, const TRect& r, int corner, int grey) {
  TCanvas& c = mask.Canvas();
  c.Pen().SetStyle(psClear);
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(Grey(grey));
  if (shape == TShape::Ellipse)
    c.Ellipse(r);
  else
    c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
}

}  // namespace

void PaintShadow(TCanvas* Src, const TRect& SrcRect, HDC Dst, int CornerSize, bool Ellipse, int Blur,
                 TColor Color, int Transparency, TPoint P) noexcept {
  const int64_t w64 = Extent(SrcRect.Left, SrcRect.Right), h64 = Extent(SrcRect.Top, SrcRect.Bottom);
  if (!Src || !Dst || w64 <= 0 || h64 <= 0 || w64 > kMaxBitmapSide || h64 > kMaxBitmapSide) return;
  if (!FitsInt(int64_t(P.X) + w64) || !FitsInt(int64_t(P.Y) + h64)) return;
  const int w = int(w64), h = int(h64);
  try {
    HDC src = Src->Handle();
    TSavedDC saveSrc(src), saveDst(Dst);
    const int p = std::clamp(Transparency, 0, 100);
    if (p == 0) {
      HBRUSH brush = CreateSolidBrush(Color);
      FillRect(Dst, Rect(P.X, P.Y, P.X + w, P.Y + h), brush);
      DeleteObject(brush);
      return;
    }
    if (p == 100) {
      BitBlt(Dst, P.X, P.Y, w, h, src, SrcRect.Left, SrcRect.Top, SRCCOPY);
      return;
    }
    TBitmap work(w, h, pf24bit), mask(w, h, pf24bit);
    BitBlt(work.Canvas().Handle(), 0, 0, w, h, src, SrcRect.Left, SrcRect.Top, SRCCOPY);
    FillShape(mask, TShape::RoundRect, Rect(0, 0, w, h), 0, 255);
    const int c = std::clamp(std::min({Blur, w / 2, h / 2}), 0, 1 << 16);
    const int a = LevelFromPercent255(unsigned(p));
    const double step = double(255 - a) / (c + 1);
    // From the outside in, each ring darker, the middle at the base level.
    for (int i = 0; i <= c; ++i) {
      const int grey = a + RoundHalfEven(step * (c - i));
      if (Ellipse)
        FillShape(mask, TShape::Ellipse, Rect(i, i, w - i, h - i), 0, grey);
      else
        FillShape(mask, TShape::RoundRect, Rect(i, i, w - i + 1, h - i + 1), CornerSize + c, grey);
    }
    BlendColorByMask(&work, &mask, ColorToRGB(Color));
    BitBlt(Dst, P.X, P.Y, w, h, work.Canvas().Handle(), 0, 0, SRCCOPY);
  } catch (...) {
  }
}

void FadeRect(TBitmap* Bmp, const TRect& R, int Level, int CornerSize, int Blur, TColor Color) noexcept {
  try {
    TqPixelView24 v = WorkView24(Bmp);
    TRect r;
    // PixelAt checks nothing, so the area is clipped to the bitmap first. The blur and corner
    // limits below follow the clipped part, not R.
    if (v.Empty() || !IntersectRect(r, R, Rect(0, 0, v.Width, v.Height))) return;
    const int w = r.Width(), h = r.Height();
    TBitmap work(w, h, pf24bit), mask(w, h, pf24bit);
    TqPixelView24 wv = PixelView24(&work);
    // wv points into the pixels of work, so the copy back at the end reads the blended result
    // through it.
    for (int y = 0; y < h; ++y) std::copy_n(PixelAt(v, r.Left, r.Top + y), size_t(w) * 3, wv.Row(y));
    const int limit = std::min(w / 2, h / 2);
    const int c = std::clamp(Blur, 0, limit), b = std::clamp(CornerSize, 0, limit);
    const int j = LevelFromPercent255(unsigned(std::clamp(Level, 0, 100)));
    for (int i = 0; i <= c; ++i) {
      // Here the outermost ring is 255: j = 100 and c = 4 give 255, 224, 193, 162 and 131, and the
      // fill after the loop puts j itself in the middle.
      const int grey = i == 0 ? 255 : j + RoundHalfEven(double(255 - j) / (c + 1) * (c - i + 1));
      FillShape(mask, TShape::RoundRect, Rect(i, i, w - i, h - i), b, grey);
    }
    FillShape(mask, TShape::RoundRect, Rect(c, c, w - c, h - c), c, j);
    BlendColorByMask(&work, &mask, ColorToRGB(Color));
    for (int y = 0; y < h; ++y) std::copy_n(wv.Row(y), size_t(w) * 3, PixelAt(v, r.Left, r.Top + y));
  } catch (...) {
  }
}

}  // namespace velmora
