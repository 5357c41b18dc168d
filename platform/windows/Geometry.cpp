// Window rectangles, coordinate mapping, SetWindowPos, z-order, showing and
// the window states (maximised, minimised, restored).
#include <algorithm>

#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {

// Asks the window for its client area with WM_NCCALCSIZE: rgrc[0] goes in as the window rectangle
// and comes back as the client rectangle. The handler may destroy the window, so callers must look
// w up again afterwards.
void RecalcClient(TWnd* w) {
  HWND h = w->Handle();
  NCCALCSIZE_PARAMS p;
  p.rgrc[0] = w->Rect;
  p.rgrc[1] = w->Rect;
  p.rgrc[2] = w->Rect;
  SendMessage(h, WM_NCCALCSIZE, 1, reinterpret_cast<LPARAM>(&p));
  if (!(w = Find(h))) return;
  TRect c = p.rgrc[0];
  // Client is kept relative to the window's own corner. A window at (100,50) that answers a client
  // corner of (104,80) gets Client.Left 4 and Client.Top 30.
  OffsetRect(c, -w->Rect.Left, -w->Rect.Top);
  // The client stays inside the window and never turns inside out.
  c.Left = std::clamp(c.Left, 0, w->Rect.Width());
  c.Top = std::clamp(c.Top, 0, w->Rect.Height());
  // Right is limited by the Left already clamped, so the order matters. With width 10, Left 20 and
  // Right 5 become 10 and 10, an empty client instead of a negative one.
  c.Right = std::clamp(c.Right, c.Left, w->Rect.Width());
  c.Bottom = std::clamp(c.Bottom, c.Top, w->Rect.Height());
  w->Client = c;
  GeometryChanged();
}

