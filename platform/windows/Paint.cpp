// Invalidation, visible regions, device contexts and the paint cycle.
// Update regions are kept in window coordinates (non-client area included);
// visible regions and DC clips are in the top-level window's coordinates,
// which are those of its surface.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {

static bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

namespace {

// The device contexts handed out and the top-level window of each. Few are
// out at a time, so a flat list serves without an allocation per paint.
std::vector<std::pair<HDC, uintptr_t>>& LiveDCs() {
  static std::vector<std::pair<HDC, uintptr_t>> dcs;
  return dcs;
}

TSurface SurfaceOf(TWnd* top) {
  TSurface s;
  s.Bits = top->Top->Surface.Pixels;
  s.Width = top->Top->Surface.Width;
  s.Height = top->Top->Surface.Height;
  s.Stride = top->Top->Surface.Stride;
  s.BytesPerPixel = 4;
  return s;
}

// The shape a window occupies in top-level coordinates (its rectangle and region).
TOwnedRgn ShapeInTop(const TWnd* w) {
  const TPoint o = OriginInTop(w);
  TOwnedRgn r(Bounds(o.X, o.Y, w->Rect.Width(), w->Rect.Height()));
  if (w->WindowRgn) {
    TOwnedRgn wr = w->WindowRgn.Copy();
    wr.Offset(o.X, o.Y);
    r.Intersect(wr.Get());
  }
  return r;
}

bool Locked(const TWnd* w) {
  HWND l = S().LockedUpdate;
  if (!l) return false;
  for (; w; w = w->Parent)
    if (w->Handle() == l) return true;
  return false;
}

// A window that invalidates itself from its own paint would keep one pass of
// the pump busy forever; after a few paints in a pass it waits for the next.
bool PaintedEnough(const TWnd* w) {
  constexpr int kPaintsPerPass = 8;
  return S().PumpPass && w->PaintPass == S().PumpPass && w->PaintsInPass >= kPaintsPerPass;
}

TWnd* FirstDirty(TWnd* w) {
  if (!w->Visible() || (w->Minimized && !w->Parent) || w->NoRedraw) return nullptr;
  if ((w->NcPaintNeeded || !w->Update.IsEmpty()) && !Locked(w) && !PaintedEnough(w)) return w;
  for (TWnd* c : w->Children)
    if (TWnd* d = FirstDirty(c)) return d;
  return nullptr;
}

}  // namespace

void EnsureSurface(TWnd* top) {
  TTopLevel& t = *top->Top;
  const int w = std::max(1, top->Rect.Width());
  const int h = std::max(1, top->Rect.Height());
  if (t.Surface.Width == w && t.Surface.Height == h && !t.Pixels.empty()) return;
  // The backend takes what it was shown from the old pixels before they go.
  if (t.SurfaceAttached) {
    Backend().AttachSurface(t.Native, nullptr);
    t.SurfaceAttached = false;
  }
  t.Pixels.assign(static_cast<size_t>(w) * h, 0xFF000000u | ColorToRGB(clBtnFace));
  t.Surface = {reinterpret_cast<uint8_t*>(t.Pixels.data()), w, h, w * 4};
  t.Dirty = {0, 0, w, h};
  t.DirtyRects.clear();
  t.WholeBox = true;
  // Device contexts still out on this window follow the new pixels.
  for (auto& [dc, id] : LiveDCs())
    if (id == top->Id) SetDCSurface(dc, SurfaceOf(top));
}

void MarkDirty(TWnd* top, const TRect& r) {
  if (!top || !top->Top) return;
  TTopLevel& t = *top->Top;
  TRect clipped;
  if (!IntersectRect(clipped, r, {0, 0, t.Surface.Width, t.Surface.Height})) return;
  UnionRect(t.Dirty, t.Dirty, clipped);
  if (t.WholeBox) return;
  // Past this many pieces one box is cheaper to keep and to copy.
  constexpr size_t kMaxDirtyRects = 4096;
  if (t.DirtyRects.size() < kMaxDirtyRects) {
    t.DirtyRects.push_back(clipped);
  } else {
    t.DirtyRects.clear();
    t.WholeBox = true;
  }
}

