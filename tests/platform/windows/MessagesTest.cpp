// Sending, posting, replaced window procedures and stale handles.
#include <stdexcept>

#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

// Checks how messages reach window procedures: sent, posted, passed through a replaced procedure,
// interrupted by an exception, or aimed at a destroyed window. Small procedures answer or throw on
// one chosen message and leave the rest to the default, and a class registered with one of them
// gives a window of known behaviour. The variable below links a replacement to the procedure it
// forwards to. Other tests clear the shared log, act, and compare the order of what was logged;
// the rest cover coordinates, reparenting and destruction.
WNDPROC gOld = nullptr;
// Doubles whatever the replaced procedure returns, so the result shows that both ran: 21 from
// Answering becomes 42.
LRESULT Doubling(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 1) return 2 * CallWindowProc(gOld, h, m, w, l);
  return CallWindowProc(gOld, h, m, w, l);
}
LRESULT Answering(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 1) return 21;
  return DefWindowProc(h, m, w, l);
}
// Throws on a single message, so the same window can still be asked something else afterwards.
LRESULT Throwing(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 2) throw std::runtime_error("handler failed");
  return DefWindowProc(h, m, w, l);
}

TEST_F(WindowTest, SendGoesThroughReplacedProceduresInOrder) {
  WNDCLASS wc;
  wc.lpfnWndProc = Answering;
  wc.lpszClassName = "TestAnswering";
  RegisterClass(wc);
  HWND h = CreateWindowEx(0, "TestAnswering", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
  ASSERT_TRUE(h);
  EXPECT_EQ(SendMessage(h, WM_USER + 1), 21);
  // The call returns the procedure it replaces. Doubling forwards every message to it, so it has
  // to be stored before anything is sent to the window.
  gOld = reinterpret_cast<WNDPROC>(SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<intptr_t>(Doubling)));
  EXPECT_EQ(gOld, Answering);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(h, GWLP_WNDPROC)), Doubling);
  EXPECT_EQ(SendMessage(h, WM_USER + 1), 42);
  // The pack's own message range passes untouched.
  EXPECT_EQ(SendMessage(h, 0xA407, -2, 5), 0);
  SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<intptr_t>(gOld));
  EXPECT_EQ(SendMessage(h, WM_USER + 1), 21);
}