// Where a window goes when maximised, from WM_GETMINMAXINFO.
static MINMAXINFO MinMaxInfo(TWnd* w) {
  MINMAXINFO mmi;
  const TNcLayout l = NcLayout(w, WindowBoundsInOwnCoords(w));
  TRect area = GetWorkArea();
  if (w->Parent) area = {0, 0, w->Parent->Client.Width(), w->Parent->Client.Height()};
  // The window is made larger than the area by its frame on each side, so the frame falls outside.
  // An area of 1024x768 at (0,0) with a frame of 4 gives 1032x776 at (-4,-4).
  mmi.ptMaxSize = {area.Width() + 2 * l.Frame, area.Height() + 2 * l.Frame};
  mmi.ptMaxPosition = {area.Left - l.Frame, area.Top - l.Frame};
  mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  mmi.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  HWND h = w->Handle();
  // The handler may overwrite these defaults, or destroy the window, which is why Maximize looks
  // it up again before using the answer.
  SendMessage(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  return mmi;
}

// The bounds a window takes back when restored: its own unless maximised or minimised.
static TRect RestoredBounds(const TWnd* w) {
  return (w->Maximized || w->Minimized) && w->Extras ? w->Extras->Restore : w->Rect;
}

void Maximize(TWnd* w) {
  HWND h = w->Handle();
  if (!w->Maximized && !w->Minimized) w->MakeExtras().Restore = w->Rect;
  const MINMAXINFO mmi = MinMaxInfo(w);
  if (!(w = Find(h))) return;
  const bool wasMin = w->Minimized;
  w->Maximized = true;
  w->Minimized = false;
  GeometryChanged();
  if (wasMin && w->Top && w->Visible()) Backend().ShowNativeWindow(w->Top->Native, true, false);
  SetWindowPos(h, nullptr, mmi.ptMaxPosition.X, mmi.ptMaxPosition.Y, mmi.ptMaxSize.X, mmi.ptMaxSize.Y,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Minimize(TWnd* w) {
  HWND h = w->Handle();
  if (w->Minimized) return;
  if (!w->Maximized) w->MakeExtras().Restore = w->Rect;
  w->Minimized = true;
  GeometryChanged();
  if (w->Parent) {
    // A minimised child becomes a small caption bar at the bottom left of its parent.
    const int height = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) + 1;
    SetWindowPos(h, nullptr, 0, w->Parent->Client.Height() - height, 160, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  } else {
    if (w->Top && w->Top->Native) Backend().MinimizeNativeWindow(w->Top->Native);
    TRect cr;
    GetClientRect(h, &cr);
    SendMessage(h, WM_SIZE, SIZE_MINIMIZED, PointToLParam(cr.Width(), cr.Height()));
    if (S().Active == h) {
      SetActiveWindow(nullptr);
      ActivateAfterLoss(h);
    }
  }
}

void RestoreWindow(TWnd* w) {
  HWND h = w->Handle();
  const bool wasMin = w->Minimized;
  w->Minimized = false;
  GeometryChanged();
  if (wasMin && w->Top && w->Visible()) Backend().ShowNativeWindow(w->Top->Native, true, false);
  if (wasMin && w->Maximized) {
    w->Maximized = false;
    Maximize(w);
    return;
  }
  w->Maximized = false;
  const TRect r = w->Extras ? w->Extras->Restore : w->Rect;
  SetWindowPos(h, nullptr, r.Left, r.Top, r.Width(), r.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Puts w at its place among its siblings; answers whether the order changed.
// Windows a top-level window owns (dialogs, popups) stay above it.
void LiftOwned(TWnd* owner) {
  auto& tops = S().TopLevels;
  // The owned windows are collected first because the second loop erases from and appends to the
  // list being searched.
  std::vector<TWnd*> owned;
  for (TWnd* t : tops)
    if (t->Owner == owner) owned.push_back(t);
  for (TWnd* o : owned) {
    GeometryChanged();
    tops.erase(std::remove(tops.begin(), tops.end(), o), tops.end());
    tops.push_back(o);
    // Owned windows may own others. If A owns B and B owns C, lifting A's windows from the order
    // B, C, A ends with A, B, C.
    LiftOwned(o);
  }
}

// Moves w within its parent's children, or within the top-level list, and answers whether the
// order changed. Both lists run from bottom to top, so push_back means topmost and begin() means
// bottommost.
static bool Reorder(TWnd* w, HWND after) {
  auto& list = w->Parent ? w->Parent->Children : S().TopLevels;
  auto before = list;
  GeometryChanged();
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  if (after == HWND_TOPMOST) {
    if (!w->Parent) w->ExStyle |= WS_EX_TOPMOST;
    list.push_back(w);
  } else if (after == HWND_NOTOPMOST) {
    w->ExStyle &= ~WS_EX_TOPMOST;
    list.push_back(w);
  } else if (after == HWND_TOP) {
    list.push_back(w);
  } else if (after == HWND_BOTTOM) {
    list.insert(list.begin(), w);
  } else {
    TWnd* a = Find(after);
    // A handle that is unknown or not a sibling puts w on top. Otherwise w is inserted before
    // `after`: placing w after b in a, b, c gives a, w, b, c, with b still covering w.
    auto it = a ? std::find(list.begin(), list.end(), a) : list.end();
    // The window goes just below `after`.
    list.insert(it == list.end() ? list.end() : it, w);
  }
  if (!w->Parent) {
    // Raising an owner would otherwise cover its own dialogs and popups.
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) LiftOwned(w);
    RestackNatives();
  }
  return before != list;
}

void SyncNativeOwner(TWnd* w) {
  if (!w->Top || !w->Top->Native) return;
  TWnd* o = w->Owner;
  const TNativeWindow owner = o && o->Top ? o->Top->Native : 0;
  Backend().SetNativeOwner(w->Top->Native, owner, owner && !o->Enabled() && w->Enabled());
}

void SyncNativeLimits(TWnd* w) {
  if (!w->Top || !w->Top->Native) return;
  const TSize size{w->Rect.Width(), w->Rect.Height()};
  if (!(w->Style & WS_THICKFRAME) || w->Maximized || w->Minimized) {
    Backend().SetNativeSizeLimits(w->Top->Native, size, size);
    return;
  }
  HWND h = w->Handle();
  const MINMAXINFO mmi = MinMaxInfo(w);
  if (!(w = Find(h)) || !w->Top) return;
  const TSize min{std::max(1, mmi.ptMinTrackSize.X), std::max(1, mmi.ptMinTrackSize.Y)};
  const TSize max{std::max(min.cx, mmi.ptMaxTrackSize.X), std::max(min.cy, mmi.ptMaxTrackSize.Y)};
  Backend().SetNativeSizeLimits(w->Top->Native, min, max);
}

static void SetVisibleBit(TWnd* w, bool visible, bool activate = false) {
  if (w->Visible() == visible) return;
  GeometryChanged();
  if (visible) {
    w->Style |= WS_VISIBLE;
    if (w->Top && !w->Minimized) {
      const HWND h = w->Handle();
      SyncNativeOwner(w);
      SyncNativeLimits(w);
      if (!(w = Find(h))) return;
      Backend().ShowNativeWindow(w->Top->Native, true, activate);
    }
    InvalidateWhole(w, true);
  } else {
    if (w->Parent) InvalidateParentArea(w, w->Rect);
    w->Style &= ~WS_VISIBLE;
    GeometryChanged();
    if (w->Top) Backend().ShowNativeWindow(w->Top->Native, false, false);
  }
}

}  // namespace wnd

using namespace wnd;

bool GetWindowRect(HWND hwnd, TRect* rect) {
  TWnd* w = Find(hwnd);
  if (!w || !rect) return false;
  const TPoint o = ScreenOrigin(w);
  *rect = Bounds(o.X, o.Y, w->Rect.Width(), w->Rect.Height());
  return true;
}

bool GetClientRect(HWND hwnd, TRect* rect) {
  TWnd* w = Find(hwnd);
  if (!w || !rect) return false;
  *rect = {0, 0, w->Client.Width(), w->Client.Height()};
  return true;
}

bool GetClientRectInWindow(HWND hwnd, TRect* rect) {
  TWnd* w = Find(hwnd);
  if (!w || !rect) return false;
  *rect = w->Client;
  return true;
}

bool GetRestoredRect(HWND hwnd, TRect* rect) {
  TWnd* w = Find(hwnd);
  if (!w || !rect) return false;
  *rect = RestoredBounds(w);
  return true;
}

bool GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* wp) {
  TWnd* w = Find(hwnd);
  if (!w || !wp) return false;
  wp->flags = 0;
  wp->showCmd = !w->Visible()  ? SW_HIDE
                : w->Minimized ? SW_SHOWMINIMIZED
                : w->Maximized ? SW_SHOWMAXIMIZED
                               : SW_SHOWNORMAL;
  wp->rcNormalPosition = RestoredBounds(w);
  wp->ptMinPosition = w->Minimized ? w->Rect.TopLeft() : TPoint{-1, -1};
  wp->ptMaxPosition = w->Maximized ? w->Rect.TopLeft() : TPoint{-1, -1};
  return true;
}

bool SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* wp) {
  TWnd* w = Find(hwnd);
  if (!w || !wp) return false;
  const TRect r = wp->rcNormalPosition;
  if (w->Maximized || w->Minimized) {
    w->MakeExtras().Restore = r;
  } else {
    SetWindowPos(hwnd, nullptr, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (!(w = Find(hwnd))) return false;
  }
  ShowWindow(hwnd, static_cast<int>(wp->showCmd));
  return true;
}

bool ClientToScreen(HWND hwnd, TPoint* pt) {
  TWnd* w = Find(hwnd);
  if (!w || !pt) return false;
  const TPoint o = ScreenOrigin(w);
  pt->X += o.X + w->Client.Left;
  pt->Y += o.Y + w->Client.Top;
  return true;
}

bool ScreenToClient(HWND hwnd, TPoint* pt) {
  TWnd* w = Find(hwnd);
  if (!w || !pt) return false;
  const TPoint o = ScreenOrigin(w);
  pt->X -= o.X + w->Client.Left;
  pt->Y -= o.Y + w->Client.Top;
  return true;
}

// A null window stands for the screen. The shift is the origin of `from` less that of `to`: client
// origins at (100,80) and (30,20) add (70,60) to each point. A bad handle returns 0 and leaves the
// points untouched, but 0 is also the answer for a zero shift.
int MapWindowPoints(HWND from, HWND to, TPoint* pts, int count) {
  TPoint d{0, 0};
  if (from && !ClientToScreen(from, &d)) return 0;
  if (to && !ScreenToClient(to, &d)) return 0;
  for (int i = 0; i < count; ++i) {
    pts[i].X += d.X;
    pts[i].Y += d.Y;
  }
  return static_cast<int>(MakeLong(d.X, d.Y));
}

bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  WINDOWPOS wp{hwnd, insertAfter, x, y, cx, cy, flags};
  if (flags & SWP_NOMOVE) wp.x = w->Rect.Left, wp.y = w->Rect.Top;
  if (flags & SWP_NOSIZE) wp.cx = w->Rect.Width(), wp.cy = w->Rect.Height();
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!(w = Find(hwnd))) return false;
  }
  const TRect old = w->Rect;
  const TRect nr = Bounds(wp.x, wp.y, std::max(0, wp.cx), std::max(0, wp.cy));
  const bool moved = !(flags & SWP_NOMOVE) && nr.TopLeft() != old.TopLeft();
  const bool sized = !(flags & SWP_NOSIZE) && (nr.Width() != old.Width() || nr.Height() != old.Height());
  const bool redraw = !(flags & SWP_NOREDRAW);
  if (moved || sized || (flags & SWP_FRAMECHANGED)) {
    if (w->Parent && w->Visible() && redraw) InvalidateParentArea(w, old);
    w->Rect = Bounds(moved ? nr.Left : old.Left, moved ? nr.Top : old.Top, sized ? nr.Width() : old.Width(),
                     sized ? nr.Height() : old.Height());
    GeometryChanged();
    if (sized || (flags & SWP_FRAMECHANGED)) {
      RecalcClient(w);
      if (!(w = Find(hwnd))) return false;
    }
    if (w->Top) {
      Backend().SetNativeBounds(w->Top->Native, w->Rect);
      if (sized || (flags & SWP_FRAMECHANGED)) {
        SyncNativeLimits(w);
        if (!(w = Find(hwnd))) return false;
      }
      if (sized) EnsureSurface(w);
      if (sized || (flags & SWP_FRAMECHANGED)) InvalidateWhole(w, true);
    } else if (redraw) {
      InvalidateWhole(w, true);
    }
  }
  if (!(flags & SWP_NOZORDER) && Reorder(w, wp.hwndInsertAfter) && w->Parent && redraw)
    InvalidateWhole(w, true);
  if (flags & SWP_SHOWWINDOW)
    SetVisibleBit(w, true, !w->Parent && !(flags & SWP_NOACTIVATE) && !(w->ExStyle & WS_EX_NOACTIVATE));
  if (!(w = Find(hwnd))) return false;
  if (flags & SWP_HIDEWINDOW) SetVisibleBit(w, false);
  if (!moved) wp.flags |= SWP_NOMOVE;
  if (!sized) wp.flags |= SWP_NOSIZE;
  wp.x = w->Rect.Left;
  wp.y = w->Rect.Top;
  wp.cx = w->Rect.Width();
  wp.cy = w->Rect.Height();
  SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  if (!(w = Find(hwnd))) return true;
  if (!w->Parent && !(flags & SWP_NOACTIVATE) && (!(flags & SWP_NOZORDER) || (flags & SWP_SHOWWINDOW)) &&
      w->Visible() && !(w->ExStyle & WS_EX_NOACTIVATE))
    SetActiveWindow(hwnd);
  return true;
}

bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

bool BringWindowToTop(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  // A raised top-level window is activated by SetWindowPos if visible; a child is just restacked.
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | (w->Parent ? SWP_NOACTIVATE : 0));
}

bool ShowWindow(HWND hwnd, int cmd) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  const bool wasVisible = w->Visible();
  TState& s = S();
  if (cmd == SW_HIDE) {
    if (!wasVisible) return false;
    SendMessage(hwnd, WM_SHOWWINDOW, 0);
    if (!(w = Find(hwnd))) return wasVisible;
    SetVisibleBit(w, false);
    if (s.Focus && (s.Focus == hwnd || IsChild(hwnd, s.Focus))) SetFocus(nullptr);
    if (s.Capture && (s.Capture == hwnd || IsChild(hwnd, s.Capture))) ReleaseCapture();
    if (s.Active == hwnd) {
      SetActiveWindow(nullptr);
      ActivateAfterLoss(hwnd);
    }
    return wasVisible;
  }
  if (!wasVisible) {
    SendMessage(hwnd, WM_SHOWWINDOW, 1);
    if (!(w = Find(hwnd))) return false;
  }
  switch (cmd) {
    case SW_SHOWMAXIMIZED:
      Maximize(w);
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      Minimize(w);
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      if (w->Maximized || w->Minimized) RestoreWindow(w);
      break;
    default:
      break;
  }
  if (!(w = Find(hwnd))) return wasVisible;
  const bool activate = cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWMINNOACTIVE &&
                        cmd != SW_MINIMIZE && cmd != SW_SHOWMINIMIZED && !w->Parent &&
                        !(w->ExStyle & WS_EX_NOACTIVATE) && !w->Minimized;
  SetVisibleBit(w, true, activate);
  if (!(w = Find(hwnd))) return wasVisible;
  if (activate) {
    BringWindowToTop(hwnd);
    SetActiveWindow(hwnd);
  }
  return wasVisible;
}

