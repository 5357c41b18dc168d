// Focus, activation, capture, the keyboard state and the cursor.
// Activation sends WM_NCACTIVATE and WM_ACTIVATE to the old window, then
// WM_ACTIVATEAPP when the program as a whole changes state, then the same
// two to the new window, whose default WM_ACTIVATE takes the focus.
#include <algorithm>

#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {

// Chooses the next active window once `lost` has given up activation: its owner if that is visible
// and enabled, otherwise the highest eligible top-level window. It returns at once while a window
// is still active, so Minimize and ShowWindow call SetActiveWindow(nullptr) first.
void ActivateAfterLoss(HWND lost) {
  TState& s = S();
  if (s.Active) return;
  TWnd* next = nullptr;
  if (TWnd* l = Find(lost); l && l->Owner && IsReallyVisible(l->Owner) && l->Owner->Enabled())
    next = l->Owner;
  if (!next) {
    // TopLevels runs from bottom to top, so the reverse walk meets the topmost window first.
    for (auto it = s.TopLevels.rbegin(); it != s.TopLevels.rend(); ++it) {
      TWnd* t = *it;
      if (t->Handle() == lost || !IsReallyVisible(t) || !t->Enabled() || t->Destroying) continue;
      if (t->ExStyle & (WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW)) continue;
      next = t;
      break;
    }
  }
  if (next) SetActiveWindow(next->Handle());
}

TWnd* ModalOf(TWnd* top) {
  // The topmost visible, enabled window that top owns, directly or through
  // a disabled window in between.
  auto& tops = S().TopLevels;
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    TWnd* t = *it;
    if (t->Owner != top || !IsReallyVisible(t) || t->Destroying) continue;
    if (t->Enabled()) return t;
    if (TWnd* deeper = ModalOf(t)) return deeper;
  }
  return nullptr;
}

void FollowDesktopActivation(TWnd* top) {
  TState& s = S();
  if (!top || top->Destroying || (top->ExStyle & WS_EX_NOACTIVATE)) return;
  if (!top->Enabled()) {
    // The owner of a modal window came forward: the modal one takes the
    // activation back, asked of the desktop once (it answers with a focus
    // event for the modal window, which changes nothing here).
    TWnd* modal = ModalOf(top);
    if (!modal) return;
    if (s.Active != modal->Handle()) SetActiveWindow(modal->Handle());
    if ((modal = ModalOf(top)) && modal->Top && modal->Top->Native)
      Backend().ActivateNativeWindow(modal->Top->Native);
    return;
  }
  if (s.Active == top->Handle()) return;
  const HWND before = s.DesktopActivated;
  s.DesktopActivated = top->Handle();
  SetActiveWindow(top->Handle());
  s.DesktopActivated = before;
}

}  // namespace wnd

using namespace wnd;

HWND SetActiveWindow(HWND hwnd) {
  TState& s = S();
  TWnd* w = nullptr;
  if (hwnd) {
    w = Find(hwnd);
    if (!w) return nullptr;
    w = Root(w);
    if (!w->Enabled() || w->Destroying) return s.Active;
  }
  HWND nh = w ? w->Handle() : nullptr;
  HWND old = s.Active;
  if (nh == old) return old;
  s.Active = nh;
  const bool click = s.ClickActivating;
  if (old && Find(old)) {
    SendMessage(old, WM_NCACTIVATE, 0, HwndToInt(nh));
    if (Find(old)) SendMessage(old, WM_ACTIVATE, MakeLong(WA_INACTIVE, IsIconic(old) ? 1 : 0), HwndToInt(nh));
  }
  const bool appNow = nh != nullptr;
  if (appNow != s.AppActive) {
    s.AppActive = appNow;
    for (HWND t : GetTopLevelWindows()) SendMessage(t, WM_ACTIVATEAPP, appNow ? 1 : 0);
  }
  if (!nh) {
    if (s.Focus) SetFocus(nullptr);
    return old;
  }
  if (s.Active != nh || !Find(nh)) return old;
  if (TWnd* t = Find(nh)) {
    // The activated window comes to the top, with the windows it owns above it.
    auto& tops = s.TopLevels;
    tops.erase(std::remove(tops.begin(), tops.end(), t), tops.end());
    tops.push_back(t);
    LiftOwned(t);
    RestackNatives();
    if (t->Top && t->Top->Native && s.DesktopActivated != nh) Backend().ActivateNativeWindow(t->Top->Native);
  }
  SendMessage(nh, WM_NCACTIVATE, 1, HwndToInt(old));
  if (s.Active == nh && Find(nh))
    SendMessage(nh, WM_ACTIVATE, MakeLong(click ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(nh) ? 1 : 0),
                HwndToInt(old));
  // Focus belongs inside the active window.
  if (s.Active == nh && Find(nh) && s.Focus && s.Focus != nh && !IsChild(nh, s.Focus)) SetFocus(nh);
  return old;
}

HWND GetActiveWindow() {
  return S().Active;
}
HWND GetForegroundWindow() {
  return S().Active;
}
bool SetForegroundWindow(HWND hwnd) {
  return Find(hwnd) && (SetActiveWindow(hwnd), true);
}

