// Visible regions: what of a window shows, clipped by its ancestors' clients,
// by its children with WS_CLIPCHILDREN, by its siblings above with
// WS_CLIPSIBLINGS and by window regions; each window keeps its last one
// until the tree's geometry changes. Window regions themselves.
#include <algorithm>
#include <vector>

#include "platform/windows/Paint_p.h"

namespace velmora {
namespace wnd {

// The shape a window occupies in top-level coordinates (its rectangle and region).
static TOwnedRgn ShapeInTop(const TWnd* w) {
  const TPoint o = OriginInTop(w);
  TOwnedRgn r(Bounds(o.X, o.Y, w->Rect.Width(), w->Rect.Height()));
  if (w->WindowRgn) {
    TOwnedRgn wr = w->WindowRgn.Copy();
    wr.Offset(o.X, o.Y);
    r.Intersect(wr.Get());
  }
  return r;
}

// The shape's bounding rectangle in top-level coordinates, from the parent's origin.
static TRect BoundsInTop(const TWnd* c, TPoint parentClientOrigin) {
  TRect r = c->Rect;
  OffsetRect(r, parentClientOrigin.X, parentClientOrigin.Y);
  return r;
}

// The union of rects[lo, hi), joined pairwise so that many rectangles cost
// n log n instead of one growing region per rectangle.
static TOwnedRgn UnionOf(const std::vector<TRect>& rects, size_t lo, size_t hi) {
  if (hi - lo == 1) return TOwnedRgn(rects[lo]);
  const size_t mid = lo + (hi - lo) / 2;
  TOwnedRgn a = UnionOf(rects, lo, mid);
  TOwnedRgn b = UnionOf(rects, mid, hi);
  a.Union(b.Get());
  return a;
}

// Takes the shapes of the windows list[first..] out of r, each as far as
// it shows: within its parent's client (top-level coordinates), so that a
// child reaching past that client leaves its parent's frame whole. Windows
// away from r's box leave the region as it is; the plain rectangles go in
// one union.
static void SubtractShapes(TOwnedRgn& r, const std::vector<TWnd*>& list, size_t first,
                           TPoint parentClientOrigin, const TRect& parentClient) {
  const TRect box = r.Box();
  if (box.IsEmpty()) return;
  std::vector<TRect> rects;
  for (size_t i = first; i < list.size(); ++i) {
    const TWnd* c = list[i];
    if (!c->Visible()) continue;
    TRect cb, overlap;
    if (!IntersectRect(cb, BoundsInTop(c, parentClientOrigin), parentClient) ||
        !IntersectRect(overlap, cb, box))
      continue;
    if (c->WindowRgn) {
      TOwnedRgn shape = ShapeInTop(c);
      shape.Intersect(parentClient);
      r.Subtract(shape.Get());
    } else {
      rects.push_back(cb);
    }
  }
  if (rects.size() == 1)
    r.Subtract(rects[0]);
  else if (!rects.empty())
    r.Subtract(UnionOf(rects, 0, rects.size()).Get());
}

static TOwnedRgn ComputeVisibleRegion(const TWnd* w, bool clientOnly, bool clipChildren) {
  if (!IsReallyVisible(w)) return TOwnedRgn(TRect{});
  const TPoint o = OriginInTop(w);
  TRect base = clientOnly ? w->Client : WindowBoundsInOwnCoords(w);
  OffsetRect(base, o.X, o.Y);
  TOwnedRgn r(base);
  if (w->WindowRgn) {
    TOwnedRgn wr = w->WindowRgn.Copy();
    wr.Offset(o.X, o.Y);
    r.Intersect(wr.Get());
  }
  if (clipChildren) {
    TRect client = w->Client;
    OffsetRect(client, o.X, o.Y);
    SubtractShapes(r, w->Children, 0, {o.X + w->Client.Left, o.Y + w->Client.Top}, client);
  }
  for (const TWnd* cur = w; cur->Parent; cur = cur->Parent) {
    const TWnd* p = cur->Parent;
    const TPoint po = OriginInTop(p);
    TRect pc = p->Client;
    OffsetRect(pc, po.X, po.Y);
    if (cur->Style & WS_CLIPSIBLINGS)
      SubtractShapes(r, p->Children, SiblingIndex(cur, p->Children) + 1,
                     {po.X + p->Client.Left, po.Y + p->Client.Top}, pc);
    r.Intersect(pc);
    if (p->WindowRgn) {
      TOwnedRgn pr = p->WindowRgn.Copy();
      pr.Offset(po.X, po.Y);
      r.Intersect(pr.Get());
    }
  }
  return r;
}

// Whether r is w's own window region where w stands: nothing hides any of w.
static bool IsOwnShape(const TWnd* w, bool clientOnly, HRGN r) {
  if (!w->WindowRgn || (clientOnly && w->Client != WindowBoundsInOwnCoords(w))) return false;
  TOwnedRgn shape = w->WindowRgn.Copy();
  const TPoint o = OriginInTop(w);
  shape.Offset(o.X, o.Y);
  return EqualRgn(shape.Get(), r);
}

void UpdateVisibleRegion(const TWnd* w, bool clientOnly, bool clipChildren) {
  TOwnedRgn r = ComputeVisibleRegion(w, clientOnly, clipChildren);
  // What a paint clipped to all of it marks dirty, worked out once.
  w->VisKind = GetRgnBox(r.Get(), &w->VisBox);
  bool piecesPay = false;
  if (w->VisKind == COMPLEXREGION) PiecesOf(r.Get(), w->VisBox, piecesPay);
  w->VisMarksBox = !piecesPay;
  // A rectangle is kept as its box, and the window's own region is not kept twice.
  w->VisIsShape = w->VisKind == COMPLEXREGION && IsOwnShape(w, clientOnly, r.Get());
  if (w->VisKind == COMPLEXREGION && !w->VisIsShape)
    w->VisCache = std::move(r);
  else
    w->VisCache.Reset();
  w->VisEpoch = S().GeometryEpoch;
  w->VisClientOnly = clientOnly;
  w->VisClipChildren = clipChildren;
}

TOwnedRgn KeptVisibleCopy(const TWnd* w) {
  bool own = false;
  HRGN kept = KeptVisibleRegion(w, &own);
  if (!kept) return TOwnedRgn(w->VisKind == SIMPLEREGION ? w->VisBox : TRect{});
  TOwnedRgn r(DuplicateRgn(kept));
  if (own) {
    const TPoint o = OriginInTop(w);
    r.Offset(o.X, o.Y);
  }
  return r;
}

TOwnedRgn VisibleRegion(const TWnd* w, bool clientOnly, bool clipChildren) {
  CachedVisibleRegion(w, clientOnly, clipChildren);
  return KeptVisibleCopy(w);
}

size_t SiblingIndex(const TWnd* w, const std::vector<TWnd*>& list) {
  if (w->SiblingHint < list.size() && list[w->SiblingHint] == w) return w->SiblingHint;
  auto it = std::find(list.begin(), list.end(), w);
  w->SiblingHint = static_cast<uint32_t>(it - list.begin());
  return w->SiblingHint;
}

}  // namespace wnd

using namespace wnd;

int SetWindowRgn(HWND hwnd, HRGN rgn, bool redraw) {
  TWnd* w = Find(hwnd);
  if (!w) {
    if (rgn) DeleteObject(rgn);
    return 0;
  }
  if (rgn && rgn == w->WindowRgn.Get()) return 1;
  if (redraw && w->Parent && w->Visible()) InvalidateParentArea(w, w->Rect);
  // The same shape again keeps the visible regions worked out from it.
  const bool sameShape = rgn && w->WindowRgn && EqualRgn(rgn, w->WindowRgn.Get());
  w->WindowRgn.Reset(rgn);
  if (!sameShape) GeometryChanged();
  if (w->Top) {
    std::vector<TRect> rects;
    if (rgn) {
      rects = GetRegionRects(rgn);
      if (rects.empty()) rects.push_back({0, 0, 0, 0});
    }
    Backend().SetNativeShape(w->Top->Native, rects);
  }
  if (redraw) InvalidateWhole(w, true);
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN rgn) {
  TWnd* w = Find(hwnd);
  if (!w || !rgn || !w->WindowRgn) return ERROR;
  return CombineRgn(rgn, w->WindowRgn.Get(), nullptr, RGN_COPY);
}

}  // namespace velmora
