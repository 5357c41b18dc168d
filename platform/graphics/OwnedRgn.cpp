// The rectangle forms answer at once where the result is plain from the
// region's box (most update and visible regions are single rectangles) and
// is not empty (an empty result keeps the form the region operations give
// it); otherwise they combine with a rectangular region.
#include "platform/graphics/OwnedRgn.h"

namespace velmora {

namespace {

bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

}  // namespace

bool TOwnedRgn::IsEmpty() const {
  if (!FRgn) return true;
  TRect b;
  return GetRgnBox(FRgn, &b) == NULLREGION;
}

TRect TOwnedRgn::Box() const {
  TRect b;
  if (!FRgn || GetRgnBox(FRgn, &b) == NULLREGION) return {};
  return b;
}

void TOwnedRgn::Union(const TRect& r) {
  if (!FRgn || r.IsEmpty()) return;
  TRect b;
  const int kind = GetRgnBox(FRgn, &b);
  if (kind == NULLREGION || (kind != ERROR && Inside(b, r))) {
    SetRectRgn(FRgn, r.Left, r.Top, r.Right, r.Bottom);
    return;
  }
  if (kind == SIMPLEREGION && Inside(r, b)) return;
  TOwnedRgn o(r);
  Union(o.Get());
}

void TOwnedRgn::Intersect(const TRect& r) {
  if (!FRgn) return;
  TRect b;
  const int kind = GetRgnBox(FRgn, &b);
  if (kind == NULLREGION || (kind != ERROR && Inside(b, r))) return;
  TRect i;
  if (kind == SIMPLEREGION && IntersectRect(i, b, r)) {
    SetRectRgn(FRgn, i.Left, i.Top, i.Right, i.Bottom);
    return;
  }
  TOwnedRgn o(r);
  Intersect(o.Get());
}

void TOwnedRgn::Subtract(const TRect& r) {
  if (!FRgn) return;
  TRect b, overlap;
  const int kind = GetRgnBox(FRgn, &b);
  if (kind == NULLREGION || (kind != ERROR && !IntersectRect(overlap, b, r))) return;
  TOwnedRgn o(r);
  Subtract(o.Get());
}

}  // namespace velmora
