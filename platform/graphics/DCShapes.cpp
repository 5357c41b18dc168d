// Filled shapes with the selected pen and brush, single pixels, and fills with
// a given brush. The outline of a shape lies inside its rectangle, pen width
// pixels thick; the brush fills what is inside the outline.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/DC_p.h"

namespace velmora {

namespace {

// Turns logical coordinates into surface spans and boxes, which FillSpan, FillBox and StrokePath
// clip and paint. Closed shapes become two row lists, the full shape and a copy shrunk by the pen
// width, matched by row number to divide pen from brush. MakeTarget must succeed before pixels are
// touched; when it fails nothing can show, so shapes and fills still report success while the
// pixel calls return CLR_INVALID. Pen, brush and mix mode come from the DC's state, which is read
// here and not written.
enum class Shape { Rect, Ellipse, RoundRect };

// Rows come out with consecutive Y values, cut to the limit's rows but not its columns; PaintRing
// indexes by row and needs this, and FillSpan trims the columns later.
void ShapeRows(Shape shape, const TRect& box, int cw, int ch, const TRect& limit,
               std::vector<SpanRow>& rows) {
  switch (shape) {
    case Shape::Rect:
      rows.clear();
      if (box.IsEmpty()) return;
      for (int y = std::max(box.Top, limit.Top); y < std::min(box.Bottom, limit.Bottom); ++y)
        rows.push_back({y, box.Left, box.Right});
      return;
    case Shape::Ellipse:
      return EllipseRows(box, limit, rows);
    case Shape::RoundRect:
      return RoundRectRows(box, cw, ch, limit, rows);
  }
}

bool BrushVisible(const DC& dc) {
  return dc.S.Brush.Style != BS_NULL;
}
bool PenVisible(const DC& dc) {
  return dc.S.Pen.Style != PS_NULL;
}
bool PenStyled(const DC& dc) {
  return dc.S.Pen.Style != PS_SOLID && dc.S.Pen.Style != PS_INSIDEFRAME && dc.S.Pen.Style != PS_NULL;
}

// Paints rows of the outer shape: outside the inner shape with the pen, inside with the brush.
void PaintRing(DC& dc, const Target& t, const std::vector<SpanRow>& outer, const std::vector<SpanRow>& inner,
               bool pen, bool brush) {
  // BrushPaint is built even when the brush is not to be used; the flags decide what gets painted.
  const Paint penPaint = PenPaint(dc), brushPaint = BrushPaint(dc, dc.S.Brush);
  const int innerTop = inner.empty() ? 0 : inner.front().Y;
  for (const SpanRow& o : outer) {
    // Both lists are consecutive in Y, so the offset from the first inner row is the index. With
    // inner rows starting at 12, outer row 10 gives -2 and is all pen; row 13 gives inner[1].
    const int k = o.Y - innerTop;
    const bool hasInner =
        !inner.empty() && k >= 0 && k < int(inner.size()) && inner[size_t(k)].X1 < inner[size_t(k)].X2;
    if (!pen) {
      if (brush) FillSpan(t, o.Y, o.X1, o.X2, brushPaint);
      continue;
    }
    if (!hasInner) {
      FillSpan(t, o.Y, o.X1, o.X2, penPaint);
      continue;
    }
    const SpanRow& i = inner[size_t(k)];
    // A side where both edges coincide yields an empty span, which FillSpan drops.
    FillSpan(t, o.Y, o.X1, i.X1, penPaint);
    if (brush) FillSpan(t, o.Y, i.X1, i.X2, brushPaint);
    FillSpan(t, o.Y, i.X2, o.X2, penPaint);
  }
}

bool DrawShape(HDC dc, Shape shape, int l, int t, int r, int b, int cw = 0, int ch = 0) {
  if (!dc) return false;
  // Corners may arrive in either order; the code below relies on l <= r and t <= b.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  Target tg;
  if (!MakeTarget(*dc, tg)) return true;
  const TRect box = ToSurface(tg, {l, t, r, b});
  if (box.IsEmpty()) return true;
  const bool pen = PenVisible(*dc), brush = BrushVisible(*dc);
  const bool styled = PenStyled(*dc);
  // Dashed pens count as one pixel whatever their stored width, matching LinePainter; a null pen
  // gives 0 and no inner shape is built.
  const int w = pen && !styled ? dc->S.Pen.Width : (pen ? 1 : 0);
  std::vector<SpanRow> outer, inner;
  // The cap keeps the doubled width at 1 << 30 or less, so the corner subtraction below fits in an
  // int.
  const int pw = std::min(w, kCoordLimit);
  ShapeRows(shape, box, cw, ch, tg.Bounds, outer);
  if (pw > 0) {
    TRect in = box;
    InflateRect(in, -pw, -pw);
    // Corners shrink with the box so the ring keeps its thickness: a pen of 3 turns 8-pixel
    // corners into 2. Sizes that fall below 2 become square in RoundRectRows. A pen too thick for
    // the box leaves no inner rows, and PaintRing then paints the whole shape with the pen.
    ShapeRows(shape, in, ClampCoord(cw) - 2 * pw, ClampCoord(ch) - 2 * pw, tg.Bounds, inner);
  }
  if (styled && shape == Shape::Rect) {
    // Dashes follow the border: the inside is filled, then the border stroked.
    if (brush) PaintRing(*dc, tg, inner, {}, false, true);
    // StrokePath takes logical points, so l, t, r, b are used and not box. Right and bottom are
    // exclusive: 0,0,10,5 strokes through (9,0) and (9,4). Each segment omits its end, where the
    // next one starts, so corners are not mixed twice.
    TPoint pts[4] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    StrokePath(*dc, pts, 4, true);
    return true;
  }
  PaintRing(*dc, tg, outer, inner, w > 0, brush);
  return true;
}

// Angles measured counter-clockwise on the screen (y grows downwards).
double ScreenAngle(double dx, double dy) {
  // atan2 gives -pi to pi; negative results are shifted into 0 to 2 pi. Straight up is pi/2,
  // straight down 3 pi/2.
  double a = std::atan2(-dy, dx);
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

// Paints pixel by pixel, since a sector can cut a row into several pieces. An arc is the ring
// alone, so its brush stays off; a pie adds the interior and two radii.
bool DrawArcShape(HDC dc, int l, int t, int r, int b, int x3, int y3, int x4, int y4, bool pie) {
  if (!dc) return false;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  Target tg;
  if (!MakeTarget(*dc, tg)) return true;
  const TRect box = ToSurface(tg, {l, t, r, b});
  if (box.IsEmpty()) return true;
  // The box goes back to logical coordinates so that the centre shares a space with the radial
  // points, which are never converted.
  l = box.Left - tg.Offset.X;
  t = box.Top - tg.Offset.Y;
  r = box.Right - tg.Offset.X;
  b = box.Bottom - tg.Offset.Y;
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
  const double a0 = ScreenAngle(x3 - cx, y3 - cy);
  double sweep = ScreenAngle(x4 - cx, y4 - cy) - a0;
  // Equal angles mean the full ellipse, not an empty one. From 270 to 45 degrees the difference is
  // -225, which becomes a sweep of 135.
  if (sweep <= 0) sweep += 2 * std::numbers::pi;
  auto inSector = [&](int x, int y) {  // surface pixel
    double a = ScreenAngle(x - tg.Offset.X + 0.5 - cx, y - tg.Offset.Y + 0.5 - cy) - a0;
    // Wraps angles past zero: with a start of 270 degrees, a pixel at 10 gives -260, then 100,
    // inside a sweep of 135.
    if (a < 0) a += 2 * std::numbers::pi;
    return a <= sweep;
  };
  const bool pen = PenVisible(*dc), brush = pie && BrushVisible(*dc);
  // A zero width still draws one pixel. Without a pen the inner ellipse equals the outer, so no
  // pixel counts as ring.
  const int w = pen ? std::clamp(dc->S.Pen.Width, 1, kCoordLimit) : 0;
  std::vector<SpanRow> outer, inner;
  EllipseRows(box, tg.Bounds, outer);
  TRect in = box;
  InflateRect(in, -w, -w);
  EllipseRows(in, tg.Bounds, inner);
  const Paint penPaint = PenPaint(*dc), brushPaint = BrushPaint(*dc, dc->S.Brush);
  const int innerTop = inner.empty() ? 0 : inner.front().Y;
  for (const SpanRow& o : outer) {
    const int k = o.Y - innerTop;
    // A row with no inner counterpart is ring all the way across.
    const SpanRow* i = (k >= 0 && k < int(inner.size())) ? &inner[size_t(k)] : nullptr;
    for (int x = std::max(o.X1, tg.Bounds.Left); x < std::min(o.X2, tg.Bounds.Right); ++x) {
      if (!inSector(x, o.Y)) continue;
      const bool ring = !i || x < i->X1 || x >= i->X2;
      if (ring && pen)
        FillSpan(tg, o.Y, x, x + 1, penPaint);
      else if (!ring && brush)
        FillSpan(tg, o.Y, x, x + 1, brushPaint);
    }
  }
  if (pie && pen) {
    // The two radii, from the centre to where the radial points meet the ellipse.
    auto edge = [&](int px, int py) {
      const double ang = ScreenAngle(px - cx, py - cy);
      // Works in pixel indices, hence the half-pixel shifts: a box from 0 to 10 has its centre at
      // 4.5 and radius 4.5, so angle 0 reaches column 9 and angle 180 column 0.
      const double rx = (r - l - 1) / 2.0, ry = (b - t - 1) / 2.0;
      return TPoint{int(std::lround(cx - 0.5 + rx * std::cos(ang))),
                    int(std::lround(cy - 0.5 - ry * std::sin(ang)))};
    };
    const TPoint c{int(std::floor(cx)), int(std::floor(cy))};
    TPoint p1[2] = {c, edge(x3, y3)}, p2[2] = {c, edge(x4, y4)};
    StrokePath(*dc, p1, 2, false);
    StrokePath(*dc, p2, 2, false);
  }
  return true;
}

}  // namespace

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, Shape::Rect, left, top, right, bottom);
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, Shape::Ellipse, left, top, right, bottom);
}

