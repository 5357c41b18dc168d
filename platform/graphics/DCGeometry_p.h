#pragma once
// Shape rasterisers shared by the DC drawing code. Rows are in whatever
// coordinates the box was given in.
#include <vector>

#include "platform/base/Types.h"

namespace velmora {

struct SpanRow {
  int Y;
  int X1;  // first pixel
  int X2;  // one past the last
};

struct DPoint {
  double X;
  double Y;
};

// The ellipse filling [l, r) x [t, b); one row per pixel row of the box that
// lies within limit's rows (so huge shapes cost only what is visible).
void EllipseRows(const TRect& box, const TRect& limit, std::vector<SpanRow>& rows);
// A rounded rectangle whose corners are quarters of a cw x ch ellipse.
void RoundRectRows(const TRect& box, int cw, int ch, const TRect& limit, std::vector<SpanRow>& rows);

// Logical coordinates are clamped to this range before they are translated,
// so that no sum overflows; every surface is far smaller.
inline constexpr int kCoordLimit = 1 << 29;
inline int ClampCoord(int v) {
  return v < -kCoordLimit ? -kCoordLimit : (v > kCoordLimit ? kCoordLimit : v);
}
inline TRect ClampRect(const TRect& r) {
  return {ClampCoord(r.Left), ClampCoord(r.Top), ClampCoord(r.Right), ClampCoord(r.Bottom)};
}
inline TPoint ClampPoint(const TPoint& p) {
  return {ClampCoord(p.X), ClampCoord(p.Y)};
}
// A polygon sampled at pixel centres (vertices in pixel-centre coordinates),
// even-odd or winding, rows limited to `limit`.
void PolygonRows(const std::vector<DPoint>& pts, bool winding, const TRect& limit,
                 std::vector<SpanRow>& rows);

}  // namespace velmora
