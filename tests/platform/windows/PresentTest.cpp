// What reaches the screen: after the loop runs, the desktop picture of a
// window equals its surface, however little or much was painted.
#include <functional>

#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

class PresentTest : public WindowTest {
 public:
  // A borderless popup with 6 x 4 children of 40 x 40 pixels, 10 apart.
  HWND Top = MakeTop(100, 100, 300, 200, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, "TestFill");
  std::vector<HWND> Kids;
  PresentTest() {
    SetWindowLongPtr(Top, GWLP_USERDATA, clWhite);
    for (int i = 0; i < 24; ++i)
      Kids.push_back(MakeChild(Top, 5 + (i % 6) * 50, 5 + (i / 6) * 50, 40, 40, clRed));
    ProcessPendingMessages();
  }
  void Recolour(HWND h, TColor c) {
    SetWindowLongPtr(h, GWLP_USERDATA, c);
    InvalidateRect(h, nullptr, false);
  }
  // The screen against the surface, colour channels only.
  int Mismatches() {
    const TPixelImage screen = CaptureScreen(Bounds(100, 100, 300, 200));
    const TPixelImage surface = CaptureWindow(Top);
    int bad = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x)
        bad += (screen.Pixel(x, y) & 0xFFFFFF) != (surface.Pixel(x, y) & 0xFFFFFF);
    return bad;
  }
};

TEST_F(PresentTest, TheScreenShowsTheSurfaceAfterEveryKindOfPaint) {
  struct TCase {
    const char* Name;
    std::function<void(PresentTest&)> Change;
  };
  const TCase cases[] = {
      {"two children far apart",
       [](PresentTest& t) { t.Recolour(t.Kids.front(), clBlue), t.Recolour(t.Kids.back(), clLime); }},
      {"two neighbours",
       [](PresentTest& t) { t.Recolour(t.Kids[7], clYellow), t.Recolour(t.Kids[8], clNavy); }},
      {"every child",
       [](PresentTest& t) {
         for (HWND k : t.Kids) t.Recolour(k, clFuchsia);
       }},
      {"the parent around its children", [](PresentTest& t) { t.Recolour(t.Top, clGray); }},
      {"a shaped child",
       [](PresentTest& t) {
         SetWindowRgn(t.Kids[3], CreateEllipticRgn(0, 0, 40, 40), true);
         t.Recolour(t.Kids[3], clTeal);
         t.Recolour(t.Kids[20], clMaroon);
       }},
      {"a child moved across", [](PresentTest& t) { MoveWindow(t.Kids[0], 180, 120, 40, 40, true); }},
      {"a device context outside painting",
       [](PresentTest& t) {
         HDC dc = GetDC(t.Top);
         HBRUSH b = CreateSolidBrush(clOlive);
         FillRect(dc, {0, 0, 300, 3}, b);
         FillRect(dc, {0, 197, 300, 200}, b);
         DeleteObject(b);
         ReleaseDC(t.Top, dc);
       }},
  };
  for (const TCase& c : cases) {
    c.Change(*this);
    ProcessPendingMessages();
    EXPECT_EQ(Mismatches(), 0) << c.Name;
  }
}

TEST_F(PresentTest, DrawingThroughAKeptDeviceContextShowsWithTheNextPresent) {
  // A DC taken before one present and drawn with after it marks nothing; the
  // next present still covers everything the dirty parts span.
  HDC kept = GetDC(Top);
  ProcessPendingMessages();
  HBRUSH b = CreateSolidBrush(clBlue);
  FillRect(kept, {145, 95, 150, 100}, b);
  DeleteObject(b);
  Recolour(Kids.front(), clLime);
  Recolour(Kids.back(), clLime);
  ProcessPendingMessages();
  EXPECT_EQ(Desk.Pixel(100 + 147, 100 + 97), Rgb(clBlue));
  ReleaseDC(Top, kept);
  EXPECT_EQ(Mismatches(), 0);
}

}  // namespace
}  // namespace velmora::test
