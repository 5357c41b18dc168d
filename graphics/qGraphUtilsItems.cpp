// Items (a background look with a border mask or a bevel over it) and glyph
// masks.
#include <algorithm>

#include "foundation/qUtils.h"
#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/SavedDC.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

void PaintItemLook(const TqItemLook& Look, const TqCacheInfo& CacheInfo, bool FillCentre, int State,
                   const TRect& R, TPoint Offset, TBitmap* Bmp) noexcept {
  try {
    if (!Bmp) return;
    if (R.Left < 0 || R.Top < 0 || R.Right > Bmp->Width() || R.Bottom > Bmp->Height()) return;
    PaintBackgroundLook(Look.Background, CacheInfo, R, Offset, Bmp);
    if (Look.BorderMask) PaintBordersMask(Bmp, Look.BorderMask, State, R, FillCentre);
  } catch (...) {
  }
}

void PaintItemLookToDC(const TqItemLook& Look, const TqCacheInfo& CacheInfo, bool FillCentre, int State,
                       const TRect& R, TPoint Offset, HDC DC) noexcept {
  if (!DC || R.Left < 0 || R.Top < 0 || R.IsEmpty()) return;
  TSavedDC saved(DC);
  try {
    TBitmap bmp(R.Width(), R.Height(), pf24bit);
    PaintItemLook(Look, CacheInfo, FillCentre, State, Rect(0, 0, R.Width(), R.Height()), Offset, &bmp);
    BitBlt(DC, R.Left, R.Top, R.Width(), R.Height(), bmp.Canvas().Handle(), 0, 0, SRCCOPY);
  } catch (...) {
  }
}

void PaintSmallItemLook(const TqItemLook& Look, const TqCacheInfo& CacheInfo, bool FillCentre, int State,
                        TPoint Offset, TBitmap* Bmp, HRGN Region) noexcept {
  try {
    if (!Bmp || Bmp->Empty()) return;
    const TRect whole = Rect(0, 0, Bmp->Width(), Bmp->Height());
    PaintBackgroundLook(Look.Background, CacheInfo, whole, Offset, Bmp);
    if (Look.BorderMask)
      PaintBordersMaskRegion(Bmp, Look.BorderMask, State, FillCentre, Look.BorderTransparentColor, Region);
    else
      PaintBevelLook(Look.Bevel, whole, Bmp->Canvas().Handle());
  } catch (...) {
  }
}

namespace {

// How a glyph byte, its opacity byte and the destination byte are combined.
enum class TGlyphRule { Opacity, FaintOpacity, EightBit };

// One state picture of a glyph mask at P, clipped to the destination,
// skipping the transparent colour.
void DrawGlyphState(TBitmap* Dst, TBitmap* Glyph, TPoint P, TColor TransparentColor, int State,
                    TGlyphRule rule) {
  TqPixelView24 d = WorkView24(Dst), g = WorkView24(Glyph);
  if (d.Empty() || g.Empty() || State < 0 || State > 2) return;
  // A 48 x 32 glyph gives 16 x 16 pictures: state 2 starts at column 32, and the opacity of row 5
  // is in row 21.
  const int w = g.Width / 3, h = g.Height / 2;
  const TqRGB key = ResolvedRGB(TransparentColor);
  // Offsets into the state picture that land inside the destination (64
  // bits: the point may lie anywhere).
  const int64_t c0 = std::max<int64_t>(0, -int64_t(P.X)), c1 = std::min<int64_t>(w, int64_t(d.Width) - P.X);
  // With P.Y = -3 the first three picture rows are skipped and row 3 lands on destination row 0.
  const int64_t r0 = std::max<int64_t>(0, -int64_t(P.Y)), r1 = std::min<int64_t>(h, int64_t(d.Height) - P.Y);
  // Past this test the bounds lie within the picture, so narrowing them to int loses nothing.
  if (c1 <= c0 || r1 <= r0) return;
  for (int r = int(r0); r < int(r1); ++r) {
    for (int c = int(c0); c < int(c1); ++c) {
      const uint8_t* s = PixelAt(g, State * w + c, r);
      if (SamePixel(s, key)) continue;
      const uint8_t* a = PixelAt(g, State * w + c, r + g.Height / 2);
      uint8_t* p = PixelAt(d, P.X + c, P.Y + r);
      for (int i = 0; i < 3; ++i) {
        switch (rule) {
          case TGlyphRule::Opacity:
            p[i] = OpacityChannel(p[i], s[i], a[i]);
            break;
          case TGlyphRule::FaintOpacity:
            // Opacity 0 becomes 100 and anything from 155 up becomes 255, so the destination shows
            // through even where the glyph is solid.
            p[i] = OpacityChannel(p[i], s[i], std::min(a[i] + 100u, 255u));
            break;
          // For A = 128, D = 200, S = 100: 100 + 100 - 50 = 150.
          case TGlyphRule::EightBit:
            // (A * D div 256) + S - (A * S div 256); never above 255.
            p[i] = static_cast<uint8_t>(Div256(a[i] * p[i]) + s[i] - Div256(a[i] * s[i]));
            break;
        }
      }
    }
  }
}

// Glyph painting works on the 24-bit format; 32-bit bitmaps are converted.
void SwitchTo24Bit(TBitmap* a, TBitmap* b) {
  // Converts the caller's own bitmaps in place, and dereferences both, so callers check for null
  // first.
  for (TBitmap* bmp : {a, b})
    if (bmp->PixelFormat() != pf24bit) bmp->SetPixelFormat(pf24bit);
}

}  // namespace

// The state picture must be strictly smaller than the destination both ways: a 16 x 16 picture is
// not drawn on a 16 x 16 bitmap. BlendMode 1 uses the stored opacity, any other value the faint
// rule.
void PaintBlendGlyph(TBitmap* Dst, TBitmap* Glyph, TPoint P, int BlendMode, TColor TransparentColor,
                     int State) noexcept {
  try {
    if (!Glyph) {
      ShowWarning("PaintBlendGlyph");
      return;
    }
    if (!Dst) return;
    const int w = Glyph->Width() / 3, h = Glyph->Height() / 2;
    if (!(w < Dst->Width() && h < Dst->Height())) return;
    // Comes after the size test, so a refused call leaves both pixel formats alone.
    SwitchTo24Bit(Dst, Glyph);
    DrawGlyphState(Dst, Glyph, P, TransparentColor, State,
                   BlendMode == 1 ? TGlyphRule::Opacity : TGlyphRule::FaintOpacity);
  } catch (...) {
  }
}

// Unlike PaintBlendGlyph, this accepts a picture exactly as large as the destination and ignores a
// null glyph silently.
void DrawGlyphMask(TBitmap* Dst, TBitmap* Glyph, TPoint P, TColor TransparentColor, int State) noexcept {
  try {
    if (!Dst || !Glyph) return;
    const int w = Glyph->Width() / 3, h = Glyph->Height() / 2;
    if (Dst->Width() < w || Dst->Height() < h) return;
    SwitchTo24Bit(Dst, Glyph);
    DrawGlyphState(Dst, Glyph, P, TransparentColor, State, TGlyphRule::EightBit);
  } catch (...) {
  }
}

}  // namespace velmora
