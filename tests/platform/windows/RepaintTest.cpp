// Paints asked for while a window paints: what a window invalidates after
// BeginPaint took its update area is a new update area with a paint of its
// own; the guard against endless repaints holds back only windows whose
// paints keep asking for more, and what it holds back is painted in a later
// pass. Everything is read back from the window surfaces.
#include <functional>
#include <string>

#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

// A window procedure given by the test; it receives what the window class gets.
std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> gProc;
LRESULT ScriptedProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (gProc) return gProc(h, m, w, l);
  return DefWindowProc(h, m, w, l);
}

void Fill(HDC dc, HWND h, TColor color) {
  TRect r;
  GetClientRect(h, &r);
  HBRUSH b = CreateSolidBrush(color);
  FillRect(dc, r, b);
  DeleteObject(b);
}

class RepaintTest : public WindowTest {
 protected:
  RepaintTest() {
    static bool registered = false;
    if (!registered) {
      WNDCLASS wc;
      wc.lpfnWndProc = ScriptedProc;
      wc.lpszClassName = "TestScripted";
      RegisterClass(wc);
      registered = true;
    }
  }
  ~RepaintTest() override { gProc = nullptr; }
  static HWND Popup(int x, int y, int w, int h, DWORD extra = 0) {
    return CreateWindowEx(0, "TestScripted", "", WS_POPUP | WS_VISIBLE | extra, x, y, w, h, nullptr, 0,
                          nullptr);
  }
};

enum class TWhen { BeforeBeginPaint, BetweenBeginAndEnd, AfterEndPaint, WithoutBeginPaint };
enum class TDelivery { Pump, UpdateWindow };

// A window's first paint invalidates the top-left corner of its client at a
// given moment; every paint fills with the colour of its number.
TEST_F(RepaintTest, AnInvalidationMadeWhileAWindowPaintsIsKept) {
  struct TCase {
    TWhen When;
    TDelivery Delivery;
    int Paints;        // WM_PAINTs the window gets
    TColor Corner;     // what the corner shows in the end (clNone: as the new surface shows)
    TColor Elsewhere;  // and the rest of the client
  };
  const TCase cases[] = {
      // BeginPaint takes what was invalidated before it: one paint serves.
      {TWhen::BeforeBeginPaint, TDelivery::Pump, 1, clRed, clRed},
      {TWhen::BetweenBeginAndEnd, TDelivery::Pump, 2, clLime, clRed},
      {TWhen::AfterEndPaint, TDelivery::Pump, 2, clLime, clRed},
      {TWhen::BetweenBeginAndEnd, TDelivery::UpdateWindow, 2, clLime, clRed},
      {TWhen::AfterEndPaint, TDelivery::UpdateWindow, 2, clLime, clRed},
      // A procedure that never takes its update area is not asked again.
      {TWhen::WithoutBeginPaint, TDelivery::Pump, 1, clNone, clNone},
      {TWhen::WithoutBeginPaint, TDelivery::UpdateWindow, 1, clNone, clNone},
  };
  for (const TCase& c : cases) {
    const std::string name = "case " + std::to_string(&c - cases);
    THeadlessDesktop desk;
    int paints = 0;
    gProc = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_ERASEBKGND) return 1;
      if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
      ++paints;
      const TRect corner = Rect(0, 0, 10, 10);
      const bool first = paints == 1;
      if (first && c.When == TWhen::BeforeBeginPaint) InvalidateRect(h, &corner, false);
      if (c.When == TWhen::WithoutBeginPaint) {
        if (first) InvalidateRect(h, &corner, false);
        return 0;
      }
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      if (first && c.When == TWhen::BetweenBeginAndEnd) InvalidateRect(h, &corner, false);
      Fill(dc, h, first ? clRed : clLime);
      EndPaint(h, &ps);
      if (first && c.When == TWhen::AfterEndPaint) InvalidateRect(h, &corner, false);
      return 0;
    };
    HWND h = Popup(0, 0, 40, 30);
    if (c.Delivery == TDelivery::UpdateWindow)
      UpdateWindow(h);
    else
      ProcessPendingMessages();
    const TPixelImage shot = CaptureWindow(h);
    EXPECT_EQ(paints, c.Paints) << name;
    if (c.Corner != clNone) {
      EXPECT_EQ(shot.Pixel(5, 5), Rgb(c.Corner)) << name;
      EXPECT_EQ(shot.Pixel(20, 20), Rgb(c.Elsewhere)) << name;
    }
    ProcessPendingMessages();
    EXPECT_EQ(paints, c.Paints) << name << ": nothing more to paint";
    gProc = nullptr;
  }
}

