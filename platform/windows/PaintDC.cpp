// Device contexts on a top-level window's surface: those handed out, their
// clips from the visible regions, BeginPaint and EndPaint.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/windows/Paint_p.h"

namespace velmora {
namespace wnd {

// The device contexts handed out and the top-level window of each. Few are
// out at a time, so a flat list serves without an allocation per paint.
static std::vector<std::pair<HDC, uintptr_t>>& LiveDCs() {
  static std::vector<std::pair<HDC, uintptr_t>> dcs;
  return dcs;
}

// A DC on the top-level window's surface, listed as out; the caller marks what it may touch.
static HDC OpenDC(TWnd* top, TPoint originInTop, HRGN clip) {
  EnsureSurface(top);
  HDC dc = CreateSurfaceDC(SurfaceOf(top), originInTop, clip);
  if (dc) LiveDCs().emplace_back(dc, top->Id);
  return dc;
}

// OpenDC clipped to w's kept visible region: its box, the kept region, or
// the window's own region moved to where the window stands (windowOrigin).
static HDC OpenVisibleDC(TWnd* top, TPoint originInTop, const TWnd* w, TPoint windowOrigin) {
  bool own = false;
  HRGN kept = KeptVisibleRegion(w, &own);
  if (kept && !own) return OpenDC(top, originInTop, kept);
  HDC dc = OpenDC(top, originInTop, nullptr);
  if (!dc) return dc;
  if (kept)
    SetDCSystemClip(dc, kept, windowOrigin);
  else
    SetDCSystemClip(dc, w->VisKind == SIMPLEREGION ? w->VisBox : TRect{});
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
// windowOrigin: where w stands in its top-level window.
static HDC MakeVisibleDC(TWnd* w, TPoint originInTop, TPoint windowOrigin) {
  TWnd* top = Root(w);
  HDC dc = OpenVisibleDC(top, originInTop, w, windowOrigin);
  if (!dc || w->VisKind == NULLREGION || w->VisKind == ERROR) return dc;
  if (w->VisMarksBox) {
    MarkDirty(top, w->VisBox);
  } else {
    bool own = false;
    HRGN kept = KeptVisibleRegion(w, &own);
    MarkDirty(top, kept, own ? windowOrigin : TPoint{});
  }
  return dc;
}

static TPoint ClientOriginInTop(const TWnd* w) {
  TPoint o = OriginInTop(w);
  return {o.X + w->Client.Left, o.Y + w->Client.Top};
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

void FollowSurface(const TWnd* top) {
  for (auto& [dc, id] : LiveDCs())
    if (id == top->Id) SetDCSurface(dc, SurfaceOf(top));
}

bool HasLiveDC(const TWnd* top) {
  const auto& dcs = LiveDCs();
  return std::any_of(dcs.begin(), dcs.end(), [top](const auto& e) { return e.second == top->Id; });
}

}  // namespace wnd

using namespace wnd;

// A window seen whole has a single rectangle for its visible region: the
// rectangle form of the intersection then spares a region combination. The
// kind and box are those kept with w's cached visible region.
static void IntersectVisible(TOwnedRgn& clip, const TWnd* w, TPoint windowOrigin) {
  bool own = false;
  HRGN kept = KeptVisibleRegion(w, &own);
  if (!kept) {
    clip.Intersect(w->VisKind == SIMPLEREGION ? w->VisBox : TRect{});
  } else if (!own) {
    clip.Intersect(kept);
  } else {
    // The window's own region stays where it is: the clip comes to it and back.
    clip.Offset(-windowOrigin.X, -windowOrigin.Y);
    clip.Intersect(kept);
    clip.Offset(windowOrigin.X, windowOrigin.Y);
  }
}

// Whether the update area (top-level coordinates) is a rectangle holding
// all of w's cached visible region: then the clip is the visible region itself.
static bool UpdateCoversVisible(const TUpdateArea& upd, const TRect& box, const TWnd* w) {
  if (!upd.IsRect() || box.IsEmpty()) return false;
  return w->VisKind != ERROR && (w->VisKind == NULLREGION || Inside(w->VisBox, box));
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
  // What is invalidated from here on is a new update area, with a paint of its own.
  ++w->UpdateTakes;
  TUpdateArea upd = std::move(w->Update);
  w->Update.Reset();
  const bool erase = w->EraseNeeded;
  w->EraseNeeded = false;
  TRect box = upd.Box(), inClient;
  if (!box.IsEmpty() && (!IntersectRect(inClient, box, w->Client) || inClient != box)) {
    upd.Intersect(w->Client);
    box = upd.Box();
  }
  const TPoint wo = OriginInTop(w);
  const TPoint origin{wo.X + w->Client.Left, wo.Y + w->Client.Top};
  // The clip: the update area within the visible region (brought up to date
  // here). A rectangle holding all of it needs no region.
  CachedVisibleRegion(w, true, (w->Style & WS_CLIPCHILDREN) != 0);
  TRect boxInTop = box;
  OffsetRect(boxInTop, wo.X, wo.Y);
  HDC dc;
  if (UpdateCoversVisible(upd, boxInTop, w)) {
    dc = MakeVisibleDC(w, origin, wo);
  } else {
    TOwnedRgn clip = upd.Copy();
    clip.Offset(wo.X, wo.Y);
    IntersectVisible(clip, w, wo);
    dc = MakeDC(w, origin, clip);
  }
  ps->hdc = dc;
  if (!box.IsEmpty()) OffsetRect(box, -w->Client.Left, -w->Client.Top);
  ps->rcPaint = box;
  ps->fErase = false;
  if (erase && dc && !box.IsEmpty())
    ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)) == 0;
  return dc;
}

bool EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return false;
  ReleaseDC(hwnd, ps->hdc);
  return true;
}

HDC GetDC(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  CachedVisibleRegion(w, true, (w->Style & WS_CLIPCHILDREN) != 0);
  const TPoint o = OriginInTop(w);
  return MakeVisibleDC(w, {o.X + w->Client.Left, o.Y + w->Client.Top}, o);
}

HDC GetWindowDC(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  CachedVisibleRegion(w, false, (w->Style & WS_CLIPCHILDREN) != 0);
  const TPoint o = OriginInTop(w);
  return MakeVisibleDC(w, o, o);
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

}  // namespace velmora
