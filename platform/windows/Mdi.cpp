// MDI: the "MDICLIENT" window and the default behaviour of its children.
// The client keeps its active child in a window property.
#include <algorithm>
#include <cmath>

#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {
namespace {

// The value is the child's handle as an integer; 0 means that no child is active.
const char* const kActive = "velmora.mdi.active";
const char* const kFirstId = "velmora.mdi.firstid";

// The stored handle is checked on each read, because a child can be destroyed or given another
// parent without the property being cleared. The result is null then.
HWND ActiveChild(HWND client) {
  HWND a = HwndFromInt(GetProp(client, kActive));
  return IsWindow(a) && GetParent(a) == client ? a : nullptr;
}

std::vector<HWND> MdiChildren(HWND client) {
  std::vector<HWND> r;
  for (HWND c : GetChildWindows(client))
    if (GetWindowLongPtr(c, GWL_EXSTYLE) & WS_EX_MDICHILD) r.push_back(c);
  return r;
}

// Makes child the active one, or leaves none active when child is null. A call for the child that
// is already active does nothing, so no activation messages are repeated.
void Activate(HWND client, HWND child) {
  HWND old = ActiveChild(client);
  if (old == child) return;
  const bool wasMax = old && IsZoomed(old);
  // Stored before the messages, so a handler that asks WM_MDIGETACTIVE already gets the new child.
  SetProp(client, kActive, HwndToInt(child));
  if (old) {
    SendMessage(old, WM_NCACTIVATE, 0);
    SendMessage(old, WM_MDIACTIVATE, HwndToInt(old), HwndToInt(child));
  }
  if (!child || !IsWindow(child)) return;
  SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The maximized state passes from the old child to the new one, so switching keeps the client
  // filled. The old child is restored first.
  if (wasMax && IsWindow(old)) {
    ShowWindow(old, SW_RESTORE);
    ShowWindow(child, SW_SHOWMAXIMIZED);
  }
  SendMessage(child, WM_NCACTIVATE, 1);
  SendMessage(child, WM_MDIACTIVATE, HwndToInt(old), HwndToInt(child));
  HWND top = GetAncestor(client, GA_ROOT);
  HWND focus = GetFocus();
  // Focus moves only when the frame is the active window, and focus that is already on a control
  // inside the child stays there.
  if (GetActiveWindow() == top && (!focus || !IsChild(child, focus)) && IsWindow(child)) SetFocus(child);
}

// Walks the child list as a ring. With {A, B, C} and from = C, the plain call gives B and previous
// gives A; a lone child gives itself. A from that is not in the list gives the last child.
HWND NextChild(HWND client, HWND from, bool previous) {
  std::vector<HWND> kids = MdiChildren(client);
  if (kids.empty()) return nullptr;
  auto it = std::find(kids.begin(), kids.end(), from);
  if (it == kids.end()) return kids.back();
  if (previous) return it + 1 == kids.end() ? kids.front() : *(it + 1);
  return it == kids.begin() ? kids.back() : *(it - 1);
}

LRESULT Create(HWND client, const MDICREATESTRUCT* m) {
  if (!m) return 0;
  TRect cr;
  GetClientRect(client, &cr);
  const int n = static_cast<int>(MdiChildren(client).size());
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  // Default positions step down diagonally and start over after eight children: with a step of 30,
  // n = 3 gives 90 and n = 8 gives 0.
  const int x = m->x == CW_USEDEFAULT ? (n % 8) * step : m->x;
  const int y = m->y == CW_USEDEFAULT ? (n % 8) * step : m->y;
  const int cx = m->cx == CW_USEDEFAULT ? std::max(100, cr.Width() * 2 / 3) : m->cx;
  const int cy = m->cy == CW_USEDEFAULT ? std::max(60, cr.Height() * 2 / 3) : m->cy;
  // WS_VISIBLE and WS_MAXIMIZE are held back: the child is shown, activated and then maximized
  // further down, once creation has succeeded.
  const DWORD style = (m->style | WS_CHILD | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                       WS_MINIMIZEBOX | WS_MAXIMIZEBOX) &
                      ~(WS_VISIBLE | WS_MAXIMIZE);
  HWND old = ActiveChild(client);
  const bool maximize = (m->style & WS_MAXIMIZE) || (old && IsZoomed(old));
  const intptr_t id = GetProp(client, kFirstId) + n;
  HWND child = CreateWindowEx(WS_EX_MDICHILD, m->szClass, m->szTitle, style, x, y, cx, cy, client, id,
                              reinterpret_cast<void*>(m->lParam));
  if (!child) return 0;
  ShowWindow(child, SW_SHOWNA);
  Activate(client, child);
  if (maximize && IsWindow(child)) ShowWindow(child, SW_SHOWMAXIMIZED);
  return HwndToInt(child);
}

void Tile(HWND client, bool horizontal) {
  std::vector<HWND> kids;
  for (HWND c : MdiChildren(client))
    if (IsWindowVisible(c) && !IsIconic(c)) kids.push_back(c);
  if (kids.empty()) return;
  TRect cr;
  GetClientRect(client, &cr);
  const int n = static_cast<int>(kids.size());
  // A near-square grid: five children give 3 columns and 2 rows. Horizontal tiling swaps that to 2
  // columns and 3 rows and fills it column by column.
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  int rows = (n + cols - 1) / cols;
  if (horizontal) std::swap(cols, rows);
  for (int i = 0; i < n; ++i) {
    if (IsZoomed(kids[i])) ShowWindow(kids[i], SW_RESTORE);
    const int c = horizontal ? i / rows : i % cols;
    const int r = horizontal ? i % rows : i / cols;
    // Both edges come from the same formula, so neighbours meet without gaps: a width of 100 in 3
    // columns splits at 0, 33, 66 and 100.
    const int x0 = cr.Width() * c / cols, x1 = cr.Width() * (c + 1) / cols;
    const int y0 = cr.Height() * r / rows, y1 = cr.Height() * (r + 1) / rows;
    MoveWindow(kids[i], x0, y0, x1 - x0, y1 - y0, true);
  }
}

void Cascade(HWND client) {
  TRect cr;
  GetClientRect(client, &cr);
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  int i = 0;
  for (HWND c : MdiChildren(client)) {
    if (!IsWindowVisible(c) || IsIconic(c)) continue;
    if (IsZoomed(c)) ShowWindow(c, SW_RESTORE);
    MoveWindow(c, i * step, i * step, std::max(100, cr.Width() * 2 / 3), std::max(60, cr.Height() * 2 / 3),
               true);
    ++i;
  }
}

// The client's scroll bars cover the children and the client: the view's top
// left is position 0, so the minimum goes negative for children above or left
// of it.
void RecalcScroll(HWND client) {
  TRect cr;
  if (!GetClientRect(client, &cr)) return;
  TRect all = cr;
  for (HWND c : MdiChildren(client)) {
    if (!IsWindowVisible(c) || IsZoomed(c)) continue;
    TRect r;
    GetWindowRect(c, &r);
    // Window rectangles are in screen coordinates; subtracting the client's origin makes them
    // comparable with cr.
    TPoint o{0, 0};
    ClientToScreen(client, &o);
    OffsetRect(r, -o.X, -o.Y);
    UnionRect(all, all, r);
  }
  for (int bar : {SB_HORZ, SB_VERT}) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = bar == SB_HORZ ? all.Left : all.Top;
    // The maximum is inclusive. A client 400 wide with a child starting at -50 gives the range
    // -50..399 and page 400, so positions run from -50 to 0.
    si.nMax = (bar == SB_HORZ ? all.Right : all.Bottom) - 1;
    si.nPage = static_cast<UINT>(bar == SB_HORZ ? cr.Width() : cr.Height());
    si.nPos = 0;
    SetScrollInfo(client, bar, &si, true);
  }
}