// What copying a rectangle costs, in pixels: each row costs as much again
// as a few dozen pixels, so many thin pieces lose against their box.
static int64_t CopyCost(const TRect& r) {
  constexpr int64_t kRowCost = 32;
  return int64_t(r.Height()) * (r.Width() + kRowCost);
}

// Whether copying the pieces costs clearly less than copying their box.
static bool PiecesPay(const std::vector<TRect>& pieces, const TRect& box) {
  const int64_t whole = CopyCost(box);
  int64_t sum = 0;
  for (const TRect& r : pieces)
    if ((sum += CopyCost(r)) * 4 >= whole * 3) return false;
  return true;
}

// The rectangles of a complex region, in a list kept from call to call; and
// whether they are worth marking one by one rather than as their box.
static const std::vector<TRect>& PiecesOf(HRGN rgn, const TRect& box, bool& pay) {
  static std::vector<TRect> rects;
  GetRegionRects(rgn, rects);
  pay = PiecesPay(rects, box);
  return rects;
}

void MarkDirty(TWnd* top, HRGN rgn) {
  TRect box;
  const int kind = GetRgnBox(rgn, &box);
  if (kind == NULLREGION || kind == ERROR) return;
  if (kind == SIMPLEREGION) return MarkDirty(top, box);
  // A region of thin pieces (a parent's clip around its children) counts as its box.
  bool pay = false;
  const std::vector<TRect>& rects = PiecesOf(rgn, box, pay);
  if (!pay) return MarkDirty(top, box);
  for (const TRect& r : rects) MarkDirty(top, r);
}

// InvalidateTaking of a window known to be really visible (a visible child
// of one is too).
static void InvalidateShown(TWnd* w, TOwnedRgn r, bool erase, bool children) {
  r.Intersect(WindowBoundsInOwnCoords(w));
  TRect box;
  const int kind = GetRgnBox(r.Get(), &box);
  if (kind == NULLREGION || kind == ERROR) return;
  // Only a region reaching outside the client touches the frame.
  TRect inClient;
  if (!IntersectRect(inClient, box, w->Client) || inClient != box) {
    TOwnedRgn nc = r.Copy();
    nc.Subtract(w->Client);
    if (!nc.IsEmpty()) SetNcPaint(w, true);
  }
  const bool descend = children && !w->Children.empty();
  if (!w->Update)
    w->Update = descend ? r.Copy() : std::move(r);
  else if (kind == SIMPLEREGION)
    w->Update.Union(box);
  else
    w->Update.Union(r.Get());
  NotePaint(w);
  if (erase) w->EraseNeeded = true;
  if (!descend) return;
  for (TWnd* c : w->Children) {
    if (!c->Visible()) continue;
    // Children away from the region keep their update regions as they are.
    TRect cb = c->Rect, overlap;
    OffsetRect(cb, w->Client.Left, w->Client.Top);
    if (!IntersectRect(overlap, cb, box)) continue;
    const int dx = -(w->Client.Left + c->Rect.Left), dy = -(w->Client.Top + c->Rect.Top);
    if (kind == SIMPLEREGION) {
      // A rectangle reaches the child as its part over the child, made at once.
      OffsetRect(overlap, dx, dy);
      InvalidateShown(c, TOwnedRgn(overlap), erase, children);
      continue;
    }
    TOwnedRgn cr = r.Copy();
    cr.Offset(dx, dy);
    InvalidateShown(c, std::move(cr), erase, children);
  }
}

// InvalidateWindowRgn with its region (window coordinates) given over, so
// that a window without children to pass it on to keeps it as it is.
static void InvalidateTaking(TWnd* w, TOwnedRgn r, bool erase, bool children) {
  ++S().DirtyEpoch;
  if (IsReallyVisible(w)) InvalidateShown(w, std::move(r), erase, children);
}

void InvalidateWindowRgn(TWnd* w, HRGN rgn, bool erase, bool children) {
  InvalidateTaking(w, rgn ? TOwnedRgn(DuplicateRgn(rgn)) : TOwnedRgn(WindowBoundsInOwnCoords(w)), erase, children);
}

void InvalidateWhole(TWnd* w, bool erase) {
  InvalidateWindowRgn(w, nullptr, erase, true);
  if (IsReallyVisible(w)) SetNcPaint(w, true);
}

