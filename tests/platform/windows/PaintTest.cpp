// Paint order, clipping by siblings, children and window regions, read back
// from the window's surface and from the desktop picture.
#include "WindowTestUtil.h"
#include "platform/graphics/OwnedRgn.h"

namespace velmora::test {
namespace {

// Top's corner is at (100, 100) on the screen, so a screen point is a Top point plus 100 each way.
// With no frame, its client and window coordinates agree.
class PaintTest : public WindowTest {
 protected:
  // A borderless popup: its client is its whole window.
  HWND Top = MakeTop(100, 100, 200, 150, WS_POPUP | WS_VISIBLE, "TestFill");
  PaintTest() { SetWindowLongPtr(Top, GWLP_USERDATA, clWhite); }
  // Runs the loop before reading, so any pending paint lands first. A test that must see the
  // surface without running the loop calls CaptureWindow itself.
  uint32_t At(int x, int y) {
    ProcessPendingMessages();
    return CaptureWindow(Top).Pixel(x, y);
  }
};

TEST_F(PaintTest, ParentsPaintBeforeChildrenOnlyWhenTheQueueIsEmpty) {
  HWND a = MakeChild(Top, 10, 10, 50, 50, clRed);
  HWND b = MakeChild(a, 5, 5, 10, 10, clBlue);
  Log().clear();
  InvalidateRect(Top, nullptr, true);
  EXPECT_TRUE(Logged({WM_PAINT}).empty());  // nothing before the loop runs
  PostMessage(Top, WM_USER);
  MSG m;
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER);  // posted messages come first
  ProcessPendingMessages();
  auto paints = Logged({WM_PAINT});
  ASSERT_EQ(paints.size(), 3u);
  EXPECT_EQ(paints[0].first, Top);
  EXPECT_EQ(paints[1].first, a);
  EXPECT_EQ(paints[2].first, b);
  EXPECT_EQ(At(0, 0), Rgb(clWhite));
  EXPECT_EQ(At(10, 10), Rgb(clRed));
  // b lies in a, so its corner is at 10 + 5 = 15 in Top and its last pixel at 24; at 25 the red of
  // a shows again.
  EXPECT_EQ(At(15, 15), Rgb(clBlue));
  EXPECT_EQ(At(24, 24), Rgb(clBlue));
  EXPECT_EQ(At(25, 24), Rgb(clRed));
}

TEST_F(PaintTest, InvalidationsMergeIntoOnePaint) {
  HWND a = MakeChild(Top, 0, 0, 50, 50, clRed);
  ProcessPendingMessages();
  Log().clear();
  TRect r1{0, 0, 5, 5}, r2{10, 10, 20, 20};
  InvalidateRect(a, &r1, false);
  InvalidateRect(a, &r2, false);
  ProcessPendingMessages();
  EXPECT_EQ(CountOf(a, WM_PAINT), 1);
  ValidateRect(a, nullptr);
  InvalidateRect(a, &r1, false);
  // Validating the same rectangle empties the update region before the loop runs, so no WM_PAINT
  // is made for it.
  ValidateRect(a, &r1);
  Log().clear();
  ProcessPendingMessages();
  EXPECT_EQ(CountOf(a, WM_PAINT), 0);
}

// An update area goes from one rectangle to a region and back as parts are
// added and taken away; what is left is what the window is told to paint.
TEST_F(PaintTest, UpdateAreasFollowInvalidationAndValidation) {
  HWND a = MakeChild(Top, 0, 0, 50, 50, clRed);
  ProcessPendingMessages();
  auto area = [&](std::vector<TRect>* rects) {
    TOwnedRgn rgn(0, 0, 0, 0);
    const int kind = GetUpdateRgn(a, rgn.Get(), false);
    *rects = GetRegionRects(rgn.Get());
    return kind;
  };
  std::vector<TRect> rects;
  const TRect big{5, 5, 30, 30}, inner{10, 10, 20, 20}, apart{40, 40, 45, 45};
  InvalidateRect(a, &inner, false);
  InvalidateRect(a, &inner, false);
  EXPECT_EQ(area(&rects), SIMPLEREGION);
  InvalidateRect(a, &big, false);
  EXPECT_EQ(area(&rects), SIMPLEREGION);
  EXPECT_EQ(rects, std::vector<TRect>{big});
  InvalidateRect(a, &inner, false);
  EXPECT_EQ(area(&rects), SIMPLEREGION) << "a part of the rectangle adds nothing";
  InvalidateRect(a, &apart, false);
  EXPECT_EQ(area(&rects), COMPLEXREGION);
  EXPECT_EQ(rects, (std::vector<TRect>{big, apart}));
  TRect box;
  EXPECT_TRUE(GetUpdateRect(a, &box, false));
  EXPECT_EQ(box, (TRect{5, 5, 45, 45}));
  ValidateRect(a, &apart);
  EXPECT_EQ(area(&rects), SIMPLEREGION);
  EXPECT_EQ(rects, std::vector<TRect>{big});
  const TRect left{0, 0, 15, 50};
  ValidateRect(a, &left);
  EXPECT_EQ(area(&rects), SIMPLEREGION);
  EXPECT_EQ(rects, (std::vector<TRect>{{15, 5, 30, 30}}));
  ValidateRect(a, &inner);
  EXPECT_EQ(area(&rects), COMPLEXREGION) << "a bite out of it makes a region";
  TOwnedRgn rest(15, 5, 30, 30);
  ValidateRgn(a, rest.Get());
  EXPECT_EQ(area(&rects), NULLREGION);
  EXPECT_FALSE(GetUpdateRect(a, &box, false));
  Log().clear();
  ProcessPendingMessages();
  EXPECT_EQ(CountOf(a, WM_PAINT), 0);
  // A region given whole, then painted: the paint is told its box.
  TOwnedRgn two(0, 0, 5, 5);
  two.Union(TRect{20, 20, 25, 25});
  InvalidateRgn(a, two.Get(), false);
  EXPECT_EQ(area(&rects), COMPLEXREGION);
  EXPECT_EQ(rects, (std::vector<TRect>{{0, 0, 5, 5}, {20, 20, 25, 25}}));
  ProcessPendingMessages();
  EXPECT_EQ(CountOf(a, WM_PAINT), 1);
  EXPECT_EQ(area(&rects), NULLREGION);
}

// The lower child spans 10 to 69 and the upper one 40 to 99 both ways, so (50, 50) lies in the
// overlap while (20, 20) and (90, 90) belong to one child each. The later child starts on top.
TEST_F(PaintTest, OverlappingSiblingsClipByZOrder) {
  MakeChild(Top, 10, 10, 60, 60, clRed, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  HWND upper = MakeChild(Top, 40, 40, 60, 60, clLime, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  EXPECT_EQ(At(50, 50), Rgb(clLime));
  EXPECT_EQ(At(20, 20), Rgb(clRed));
  // Bring the lower one up: it now covers the overlap.
  HWND lower = GetWindow(upper, GW_HWNDNEXT);
  SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(At(50, 50), Rgb(clRed));
  EXPECT_EQ(At(90, 90), Rgb(clLime));
}

// A repaint reaches only the update region within what shows of the window:
// a child seen whole, one cut by its parent's edge, one under a sibling.
TEST_F(PaintTest, RepaintStaysInsideTheUpdateAndTheVisiblePart) {
  struct Case {
    const char* name;
    int x, y;              // the child's place in Top (60x60)
    bool covered;          // a sibling over its right half
    TRect update;          // in the child's client
    TPoint painted, kept;  // in Top
  };
  // In the first case the update is the left half, x 10 to 39 in Top, so 20 turns blue and 50
  // stays. In the second the child starts at 170 and Top ends at 199; the update is the upper
  // half, y 10 to 39. In the third the whole client is dirty, but the sibling hides x 40 to 69, so
  // the point at 60 keeps the sibling's colour.
  const Case cases[] = {
      {"whole", 10, 10, false, {0, 0, 30, 60}, {20, 20}, {50, 20}},
      {"cut by the parent", 170, 10, false, {0, 0, 60, 30}, {190, 20}, {190, 50}},
      {"under a sibling", 10, 80, true, {0, 0, 60, 60}, {20, 90}, {60, 90}},
  };
  for (const Case& k : cases) {
    HWND child = MakeChild(Top, k.x, k.y, 60, 60, clRed, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
    HWND over = k.covered
                    ? MakeChild(Top, k.x + 30, k.y, 30, 60, clLime, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS)
                    : nullptr;
    if (over) SetWindowPos(over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Reading through At also finishes the first red paint. Were it still pending, the whole child
    // would be dirty and the next paint would reach the kept point as well.
    const uint32_t keptBefore = At(k.kept.X, k.kept.Y);
    // Storing the colour invalidates nothing, so blue can appear only where the InvalidateRect
    // below lets the paint reach.
    SetWindowLongPtr(child, GWLP_USERDATA, clBlue);
    InvalidateRect(child, &k.update, false);
    EXPECT_EQ(At(k.painted.X, k.painted.Y), Rgb(clBlue)) << k.name;
    EXPECT_EQ(At(k.kept.X, k.kept.Y), keptBefore) << k.name;
    if (over) DestroyWindow(over);
    DestroyWindow(child);
  }
}

TEST_F(PaintTest, ClipChildrenKeepsTheParentOffItsChildren) {
  SetWindowLongPtr(Top, GWL_STYLE, GetWindowLongPtr(Top, GWL_STYLE) | WS_CLIPCHILDREN);
  MakeChild(Top, 20, 20, 30, 30, clRed);
  ProcessPendingMessages();
  HDC dc = GetDC(Top);
  HBRUSH b = CreateSolidBrush(clBlue);
  FillRect(dc, {0, 0, 200, 150}, b);
  DeleteObject(b);
  ReleaseDC(Top, dc);
  EXPECT_EQ(At(25, 25), Rgb(clRed));
  EXPECT_EQ(At(5, 5), Rgb(clBlue));
  // GetDCEx without DCX_CLIPCHILDREN draws over them.
  dc = GetDCEx(Top, nullptr, DCX_CACHE);
  b = CreateSolidBrush(clYellow);
  FillRect(dc, {0, 0, 200, 150}, b);
  DeleteObject(b);
  ReleaseDC(Top, dc);
  // Drawing through a DC makes no window dirty, so the loop run by At does not repaint the child
  // over the yellow.
  EXPECT_EQ(At(25, 25), Rgb(clYellow));
}

TEST_F(PaintTest, ChildRegionClipsPaintingAndHitTesting) {
  HWND c = MakeChild(Top, 50, 50, 40, 40, clRed);
  // Only the left half belongs to the child (window coordinates).
  SetWindowRgn(c, CreateRectRgn(0, 0, 20, 40), true);
  // The region covers x 50 to 69 in Top: 55 is inside it, while 75 is in the child's rectangle but
  // outside the region.
  EXPECT_EQ(At(55, 55), Rgb(clRed));
  EXPECT_EQ(At(75, 55), Rgb(clWhite));  // the parent shows outside the region
  // WindowFromPoint takes screen coordinates, hence the 100 added for Top's place.
  EXPECT_EQ(WindowFromPoint({100 + 55, 100 + 55}), c);
  EXPECT_EQ(WindowFromPoint({100 + 75, 100 + 55}), Top);
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(c, copy), ERROR);
  TRect box;
  GetRgnBox(copy, &box);
  EXPECT_EQ(box, Rect(0, 0, 20, 40));
  DeleteObject(copy);
  SetWindowRgn(c, nullptr, true);
  EXPECT_EQ(At(75, 55), Rgb(clRed));
}

// A paint of the whole client clips to what shows of the window now: its
// shape where it stands, less a sibling over it; a part of the client clips
// to that part too. Each step repaints in a new colour and reads every pixel,
// on the window's surface and as presented.
TEST_F(PaintTest, APaintClipsToTheShapeThePlaceAndTheSiblingsOfNow) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  HWND c = MakeChild(Top, 20, 20, 40, 30, clRed, style);
  SetWindowRgn(c, CreateRoundRectRgn(0, 0, 41, 31, 12, 12), true);
  // At (150, 100) the sibling is clear of every place c takes in the steps; it overlaps c only
  // from the covered step until the uncovered one.
  HWND over = MakeChild(Top, 150, 100, 30, 30, clLime, style);
  SetWindowPos(over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // Each step starts from what the one before left, so their order matters. When covered, c spans
  // 70 to 109 by 40 to 69 and the sibling hides its part from (95, 50) on. The partial update then
  // reaches (75, 44) to (99, 59), less that corner. Growing c leaves its elliptic region as it
  // was, so the added area does not show.
  const struct {
    const char* name;
    void (*change)(HWND c, HWND over);
    TRect update;  // in c's client; empty: all of it
  } steps[] = {
      {"first", [](HWND, HWND) {}, {}},
      {"again", [](HWND, HWND) {}, {}},
      {"moved", [](HWND c, HWND) { MoveWindow(c, 70, 40, 40, 30, true); }, {}},
      {"reshaped", [](HWND c, HWND) { SetWindowRgn(c, CreateEllipticRgn(2, 0, 38, 30), true); }, {}},
      {"covered", [](HWND, HWND over) { MoveWindow(over, 95, 50, 30, 30, true); }, {}},
      {"in part", [](HWND, HWND) {}, {5, 4, 30, 20}},
      {"uncovered", [](HWND, HWND over) { MoveWindow(over, 150, 100, 30, 30, true); }, {}},
      {"grown", [](HWND c, HWND) { MoveWindow(c, 70, 40, 60, 50, true); }, {}},
  };
  // One colour for each step, and none is white, lime or another step's, so a pixel in the current
  // colour was painted in this step. A new step needs a new colour here.
  const TColor colours[] = {clBlue, clYellow, clFuchsia, clAqua, clNavy, clMaroon, clPurple, clTeal};
  int i = 0;
  for (const auto& step : steps) {
    ProcessPendingMessages();
    const TColor colour = colours[i++];
    step.change(c, over);
    SetWindowLongPtr(c, GWLP_USERDATA, colour);
    InvalidateRect(c, step.update.IsEmpty() ? nullptr : &step.update, false);
    ProcessPendingMessages();
    const TPixelImage img = CaptureWindow(Top);
    TRect rc, ro, rt;
    GetWindowRect(c, &rc);
    GetWindowRect(over, &ro);
    GetWindowRect(Top, &rt);
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(c, shape), ERROR);
    for (int y = 0; y < img.Height; ++y)
      for (int x = 0; x < img.Width; ++x) {
        // Regions are relative to the window's corner and the update to the client's; c has no
        // border, so local serves for both.
        const TPoint screen{rt.Left + x, rt.Top + y}, local{screen.X - rc.Left, screen.Y - rc.Top};
        const bool inUpdate = step.update.IsEmpty() || PtInRect(step.update, local);
        const bool shows =
            PtInRect(rc, screen) && PtInRegion(shape, local.X, local.Y) && !PtInRect(ro, screen);
        // Elsewhere only the current colour is ruled out, since the pixel may be white, lime or
        // left from an earlier step: after the partial update the rest of c is still navy.
        if (shows && inUpdate) {
          EXPECT_EQ(img.Pixel(x, y), Rgb(colour)) << step.name << " at " << x << "," << y;
          EXPECT_EQ(Desk.Pixel(screen.X, screen.Y), Rgb(colour)) << step.name << " at " << x << "," << y;
        } else
          EXPECT_NE(img.Pixel(x, y), Rgb(colour)) << step.name << " at " << x << "," << y;
      }
    DeleteObject(shape);
  }
}

// The window DC and the client DC of a window clip to their own areas in any
// order, with a frame around the client or without one.
TEST_F(PaintTest, WindowAndClientDCsClipToTheirAreasInAnyOrder) {
  for (DWORD frame : {DWORD(0), DWORD(WS_BORDER)}) {
    HWND c = MakeChild(Top, 10, 10, 40, 30, clRed, WS_CHILD | WS_VISIBLE | frame);
    TRect client;
    GetClientRect(c, &client);
    const int edge = frame ? 1 : 0;
    // Two rounds make a window DC follow a client DC as well as the other way about, so a clip
    // kept from the previous kind would show.
    for (int round = 0; round < 2; ++round) {
      HDC wdc = GetWindowDC(c);
      TRect box;
      EXPECT_EQ(GetClipBox(wdc, &box), SIMPLEREGION);
      EXPECT_EQ(box, Rect(0, 0, 40, 30)) << frame << " round " << round;
      ReleaseDC(c, wdc);
      HDC cdc = GetDC(c);
      EXPECT_EQ(GetClipBox(cdc, &box), SIMPLEREGION);
      EXPECT_EQ(box, client) << frame << " round " << round;
      // The origin counts from Top's corner, not the screen's, though Top stands at (100, 100).
      EXPECT_EQ(GetDCDeviceOrigin(cdc), (TPoint{10 + edge, 10 + edge})) << frame;
      ReleaseDC(c, cdc);
    }
    EXPECT_EQ(client, Rect(0, 0, 40 - 2 * edge, 30 - 2 * edge));
    DestroyWindow(c);
  }
}

TEST_F(PaintTest, TopLevelRegionShowsTheDesktop) {
  ProcessPendingMessages();
  EXPECT_EQ(Desk.Pixel(150, 150), Rgb(clWhite));
  SetWindowRgn(Top, CreateRectRgn(0, 0, 20, 20), true);
  EXPECT_EQ(Desk.Pixel(105, 105), Rgb(clWhite));
  EXPECT_EQ(Desk.Pixel(150, 150), Desk->DesktopColor());
  EXPECT_EQ(WindowFromPoint({150, 150}), nullptr);
}

TEST_F(PaintTest, HidingAChildRepaintsWhatWasUnderIt) {
  HWND c = MakeChild(Top, 10, 10, 30, 30, clRed);
  EXPECT_EQ(At(20, 20), Rgb(clRed));
  ShowWindow(c, SW_HIDE);
  EXPECT_EQ(At(20, 20), Rgb(clWhite));
  ShowWindow(c, SW_SHOW);
  MoveWindow(c, 100, 10, 30, 30, true);
  EXPECT_EQ(At(20, 20), Rgb(clWhite));
  EXPECT_EQ(At(110, 20), Rgb(clRed));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndPresents) {
  HWND c = MakeChild(Top, 10, 10, 30, 30, clRed);
  ProcessPendingMessages();
  SetWindowLongPtr(c, GWLP_USERDATA, clBlue);
  InvalidateRect(c, nullptr, false);
  UpdateWindow(c);
  // Reads the surface directly, because At would run the loop and hide a paint that UpdateWindow
  // had left undone. Point (120, 120) on the desktop is the same pixel.
  EXPECT_EQ(CaptureWindow(Top).Pixel(20, 20), Rgb(clBlue));
  EXPECT_EQ(Desk->DesktopPixel(120, 120), Rgb(clBlue));
}

TEST_F(PaintTest, DefaultFrameAndCaptionArePainted) {
  HWND f = MakeTop(300, 300, 200, 100);  // the logging class erases with clBtnFace
  ProcessPendingMessages();
  TPixelImage img = CaptureWindow(f);
  EXPECT_EQ(img.Pixel(100, 60), Rgb(clBtnFace));
  // The active caption colour fills the caption between the icon and the buttons.
  EXPECT_EQ(GetActiveWindow(), f);
  EXPECT_EQ(img.Pixel(60, 6), Rgb(clActiveCaption));
  SetActiveWindow(Top);
  ProcessPendingMessages();
  EXPECT_EQ(CaptureWindow(f).Pixel(60, 6), Rgb(clInactiveCaption));
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, UpdateWindowPaintsEveryDirtyDescendant) {
  HWND top = MakeTop(0, 0, 400, 300, WS_POPUP | WS_VISIBLE, "TestFill");
  // Twenty columns by ten rows of 20 pixel squares fill the upper 400 by 200 of top. Even ones are
  // blue and odd ones red, so (395, 195) is in the last, number 199.
  for (int i = 0; i < 200; ++i) MakeChild(top, (i % 20) * 20, (i / 20) * 20, 20, 20, i % 2 ? clRed : clBlue);
  Log().clear();
  UpdateWindow(top);
  EXPECT_EQ(Logged({WM_PAINT}).size(), 201u);
  const TPixelImage img = CaptureWindow(top);
  EXPECT_EQ(img.Pixel(5, 5), Rgb(clBlue));
  EXPECT_EQ(img.Pixel(25, 5), Rgb(clRed));
  EXPECT_EQ(img.Pixel(395, 195), Rgb(clRed));
}

TEST_F(WindowTest, SystemColourChangesAreBroadcastAndRepainted) {
  HWND top = MakeTop(0, 0, 100, 100, WS_POPUP | WS_VISIBLE);  // erases with clBtnFace
  ProcessPendingMessages();
  const int idx[] = {COLOR_BTNFACE};
  const COLORREF val[] = {RGB(1, 2, 3)};
  SetSysColors(1, idx, val);
  // Counted before the loop runs, so the message has to be sent within SetSysColors, not posted.
  EXPECT_EQ(CountOf(top, WM_SYSCOLORCHANGE), 1);
  ProcessPendingMessages();
  // RGB(1, 2, 3) has red in its low byte, 0x030201; a captured pixel has blue there.
  EXPECT_EQ(CaptureWindow(top).Pixel(50, 50), 0x010203u);
}

TEST_F(WindowTest, MetricsHaveTheDocumentedDefaultsAndCanChange) {
  EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 19);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  SetSystemMetric(SM_CYCAPTION, 25);
  HWND top = MakeTop(0, 0, 200, 100);
  TRect c;
  GetClientRectInWindow(top, &c);
  EXPECT_EQ(c.Top, 4 + 25);
  ResetSystemMetrics();
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
}

TEST_F(WindowTest, ZOrderFollowsSetWindowPos) {
  HWND top = MakeTop(0, 0, 200, 200, WS_POPUP | WS_VISIBLE);
  HWND a = MakeChild(top, 0, 0, 10, 10, clRed);
  HWND b = MakeChild(top, 0, 0, 10, 10, clRed);
  HWND c = MakeChild(top, 0, 0, 10, 10, clRed);
  // GetChildWindows lists from the bottom up, and a new child goes on top, so the list begins in
  // creation order.
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{a, b, c}));
  SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{c, a, b}));
  SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // just below b
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{a, c, b}));
  BringWindowToTop(a);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(WindowFromPoint({5, 5}), a);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

