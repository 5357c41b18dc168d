// The default non-client area: hit-test codes, caption buttons, caption
// double clicks, and the move and size loops driven by dragging.
#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

// 300 x 200 at (100, 100): frame 4, caption 19 (y 4..23), close button
// (277..293, 6..20), maximise (259..275), minimise (243..259), icon (6..22).
class NonClientTest : public WindowTest {
 protected:
  // Both scroll bars are on, which takes 16 pixels from the client at the right (x 280..296) and
  // at the bottom (y 180..196).
  HWND Wnd = MakeTop(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
  // Takes window coordinates and adds the starting position (100, 100), so it holds only while the
  // window has not been moved.
  int Hit(int x, int y) {
    return static_cast<int>(SendMessage(Wnd, WM_NCHITTEST, 0, PointToLParam(100 + x, 100 + y)));
  }
  TRect WindowRect() {
    TRect r;
    GetWindowRect(Wnd, &r);
    return r;
  }
};

TEST_F(NonClientTest, EveryPartAnswersItsCode) {
  struct Case {
    int X, Y, Code;
  };
  // Corners reach along the edges: (10, 2) lies on the top edge and (2, 180) on the left one, yet
  // both answer a corner code. The square where the two bars meet, (288, 188), sizes as the
  // bottom-right corner.
  const Case cases[] = {
      {150, 100, HTCLIENT},   {150, 12, HTCAPTION},      {10, 12, HTSYSMENU},       {285, 12, HTCLOSE},
      {265, 12, HTMAXBUTTON}, {250, 12, HTMINBUTTON},    {1, 100, HTLEFT},          {298, 100, HTRIGHT},
      {150, 1, HTTOP},        {150, 198, HTBOTTOM},      {1, 1, HTTOPLEFT},         {298, 1, HTTOPRIGHT},
      {1, 198, HTBOTTOMLEFT}, {298, 198, HTBOTTOMRIGHT}, {10, 2, HTTOPLEFT},        {2, 180, HTBOTTOMLEFT},
      {287, 100, HTVSCROLL},  {150, 187, HTHSCROLL},     {288, 188, HTBOTTOMRIGHT}, {-5, 100, HTNOWHERE},
  };
  for (const Case& c : cases) EXPECT_EQ(Hit(c.X, c.Y), c.Code) << c.X << "," << c.Y;
}

TEST_F(NonClientTest, StylesDecideWhichPartsExist) {
  // A dialog frame without maximise box and menu line: no sizing edges.
  HWND dlg = MakeTop(0, 0, 200, 100, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  // The dialog stands at (0, 0), so screen and window coordinates are the same.
  auto hit = [&](int x, int y) { return SendMessage(dlg, WM_NCHITTEST, 0, PointToLParam(x, y)); };
  EXPECT_EQ(hit(1, 50), HTBORDER);
  EXPECT_EQ(hit(185, 12), HTCLOSE);
  EXPECT_EQ(hit(165, 12), HTCAPTION);  // no maximise box there
  HWND plain = MakeTop(300, 0, 50, 50, WS_POPUP | WS_VISIBLE);
  // With neither caption nor border even the corner pixel is client area.
  EXPECT_EQ(SendMessage(plain, WM_NCHITTEST, 0, PointToLParam(300, 0)), HTCLIENT);
  HWND bordered = MakeChild(plain, 5, 5, 30, 30, clRed, WS_CHILD | WS_VISIBLE | WS_BORDER);
  // The child's top-left pixel on screen: 300 + 5 across and 0 + 5 down.
  EXPECT_EQ(SendMessage(bordered, WM_NCHITTEST, 0, PointToLParam(305, 5)), HTBORDER);
  TRect inWindow;
  GetClientRectInWindow(bordered, &inWindow);
  EXPECT_EQ(inWindow, Rect(1, 1, 29, 29));
}

TEST_F(NonClientTest, MaximiseAndRestoreFromTheCaptionButton) {
  Desk->Click(100 + 265, 100 + 12);
  ASSERT_TRUE(IsZoomed(Wnd));
  const TRect work = GetWorkArea();
  // The frame of 4 hangs over the work area on all four sides, so the client reaches its edges.
  EXPECT_EQ(WindowRect(), Rect(work.Left - 4, work.Top - 4, work.Right + 4, work.Bottom + 4));
  // A maximised window offers no sizing edges.
  EXPECT_EQ(SendMessage(Wnd, WM_NCHITTEST, 0, PointToLParam(work.Left - 2, 300)), HTBORDER);
  // The button is now at the right of the maximised caption.
  const TRect r = WindowRect();
  // Counts back from the right: frame 4, gap 2, close button 16, gap 2, then 8 into the maximise
  // button. At a width of 300 that would be 268, inside 259..275.
  Desk->Click(r.Right - 4 - 2 - 16 - 2 - 8, r.Top + 12);
  EXPECT_FALSE(IsZoomed(Wnd));
  EXPECT_EQ(WindowRect(), Bounds(100, 100, 300, 200));
}

TEST_F(NonClientTest, DoubleClickOnTheCaptionMaximisesAndRestores) {
  Desk->DoubleClick(150, 112);
  EXPECT_TRUE(IsZoomed(Wnd));
  const TRect r = WindowRect();
  // The window now starts elsewhere, so the caption point is taken from its current rectangle.
  Desk->DoubleClick(r.Left + 150, r.Top + 12);
  EXPECT_FALSE(IsZoomed(Wnd));
  EXPECT_EQ(WindowRect(), Bounds(100, 100, 300, 200));
}

TEST_F(NonClientTest, CloseAndMinimiseButtonsAct_ReleaseOutsideCancels) {
  // Pressing the close button does nothing yet; it acts only if the mouse is released over it.
  Desk->MouseDown(100 + 285, 112);
  Desk->MouseMove(200, 300);  // slide off the button
  Desk->MouseUp(200, 300);
  EXPECT_TRUE(IsWindow(Wnd));
  Desk->Click(100 + 250, 112);
  EXPECT_TRUE(IsIconic(Wnd));
  // The close button can be clicked again only once the window is back on the desktop.
  ShowWindow(Wnd, SW_RESTORE);
  EXPECT_FALSE(IsIconic(Wnd));
  Log().clear();
  Desk->Click(100 + 285, 112);
  EXPECT_EQ(CountOf(Wnd, WM_CLOSE), 1);
  EXPECT_FALSE(IsWindow(Wnd));
}

TEST_F(NonClientTest, DraggingTheCaptionMovesTheWindow) {
  Log().clear();
  Desk->Drag(150, 110, 190, 160);
  // The drag covers 40 across and 50 down, and the window moves by the same amount with its size
  // unchanged.
  EXPECT_EQ(WindowRect(), Bounds(140, 150, 300, 200));
  EXPECT_EQ(CountOf(Wnd, WM_ENTERSIZEMOVE), 1);
  EXPECT_EQ(CountOf(Wnd, WM_EXITSIZEMOVE), 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NonClientTest, DraggingEdgesSizes_WithinTheMinimumTrackSize) {
  // The frame covers x 296..300, so offset 299 is its outermost pixel.
  Desk->Drag(100 + 299, 200, 100 + 349, 200);  // right edge 50 further
  EXPECT_EQ(WindowRect(), Bounds(100, 100, 350, 200));
  Desk->Drag(100 + 349, 100 + 199, 100 + 309, 100 + 219);  // bottom-right corner
  // 40 to the left and 20 down: 350 becomes 310 and 200 becomes 220.
  EXPECT_EQ(WindowRect(), Bounds(100, 100, 310, 220));
  Desk->Drag(101, 200, 500, 200);  // the left edge cannot pass the minimum width
  // The right edge stays at 410 while the left one stops at the minimum width of 112, although the
  // mouse goes far beyond it.
  EXPECT_EQ(WindowRect(), Rect(410 - 112, 100, 410, 320));
}

TEST_F(NonClientTest, EscapeCancelsAMoveAndKeyboardMoveSteps) {
  Desk->MouseDown(150, 110);
  Desk->MouseMove(250, 250);
  EXPECT_EQ(WindowRect().TopLeft(), Point(200, 240));
  // Escape brings back the position from before the drag, and the later release of the button must
  // not move the window again.
  Desk->KeyPress(VK_ESCAPE);
  EXPECT_EQ(WindowRect().TopLeft(), Point(100, 100));
  Desk->MouseUp(250, 250);
  // The message returns with the move still under way, and the keys that follow drive it: each
  // arrow steps 8 pixels and Return ends it.
  SendMessage(Wnd, WM_SYSCOMMAND, SC_MOVE);
  Desk->KeyPress(VK_RIGHT);
  Desk->KeyPress(VK_DOWN);
  Desk->KeyPress(VK_RETURN);
  EXPECT_EQ(WindowRect().TopLeft(), Point(108, 108));
  SendMessage(Wnd, WM_SYSCOMMAND, SC_SIZE);
  Desk->KeyPress(VK_RIGHT);
  Desk->KeyPress(VK_RETURN);
  EXPECT_EQ(WindowRect().Width(), 308);
}

TEST_F(NonClientTest, ScrollBarsSendScrollMessages) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 99;
  si.nPage = 10;
  si.nPos = 200;  // clamped to max - page + 1
  // The stored position is returned: 99 - 10 + 1 = 90, not the 200 asked for.
  EXPECT_EQ(SetScrollInfo(Wnd, SB_VERT, &si, true), 90);
  Log().clear();
  Desk->Click(100 + 287, 100 + 30);  // the up arrow at the top of the bar
  auto scrolls = Logged({WM_VSCROLL});
  ASSERT_GE(scrolls.size(), 2u);
  std::vector<int> codes;
  for (const TLogEntry& e : Log())
    if (e.Msg == WM_VSCROLL) codes.push_back(LoWord(e.WParam));
  EXPECT_EQ(codes.front(), SB_LINEUP);
  EXPECT_EQ(codes.back(), SB_ENDSCROLL);
  SCROLLBARINFO info;
  ASSERT_TRUE(GetScrollBarInfo(Wnd, OBJID_VSCROLL, &info));
  // The bar begins under the caption at 23 and ends at 180, where the horizontal bar starts.
  EXPECT_EQ(info.rcScrollBar, Rect(100 + 280, 100 + 23, 100 + 296, 100 + 180));
  EXPECT_EQ(info.rgstate[0], 0u);
  // Dragging the thumb reports the track position, then the final position.
  Log().clear();
  // The thumb offset counts from the top of the bar, so adding the bar's top gives a screen
  // position; 2 more lands inside the thumb.
  const int thumbTop = info.rcScrollBar.Top + info.xyThumbTop;
  Desk->Drag(100 + 287, thumbTop + 2, 100 + 287, info.rcScrollBar.Top + 20);
  codes.clear();
  for (const TLogEntry& e : Log())
    if (e.Msg == WM_VSCROLL) codes.push_back(LoWord(e.WParam));
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(codes.front(), SB_THUMBTRACK);
  // The last code is left to the end of scrolling, so the final position is looked for just before
  // it.
  EXPECT_EQ(codes[codes.size() - 2], SB_THUMBPOSITION);
}

// A range of a million rows: the position in the message is the whole one,
// equal to the bar's own, never cut to 16 bits.
TEST_F(NonClientTest, ThumbPositionsPast65535TravelWhole) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 999999;
  si.nPage = 10;
  si.nPos = 0;
  SetScrollInfo(Wnd, SB_VERT, &si, true);
  SCROLLBARINFO info;
  ASSERT_TRUE(GetScrollBarInfo(Wnd, OBJID_VSCROLL, &info));
  Log().clear();
  const int thumbTop = info.rcScrollBar.Top + info.xyThumbTop;
  Desk->Drag(100 + 287, thumbTop + 2, 100 + 287, info.rcScrollBar.Top + 100);
  int last = -1;
  for (const TLogEntry& e : Log())
    if (e.Msg == WM_VSCROLL && ScrollCodeOf(e.WParam) == SB_THUMBPOSITION) last = ScrollPosOf(e.WParam);
  ASSERT_GT(last, 65535);
  EXPECT_LT(last, 1000000);
  EXPECT_EQ(ScrollPosOf(ScrollWParam(SB_THUMBTRACK, -70000)), -70000);
  EXPECT_EQ(ScrollCodeOf(ScrollWParam(SB_THUMBTRACK, -70000)), SB_THUMBTRACK);
}

TEST_F(NonClientTest, ScrollBarsHideWhenNothingScrolls) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE;
  si.nMax = 9;
  // A page of 20 covers everything up to the maximum of 9, so there is nothing to scroll and the
  // bar loses its style bit.
  si.nPage = 20;
  SetScrollInfo(Wnd, SB_HORZ, &si, true);
  EXPECT_FALSE(GetWindowLongPtr(Wnd, GWL_STYLE) & WS_HSCROLL);
  SCROLLBARINFO info;
  GetScrollBarInfo(Wnd, OBJID_HSCROLL, &info);
  EXPECT_EQ(info.rgstate[0], STATE_SYSTEM_INVISIBLE);
  // With this flag the bar stays in place, disabled, instead of disappearing.
  si.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(Wnd, SB_HORZ, &si, true);
  GetScrollBarInfo(Wnd, OBJID_HSCROLL, &info);
  EXPECT_EQ(info.rgstate[0], STATE_SYSTEM_UNAVAILABLE);
}

