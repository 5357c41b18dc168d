// Line bevels, three-dimensional frames, the focus frame and the check mark.
#include <algorithm>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/TCanvas.h"
#include "skin/qMaskData.h"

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

// Line k of a side lies k pixels inside the rectangle.
void SideLine(HDC dc, TSide side, int k, const TRect& r, TColor color) {
  const int L = r.Left, T = r.Top, Rt = r.Right, B = r.Bottom;
  switch (side) {
    case sdLeft:
      Line(dc, color, Point(L + k, B - 1 - k), Point(L + k, T + k));
      break;
    case sdTop:
      Line(dc, color, Point(L + k, T + k), Point(Rt - k, T + k));
      break;
    case sdRight:
      Line(dc, color, Point(Rt - 1 - k, T + 1 + k), Point(Rt - 1 - k, B - 1 - k));
      break;
    case sdBottom:
      Line(dc, color, Point(Rt - 1 - k, B - 1 - k), Point(L + k, B - 1 - k));
      break;
  }
}

// The colour of line d (0-based) of a side of n lines.
TColor LineColor(TSideStyle style, bool soft, int n, int d, TColor c, TColor base) {
  if (style == TSideStyle::Flat || !soft || n < 2) return c;
  if (style == TSideStyle::Light) return d == 0 ? clWhite : ColorToward(c, base, double(d) / n);
  return d == 0 ? clBlack : ColorToward(ColorToward(c, clBlack, 0.5), base, double(d) / n);
}

void DrawSide(HDC dc, TSide side, const TRect& r, TColor c, TSideStyle style, bool soft, int n, TColor base) {
  // Light and dark sides draw at least one line; flat sides exactly n.
  int lines = style == TSideStyle::Flat ? std::max(n, 0) : std::max(n, 1);
  // Lines past the middle of the rectangle would only repaint its pixels.
  lines = std::min(lines, std::max({r.Width(), r.Height(), 1}));
  for (int d = 0; d < lines; ++d) SideLine(dc, side, d, r, LineColor(style, soft, n, d, c, base));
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
    const int n = Width;
    DrawSide(DC, sdLeft, Rect, leadColor, leadStyle, Soft, n, BaseColor);
    DrawSide(DC, sdTop, Rect, leadColor, leadStyle, Soft, n, BaseColor);
    DrawSide(DC, sdRight, Rect, trailColor, trailStyle, Soft, n, BaseColor);
    DrawSide(DC, sdBottom, Rect, trailColor, trailStyle, Soft, n, BaseColor);
  } catch (...) {
  }
}

void PaintSectionBevel(int SectionIndex, int State, const TRect& Rect, HDC DC) noexcept {
  if (!DC || !SectionIndexValid(SectionIndex)) return;
  try {
    const TqGeneralData& row = GeneralTable[size_t(SectionIndex)];
    const TColor first = ColorToRGB(row.PaintingColorBorderTop);
    const TColor second = ColorToRGB(row.PaintingColorBorderBottom);
    // The bevel ordinal is used as the line bevel kind as it stands.
    if (State == 1) {
      const int width = row.HotPaintingBevelWidth;
      DrawBevel(DC, first, second, true, std::min<int>(row.HotPaintingBevel, 3), width, Rect,
                row.HotPaintingColor);
      if (width >= 2) {
        TRect r = Rect;
        int w = 1;
        DrawBevelRect(DC, r, clBtnShadow, w, clWhite);
        w = 1;
        DrawBevelRect(DC, r, cl3DDkShadow, w, cl3DLight);
      }
    } else {
      DrawBevel(DC, first, second, true, std::min<int>(row.PaintingBevel, 3), row.PaintingBevelWidth, Rect,
                row.PaintingColor);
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

void DrawBevelRect(HDC DC, TRect& Rect, TColor TopLeftColor, int& Width, TColor BottomRightColor) noexcept {
  if (!DC) return;
  HPEN topLeft = CreatePen(PS_SOLID, 1, ColorToRGB(TopLeftColor));
  HPEN bottomRight = CreatePen(PS_SOLID, 1, BottomRightColor);
  HPEN old = SelectObject(DC, topLeft);
  Rect.Right -= 1;
  Rect.Bottom -= 1;
  while (Width > 0) {
    --Width;
    const TPoint lead[3] = {Point(Rect.Left, Rect.Bottom), Point(Rect.Left, Rect.Top),
                            Point(Rect.Right, Rect.Top)};
    const TPoint trail[3] = {Point(Rect.Right, Rect.Top), Point(Rect.Right, Rect.Bottom),
                             Point(Rect.Left - 1, Rect.Bottom)};
    SelectObject(DC, topLeft);
    Polyline(DC, lead, 3);
    SelectObject(DC, bottomRight);
    Polyline(DC, trail, 3);
    InflateRect(Rect, -1, -1);
  }
  Rect.Right += 1;
  Rect.Bottom += 1;
  SelectObject(DC, old);
  DeleteObject(topLeft);
  DeleteObject(bottomRight);
}

void PaintFocusRect(TCanvas* Canvas, const TRect& R) noexcept {
  if (!Canvas) return;
  try {
    // Every third pixel of each edge, black, with a white dot diagonally
    // above-left of it.
    for (int i = 0; i <= R.Width() / 3; ++i) {
      Canvas->SetPixels(R.Left + 3 * i, R.Top, clBlack);
      Canvas->SetPixels(R.Left + 3 * i, R.Bottom, clBlack);
      Canvas->SetPixels(R.Left + 3 * i - 1, R.Top - 1, clWhite);
      Canvas->SetPixels(R.Left + 3 * i - 1, R.Bottom - 1, clWhite);
    }
    for (int i = 0; i <= R.Height() / 3; ++i) {
      Canvas->SetPixels(R.Left, R.Top + 3 * i, clBlack);
      Canvas->SetPixels(R.Right, R.Top + 3 * i, clBlack);
      Canvas->SetPixels(R.Left - 1, R.Top + 3 * i - 1, clWhite);
      Canvas->SetPixels(R.Right - 1, R.Top + 3 * i - 1, clWhite);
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
  if (!Canvas) return;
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
