// A background look painted: image, gradient and colour mixed by their
// shares, laid over the parent's published background by the look's
// transparency.
#include <algorithm>
#include <memory>

#include "graphics/qAlphaGraph.h"
#include "graphics/qGradient.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// A solid fill of exactly q (clipped to the bitmap) with the resolved colour.
void FillSolid(TBitmap* bmp, const TRect& q, TColor color) {
  TqPixelView24 v = PixelView24(bmp);
  TRect r;
  if (v.Empty() || !IntersectRect(r, q, Rect(0, 0, v.Width, v.Height))) return;
  const TqRGB c = ResolvedRGB(color);
  for (int y = r.Top; y < r.Bottom; ++y) FillPixelRun(v.Row(y) + size_t(r.Left) * 3, size_t(r.Width()), c);
}

// Copies the w x h area of src at (sx, sy) to (dx, dy) of dst, pixel for
// pixel, leaving whatever falls outside either bitmap.
void CopyArea(TBitmap* dst, int dx, int dy, TBitmap* src, int sx, int sy, int w, int h) {
  TqPixelView24 d = PixelView24(dst), s = PixelView24(src);
  if (d.Empty() || s.Empty()) return;
  int64_t c0 = std::max<int64_t>({0, -int64_t(sx), -int64_t(dx)});
  int64_t c1 = std::min<int64_t>({int64_t(w), int64_t(s.Width) - sx, int64_t(d.Width) - dx});
  int64_t r0 = std::max<int64_t>({0, -int64_t(sy), -int64_t(dy)});
  int64_t r1 = std::min<int64_t>({int64_t(h), int64_t(s.Height) - sy, int64_t(d.Height) - dy});
  if (c1 <= c0 || r1 <= r0) return;
  for (int64_t r = r0; r < r1; ++r)
    std::copy_n(s.Row(int(sy + r)) + size_t(sx + c0) * 3, size_t(c1 - c0) * 3,
                d.Row(int(dy + r)) + size_t(dx + c0) * 3);
}

std::unique_ptr<TBitmap> NewLayer(int w, int h) {
  return std::make_unique<TBitmap>(w, h, pf24bit);
}

// The look's own layers (without the parent's background) in rectangle q of l.
void PaintLayers(TBitmap* l, const TRect& q, const TqBackgroundLook& look) {
  const int w = q.Width(), h = q.Height();
  bool imagePainted = false;
  if (look.ImagePercent > 0) {
    if (look.Image) {
      TileImage(&l->Canvas(), q, look.Image);
      imagePainted = true;
    } else {
      FillSolid(l, q, look.Color);
    }
  }
  const bool haveGradient = look.Gradient && !look.Gradient->empty();
  if (look.GradientPercent > 0 && imagePainted) {
    // Image and gradient mixed: the image keeps t / 256 of the result.
    auto layer = NewLayer(w, h);
    if (haveGradient)
      PaintGradient(layer.get(), Rect(0, 0, w, h), *look.Gradient);
    else
      FillSolid(layer.get(), Rect(0, 0, w, h), look.Color);
    BlendBitmapRect(l, layer.get(), TripleLevel(LevelFromPercent256(unsigned(look.ImagePercent))),
                    Rect(0, 0, w, h), q.TopLeft());
  } else if (look.GradientPercent > 0) {
    if (haveGradient)
      PaintGradient(l, q, *look.Gradient);
    else
      FillSolid(l, q, look.Color);
  }
  // The colour takes what gradient and image leave; 0 or more than 100 in
  // total means the plain colour. The tint's rectangle includes its right
  // column and bottom row, so it is given the last ones inside q.
  const int share = look.GradientPercent + look.ImagePercent;
  if (share >= 1 && share <= 99)
    FillTransparent(l, Rect(q.Left, q.Top, q.Right - 1, q.Bottom - 1), uint8_t(share), look.Color);
  else if (share != 100)
    FillSolid(l, q, look.Color);
}

}  // namespace

void PaintBackgroundLook(const TqBackgroundLook& Look, const TqCacheInfo& CacheInfo, const TRect& Rect,
                         TPoint Offset, TBitmap* Bmp) noexcept {
  try {
    if (!Bmp) return;
    const int w = Rect.Width(), h = Rect.Height();
    if (w <= 0 || h <= 0) return;
    const int transparency = std::clamp(Look.Transparency, 0, 100);
    const bool parentReady = CacheInfo.Ready && CacheInfo.Bmp;
    const int px = CacheInfo.X + Offset.X, py = CacheInfo.Y + Offset.Y;
    if (parentReady && transparency == 100) {
      if (Bmp != CacheInfo.Bmp) CopyArea(Bmp, Rect.Left, Rect.Top, CacheInfo.Bmp, px, py, w, h);
    } else if (!parentReady || transparency == 0) {
      PaintLayers(Bmp, Rect, Look);
    } else {
      // layers * (1 - t / 256) + parent * t / 256
      auto layers = NewLayer(w, h);
      PaintLayers(layers.get(), velmora::Rect(0, 0, w, h), Look);
      if (Bmp != CacheInfo.Bmp) CopyArea(Bmp, Rect.Left, Rect.Top, CacheInfo.Bmp, px, py, w, h);
      BlendBitmapRect(Bmp, layers.get(), TripleLevel(LevelFromPercent255(unsigned(transparency))),
                      velmora::Rect(0, 0, w, h), Rect.TopLeft());
    }
    Bmp->PixelsChanged();
  } catch (...) {
    // Painting never raises; the temporary bitmaps are already freed.
  }
}

}  // namespace velmora
