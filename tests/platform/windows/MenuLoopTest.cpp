// The menu loop of the window system, driven as a person does: presses and
// releases on the menu line, resting on items, keys; after each step the
// hot item and the open popups are checked, and the command that arrives.
#include "../UserScript.h"
#include "WindowTestUtil.h"
#include "platform/windows/Menus.h"

namespace velmora::test {
namespace {

enum : UINT {
  kNew = 101,
  kOpen = 102,
  kExit = 103,
  kOne = 201,
  kTwo = 202,
  kUndo = 301,
  kCopy = 302,
  kHelp = 401
};

class MenuLoopTest : public WindowTest {
 protected:
  MenuLoopTest() {
    Wnd = MakeTop(100, 100, 400, 300);
    Recent = CreatePopupMenu();
    AppendMenu(Recent, MF_STRING, kOne, "&One");
    AppendMenu(Recent, MF_STRING, kTwo, "&Two");
    File = CreatePopupMenu();
    AppendMenu(File, MF_STRING, kNew, "&New");
    AppendMenu(File, MF_STRING, kOpen, "&Open\tCtrl+O");
    AppendMenu(File, MF_SEPARATOR, 0, "");
    AppendMenu(File, MF_POPUP, reinterpret_cast<uintptr_t>(Recent), "&Recent");
    AppendMenu(File, MF_STRING, kExit, "E&xit");
    Edit = CreatePopupMenu();
    AppendMenu(Edit, MF_STRING | MF_GRAYED, kUndo, "&Undo");
    AppendMenu(Edit, MF_STRING, kCopy, "&Copy");
    Bar = CreateMenu();
    AppendMenu(Bar, MF_POPUP, reinterpret_cast<uintptr_t>(File), "&File");
    AppendMenu(Bar, MF_POPUP, reinterpret_cast<uintptr_t>(Edit), "&Edit");
    AppendMenu(Bar, MF_STRING, kHelp, "&Help");
    SetMenu(Wnd, Bar);
    ProcessPendingMessages();
  }
  ~MenuLoopTest() override { DestroyMenu(Bar); }

  TPoint BarItem(int i) {
    TRect r;
    EXPECT_TRUE(GetMenuItemRect(Wnd, Bar, static_cast<UINT>(i), &r));
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
  }
  // The centre of an item of an open popup.
  TPoint Item(HMENU menu, int i) {
    TRect r;
    EXPECT_TRUE(GetMenuItemRect(Wnd, menu, static_cast<UINT>(i), &r)) << "item " << i << " not open";
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
  }
  TMenuTrackState State() {
    TMenuTrackState s;
    GetMenuTrackState(&s);
    return s;
  }
  // The command ids that arrived as WM_COMMAND.
  std::vector<UINT> Commands() {
    std::vector<UINT> ids;
    for (const TLogEntry& e : Log())
      if (e.Hwnd == Wnd && e.Msg == WM_COMMAND) ids.push_back(LoWord(e.WParam));
    return ids;
  }
  int PopupWindows() {
    int n = 0;
    for (HWND h : GetTopLevelWindows())
      if (GetClassName(h) == kPopupMenuClass) ++n;
    return n;
  }
  void Move(TPoint p) { Desk->MouseMove(p.X, p.Y); }
  void Click(TPoint p) { Desk->Click(p.X, p.Y); }

