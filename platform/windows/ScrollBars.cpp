// The non-client scroll bars of WS_HSCROLL / WS_VSCROLL windows: scroll
// information, geometry, painting and the mouse interaction that sends
// WM_HSCROLL / WM_VSCROLL to the window.
#include <algorithm>

#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {

TScrollBar& Bar(TWnd* w, int bar) {
  TWndExtras& x = w->MakeExtras();
  return bar == SB_HORZ ? x.HScroll : bar == SB_CTL ? x.CtlScroll : x.VScroll;
}

const TScrollBar& ReadBar(const TWnd* w, int bar) {
  static const TWndExtras none;
  const TWndExtras& x = w->Extras ? *w->Extras : none;
  return bar == SB_HORZ ? x.HScroll : bar == SB_CTL ? x.CtlScroll : x.VScroll;
}

namespace {

// At the last position the final page ends at nMax: 0..100 with a page of 10 stops at 100 - 9 =
// 91. A page of 0 or 1 gives nMax itself. The outer max keeps the result at nMin or above, which
// the clamp in SetScrollInfo relies on.
int MaxPos(const SCROLLINFO& si) {
  return std::max(si.nMin, si.nMax - std::max(0, static_cast<int>(si.nPage) - 1));
}

// The page must be smaller than the nMax - nMin + 1 units of the range. For 0..100 a page of 100
// still scrolls and one of 101 does not. The 64-bit difference cannot overflow on extreme ranges.
bool Scrollable(const TScrollBar& b) {
  const SCROLLINFO& si = b.Info;
  if (si.nMax <= si.nMin) return false;
  return si.nPage == 0 || static_cast<int64_t>(si.nPage) <= static_cast<int64_t>(si.nMax) - si.nMin;
}

// Arrow length, track and thumb along the bar's axis, in window coordinates.
struct TBarGeometry {
  // Thumb stays empty when the bar cannot scroll or its track is too short; callers test IsEmpty
  // before using it.
  TRect Up, Down, Track, Thumb;
};

TBarGeometry Geometry(const TWnd* w, int bar, const TRect& r) {
  TBarGeometry g;
  const bool vert = bar == SB_VERT;
  const int len = vert ? r.Height() : r.Width();
  const int arrow = std::min(vert ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL), len / 2);
  if (vert) {
    g.Up = {r.Left, r.Top, r.Right, r.Top + arrow};
    g.Down = {r.Left, r.Bottom - arrow, r.Right, r.Bottom};
    g.Track = {r.Left, g.Up.Bottom, r.Right, g.Down.Top};
  } else {
    g.Up = {r.Left, r.Top, r.Left + arrow, r.Bottom};
    g.Down = {r.Right - arrow, r.Top, r.Right, r.Bottom};
    g.Track = {g.Up.Right, r.Top, g.Down.Left, r.Bottom};
  }
  const TScrollBar& b = ReadBar(w, bar == SB_HORZ ? SB_HORZ : SB_VERT);
  const SCROLLINFO& si = b.Info;
  const int trackLen = vert ? g.Track.Height() : g.Track.Width();
  if (b.Disabled || !Scrollable(b) || trackLen <= 0) return g;
  const int64_t range = static_cast<int64_t>(si.nMax) - si.nMin + 1;
  int thumb = si.nPage ? static_cast<int>(trackLen * static_cast<int64_t>(si.nPage) / range)
                       : GetSystemMetrics(SM_CYVTHUMB);
  thumb = std::max(thumb, 8);
  if (thumb >= trackLen) return g;
  const int maxPos = MaxPos(si);
  const int pos = S().Loop.Kind == TLoopKind::ScrollBar && S().Loop.Hwnd == w->Handle() &&
                          S().Loop.Code == bar && S().Loop.ScrollPart == SB_THUMBTRACK
                      ? si.nTrackPos
                      : si.nPos;
  const int off =
      maxPos > si.nMin
          ? static_cast<int>((trackLen - thumb) * static_cast<int64_t>(pos - si.nMin) / (maxPos - si.nMin))
          : 0;
  if (vert)
    g.Thumb = {r.Left, g.Track.Top + off, r.Right, g.Track.Top + off + thumb};
  else
    g.Thumb = {g.Track.Left + off, r.Top, g.Track.Left + off + thumb, r.Bottom};
  return g;
}

