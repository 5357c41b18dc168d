// The blend primitives and grey conversion on bitmaps: views over the scan
// lines, then the active row kernels.
#include "graphics/qAlphaGraph.h"

#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// Runs a pixel routine that must not raise: a bitmap that refuses its scan
// lines makes the routine draw nothing more. Bitmaps that were written get
// their change notification.
template <class Body>
void Guarded(Body body, TBitmap* changed) noexcept {
  try {
    if (body() && changed) changed->PixelsChanged();
  } catch (...) {
  }
}

// dst == src (the same bitmap) is fine for every kernel below.
template <class PixelFn>
void ForEachPixel(const TqPixelView24& v, PixelFn fn) {
  for (int y = 0; y < v.Height; ++y) {
    uint8_t* p = v.Row(y);
    for (int x = 0; x < v.Width; ++x, p += 3) fn(p);
  }
}

}  // namespace

TqPixelView24 PixelView24(TBitmap* Bmp) noexcept {
  if (!Bmp || Bmp->Empty() || Bmp->PixelFormat() != pf24bit || Bmp->BytesPerPixel() != 3) return {};
  try {
    return {Bmp->ScanLine(0), Bmp->Stride(), Bmp->Width(), Bmp->Height()};
  } catch (...) {
    return {};
  }
}

TqRGB DirectRGB(TColor Color) noexcept {
  // TColor: red in bits 0-7, green 8-15, blue 16-23.
  return {static_cast<uint8_t>(Color & 0xFF), static_cast<uint8_t>((Color >> 8) & 0xFF),
          static_cast<uint8_t>((Color >> 16) & 0xFF)};
}

TqRGB ResolvedRGB(TColor Color) noexcept {
  try {
    return DirectRGB(ColorToRGB(Color));
  } catch (...) {
    return DirectRGB(Color);
  }
}

void BlendBitmaps(TBitmap* Dst, TBitmap* Src, uint32_t Level) noexcept {
  Guarded(
      [&] {
        TqPixelView24 d = PixelView24(Dst), s = PixelView24(Src);
        BlendViews(d, s, Level);
        return !d.Empty();
      },
      Dst);
}

void BlendBitmapRect(TBitmap* Dst, TBitmap* Src, uint32_t Level, const TRect& SrcRect,
                     TPoint DstPoint) noexcept {
  Guarded(
      [&] {
        TqPixelView24 d = PixelView24(Dst);
        BlendViewRect(d, PixelView24(Src), Level, SrcRect.Left, SrcRect.Top, SrcRect.Right, SrcRect.Bottom,
                      DstPoint.X, DstPoint.Y);
        return !d.Empty();
      },
      Dst);
}

void BlendColorByMask(TBitmap* Dst, TBitmap* Mask, TColor Color) noexcept {
  Guarded(
      [&] {
        TqPixelView24 d = PixelView24(Dst);
        BlendColorByMaskView(d, PixelView24(Mask), DirectRGB(Color));
        return !d.Empty();
      },
      Dst);
}

void FillTransparent(TBitmap* Bmp, const TRect& Rect, uint8_t Percent, TColor Color) noexcept {
  Guarded(
      [&] {
        TqPixelView24 v = PixelView24(Bmp);
        FillTransparentView(v, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, Percent, ResolvedRGB(Color));
        return !v.Empty();
      },
      Bmp);
}

void MakeGray(TBitmap* Bmp) noexcept {
  Guarded(
      [&] {
        TqPixelView24 v = PixelView24(Bmp);
        ForEachPixel(v, [](uint8_t* p) { p[0] = p[1] = p[2] = GrayOf(p[0], p[1], p[2]); });
        return !v.Empty();
      },
      Bmp);
}

void MakeGrayExcept(TBitmap* Bmp, TColor Color) noexcept {
  Guarded(
      [&] {
        const TqRGB keep = ResolvedRGB(Color);
        TqPixelView24 v = PixelView24(Bmp);
        ForEachPixel(v, [keep](uint8_t* p) {
          if (p[0] == keep.B && p[1] == keep.G && p[2] == keep.R) return;
          p[0] = p[1] = p[2] = GrayOf(p[0], p[1], p[2]);
        });
        return !v.Empty();
      },
      Bmp);
}

}  // namespace velmora