  HWND Wnd = nullptr;
  HMENU Bar = nullptr, File = nullptr, Edit = nullptr, Recent = nullptr;
};

TEST_F(MenuLoopTest, MouseOpensOnPressStaysOpenAndChoosesInASubMenu) {
  TUserScript user(Desk.Backend());
  user.Then([&] {
        // The press opened the File popup under its item; nothing hot in it yet.
        TMenuTrackState s = State();
        EXPECT_TRUE(s.Active && s.MenuBar);
        EXPECT_EQ(s.BarItem, 0);
        ASSERT_EQ(s.Popups.size(), 1u);
        EXPECT_EQ(s.Popups[0], File);
        EXPECT_EQ(s.Hot[0], -1);
        TPoint p = BarItem(0);
        Desk->MouseUp(p.X, p.Y);
      })
      .Then([&] {
        // Released on its own item: the popup stays open.
        EXPECT_EQ(State().Popups.size(), 1u);
        Move(Item(File, 3));
      })
      .Then([&] {
        TMenuTrackState s = State();
        EXPECT_EQ(s.Hot[0], 3);
        EXPECT_EQ(s.Popups.size(), 1u);  // the sub-menu waits for the delay
        Desk->Advance(kMenuShowDelay);
      })
      .Then([&] {
        TMenuTrackState s = State();
        ASSERT_EQ(s.Popups.size(), 2u);
        EXPECT_EQ(s.Popups[1], Recent);
        EXPECT_EQ(s.Hot[1], -1);
        EXPECT_EQ(s.Hot[0], 3);  // its parent item stays hot
        Move(Item(Recent, 1));
      })
      .Then([&] {
        EXPECT_EQ(State().Hot[1], 1);
        EXPECT_TRUE(Commands().empty());
        Click(Item(Recent, 1));
      });
  TPoint p = BarItem(0);
  Desk->MouseDown(p.X, p.Y);
  EXPECT_EQ(user.StepsRun(), user.StepCount());
  EXPECT_FALSE(State().Active);
  EXPECT_EQ(Commands(), std::vector<UINT>{kTwo});
  EXPECT_EQ(PopupWindows(), 0);
  // The loop told the window it began and ended.
  EXPECT_EQ(CountOf(Wnd, WM_ENTERMENULOOP), 1);
  EXPECT_EQ(CountOf(Wnd, WM_EXITMENULOOP), 1);
  EXPECT_GE(CountOf(Wnd, WM_INITMENUPOPUP), 2);
}

TEST_F(MenuLoopTest, PressDragReleaseChoosesAndAClickOutsideClosesAll) {
  {
    TUserScript user(Desk.Backend());
    user.Then([&] { Move(Item(File, 0)); }).Then([&] {
      EXPECT_EQ(State().Hot[0], 0);
      TPoint p = Item(File, 0);
      Desk->MouseUp(p.X, p.Y);
    });
    TPoint p = BarItem(0);
    Desk->MouseDown(p.X, p.Y);
  }
  EXPECT_EQ(Commands(), std::vector<UINT>{kNew});
  {
    TUserScript user(Desk.Backend());
    user.Then([&] {
          TPoint p = BarItem(1);
          Desk->MouseUp(p.X, p.Y);
        })
        .Then([&] { Move(BarItem(0)); })  // moving along the line switches popups
        .Then([&] {
          TMenuTrackState s = State();
          EXPECT_EQ(s.BarItem, 0);
          ASSERT_EQ(s.Popups.size(), 1u);
          EXPECT_EQ(s.Popups[0], File);
          Click({700, 600});  // outside every menu
        });
    TPoint p = BarItem(1);
    Desk->MouseDown(p.X, p.Y);
    EXPECT_EQ(user.StepsRun(), user.StepCount());
  }
  EXPECT_FALSE(State().Active);
  EXPECT_EQ(Commands(), std::vector<UINT>{kNew});  // nothing more chosen
  EXPECT_EQ(PopupWindows(), 0);
}

TEST_F(MenuLoopTest, KeysEnterNavigateCloseOneLevelAtATimeAndChoose) {
  TUserScript user(Desk.Backend());
  user.Then([&] {
        // F10: the first item of the line is hot, nothing open.
        TMenuTrackState s = State();
        EXPECT_TRUE(s.Active && s.MenuBar);
        EXPECT_EQ(s.BarItem, 0);
        EXPECT_TRUE(s.Popups.empty());
        Desk->KeyPress(VK_DOWN);
      })
      .Then([&] {
        TMenuTrackState s = State();
        ASSERT_EQ(s.Popups.size(), 1u);
        EXPECT_EQ(s.Hot[0], 0);
        Desk->KeyPress(VK_DOWN);
        Desk->KeyPress(VK_DOWN);  // over the separator
      })
      .Then([&] {
        EXPECT_EQ(State().Hot[0], 3);
        Desk->KeyPress(VK_RIGHT);
      })
      .Then([&] {
        TMenuTrackState s = State();
        ASSERT_EQ(s.Popups.size(), 2u);
        EXPECT_EQ(s.Hot[1], 0);
        Desk->KeyPress(VK_ESCAPE);
      })
      .Then([&] {
        TMenuTrackState s = State();
        EXPECT_EQ(s.Popups.size(), 1u);
        EXPECT_EQ(s.Hot[0], 3);
        Desk->KeyPress(VK_ESCAPE);
      })
      .Then([&] {
        // The popup closed; the line stays hot.
        TMenuTrackState s = State();
        EXPECT_TRUE(s.Active);
        EXPECT_TRUE(s.Popups.empty());
        EXPECT_EQ(s.BarItem, 0);
        Desk->KeyPress(VK_RIGHT);
      })
      .Then([&] {
        EXPECT_EQ(State().BarItem, 1);
        Desk->KeyPress(VK_RETURN);
      })
      .Then([&] {
        TMenuTrackState s = State();
        ASSERT_EQ(s.Popups.size(), 1u);
        EXPECT_EQ(s.Popups[0], Edit);
        EXPECT_EQ(s.Hot[0], 0);     // a disabled item can be hot...
        Desk->KeyPress(VK_RETURN);  // ...but not chosen
      })
      .Then([&] {
        EXPECT_TRUE(State().Active);
        Desk->KeyPress(VK_DOWN);
        Desk->KeyPress(VK_RETURN);
      });
  Desk->KeyPress(VK_F10);
  EXPECT_EQ(user.StepsRun(), user.StepCount());
  EXPECT_FALSE(State().Active);
  EXPECT_EQ(Commands(), std::vector<UINT>{kCopy});
}

TEST_F(MenuLoopTest, AltAndAcceleratorsOpenAndChoose) {
  {
    // Alt pressed and released alone enters the line; Alt again leaves it.
    TUserScript user(Desk.Backend());
    user.Then([&] {
      EXPECT_EQ(State().BarItem, 0);
      Desk->KeyPress(VK_MENU);
    });
    Desk->KeyPress(VK_MENU);
    EXPECT_EQ(user.StepsRun(), 1u);
    EXPECT_FALSE(State().Active);
  }
  {
    // Alt+F opens File with its first item hot; X chooses Exit.
    TUserScript user(Desk.Backend());
    user.Then([&] {
      TMenuTrackState s = State();
      ASSERT_EQ(s.Popups.size(), 1u);
      EXPECT_EQ(s.Popups[0], File);
      EXPECT_EQ(s.Hot[0], 0);
      Desk->KeyPress('X');
    });
    Desk->KeyDown(VK_MENU);
    Desk->KeyPress('F');
    Desk->KeyUp(VK_MENU);
  }
  EXPECT_EQ(Commands(), std::vector<UINT>{kExit});
  // Alt+H: a command item of the line chooses at once.
  Desk->KeyDown(VK_MENU);
  Desk->KeyPress('H');
  Desk->KeyUp(VK_MENU);
  ProcessPendingMessages();
  EXPECT_EQ(Commands(), (std::vector<UINT>{kExit, kHelp}));
  EXPECT_FALSE(State().Active);
}

TEST_F(MenuLoopTest, TrackPopupMenuAnswersTheCommandAndLeavesNoWindow) {
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, 11, "Alpha");
  AppendMenu(popup, MF_STRING, 12, "Beta");
  int windowsDuring = 0;
  TUserScript user(Desk.Backend());
  user.Then([&] {
    windowsDuring = PopupWindows();
    TMenuTrackState s = State();
    EXPECT_FALSE(s.MenuBar);
    ASSERT_EQ(s.Windows.size(), 1u);
    // The popup is a top-level window of its own, shown where it was asked.
    TRect r;
    GetWindowRect(s.Windows[0], &r);
    EXPECT_EQ(r.TopLeft(), TPoint(150, 160));
    EXPECT_TRUE(GetWindowLongPtr(s.Windows[0], GWL_EXSTYLE) & WS_EX_NOACTIVATE);
    Click(Item(popup, 1));
  });
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 150, 160, 0, Wnd, nullptr), 12);
  EXPECT_EQ(windowsDuring, 1);
  EXPECT_EQ(PopupWindows(), 0);
  // Without a user the popup is dismissed, never left behind.
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 150, 160, 0, Wnd, nullptr), 0);
  EXPECT_EQ(PopupWindows(), 0);
  // Near the screen's edge the popup opens the other way.
  TUserScript edge(Desk.Backend());
  edge.Then([&] {
    TRect r;
    GetWindowRect(State().Windows[0], &r);
    EXPECT_EQ(r.Right, 1020);
    EXPECT_EQ(r.Bottom, 760);
    Desk->KeyPress(VK_ESCAPE);
  });
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 1020, 760, 0, Wnd, nullptr), 0);
  DestroyMenu(popup);
}