HWND SetFocus(HWND hwnd) {
  TState& s = S();
  // The caller gets `original` back, while `prev` is read again further down because activating
  // the root may already have moved the focus.
  const HWND original = s.Focus;
  if (hwnd) {
    TWnd* w = Find(hwnd);
    if (!w || !w->Enabled()) return nullptr;
    TWnd* top = Root(w);
    if (s.Active != top->Handle()) {
      SetActiveWindow(top->Handle());
      if (!Find(hwnd)) return original;
    }
  }
  // The activation above may have put the focus on hwnd already, and then a second WM_SETFOCUS is
  // avoided.
  if (s.Focus == hwnd) return original;
  const HWND prev = s.Focus;
  s.Focus = hwnd;
  if (prev && Find(prev)) SendMessage(prev, WM_KILLFOCUS, HwndToInt(hwnd));
  // A WM_KILLFOCUS handler can redirect the focus or destroy hwnd, so WM_SETFOCUS needs s.Focus
  // still to name a live hwnd.
  if (hwnd && s.Focus == hwnd && Find(hwnd)) SendMessage(hwnd, WM_SETFOCUS, HwndToInt(prev));
  return original;
}

HWND GetFocus() {
  return Find(S().Focus) ? S().Focus : nullptr;
}

HWND SetCapture(HWND hwnd) {
  TState& s = S();
  if (!Find(hwnd)) return nullptr;
  const HWND old = s.Capture;
  // A loop run by another window cannot go on once the mouse belongs to hwnd.
  if (s.Loop.Kind != TLoopKind::None && s.Loop.Hwnd != hwnd) CancelLoop();
  s.Capture = hwnd;
  Backend().SetMouseCapture(true);
  if (old && old != hwnd && Find(old)) SendMessage(old, WM_CAPTURECHANGED, 0, HwndToInt(hwnd));
  return old;
}

bool ReleaseCapture() {
  TState& s = S();
  const HWND old = s.Capture;
  if (!old) return true;
  // Cleared before CancelLoop and WM_CAPTURECHANGED, so a nested ReleaseCapture finds nothing to
  // release and returns early.
  s.Capture = nullptr;
  Backend().SetMouseCapture(false);
  if (s.Loop.Kind != TLoopKind::None && s.Loop.Hwnd == old) CancelLoop();
  if (Find(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return true;
}

HWND GetCapture() {
  return Find(S().Capture) ? S().Capture : nullptr;
}

int16_t GetKeyState(int vk) {
  const uint8_t k = S().Keys[vk & 0xFF];
  // Bit 7 (down) moves to the sign bit and bit 0 (toggle) stays: 0x81 gives 0x8001, which is
  // negative as int16_t.
  return static_cast<int16_t>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

int16_t GetAsyncKeyState(int vk) {
  return static_cast<int16_t>(GetKeyState(vk) & 0x8000);
}

bool GetCursorPos(TPoint* pt) {
  if (!pt) return false;
  *pt = S().MousePos;
  return true;
}

bool SetCursorPos(int x, int y) {
  S().MousePos = {x, y};
  Backend().SetMousePos({x, y});
  return true;
}

HCURSOR SetCursor(HCURSOR cursor) {
  TState& s = S();
  const HCURSOR old = s.Cursor;
  s.Cursor = cursor;
  // An unlisted cursor value is stored and later returned as given, but shown as an arrow.
  TCursorShape shape = TCursorShape::Arrow;
  switch (cursor) {
    case IDC_IBEAM:
      shape = TCursorShape::IBeam;
      break;
    case IDC_WAIT:
      shape = TCursorShape::Wait;
      break;
    case IDC_CROSS:
      shape = TCursorShape::Cross;
      break;
    case IDC_UPARROW:
      shape = TCursorShape::UpArrow;
      break;
    case IDC_SIZENWSE:
      shape = TCursorShape::SizeNWSE;
      break;
    case IDC_SIZENESW:
      shape = TCursorShape::SizeNESW;
      break;
    case IDC_SIZEWE:
      shape = TCursorShape::SizeWE;
      break;
    case IDC_SIZENS:
      shape = TCursorShape::SizeNS;
      break;
    case IDC_SIZEALL:
      shape = TCursorShape::SizeAll;
      break;
    case IDC_NO:
      shape = TCursorShape::No;
      break;
    case IDC_HAND:
      shape = TCursorShape::Hand;
      break;
    case IDC_APPSTARTING:
      shape = TCursorShape::AppStarting;
      break;
    case IDC_HELP:
      shape = TCursorShape::Help;
      break;
    default:
      break;
  }
  Backend().SetCursorShape(shape);
  return old;
}

HCURSOR GetCursor() {
  return S().Cursor;
}
HCURSOR LoadCursor(intptr_t, HCURSOR id) {
  return id;
}
UINT GetDoubleClickTime() {
  // PrepareButtonDown compares with <=, so a second press exactly this long after the first still
  // makes a double click.
  return 500;
}

}  // namespace velmora