bool RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  return DrawShape(dc, Shape::RoundRect, left, top, right, bottom, cornerWidth, cornerHeight);
}

bool Arc(HDC dc, int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
  return DrawArcShape(dc, left, top, right, bottom, x3, y3, x4, y4, false);
}

bool Pie(HDC dc, int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
  return DrawArcShape(dc, left, top, right, bottom, x3, y3, x4, y4, true);
}

bool Polygon(HDC dc, const TPoint* points, int count) {
  // Two points are accepted but have no area, so just the outline is drawn.
  if (!dc || !points || count < 2) return false;
  Target t;
  if (!MakeTarget(*dc, t)) return true;
  if (BrushVisible(*dc) && count >= 3) {
    std::vector<DPoint> pts;
    pts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {  // vertices name pixels: sample at their centres
      const TPoint p = ToSurface(t, points[i]);
      // PolygonRows leaves out the far edges: a square from 0 to 10 fills pixels 0 to 9, and the
      // outline, stroked afterwards, covers row and column 10.
      pts.push_back({p.X + 0.5, p.Y + 0.5});
    }
    std::vector<SpanRow> rows;
    PolygonRows(pts, dc->S.PolyFillMode == WINDING, t.Bounds, rows);
    const Paint paint = BrushPaint(*dc, dc->S.Brush);
    for (const SpanRow& r : rows) FillSpan(t, r.Y, r.X1, r.X2, paint);
  }
  StrokePath(*dc, points, count, true);
  return true;
}

