// Menus of the class library on a form, as a person uses them: the main
// menu in the menu line, a popup menu on a right click, shortcuts, owner
// drawing, form data; a click handler that raises reaches the application.
#include "../UserScript.h"
#include "ControlsTestUtil.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {

class TMenuDataForm : public TForm {
  VELMORA_CLASS(TMenuDataForm, TForm)
 public:
  explicit TMenuDataForm(TComponent* AOwner) : TForm(AOwner) {}
  void ItemClick(TObject* Sender) { Clicked.push_back(static_cast<TComponent*>(Sender)->Name()); }
  void MenuPopup(TObject*) { ++Popups; }
  std::vector<String> Clicked;
  int Popups = 0;
};

}  // namespace velmora::test

namespace velmora::test {
VELMORA_REGISTER_CLASS(TMenuDataForm, Publish::Method("ItemClick", &TMenuDataForm::ItemClick),
                       Publish::Method("MenuPopup", &TMenuDataForm::MenuPopup))

namespace {

constexpr const char* kMenuForm = R"(object MenuDataForm: TMenuDataForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  Caption = 'Menus'
  Position = poDesigned
  Menu = MainMenu1
  PopupMenu = PopupMenu1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object New1: TMenuItem
        Caption = '&New'
        ShortCut = 16462
        OnClick = ItemClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        Hint = 'Leave|Leaves the program'
        OnClick = ItemClick
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object Small1: TMenuItem
        Caption = '&Small'
        GroupIndex = 1
        RadioItem = True
        Checked = True
        AutoCheck = True
        OnClick = ItemClick
      end
      object Large1: TMenuItem
        Caption = '&Large'
        GroupIndex = 1
        RadioItem = True
        AutoCheck = True
        OnClick = ItemClick
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Alignment = paRight
    OnPopup = MenuPopup
    object Cut1: TMenuItem
      Caption = 'Cu&t'
      OnClick = ItemClick
    end
    object Paste1: TMenuItem
      Caption = '&Paste'
      Enabled = False
      OnClick = ItemClick
    end
  end
end
)";

class MenusTest : public ControlsTest {
 protected:
  TMenuDataForm* Form() {
    if (!FForm) {
      FForm = Construct<TMenuDataForm>(Application);
      FForm->ReadFormData(kMenuForm);
      FForm->Show();
      session.Flush();
    }
    return FForm;
  }
  TMenuItem* Item(const char* name) { return dynamic_cast<TMenuItem*>(Form()->FindComponent(name)); }
  TMainMenu* Main() { return dynamic_cast<TMainMenu*>(Form()->FindComponent("MainMenu1")); }
  TPoint LineItem(int i) {
    TRect r;
    EXPECT_TRUE(GetMenuItemRect(Form()->Handle(), Main()->Handle(), static_cast<UINT>(i), &r));
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
  }
  // The centre of an item of a popup that is open now.
  TPoint PopupItem(int i) {
    TMenuTrackState s;
    GetMenuTrackState(&s);
    EXPECT_FALSE(s.Popups.empty());
    TRect r;
    EXPECT_TRUE(!s.Popups.empty() &&
                GetMenuItemRect(Form()->Handle(), s.Popups.back(), static_cast<UINT>(i), &r));
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
  }
  void ClickAt(TPoint p, TMouseButton b = TMouseButton::Left) { session.Desktop().Click(p.X, p.Y, b); }
  int PopupWindows() {
    int n = 0;
    for (HWND h : GetTopLevelWindows())
      if (GetClassName(h) == kPopupMenuClass) ++n;
    return n;
  }
  TMenuDataForm* FForm = nullptr;
};

TEST_F(MenusTest, FormDataBuildsTheMenusAndWritesThemBack) {
  TMenuDataForm* form = Form();
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(form->Menu(), Main());
  ASSERT_EQ(Main()->Items()->Count(), 2);
  TMenuItem* file = Item("File1");
  ASSERT_EQ(file->Count(), 3);
  EXPECT_EQ(file->Items(0), Item("New1"));
  EXPECT_TRUE(Item("N1")->IsLine());
  EXPECT_EQ(Item("New1")->ShortCut(), ShortCut('N', {ssCtrl}));
  EXPECT_EQ(Item("New1")->GetParentMenu(), Main());
  auto* popup = dynamic_cast<TPopupMenu*>(form->FindComponent("PopupMenu1"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(form->PopupMenu(), popup);
  EXPECT_EQ(popup->Alignment(), paRight);
  EXPECT_FALSE(Item("Paste1")->Enabled());
  // The window's menu line lists the top items; the sub-menu holds File's.
  HMENU bar = GetMenu(form->Handle());
  EXPECT_EQ(bar, Main()->Handle());
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  HMENU fileMenu = GetSubMenu(bar, 0);
  EXPECT_EQ(fileMenu, file->Handle());
  MENUITEMINFO info;
  info.fMask = MIIM_STRING | MIIM_ID | MIIM_FTYPE;
  ASSERT_TRUE(GetMenuItemInfo(fileMenu, 0, true, &info));
  EXPECT_EQ(info.dwTypeData, "&New\tCtrl+N");
  EXPECT_EQ(info.wID, Item("New1")->Command());
  ASSERT_TRUE(GetMenuItemInfo(fileMenu, 1, true, &info));
  EXPECT_TRUE(info.fType & MFT_SEPARATOR);
  // Written back, the text reads into the same menus.
  const String text = WriteComponentToText(form);
  EXPECT_NE(text.find("object New1: TMenuItem"), String::npos);
  EXPECT_NE(text.find("ShortCut = 16462"), String::npos);
  EXPECT_EQ(text.find("Enabled = True"), String::npos);  // defaults are not written
  auto* again = Construct<TMenuDataForm>(nullptr);
  again->ReadFormData(text);
  EXPECT_EQ(WriteComponentToText(again), text);
  delete again;
}

TEST_F(MenusTest, MenuLineChoiceReachesTheItemAndRadioItemsSwitch) {
  Form();
  TUserScript user(session.Desktop());
  user.Then([&] { ClickAt(PopupItem(1)); });  // View > Large
  session.Desktop().MouseDown(LineItem(1).X, LineItem(1).Y);
  session.Flush();
  EXPECT_EQ(Form()->Clicked, std::vector<String>{"Large1"});
  EXPECT_TRUE(Item("Large1")->Checked());
  EXPECT_FALSE(Item("Small1")->Checked());  // its group's other item
  MENUITEMINFO info;
  info.fMask = MIIM_STATE | MIIM_FTYPE;
  GetMenuItemInfo(Item("View1")->Handle(), 1, true, &info);
  EXPECT_TRUE(info.fState & MFS_CHECKED);
  EXPECT_TRUE(info.fType & MFT_RADIOCHECK);
  // The hint of the hot item goes to the application while the menu is open.
  String hint;
  TUserScript hover(session.Desktop());
  hover.Then([&] { session.Desktop().MouseMove(PopupItem(2).X, PopupItem(2).Y); }).Then([&] {
    hint = Application->Hint();
    session.Desktop().KeyPress(VK_ESCAPE);
    session.Desktop().KeyPress(VK_ESCAPE);
  });
  session.Desktop().MouseDown(LineItem(0).X, LineItem(0).Y);
  session.Desktop().MouseUp(LineItem(0).X, LineItem(0).Y);
  EXPECT_EQ(hint, "Leaves the program");
  EXPECT_EQ(Application->Hint(), "");
}

TEST_F(MenusTest, ChangedItemsUpdateTheMenuLineAndItsRows) {
  TMenuDataForm* form = Form();
  const int clientTop = form->ClientOrigin().Y;
  HMENU bar = Main()->Handle();
  Item("View1")->SetCaption("&Appearance");
  MENUITEMINFO info;
  info.fMask = MIIM_STRING;
  GetMenuItemInfo(bar, 1, true, &info);
  EXPECT_EQ(info.dwTypeData, "&Appearance");
  Item("View1")->SetVisible(false);
  EXPECT_EQ(GetMenuItemCount(bar), 1);
  Item("View1")->SetVisible(true);
  // Many wide items no longer fit one row: the client area moves down by a row.
  for (int i = 0; i < 8; ++i) {
    auto* extra = new TMenuItem(form);
    extra->SetCaption("&Extra menu " + IntToStr(i));
    Main()->Items()->Add(extra);
  }
  session.Flush();
  EXPECT_GT(form->ClientOrigin().Y, clientTop);
  const int rows = (form->ClientOrigin().Y - clientTop) / (GetSystemMetrics(SM_CYMENU) - 1) + 1;
  TRect line;
  GetMenuBarRect(form->Handle(), &line);
  EXPECT_EQ(line.Height(), rows * (GetSystemMetrics(SM_CYMENU) - 1) + 1);
}

TEST_F(MenusTest, RightClickOpensThePopupMenuWhoseChoiceArrivesAfterItCloses) {
  TMenuDataForm* form = Form();
  auto* target = MakeButton(form, 20, 20, "Target");
  target->SetPopupMenu(form->FindComponent("PopupMenu1"));
  TRect popupRect;
  bool pasteChosen = false;
  TUserScript user(session.Desktop());
  user.Then([&] {
        TMenuTrackState s;
        GetMenuTrackState(&s);
        ASSERT_EQ(s.Windows.size(), 1u);
        GetWindowRect(s.Windows[0], &popupRect);
        ClickAt(PopupItem(1));  // Paste is disabled: nothing happens
      })
      .Then([&] {
        TMenuTrackState s;
        GetMenuTrackState(&s);
        pasteChosen = !s.Active;
        EXPECT_TRUE(form->Clicked.empty());  // the click comes once the menu closed
        ClickAt(PopupItem(0));
      });
  const TPoint at = ScreenAt(target, 10, 10);
  ClickAt(at, TMouseButton::Right);
  session.Flush();
  EXPECT_FALSE(pasteChosen);
  EXPECT_EQ(form->Popups, 1);
  EXPECT_EQ(form->Clicked, std::vector<String>{"Cut1"});
  // Aligned to the right: the popup ends at the point.
  EXPECT_EQ(popupRect.Right, at.X);
  EXPECT_EQ(popupRect.Top, at.Y);
  EXPECT_EQ(dynamic_cast<TPopupMenu*>(form->FindComponent("PopupMenu1"))->PopupComponent(), target);
  // The menu key opens it too (from the focused control); Escape leaves.
  target->SetFocus();
  TUserScript key(session.Desktop());
  key.Then([&] { session.Desktop().KeyPress(VK_ESCAPE); });
  session.Desktop().KeyPress(VK_APPS);
  EXPECT_EQ(key.StepsRun(), 1u);
  EXPECT_EQ(form->Popups, 2);
  EXPECT_EQ(PopupWindows(), 0);
}

TEST_F(MenusTest, ShortcutsClickTheirItems) {
  TMenuDataForm* form = Form();
  auto* b = MakeButton(form, 20, 20, "Focus");
  b->SetFocus();
  session.Desktop().KeyDown(VK_CONTROL);
  session.Desktop().KeyPress('N');
  session.Desktop().KeyUp(VK_CONTROL);
  EXPECT_EQ(form->Clicked, std::vector<String>{"New1"});
  Item("New1")->SetEnabled(false);
  session.Desktop().KeyDown(VK_CONTROL);
  session.Desktop().KeyPress('N');
  session.Desktop().KeyUp(VK_CONTROL);
  EXPECT_EQ(form->Clicked.size(), 1u);
  EXPECT_EQ(ShortCutToText(ShortCut('S', {ssShift, ssCtrl})), "Shift+Ctrl+S");
  EXPECT_EQ(ShortCutToText(ShortCut(VK_F4, {ssAlt})), "Alt+F4");
  EXPECT_EQ(TextToShortCut("Ctrl+Del"), ShortCut(VK_DELETE, {ssCtrl}));
  EXPECT_EQ(TextToShortCut("Bogus+Q"), scNone);
  EXPECT_EQ(StripHotkey("Save &As && Close"), "Save As & Close");
}

TEST_F(MenusTest, AClickHandlerThatRaisesReachesTheApplicationAndTheLoopEnds) {
  TMenuDataForm* form = Form();
  Item("Exit1")->OnClick = [](TObject*) { throw EConvertError("broken item"); };
  TUserScript user(session.Desktop());
  user.Then([&] { ClickAt(PopupItem(2)); });
  session.Desktop().MouseDown(LineItem(0).X, LineItem(0).Y);
  session.Flush();
  ASSERT_FALSE(session.Dialogs().Messages.empty());
  EXPECT_EQ(session.Dialogs().Messages.back().Text, "broken item");
  TMenuTrackState s;
  GetMenuTrackState(&s);
  EXPECT_FALSE(s.Active);
  EXPECT_EQ(PopupWindows(), 0);
  // The menu still works afterwards.
  TUserScript again(session.Desktop());
  again.Then([&] { ClickAt(PopupItem(0)); });
  session.Desktop().MouseDown(LineItem(0).X, LineItem(0).Y);
  session.Flush();
  EXPECT_EQ(form->Clicked, std::vector<String>{"New1"});
}

TEST_F(MenusTest, OwnerDrawnItemsGetTheHandlersAndGlyphs) {
  TMenuDataForm* form = Form();
  auto* images = new TImageList(form);
  TBitmap strip;
  strip.SetSize(32, 16);
  strip.Canvas().Brush().SetColor(clRed);
  strip.Canvas().FillRect({0, 0, 16, 16});
  strip.Canvas().Brush().SetColor(clLime);
  strip.Canvas().FillRect({16, 0, 32, 16});
  images->Add(&strip);
  auto* popup = dynamic_cast<TPopupMenu*>(form->FindComponent("PopupMenu1"));
  popup->SetImages(images);
  Item("Cut1")->SetImageIndex(1);
  int measured = 0;
  std::vector<TOwnerDrawState> drawn;
  Item("Paste1")->OnMeasureItem = [&](TObject*, TCanvas*, int& w, int& h) {
    ++measured;
    w = 150;
    h = 40;
  };
  Item("Paste1")->OnAdvancedDrawItem = [&](TObject*, TCanvas* c, TRect r, TOwnerDrawState state) {
    drawn.push_back(state);
    c->Brush().SetColor(clBlue);
    c->FillRect(r);
  };
  uint32_t glyph = 0, custom = 0;
  TRect pasteRect;
  TUserScript user(session.Desktop());
  user.Then([&] { session.Desktop().MouseMove(PopupItem(1).X, PopupItem(1).Y); }).Then([&] {
    TMenuTrackState s;
    GetMenuTrackState(&s);
    TRect cut;
    GetMenuItemRect(form->Handle(), s.Popups[0], 0, &cut);
    GetMenuItemRect(form->Handle(), s.Popups[0], 1, &pasteRect);
    session.Flush();
    glyph = session.Desktop().DesktopPixel(cut.Left + 8, cut.Top + cut.Height() / 2);
    custom = session.Desktop().DesktopPixel(pasteRect.Left + 3, pasteRect.Top + 3);
    session.Desktop().KeyPress(VK_ESCAPE);
  });
  popup->Popup(300, 200);
  EXPECT_EQ(measured, 1);
  EXPECT_EQ(pasteRect.Height(), 40);
  EXPECT_GE(pasteRect.Width(), 150);
  EXPECT_EQ(glyph, 0x00FF00u);
  EXPECT_EQ(custom, 0x0000FFu);
  ASSERT_FALSE(drawn.empty());
  EXPECT_TRUE(drawn.back().Contains(odDisabled));
}

}  // namespace
}  // namespace velmora::test