void InvalidateParentArea(TWnd* w, const TRect& rectInParentClient) {
  TWnd* p = w->Parent;
  if (!p) return;
  TRect r = rectInParentClient;
  OffsetRect(r, p->Client.Left, p->Client.Top);
  InvalidateTaking(p, TOwnedRgn(r), true, true);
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

// Takes the shapes of the windows list[first..] out of r. Windows away from
// r's box leave the region as it is; the plain rectangles go in one union.
static void SubtractShapes(TOwnedRgn& r, const std::vector<TWnd*>& list, size_t first, TPoint parentClientOrigin) {
  const TRect box = r.Box();
  if (box.IsEmpty()) return;
  std::vector<TRect> rects;
  for (size_t i = first; i < list.size(); ++i) {
    const TWnd* c = list[i];
    if (!c->Visible()) continue;
    TRect cb = BoundsInTop(c, parentClientOrigin), overlap;
    if (!IntersectRect(overlap, cb, box)) continue;
    if (c->WindowRgn)
      r.Subtract(ShapeInTop(c).Get());
    else
      rects.push_back(cb);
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
  if (clipChildren) SubtractShapes(r, w->Children, 0, {o.X + w->Client.Left, o.Y + w->Client.Top});
  for (const TWnd* cur = w; cur->Parent; cur = cur->Parent) {
    const TWnd* p = cur->Parent;
    const TPoint po = OriginInTop(p);
    if (cur->Style & WS_CLIPSIBLINGS)
      SubtractShapes(r, p->Children, SiblingIndex(cur, p->Children) + 1,
                     {po.X + p->Client.Left, po.Y + p->Client.Top});
    TRect pc = p->Client;
    OffsetRect(pc, po.X, po.Y);
    r.Intersect(pc);
    if (p->WindowRgn) {
      TOwnedRgn pr = p->WindowRgn.Copy();
      pr.Offset(po.X, po.Y);
      r.Intersect(pr.Get());
    }
  }
  return r;
}

// The cached visible region, brought up to date.
static const TOwnedRgn& CachedVisibleRegion(const TWnd* w, bool clientOnly, bool clipChildren) {
  const uint64_t epoch = S().GeometryEpoch;
  // Without a frame the client's region is the window's: one entry serves both.
  if (clientOnly && w->Client == WindowBoundsInOwnCoords(w)) clientOnly = false;
  if (!w->VisCache || w->VisEpoch != epoch || w->VisClientOnly != clientOnly ||
      w->VisClipChildren != clipChildren) {
    w->VisCache = ComputeVisibleRegion(w, clientOnly, clipChildren);
    // What a paint clipped to all of it marks dirty, worked out once.
    w->VisKind = GetRgnBox(w->VisCache.Get(), &w->VisBox);
    bool piecesPay = false;
    if (w->VisKind == COMPLEXREGION) PiecesOf(w->VisCache.Get(), w->VisBox, piecesPay);
    w->VisMarksBox = !piecesPay;
    w->VisEpoch = epoch;
    w->VisClientOnly = clientOnly;
    w->VisClipChildren = clipChildren;
  }
  return w->VisCache;
}

TOwnedRgn VisibleRegion(const TWnd* w, bool clientOnly, bool clipChildren) {
  return CachedVisibleRegion(w, clientOnly, clipChildren).Copy();
}

size_t SiblingIndex(const TWnd* w, const std::vector<TWnd*>& list) {
  if (w->SiblingHint < list.size() && list[w->SiblingHint] == w) return w->SiblingHint;
  auto it = std::find(list.begin(), list.end(), w);
  w->SiblingHint = static_cast<size_t>(it - list.begin());
  return w->SiblingHint;
}

// The first dirty window after w in tree order (w's subtree, then what
// follows w and each of its ancestors).
static TWnd* FirstDirtyAfter(TWnd* w) {
  for (TWnd* c : w->Children)
    if (TWnd* d = FirstDirty(c)) return d;
  for (TWnd* cur = w; cur; cur = cur->Parent) {
    auto& list = cur->Parent ? cur->Parent->Children : S().TopLevels;
    size_t i = SiblingIndex(cur, list);
    if (i == list.size()) return nullptr;
    for (++i; i < list.size(); ++i)
      if (TWnd* d = FirstDirty(list[i])) return d;
  }
  return nullptr;
}

// The tree-order scan over every window, resuming after the last painted one.
static TWnd* ScanForPaint() {
  TState& s = S();
  if (s.PaintCursor && s.CursorEpoch == s.DirtyEpoch)
    if (TWnd* c = Find(reinterpret_cast<HWND>(s.PaintCursor)); c && IsReallyVisible(c))
      if (TWnd* d = FirstDirtyAfter(c)) return d;
  for (TWnd* t : s.TopLevels)
    if (TWnd* d = FirstDirty(t)) return d;
  return nullptr;
}

static bool HasPaint(const TWnd* w) {
  return w->NcPaintNeeded || !w->Update.IsEmpty();
}

// What the scan asks on its way down to w, and of w itself.
static bool Paintable(const TWnd* w) {
  if (!HasPaint(w) || Locked(w) || PaintedEnough(w)) return false;
  for (const TWnd* a = w; a; a = a->Parent)
    if (!a->Visible() || (a->Minimized && !a->Parent) || a->NoRedraw) return false;
  return true;
}

// Sibling indices from the top-level list down to w: tree order is their
// lexicographic order, an ancestor before its descendants.
static void TreePath(const TWnd* w, std::vector<size_t>& path) {
  path.clear();
  for (; w; w = w->Parent) path.push_back(SiblingIndex(w, w->Parent ? w->Parent->Children : S().TopLevels));
  std::reverse(path.begin(), path.end());
}

// Drops the candidates that were destroyed or have nothing left to paint.
static void PruneCandidates() {
  auto& list = S().PaintCandidates;
  size_t kept = 0;
  for (uintptr_t id : list) {
    TWnd* w = Find(reinterpret_cast<HWND>(id));
    if (!w || !w->PaintListed) continue;
    if (!HasPaint(w)) {
      w->PaintListed = false;
      continue;
    }
    list[kept++] = id;
  }
  list.resize(kept);
}

void NotePaint(TWnd* w) {
  if (w->PaintListed) return;
  w->PaintListed = true;
  S().PaintCandidates.push_back(w->Id);
}

// Siblings tend to paint one after the other, each from memory the pass
// before left cold. While one paints, what the window system reads of the
// next ones is fetched into the cache in two stages: the window two ahead,
// and the regions of the one next (whose window came in at the paint before).
static void PrefetchSiblingsAfter(const TWnd* w) {
  const auto& list = w->Parent ? w->Parent->Children : S().TopLevels;
  const size_t i = SiblingIndex(w, list);
  if (i + 2 < list.size()) {
    const TWnd* a = list[i + 2];
    // The fields the scan and BeginPaint read, from the start of the window to its cached region.
    const void* fields[] = {&a->Id,        &a->Style,  &a->Children,   &a->Update,
                            &a->PaintPass, &a->VisBox, &a->SiblingHint};
    for (const void* field : fields) __builtin_prefetch(field);
  }
  if (i + 1 < list.size()) {
    PrefetchRegion(list[i + 1]->Update.Get());
    PrefetchRegion(list[i + 1]->VisCache.Get());
  }
}

// The same window as the scan, found among the few candidates: the first
// paintable one after the cursor, else the first paintable one.
TWnd* NextWindowToPaint() {
  constexpr size_t kFewCandidates = 32;
  TState& s = S();
  if (s.PaintCandidates.size() > kFewCandidates) {
    TWnd* d = ScanForPaint();
    if (d)
      PrefetchSiblingsAfter(d);
    else
      PruneCandidates();
    return d;
  }
  PruneCandidates();
  if (s.PaintCandidates.empty()) return nullptr;
  TWnd* cursor = nullptr;
  if (s.PaintCursor && s.CursorEpoch == s.DirtyEpoch)
    if (TWnd* c = Find(reinterpret_cast<HWND>(s.PaintCursor)); c && IsReallyVisible(c)) cursor = c;
  static std::vector<size_t> cursorPath, path, bestPath, afterPath;
  if (cursor) TreePath(cursor, cursorPath);
  TWnd *best = nullptr, *after = nullptr;
  for (uintptr_t id : s.PaintCandidates) {
    TWnd* w = Find(reinterpret_cast<HWND>(id));
    if (!w || !Paintable(w)) continue;
    TreePath(w, path);
    if (!best || path < bestPath) best = w, bestPath = path;
    if (cursor && cursorPath < path && (!after || path < afterPath)) after = w, afterPath = path;
  }
  return after ? after : best;
}

// A DC on the top-level window's surface, listed as out; the caller marks what it may touch.
static HDC OpenDC(TWnd* top, TPoint originInTop, HRGN clip) {
  EnsureSurface(top);
  HDC dc = CreateSurfaceDC(SurfaceOf(top), originInTop, clip);
  if (dc) LiveDCs().emplace_back(dc, top->Id);
  return dc;
}

static HDC MakeDC(TWnd* w, TPoint originInTop, const TOwnedRgn& clip) {
  TWnd* top = Root(w);
  HDC dc = OpenDC(top, originInTop, clip.Get());
  if (dc) MarkDirty(top, clip.Get());
  return dc;
}

// MakeDC clipped to w's cached visible region (just brought up to date),
// marking as its box or its pieces what was worked out with the region.
static HDC MakeVisibleDC(TWnd* w, TPoint originInTop) {
  TWnd* top = Root(w);
  HDC dc = OpenDC(top, originInTop, w->VisCache.Get());
  if (!dc || w->VisKind == NULLREGION || w->VisKind == ERROR) return dc;
  if (w->VisMarksBox)
    MarkDirty(top, w->VisBox);
  else
    MarkDirty(top, w->VisCache.Get());
  return dc;
}

static TPoint ClientOriginInTop(const TWnd* w) {
  TPoint o = OriginInTop(w);
  return {o.X + w->Client.Left, o.Y + w->Client.Top};
}

// NC first (synchronously), then WM_PAINT when the client has anything to paint.
void CountPaint(TWnd* w) {
  S().PaintCursor = w->Id;
  S().CursorEpoch = S().DirtyEpoch;
  if (w->PaintPass != S().PumpPass) {
    w->PaintPass = S().PumpPass;
    w->PaintsInPass = 0;
  }
  ++w->PaintsInPass;
}

void PaintOne(TWnd* w) {
  HWND h = w->Handle();
  CountPaint(w);
  if (w->NcPaintNeeded) {
    w->NcPaintNeeded = false;
    SendMessage(h, WM_NCPAINT, 1);
    if (!(w = Find(h))) return;
  }
  if (w->Update) {
    w->Update.Intersect(w->Client);
    if (w->Update.IsEmpty()) w->Update.Reset();
  }
  if (w->Update) {
    SendMessage(h, WM_PAINT);
    // A procedure that ignored the paint must not be asked again forever.
    if ((w = Find(h))) w->Update.Reset(), w->EraseNeeded = false;
  }
}

void DetachDCs(TWnd* top) {
  // A DC kept past its window's end draws nothing instead of into freed pixels.
  for (auto& [dc, id] : LiveDCs())
    if (id == top->Id) SetDCSurface(dc, TSurface{});
}

void ReleaseAllDCs() {
  for (auto& [dc, id] : LiveDCs()) DeleteDC(dc);
  LiveDCs().clear();
}

}  // namespace wnd

using namespace wnd;

bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase) {
  if (!hwnd) {
    for (TWnd* t : S().TopLevels) InvalidateWhole(t, erase);
    return true;
  }
  TWnd* w = Find(hwnd);
  if (!w) return false;
  TRect r = rect ? *rect : TRect{0, 0, w->Client.Width(), w->Client.Height()};
  OffsetRect(r, w->Client.Left, w->Client.Top);
  IntersectRect(r, r, w->Client);
  // Children repaint too unless the window keeps off them (WS_CLIPCHILDREN).
  InvalidateTaking(w, TOwnedRgn(r), erase, !(w->Style & WS_CLIPCHILDREN));
  return true;
}