// A form whose many children all change shape in their first paint: each
// change asks the form to repaint what the child uncovered. The form paints
// far more often than the guard's few paints, yet all of it within one pass.
TEST_F(RepaintTest, ManyChildrenChangingShapeAtOnceAllPaintInOnePass) {
  constexpr int kChildren = 30;
  gProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_ERASEBKGND) return 1;
    if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    const bool child = GetParent(h) != nullptr;
    Fill(dc, h, child ? clRed : clWhite);
    EndPaint(h, &ps);
    TRect r;
    GetClientRect(h, &r);
    if (child && r.Width() > 10) SetWindowPos(h, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
    return 0;
  };
  HWND form = Popup(0, 0, 300, 100, WS_CLIPCHILDREN);
  for (int i = 0; i < kChildren; ++i)
    CreateWindowEx(0, "TestScripted", "", WS_CHILD | WS_VISIBLE, (i % 10) * 30, (i / 10) * 30, 20, 20, form,
                   0, nullptr);
  ProcessPendingMessages();
  const TPixelImage shot = CaptureWindow(form);
  for (int i = 0; i < kChildren; ++i) {
    const int x = (i % 10) * 30, y = (i / 10) * 30;
    EXPECT_EQ(shot.Pixel(x + 5, y + 5), Rgb(clRed)) << "child " << i;
    EXPECT_EQ(shot.Pixel(x + 15, y + 15), Rgb(clWhite)) << "what child " << i << " uncovered";
  }
}

// Windows whose paints keep asking for repaints, of themselves or of each
// other: each pass paints a few rounds and returns; asking that ends is
// painted to its end in later passes (each window's last paint comes after
// the last ask for it); other windows paint meanwhile.
TEST_F(RepaintTest, RepaintsHeldBackByTheGuardArePaintedInLaterPasses) {
  struct TCase {
    const char* Name;
    bool AskEachOther;  // else each asks for itself
    int Asks;           // repaints asked in all, each window; a large number is endless
  };
  const TCase cases[] = {
      {"asks for itself, 20 times", false, 20},
      {"two ask for each other, 20 times", true, 20},
      {"asks for itself without end", false, 1 << 30},
      {"two ask for each other without end", true, 1 << 30},
  };
  for (const TCase& c : cases) {
    THeadlessDesktop desk;
    HWND loop[2] = {};
    int asksLeft[2] = {c.Asks, c.Asks}, asked[2] = {}, paints[2] = {};
    int quietPaints = 0;
    gProc = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_ERASEBKGND) return 1;
      if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
      const int i = h == loop[0] ? 0 : h == loop[1] ? 1 : -1;
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      Fill(dc, h, i >= 0 && asked[i] == c.Asks ? clLime : clRed);
      EndPaint(h, &ps);
      if (i < 0) return ++quietPaints, 0;
      ++paints[i];
      if (asksLeft[i] > 0) {
        --asksLeft[i];
        const int target = c.AskEachOther ? 1 - i : i;
        ++asked[target];
        InvalidateRect(loop[target], nullptr, false);
      }
      return 0;
    };
    loop[0] = Popup(0, 0, 30, 30);
    loop[1] = Popup(40, 0, 30, 30);
    HWND quiet = Popup(80, 0, 30, 30);
    ProcessPendingMessages();
    EXPECT_LE(paints[0] + paints[1], 2 * 9) << c.Name << ": the first pass returns after a few paints";
    EXPECT_EQ(quietPaints, 1) << c.Name;
    InvalidateRect(quiet, nullptr, false);
    ProcessPendingMessages();
    EXPECT_EQ(quietPaints, 2) << c.Name << ": another window paints in the next pass";
    for (int pass = 0; pass < 10; ++pass) ProcessPendingMessages();
    if (c.Asks > 1000) {
      EXPECT_LE(paints[0] + paints[1], 2 * 9 * 12) << c.Name;
    } else {
      EXPECT_EQ(asksLeft[0] + asksLeft[1], 0) << c.Name;
      EXPECT_EQ(CaptureWindow(loop[0]).Pixel(5, 5), Rgb(clLime)) << c.Name;
      EXPECT_EQ(CaptureWindow(loop[1]).Pixel(5, 5), Rgb(clLime)) << c.Name;
      const int before = paints[0] + paints[1];
      ProcessPendingMessages();
      EXPECT_EQ(paints[0] + paints[1], before) << c.Name << ": nothing left to paint";
    }
    gProc = nullptr;
  }
}

}  // namespace
}  // namespace velmora::test