COLORREF SetPixel(HDC dc, int x, int y, TColor color) {
  Target t;
  if (!dc || !MakeTarget(*dc, t)) return CLR_INVALID;
  const TPoint p = ToSurface(t, TPoint{x, y});
  x = p.X;
  y = p.Y;
  // Tests the exact clip region, not just its bounds, and must come before the address is
  // computed, as x and y may lie outside the surface.
  if (!pixman_region32_contains_point(const_cast<pixman_region32_t*>(dc->Clip().Get()), x, y, nullptr))
    return CLR_INVALID;
  const COLORREF c = ResolveColor(color);
  // Stores directly, ignoring the mix mode; the returned colour is the resolved one, not read back
  // from the surface.
  StorePixel(t.Bits + ptrdiff_t(y) * t.Stride + ptrdiff_t(x) * t.Bpp, t.Bpp, PixelOf(c));
  return c;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  Target t;
  if (!dc || !MakeTarget(*dc, t)) return CLR_INVALID;
  const TPoint p = ToSurface(t, TPoint{x, y});
  x = p.X;
  y = p.Y;
  // Reading obeys the clip too: a pixel outside it gives CLR_INVALID even if it lies on the
  // surface.
  if (!pixman_region32_contains_point(const_cast<pixman_region32_t*>(dc->Clip().Get()), x, y, nullptr))
    return CLR_INVALID;
  return ColorOfPixel(LoadPixel(t.Bits + ptrdiff_t(y) * t.Stride + ptrdiff_t(x) * t.Bpp));
}