bool InvalidateRgn(HWND hwnd, HRGN rgn, bool erase) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  if (!rgn) return InvalidateRect(hwnd, nullptr, erase);
  TOwnedRgn r(DuplicateRgn(rgn));
  r.Offset(w->Client.Left, w->Client.Top);
  r.Intersect(w->Client);
  InvalidateWindowRgn(w, r.Get(), erase, !(w->Style & WS_CLIPCHILDREN));
  return true;
}

bool ValidateRect(HWND hwnd, const TRect* rect) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  if (!rect) {
    w->Update.Reset();
    w->NcPaintNeeded = false;
    w->EraseNeeded = false;
    return true;
  }
  if (w->Update) {
    TRect r = *rect;
    OffsetRect(r, w->Client.Left, w->Client.Top);
    w->Update.Subtract(r);
    if (w->Update.IsEmpty()) w->Update.Reset();
  }
  return true;
}

bool ValidateRgn(HWND hwnd, HRGN rgn) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  if (!rgn) return ValidateRect(hwnd, nullptr);
  if (w->Update) {
    TOwnedRgn r(DuplicateRgn(rgn));
    r.Offset(w->Client.Left, w->Client.Top);
    w->Update.Subtract(r.Get());
    if (w->Update.IsEmpty()) w->Update.Reset();
  }
  return true;
}