// The rectangle counts from the window's own corner, so screen points need ScreenOrigin subtracted
// before they are compared with it.
TRect BarRect(const TWnd* w, int bar) {
  const TNcLayout l = NcLayout(w, WindowBoundsInOwnCoords(w));
  return bar == SB_HORZ ? l.HScroll : l.VScroll;
}

void PaintBar(TWnd* w, HDC dc, int bar, const TRect& r) {
  if (r.IsEmpty()) return;
  const TBarGeometry g = Geometry(w, bar, r);
  const TScrollBar& b = ReadBar(w, bar);
  const bool off = b.Disabled || !Scrollable(b);
  const TLoop& lp = S().Loop;
  const bool tracking =
      lp.Kind == TLoopKind::ScrollBar && lp.Hwnd == w->Handle() && lp.Code == bar && lp.Pressed;
  FillSolid(dc, g.Track, clScrollBar);
  const bool vert = bar == SB_VERT;
  TRect up = g.Up, down = g.Down;
  const unsigned inactive = off ? DFCS_INACTIVE : 0;
  DrawFrameControl(dc, &up, DFC_SCROLL,
                   (vert ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive |
                       (tracking && lp.ScrollPart == SB_LINEUP ? DFCS_PUSHED : 0));
  DrawFrameControl(dc, &down, DFC_SCROLL,
                   (vert ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive |
                       (tracking && lp.ScrollPart == SB_LINEDOWN ? DFCS_PUSHED : 0));
  if (!g.Thumb.IsEmpty()) {
    TRect t = g.Thumb;
    FillSolid(dc, t, clBtnFace);
    DrawEdge(dc, &t, EDGE_RAISED, BF_RECT);
  }
}

}  // namespace

void PaintScrollBars(TWnd* w, HDC dc, const TNcLayout& l) {
  PaintBar(w, dc, SB_VERT, l.VScroll);
  PaintBar(w, dc, SB_HORZ, l.HScroll);
  FillSolid(dc, l.SizeBox, clBtnFace);
}

TRect ScrollThumbRect(const TWnd* w, int bar, const TRect& barRect) {
  return Geometry(w, bar, barRect).Thumb;
}

// Returns -1 outside the bar and on a track without a thumb, where there is no page direction to
// tell. Otherwise the side of the thumb decides between SB_PAGEUP and SB_PAGEDOWN, codes that also
// serve for left and right.
int ScrollPartAt(const TWnd* w, int bar, const TRect& r, TPoint p) {
  if (!r.Contains(p)) return -1;
  const TBarGeometry g = Geometry(w, bar, r);
  if (g.Up.Contains(p)) return SB_LINEUP;
  if (g.Down.Contains(p)) return SB_LINEDOWN;
  if (g.Thumb.Contains(p)) return SB_THUMBTRACK;
  if (g.Thumb.IsEmpty()) return -1;
  const bool before = bar == SB_VERT ? p.Y < g.Thumb.Top : p.X < g.Thumb.Left;
  return before ? SB_PAGEUP : SB_PAGEDOWN;
}

namespace {

void SendScroll(HWND h, int bar, int code, int pos) {
  SendMessage(h, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, ScrollWParam(code, pos), 0);
}

// The repeat timer has no window; the pressed bar is the loop's.
void RepeatTick(HWND, UINT, uintptr_t, DWORD) {
  TLoop& lp = S().Loop;
  HWND h = lp.Hwnd;
  // A tick can arrive after the loop was cleared, for instance by the window's destruction, and
  // then does nothing.
  if (lp.Kind != TLoopKind::ScrollBar || !lp.Pressed) return;
  if (lp.ScrollPart == SB_THUMBTRACK) return;
  TWnd* w = Find(h);
  if (!w) return;
  // Page repeats stop once the thumb reaches the pointer.
  TPoint p = S().MousePos;
  const TPoint o = ScreenOrigin(w);
  p = {p.X - o.X, p.Y - o.Y};
  // The part is found afresh on each tick because the thumb moves. Arrow repeats pause in the same
  // way while the pointer is off the arrow, and resume when it returns.
  if (ScrollPartAt(w, lp.Code, BarRect(w, lp.Code), p) != lp.ScrollPart) return;
  SendScroll(h, lp.Code, lp.ScrollPart, 0);
}

// Zero means no timer is running. One id is enough because there is a single loop.
uintptr_t gRepeatTimer = 0;

}  // namespace

void StartScrollTracking(HWND h, int bar, TPoint screen) {
  TWnd* w = Find(h);
  if (!w) return;
  const TRect r = BarRect(w, bar);
  const TPoint o = ScreenOrigin(w);
  const TPoint p{screen.X - o.X, screen.Y - o.Y};
  const int part = ScrollPartAt(w, bar, r, p);
  if (part < 0) return;
  TLoop& lp = S().Loop;
  lp = {};
  lp.Kind = TLoopKind::ScrollBar;
  lp.Hwnd = h;
  lp.Code = bar;
  lp.ScrollPart = part;
  lp.Pressed = true;
  lp.Start = screen;
  if (part == SB_THUMBTRACK) {
    const TRect t = ScrollThumbRect(w, bar, r);
    lp.ThumbOffset = bar == SB_VERT ? p.Y - t.Top : p.X - t.Left;
    // ScrollLoopMouse reports only changes from nTrackPos, and a release without movement sends it
    // as the final position, so it starts at nPos.
    Bar(w, bar).Info.nTrackPos = Bar(w, bar).Info.nPos;
  }
  SetCapture(h);
  S().Loop = lp;  // SetCapture may have cancelled an older loop
  if ((w = Find(h))) SetNcPaint(w, true);
  if (part != SB_THUMBTRACK) {
    SendScroll(h, bar, part, 0);
    // The first step has already gone out; the timer adds further ones every 100 ms. An older
    // timer is stopped first, since its id is about to be overwritten.
    if (gRepeatTimer) KillTimer(nullptr, gRepeatTimer);
    gRepeatTimer = SetTimer(nullptr, 0, 100, RepeatTick);
  }
}

// Pointer moves and the release while a scroll bar is pressed.
void ScrollLoopMouse(UINT msg, TPoint screen) {
  // A copy, because the release below clears the shared loop while its values are still needed.
  TLoop lp = S().Loop;
  TWnd* w = Find(lp.Hwnd);
  if (!w) return;
  if (msg == WM_MOUSEMOVE && lp.ScrollPart == SB_THUMBTRACK) {
    const TRect r = BarRect(w, lp.Code);
    const TBarGeometry g = Geometry(w, lp.Code, r);
    SCROLLINFO& si = Bar(w, lp.Code).Info;
    const TPoint o = ScreenOrigin(w);
    const bool vert = lp.Code == SB_VERT;
    const int trackLen = vert ? g.Track.Height() : g.Track.Width();
    const int thumb = vert ? g.Thumb.Height() : g.Thumb.Width();
    const int at = (vert ? screen.Y - o.Y - g.Track.Top : screen.X - o.X - g.Track.Left) - lp.ThumbOffset;
    // At least 1, since it is both the upper bound of the clamp and a divisor.
    const int span = std::max(1, trackLen - thumb);
    const int maxPos = MaxPos(si);
    // The reverse of the thumb placement in Geometry: with a span of 181 and positions 0..91,
    // pixel 90 gives 90 * 91 / 181 = 45. The clamp holds the thumb at the ends when the pointer
    // goes past them.
    const int pos =
        si.nMin + static_cast<int>(static_cast<int64_t>(std::clamp(at, 0, span)) * (maxPos - si.nMin) / span);
    // Several pixels can map to one position, so the window is told only when the position
    // changes.
    if (pos != si.nTrackPos) {
      si.nTrackPos = pos;
      SetNcPaint(w, true);
      SendScroll(lp.Hwnd, lp.Code, SB_THUMBTRACK, pos);
    }
    return;
  }
  if (msg == WM_LBUTTONUP) {
    HWND h = lp.Hwnd;
    const int bar = lp.Code;
    const int part = lp.ScrollPart;
    const int track = Bar(w, bar).Info.nTrackPos;
    // The loop is cleared before any message goes out, so handlers see the drag as finished. From
    // here Geometry uses nPos again, and the thumb returns there unless the handler of
    // SB_THUMBPOSITION moves it.
    S().Loop = {};
    if (gRepeatTimer) KillTimer(nullptr, gRepeatTimer), gRepeatTimer = 0;
    if (S().Capture == h) ReleaseCapture();
    if (part == SB_THUMBTRACK) SendScroll(h, bar, SB_THUMBPOSITION, track);
    SendScroll(h, bar, SB_ENDSCROLL, 0);
    if ((w = Find(h))) SetNcPaint(w, true);
  }
}

}  // namespace wnd

