// Line bevels, three-dimensional frames, the focus frame and the check mark.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

// TColor packs red in bits 0-7, green 8-15, blue 16-23; system colours (high
// bit set) are resolved before any arithmetic.
TColor ColorToward(TColor A, TColor B, double F) noexcept {
  const TqRGB a = ResolvedRGB(A), b = ResolvedRGB(B);
  auto mix = [F](int x, int y) -> TColor { return RoundToByte(x - F * (x - y)); };
  return mix(a.R, b.R) | (mix(a.G, b.G) << 8) | (mix(a.B, b.B) << 16);
}

namespace {

enum class TSideStyle { Light, Dark, Flat };
enum TSide { sdLeft, sdTop, sdRight, sdBottom };

// One line of a pen colour from a to b; the end point is not painted.
void Line(HDC dc, TColor color, TPoint a, TPoint b) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HPEN old = SelectObject(dc, pen);
  MoveToEx(dc, a.X, a.Y);
  LineTo(dc, b.X, b.Y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// Line k of a side lies k pixels inside the rectangle. Coordinates are
// worked out in 64 bits and pulled to just outside the clip box, which leaves
// the painted pixels of these axis-aligned lines as they are.
void SideLine(HDC dc, TSide side, int64_t k, const TRect& r, const TRect& clip, TColor color) {
  const int64_t L = r.Left, T = r.Top, Rt = r.Right, B = r.Bottom;
  int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  switch (side) {
    case sdLeft:
      x0 = x1 = L + k, y0 = B - 1 - k, y1 = T + k;
      break;
    case sdTop:
      x0 = L + k, x1 = Rt - k, y0 = y1 = T + k;
      break;
    case sdRight:
      x0 = x1 = Rt - 1 - k, y0 = T + 1 + k, y1 = B - 1 - k;
      break;
    case sdBottom:
      x0 = Rt - 1 - k, x1 = L + k, y0 = y1 = B - 1 - k;
      break;
  }
  auto cx = [&](int64_t x) {
    return int(std::clamp<int64_t>(x, int64_t(clip.Left) - 1, int64_t(clip.Right) + 1));
  };
  auto cy = [&](int64_t y) {
    return int(std::clamp<int64_t>(y, int64_t(clip.Top) - 1, int64_t(clip.Bottom) + 1));
  };
  Line(dc, color, Point(cx(x0), cy(y0)), Point(cx(x1), cy(y1)));
}

// The colour of line d (0-based) of a side of n lines.
TColor LineColor(TSideStyle style, bool soft, int n, int64_t d, TColor c, TColor base) {
  if (style == TSideStyle::Flat || !soft || n < 2) return c;
  if (style == TSideStyle::Light) return d == 0 ? clWhite : ColorToward(c, base, double(d) / n);
  return d == 0 ? clBlack : ColorToward(ColorToward(c, clBlack, 0.5), base, double(d) / n);
}

// The lines k of a side that can show inside the clip box: those whose
// fixed coordinate (x of the left and right sides, y of the top and bottom)
// lies in it.
void VisibleLines(TSide side, const TRect& r, const TRect& clip, int64_t& first, int64_t& end) {
  switch (side) {
    case sdLeft:
      first = int64_t(clip.Left) - r.Left, end = int64_t(clip.Right) - r.Left;
      break;
    case sdTop:
      first = int64_t(clip.Top) - r.Top, end = int64_t(clip.Bottom) - r.Top;
      break;
    case sdRight:
      first = int64_t(r.Right) - clip.Right, end = int64_t(r.Right) - clip.Left;
      break;
    case sdBottom:
      first = int64_t(r.Bottom) - clip.Bottom, end = int64_t(r.Bottom) - clip.Top;
      break;
  }
}

void DrawSide(HDC dc, TSide side, const TRect& r, const TRect& clip, TColor c, TSideStyle style, bool soft,
              int n, TColor base) {
  // Light and dark sides draw at least one line; flat sides exactly n.
  int64_t lines = style == TSideStyle::Flat ? std::max(n, 0) : std::max(n, 1);
  // Lines past the rectangle's size would lie wholly outside it.
  lines = std::min<int64_t>(lines, std::max<int64_t>({Extent(r.Left, r.Right), Extent(r.Top, r.Bottom), 1}));
  int64_t first = 0, end = 0;
  VisibleLines(side, r, clip, first, end);
  first = std::max<int64_t>(first, 0), end = std::min(end, lines);
  for (int64_t d = first; d < end; ++d) SideLine(dc, side, d, r, clip, LineColor(style, soft, n, d, c, base));
}

}  // namespace

void DrawBevel(HDC DC, TColor FirstColor, TColor SecondColor, bool Soft, int Kind, int Width,
               const TRect& Rect, TColor BaseColor) noexcept {
  if (!DC) return;
  TColor leadColor, trailColor;
  TSideStyle leadStyle, trailStyle;
  switch (Kind) {
    case 0:
      leadColor = FirstColor, leadStyle = TSideStyle::Light;
      trailColor = SecondColor, trailStyle = TSideStyle::Dark;
      break;
    case 1:
      leadColor = SecondColor, leadStyle = TSideStyle::Dark;
      trailColor = FirstColor, trailStyle = TSideStyle::Light;
      break;
    case 2:
      leadColor = trailColor = FirstColor, leadStyle = trailStyle = TSideStyle::Flat;
      break;
    case 3:
      leadColor = trailColor = SecondColor, leadStyle = trailStyle = TSideStyle::Flat;
      break;
    default:
      return;
  }
  try {
    TRect clip;
    if (GetClipBox(DC, &clip) == ERROR) return;
    DrawSide(DC, sdLeft, Rect, clip, leadColor, leadStyle, Soft, Width, BaseColor);
    DrawSide(DC, sdTop, Rect, clip, leadColor, leadStyle, Soft, Width, BaseColor);
    DrawSide(DC, sdRight, Rect, clip, trailColor, trailStyle, Soft, Width, BaseColor);
    DrawSide(DC, sdBottom, Rect, clip, trailColor, trailStyle, Soft, Width, BaseColor);
  } catch (...) {
  }
}

void PaintBevelLook(const TqBevelLook& Look, const TRect& Rect, HDC DC) noexcept {
  if (!DC || Look.Kind < 0) return;
  try {
    DrawBevel(DC, ColorToRGB(Look.FirstColor), ColorToRGB(Look.SecondColor), Look.Soft, Look.Kind, Look.Width,
              Rect, Look.BaseColor);
    if (Look.Hot && Look.Width >= 2) {
      // A wide hot bevel is framed like a pressed-in standard button.
      TRect r = Rect;
      int w = 1;
      DrawBevelRect(DC, r, clBtnShadow, w, clWhite);
      w = 1;
      DrawBevelRect(DC, r, cl3DDkShadow, w, cl3DLight);
    }
  } catch (...) {
  }
}

void DrawCanvasBevel(TCanvas* Canvas, const TRect& Rect, TColor BaseColor, int Width, bool Lowered,
                     TColor DarkColor, TColor LightColor) noexcept {
  if (!Canvas) return;
  try {
    DrawBevel(Canvas->Handle(), ColorToRGB(LightColor), ColorToRGB(DarkColor), false, Lowered ? 1 : 0,
              Lowered ? 1 : Width, Rect, BaseColor);
  } catch (...) {
  }
}

namespace {

int ClampToInt(int64_t v) {
  return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The frames i (ascending, each once) of which a line can show in the clip
// box: frame i's lines lie at x = L + i, y = T + i, x = Rt - i and y = B - i.
std::vector<int64_t> VisibleFrames(int64_t L, int64_t T, int64_t Rt, int64_t B, int64_t frames,
                                   const TRect& clip) {
  std::vector<std::pair<int64_t, int64_t>> ranges = {{clip.Left - L, clip.Right - L},
                                                     {clip.Top - T, clip.Bottom - T},
                                                     {Rt - clip.Right + 1, Rt - clip.Left + 1},
                                                     {B - clip.Bottom + 1, B - clip.Top + 1}};
  std::vector<int64_t> out;
  for (auto& [lo, hi] : ranges)
    for (int64_t i = std::max<int64_t>(lo, 0); i < std::min(hi, frames); ++i) out.push_back(i);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

void DrawBevelRect(HDC DC, TRect& Rect, TColor TopLeftColor, int& Width, TColor BottomRightColor) noexcept {
  if (!DC) return;
  TRect clip;
  if (GetClipBox(DC, &clip) == ERROR) clip = {};
  // The right and bottom edges are taken inclusive while drawing.
  const int64_t L = Rect.Left, T = Rect.Top, Rt = int64_t(Rect.Right) - 1, B = int64_t(Rect.Bottom) - 1;
  const int64_t frames = std::max(Width, 0);
  HPEN topLeft = CreatePen(PS_SOLID, 1, ColorToRGB(TopLeftColor));
  HPEN bottomRight = CreatePen(PS_SOLID, 1, BottomRightColor);
  HPEN old = SelectObject(DC, topLeft);
  // Points pulled to just outside the clip box keep these axis-aligned lines'
  // visible pixels.
  auto pt = [&](int64_t x, int64_t y) {
    return Point(int(std::clamp<int64_t>(x, int64_t(clip.Left) - 1, int64_t(clip.Right) + 1)),
                 int(std::clamp<int64_t>(y, int64_t(clip.Top) - 1, int64_t(clip.Bottom) + 1)));
  };
  try {
    for (int64_t i : VisibleFrames(L, T, Rt, B, frames, clip)) {
      const int64_t l = L + i, t = T + i, r = Rt - i, b = B - i;
      const TPoint lead[3] = {pt(l, b), pt(l, t), pt(r, t)};
      const TPoint trail[3] = {pt(r, t), pt(r, b), pt(l - 1, b)};
      SelectObject(DC, topLeft);
      Polyline(DC, lead, 3);
      SelectObject(DC, bottomRight);
      Polyline(DC, trail, 3);
    }
  } catch (...) {
  }
  Rect = velmora::Rect(ClampToInt(L + frames), ClampToInt(T + frames), ClampToInt(Rt - frames + 1),
                       ClampToInt(B - frames + 1));
  if (Width > 0) Width = 0;
  SelectObject(DC, old);
  DeleteObject(topLeft);
  DeleteObject(bottomRight);
}

namespace {

// The dots i = 0 .. count of a row of dots at base + 3i that can fall inside
// [lo, hi): a margin of one dot each side, so nothing visible is missed while
// a huge rectangle costs no more than the canvas is wide.
void VisibleDots(int64_t base, int64_t count, int64_t lo, int64_t hi, int64_t& first, int64_t& last) {
  first = 0, last = -1;
  if (count < 0) return;
  first = std::clamp<int64_t>((lo - base) / 3 - 1, 0, count + 1);
  last = std::clamp<int64_t>((hi - base) / 3 + 1, -1, count);
}

}  // namespace

void PaintFocusRect(TCanvas* Canvas, const TRect& R) noexcept {
  if (!Canvas) return;
  try {
    const TRect clip = Canvas->ClipRect();
    const int64_t L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
    auto dot = [&](int64_t x, int64_t y, TColor c) {
      if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom)
        Canvas->SetPixels(int(x), int(y), c);
    };
    int64_t first, last;
    // Every third pixel of each edge, black, with a white dot diagonally
    // above-left of it.
    VisibleDots(L, (Rt - L) / 3, clip.Left, clip.Right, first, last);
    for (int64_t i = first; i <= last; ++i) {
      const int64_t x = L + 3 * i;
      dot(x, T, clBlack);
      dot(x, B, clBlack);
      dot(x - 1, T - 1, clWhite);
      dot(x - 1, B - 1, clWhite);
    }
    VisibleDots(T, (B - T) / 3, clip.Top, clip.Bottom, first, last);
    for (int64_t i = first; i <= last; ++i) {
      const int64_t y = T + 3 * i;
      dot(L, y, clBlack);
      dot(Rt, y, clBlack);
      dot(L - 1, y - 1, clWhite);
      dot(Rt - 1, y - 1, clWhite);
    }
  } catch (...) {
  }
}

namespace {

std::vector<TPoint> CheckMarkPolygon(const TRect& R) {
  TRect q = R;
  const int inset = R.Width() / 8;
  InflateRect(q, -inset, -inset);
  q.Left += 1;
  q.Top += 1;
  const int e = q.Height(), r = e / 4;
  return {Point(q.Left, q.Bottom - e / 3 - 2),     Point(q.Left + e / 3, q.Bottom - 2),
          Point(q.Right - 2, q.Top + e / 3),       Point(q.Right - 2, q.Top + e / 3 - r),
          Point(q.Left + e / 3, q.Bottom - 2 - r), Point(q.Left + r, q.Bottom - e / 3 - 2)};
}

void FillPolygon(TCanvas& canvas, std::vector<TPoint> points, TColor color, int dx, int dy) {
  for (TPoint& p : points) p = Point(p.X + dx, p.Y + dy);
  canvas.Pen().SetColor(color);
  canvas.Brush().SetColor(color);
  canvas.Polygon(points);
}

}  // namespace

void DrawCheckMark(TCanvas* Canvas, const TRect& Rect, bool Enabled, TColor Color) noexcept {
  // A mark beyond any bitmap's size is not a check mark.
  if (!Canvas || std::abs(Extent(Rect.Left, Rect.Right)) > kMaxBitmapSide ||
      std::abs(Extent(Rect.Top, Rect.Bottom)) > kMaxBitmapSide)
    return;
  try {
    Canvas->Pen().SetStyle(psSolid);
    Canvas->Brush().SetStyle(bsSolid);
    const std::vector<TPoint> polygon = CheckMarkPolygon(Rect);
    if (Enabled) {
      FillPolygon(*Canvas, polygon, Color, 0, 0);
    } else {
      FillPolygon(*Canvas, polygon, cl3DLight, 1, 1);
      FillPolygon(*Canvas, polygon, clBtnShadow, 0, 0);
    }
  } catch (...) {
  }
}

}  // namespace velmora