bool GetUpdateRect(HWND hwnd, TRect* rect, bool /*erase*/) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  TRect b;
  if (w->Update) {
    TOwnedRgn r = w->Update.Copy();
    r.Intersect(w->Client);
    b = r.Box();
    if (!b.IsEmpty()) OffsetRect(b, -w->Client.Left, -w->Client.Top);
  }
  if (rect) *rect = b;
  return !b.IsEmpty();
}

int GetUpdateRgn(HWND hwnd, HRGN rgn, bool /*erase*/) {
  TWnd* w = Find(hwnd);
  if (!w || !rgn) return ERROR;
  if (!w->Update) {
    SetRectRgn(rgn, 0, 0, 0, 0);
    return NULLREGION;
  }
  TOwnedRgn r = w->Update.Copy();
  r.Intersect(w->Client);
  r.Offset(-w->Client.Left, -w->Client.Top);
  return CombineRgn(rgn, r.Get(), nullptr, RGN_COPY);
}

// A window seen whole has a single rectangle for its visible region: the
// rectangle form of the intersection then spares a region combination. The
// kind and box are those kept with w's cached visible region.
static void IntersectVisible(TOwnedRgn& clip, const TWnd* w) {
  if (w->VisKind == SIMPLEREGION)
    clip.Intersect(w->VisBox);
  else
    clip.Intersect(w->VisCache.Get());
}