void OnScroll(HWND client, int bar, WPARAM wp) {
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  GetScrollInfo(client, bar, &si);
  const int line = GetSystemMetrics(SM_CYMENU);
  int pos = si.nPos;
  switch (LoWord(wp)) {
    case SB_LINEUP:
      pos -= line;
      break;
    case SB_LINEDOWN:
      pos += line;
      break;
    case SB_PAGEUP:
      pos -= static_cast<int>(si.nPage);
      break;
    case SB_PAGEDOWN:
      pos += static_cast<int>(si.nPage);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      pos = ScrollPosOf(wp);
      break;
    case SB_TOP:
      pos = si.nMin;
      break;
    case SB_BOTTOM:
      pos = si.nMax;
      break;
    default:
      return;
  }
  pos = std::clamp(pos, si.nMin, std::max(si.nMin, si.nMax - static_cast<int>(si.nPage) + 1));
  if (pos == si.nPos) return;
  ScrollWindow(client, bar == SB_HORZ ? si.nPos - pos : 0, bar == SB_VERT ? si.nPos - pos : 0, nullptr,
               nullptr);
  RecalcScroll(client);
}

}  // namespace

LRESULT MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      const auto* ccs = cs ? static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams) : nullptr;
      SetProp(hwnd, kFirstId, ccs ? ccs->idFirstChild : 0xFF00);
      return 0;
    }
    case WM_MDICREATE:
      return Create(hwnd, reinterpret_cast<const MDICREATESTRUCT*>(lParam));
    case WM_MDIDESTROY: {
      HWND child = HwndFromInt(wParam);
      if (!IsWindow(child) || GetParent(child) != hwnd) return 0;
      if (ActiveChild(hwnd) == child) {
        // The successor is chosen while child is still in the list. Clearing the property before
        // the destruction means Activate finds no old child to notify.
        HWND next = NextChild(hwnd, child, false);
        SetProp(hwnd, kActive, 0);
        DestroyWindow(child);
        if (next && next != child && IsWindow(next)) Activate(hwnd, next);
      } else {
        DestroyWindow(child);
      }
      RecalcScroll(hwnd);
      return 0;
    }
    case WM_MDIACTIVATE: {
      HWND child = HwndFromInt(wParam);
      if (IsWindow(child) && GetParent(child) == hwnd) Activate(hwnd, child);
      return 0;
    }
    case WM_MDIGETACTIVE: {
      HWND a = ActiveChild(hwnd);
      if (lParam) *reinterpret_cast<bool*>(lParam) = a && IsZoomed(a);
      return HwndToInt(a);
    }
    case WM_MDINEXT: {
      HWND from = wParam ? HwndFromInt(wParam) : ActiveChild(hwnd);
      if (HWND n = NextChild(hwnd, from, lParam != 0)) Activate(hwnd, n);
      return 0;
    }
    case WM_MDIMAXIMIZE:
      ShowWindow(HwndFromInt(wParam), SW_SHOWMAXIMIZED);
      return 0;
    case WM_MDIRESTORE:
      ShowWindow(HwndFromInt(wParam), SW_RESTORE);
      return 0;
    case WM_MDITILE:
      Tile(hwnd, (wParam & MDITILE_HORIZONTAL) != 0);
      return 1;
    case WM_MDICASCADE:
      Cascade(hwnd);
      return 1;
    case WM_MDIICONARRANGE:
      return 0;
    case WM_SIZE: {
      // A maximised child keeps filling the client.
      HWND a = ActiveChild(hwnd);
      if (a && IsZoomed(a))
        if (TWnd* w = Find(a)) Maximize(w);
      RecalcScroll(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      OnScroll(hwnd, msg == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam);
      return 0;
    case WM_SETFOCUS:
      if (HWND a = ActiveChild(hwnd)) SetFocus(a);
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace wnd

LRESULT DefMDIChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND client = GetParent(hwnd);
  switch (msg) {
    case WM_WINDOWPOSCHANGED: {
      const LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
      // The client's scroll bars follow its children, once the change is done.
      if (client && GetClassName(client) == kMdiClientClass) wnd::RecalcScroll(client);
      return r;
    }
    case WM_CLOSE:
      // The client destroys the child, so that it can first pick the next one to activate.
      // Returning 0 keeps the default handling out.
      if (client) SendMessage(client, WM_MDIDESTROY, HwndToInt(hwnd));
      return 0;
    case WM_SETFOCUS:
      // Asking first keeps this from looping: the SetFocus in Activate arrives here again, when
      // the child is already active.
      if (client && HwndFromInt(SendMessage(client, WM_MDIGETACTIVE)) != hwnd)
        SendMessage(client, WM_MDIACTIVATE, HwndToInt(hwnd));
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_NEXTWINDOW) {
        SendMessage(client, WM_MDINEXT, HwndToInt(hwnd), 0);
        return 0;
      }
      return DefWindowProc(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT DefFrameProc(HWND frame, HWND mdiClient, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_SIZE:
      if (IsWindow(mdiClient)) {
        TRect cr;
        GetClientRect(frame, &cr);
        MoveWindow(mdiClient, 0, 0, cr.Width(), cr.Height(), true);
      }
      return 0;
    case WM_SETFOCUS:
      // Focus travels on from here: the client's own WM_SETFOCUS passes it to the active child.
      if (IsWindow(mdiClient)) SetFocus(mdiClient);
      return 0;
    default:
      return DefWindowProc(frame, msg, wParam, lParam);
  }
}

}  // namespace velmora
