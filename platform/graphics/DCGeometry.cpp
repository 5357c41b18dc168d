// Row spans of filled shapes: ellipses, rounded rectangles and polygons.
// Shapes cover exactly their bounding rectangle [l, r) x [t, b): an ellipse
// takes the pixels whose centres lie inside the ellipse inscribed in the box,
// and thin ones are widened so that every side of the box is touched.
#include <algorithm>
#include <cmath>

#include "platform/graphics/DCGeometry_p.h"

namespace velmora {

namespace {

// Row j of the ellipse filling a w x h box: columns [x1, x2) from the box's left.
void EllipseRow(int w, int h, int j, int& x1, int& x2) {
  const double a = w / 2.0, b = h / 2.0;
  // Thin ellipses still touch every side of their box: the middle row(s) run
  // full width and no row is left without its centre pixel(s).
  const bool middle = (h & 1) ? j == h / 2 : (j == h / 2 - 1 || j == h / 2);
  if (middle) {
    x1 = 0;
    x2 = w;
    return;
  }
  // Pixels whose centres lie inside the ellipse inscribed in the box.
  const double dy = (j + 0.5 - b) / b;
  const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
  x1 = int(std::ceil(a - half - 0.5 - 1e-9));
  x2 = int(std::floor(a + half - 0.5 + 1e-9)) + 1;
  const int minRun = (w & 1) ? 1 : 2;
  if (x2 - x1 < minRun) {
    x1 = (w - minRun) / 2;
    x2 = x1 + minRun;
  }
}

// The rows of the box that lie inside the limit.
void RowRange(const TRect& box, const TRect& limit, int& j0, int& j1) {
  j0 = std::max(0, limit.Top - box.Top);
  j1 = std::min(box.Height(), limit.Bottom - box.Top);
}

}  // namespace

void EllipseRows(const TRect& box, const TRect& limit, std::vector<SpanRow>& rows) {
  rows.clear();
  const int w = box.Width(), h = box.Height();
  if (w <= 0 || h <= 0) return;
  int j0, j1;
  RowRange(box, limit, j0, j1);
  for (int j = j0; j < j1; ++j) {
    int x1, x2;
    EllipseRow(w, h, j, x1, x2);
    rows.push_back({box.Top + j, box.Left + x1, box.Left + x2});
  }
}

void RoundRectRows(const TRect& box, int cw, int ch, const TRect& limit, std::vector<SpanRow>& rows) {
  rows.clear();
  const int w = box.Width(), h = box.Height();
  if (w <= 0 || h <= 0) return;
  cw = std::clamp(cw, 0, w);
  ch = std::clamp(ch, 0, h);
  const bool square = cw < 2 || ch < 2;
  const int top = ch / 2, bottom = ch - ch / 2;  // corner rows above and below the straight part
  int j0, j1;
  RowRange(box, limit, j0, j1);
  for (int j = j0; j < j1; ++j) {
    const int ej = j < top ? j : (j >= h - bottom ? ch - (h - j) : -1);
    if (square || ej < 0) {
      rows.push_back({box.Top + j, box.Left, box.Right});
      continue;
    }
    // The left half of the corner ellipse at the left edge, its right half at the right edge.
    int x1, x2;
    EllipseRow(cw, ch, ej, x1, x2);
    rows.push_back({box.Top + j, box.Left + x1, box.Right - cw + x2});
  }
}

void PolygonRows(const std::vector<DPoint>& pts, bool winding, const TRect& limit,
                 std::vector<SpanRow>& rows) {
  rows.clear();
  const size_t n = pts.size();
  if (n < 3) return;
  double minY = pts[0].Y, maxY = pts[0].Y;
  for (const DPoint& p : pts) {
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  const int y0 = std::max(limit.Top, int(std::floor(minY - 0.5)));
  const int y1 = std::min(limit.Bottom, int(std::ceil(maxY + 0.5)));
  std::vector<std::pair<double, int>> xs;  // crossing and direction
  for (int y = y0; y < y1; ++y) {
    const double yc = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < n; ++i) {
      const DPoint& p = pts[i];
      const DPoint& q = pts[(i + 1) % n];
      if (p.Y == q.Y) continue;
      const bool down = q.Y > p.Y;
      const double lo = down ? p.Y : q.Y, hi = down ? q.Y : p.Y;
      if (yc < lo || yc >= hi) continue;
      xs.push_back({p.X + (yc - p.Y) * (q.X - p.X) / (q.Y - p.Y), down ? 1 : -1});
    }
    std::sort(xs.begin(), xs.end());
    int wind = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      wind += winding ? xs[i].second : 1;
      const bool inside = winding ? wind != 0 : (wind & 1) != 0;
      if (!inside) continue;
      const int a = int(std::ceil(xs[i].first - 0.5)), b = int(std::ceil(xs[i + 1].first - 0.5));
      const int l = std::max(a, limit.Left), r = std::min(b, limit.Right);
      if (l < r) rows.push_back({y, l, r});
    }
  }
}

}  // namespace velmora
