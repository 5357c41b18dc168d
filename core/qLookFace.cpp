// The face painter shared by every style object, skinned or not: image share
// tiled, gradient share over it, the colour over the rest of the hundred,
// then the whole laid over the parent's background by the transparency.
#include "core/qLookFace.h"

#include <algorithm>
#include <cstring>

#include "core/qLookUtil.h"
#include "graphics/qAlphaGraph.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

namespace {

// R clipped to B, filled with the colour straight on the pixels: a face
// needs no canvas of its bitmap.
void FillColor(TBitmap* B, const TRect& R, TColor rgb) {
  const TqPixelView24 v = PixelView24(B);
  const int left = std::max(R.Left, 0), right = std::min(R.Right, v.Width);
  const int top = std::max(R.Top, 0), bottom = std::min(R.Bottom, v.Height);
  if (v.Empty() || left >= right || top >= bottom) return;
  const TqRGB c = DirectRGB(rgb);
  for (int y = top; y < bottom; ++y) FillPixelRun(v.Row(y) + size_t(left) * 3, size_t(right - left), c);
  B->PixelsChanged();
}

// FillTransparent and BlendBitmapRect take rectangles with their last row
// and column included.
TRect Inclusive(const TRect& R) {
  return Rect(R.Left, R.Top, R.Right - 1, R.Bottom - 1);
}

void PaintGradientOrColor(TBitmap* B, const TRect& R, const TqStyleLook& look, TColor rgb) {
  if (look.Gradient.empty())
    FillColor(B, R, rgb);
  else
    PaintGradient(B, R, look.Gradient);
}

}  // namespace

void PaintStyleFace(TBitmap* B, const TRect& R, const TqStyleLook& look) noexcept {
  if (B == nullptr || B->Empty() || R.Width() <= 0 || R.Height() <= 0) return;
  try {
    const TColor rgb = ColorToRGB(look.Color);
    const int ip = look.ImagePercent, gp = look.GradientPercent;
    bool imagePainted = false;
    if (ip > 0) {
      if (look.Image != nullptr && look.Image->Width() > 0 && look.Image->Height() > 0) {
        TileImage(&B->Canvas(), R, look.Image);
        imagePainted = true;
      } else if (!look.Hot) {
        // A hot image share without an image leaves the face untouched.
        FillColor(B, R, rgb);
      }
    }
    if (gp > 0) {
      if (imagePainted) {
        TBitmap b2;
        b2.Assign(*B);
        PaintGradientOrColor(&b2, R, look, rgb);
        const unsigned level =
            look.Hot ? LevelFromPercent255(unsigned(ip)) : LevelFromPercent256(unsigned(ip));
        BlendBitmaps(B, &b2, TripleLevel(std::min(level, 255u)));
      } else {
        PaintGradientOrColor(B, R, look, rgb);
      }
    }
    const int s = gp + ip;
    if (s >= 1 && s <= 99)
      FillTransparent(B, Inclusive(R), uint8_t(s), rgb);
    else if (s == 0 || s > 100)
      FillColor(B, R, rgb);
  } catch (...) {
  }
}

void PaintStyleBackground(TBitmap* B, const TqStyleLook& look, const TqCacheInfo& parent,
                          const TRect& controlRect) noexcept {
  if (B == nullptr || B->Empty()) return;
  try {
    const int t = look.Transparency;
    const TRect whole = Rect(0, 0, B->Width(), B->Height());
    const bool ready = parent.Ready && parent.Bmp != nullptr;
    if (!ready || t == 0) {
      PaintStyleFace(B, whole, look);
      return;
    }
    if (t < 0) return;  // nothing is painted
    // The control's rectangle of the parent's cache.
    const TRect src =
        Bounds(controlRect.Left + parent.X, controlRect.Top + parent.Y, B->Width(), B->Height());
    if (t >= 100) {
      BitBlt(B->Canvas().Handle(), 0, 0, B->Width(), B->Height(), parent.Bmp->Canvas().Handle(), src.Left,
             src.Top, SRCCOPY);
      return;
    }
    PaintStyleFace(B, whole, look);
    TBitmap under(B->Width(), B->Height(), pf24bit);
    BitBlt(under.Canvas().Handle(), 0, 0, B->Width(), B->Height(), parent.Bmp->Canvas().Handle(), src.Left,
           src.Top, SRCCOPY);
    // B keeps (100 - T) percent of its face.
    BlendBitmaps(B, &under, TripleLevel(LevelFromPercent255(unsigned(100 - t))));
  } catch (...) {
  }
}

void FillFaceRows(TBitmap* b, const std::vector<TqRGB>& rows) noexcept {
  for (int y = 0; y < b->Height(); ++y) FillPixelRun(b->ScanLine(y), size_t(b->Width()), rows[size_t(y)]);
  b->PixelsChanged();  // as the gradient painter would have
}

void ShiftFaceDownRight(TBitmap* b) noexcept {
  const int w = b->Width(), h = b->Height();
  if (w < 2 || h < 2) return;
  for (int y = h - 1; y >= 1; --y) std::memmove(b->ScanLine(y) + 3, b->ScanLine(y - 1), size_t(w - 1) * 3);
}

bool StyleBackgroundRows(const TqStyleLook& look, const TqCacheInfo& parent, int width, int height,
                         std::vector<TqRGB>& rows) noexcept {
  try {
    rows.clear();
    if (width <= 0 || height <= 0) return false;
    // The cases of PaintStyleBackground and PaintStyleFace, in their order.
    const bool ready = parent.Ready && parent.Bmp != nullptr;
    if (ready && look.Transparency != 0) return false;
    const int ip = look.ImagePercent, gp = look.GradientPercent;
    if (ip > 0 || gp <= 0 || look.Gradient.empty() || look.Gradient[0].Direction != 0) return false;
    GradientRowColours(look.Gradient, height, rows);
    if (rows.size() != size_t(height)) return false;
    const int s = gp + ip;
    if (s == 0 || s > 100) return false;  // a solid fill through the canvas
    if (s <= 99 && s >= 1) {
      // FillTransparent's arithmetic on each row's one colour.
      const TqRGB rgb = ResolvedRGB(ColorToRGB(look.Color));
      for (TqRGB& c : rows) {
        uint8_t px[3] = {c.B, c.G, c.R};
        ReferenceBlendKernels().FillRow(px, 1, unsigned(s), rgb);
        c = {px[2], px[1], px[0]};
      }
    }
    return true;
  } catch (...) {
    rows.clear();
    return false;
  }
}

}  // namespace velmora
