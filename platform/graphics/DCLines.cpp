// Lines and polylines with the selected pen. A line leaves out its end point;
// dashes run on across the segments of one polyline.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/graphics/DC_p.h"

namespace velmora {

namespace {

// On/off run lengths of the dashed styles, in pixels.
struct DashPattern {
  int Count;
  int Runs[6];
};
const DashPattern& PatternOf(int style) {
  static const DashPattern kDash{2, {18, 6}};
  static const DashPattern kDot{2, {3, 3}};
  static const DashPattern kDashDot{4, {9, 6, 3, 6}};
  static const DashPattern kDashDotDot{6, {9, 3, 3, 3, 3, 3}};
  switch (style) {
    case PS_DASH:
      return kDash;
    case PS_DOT:
      return kDot;
    case PS_DASHDOT:
      return kDashDot;
    default:
      return kDashDotDot;
  }
}

class LinePainter {
 public:
  LinePainter(DC& dc, const Target& t) : FT(t), FPaint(PenPaint(dc)), FStyle(dc.S.Pen.Style) {
    FWidth = std::min(dc.S.Pen.Width, 1 << 16);
    FBack = SolidPaint(dc.S.BkColor, dc.S.Rop2);
    FOpaqueGaps = dc.S.BkMode == OPAQUE;
    if (FStyle != PS_SOLID && FStyle != PS_INSIDEFRAME) {
      FWidth = 1;  // styled pens are cosmetic
      FPattern = &PatternOf(FStyle);
    }
  }

  // Surface coordinates; b is not painted. Pixel k of the line lies k steps
  // along its major axis, the minor axis rounded from the exact line; only
  // the steps inside the target are walked, however long the line.
  void Segment(TPoint a, TPoint b) {
    if (a == b) return;
    if (FWidth > 1) return WideSegment(a, b);
    const int64_t dx = int64_t(b.X) - a.X, dy = int64_t(b.Y) - a.Y;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    const bool xMajor = adx >= ady;
    const int64_t n = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    const int start = xMajor ? a.X : a.Y, step = xMajor ? sx : sy;
    const int lo = xMajor ? FT.Bounds.Left : FT.Bounds.Top, hi = xMajor ? FT.Bounds.Right : FT.Bounds.Bottom;
    int64_t k0 = step > 0 ? int64_t(lo) - start : int64_t(start) - hi + 1;
    int64_t k1 = step > 0 ? int64_t(hi) - start : int64_t(start) - lo + 1;
    k0 = std::max<int64_t>(k0, 0);
    k1 = std::min<int64_t>(k1, n);
    if (!FPattern && dy == 0 && k0 < k1) {  // a whole run at once
      const int64_t x1 = a.X + step * (step > 0 ? k0 : k1 - 1);
      FillSpan(FT, a.Y, int(x1), int(x1 + (k1 - k0)), FPaint);
    } else {
      for (int64_t k = k0; k < k1; ++k) {
        const int64_t m = (2 * k * minor + n) / (2 * n);  // rounded half up
        const int x = int(xMajor ? a.X + sx * k : a.X + sx * m);
        const int y = int(xMajor ? a.Y + sy * m : a.Y + sy * k);
        Plot(x, y, FDashPos + k);
      }
    }
    FDashPos += n;
  }

 private:
  void Plot(int x, int y, int64_t index) {
    if (!FPattern) {
      FillSpan(FT, y, x, x + 1, FPaint);
      return;
    }
    // Where the pixel falls in the dash pattern: even runs are drawn, odd ones are gaps.
    int period = 0;
    for (int i = 0; i < FPattern->Count; ++i) period += FPattern->Runs[i];
    int pos = int(index % period), run = 0;
    while (pos >= FPattern->Runs[run]) pos -= FPattern->Runs[run++];
    if ((run & 1) == 0)
      FillSpan(FT, y, x, x + 1, FPaint);
    else if (FOpaqueGaps)
      FillSpan(FT, y, x, x + 1, FBack);
  }

  // A wide pen: the band of the pen's width centred on the line.
  void WideSegment(TPoint a, TPoint b) {
    const int lo = FWidth / 2;
    if (a.Y == b.Y || a.X == b.X) {
      // The pixels of the thin line, thickened across it.
      auto run = [](int from, int to) {
        return from < to ? std::pair{from, to} : std::pair{to + 1, from + 1};
      };
      TRect r;
      if (a.Y == b.Y) {
        auto [x1, x2] = run(a.X, b.X);
        r = {x1, a.Y - lo, x2, a.Y - lo + FWidth};
      } else {
        auto [y1, y2] = run(a.Y, b.Y);
        r = {a.X - lo, y1, a.X - lo + FWidth, y2};
      }
      FillBox(FT, r, FPaint);
      return;
    }
    const double len = std::hypot(double(b.X - a.X), double(b.Y - a.Y));
    const double nx = -(b.Y - a.Y) / len * FWidth / 2.0, ny = (b.X - a.X) / len * FWidth / 2.0;
    const double ax = a.X + 0.5, ay = a.Y + 0.5, bx = b.X + 0.5, by = b.Y + 0.5;
    std::vector<DPoint> quad{{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
    std::vector<SpanRow> rows;
    PolygonRows(quad, false, FT.Bounds, rows);
    for (const SpanRow& r : rows) FillSpan(FT, r.Y, r.X1, r.X2, FPaint);
  }

  const Target& FT;
  Paint FPaint;
  Paint FBack;
  bool FOpaqueGaps = false;
  int FStyle;
  int FWidth = 1;
  const DashPattern* FPattern = nullptr;
  int64_t FDashPos = 0;  // pixels of the path so far
};

bool PenVisible(const DC& dc) {
  return dc.S.Pen.Style != PS_NULL;
}

}  // namespace

// Draws the outline through the points (logical), each segment without its end.
void StrokePath(DC& dc, const TPoint* pts, int count, bool closed) {
  Target t;
  if (!PenVisible(dc) || count < 2 || !MakeTarget(dc, t)) return;
  LinePainter pen(dc, t);
  auto dev = [&](const TPoint& p) { return ToSurface(t, p); };
  for (int i = 0; i + 1 < count; ++i) pen.Segment(dev(pts[i]), dev(pts[i + 1]));
  if (closed) pen.Segment(dev(pts[count - 1]), dev(pts[0]));
}

bool MoveToEx(HDC dc, int x, int y, TPoint* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->S.Pos;
  dc->S.Pos = {x, y};
  return true;
}

bool GetCurrentPositionEx(HDC dc, TPoint* pos) {
  if (!dc || !pos) return false;
  *pos = dc->S.Pos;
  return true;
}

bool LineTo(HDC dc, int x, int y) {
  if (!dc) return false;
  TPoint pts[2] = {dc->S.Pos, {x, y}};
  StrokePath(*dc, pts, 2, false);
  dc->S.Pos = {x, y};
  return true;
}

bool Polyline(HDC dc, const TPoint* points, int count) {
  if (!dc || !points || count < 2) return false;
  StrokePath(*dc, points, count, false);
  return true;
}

bool PolylineTo(HDC dc, const TPoint* points, int count) {
  if (!dc || !points || count < 1) return false;
  std::vector<TPoint> pts{dc->S.Pos};
  pts.insert(pts.end(), points, points + count);
  StrokePath(*dc, pts.data(), int(pts.size()), false);
  dc->S.Pos = points[count - 1];
  return true;
}

}  // namespace velmora
