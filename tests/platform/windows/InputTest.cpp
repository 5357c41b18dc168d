// Focus, activation, capture, mouse leave tracking, double clicks and keys,
// driven through the headless desktop.
#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

using Seq = std::vector<std::pair<HWND, UINT>>;

TEST_F(WindowTest, FocusMovesWithKillThenSet) {
  HWND top = MakeTop(0, 0, 200, 200);
  HWND a = MakeChild(top, 0, 0, 50, 50, clRed, WS_CHILD | WS_VISIBLE, "TestLog");
  HWND b = MakeChild(top, 60, 0, 50, 50, clRed, WS_CHILD | WS_VISIBLE, "TestLog");
  SetFocus(a);
  // Creating the windows and the first SetFocus log messages too, so the log is emptied to leave
  // only the move from a to b.
  Log().clear();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(Logged({WM_KILLFOCUS, WM_SETFOCUS}), (Seq{{a, WM_KILLFOCUS}, {b, WM_SETFOCUS}}));
  EXPECT_EQ(GetFocus(), b);
  EnableWindow(b, false);  // a disabled window loses the focus and cannot take it
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(SetFocus(b), nullptr);
  // The focus is already nowhere, and destroying a, which lost it earlier, must not give it to
  // another window.
  DestroyWindow(a);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WindowTest, ClickActivationDeactivatesTheOldWindowBeforeTheClick) {
  HWND one = MakeTop(0, 0, 200, 200);
  HWND two = MakeTop(300, 0, 200, 200);
  // The window made last is active. The click at (100, 100) lies only in the first one, so it has
  // to switch activation.
  ASSERT_EQ(GetActiveWindow(), two);
  Log().clear();
  Desk->Click(100, 100);
  EXPECT_EQ(GetActiveWindow(), one);
  const Seq seq =
      Logged({WM_NCACTIVATE, WM_ACTIVATE, WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_SETFOCUS, WM_KILLFOCUS});
  // The clicked window is asked first through WM_MOUSEACTIVATE. Then the old window is
  // deactivated, the new one activated and the focus moved, and only after that does the button
  // press arrive.
  const Seq expected{{one, WM_MOUSEACTIVATE}, {two, WM_NCACTIVATE}, {two, WM_ACTIVATE},
                     {one, WM_NCACTIVATE},    {one, WM_ACTIVATE},   {two, WM_KILLFOCUS},
                     {one, WM_SETFOCUS},      {one, WM_LBUTTONDOWN}};
  EXPECT_EQ(seq, expected);
  for (const TLogEntry& e : Log()) {
    if (e.Hwnd == one && e.Msg == WM_ACTIVATE) {
      // The low word of WParam tells how the window was activated. The check is limited to the
      // clicked window because the other one gets WM_ACTIVATE for its deactivation.
      EXPECT_EQ(LoWord(e.WParam), WA_CLICKACTIVE);
    }
  }
  // A window that does not activate (a popup menu) leaves the active one alone.
  HWND popup = MakeTop(600, 0, 100, 100, WS_POPUP | WS_VISIBLE, "TestLog", WS_EX_NOACTIVATE);
  EXPECT_EQ(GetActiveWindow(), one);
  Desk->Click(650, 50);
  EXPECT_EQ(GetActiveWindow(), one);
  // Refusing activation does not cost the popup its mouse input.
  EXPECT_EQ(CountOf(popup, WM_LBUTTONDOWN), 1);
}

TEST_F(WindowTest, ActivateAppAccompaniesTheFirstAndLastActivation) {
  HWND one = MakeTop(0, 0, 100, 100);
  EXPECT_EQ(CountOf(one, WM_ACTIVATEAPP), 1);
  // Clearing the log makes the later count of 1 refer to the deactivation alone and not to the
  // activation checked above.
  Log().clear();
  TBackendEvent lost;
  lost.Kind = TBackendEventKind::FocusLost;
  // The injected event reports that the whole program lost the focus, so no window stays active.
  Desk->Inject(lost);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(CountOf(one, WM_ACTIVATEAPP), 1);
  EXPECT_EQ(CountOf(one, WM_NCACTIVATE), 1);
}

TEST_F(WindowTest, DestroyingTheActiveWindowActivatesAnother) {
  HWND one = MakeTop(0, 0, 100, 100);
  HWND two = MakeTop(200, 0, 100, 100);
  DestroyWindow(two);
  EXPECT_EQ(GetActiveWindow(), one);
}