using namespace wnd;

static void UpdateBarVisibility(HWND hwnd, int bar, bool disableNoScroll) {
  TWnd* w = Find(hwnd);
  if (!w) return;
  TScrollBar& b = Bar(w, bar);
  const DWORD flag = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  const bool need = Scrollable(b);
  // The bar is kept in view and greyed when there is nothing to scroll, instead of being hidden.
  if (disableNoScroll) {
    b.Disabled = !need;
    if (!(w->Style & flag)) ShowScrollBar(hwnd, bar, true);
  } else if (need != ((w->Style & flag) != 0)) {
    ShowScrollBar(hwnd, bar, need);
  }
}

// Applies range, page and position in that order, as each is limited by the one before. Returns
// the position after limiting, or 0 for bad arguments.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* si, bool redraw) {
  TWnd* w = Find(hwnd);
  if (!w || !si || (bar != SB_HORZ && bar != SB_VERT && bar != SB_CTL)) return 0;
  SCROLLINFO& cur = Bar(w, bar).Info;
  if (si->fMask & SIF_RANGE) {
    cur.nMin = si->nMin;
    cur.nMax = std::max(si->nMin, si->nMax);
  }
  if (si->fMask & SIF_PAGE) {
    const int64_t range = static_cast<int64_t>(cur.nMax) - cur.nMin + 1;
    // A page covering the whole range is cut to its unit count, such as 11 for 0..10, which is
    // just what Scrollable rejects.
    cur.nPage = static_cast<UINT>(std::min<int64_t>(si->nPage, range));
  }
  if (si->fMask & SIF_POS) cur.nPos = si->nPos;
  // Runs even without SIF_POS, so a shrunken range or a larger page pulls the old position back
  // inside.
  cur.nPos = std::clamp(cur.nPos, cur.nMin, MaxPos(cur));
  if (si->fMask & SIF_TRACKPOS) cur.nTrackPos = si->nTrackPos;
  // Copied now because changing the bar's visibility can run window code, after which cur may
  // refer to a destroyed window.
  const int pos = cur.nPos;
  if (bar != SB_CTL && (si->fMask & (SIF_RANGE | SIF_PAGE)))
    UpdateBarVisibility(hwnd, bar, (si->fMask & SIF_DISABLENOSCROLL) != 0);
  if (redraw && (w = Find(hwnd)) && IsReallyVisible(w)) SetNcPaint(w, true);
  return pos;
}

bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* si) {
  TWnd* w = Find(hwnd);
  if (!w || !si || (bar != SB_HORZ && bar != SB_VERT && bar != SB_CTL)) return false;
  const SCROLLINFO& cur = ReadBar(w, bar).Info;
  const UINT mask = si->fMask;
  if (mask & SIF_RANGE) si->nMin = cur.nMin, si->nMax = cur.nMax;
  if (mask & SIF_PAGE) si->nPage = cur.nPage;
  if (mask & SIF_POS) si->nPos = cur.nPos;
  if (mask & SIF_TRACKPOS) si->nTrackPos = cur.nTrackPos;
  return true;
}

// Returns the position before the change; 0 can also mean failure.
int SetScrollPos(HWND hwnd, int bar, int pos, bool redraw) {
  SCROLLINFO old;
  old.fMask = SIF_POS;
  if (!GetScrollInfo(hwnd, bar, &old)) return 0;
  SCROLLINFO si;
  si.fMask = SIF_POS;
  si.nPos = pos;
  SetScrollInfo(hwnd, bar, &si, redraw);
  return old.nPos;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO si;
  si.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &si) ? si.nPos : 0;
}

// A position outside the new range is moved into it, and the bar may appear or disappear as a
// result.
bool SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, bool redraw) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  si.nMin = minPos;
  si.nMax = maxPos;
  return Find(hwnd) && (SetScrollInfo(hwnd, bar, &si, redraw), true);
}

