// The MDI client and its children.
#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

// Exercises the MDI client window: creating, activating, maximising, arranging and scrolling its
// children. The child procedure logs each message before handing it to DefMDIChildProc, so a test
// can count what a child received. The fixture registers that class and builds a frame with a
// client inside; tests then add children with WM_MDICREATE and read the active one back with
// WM_MDIGETACTIVE. The last test needs no MDI client and checks that scroll data is stored
// separately for each bar.
LRESULT ChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  Log().push_back({h, m, w, l});
  return DefMDIChildProc(h, m, w, l);
}

class MdiTest : public WindowTest {
 protected:
  // The order matters: children are created by class name, so the class is registered first, and
  // the client takes its size from the frame's client rectangle, so the frame must exist before
  // it.
  MdiTest() {
    WNDCLASS wc;
    wc.lpfnWndProc = ChildProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = "TestMdiChild";
    RegisterClass(wc);
    Frame = MakeTop(0, 0, 600, 400);
    TRect cr;
    GetClientRect(Frame, &cr);
    CLIENTCREATESTRUCT ccs;
    // Child IDs count up from here, so the first child gets 100 and the second 101.
    ccs.idFirstChild = 100;
    Client = CreateWindowEx(WS_EX_CLIENTEDGE, kMdiClientClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                            0, cr.Width(), cr.Height(), Frame, 0, &ccs);
  }
  HWND NewChild(const char* title) {
    MDICREATESTRUCT mc;
    mc.szClass = "TestMdiChild";
    mc.szTitle = title;
    return HwndFromInt(SendMessage(Client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mc)));
  }
  // The handle comes back as the message result; the maximised state is asked for only when a
  // pointer is passed.
  HWND Active(bool* maximized = nullptr) {
    return HwndFromInt(SendMessage(Client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximized)));
  }
  HWND Frame, Client;
};

TEST_F(MdiTest, CreateActivateDestroy) {
  ASSERT_TRUE(Client);
  HWND a = NewChild("A");
  HWND b = NewChild("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Active(), b);
  EXPECT_EQ(GetParent(a), Client);
  EXPECT_EQ(GetDlgCtrlID(a), 100);
  EXPECT_EQ(GetDlgCtrlID(b), 101);
  // Drops what creation logged, so the counts below belong to the switch alone.
  Log().clear();
  SendMessage(Client, WM_MDIACTIVATE, HwndToInt(a));
  EXPECT_EQ(Active(), a);
  // The child losing activation and the one gaining it are each told once.
  EXPECT_EQ(CountOf(b, WM_MDIACTIVATE), 1);
  EXPECT_EQ(CountOf(a, WM_MDIACTIVATE), 1);
  EXPECT_EQ(GetWindow(Client, GW_CHILD), a);  // brought to the top
  // Closing the active child activates the next one.
  SendMessage(a, WM_CLOSE);
  EXPECT_FALSE(IsWindow(a));
  EXPECT_EQ(Active(), b);
}

TEST_F(MdiTest, ClickingAChildActivatesIt) {
  HWND a = NewChild("A");
  HWND b = NewChild("B");
  TRect ra;
  GetWindowRect(a, &ra);
  Desk->Click(ra.Left + 10, ra.Top + 10);  // the part of A that B does not cover
  EXPECT_EQ(Active(), a);
  (void)b;
}

TEST_F(MdiTest, AMaximisedChildFillsTheClientAndStaysSoOnResize) {
  HWND a = NewChild("A");
  SendMessage(a, WM_SYSCOMMAND, SC_MAXIMIZE);
  bool maximized = false;
  EXPECT_EQ(Active(&maximized), a);
  EXPECT_TRUE(maximized);
  TRect cr, inner;
  GetClientRect(Client, &cr);
  GetClientRect(a, &inner);
  EXPECT_EQ(inner.Width(), cr.Width());  // the frame lies beyond the client
  // Only the client is resized here; the maximised child has to follow by itself.
  MoveWindow(Client, 0, 0, 400, 300, true);
  GetClientRect(Client, &cr);
  GetClientRect(a, &inner);
  EXPECT_EQ(inner.Width(), cr.Width());
  // A new child opens maximised too.
  HWND b = NewChild("B");
  EXPECT_TRUE(IsZoomed(b));
  // The maximised state passes from A to B, so A is back in its normal state.
  EXPECT_FALSE(IsZoomed(a));
}

TEST_F(MdiTest, TileAndCascadeArrangeTheChildren) {
  HWND a = NewChild("A");
  HWND b = NewChild("B");
  SendMessage(Client, WM_MDITILE, MDITILE_VERTICAL);
  TRect ra, rb, cr;
  GetWindowRect(a, &ra);
  GetWindowRect(b, &rb);
  GetClientRect(Client, &cr);
  // Vertical tiling sets the children side by side: equal tops, and widths that add up to the
  // client width.
  EXPECT_EQ(ra.Width() + rb.Width(), cr.Width());
  EXPECT_EQ(ra.Top, rb.Top);
  SendMessage(Client, WM_MDICASCADE);
  GetWindowRect(a, &ra);
  GetWindowRect(b, &rb);
  EXPECT_NE(ra.TopLeft(), rb.TopLeft());
  SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE);
  TRect m;
  GetWindowRect(a, &m);
  EXPECT_EQ(m.Width(), 160);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(MdiTest, ScrollBarsAppearWhenChildrenReachBeyondAndScrollThem) {
  HWND a = NewChild("A");
  TRect cr;
  GetClientRect(Client, &cr);
  EXPECT_FALSE(GetWindowLongPtr(Client, GWL_STYLE) & WS_VSCROLL);
  MoveWindow(a, 10, cr.Height() - 20, 100, 100, true);  // hangs over the bottom
  ASSERT_TRUE(GetWindowLongPtr(Client, GWL_STYLE) & WS_VSCROLL);
  GetClientRect(Client, &cr);
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  GetScrollInfo(Client, SB_VERT, &si);
  EXPECT_EQ(si.nMin, 0);
  EXPECT_GT(si.nMax, cr.Height());
  TRect before;
  GetWindowRect(a, &before);
  SendMessage(Client, WM_VSCROLL, ScrollWParam(SB_THUMBPOSITION, 50), 0);
  TRect after;
  GetWindowRect(a, &after);
  EXPECT_EQ(after.Top, before.Top - 50);
  // A child above or left of the view makes the minimum negative.
  MoveWindow(a, -30, -40, 100, 100, true);
  GetScrollInfo(Client, SB_VERT, &si);
  EXPECT_EQ(si.nPos, 0);
  EXPECT_EQ(si.nMin, -40);
  GetScrollInfo(Client, SB_HORZ, &si);
  EXPECT_EQ(si.nMin, -30);
}

TEST_F(WindowTest, ControlScrollInformationIsKeptApartFromTheWindowBars) {
  HWND h = MakeTop(0, 0, 200, 100, WS_POPUP | WS_VISIBLE | WS_VSCROLL);
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 10;
  si.nPos = 7;
  SetScrollInfo(h, SB_CTL, &si, false);
  EXPECT_EQ(GetScrollPos(h, SB_CTL), 7);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 0);
}

}  // namespace
}  // namespace velmora::test
