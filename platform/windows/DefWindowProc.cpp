// The default window procedure: what a window does with a message that its
// own procedure passes on.
#include <algorithm>
#include <cstring>

#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {
namespace {

HCURSOR CursorForHit(int hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return IDC_ARROW;
  }
}

LRESULT OnSetCursor(TWnd* w, WPARAM wp, LPARAM lp) {
  HWND h = w->Handle();
  // A parent gets the first word on its children's cursors.
  if (w->Parent) {
    if (SendMessage(w->Parent->Handle(), WM_SETCURSOR, wp, lp)) return 1;
    if (!(w = Find(h))) return 0;
  }
  if (HwndFromInt(wp) != h) return 0;
  const int hit = static_cast<int16_t>(LoWord(lp));
  if (hit == HTCLIENT) {
    const HCURSOR cursor = w->Class ? w->Class->wc.hCursor : HCURSOR(0);
    if (!cursor) return 0;
    SetCursor(cursor);
    return 1;
  }
  SetCursor(CursorForHit(hit));
  return 1;
}

UINT SizeType(const TWnd* w) {
  return w->Maximized ? SIZE_MAXIMIZED : w->Minimized ? SIZE_MINIMIZED : SIZE_RESTORED;
}

void OnWindowPosChanged(TWnd* w, const WINDOWPOS* wp) {
  HWND h = w->Handle();
  if (!(wp->flags & SWP_NOSIZE)) {
    SendMessage(h, WM_SIZE, SizeType(w), PointToLParam(w->Client.Width(), w->Client.Height()));
    // The WM_SIZE handler may destroy the window; WM_MOVE needs a live one.
    if (!(w = Find(h))) return;
  }
  if (!(wp->flags & SWP_NOMOVE))
    SendMessage(h, WM_MOVE, 0, PointToLParam(w->Rect.Left + w->Client.Left, w->Rect.Top + w->Client.Top));
}

// Where the system menu opens from the keyboard or the icon: below the icon
// (the window's top-left corner when it has none).
TPoint SystemMenuPoint(TWnd* w) {
  const TNcLayout l = NcLayout(w, WindowBoundsInOwnCoords(w));
  const TPoint o = ScreenOrigin(w);
  if (!l.Icon.IsEmpty()) return {o.X + l.Icon.Left, o.Y + l.Caption.Bottom};
  return {o.X + l.Frame, o.Y + (l.Caption.IsEmpty() ? l.Frame : l.Caption.Bottom)};
}

LRESULT OnSysCommand(TWnd* w, WPARAM wp, LPARAM lp) {
  HWND h = w->Handle();
  const intptr_t cmd = wp & 0xFFF0;
  const int low = static_cast<int>(wp & 0x000F);
  switch (cmd) {
    case SC_CLOSE:
      if (!(w->Class->wc.style & CS_NOCLOSE)) SendMessage(h, WM_CLOSE);
      return 0;
    case SC_MINIMIZE:
      ShowWindow(h, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(h, SW_SHOWMAXIMIZED);
      return 0;
    case SC_RESTORE:
      ShowWindow(h, SW_RESTORE);
      return 0;
    case SC_MOVE: {
      if (w->Maximized && !w->Minimized) return 0;
      TPoint pt;
      GetCursorPos(&pt);
      StartLoop(h, low == HTCAPTION || lp ? TLoopKind::Move : TLoopKind::KeyMove, 0, pt);
      return 0;
    }
    case SC_SIZE: {
      if (w->Maximized || w->Minimized) return 0;
      TPoint pt;
      GetCursorPos(&pt);
      StartLoop(h, low ? TLoopKind::Size : TLoopKind::KeySize, low, pt);
      return 0;
    }
    case SC_KEYMENU:
      // From the keyboard: Alt+Space opens the system menu, F10 or a lone
      // Alt enters the menu line (lp 0), Alt+letter opens that item.
      if (lp == ' ') {
        if (w->Style & WS_SYSMENU) TrackSystemMenu(h, SystemMenuPoint(w), true);
      } else if (w->Menu) {
        TrackMenuBarKey(h, static_cast<uint32_t>(lp));
      }
      return 0;
    default:
      return 0;
  }
}

LRESULT OnNcLButtonDown(TWnd* w, WPARAM wp, LPARAM lp) {
  HWND h = w->Handle();
  const int hit = static_cast<int>(wp);
  const TPoint pt{GetXLParam(lp), GetYLParam(lp)};
  switch (hit) {
    case HTCAPTION:
      SendMessage(h, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lp);
      return 0;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
      SendMessage(h, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + WMSZ_LEFT), lp);
      return 0;
    case HTCLOSE:
    case HTMAXBUTTON:
    case HTMINBUTTON:
    case HTHELP:
      StartLoop(h, TLoopKind::CaptionButton, hit, pt);
      return 0;
    case HTMENU:
      TrackMenuBarMouse(h, pt);
      return 0;
    case HTSYSMENU:
      if (w->Style & WS_SYSMENU) TrackSystemMenu(h, SystemMenuPoint(w), false);
      return 0;
    case HTVSCROLL:
    case HTHSCROLL:
      StartScrollTracking(h, hit == HTVSCROLL ? SB_VERT : SB_HORZ, pt);
      return 0;
    default:
      return 0;
  }
}