// Whether the update region (top-level coordinates) is a rectangle holding
// all of w's cached visible region: then the clip is the visible region itself.
static bool UpdateCoversVisible(const TOwnedRgn& upd, const TWnd* w) {
  TRect u;
  if (GetRgnBox(upd.Get(), &u) != SIMPLEREGION) return false;
  return w->VisKind != ERROR && (w->VisKind == NULLREGION || Inside(w->VisBox, u));
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  TWnd* w = Find(hwnd);
  if (!w || !ps) return nullptr;
  if (w->NcPaintNeeded) {
    w->NcPaintNeeded = false;
    SendMessage(hwnd, WM_NCPAINT, 1);
    if (!(w = Find(hwnd))) return nullptr;
  }
  CaretBeforePaint(hwnd);
  TOwnedRgn upd = w->Update ? TOwnedRgn(w->Update.Release()) : TOwnedRgn(TRect{});
  const bool erase = w->EraseNeeded;
  w->EraseNeeded = false;
  TRect box = upd.Box(), inClient;
  if (!box.IsEmpty() && (!IntersectRect(inClient, box, w->Client) || inClient != box)) {
    upd.Intersect(w->Client);
    box = upd.Box();
  }
  const TPoint wo = OriginInTop(w);
  const TPoint origin{wo.X + w->Client.Left, wo.Y + w->Client.Top};
  // The clip: the update region within the visible region (brought up to date here).
  upd.Offset(wo.X, wo.Y);
  CachedVisibleRegion(w, true, (w->Style & WS_CLIPCHILDREN) != 0);
  HDC dc;
  if (UpdateCoversVisible(upd, w)) {
    dc = MakeVisibleDC(w, origin);
  } else {
    IntersectVisible(upd, w);
    dc = MakeDC(w, origin, upd);
  }
  ps->hdc = dc;
  if (!box.IsEmpty()) OffsetRect(box, -w->Client.Left, -w->Client.Top);
  ps->rcPaint = box;
  ps->fErase = false;
  w->InPaint = true;
  if (erase && dc && !box.IsEmpty())
    ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)) == 0;
  return dc;
}

