// Invalidation and validation: update regions, kept in window coordinates
// (non-client area included), passed down to the children that repaint with
// their parent.
#include <utility>

#include "platform/windows/Paint_p.h"

namespace velmora {
namespace wnd {

// ---- TUpdateArea

TRect TUpdateArea::Box() const {
  return FRgn ? FRgn.Box() : FBox;
}

void TUpdateArea::MakeRegion() {
  if (!FRgn) FRgn = TOwnedRgn(FBox);
  FBox = {};
}

void TUpdateArea::Settle() {
  TRect box;
  const int kind = GetRgnBox(FRgn.Get(), &box);
  if (kind == COMPLEXREGION) return;
  FRgn.Reset();
  FBox = kind == SIMPLEREGION ? box : TRect{};
}

void TUpdateArea::Union(const TRect& r) {
  if (r.IsEmpty()) return;
  if (FRgn) {
    FRgn.Union(r);
    return Settle();
  }
  if (FBox.IsEmpty() || Inside(FBox, r)) {
    FBox = r;
  } else if (!Inside(r, FBox)) {
    MakeRegion();
    FRgn.Union(r);
    Settle();
  }
}

void TUpdateArea::Union(HRGN r) {
  TRect box;
  const int kind = GetRgnBox(r, &box);
  if (kind == SIMPLEREGION) return Union(box);
  if (kind != COMPLEXREGION) return;
  MakeRegion();
  FRgn.Union(r);
  Settle();
}

void TUpdateArea::Union(TOwnedRgn r) {
  if (!*this && r && RegionComplexity(r.Get()) == COMPLEXREGION) {
    FRgn = std::move(r);
    return;
  }
  Union(r.Get());
}

void TUpdateArea::Subtract(const TRect& r) {
  if (FRgn) {
    FRgn.Subtract(r);
    return Settle();
  }
  TRect overlap;
  if (!IntersectRect(overlap, FBox, r)) return;
  if (Inside(FBox, r)) {
    FBox = {};
    return;
  }
  MakeRegion();
  FRgn.Subtract(r);
  Settle();
}

void TUpdateArea::Subtract(HRGN r) {
  if (!*this || !r) return;
  MakeRegion();
  FRgn.Subtract(r);
  Settle();
}

void TUpdateArea::Intersect(const TRect& r) {
  if (FRgn) {
    FRgn.Intersect(r);
    return Settle();
  }
  if (!IntersectRect(FBox, FBox, r)) FBox = {};
}

TOwnedRgn TUpdateArea::Copy() const {
  return FRgn ? FRgn.Copy() : TOwnedRgn(FBox);
}

// ---- invalidation

// Only a rectangle reaching outside the client touches the frame.
static void NoteFrameTouched(TWnd* w, const TRect& r) {
  TRect inClient;
  if (!IntersectRect(inClient, r, w->Client) || inClient != r) SetNcPaint(w, true);
}

// InvalidateShown of a rectangle (window coordinates): no region is made for
// the window or for the children it reaches.
static void InvalidateShownRect(TWnd* w, TRect r, bool erase, bool children) {
  if (!IntersectRect(r, r, WindowBoundsInOwnCoords(w))) return;
  NoteFrameTouched(w, r);
  w->Update.Union(r);
  NotePaint(w);
  if (erase) w->EraseNeeded = true;
  if (!children) return;
  for (TWnd* c : w->Children) {
    if (!c->Visible()) continue;
    // Children away from the rectangle keep their update areas as they are.
    TRect cb = c->Rect, overlap;
    OffsetRect(cb, w->Client.Left, w->Client.Top);
    if (!IntersectRect(overlap, cb, r)) continue;
    OffsetRect(overlap, -(w->Client.Left + c->Rect.Left), -(w->Client.Top + c->Rect.Top));
    InvalidateShownRect(c, overlap, erase, children);
  }
}

// InvalidateTaking of a window known to be really visible (a visible child
// of one is too).
static void InvalidateShown(TWnd* w, TOwnedRgn r, bool erase, bool children) {
  r.Intersect(WindowBoundsInOwnCoords(w));
  TRect box;
  const int kind = GetRgnBox(r.Get(), &box);
  if (kind == NULLREGION || kind == ERROR) return;
  if (kind == SIMPLEREGION) return InvalidateShownRect(w, box, erase, children);
  // Only a region reaching outside the client touches the frame.
  TRect inClient;
  if (!IntersectRect(inClient, box, w->Client) || inClient != box) {
    TOwnedRgn nc = r.Copy();
    nc.Subtract(w->Client);
    if (!nc.IsEmpty()) SetNcPaint(w, true);
  }
  const bool descend = children && !w->Children.empty();
  if (descend)
    w->Update.Union(r.Get());
  else
    w->Update.Union(std::move(r));
  NotePaint(w);
  if (erase) w->EraseNeeded = true;
  if (!descend) return;
  for (TWnd* c : w->Children) {
    if (!c->Visible()) continue;
    // Children away from the region keep their update areas as they are.
    TRect cb = c->Rect, overlap;
    OffsetRect(cb, w->Client.Left, w->Client.Top);
    if (!IntersectRect(overlap, cb, box)) continue;
    TOwnedRgn cr = r.Copy();
    cr.Offset(-(w->Client.Left + c->Rect.Left), -(w->Client.Top + c->Rect.Top));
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
  InvalidateTaking(w, rgn ? TOwnedRgn(DuplicateRgn(rgn)) : TOwnedRgn(WindowBoundsInOwnCoords(w)), erase,
                   children);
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
    ++w->UpdateTakes;
    w->Update.Reset();
    w->NcPaintNeeded = false;
    w->EraseNeeded = false;
    return true;
  }
  TRect r = *rect;
  OffsetRect(r, w->Client.Left, w->Client.Top);
  w->Update.Subtract(r);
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
  }
  return true;
}

bool GetUpdateRect(HWND hwnd, TRect* rect, bool /*erase*/) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  TRect b;
  if (w->Update.IsRect()) {
    if (!IntersectRect(b, w->Update.Box(), w->Client)) b = {};
  } else {
    TOwnedRgn r = w->Update.Copy();
    r.Intersect(w->Client);
    b = r.Box();
  }
  if (!b.IsEmpty()) OffsetRect(b, -w->Client.Left, -w->Client.Top);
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

// Takes rgn (window coordinates) out of the update regions of w and, with
// children, of its descendants.
static void ValidateTree(TWnd* w, HRGN rgn, bool children, bool frame) {
  w->Update.Subtract(rgn);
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

bool LockWindowUpdate(HWND hwnd) {
  if (hwnd && !Find(hwnd)) return false;
  if (hwnd && S().LockedUpdate) return false;
  S().LockedUpdate = hwnd;
  return true;
}

}  // namespace velmora
