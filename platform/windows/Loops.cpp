// The move and size loops and the caption-button tracking of the default
// window procedure. They are driven by mouse capture, not by a nested
// message loop: the window system feeds them the pointer while they run, so
// the headless desktop can drag a window step by step.
#include <algorithm>

#include "platform/windows/Wnd_p.h"

namespace velmora::wnd {

namespace {

constexpr int kKeyStep = 8;  // pixels per arrow key in the keyboard loops

// Fills the limits from the system metrics first, so a window that ignores WM_GETMINMAXINFO still
// gets usable ones. The message runs window code that may destroy h, which is why the mouse loop
// looks the window up again after this call.
MINMAXINFO TrackLimits(HWND h) {
  MINMAXINFO mmi;
  mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  mmi.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  mmi.ptMaxSize = mmi.ptMaxTrackSize;
  SendMessage(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  return mmi;
}

// The rectangle after moving the edges of `edge` (WMSZ_*) by d, kept within the track limits.
TRect SizedRect(const TRect& r, int edge, TPoint d, const MINMAXINFO& mmi) {
  TRect n = r;
  const bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
  const bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
  const bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
  const bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
  // std::clamp needs lo <= hi, so the upper limit is raised to the lower one when they cross, and
  // the minimum wins.
  auto clampLen = [](int len, int lo, int hi) { return std::clamp(len, lo, std::max(lo, hi)); };
  // The opposite edge stays fixed and the length is clamped, so a window at its limit does not
  // slide. With Left 100, Right 300, d.X 150 and a minimum of 120, the wanted width 50 becomes 120
  // and Left becomes 180.
  if (left) n.Left = n.Right - clampLen(r.Width() - d.X, mmi.ptMinTrackSize.X, mmi.ptMaxTrackSize.X);
  if (right) n.Right = n.Left + clampLen(r.Width() + d.X, mmi.ptMinTrackSize.X, mmi.ptMaxTrackSize.X);
  if (top) n.Top = n.Bottom - clampLen(r.Height() - d.Y, mmi.ptMinTrackSize.Y, mmi.ptMaxTrackSize.Y);
  if (bottom) n.Bottom = n.Top + clampLen(r.Height() + d.Y, mmi.ptMinTrackSize.Y, mmi.ptMaxTrackSize.Y);
  return n;
}

void ApplyRect(HWND h, const TRect& r) {
  SetWindowPos(h, nullptr, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void EndLoop(bool restore) {
  TState& s = S();
  const TLoop lp = s.Loop;
  // Cleared before the calls below, because they can run window code; a nested CancelLoop then
  // finds no loop and returns. The copy in lp carries the rest.
  s.Loop = {};
  if (lp.Kind == TLoopKind::None) return;
  if (restore && Find(lp.Hwnd) &&
      (lp.Kind == TLoopKind::Move || lp.Kind == TLoopKind::Size || lp.Kind == TLoopKind::KeyMove ||
       lp.Kind == TLoopKind::KeySize))
    ApplyRect(lp.Hwnd, lp.StartRect);
  // Keyboard loops take no capture, and another window may hold it by now, so it is released only
  // while it is still with this loop's window.
  if (s.Capture == lp.Hwnd) ReleaseCapture();
  TWnd* w = Find(lp.Hwnd);
  if (!w) return;
  if (lp.Kind == TLoopKind::CaptionButton || lp.Kind == TLoopKind::ScrollBar) {
    SetNcPaint(w, IsReallyVisible(w));
    return;
  }
  SendMessage(lp.Hwnd, WM_EXITSIZEMOVE);
}

intptr_t CaptionCommand(const TWnd* w, int hit) {
  switch (hit) {
    case HTCLOSE:
      return SC_CLOSE;
    case HTMINBUTTON:
      return w->Minimized ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON:
      return (w->Maximized || w->Minimized) ? SC_RESTORE : SC_MAXIMIZE;
    case HTHELP:
      return SC_CONTEXTHELP;
    default:
      return 0;
  }
}

}  // namespace

bool LoopActive() {
  return S().Loop.Kind != TLoopKind::None && Find(S().Loop.Hwnd);
}

void CancelLoop() {
  EndLoop(false);
}

void StartLoop(HWND h, TLoopKind kind, int code, TPoint screen) {
  TWnd* w = Find(h);
  if (!w) return;
  if (LoopActive()) EndLoop(false);
  TLoop lp;
  lp.Kind = kind;
  lp.Hwnd = h;
  lp.Code = code;
  lp.Start = screen;
  lp.StartRect = w->Rect;
  // A caption button starts out pressed; HandleLoopMouse changes this as the pointer leaves and
  // re-enters the button.
  lp.Pressed = kind == TLoopKind::CaptionButton;
  if (kind != TLoopKind::KeyMove && kind != TLoopKind::KeySize) SetCapture(h);
  // Stored before WM_ENTERSIZEMOVE goes out, so a handler that calls CancelLoop ends this loop.
  S().Loop = lp;
  if (kind == TLoopKind::CaptionButton) {
    if ((w = Find(h))) SetNcPaint(w, IsReallyVisible(w));
    return;
  }
  SendMessage(h, WM_ENTERSIZEMOVE);
}

void HandleLoopMouse(UINT msg, TPoint screen) {
  TState& s = S();
  TLoop& lp = s.Loop;
  HWND h = lp.Hwnd;
  TWnd* w = Find(h);
  if (!w) {
    s.Loop = {};
    return;
  }
  switch (lp.Kind) {
    case TLoopKind::ScrollBar:
      ScrollLoopMouse(msg, screen);
      return;
    case TLoopKind::CaptionButton: {
      const int hit = static_cast<int>(SendMessage(h, WM_NCHITTEST, 0, PointToLParam(screen.X, screen.Y)));
      if (!Find(h)) return;
      const bool over = hit == s.Loop.Code;
      if (msg == WM_LBUTTONUP) {
        // EndLoop clears s.Loop, so the button code is saved first. The loop is over before
        // WM_SYSCOMMAND is sent, which lets the command start a loop of its own.
        const int code = s.Loop.Code;
        EndLoop(false);
        if (over && (w = Find(h)))
          SendMessage(h, WM_SYSCOMMAND, CaptionCommand(w, code), PointToLParam(screen.X, screen.Y));
        return;
      }
      if (over != s.Loop.Pressed) {
        s.Loop.Pressed = over;
        SetNcPaint(w, IsReallyVisible(w));
      }
      return;
    }
    case TLoopKind::Move:
    case TLoopKind::Size: {
      // Measured from the start point, not the last event, so clamped or adjusted steps do not add
      // up. From (100, 100) to (130, 90) d is (30, -10).
      const TPoint d{screen.X - lp.Start.X, screen.Y - lp.Start.Y};
      TRect r = lp.StartRect;
      if (lp.Kind == TLoopKind::Move) {
        OffsetRect(r, d.X, d.Y);
        SendMessage(h, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
      } else {
        const MINMAXINFO mmi = TrackLimits(h);
        if (!Find(h)) return;
        r = SizedRect(s.Loop.StartRect, s.Loop.Code, d, mmi);
        SendMessage(h, WM_SIZING, s.Loop.Code, reinterpret_cast<LPARAM>(&r));
      }
      // The handlers may have destroyed the window or ended the loop; r must not be applied then.
      if (!Find(h) || s.Loop.Hwnd != h) return;
      ApplyRect(h, r);
      if (msg == WM_LBUTTONUP) EndLoop(false);
      return;
    }
    default:
      return;
  }
}

bool HandleLoopKey(int vk) {
  TState& s = S();
  TLoop& lp = s.Loop;
  if (vk == VK_ESCAPE) {
    EndLoop(true);
    return true;
  }
  // During a mouse loop other keys are swallowed; during a scroll bar loop they are passed on.
  if (lp.Kind != TLoopKind::KeyMove && lp.Kind != TLoopKind::KeySize) return lp.Kind != TLoopKind::ScrollBar;
  if (vk == VK_RETURN) {
    EndLoop(false);
    return true;
  }
  TWnd* w = Find(lp.Hwnd);
  if (!w) return true;
  TPoint d{0, 0};
  if (vk == VK_LEFT)
    d.X = -kKeyStep;
  else if (vk == VK_RIGHT)
    d.X = kKeyStep;
  else if (vk == VK_UP)
    d.Y = -kKeyStep;
  else if (vk == VK_DOWN)
    d.Y = kKeyStep;
  else
    return true;
  // Each key starts from the current rectangle, unlike a mouse step, so presses add up: three
  // right arrows in a move loop shift the window 24 pixels.
  TRect r = w->Rect;
  if (lp.Kind == TLoopKind::KeyMove) {
    OffsetRect(r, d.X, d.Y);
  } else {
    // Keyboard sizing moves the right and bottom edges.
    const MINMAXINFO mmi = TrackLimits(lp.Hwnd);
    r = SizedRect(r, WMSZ_BOTTOMRIGHT, d, mmi);
  }
  ApplyRect(lp.Hwnd, r);
  return true;
}

}  // namespace velmora::wnd