TEST_F(WindowTest, CaptureGetsEveryMouseMessage) {
  HWND top = MakeTop(0, 0, 200, 200, WS_POPUP | WS_VISIBLE);
  HWND other = MakeTop(400, 0, 200, 200, WS_POPUP | WS_VISIBLE);
  SetCapture(top);
  Log().clear();
  // The point lies inside the second window, which spans 400 to 600, so without the capture that
  // window would get the move.
  Desk->MouseMove(500, 50);
  ASSERT_EQ(CountOf(top, WM_MOUSEMOVE), 1);
  EXPECT_EQ(CountOf(other, WM_MOUSEMOVE), 0);
  for (const TLogEntry& e : Log()) {
    if (e.Msg == WM_MOUSEMOVE) {
      // The capturing window has no frame and starts at 0, so its client x equals the screen x of
      // 500, well beyond its width of 200.
      EXPECT_EQ(GetXLParam(e.LParam), 500);  // client coordinates outside
    }
  }
  // Taking the capture over notifies the former holder, and releasing it notifies the last one, so
  // each window hears of its loss once.
  SetCapture(other);
  EXPECT_EQ(CountOf(top, WM_CAPTURECHANGED), 1);
  ReleaseCapture();
  EXPECT_EQ(CountOf(other, WM_CAPTURECHANGED), 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowTest, MouseLeaveIsPostedOnceWhenThePointerLeaves) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  HWND a = MakeChild(top, 10, 10, 50, 50, clRed, WS_CHILD | WS_VISIBLE, "TestLog");
  Desk->MouseMove(20, 20);
  TRACKMOUSEEVENT tme;
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = a;
  ASSERT_TRUE(TrackMouseEvent(&tme));
  // The child covers 10 to 60 in both directions, so this move stays inside it and must not count
  // as leaving.
  Desk->MouseMove(30, 30);
  EXPECT_EQ(CountOf(a, WM_MOUSELEAVE), 0);
  Desk->MouseMove(100, 100);
  EXPECT_EQ(CountOf(a, WM_MOUSELEAVE), 1);
  // Entering and leaving again without a new TrackMouseEvent call must add nothing to the count.
  Desk->MouseMove(20, 20);
  Desk->MouseMove(100, 100);
  EXPECT_EQ(CountOf(a, WM_MOUSELEAVE), 1);  // tracking ended with the first leave
  // Tracking a window the pointer is not over leaves at once.
  tme.hwndTrack = a;
  // The pointer is still at (100, 100), outside the child. The leave message is posted, not sent,
  // so the queue has to be processed before counting.
  TrackMouseEvent(&tme);
  ProcessPendingMessages();
  EXPECT_EQ(CountOf(a, WM_MOUSELEAVE), 2);
}

TEST_F(WindowTest, DoubleClicksNeedTheClassStyleTimeAndDistance) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);  // TestLog has CS_DBLCLKS
  Desk->DoubleClick(50, 50);
  EXPECT_EQ(CountOf(top, WM_LBUTTONDBLCLK), 1);
  // A second's pause keeps the next click from pairing with the one before it.
  Desk->Advance(1000);
  Desk->Click(50, 50);
  // The limits are 500 ms and 4 pixels, both inclusive. Here 501 ms is just too long, and below a
  // shift from 50 to 55 is just too far, while 500 ms with a shift of 4 each way still counts.
  Desk->Advance(501);
  Desk->Click(50, 50);
  EXPECT_EQ(CountOf(top, WM_LBUTTONDBLCLK), 1);  // too slow
  Desk->Advance(1000);
  Desk->Click(50, 50);
  Desk->Click(55, 50);
  EXPECT_EQ(CountOf(top, WM_LBUTTONDBLCLK), 1);  // too far
  Desk->Advance(1000);
  Desk->Click(50, 50);
  Desk->Advance(500);
  Desk->Click(54, 46);
  EXPECT_EQ(CountOf(top, WM_LBUTTONDBLCLK), 2);        // at the limits
  HWND plain = MakeChild(top, 200, 0, 50, 50, clRed);  // TestFill has no CS_DBLCLKS
  Desk->DoubleClick(210, 10);
  EXPECT_EQ(CountOf(plain, WM_LBUTTONDBLCLK), 0);
  // Without the class style the second press arrives as an ordinary WM_LBUTTONDOWN, which makes
  // two.
  EXPECT_EQ(CountOf(plain, WM_LBUTTONDOWN), 2);
}

