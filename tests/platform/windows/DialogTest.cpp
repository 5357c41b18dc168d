// Dialog keys: Tab order, the default button, Escape.
#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

std::vector<std::pair<int, int>> gCommands;  // (id, notification)
// The pump takes no arguments, so it finds its dialog through this global.
HWND gDlg = nullptr;

// The program's loop: the dialog manager sees each message first.
void DialogPump() {
  // A true result from IsDialogMessage means the message has been dealt with, and dispatching it
  // again would handle the key twice. The loop ends once the queue is empty.
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
    if (!IsDialogMessage(gDlg, &m)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
}
LRESULT DialogProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND) gCommands.emplace_back(LoWord(w), HiWord(w));
  // The window property "defid" stands in for a real default button. The reply packs its id in the
  // low word and DC_HASDEFID in the high word, and 0 says there is none.
  if (m == DM_GETDEFID)
    return GetProp(h, "defid") ? MakeLong(static_cast<int>(GetProp(h, "defid")), DC_HASDEFID) : 0;
  return DefWindowProc(h, m, w, l);
}
LRESULT WantsTab(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_GETDLGCODE) return DLGC_WANTTAB;
  return LoggingProc(h, m, w, l);
}

class DialogTest : public WindowTest {
 protected:
  DialogTest() {
    // The command list is global, so entries from an earlier test must go before this one counts
    // its own.
    gCommands.clear();
    WNDCLASS wc;
    wc.lpfnWndProc = DialogProc;
    wc.lpszClassName = "TestDialog";
    RegisterClass(wc);
    WNDCLASS t;
    t.lpfnWndProc = WantsTab;
    t.lpszClassName = "TestWantsTab";
    RegisterClass(t);
    Dlg = CreateWindowEx(0, "TestDialog", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, 0, nullptr);
    // The children carry ids 10 to 14. Only A, C and E can be reached with Tab, as B lacks the
    // style and D is disabled.
    const DWORD st = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    A = MakeChild(Dlg, 0, 0, 20, 20, clRed, st, "TestLog", 10);
    B = MakeChild(Dlg, 30, 0, 20, 20, clRed, WS_CHILD | WS_VISIBLE, "TestLog", 11);  // not a tab stop
    C = MakeChild(Dlg, 60, 0, 20, 20, clRed, st, "TestLog", 12);
    D = MakeChild(Dlg, 90, 0, 20, 20, clRed, st | WS_DISABLED, "TestLog", 13);
    E = MakeChild(Dlg, 120, 0, 20, 20, clRed, st, "TestWantsTab", 14);
    // The dialog is stored before the pump is installed, since the pump reads it on its first
    // message.
    gDlg = Dlg;
    SetMessagePump(DialogPump);
  }
  void Key(int vk) { Desk->KeyPress(vk); }
  HWND Dlg, A, B, C, D, E;
};

TEST_F(DialogTest, TabWalksTabStopsInCreationOrderAndWraps) {
  EXPECT_EQ(GetNextDlgTabItem(Dlg, A, false), C);
  EXPECT_EQ(GetNextDlgTabItem(Dlg, C, false), E);  // the disabled one is skipped
  EXPECT_EQ(GetNextDlgTabItem(Dlg, E, false), A);
  EXPECT_EQ(GetNextDlgTabItem(Dlg, A, true), E);
  ShowWindow(C, SW_HIDE);
  EXPECT_EQ(GetNextDlgTabItem(Dlg, A, false), E);  // and the hidden one
}

TEST_F(DialogTest, TabKeysMoveTheFocusUnlessTheControlWantsThem) {
  SetFocus(A);
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), C);
  // Shift stays down during the Tab, which reverses the walk: from C past B back to A.
  Desk->KeyDown(VK_SHIFT);
  Key(VK_TAB);
  Desk->KeyUp(VK_SHIFT);
  EXPECT_EQ(GetFocus(), A);
  SetFocus(E);
  Log().clear();
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), E);
  EXPECT_EQ(CountOf(E, WM_CHAR), 1);  // the tab reached the control as a character
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  SetFocus(A);
  // Id 12 belongs to C while the focus is on A, so the command must come from the DM_GETDEFID
  // answer and not from the focused control.
  SetProp(Dlg, "defid", 12);
  Key(VK_RETURN);
  // The size is asserted, not merely expected, because the next line indexes the vector.
  ASSERT_EQ(gCommands.size(), 1u);
  EXPECT_EQ(gCommands[0], std::make_pair(12, BN_CLICKED));
  Key(VK_ESCAPE);
  ASSERT_EQ(gCommands.size(), 2u);
  EXPECT_EQ(gCommands[1].first, IDCANCEL);
  RemoveProp(Dlg, "defid");
  Key(VK_RETURN);
  ASSERT_EQ(gCommands.size(), 3u);
  EXPECT_EQ(gCommands[2].first, IDOK);  // no default button: IDOK
}

}  // namespace
}  // namespace velmora::test