TEST_F(MenuLoopTest, AcceleratorsBeyondAsciiComeAsText) {
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, 31, "&Копировать");
  AppendMenu(popup, MF_STRING, 32, "&Вставить");
  TUserScript user(Desk.Backend());
  user.Then([&] { Desk->TypeText("в"); });  // lower case chooses the item marked in upper case
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 150, 160, 0, Wnd, nullptr), 32);
  DestroyMenu(popup);
}

LRESULT ThrowOnInitPopup(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP) throw std::runtime_error("broken handler");
  return DefWindowProc(h, m, w, l);
}

TEST_F(MenuLoopTest, AHandlerThatRaisesEndsTheMenuCleanly) {
  SetWindowLongPtr(Wnd, GWLP_WNDPROC, reinterpret_cast<intptr_t>(&ThrowOnInitPopup));
  EXPECT_THROW(TrackPopupMenu(File, 0, 150, 160, 0, Wnd, nullptr), std::runtime_error);
  EXPECT_FALSE(State().Active);
  EXPECT_EQ(PopupWindows(), 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MenuLoopTest, SystemMenuFromTheCaptionSendsItsCommand) {
  TUserScript user(Desk.Backend());
  user.Then([&] {
    TMenuTrackState s = State();
    EXPECT_TRUE(s.SystemMenu);
    ASSERT_EQ(s.Popups.size(), 1u);
    HMENU sys = s.Popups[0];
    EXPECT_EQ(GetMenuState(sys, static_cast<UINT>(SC_RESTORE), MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuState(sys, static_cast<UINT>(SC_MAXIMIZE), MF_BYCOMMAND) & MF_GRAYED, 0u);
    int maximize = -1;
    for (int i = 0; i < GetMenuItemCount(sys); ++i)
      if (GetMenuItemID(sys, i) == static_cast<UINT>(SC_MAXIMIZE)) maximize = i;
    Click(Item(sys, maximize));
  });
  // A right click on the caption.
  Desk->Click(250, 110, TMouseButton::Right);
  EXPECT_EQ(user.StepsRun(), 1u);
  EXPECT_TRUE(IsZoomed(Wnd));
  // Alt+Space opens it from the keyboard with the first enabled item hot.
  TUserScript keys(Desk.Backend());
  keys.Then([&] {
    TMenuTrackState s = State();
    ASSERT_TRUE(s.SystemMenu);
    EXPECT_EQ(s.Hot[0], 0);  // Restore, now that the window is maximised
    Desk->KeyPress(VK_RETURN);
  });
  Desk->KeyDown(VK_MENU);
  Desk->KeyPress(VK_SPACE);
  Desk->KeyUp(VK_MENU);
  ProcessPendingMessages();
  EXPECT_FALSE(IsZoomed(Wnd));
}

TEST_F(MenuLoopTest, MenuLineWrapsByTheSlotRule) {
  // Each slot is the caption's width + SM_CXMENUSIZE - 6 from the frame on;
  // an item wraps when the width - 2 x frame - 6 is less than its end.
  HDC dc = CreateCompatibleDC(nullptr);
  std::vector<int> slots;
  for (int i = 0; i < 3; ++i)
    slots.push_back(MeasureMenuItemFace(dc, Bar, i, true).cx + GetSystemMetrics(SM_CXMENUSIZE) - 6);
  DeleteDC(dc);
  const int frame = GetSystemMetrics(SM_CXFRAME), mh = GetSystemMetrics(SM_CYMENU) - 1;
  const int top = frame + GetSystemMetrics(SM_CYCAPTION);
  TRect r;
  GetWindowRect(Wnd, &r);
  for (int i = 0, x = frame; i < 3; x += slots[static_cast<size_t>(i)], ++i) {
    TRect item;
    ASSERT_TRUE(GetMenuItemRect(Wnd, Bar, static_cast<UINT>(i), &item));
    EXPECT_EQ(item,
              Rect(r.Left + x, r.Top + top, r.Left + x + slots[static_cast<size_t>(i)], r.Top + top + mh));
  }
  TRect client;
  GetClientRectInWindow(Wnd, &client);
  EXPECT_EQ(client.Top, top + mh + 1);
  // Narrow enough that the third item's end (counted from the window's left
  // edge) passes the limit: it starts a second row.
  const int width = 3 * frame + 6 + slots[0] + slots[1] + slots[2] - 1;
  SetWindowPos(Wnd, nullptr, 0, 0, width, 300, SWP_NOMOVE | SWP_NOZORDER);
  GetWindowRect(Wnd, &r);
  TRect third;
  ASSERT_TRUE(GetMenuItemRect(Wnd, Bar, 2, &third));
  EXPECT_EQ(third.TopLeft(), TPoint(r.Left + frame, r.Top + top + mh));
  GetClientRectInWindow(Wnd, &client);
  EXPECT_EQ(client.Top, top + 2 * mh + 1);
  EXPECT_EQ(SendMessage(Wnd, WM_NCHITTEST, 0, PointToLParam(third.Left + 2, third.Top + 2)), HTMENU);
  // One more pixel and it fits again.
  SetWindowPos(Wnd, nullptr, 0, 0, width + 1, 300, SWP_NOMOVE | SWP_NOZORDER);
  GetClientRectInWindow(Wnd, &client);
  EXPECT_EQ(client.Top, top + mh + 1);
}

// Answers owner-draw requests of menus: every item 30 high and 77 wide.
LRESULT OwnerDrawProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  Log().push_back({h, m, w, l});
  if (m == WM_MEASUREITEM) {
    auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
    if (mi->CtlType == ODT_MENU) {
      mi->itemWidth = 77;
      mi->itemHeight = 30;
      return 1;
    }
  }
  if (m == WM_DRAWITEM) {
    auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(l);
    HBRUSH b = CreateSolidBrush((di->itemState & ODS_SELECTED) ? clRed : clBlue);
    FillRect(di->hDC, di->rcItem, b);
    DeleteObject(b);
    return 1;
  }
  return DefWindowProc(h, m, w, l);
}

TEST_F(MenuLoopTest, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
  SetWindowLongPtr(Wnd, GWLP_WNDPROC, reinterpret_cast<intptr_t>(&OwnerDrawProc));
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_OWNERDRAW, 21, "&First");
  AppendMenu(popup, MF_OWNERDRAW, 22, "&Second");
  uint32_t hotPixel = 0, coldPixel = 0;
  TUserScript user(Desk.Backend());
  user.Then([&] { Move(Item(popup, 1)); }).Then([&] {
    // Items lie from the client's top-left corner, one under the other.
    TRect first, second;
    GetMenuItemRect(Wnd, popup, 0, &first);
    GetMenuItemRect(Wnd, popup, 1, &second);
    EXPECT_EQ(first.Width(), 77);
    EXPECT_EQ(first.Height(), 30);
    EXPECT_EQ(second.Top, first.Bottom);
    hotPixel = Desk.Pixel(second.Left + 5, second.Top + 5);
    coldPixel = Desk.Pixel(first.Left + 5, first.Top + 5);
    Desk->KeyPress(VK_ESCAPE);
  });
  TrackPopupMenu(popup, 0, 200, 200, 0, Wnd, nullptr);
  EXPECT_EQ(user.StepsRun(), user.StepCount());
  EXPECT_EQ(CountOf(Wnd, WM_MEASUREITEM), 2);
  EXPECT_GE(CountOf(Wnd, WM_DRAWITEM), 2);
  EXPECT_EQ(hotPixel, 0xFF0000u);
  EXPECT_EQ(coldPixel, 0x0000FFu);
  DestroyMenu(popup);
}