TEST_F(WindowTest, NcHitTestAndSetCursorPrecedeEveryMouseMessage) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  Log().clear();
  Desk->Click(30, 40);
  // A click is a move, a press and a release. Each is preceded by its own hit test and cursor
  // query, giving nine messages in all.
  const Seq seq = Logged({WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
  const Seq expected{{top, WM_NCHITTEST}, {top, WM_SETCURSOR}, {top, WM_MOUSEMOVE},
                     {top, WM_NCHITTEST}, {top, WM_SETCURSOR}, {top, WM_LBUTTONDOWN},
                     {top, WM_NCHITTEST}, {top, WM_SETCURSOR}, {top, WM_LBUTTONUP}};
  EXPECT_EQ(seq, expected);
}

TEST_F(WindowTest, DisabledChildrenPassTheMouseToTheirParent) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  HWND c = MakeChild(top, 0, 0, 100, 100, clRed, WS_CHILD | WS_VISIBLE | WS_DISABLED, "TestLog");
  // The point lies within the disabled child, yet the press must arrive at the parent and not be
  // dropped.
  Desk->Click(10, 10);
  EXPECT_EQ(CountOf(c, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(CountOf(top, WM_LBUTTONDOWN), 1);
}

TEST_F(WindowTest, KeysAndCharactersReachTheFocus) {
  HWND top = MakeTop(0, 0, 300, 200);
  HWND a = MakeChild(top, 0, 0, 100, 100, clRed, WS_CHILD | WS_VISIBLE, "TestLog");
  SetFocus(a);
  Log().clear();
  Desk->TypeText("a\t");
  std::vector<std::pair<UINT, WPARAM>> got;
  for (const TLogEntry& e : Log())
    if (e.Hwnd == a && (e.Msg == WM_KEYDOWN || e.Msg == WM_CHAR || e.Msg == WM_KEYUP))
      got.emplace_back(e.Msg, e.WParam);
  // Key messages carry the virtual key, which for a letter is its upper-case code, while WM_CHAR
  // carries the character typed. Hence 'A' and 'a' for the same key.
  const std::vector<std::pair<UINT, WPARAM>> expected{{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'},
                                                      {WM_KEYUP, 'A'},   {WM_KEYDOWN, VK_TAB},
                                                      {WM_CHAR, 9},      {WM_KEYUP, VK_TAB}};
  EXPECT_EQ(got, expected);
  Desk->KeyDown(VK_SHIFT);
  // GetKeyState reports a held key in the high bit of a signed value, so a negative result means
  // down.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  Desk->KeyUp(VK_SHIFT);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  Log().clear();
  Desk->KeyDown(VK_MENU);
  // The focus is on the child, but the key combination closes the top-level window above it.
  Desk->KeyPress(VK_F4);  // Alt+F4 closes the top-level window
  Desk->KeyUp(VK_MENU);
  EXPECT_FALSE(IsWindow(top));
}

TEST_F(WindowTest, UnhandledWheelTravelsUpToTheParent) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  HWND c = MakeChild(top, 0, 0, 100, 100, clRed, WS_CHILD | WS_VISIBLE, "TestLog");
  // The child sees the wheel first and leaves it unhandled, so the same notch is counted once in
  // each window.
  Desk->Wheel(10, 10, -120);
  EXPECT_EQ(CountOf(c, WM_MOUSEWHEEL), 1);
  EXPECT_EQ(CountOf(top, WM_MOUSEWHEEL), 1);
}

TEST_F(WindowTest, DroppedFilesReachAWindowThatAcceptsThem) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  DragAcceptFiles(top, true);
  Desk->DropFiles(20, 30, {"/tmp/a.txt", "/tmp/b.txt"});
  // The loop below takes the drop handle from the logged message, so the test stops here if none
  // came.
  ASSERT_EQ(CountOf(top, WM_DROPFILES), 1);
  HDROP drop = nullptr;
  for (const TLogEntry& e : Log())
    if (e.Msg == WM_DROPFILES) drop = reinterpret_cast<HDROP>(e.WParam);
  // The index 0xFFFFFFFF asks for the number of files instead of a name. Real indexes start at 0,
  // so 1 is the second path.
  EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr), 2u);
  String f;
  DragQueryFile(drop, 1, &f);
  EXPECT_EQ(f, "/tmp/b.txt");
  TPoint p;
  DragQueryPoint(drop, &p);
  // The drop point is in client coordinates, which match the screen here because the window is
  // frameless and placed at the origin.
  EXPECT_EQ(p, Point(20, 30));
  DragFinish(drop);
  EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr), 0u);  // a finished drop is gone
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

LRESULT Transparent(HWND h, UINT m, WPARAM w, LPARAM l) {
  // HTTRANSPARENT tells the hit test to carry on with the window underneath. All other messages go
  // to LoggingProc, so a click that wrongly landed here would show in the log.
  if (m == WM_NCHITTEST) return HTTRANSPARENT;
  return LoggingProc(h, m, w, l);
}

