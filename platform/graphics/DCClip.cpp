// Origins and clipping of device contexts.
#include <algorithm>
#include <cstdint>

#include "platform/graphics/DC_p.h"
#include "platform/graphics/OwnedRgn.h"

namespace velmora {

namespace {

// The complexity of what the DC can draw on now (user clip, system clip and surface).
int ComplexityOf(const PixRegion& r) {
  // Only the number of rectangles counts. A square with a hole in its middle is held as four of
  // them, one above, two beside and one below the hole, and so counts as complex.
  int n = 0;
  r.Rects(&n);
  return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The user clip; without one it starts as the whole plane (the surface limits
// drawing anyway), so that intersecting and excluding work whatever is selected later.
PixRegion& UserClip(DC& dc) {
  // Spans 2^30 units from edge to edge, so even the width of the starting plane still fits an int.
  constexpr int kFar = 1 << 29;
  if (!dc.S.HasClip) {
    dc.S.Clip = PixRegion(TRect{-kFar, -kFar, kFar, kFar});
    dc.S.HasClip = true;
  }
  return dc.S.Clip;
}

// Logical rectangle -> device units relative to the device origin.
TRect ToDevice(const DC& dc, int l, int t, int r, int b) {
  // Clamping comes first so that the origin is added to bounded numbers. The result is fixed in
  // device units: moving the viewport origin later leaves a clip already stored where it was.
  TRect d = ClampRect({l, t, r, b});
  OffsetRect(d, dc.S.ViewportOrg.X, dc.S.ViewportOrg.Y);
  return d;
}

}  // namespace

bool SetViewportOrgEx(HDC dc, int x, int y, TPoint* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->S.ViewportOrg;
  dc->S.ViewportOrg = ClampPoint({x, y});
  return true;
}

bool GetViewportOrgEx(HDC dc, TPoint* origin) {
  if (!dc || !origin) return false;
  *origin = dc->S.ViewportOrg;
  return true;
}

bool OffsetViewportOrgEx(HDC dc, int dx, int dy, TPoint* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->S.ViewportOrg;
  // The sum is formed in 64 bits and pinned to the int range before the cast. An origin of 100
  // moved by 2147483647 gives 2147483747, which becomes 2147483647 and then passes through
  // ClampCoord instead of wrapping negative.
  dc->S.ViewportOrg.X =
      ClampCoord(int(std::clamp<int64_t>(int64_t(dc->S.ViewportOrg.X) + dx, INT32_MIN, INT32_MAX)));
  dc->S.ViewportOrg.Y =
      ClampCoord(int(std::clamp<int64_t>(int64_t(dc->S.ViewportOrg.Y) + dy, INT32_MIN, INT32_MAX)));
  return true;
}

bool SetBrushOrgEx(HDC dc, int x, int y, TPoint* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->S.BrushOrg;
  dc->S.BrushOrg = {x, y};
  return true;
}

int SelectClipRgn(HDC dc, HRGN rgn) {
  if (!dc) return ERROR;
  dc->ClipChanged();
  if (!rgn) {
    // HasClip, not the region's content, tells "no user clip" from "a clip that is empty and hides
    // everything", so both fields are reset together.
    dc->S.HasClip = false;
    dc->S.Clip = PixRegion();
    return SIMPLEREGION;
  }
  // The region is copied, so the caller still owns `rgn` and may change or delete it afterwards.
  pixman_region32_copy(dc->S.Clip.Get(), &rgn->Rgn);
  dc->S.HasClip = true;
  return ComplexityOf(dc->Clip());
}

int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode) {
  if (!dc) return ERROR;
  if (mode == RGN_COPY) return SelectClipRgn(dc, rgn);
  if (!rgn) return ERROR;
  PixRegion& clip = UserClip(*dc);
  pixman_region32_t* c = clip.Get();
  switch (mode) {
    case RGN_AND:
      pixman_region32_intersect(c, c, &rgn->Rgn);
      break;
    case RGN_OR:
      pixman_region32_union(c, c, &rgn->Rgn);
      break;
    case RGN_DIFF:
      pixman_region32_subtract(c, c, &rgn->Rgn);
      break;
    case RGN_XOR: {
      TOwnedRgn mine(0, 0, 0, 0);
      pixman_region32_copy(&mine.Get()->Rgn, c);
      CombineRgn(mine.Get(), mine.Get(), rgn, RGN_XOR);
      pixman_region32_copy(c, &mine.Get()->Rgn);
      break;
    }
    default:
      return ERROR;
  }
  dc->ClipChanged();
  return ComplexityOf(dc->Clip());
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return ERROR;
  PixRegion& clip = UserClip(*dc);
  clip.Intersect(ToDevice(*dc, left, top, right, bottom));
  dc->ClipChanged();
  return ComplexityOf(dc->Clip());
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return ERROR;
  PixRegion& clip = UserClip(*dc);
  // With no user clip selected this subtracts from the whole plane, leaving everything but the
  // rectangle drawable.
  clip.Subtract(ToDevice(*dc, left, top, right, bottom));
  dc->ClipChanged();
  return ComplexityOf(dc->Clip());
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
  if (!dc) return ERROR;
  // Without a user clip there is nothing to move. The offsets below are device distances, so the
  // viewport origin plays no part.
  if (!dc->S.HasClip) return SIMPLEREGION;
  dc->S.Clip.Translate(ClampCoord(dx), ClampCoord(dy));
  dc->ClipChanged();
  return ComplexityOf(dc->Clip());
}

int GetClipBox(HDC dc, TRect* rect) {
  if (!dc) return ERROR;
  const PixRegion& clip = dc->Clip();
  TRect box = clip.Bounds();
  TPoint o = dc->Offset();
  // Goes back from surface pixels to logical units: with an offset of 20, a box from 30 to 50 is
  // reported as 10 to 30. An empty box is left as it is.
  if (!box.IsEmpty()) OffsetRect(box, -o.X, -o.Y);
  if (rect) *rect = box;
  return ComplexityOf(clip);
}

// Returns -1 for a missing argument, 0 without a user clip (`rgn` is then untouched) and 1 after
// copying it. The copy holds the user clip alone, in device units.
int GetClipRgn(HDC dc, HRGN rgn) {
  if (!dc || !rgn) return -1;
  if (!dc->S.HasClip) return 0;
  pixman_region32_copy(&rgn->Rgn, dc->S.Clip.Get());
  return 1;
}

bool PtVisible(HDC dc, int x, int y) {
  if (!dc) return false;
  TPoint o = dc->Offset();
  return pixman_region32_contains_point(const_cast<pixman_region32_t*>(dc->Clip().Get()), ClampCoord(x) + o.X,
                                        ClampCoord(y) + o.Y, nullptr);
}

bool RectVisible(HDC dc, const TRect& rect) {
  if (!dc || rect.IsEmpty()) return false;
  TRect r = ClampRect(rect);
  OffsetRect(r, dc->Offset().X, dc->Offset().Y);
  pixman_box32_t box{r.Left, r.Top, r.Right, r.Bottom};
  // Partial overlap counts as visible; only a rectangle wholly outside the clip gives false.
  return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(dc->Clip().Get()), &box) !=
         PIXMAN_REGION_OUT;
}

}  // namespace velmora