TEST_F(MenuLoopTest, MenuObjectsKeepItemsAndFailSafelyWhenGone) {
  MENUITEMINFO info;
  info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_SUBMENU;
  ASSERT_TRUE(GetMenuItemInfo(File, 1, true, &info));
  EXPECT_EQ(info.dwTypeData, "&Open\tCtrl+O");
  EXPECT_EQ(info.wID, static_cast<UINT>(kOpen));
  EXPECT_EQ(GetSubMenu(File, 3), Recent);
  EXPECT_EQ(CheckMenuItem(Bar, kTwo, MF_CHECKED), MF_UNCHECKED);  // found in a sub-menu
  EXPECT_EQ(GetMenuState(Recent, kTwo, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(EnableMenuItem(Edit, kUndo, MF_ENABLED), static_cast<int>(MF_GRAYED));
  int pos = -1;
  EXPECT_EQ(FindMenuCommand(Bar, kCopy, &pos), Edit);
  EXPECT_EQ(pos, 1);
  EXPECT_TRUE(DeleteMenu(File, 3, MF_BYPOSITION));  // takes Recent with it
  EXPECT_FALSE(IsMenu(Recent));
  EXPECT_EQ(GetMenuItemCount(Recent), -1);
  EXPECT_FALSE(AppendMenu(Recent, MF_STRING, 1, "x"));
  DestroyMenu(Bar);
  EXPECT_FALSE(IsMenu(File));
  EXPECT_EQ(GetMenu(Wnd), nullptr);
  Bar = nullptr;
}

}  // namespace
}  // namespace velmora::test