LRESULT OnNcLButtonDblClk(TWnd* w, WPARAM wp, LPARAM lp) {
  HWND h = w->Handle();
  switch (wp) {
    case HTCAPTION:
      if (w->Style & WS_MAXIMIZEBOX)
        SendMessage(h, WM_SYSCOMMAND, (w->Maximized || w->Minimized) ? SC_RESTORE : SC_MAXIMIZE, lp);
      return 0;
    case HTSYSMENU:
      if (w->Style & WS_SYSMENU) SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, lp);
      return 0;
    default:
      // A quick second press on a part acts as another press.
      return OnNcLButtonDown(w, wp, lp);
  }
}

LRESULT OnEraseBackground(TWnd* w, WPARAM wp) {
  const TColor bg = w->Class->wc.hbrBackground;
  // Returning 0 tells the sender that the background was not erased.
  if (bg == clNone || !wp) return 0;
  FillSolid(reinterpret_cast<HDC>(wp), {0, 0, w->Client.Width(), w->Client.Height()}, bg);
  return 1;
}

}  // namespace
}  // namespace wnd

using namespace wnd;

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWnd* w = Find(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      return 1;
    case WM_NCCALCSIZE: {
      TRect* r =
          wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<TRect*>(lParam);
      if (!r) return 0;
      const TNcLayout l = NcLayout(w, {0, 0, r->Width(), r->Height()});
      *r = {r->Left + l.Client.Left, r->Top + l.Client.Top, r->Left + l.Client.Right,
            r->Top + l.Client.Bottom};
      return 0;
    }
    case WM_NCHITTEST: {
      const TPoint o = ScreenOrigin(w);
      return DefaultHitTest(w, {GetXLParam(lParam) - o.X, GetYLParam(lParam) - o.Y});
    }
    case WM_NCPAINT:
      PaintNonClient(w, nullptr);
      return 0;
    case WM_NCACTIVATE:
      w->NcActive = wParam != 0;
      if (IsReallyVisible(w)) PaintNonClient(w, nullptr);
      return 1;
    case WM_ACTIVATE:
      if (LoWord(wParam) != WA_INACTIVE && !HiWord(wParam)) {
        HWND f = GetFocus();
        if (!f || (f != hwnd && !IsChild(hwnd, f))) SetFocus(hwnd);
      }
      return 0;
    case WM_MOUSEACTIVATE:
      if (w->Parent) {
        if (LRESULT r = SendMessage(w->Parent->Handle(), WM_MOUSEACTIVATE, wParam, lParam)) return r;
      }
      return MA_ACTIVATE;
    case WM_SETCURSOR:
      return OnSetCursor(w, wParam, lParam);
    case WM_SETTEXT:
      w->Text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      if (w->Top) Backend().SetNativeTitle(w->Top->Native, w->Text);
      if (IsReallyVisible(w) && (w->Style & WS_CAPTION) == WS_CAPTION) SetNcPaint(w, true);
      return 1;
    case WM_GETTEXT: {
      if (wParam <= 0 || !lParam) return 0;
      const size_t n = std::min(w->Text.size(), static_cast<size_t>(wParam - 1));
      std::memcpy(reinterpret_cast<char*>(lParam), w->Text.data(), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->Text.size());
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return OnEraseBackground(w, wParam);
    case WM_WINDOWPOSCHANGED:
      if (lParam) OnWindowPosChanged(w, reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      return OnSysCommand(w, wParam, lParam);
    case WM_NCLBUTTONDOWN:
      return OnNcLButtonDown(w, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
      return OnNcLButtonDblClk(w, wParam, lParam);
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && (lParam & KF_ALTDOWN_BIT))
        SendMessage(Root(w)->Handle(), WM_SYSCOMMAND, SC_CLOSE);
      // Alt with a letter, a digit or the space bar opens the menu by its
      // accelerator (key codes, so it works whatever text the keys type).
      if ((lParam & KF_ALTDOWN_BIT) && !(lParam & KF_REPEAT_BIT) && GetKeyState(VK_CONTROL) >= 0 &&
          ((wParam >= 'A' && wParam <= 'Z') || (wParam >= '0' && wParam <= '9') || wParam == VK_SPACE))
        SendMessage(Root(w)->Handle(), WM_SYSCOMMAND, SC_KEYMENU,
                    wParam == VK_SPACE                 ? ' '
                    : (wParam >= 'A' && wParam <= 'Z') ? wParam + 32
                                                       : wParam);
      if (wParam == VK_F10 && !(lParam & KF_REPEAT_BIT)) {
        if (GetKeyState(VK_SHIFT) < 0)
          SendMessage(hwnd, WM_CONTEXTMENU, HwndToInt(hwnd), PointToLParam(-1, -1));
        else
          SendMessage(Root(w)->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSKEYUP:
      if ((wParam == VK_MENU || wParam == VK_LMENU || wParam == VK_RMENU) && AltTapped())
        SendMessage(Root(w)->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 0);
      return 0;
    case WM_SYSCHAR:
      // Letters beyond ASCII come only as text.
      if (wParam >= 0x80) SendMessage(Root(w)->Handle(), WM_SYSCOMMAND, SC_KEYMENU, wParam);
      return 0;
    case WM_RBUTTONUP: {
      // A right click asks for the context menu at the pointer.
      TPoint p{GetXLParam(lParam), GetYLParam(lParam)};
      ClientToScreen(hwnd, &p);
      SendMessage(hwnd, WM_CONTEXTMENU, HwndToInt(hwnd), PointToLParam(p.X, p.Y));
      return 0;
    }
    case WM_NCRBUTTONUP:
      if (wParam == HTCAPTION || wParam == HTSYSMENU) {
        // A right click on the caption opens the system menu there.
        if (w->Style & WS_SYSMENU) TrackSystemMenu(hwnd, {GetXLParam(lParam), GetYLParam(lParam)}, false);
        return 0;
      }
      SendMessage(hwnd, WM_CONTEXTMENU, HwndToInt(hwnd), lParam);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_APPS) SendMessage(hwnd, WM_CONTEXTMENU, HwndToInt(hwnd), PointToLParam(-1, -1));
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
      // Unhandled, they travel up to the parent.
      return w->Parent ? SendMessage(w->Parent->Handle(), msg, wParam, lParam) : 0;
    case WM_CANCELMODE:
      if (S().Loop.Hwnd == hwnd) CancelLoop();
      if (S().Capture == hwnd) ReleaseCapture();
      return 0;
    case WM_NOTIFYFORMAT:
      return 1;
    case WM_SETREDRAW:
      // Invalidations still collect; they paint once redrawing is back on.
      w->NoRedraw = wParam == 0;
      return 0;
    case WM_SETICON:
      return SetWindowIcon(w, wParam, lParam);
    case WM_GETICON:
      return GetWindowIcon(w, wParam);
    default:
      return 0;
  }
}

}  // namespace velmora