// A class unregistered while a window of it lives stays that window's class
// until the window goes; a class registered again under the name serves the
// windows made from then on.
TEST_F(WindowTest, AWindowKeepsItsClassPastUnregistering) {
  WNDCLASS wc;
  wc.lpfnWndProc = Answering;
  wc.lpszClassName = "TestRetired";
  ASSERT_TRUE(RegisterClass(wc));
  HWND old = CreateWindowEx(0, "TestRetired", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
  ASSERT_TRUE(old);
  EXPECT_TRUE(UnregisterClass("TestRetired"));
  EXPECT_FALSE(GetClassInfo("TestRetired", nullptr));
  EXPECT_EQ(GetClassName(old), "TestRetired");
  EXPECT_EQ(SendMessage(old, WM_USER + 1), 21);
  wc.lpfnWndProc = DefWindowProc;
  ASSERT_TRUE(RegisterClass(wc));
  HWND fresh = CreateWindowEx(0, "TestRetired", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
  EXPECT_EQ(SendMessage(fresh, WM_USER + 1), 0);
  EXPECT_EQ(SendMessage(old, WM_USER + 1), 21);
  DestroyWindow(old);  // the last holder of the first class frees it
  EXPECT_EQ(GetClassName(fresh), "TestRetired");
  DestroyWindow(fresh);
  EXPECT_TRUE(UnregisterClass("TestRetired"));
}

// What few windows carry (a child's number, the user's value) reads as 0
// until set; a window's object is the class library's, none for a bare one.
TEST_F(WindowTest, RarelySetValuesOfAWindowReadAsNoneUntilSet) {
  RegisterTestClasses();
  HWND top = CreateWindowEx(0, "TestLog", "", WS_POPUP, 0, 0, 50, 50, nullptr, 0, nullptr);
  HWND numbered = CreateWindowEx(0, "TestLog", "", WS_CHILD, 0, 0, 5, 5, top, 7, nullptr);
  HWND plain = CreateWindowEx(0, "TestLog", "", WS_CHILD, 0, 0, 5, 5, top, 0, nullptr);
  EXPECT_EQ(GetDlgCtrlID(numbered), 7);
  EXPECT_EQ(GetDlgCtrlID(plain), 0);
  EXPECT_EQ(GetDlgItem(top, 7), numbered);
  EXPECT_EQ(GetWindowLongPtr(plain, GWLP_USERDATA), 0);
  EXPECT_EQ(SetWindowLongPtr(plain, GWLP_USERDATA, 99), 0);
  EXPECT_EQ(GetWindowLongPtr(plain, GWLP_USERDATA), 99);
  SetWindowLongPtr(plain, GWLP_ID, 8);
  EXPECT_EQ(GetDlgItem(top, 8), plain);
  EXPECT_EQ(GetWindowObject(plain), nullptr);
  int object = 0;
  SetWindowObject(plain, &object);
  EXPECT_EQ(GetWindowObject(plain), &object);
  EXPECT_EQ(GetWindowObject(numbered), nullptr);
  DestroyWindow(top);
  EXPECT_EQ(GetWindowObject(plain), nullptr) << "a stale handle has none";
}

TEST_F(WindowTest, ExceptionsTravelBackToTheSender) {
  WNDCLASS wc;
  wc.lpfnWndProc = Throwing;
  wc.lpszClassName = "TestThrowing";
  RegisterClass(wc);
  HWND h = CreateWindowEx(0, "TestThrowing", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
  // The procedure runs inside the SendMessage call, so its exception unwinds to the caller.
  EXPECT_THROW(SendMessage(h, WM_USER + 2), std::runtime_error);
  // The window still works afterwards.
  EXPECT_TRUE(IsWindow(h));
  EXPECT_EQ(SendMessage(h, WM_GETTEXTLENGTH), 0);
}

TEST_F(WindowTest, StaleHandlesFailSafely) {
  HWND h = MakeTop(10, 10, 100, 80);
  HWND c = MakeChild(h, 0, 0, 10, 10, clRed);
  ASSERT_TRUE(DestroyWindow(h));
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(IsWindow(c));  // children go with their parent
  // From here each call on a dead handle reports failure through its return value, be it 0, false
  // or null, and none throws.
  EXPECT_EQ(SendMessage(h, WM_USER), 0);
  EXPECT_FALSE(PostMessage(h, WM_USER));
  EXPECT_FALSE(DestroyWindow(h));
  TRect r{1, 2, 3, 4};
  EXPECT_FALSE(GetWindowRect(h, &r));
  EXPECT_FALSE(SetWindowPos(h, nullptr, 0, 0, 5, 5, 0));
  EXPECT_FALSE(ShowWindow(c, SW_SHOW));
  EXPECT_EQ(GetDC(h), nullptr);
  EXPECT_EQ(SetTimer(h, 1, 10), 0u);
  EXPECT_EQ(SetFocus(h), nullptr);
  EXPECT_EQ(GetWindowLongPtr(h, GWL_STYLE), 0);
  EXPECT_EQ(CreateWindowEx(0, "TestLog", "", WS_CHILD, 0, 0, 1, 1, h, 0, nullptr), nullptr);
  // A new window never reuses the old handle.
  HWND n = MakeTop(0, 0, 10, 10);
  EXPECT_NE(n, h);
  EXPECT_NE(n, c);
}

TEST_F(WindowTest, PostedMessagesArriveInOrderAndQuitEndsTheLoop) {
  HWND h = MakeTop(0, 0, 50, 50, WS_POPUP);
  Log().clear();
  PostMessage(h, WM_USER + 1);
  PostMessage(h, WM_USER + 2);
  // Quit is requested before the loop has fetched anything, yet both posted messages must still
  // come out first. The value 3 returns as wParam of WM_QUIT.
  PostQuitMessage(3);
  MSG m;
  std::vector<UINT> got;
  while (GetMessage(&m, nullptr, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
    // Window messages numbered below WM_USER may turn up in the loop too; they are dispatched but
    // not collected.
    if (m.message >= WM_USER) got.push_back(m.message);
  }
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3);
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
  // Nothing left to wait for on the headless desktop: the loop ends.
  EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
}

TEST_F(WindowTest, CreationSendsTheClassicSequence) {
  RegisterTestClasses();
  Log().clear();
  HWND h = CreateWindowEx(0, "TestLog", "Title", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 200, 100, nullptr,
                          0, nullptr);
  ASSERT_TRUE(h);
  // Only the listed messages are kept, in the order they were logged, so others sent in between do
  // not disturb the comparison.
  auto seq = Logged({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW});
  // Guards the indexing below; extra messages after the first six are allowed.
  ASSERT_GE(seq.size(), 6u);
  EXPECT_EQ(seq[0].second, WM_NCCREATE);
  EXPECT_EQ(seq[1].second, WM_NCCALCSIZE);
  EXPECT_EQ(seq[2].second, WM_CREATE);
  EXPECT_EQ(seq[3].second, WM_SIZE);
  EXPECT_EQ(seq[4].second, WM_MOVE);
  EXPECT_EQ(seq[5].second, WM_SHOWWINDOW);
  EXPECT_EQ(GetWindowText(h), "Title");
  EXPECT_EQ(GetClassName(h), "TestLog");
}

TEST_F(WindowTest, BoundsChangesSendChangingChangedSizeMove) {
  HWND h = MakeTop(10, 10, 200, 100);
  Log().clear();
  SetWindowPos(h, nullptr, 30, 40, 250, 120, SWP_NOZORDER | SWP_NOACTIVATE);
  auto seq = Logged({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE});
  ASSERT_EQ(seq.size(), 4u);
  EXPECT_EQ(seq[0].second, WM_WINDOWPOSCHANGING);
  EXPECT_EQ(seq[1].second, WM_WINDOWPOSCHANGED);
  EXPECT_EQ(seq[2].second, WM_SIZE);
  EXPECT_EQ(seq[3].second, WM_MOVE);
  Log().clear();
  // Only x changes, from 30 to 31, so one message is expected from the pair, and the second count
  // shows that it is WM_MOVE.
  MoveWindow(h, 31, 40, 250, 120, true);  // position only
  EXPECT_EQ(Logged({WM_SIZE, WM_MOVE}).size(), 1u);
  EXPECT_EQ(Logged({WM_MOVE}).size(), 1u);
  // Setting a window region sends none of them.
  Log().clear();
  SetWindowRgn(h, CreateRectRgn(0, 0, 50, 50), true);
  EXPECT_TRUE(Logged({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}).empty());
}

TEST_F(WindowTest, PointsTravelWholeInLParam) {
  // Neither value fits in 16 bits: cut to a signed word, 70000 would come back as 4464 and -40000
  // as 25536.
  const LPARAM lp = PointToLParam(70000, -40000);
  EXPECT_EQ(GetXLParam(lp), 70000);
  EXPECT_EQ(GetYLParam(lp), -40000);
  // Scroll codes and positions, by contrast, are packed as two words.
  EXPECT_EQ(LoWord(MakeLong(SB_THUMBPOSITION, 300)), SB_THUMBPOSITION);
  EXPECT_EQ(HiWord(MakeLong(SB_THUMBPOSITION, 300)), 300);
}

TEST_F(WindowTest, GeometryMapsBetweenClientAndScreen) {
  HWND h = MakeTop(100, 50, 300, 200);
  TRect wr, cr, inWindow;
  GetWindowRect(h, &wr);
  GetClientRect(h, &cr);
  GetClientRectInWindow(h, &inWindow);
  EXPECT_EQ(wr, Bounds(100, 50, 300, 200));
  // Frame 4, caption 19.
  EXPECT_EQ(inWindow, Rect(4, 23, 296, 196));
  // 300 less a frame of 4 on both sides gives 292; 200 less 23 above and 4 below gives 173.
  EXPECT_EQ(cr, Rect(0, 0, 292, 173));
  HWND c = MakeChild(h, 10, 20, 50, 30, clRed);
  TPoint p{1, 2};
  ClientToScreen(c, &p);
  EXPECT_EQ(p, Point(100 + 4 + 10 + 1, 50 + 23 + 20 + 2));
  ScreenToClient(h, &p);
  // The child's origin (10, 20) plus the point (1, 2) within it.
  EXPECT_EQ(p, Point(11, 22));
  TPoint q{0, 0};
  MapWindowPoints(c, h, &q, 1);
  EXPECT_EQ(q, Point(10, 20));
  TRect adj{0, 0, 292, 173};
  // The reverse of the client calculation: the result is again 300 wide (-4 to 296) and 200 high
  // (-23 to 177).
  AdjustWindowRectEx(&adj, WS_OVERLAPPEDWINDOW, false, 0);
  EXPECT_EQ(adj, Rect(-4, -23, 296, 177));
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowTest, SetParentMovesWindowsBetweenTreesAndTheDesktop) {
  HWND host = MakeTop(0, 0, 300, 200, WS_POPUP | WS_VISIBLE, "TestFill");
  SetWindowLongPtr(host, GWLP_USERDATA, clWhite);
  HWND form = MakeTop(400, 0, 100, 100, WS_POPUP | WS_VISIBLE, "TestFill");
  SetWindowLongPtr(form, GWLP_USERDATA, clRed);
  // Top-level windows have a native window on the desktop and children do not, so the count drops
  // by one while the form sits inside the host.
  const size_t natives = Desk->WindowsBottomToTop().size();
  EXPECT_EQ(SetParent(form, host), nullptr);  // it had no parent
  EXPECT_EQ(GetParent(form), host);
  EXPECT_EQ(Desk->WindowsBottomToTop().size(), natives - 1);
  // Coordinates are now relative to the host, so the form covers (10, 10) to (60, 60) and the
  // pixel at (20, 20) is its red.
  MoveWindow(form, 10, 10, 50, 50, true);
  ProcessPendingMessages();
  EXPECT_EQ(CaptureWindow(host).Pixel(20, 20), Rgb(clRed));
  EXPECT_EQ(SetParent(form, nullptr), host);
  EXPECT_EQ(GetParent(form), nullptr);
  EXPECT_EQ(Desk->WindowsBottomToTop().size(), natives);
  ProcessPendingMessages();
  EXPECT_EQ(CaptureWindow(host).Pixel(20, 20), Rgb(clWhite));
  EXPECT_EQ(Desk.Pixel(20, 20), Rgb(clRed));  // on the desktop at (10, 10) now
  // Succeeds and returns null because the host had no parent. The next call returns null too, but
  // because it is refused.
  EXPECT_EQ(SetParent(host, form), nullptr);
  EXPECT_EQ(SetParent(form, host), nullptr);  // would make a cycle
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// Fails in the middle of tearing down a tree, when the parent and a sibling still have to be dealt
// with.
LRESULT ThrowsOnDestroy(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_DESTROY) throw std::runtime_error("destroy failed");
  return DefWindowProc(h, m, w, l);
}

TEST_F(WindowTest, AFailingDestroyHandlerStillDestroysTheWholeTree) {
  WNDCLASS wc;
  wc.lpfnWndProc = ThrowsOnDestroy;
  wc.lpszClassName = "TestThrowsOnDestroy";
  RegisterClass(wc);
  HWND top = MakeTop(0, 0, 100, 100, WS_POPUP | WS_VISIBLE);
  HWND bad =
      CreateWindowEx(0, "TestThrowsOnDestroy", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, 0, nullptr);
  HWND sibling = MakeChild(top, 20, 0, 10, 10, clRed);
  const int before = WindowCount();
  // The exception still reaches the caller, but the parent, the failing child and its sibling are
  // all gone by then.
  EXPECT_THROW(DestroyWindow(top), std::runtime_error);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(bad));
  EXPECT_FALSE(IsWindow(sibling));
  // The count was taken with all three windows alive, so exactly three must be missing.
  EXPECT_EQ(WindowCount(), before - 3);
}

}  // namespace
}  // namespace velmora::test