int FillRect(HDC dc, const TRect& rect, HBRUSH brush) {
  Target t;
  if (!dc || !brush) return 0;
  // A null brush is a successful fill of nothing; 0 is kept for missing handles.
  if (brush->Style == BS_NULL || !MakeTarget(*dc, t)) return 1;
  const TRect r = ToSurface(t, rect);
  BrushState b{brush->Style, brush->Hatch, brush->Color, brush, brush->Serial};
  Paint paint = BrushPaint(*dc, b);
  paint.Rop2 = R2_COPYPEN;  // FillRect ignores the mix mode
  FillBox(t, r, paint);
  return 1;
}

int FrameRect(HDC dc, const TRect& rect, HBRUSH brush) {
  Target t;
  if (!dc || !brush) return 0;
  if (rect.IsEmpty() || brush->Style == BS_NULL || !MakeTarget(*dc, t)) return 1;
  const TRect r = ToSurface(t, rect);
  BrushState b{brush->Style, brush->Hatch, brush->Color, brush, brush->Serial};
  Paint paint = BrushPaint(*dc, b);
  paint.Rop2 = R2_COPYPEN;
  FillBox(t, {r.Left, r.Top, r.Right, r.Top + 1}, paint);
  if (r.Height() > 1) FillBox(t, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, paint);
  // The sides skip the corner rows already painted: a 10 x 5 frame has two rows of 10 and two
  // sides of 3.
  FillBox(t, {r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, paint);
  if (r.Width() > 1) FillBox(t, {r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, paint);
  return 1;
}

bool InvertRect(HDC dc, const TRect& rect) {
  Target t;
  if (!dc) return false;
  if (!MakeTarget(*dc, t)) return true;
  const TRect r = ToSurface(t, rect);
  // R2_NOT ignores the colour, so black is arbitrary; inverting the same area again restores its
  // colours.
  FillBox(t, r, SolidPaint(clBlack, R2_NOT));
  return true;
}

bool FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  if (!dc || !rgn || !brush) return false;
  // Goes through FillRect, so the mix mode is ignored here, whereas PaintRgn honours it.
  for (const TRect& r : GetRegionRects(rgn)) FillRect(dc, r, brush);
  return true;
}

bool PaintRgn(HDC dc, HRGN rgn) {
  Target t;
  if (!dc || !rgn) return false;
  if (!BrushVisible(*dc) || !MakeTarget(*dc, t)) return true;
  const Paint paint = BrushPaint(*dc, dc->S.Brush);
  for (const TRect& r : GetRegionRects(rgn)) FillBox(t, ToSurface(t, r), paint);
  return true;
}

bool DrawFocusRect(HDC dc, const TRect& rect) {
  Target t;
  if (!dc) return false;
  if (rect.IsEmpty() || !MakeTarget(*dc, t)) return true;
  const TRect r = ToSurface(t, rect);
  // Every other pixel of the border, chosen by its surface position, inverted.
  const Paint inv = SolidPaint(clBlack, R2_NOT);
  auto dot = [&](int x, int y) {
    // Surface parity, not distance from the corner, picks the dots, so a second call with the same
    // rectangle hits the same pixels and erases them.
    if (((x + y) & 1) == 0) FillSpan(t, y, x, x + 1, inv);
  };
  // Only the visible stretch of each side is walked.
  for (int x = std::max(r.Left, t.Bounds.Left); x < std::min(r.Right, t.Bounds.Right); ++x) {
    dot(x, r.Top);
    // In a rectangle one row high both edges are the same pixels, and inverting twice would cancel
    // them.
    if (r.Height() > 1) dot(x, r.Bottom - 1);
  }
  // Starts and stops one row in, because the corners were already inverted by the loop above.
  for (int y = std::max(r.Top + 1, t.Bounds.Top); y < std::min(r.Bottom - 1, t.Bounds.Bottom); ++y) {
    dot(r.Left, y);
    if (r.Width() > 1) dot(r.Right - 1, y);
  }
  return true;
}

}  // namespace velmora