TEST_F(WindowTest, TransparentWindowsPassThePointerBeneath) {
  WNDCLASS wc;
  wc.lpfnWndProc = Transparent;
  wc.lpszClassName = "TestTransparent";
  RegisterClass(wc);
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  HWND below = MakeChild(top, 0, 0, 100, 100, clRed, WS_CHILD | WS_VISIBLE, "TestLog");
  HWND glass = MakeChild(top, 0, 0, 100, 100, clRed, WS_CHILD | WS_VISIBLE, "TestTransparent");
  Desk->Click(10, 10);
  EXPECT_EQ(CountOf(glass, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(CountOf(below, WM_LBUTTONDOWN), 1);
  // WindowFromPoint has to agree with the routing of the click.
  EXPECT_EQ(WindowFromPoint({10, 10}), below);
}

TEST_F(WindowTest, RightClickAsksForTheContextMenu) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  HWND c = MakeChild(top, 10, 10, 100, 100, clRed, WS_CHILD | WS_VISIBLE, "TestLog");
  Desk->Click(20, 30, TMouseButton::Right);
  ASSERT_EQ(CountOf(c, WM_CONTEXTMENU), 1);
  EXPECT_EQ(CountOf(top, WM_CONTEXTMENU), 1);  // unhandled, it goes up
  for (const TLogEntry& e : Log()) {
    if (e.Msg == WM_CONTEXTMENU) {
      // The position is in screen coordinates: the child starts at (10, 10), so client values
      // would be 10 and 20. The loop checks both the child's message and the one passed to the
      // parent.
      EXPECT_EQ(GetXLParam(e.LParam), 20);
      EXPECT_EQ(GetYLParam(e.LParam), 30);
    }
  }
}

TEST_F(WindowTest, StyleChangesAreAnnounced) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  Log().clear();
  // The new style leaves out WS_VISIBLE on purpose, and the visible bit must nevertheless survive
  // the change.
  SetWindowLongPtr(top, GWL_STYLE, WS_POPUP | WS_BORDER);
  EXPECT_EQ(Logged({WM_STYLECHANGING, WM_STYLECHANGED}),
            (std::vector<std::pair<HWND, UINT>>{{top, WM_STYLECHANGING}, {top, WM_STYLECHANGED}}));
  EXPECT_TRUE(GetWindowLongPtr(top, GWL_STYLE) & WS_VISIBLE);  // visibility is ShowWindow's
}

TEST_F(WindowTest, ADeviceContextOutlivingItsWindowDrawsNothing) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  // The context is taken while the window exists and used after it is gone. It still has to be
  // released, and ReleaseDC must succeed even then.
  HDC dc = GetDC(top);
  DestroyWindow(top);
  HBRUSH b = CreateSolidBrush(clRed);
  FillRect(dc, {0, 0, 300, 200}, b);  // no crash, no pixels anywhere
  DeleteObject(b);
  EXPECT_EQ(ReleaseDC(top, dc), 1);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, NonClientLeaveIsTrackedApartFromTheClient) {
  HWND top = MakeTop(0, 0, 300, 200);
  Desk->MouseMove(100, 10);  // on the caption
  TRACKMOUSEEVENT tme;
  // TME_NONCLIENT asks for leaving the frame area, which is reported by a message of its own.
  tme.dwFlags = TME_LEAVE | TME_NONCLIENT;
  tme.hwndTrack = top;
  TrackMouseEvent(&tme);
  Desk->MouseMove(120, 12);
  EXPECT_EQ(CountOf(top, WM_NCMOUSELEAVE), 0);
  // Both moves along the caption count, including the one made before tracking began.
  EXPECT_GE(CountOf(top, WM_NCMOUSEMOVE), 2);
  Desk->MouseMove(100, 100);  // into the client
  EXPECT_EQ(CountOf(top, WM_NCMOUSELEAVE), 1);
  // Client tracking was never requested, so crossing into the client must not yield a client leave
  // message.
  EXPECT_EQ(CountOf(top, WM_MOUSELEAVE), 0);
}

