/*
 * Windows made here with the default classes append every message they get to one list, which the
 * tests read back by kind or by window. A filling window looks up its colour each time it paints,
 * so a test recolours it by storing a new value and invalidating. The fixture gives each test its
 * own desktop and empties the list around it; tests empty it again after set-up, since creating
 * windows logs messages too.
 */
#pragma once
// Shared by the window-system tests: a message log, window classes that log
// or fill their client with a colour, and small constructors.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/windows/HeadlessDesktop.h"
#include "platform/windows/Windows.h"

namespace velmora::test {

struct TLogEntry {
  HWND Hwnd;
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
};

inline std::vector<TLogEntry>& Log() {
  static std::vector<TLogEntry> log;
  return log;
}

// The logged messages of the listed kinds, in order.
inline std::vector<std::pair<HWND, UINT>> Logged(std::initializer_list<UINT> kinds) {
  std::vector<std::pair<HWND, UINT>> r;
  for (const TLogEntry& e : Log())
    if (std::find(kinds.begin(), kinds.end(), e.Msg) != kinds.end()) r.emplace_back(e.Hwnd, e.Msg);
  return r;
}

inline int CountOf(HWND h, UINT msg) {
  return static_cast<int>(std::count_if(Log().begin(), Log().end(),
                                        [&](const TLogEntry& e) { return e.Hwnd == h && e.Msg == msg; }));
}

// A TColor has red in its low byte and a captured pixel in bits 16 to 23, so the ends swap:
// 0x030201 becomes 0x010203. System colours such as clBtnFace are resolved first.
inline uint32_t Rgb(TColor c) {
  c = ColorToRGB(c);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

inline LRESULT LoggingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  Log().push_back({h, m, w, l});
  return DefWindowProc(h, m, w, l);
}

// Paints its client in the colour stored in GWLP_USERDATA.
inline LRESULT FillProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  Log().push_back({h, m, w, l});
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    TRect r;
    GetClientRect(h, &r);
    HBRUSH b = CreateSolidBrush(static_cast<TColor>(GetWindowLongPtr(h, GWLP_USERDATA)));
    FillRect(dc, r, b);
    DeleteObject(b);
    EndPaint(h, &ps);
    return 0;
  }
  // Claims the erase is done, since WM_PAINT covers the whole client.
  if (m == WM_ERASEBKGND) return 1;
  return DefWindowProc(h, m, w, l);
}

inline void RegisterTestClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASS log;
  log.style = CS_DBLCLKS;
  log.lpfnWndProc = LoggingProc;
  log.hbrBackground = clBtnFace;
  log.lpszClassName = "TestLog";
  RegisterClass(log);
  WNDCLASS fill;
  fill.lpfnWndProc = FillProc;
  fill.lpszClassName = "TestFill";
  RegisterClass(fill);
}

inline HWND MakeTop(int x, int y, int w, int h, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                    const char* cls = "TestLog", DWORD ex = 0) {
  RegisterTestClasses();
  return CreateWindowEx(ex, cls, "Test", style, x, y, w, h, nullptr, 0, nullptr);
}

inline HWND MakeChild(HWND parent, int x, int y, int w, int h, TColor color,
                      DWORD style = WS_CHILD | WS_VISIBLE, const char* cls = "TestFill", int id = 0) {
  RegisterTestClasses();
  HWND c = CreateWindowEx(0, cls, "", style, x, y, w, h, parent, id, nullptr);
  SetWindowLongPtr(c, GWLP_USERDATA, color);
  // Makes the child paint with the new colour even if it had painted before the colour was stored.
  InvalidateRect(c, nullptr, true);
  return c;
}

// A fresh desktop with an empty log for each test.
class WindowTest : public ::testing::Test {
 protected:
  // Runs after Desk is built and before a derived fixture creates its windows, so those windows'
  // messages stay in the log until a test clears it.
  WindowTest() { Log().clear(); }
  ~WindowTest() override { Log().clear(); }
  THeadlessDesktop Desk;
};

}  // namespace velmora::test
