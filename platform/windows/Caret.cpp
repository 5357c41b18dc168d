// The caret: one per program, drawn by inverting its rectangle and blinking
// on a timer (530 ms).
#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {
namespace {

struct TCaret {
  HWND Hwnd = nullptr;
  int Width = 1, Height = 1;
  TPoint Pos;
  // Starts at 1, so a new caret stays invisible until ShowCaret brings the count to 0.
  int HideCount = 1;  // shown when 0
  bool On = false;    // drawn right now
  uintptr_t Timer = 0;
};

TCaret& C() {
  static TCaret caret;
  return caret;
}

// Inverting the same rectangle twice restores the pixels, so drawing and erasing are one
// operation. Callers go through SetOn, which keeps On in step with the screen.
void Invert() {
  TCaret& c = C();
  HDC dc = GetDC(c.Hwnd);
  if (!dc) return;
  InvertRect(dc, Bounds(c.Pos.X, c.Pos.Y, c.Width, c.Height));
  ReleaseDC(c.Hwnd, dc);
}

void SetOn(bool on) {
  TCaret& c = C();
  if (c.On == on || !IsWindow(c.Hwnd)) return;
  Invert();
  c.On = on;
}

void Blink(HWND, UINT, uintptr_t, DWORD) {
  TCaret& c = C();
  if (!IsWindow(c.Hwnd)) return;
  // A hidden caret is driven to off; a visible one changes state at each tick.
  SetOn(c.HideCount == 0 && !c.On);
}

// A caret that moves or appears shows at once and blinks from then on, so
// that it never vanishes while the user types.
void ShowNow() {
  TCaret& c = C();
  if (c.HideCount != 0) return;
  SetOn(true);
  if (c.Timer) KillTimer(nullptr, c.Timer);
  c.Timer = SetTimer(nullptr, 0, GetCaretBlinkTime(), Blink);
}

}  // namespace

void CaretBeforePaint(HWND hwnd) {
  // The caret is taken off before its window paints, so that a later inversion does not work on
  // half-changed pixels. The next tick can draw it again.
  if (C().Hwnd == hwnd) SetOn(false);
}

void ResetCaret() {
  if (C().Timer) KillTimer(nullptr, C().Timer);
  C() = TCaret{};
}

}  // namespace wnd

using namespace wnd;

bool CreateCaret(HWND hwnd, int width, int height) {
  if (!IsWindow(hwnd)) return false;
  DestroyCaret();
  TCaret& c = C();
  c.Hwnd = hwnd;
  c.Width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
  c.Height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
  c.Timer = SetTimer(nullptr, 0, GetCaretBlinkTime(), Blink);
  return true;
}

bool DestroyCaret() {
  TCaret& c = C();
  if (!c.Hwnd) return false;
  // Erase first: ResetCaret clears the window and position that Invert needs.
  SetOn(false);
  ResetCaret();
  return true;
}

bool SetCaretPos(int x, int y) {
  TCaret& c = C();
  if (!c.Hwnd) return false;
  SetOn(false);
  c.Pos = {x, y};
  ShowNow();
  // Input methods place their candidate window next to the caret.
  TPoint s{x, y};
  if (ClientToScreen(c.Hwnd, &s)) Backend().StartTextInput(Bounds(s.X, s.Y, c.Width, c.Height));
  return true;
}

bool GetCaretPos(TPoint* pt) {
  if (!pt || !C().Hwnd) return false;
  *pt = C().Pos;
  return true;
}

bool ShowCaret(HWND hwnd) {
  TCaret& c = C();
  if (!c.Hwnd || (hwnd && hwnd != c.Hwnd)) return false;
  if (c.HideCount > 0 && --c.HideCount == 0) ShowNow();
  return true;
}

bool HideCaret(HWND hwnd) {
  TCaret& c = C();
  if (!c.Hwnd || (hwnd && hwnd != c.Hwnd)) return false;
  ++c.HideCount;
  SetOn(false);
  return true;
}

UINT GetCaretBlinkTime() {
  return 530;
}

}  // namespace velmora
