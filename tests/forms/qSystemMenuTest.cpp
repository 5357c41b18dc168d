// The skinned form's own system menu: where it opens from (a right click on
// the caption, the icon, Alt+Space), the items it shows and enables for the
// form's border style and state, and the commands they send.
#include "../platform/UserScript.h"
#include "ProviderTestUtil.h"
#include "forms/qSystemMenu.h"

namespace velmora::test {

namespace {

TMenuTrackState TrackState() {
  TMenuTrackState s;
  GetMenuTrackState(&s);
  return s;
}

// The position of an item among the ones the open menu shows.
int ShownPosition(TqSystemMenu* menu, TMenuItem* item) {
  int pos = 0;
  for (int i = 0; i < menu->Items()->Count(); ++i) {
    TMenuItem* it = menu->Items()->Items(i);
    if (it == item) return pos;
    if (it->Visible()) ++pos;
  }
  return -1;
}

}  // namespace

class SystemMenuTest : public ProviderTest {
 protected:
  TqSystemMenu* Menu() const { return provider->SystemMenu(); }
  // Clicks an item of the system menu while it is open.
  void ChooseItem(TMenuItem* item) {
    const TMenuTrackState s = TrackState();
    ASSERT_EQ(s.Popups.size(), 1u);
    ASSERT_EQ(s.Popups[0], Menu()->Handle()) << "the platform's own system menu opened";
    TRect r;
    ASSERT_TRUE(GetMenuItemRect(form->Handle(), s.Popups[0], UINT(ShownPosition(Menu(), item)), &r));
    session.Desktop().Click(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
  }
};

TEST_F(SystemMenuTest, RightClickOnTheCaptionOpensItAndItsItemsCommandTheForm) {
  MakeForm();
  UseSkin("Test");
  Show();
  {
    TUserScript user(session.Desktop());
    user.Then([&] {
      EXPECT_FALSE(Menu()->ItemRestore->Enabled());
      EXPECT_TRUE(Menu()->ItemMaximize->Enabled());
      ChooseItem(Menu()->ItemMaximize);
    });
    const TPoint caption = ScreenOf({200, 10});
    session.Desktop().Click(caption.X, caption.Y, TMouseButton::Right);
    session.Flush();
    EXPECT_EQ(user.StepsRun(), 1u);
  }
  ASSERT_TRUE(IsZoomed(form->Handle()));
  {
    // Alt+Space opens it below the icon; Restore brings the form back.
    TUserScript user(session.Desktop());
    user.Then([&] {
      const TMenuTrackState s = TrackState();
      ASSERT_EQ(s.Windows.size(), 1u);
      TRect r, w;
      GetWindowRect(s.Windows[0], &r);
      GetWindowRect(form->Handle(), &w);
      EXPECT_EQ(r.Left, w.Left + 4);
      EXPECT_EQ(r.Top, w.Top + 4 + 16);
      EXPECT_TRUE(Menu()->ItemRestore->Enabled());
      EXPECT_FALSE(Menu()->ItemMaximize->Enabled());
      ChooseItem(Menu()->ItemRestore);
    });
    session.Desktop().KeyDown(VK_MENU);
    session.Desktop().KeyPress(VK_SPACE);
    session.Desktop().KeyUp(VK_MENU);
    session.Flush();
    EXPECT_EQ(user.StepsRun(), 1u);
  }
  EXPECT_FALSE(IsZoomed(form->Handle()));
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 80, 500, 380}));
}

TEST_F(SystemMenuTest, ThePressOnTheIconOpensIt) {
  MakeForm();
  UseSkin("Test");
  Show();
  const TPoint icon = ScreenOf({10, 10});
  TUserScript user(session.Desktop());
  user.Then([&] {
    const TMenuTrackState s = TrackState();
    ASSERT_EQ(s.Popups.size(), 1u);
    EXPECT_EQ(s.Popups[0], Menu()->Handle());
    session.Desktop().KeyPress(VK_ESCAPE);
  });
  session.Desktop().Click(icon.X, icon.Y);
  session.Flush();
  EXPECT_EQ(user.StepsRun(), 1u);
  EXPECT_TRUE(form->Visible());
  // A double click on the icon (the menu not open) closes the form.
  SendMessage(form->Handle(), WM_NCLBUTTONDBLCLK, HTSYSMENU, PointToLParam(icon.X, icon.Y));
  session.Flush();
  EXPECT_FALSE(form->Visible());
}

TEST_F(SystemMenuTest, ItemsFollowTheBorderStyleAndTheWindowState) {
  struct TRow {
    TFormBorderStyle Style;
    bool Maximized;
    // Visible and enabled of Restore, Move, Size, Minimize, Maximize, Close.
    const char* Visible;
    const char* Enabled;
  };
  const TRow rows[] = {
      {bsSizeable, false, "111111", "011111"},   {bsSizeable, true, "111111", "100101"},
      {bsSingle, false, "111111", "010111"},     {bsDialog, false, "010001", "010001"},
      {bsToolWindow, false, "010001", "010001"}, {bsSizeToolWin, false, "011001", "011001"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "style " << int(row.Style) << (row.Maximized ? " maximised" : ""));
    MakeForm(row.Style);
    UseSkin("Test");
    Show();
    if (row.Maximized) ShowWindow(form->Handle(), SW_SHOWMAXIMIZED);
    Menu()->UpdateItems();
    TMenuItem* items[] = {Menu()->ItemRestore,  Menu()->ItemMove,     Menu()->Itemsize,
                          Menu()->ItemMinimize, Menu()->ItemMaximize, Menu()->ItemClose};
    std::string visible, enabled;
    for (TMenuItem* item : items) {
      visible += item->Visible() ? '1' : '0';
      enabled += item->Visible() && item->Enabled() ? '1' : '0';
    }
    EXPECT_EQ(visible, row.Visible);
    EXPECT_EQ(enabled, row.Enabled);
    delete form;
    form = nullptr;
  }
  EXPECT_EQ(TqSystemMenu(nullptr).ItemClose->ShortCut(), 0x8073);
}

TEST_F(SystemMenuTest, ItsCaptionsAndClicksAreTheSystemCommands) {
  MakeForm();
  UseSkin("Test");
  Show();
  std::vector<std::string> captions;
  for (int i = 0; i < Menu()->Items()->Count(); ++i) captions.push_back(Menu()->Items()->Items(i)->Caption());
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Restore", "Move", "Size", "Minimize", "Maximize", "-", "Close"}));
  Menu()->ItemMaximize->Click();
  EXPECT_TRUE(IsZoomed(form->Handle()));
  Menu()->ItemRestore->Click();
  EXPECT_FALSE(IsZoomed(form->Handle()));
  Menu()->ItemMinimize->Click();
  EXPECT_TRUE(IsIconic(form->Handle()));
  ShowWindow(form->Handle(), SW_RESTORE);
  Menu()->ItemClose->Click();
  session.Flush();
  EXPECT_FALSE(form->Visible());
}

}  // namespace velmora::test
