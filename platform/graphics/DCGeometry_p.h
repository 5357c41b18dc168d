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

// The ellipse filling [l, r) x [t, b); one row per pixel row of the box.
void EllipseRows(const TRect& box, std::vector<SpanRow>& rows);
// A rounded rectangle whose corners are quarters of a cw x ch ellipse.
void RoundRectRows(const TRect& box, int cw, int ch, std::vector<SpanRow>& rows);
// A polygon sampled at pixel centres (vertices in pixel-centre coordinates),
// even-odd or winding, rows limited to `limit`.
void PolygonRows(const std::vector<DPoint>& pts, bool winding, const TRect& limit,
                 std::vector<SpanRow>& rows);

}  // namespace velmora
