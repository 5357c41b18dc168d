// Region functions over pixman's region32.
#include <algorithm>

#include "platform/base/Prefetch.h"
#include "platform/graphics/DCGeometry_p.h"
#include "platform/graphics/Region_p.h"

namespace velmora {

namespace {

// Implements region handles and the internal clip regions over pixman's lists of banded
// rectangles. Creating functions allocate a RegionObject and pass it to the caller; ellipses,
// rounded rectangles and polygons are first cut into rows of spans, which are then united.
// Coordinates that build a region are clamped first, which keeps the width arithmetic within
// range. CombineRgn, OffsetRgn and GetRgnBox report a complexity taken from the number of
// rectangles. The memory of deleted region objects goes to a shared list that serves new ones.
int Complexity(const pixman_region32_t* r) {
  int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(r));
  return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The region must already be initialised: its old rectangles are freed before init overwrites the
// pointer to them. Reversed edges are not swapped, so left 10 and right 5 give an empty region.
void SetRect(pixman_region32_t* r, int left, int top, int right, int bottom) {
  // Clamped so that widths never overflow; no surface comes near the limit.
  left = ClampCoord(left);
  top = ClampCoord(top);
  right = ClampCoord(right);
  bottom = ClampCoord(bottom);
  pixman_region32_fini(r);
  if (right <= left || bottom <= top)
    pixman_region32_init(r);
  else
    pixman_region32_init_rect(r, left, top, unsigned(right - left), unsigned(bottom - top));
}

// As many freed region objects as a pass over a form full of windows uses
// (none under the address sanitizer, which then sees every use after a free).
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kSpareRegions = 0;
#else
constexpr size_t kSpareRegions = 4096;
#endif

// The full room is reserved at first use, so the push_back in operator delete never has to
// allocate and cannot throw.
std::vector<void*>& SpareRegions() {
  static auto* spares = [] {
    auto* v = new std::vector<void*>;  // lives for the program, like the regions it holds
    v->reserve(kSpareRegions);
    return v;
  }();
  return *spares;
}

}  // namespace

// The last freed block is reused first. A derived class would inherit this operator with a
// different size; such requests bypass the list, so each block in it fits a RegionObject exactly.
void* RegionObject::operator new(size_t size) {
  auto& spares = SpareRegions();
  if (size != sizeof(RegionObject) || spares.empty()) return ::operator new(size);
  void* p = spares.back();
  spares.pop_back();
  return p;
}

// With the virtual destructor, size is that of the object's real class even when it is deleted
// through a base pointer. A full list passes the block on to the global heap.
void RegionObject::operator delete(void* p, size_t size) {
  auto& spares = SpareRegions();
  if (size != sizeof(RegionObject) || spares.size() >= kSpareRegions) return ::operator delete(p);
  spares.push_back(p);
}

TRect PixRegion::Bounds() const {
  if (Empty()) return {};
  return BoxToRect(*pixman_region32_extents(const_cast<pixman_region32_t*>(&FRgn)));
}

void PixRegion::Intersect(const TRect& given) {
  const TRect r = ClampRect(given);
  // Must come before the unsigned casts, which would turn a width of -1 into 4294967295.
  if (r.IsEmpty()) {
    pixman_region32_clear(&FRgn);
    return;
  }
  pixman_region32_intersect_rect(&FRgn, &FRgn, r.Left, r.Top, unsigned(r.Width()), unsigned(r.Height()));
}

void PixRegion::Intersect(const PixRegion& o) {
  pixman_region32_intersect(&FRgn, &FRgn, const_cast<pixman_region32_t*>(&o.FRgn));
}

// An empty rectangle removes nothing; any other is clamped by the PixRegion constructor.
void PixRegion::Subtract(const TRect& r) {
  if (r.IsEmpty()) return;
  PixRegion cut(r);
  pixman_region32_subtract(&FRgn, &FRgn, cut.Get());
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto* r = new RegionObject;
  SetRect(&r->Rgn, left, top, right, bottom);
  return r;
}

HRGN CreateRectRgnIndirect(const TRect& rect) {
  return CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

// The rectangles may overlap and come in any order. Empty ones are skipped, and a list without any
// others gives an empty region, not null.
HRGN CreateRgnFromRects(const std::vector<TRect>& rects) {
  auto* r = new RegionObject;
  for (const TRect& given : rects) {
    const TRect rc = ClampRect(given);
    if (rc.IsEmpty()) continue;
    pixman_region32_union_rect(&r->Rgn, &r->Rgn, rc.Left, rc.Top, unsigned(rc.Width()),
                               unsigned(rc.Height()));
  }
  return r;
}

namespace {

// Each span becomes a rectangle one row high, exclusive at X2, and pixman merges equal
// neighbouring rows: spans 2 to 9 on rows 3 and 4 end as the single rectangle (2, 3, 9, 5).
HRGN RegionOfRows(const std::vector<SpanRow>& rows) {
  auto* r = new RegionObject;
  for (const SpanRow& row : rows)
    if (row.X1 < row.X2)
      pixman_region32_union_rect(&r->Rgn, &r->Rgn, row.X1, row.Y, unsigned(row.X2 - row.X1), 1);
  return r;
}

// Unlike CreateRectRgn, the shape functions accept corners in any order: left 10 and right 5
// become 5 and 10.
TRect Normalised(int l, int t, int r, int b) {
  return ClampRect({std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)});
}

// Shape regions are computed within this band of rows (far beyond any surface).
constexpr TRect kShapeRows{-kCoordLimit, -65536, kCoordLimit, 65536};

}  // namespace

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  std::vector<SpanRow> rows;
  EllipseRows(Normalised(left, top, right, bottom), kShapeRows, rows);
  return RegionOfRows(rows);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  std::vector<SpanRow> rows;
  RoundRectRows(Normalised(left, top, right, bottom), ClampCoord(cornerWidth), ClampCoord(cornerHeight),
                kShapeRows, rows);
  return RegionOfRows(rows);
}

