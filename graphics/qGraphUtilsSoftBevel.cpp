// The soft blended bevel of the style objects: four mitred strips along the
// rectangle's edges, each pulled toward a grey level through a mask.
//
//   +-----------------------+    top strip: a trapezoid with its long side on
//   |\        top          /|    the outer edge, cut by 45-degree mitres;
//   | +-------------------+ |    left and right strips likewise, so the
//   |l|                   |r|    four meet along the diagonals.
//   | +-------------------+ |
//   |/       bottom        \|
//   +-----------------------+
//
// Per channel D = (D * M + L * (256 - M)) div 256, with M the strip's mask
// (255 outside the trapezoid) and L the strip's grey level.
#include <algorithm>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

namespace {

enum TStrip { stLeft, stTop, stRight, stBottom };

TRect ClipToBitmap(const TRect& r, int bw, int bh) {
  return Rect(std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, bw - 1), std::min(r.Bottom, bh - 1));
}

// The width after the rectangle's size limits it; clipped rectangles are
// at most a bitmap large, and an empty one gives no width.
int ReducedWidth(const TRect& r, int t) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return 0;
  if (r.Height() < 2 * t) t = r.Height() / 2 - 1;
  if (r.Width() < 2 * t) t = r.Width() / 2 - 1;
  return t;
}

// The grey levels of the strips: raised bevels light the left and top.
uint8_t StripLevel(TStrip strip, bool lowered) {
  static constexpr uint8_t raised[4] = {240, 255, 25, 0};
  return lowered ? raised[(strip + 2) % 4] : raised[strip];
}

// The mask value at depth o from the strip's outer edge (thickness n).
unsigned StripMask(TStrip strip, int type, bool gradient, int t, int n, int o) {
  if (!gradient) return 127;
  const int step = 255 / t;
  const bool leadStrip = strip == stLeft || strip == stTop;
  const int inner = n - 1 - o;  // depth from the inner edge
  int v;
  if (type == 1 || type == 2)
    v = leadStrip ? o * step : 255 - inner * step;
  else
    v = leadStrip ? 255 - o * step : inner * step;
  return unsigned(std::clamp(v, 0, 255));
}

void PaintStrip(const TqPixelView24& v, const TRect& s, TStrip strip, int type, bool gradient, int t) {
  const bool vertical = strip == stLeft || strip == stRight;
  const int thickness = vertical ? s.Width() : s.Height();
  const int length = vertical ? s.Height() : s.Width();
  const unsigned level = StripLevel(strip, type == 2 || type == 4);
  for (int y = s.Top; y < s.Bottom; ++y) {
    uint8_t* p = PixelAt(v, s.Left, y);
    for (int x = s.Left; x < s.Right; ++x, p += 3) {
      const int across = vertical ? x - s.Left : y - s.Top;
      const int along = vertical ? y - s.Top : x - s.Left;
      const int o = (strip == stLeft || strip == stTop) ? across : thickness - 1 - across;
      const bool inside = along >= o && along <= length - 1 - o;
      const unsigned m = inside ? StripMask(strip, type, gradient, t, thickness, o) : 255;
      for (int i = 0; i < 3; ++i) p[i] = OpacityChannel(p[i], level, m);
    }
  }
}

}  // namespace

int SoftBevelWidth(const TRect& Rect, int BmpWidth, int BmpHeight, int Width) noexcept {
  if (Width == 1) return 1;
  if (Width < 1) return 0;
  const int t = ReducedWidth(ClipToBitmap(Rect, BmpWidth, BmpHeight), Width);
  return t < 2 ? 0 : t;
}

void PaintSoftBevel(TBitmap* Bmp, const TRect& Rect, int Width, bool Gradient, int Type) noexcept {
  if (!Bmp || Type < 1 || Type > 4) return;
  try {
    if (Width == 1) {
      DrawCanvasBevel(&Bmp->Canvas(), Rect, clWhite, 1, Type == 2 || Type == 4, clBlack, clWhite);
      return;
    }
    TqPixelView24 v = WorkView24(Bmp);
    if (v.Empty() || Width < 1) return;
    const TRect r = ClipToBitmap(Rect, v.Width, v.Height);
    const int t = ReducedWidth(r, Width);
    if (t < 2) return;
    const int L = r.Left, T = r.Top, Rt = r.Right, B = r.Bottom;
    const TRect strips[4] = {velmora::Rect(L, T, L + t, B), velmora::Rect(L, T, Rt, T + t),
                             velmora::Rect(Rt - t - 1, T, Rt, B), velmora::Rect(L, B - t - 1, Rt, B)};
    for (int i = 0; i < 4; ++i) {
      const TRect& s = strips[i];
      const bool vertical = i == stLeft || i == stRight;
      // Side strips only when narrower than high, top and bottom only when
      // lower than wide.
      if (vertical ? !(s.Width() < s.Height()) : !(s.Height() < s.Width())) continue;
      TRect c;
      if (!IntersectRect(c, s, velmora::Rect(0, 0, v.Width, v.Height)) || c != s) continue;
      PaintStrip(v, s, TStrip(i), Type, Gradient, t);
    }
  } catch (...) {
  }
}

}  // namespace velmora