bool ScrollWindow(HWND hwnd, int dx, int dy, const TRect* scroll, const TRect* clip) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  if (!scroll) {
    // Handles are copied because SetWindowPos sends messages that may destroy children or reorder
    // the list during the walk.
    std::vector<HWND> kids;
    for (TWnd* c : w->Children) kids.push_back(c->Handle());
    for (HWND k : kids)
      if (TWnd* c = Find(k))
        SetWindowPos(k, nullptr, c->Rect.Left + dx, c->Rect.Top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (!(w = Find(hwnd))) return true;
    // No pixels are copied: the children were shifted with SWP_NOREDRAW, and one full repaint
    // covers the result.
    InvalidateWindowRgn(w, nullptr, true, true);
    return true;
  }
  TRect r = *scroll;
  if (clip) IntersectRect(r, r, *clip);
  InvalidateRect(hwnd, &r, true);
  return true;
}

bool SetMenuBarRows(HWND hwnd, int rows) {
  TWnd* w = Find(hwnd);
  if (!w || w->Parent) return false;
  rows = std::clamp(rows, 0, 16);
  if (w->MenuRows == rows) return true;
  w->MenuRows = rows;
  // Position and size stay as they are; SWP_FRAMECHANGED alone makes the client area be computed
  // again with the new row count.
  return SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

int GetMenuBarRows(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w ? w->MenuRows : 0;
}

bool GetMenuBarRect(HWND hwnd, TRect* windowCoords) {
  TWnd* w = Find(hwnd);
  if (!w || !windowCoords) return false;
  *windowCoords = NcLayout(w, WindowBoundsInOwnCoords(w)).Menu;
  // A window without a menu area returns false, though the empty rectangle has been written.
  return !windowCoords->IsEmpty();
}

bool AdjustWindowRectEx(TRect* rect, DWORD style, bool menu, DWORD exStyle) {
  if (!rect) return false;
  // A temporary window with the given styles is laid out at 1000x1000 and its border widths are
  // added to the rectangle. If the client comes out as (4,24)-(996,996), then (0,0)-(200,100)
  // grows to (-4,-24)-(204,104).
  TWnd probe;
  probe.Style = style;
  probe.ExStyle = exStyle;
  probe.MenuRows = menu ? 1 : 0;
  const TRect r{0, 0, 1000, 1000};
  const TNcLayout l = NcLayout(&probe, r);
  rect->Left -= l.Client.Left;
  rect->Top -= l.Client.Top;
  rect->Right += r.Right - l.Client.Right;
  rect->Bottom += r.Bottom - l.Client.Bottom;
  return true;
}

}  // namespace velmora