bool EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (TWnd* w = Find(hwnd)) w->InPaint = false;
  if (!ps || !ps->hdc) return false;
  ReleaseDC(hwnd, ps->hdc);
  return true;
}

HDC GetDC(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  CachedVisibleRegion(w, true, (w->Style & WS_CLIPCHILDREN) != 0);
  return MakeVisibleDC(w, ClientOriginInTop(w));
}

HDC GetWindowDC(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  CachedVisibleRegion(w, false, (w->Style & WS_CLIPCHILDREN) != 0);
  return MakeVisibleDC(w, OriginInTop(w));
}

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  const bool window = flags & DCX_WINDOW;
  TWnd* basis = (flags & DCX_PARENTCLIP) && w->Parent ? w->Parent : w;
  TOwnedRgn vis = VisibleRegion(basis, !window || basis != w, (flags & DCX_CLIPCHILDREN) != 0);
  if (clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
    // The region is in screen coordinates.
    TOwnedRgn r(DuplicateRgn(clip));
    TWnd* top = Root(w);
    r.Offset(-top->Rect.Left, -top->Rect.Top);
    if (flags & DCX_INTERSECTRGN)
      vis.Intersect(r.Get());
    else
      vis.Subtract(r.Get());
  }
  const TPoint origin = window ? OriginInTop(w) : ClientOriginInTop(w);
  return MakeDC(w, origin, vis);
}

int ReleaseDC(HWND /*hwnd*/, HDC dc) {
  auto& dcs = LiveDCs();
  // The newest first: a paint releases the DC it took last.
  auto it = std::find_if(dcs.rbegin(), dcs.rend(), [dc](const auto& e) { return e.first == dc; });
  if (it == dcs.rend()) return 0;
  dcs.erase(std::next(it).base());
  DeleteDC(dc);
  return 1;
}

// Takes rgn (window coordinates) out of the update regions of w and, with
// children, of its descendants.
static void ValidateTree(TWnd* w, HRGN rgn, bool children, bool frame) {
  if (w->Update) {
    w->Update.Subtract(rgn);
    if (w->Update.IsEmpty()) w->Update.Reset();
  }
  if (frame) w->NcPaintNeeded = false;
  if (!children) return;
  for (TWnd* c : w->Children) {
    TOwnedRgn cr(DuplicateRgn(rgn));
    cr.Offset(-(w->Client.Left + c->Rect.Left), -(w->Client.Top + c->Rect.Top));
    ValidateTree(c, cr.Get(), true, frame);
  }
}

bool RedrawWindow(HWND hwnd, const TRect* rect, HRGN rgn, UINT flags) {
  if (!hwnd) {
    for (HWND t : GetTopLevelWindows()) RedrawWindow(t, rect, rgn, flags);
    return true;
  }
  TWnd* w = Find(hwnd);
  if (!w) return false;
  TOwnedRgn r;
  if (rgn) {
    r.Reset(DuplicateRgn(rgn));
    r.Offset(w->Client.Left, w->Client.Top);
  } else if (rect) {
    TRect rr = *rect;
    OffsetRect(rr, w->Client.Left, w->Client.Top);
    r.Reset(CreateRectRgnIndirect(rr));
  } else {
    r.Reset(CreateRectRgnIndirect((flags & RDW_FRAME) ? WindowBoundsInOwnCoords(w) : w->Client));
  }
  if (!(flags & RDW_FRAME) && (rgn || rect)) r.Intersect(w->Client);
  const bool children =
      (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->Style & WS_CLIPCHILDREN));
  if (flags & RDW_INVALIDATE) {
    InvalidateWindowRgn(w, r.Get(), (flags & RDW_ERASE) != 0, children);
    if (flags & RDW_FRAME) SetNcPaint(w, IsReallyVisible(w));
  }
  if (flags & RDW_VALIDATE) ValidateTree(w, r.Get(), children, (flags & RDW_NOFRAME) != 0);
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    if (flags & RDW_NOCHILDREN) {
      if ((w = Find(hwnd))) PaintOne(w);
    } else {
      UpdateWindow(hwnd);
    }
  }
  return true;
}