TEST_F(NonClientTest, MenuRowsAndClientEdgeShapeTheClient) {
  HWND e = MakeTop(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, "TestLog", WS_EX_CLIENTEDGE);
  TRect c;
  GetClientRectInWindow(e, &c);
  // The client edge takes 2 pixels on each side.
  EXPECT_EQ(c, Rect(2, 2, 98, 98));
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, MenuRowsLieBelowTheCaption) {
  HWND h = MakeTop(0, 0, 300, 200);
  ASSERT_TRUE(SetMenuBarRows(h, 2));
  TRect menu, client;
  ASSERT_TRUE(GetMenuBarRect(h, &menu));
  // Two rows of 18 and one extra pixel below the caption: 23 + 36 + 1 = 60, where the client then
  // begins.
  EXPECT_EQ(menu, Rect(4, 23, 296, 23 + 2 * 18 + 1));
  GetClientRectInWindow(h, &client);
  EXPECT_EQ(client.Top, menu.Bottom);
  EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, PointToLParam(50, 30)), HTMENU);
  SetMenuBarRows(h, 0);
  GetClientRectInWindow(h, &client);
  EXPECT_EQ(client.Top, 23);
}

TEST_F(WindowTest, RedrawOffHoldsPaintsUntilItIsBackOn) {
  HWND top = MakeTop(0, 0, 200, 200, WS_POPUP | WS_VISIBLE, "TestFill");
  // Lets the first paint happen now, so that it cannot be counted later.
  ProcessPendingMessages();
  SendMessage(top, WM_SETREDRAW, 0);
  Log().clear();
  InvalidateRect(top, nullptr, true);
  ProcessPendingMessages();
  EXPECT_EQ(CountOf(top, WM_PAINT), 0);
  SendMessage(top, WM_SETREDRAW, 1);
  ProcessPendingMessages();
  // The invalidation made while redraw was off is not lost; it leads to one paint.
  EXPECT_EQ(CountOf(top, WM_PAINT), 1);
}