int gSelfPaints = 0;
// EndPaint leaves the window clean and the call after it makes the whole client dirty again, so
// each paint asks for another, and a loop that ran until nothing was dirty would not end.
LRESULT SelfInvalidating(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    ++gSelfPaints;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    InvalidateRect(h, nullptr, false);  // a faulty control
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

TEST_F(WindowTest, AWindowThatInvalidatesItselfWhilePaintingCannotHangThePump) {
  WNDCLASS wc;
  wc.lpfnWndProc = SelfInvalidating;
  wc.lpszClassName = "TestSelfInvalidating";
  RegisterClass(wc);
  HWND h =
      CreateWindowEx(0, "TestSelfInvalidating", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, 0, nullptr);
  ASSERT_TRUE(h);
  gSelfPaints = 0;
  ProcessPendingMessages();
  EXPECT_GT(gSelfPaints, 0);
  EXPECT_LE(gSelfPaints, 8);
  Desk->Click(10, 10);  // returns too
  // The count goes on from the first run, so 32 covers that run and whatever the click adds.
  EXPECT_LE(gSelfPaints, 8 * 4);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, AParentInvalidatedAfterItsChildStillPaintsFirst) {
  HWND top = MakeTop(0, 0, 200, 200, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, "TestFill");
  HWND a = MakeChild(top, 0, 0, 50, 50, clRed);
  HWND b = MakeChild(top, 60, 0, 50, 50, clRed);
  ProcessPendingMessages();
  Log().clear();
  // Invalidated in the reverse of the expected order. WS_CLIPCHILDREN keeps top's invalidation
  // from reaching the children, so each window is dirty through its own call alone, and the paints
  // still follow the tree, a before b as created.
  InvalidateRect(b, nullptr, false);
  InvalidateRect(a, nullptr, false);
  InvalidateRect(top, nullptr, false);
  ProcessPendingMessages();
  EXPECT_EQ(Logged({WM_PAINT}),
            (std::vector<std::pair<HWND, UINT>>{{top, WM_PAINT}, {a, WM_PAINT}, {b, WM_PAINT}}));
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, RedrawWindowFlags) {
  HWND top = MakeTop(0, 0, 200, 150);  // framed, logging
  HWND child = MakeChild(top, 0, 0, 20, 20, clRed);
  ProcessPendingMessages();
  Log().clear();
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  EXPECT_EQ(CountOf(top, WM_NCPAINT), 1);  // painted before RedrawWindow returned
  EXPECT_EQ(CountOf(top, WM_PAINT), 1);
  EXPECT_EQ(CountOf(child, WM_PAINT), 1);  // the top has no WS_CLIPCHILDREN
  Log().clear();
  // Marks top alone, then takes the mark back before the loop runs. Without RDW_NOCHILDREN the
  // child would be marked as well, since top does not clip its children.
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
  RedrawWindow(top, nullptr, nullptr, RDW_VALIDATE);
  ProcessPendingMessages();
  EXPECT_EQ(CountOf(top, WM_PAINT), 0);
  EXPECT_EQ(CountOf(child, WM_PAINT), 0);
  TRect r{0, 0, 10, 10};
  RedrawWindow(top, &r, nullptr, RDW_INVALIDATE | RDW_ERASE);
  TRect upd;
  EXPECT_TRUE(GetUpdateRect(top, &upd, false));
  EXPECT_EQ(upd, r);
  ProcessPendingMessages();
  EXPECT_EQ(CountOf(top, WM_ERASEBKGND), 1);
  EXPECT_FALSE(GetUpdateRect(top, &upd, false));
}

}  // namespace
}  // namespace velmora::test