TEST_F(WindowTest, TheCaretBlinksByInvertingItsRectangle) {
  HWND top = MakeTop(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, "TestFill");
  // The window is expected to be filled with white, so the inverted caret reads as black in the
  // pixel checks.
  SetWindowLongPtr(top, GWLP_USERDATA, clWhite);
  InvalidateRect(top, nullptr, true);
  ProcessPendingMessages();
  // Placed at (10, 10), a caret 2 wide and 10 high covers x 10 to 11 and y 10 to 19. Pixel (11,
  // 19) is therefore its last corner, and (12, 10) the first pixel beside it.
  ASSERT_TRUE(CreateCaret(top, 2, 10));
  SetCaretPos(10, 10);
  ShowCaret(top);
  EXPECT_EQ(CaptureWindow(top).Pixel(10, 10), 0x000000u);  // shown at once
  // Each step of 530 ms is one blink, turning the caret off and then on again.
  Desk->Advance(530);
  EXPECT_EQ(CaptureWindow(top).Pixel(10, 10), 0xFFFFFFu);
  Desk->Advance(530);
  EXPECT_EQ(CaptureWindow(top).Pixel(11, 19), 0x000000u);
  EXPECT_EQ(CaptureWindow(top).Pixel(12, 10), 0xFFFFFFu);
  HideCaret(top);
  EXPECT_EQ(CaptureWindow(top).Pixel(10, 10), 0xFFFFFFu);
  // A repaint under a shown caret does not leave it inverted the wrong way.
  ShowCaret(top);
  // Repainting wipes the inverted pixels, so the blink state has to follow, and the next blink
  // must find the caret dark on white.
  InvalidateRect(top, nullptr, true);
  ProcessPendingMessages();
  Desk->Advance(530);
  EXPECT_EQ(CaptureWindow(top).Pixel(10, 10), 0x000000u);
  // Destroying the caret while it is visible has to restore the pixels beneath it.
  DestroyCaret();
  EXPECT_EQ(CaptureWindow(top).Pixel(10, 10), 0xFFFFFFu);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, ActivationBringsAWindowUpWithTheWindowsItOwns) {
  HWND one = MakeTop(0, 0, 200, 200);
  // For a popup the parent argument names its owner, so the dialog is a top-level window tied to
  // the first one and not its child.
  HWND dialog = CreateWindowEx(0, "TestLog", "", WS_POPUP | WS_VISIBLE, 50, 50, 50, 50, one, 0, nullptr);
  HWND two = MakeTop(20, 20, 200, 200);
  // The list runs from bottom to top, so its last element is the topmost window.
  EXPECT_EQ(GetTopLevelWindows().back(), two);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), one);
  Desk->Click(10, 100);  // on `one`, outside `two`
  EXPECT_EQ(GetActiveWindow(), one);
  // The clicked window rises above the second one and takes its dialog along, and the dialog stays
  // above its owner.
  EXPECT_EQ(GetTopLevelWindows(), (std::vector<HWND>{two, one, dialog}));
  EXPECT_EQ(Desk->WindowsBottomToTop().size(), 3u);
  // All three windows cover (60, 60), so the dialog wins as the topmost. At (40, 40) only the two
  // large ones overlap, and the raised one answers.
  EXPECT_EQ(WindowFromPoint({60, 60}), dialog);
  EXPECT_EQ(WindowFromPoint({40, 40}), one);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, HoverIsPostedOnceThePointerRests) {
  HWND top = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE);
  Desk->MouseMove(50, 50);
  TRACKMOUSEEVENT tme;
  tme.dwFlags = TME_HOVER;
  tme.hwndTrack = top;
  tme.dwHoverTime = HOVER_DEFAULT;
  TrackMouseEvent(&tme);
  // Two waits of 300 ms make 600 in total, yet no hover comes, because the move between them
  // restarts the clock. The last 100 ms bring the rest since that move to 400, which is enough.
  Desk->Advance(300);
  Desk->MouseMove(60, 50);  // a real move starts the wait again
  Desk->Advance(300);
  EXPECT_EQ(CountOf(top, WM_MOUSEHOVER), 0);
  Desk->MouseMove(61, 50);  // a jitter within the hover rectangle does not
  Desk->Advance(100);
  ASSERT_EQ(CountOf(top, WM_MOUSEHOVER), 1);
  for (const TLogEntry& e : Log()) {
    if (e.Msg == WM_MOUSEHOVER) {
      // The message reports where the pointer is when the hover fires, 61, not the 60 at which the
      // wait began.
      EXPECT_EQ(GetXLParam(e.LParam), 61);
    }
  }
  Desk->Advance(1000);
  EXPECT_EQ(CountOf(top, WM_MOUSEHOVER), 1);  // once per request
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, TheCaretTellsTheInputMethodWhereTextGoes) {
  HWND top = MakeTop(100, 50, 300, 200, WS_POPUP | WS_VISIBLE);
  // ShowCaret is not called: creating the caret and placing it is enough to make text input
  // active.
  CreateCaret(top, 1, 13);
  SetCaretPos(7, 9);
  EXPECT_TRUE(Desk->TextInputActive());
}

}  // namespace
}  // namespace velmora::test