static TWnd* FirstDirtyAfterWithin(TWnd* w, TWnd* root) {
  for (TWnd* c : w->Children)
    if (TWnd* d = FirstDirty(c)) return d;
  for (TWnd* cur = w; cur != root && cur->Parent; cur = cur->Parent) {
    auto& list = cur->Parent->Children;
    for (size_t i = SiblingIndex(cur, list) + 1; i < list.size(); ++i)
      if (TWnd* d = FirstDirty(list[i])) return d;
  }
  return nullptr;
}

static int CountTree(const TWnd* w) {
  int n = 1;
  for (const TWnd* c : w->Children) n += CountTree(c);
  return n;
}

bool UpdateWindow(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  // Parents before children, as the loop would; a bounded number of rounds
  // keeps a window that invalidates itself while painting from spinning.
  const int rounds = 4 * (CountTree(w) + 1);
  for (int round = 0; round < rounds; ++round) {
    TWnd* root = Find(hwnd);
    if (!root) return true;
    TWnd* d = nullptr;
    if (root->Visible()) {
      // Resume after the last painted window while it lies inside this tree.
      TWnd* c = Find(reinterpret_cast<HWND>(S().PaintCursor));
      if (c && S().CursorEpoch == S().DirtyEpoch && (c == root || IsChild(hwnd, c->Handle())))
        d = FirstDirtyAfterWithin(c, root);
      if (!d) d = FirstDirty(root);
    }
    if (!d) break;
    PaintOne(d);
  }
  FlushWindowSurfaces();
  return true;
}

bool LockWindowUpdate(HWND hwnd) {
  if (hwnd && !Find(hwnd)) return false;
  if (hwnd && S().LockedUpdate) return false;
  S().LockedUpdate = hwnd;
  return true;
}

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

static bool HasLiveDC(const TWnd* top) {
  const auto& dcs = LiveDCs();
  return std::any_of(dcs.begin(), dcs.end(), [top](const auto& e) { return e.second == top->Id; });
}

// Copying the pieces pays when they leave out a good part of their box.
static bool PiecesPay(const TTopLevel& t) {
  return !t.WholeBox && t.DirtyRects.size() >= 2 && PiecesPay(t.DirtyRects, t.Dirty);
}

void FlushWindowSurfaces() {
  for (TWnd* t : S().TopLevels) {
    if (!t->Top) continue;
    TTopLevel& top = *t->Top;
    const bool kept = HasLiveDC(t);
    if (!top.Dirty.IsEmpty() && IsReallyVisible(t)) {
      if (!top.SurfaceAttached) {
        Backend().AttachSurface(top.Native, &top.Surface);
        top.SurfaceAttached = true;
      }
      if (!top.DCKept && PiecesPay(top))
        Backend().PresentRects(top.Native, top.Surface, top.DirtyRects);
      else
        Backend().Present(top.Native, top.Surface, top.Dirty);
    }
    top.Dirty = {};
    top.DirtyRects.clear();
    top.WholeBox = false;
    top.DCKept = kept;
  }
}

const TSurface32* GetWindowSurface(HWND topLevel) {
  TWnd* w = Find(topLevel);
  if (!w || !w->Top) return nullptr;
  EnsureSurface(w);
  return &w->Top->Surface;
}

TPixelImage CaptureScreen(const TRect& screenRect) {
  FlushWindowSurfaces();
  return Backend().CaptureDesktop(screenRect);
}

TPixelImage CaptureWindow(HWND hwnd) {
  TPixelImage img;
  TWnd* w = Find(hwnd);
  if (!w) return img;
  TWnd* top = Root(w);
  EnsureSurface(top);
  const TPoint o = OriginInTop(w);
  const TSurface32& s = top->Top->Surface;
  img.Width = w->Rect.Width();
  img.Height = w->Rect.Height();
  img.Pixels.assign(static_cast<size_t>(img.Width) * img.Height, 0);
  for (int y = 0; y < img.Height; ++y) {
    const int sy = o.Y + y;
    if (sy < 0 || sy >= s.Height) continue;
    for (int x = 0; x < img.Width; ++x) {
      const int sx = o.X + x;
      if (sx >= 0 && sx < s.Width) img.Pixels[static_cast<size_t>(y) * img.Width + x] = s.Row(sy)[sx];
    }
  }
  return img;
}

}  // namespace velmora