TEST_F(WindowTest, ScrollWindowMovesTheChildren) {
  HWND top = MakeTop(0, 0, 200, 200, WS_POPUP | WS_VISIBLE, "TestFill");
  HWND c = MakeChild(top, 10, 10, 20, 20, clRed);
  ScrollWindow(top, 5, -5, nullptr, nullptr);
  TRect r;
  GetWindowRect(c, &r);
  // Positive x moves right and negative y moves up: 10 + 5 and 10 - 5.
  EXPECT_EQ(r.TopLeft(), Point(15, 5));
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(NonClientTest, HoldingAnArrowRepeatsEveryHundredMilliseconds) {
  Log().clear();
  Desk->MouseDown(100 + 287, 100 + 30);  // the up arrow
  // The press itself scrolls once, before any time has passed.
  EXPECT_EQ(CountOf(Wnd, WM_VSCROLL), 1);
  Desk->Advance(350);
  // Repeats at 100, 200 and 300 milliseconds join the first message.
  EXPECT_EQ(CountOf(Wnd, WM_VSCROLL), 4);
  Desk->MouseUp(100 + 287, 100 + 30);
  Desk->Advance(500);
  // Releasing adds the one closing message, and the further 500 milliseconds add none because the
  // repeat has stopped.
  EXPECT_EQ(CountOf(Wnd, WM_VSCROLL), 5);  // and SB_ENDSCROLL ends it
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(NonClientTest, TheDesktopRestoresAMinimisedWindow) {
  SendMessage(Wnd, WM_SYSCOMMAND, SC_MINIMIZE);
  ASSERT_TRUE(IsIconic(Wnd));
  TNativeWindow native = Desk->NativeWindowAt({150, 150});
  EXPECT_EQ(native, 0u);  // minimised: off the desktop
  TBackendEvent ev;
  ev.Kind = TBackendEventKind::WindowRestored;
  // The list runs from bottom to top, so its last entry is the topmost native window.
  ev.Window = Desk->WindowsBottomToTop().back();
  Desk->Inject(ev);
  EXPECT_FALSE(IsIconic(Wnd));
  EXPECT_NE(Desk->NativeWindowAt({150, 150}), 0u);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// Turns a press on a child into a resize of its top-level window. Capture is released first so
// that the sizing loop can take the mouse, and the direction is added to SC_SIZE in its low bits.
LRESULT GripProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_LBUTTONDOWN) {
    ReleaseCapture();
    SendMessage(GetAncestor(h, GA_ROOT), WM_SYSCOMMAND, SC_SIZE + WMSZ_BOTTOMRIGHT, 0);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

TEST_F(NonClientTest, ASizeGripStartsABottomRightResize) {
  WNDCLASS wc;
  wc.lpfnWndProc = GripProc;
  wc.lpszClassName = "TestGrip";
  RegisterClass(wc);
  TRect cr;
  GetClientRect(Wnd, &cr);
  CreateWindowEx(0, "TestGrip", "", WS_CHILD | WS_VISIBLE, cr.Right - 30, cr.Bottom - 10, 10, 10, Wnd, 0,
                 nullptr);
  // The middle of the 10 x 10 grip, 5 in from its left and top.
  TPoint grip{cr.Right - 25, cr.Bottom - 5};
  ClientToScreen(Wnd, &grip);
  Desk->Drag(grip.X, grip.Y, grip.X + 30, grip.Y + 20);
  // The window grows by the drag distance, 30 by 20, with its top-left corner fixed.
  EXPECT_EQ(WindowRect(), Bounds(100, 100, 330, 220));
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(NonClientTest, PlacementKeepsTheRestoredBoundsOfAMaximisedWindow) {
  ShowWindow(Wnd, SW_SHOWMAXIMIZED);
  WINDOWPLACEMENT wp;
  ASSERT_TRUE(GetWindowPlacement(Wnd, &wp));
  EXPECT_EQ(wp.showCmd, UINT(SW_SHOWMAXIMIZED));
  // While maximised, the placement still reports the bounds to go back to, not the enlarged ones.
  EXPECT_EQ(wp.rcNormalPosition, Bounds(100, 100, 300, 200));
  wp.rcNormalPosition = Bounds(50, 60, 200, 100);
  wp.showCmd = SW_SHOWNORMAL;
  // One call both ends the maximised state and applies the new bounds.
  SetWindowPlacement(Wnd, &wp);
  EXPECT_FALSE(IsZoomed(Wnd));
  EXPECT_EQ(WindowRect(), Bounds(50, 60, 200, 100));
}

}  // namespace
}  // namespace velmora::test