// Null points or fewer than three give an empty region rather than a null handle.
HRGN CreatePolygonRgn(const TPoint* points, int count) {
  std::vector<SpanRow> rows;
  if (points && count >= 3) {
    std::vector<DPoint> pts;
    for (int i = 0; i < count; ++i) {
      const TPoint p = ClampPoint(points[i]);
      // Vertices are moved to pixel centres: (3, 4) becomes (3.5, 4.5).
      pts.push_back({p.X + 0.5, p.Y + 0.5});
    }
    PolygonRows(pts, false, kShapeRows, rows);
  }
  return RegionOfRows(rows);
}

// A null source gives a new empty region, which the caller owns too.
HRGN DuplicateRgn(HRGN rgn) {
  auto* r = new RegionObject;
  if (rgn) pixman_region32_copy(&r->Rgn, &rgn->Rgn);
  return r;
}

// On ERROR, dst keeps its contents. The single pixman calls allow the destination to be one of the
// sources.
int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
  if (!dst || !src1 || (mode != RGN_COPY && !src2)) return ERROR;
  switch (mode) {
    case RGN_AND:
      pixman_region32_intersect(&dst->Rgn, &src1->Rgn, &src2->Rgn);
      break;
    case RGN_OR:
      pixman_region32_union(&dst->Rgn, &src1->Rgn, &src2->Rgn);
      break;
    case RGN_DIFF:
      pixman_region32_subtract(&dst->Rgn, &src1->Rgn, &src2->Rgn);
      break;
    // With a covering columns 0 to 10 and b columns 5 to 15 of the same rows, ab is 0 to 5 and ba
    // is 10 to 15.
    case RGN_XOR: {
      // (a - b) | (b - a); built aside since dst may be either source.
      pixman_region32_t ab, ba;
      pixman_region32_init(&ab);
      pixman_region32_init(&ba);
      pixman_region32_subtract(&ab, &src1->Rgn, &src2->Rgn);
      pixman_region32_subtract(&ba, &src2->Rgn, &src1->Rgn);
      pixman_region32_union(&dst->Rgn, &ab, &ba);
      pixman_region32_fini(&ab);
      pixman_region32_fini(&ba);
      break;
    }
    case RGN_COPY:
      if (dst != src1) pixman_region32_copy(&dst->Rgn, &src1->Rgn);
      break;
    default:
      return ERROR;
  }
  return Complexity(&dst->Rgn);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  if (!rgn) return ERROR;
  pixman_region32_translate(&rgn->Rgn, ClampCoord(dx), ClampCoord(dy));
  return Complexity(&rgn->Rgn);
}

bool PtInRegion(HRGN rgn, int x, int y) {
  return rgn && pixman_region32_contains_point(&rgn->Rgn, x, y, nullptr);
}

bool RectInRegion(HRGN rgn, const TRect& rect) {
  if (!rgn || rect.IsEmpty()) return false;
  const TRect r = ClampRect(rect);
  pixman_box32_t box{r.Left, r.Top, r.Right, r.Bottom};
  // Partial overlap counts as well as full containment.
  return pixman_region32_contains_rectangle(&rgn->Rgn, &box) != PIXMAN_REGION_OUT;
}

// box may be null when only the complexity is wanted; a null region leaves it untouched.
int GetRgnBox(HRGN rgn, TRect* box) {
  if (!rgn) return ERROR;
  int kind = Complexity(&rgn->Rgn);
  if (box) *box = kind == NULLREGION ? TRect{} : BoxToRect(*pixman_region32_extents(&rgn->Rgn));
  return kind;
}

// Null handles are never equal, not even to each other.
bool EqualRgn(HRGN a, HRGN b) {
  return a && b && pixman_region32_equal(&a->Rgn, &b->Rgn);
}

bool SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  if (!rgn) return false;
  SetRect(&rgn->Rgn, left, top, right, bottom);
  return true;
}

std::vector<TRect> GetRegionRects(HRGN rgn) {
  std::vector<TRect> out;
  GetRegionRects(rgn, out);
  return out;
}

// clear keeps the vector's capacity, so a caller that reuses out avoids most allocations.
void GetRegionRects(HRGN rgn, std::vector<TRect>& out) {
  out.clear();
  if (!rgn) return;
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&rgn->Rgn, &n);
  out.reserve(size_t(n));
  for (int i = 0; i < n; ++i) out.push_back(BoxToRect(boxes[i]));
}

bool DeleteObject(HRGN rgn) {
  // The cast selects the HGDIOBJ overload; without it this function would call itself without end.
  return DeleteObject(static_cast<HGDIOBJ>(rgn));
}

void PrefetchRegion(HRGN rgn) {
  if (!rgn) return;
  // The object may straddle two cache lines: its start and the region's fields.
  PrefetchForRead(rgn);
  PrefetchForRead(&rgn->Rgn.data);
}

int RegionComplexity(HRGN rgn) {
  return rgn ? Complexity(&rgn->Rgn) : ERROR;
}

}  // namespace velmora