bool GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  if (!GetScrollInfo(hwnd, bar, &si)) return false;
  if (minPos) *minPos = si.nMin;
  if (maxPos) *maxPos = si.nMax;
  return true;
}

bool ShowScrollBar(HWND hwnd, int bar, bool show) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  DWORD flags = 0;
  if (bar == SB_HORZ || bar == SB_BOTH) flags |= WS_HSCROLL;
  if (bar == SB_VERT || bar == SB_BOTH) flags |= WS_VSCROLL;
  const DWORD style = show ? (w->Style | flags) : (w->Style & ~flags);
  // SB_CTL has no style bit, so it ends here too, as does a bar already in the wanted state.
  if (style == w->Style) return true;
  w->Style = style;
  GeometryChanged();
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return true;
}

bool EnableScrollBar(HWND hwnd, int bar, UINT arrows) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  if (bar == SB_HORZ || bar == SB_BOTH) Bar(w, SB_HORZ).Disabled = arrows == ESB_DISABLE_BOTH;
  if (bar == SB_VERT || bar == SB_BOTH) Bar(w, SB_VERT).Disabled = arrows == ESB_DISABLE_BOTH;
  if (bar == SB_CTL) Bar(w, SB_CTL).Disabled = arrows == ESB_DISABLE_BOTH;
  if (IsReallyVisible(w)) SetNcPaint(w, true);
  return true;
}

bool GetScrollBarInfo(HWND hwnd, int object, SCROLLBARINFO* info) {
  TWnd* w = Find(hwnd);
  if (!w || !info || (object != OBJID_HSCROLL && object != OBJID_VSCROLL)) return false;
  const int bar = object == OBJID_HSCROLL ? SB_HORZ : SB_VERT;
  const DWORD flag = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  *info = {};
  TRect r = BarRect(w, bar);
  const TPoint o = ScreenOrigin(w);
  if (!(w->Style & flag)) {
    info->rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return true;
  }
  const TBarGeometry g = Geometry(w, bar, r);
  info->dxyLineButton = bar == SB_VERT ? g.Up.Height() : g.Up.Width();
  if (!g.Thumb.IsEmpty()) {
    info->xyThumbTop = bar == SB_VERT ? g.Thumb.Top - r.Top : g.Thumb.Left - r.Left;
    info->xyThumbBottom = bar == SB_VERT ? g.Thumb.Bottom - r.Top : g.Thumb.Right - r.Left;
  }
  OffsetRect(r, o.X, o.Y);
  info->rcScrollBar = r;
  const TScrollBar& b = ReadBar(w, bar);
  if (b.Disabled || !Scrollable(b)) info->rgstate[0] = STATE_SYSTEM_UNAVAILABLE;
  if (!IsReallyVisible(w)) info->rgstate[0] |= STATE_SYSTEM_INVISIBLE;
  return true;
}

}  // namespace velmora
