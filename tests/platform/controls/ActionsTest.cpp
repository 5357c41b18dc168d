// Actions shared by a button and a menu item: what the action says the
// clients show, a click runs the action, the idle pass updates it, its
// shortcut works from anywhere on the form, form data links them by name.
#include "ControlsTestUtil.h"
#include "platform/base/Properties.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {
namespace {

class ActionsTest : public ControlsTest {
 protected:
  ActionsTest() {
    form = MakeForm();
    list = new TActionList(form);
    save = new TAction(form);
    save->SetName("SaveAction");
    save->SetActionList(list);
    save->SetCaption("&Save");
    save->SetHint("Save|Saves the file");
    save->SetShortCut(ShortCut('S', {ssCtrl}));
    save->OnExecute = [this](TObject*) { ++executed; };
    save->OnUpdate = [this](TObject*) { save->SetEnabled(dirty); };
    button = MakeButton(form, 10, 10, "");
    button->SetAction(save);
    menu = new TMainMenu(form);
    file = new TMenuItem(form);
    file->SetCaption("&File");
    menu->Items()->Add(file);
    item = new TMenuItem(form);
    item->SetAction(save);
    file->Add(item);
    form->SetMenu(menu);
    form->Show();
    session.Flush();
  }
  // The application goes idle once.
  void Idle() { Application->HandleMessage(); }

  TForm* form = nullptr;
  TActionList* list = nullptr;
  TAction* save = nullptr;
  TButton* button = nullptr;
  TMainMenu* menu = nullptr;
  TMenuItem* file = nullptr;
  TMenuItem* item = nullptr;
  int executed = 0;
  bool dirty = true;
};

TEST_F(ActionsTest, ClientsShowWhatTheActionSays) {
  EXPECT_EQ(button->Caption(), "&Save");
  EXPECT_EQ(button->Hint(), "Save|Saves the file");
  EXPECT_EQ(item->Caption(), "&Save");
  EXPECT_EQ(item->ShortCut(), ShortCut('S', {ssCtrl}));
  MENUITEMINFO info;
  info.fMask = MIIM_STRING;
  GetMenuItemInfo(file->Handle(), 0, true, &info);
  EXPECT_EQ(info.dwTypeData, "&Save\tCtrl+S");
  save->SetCaption("Save &all");
  EXPECT_EQ(button->Caption(), "Save &all");
  EXPECT_EQ(item->Caption(), "Save &all");
  save->SetVisible(false);
  EXPECT_FALSE(button->Visible());
  EXPECT_FALSE(item->Visible());
}

TEST_F(ActionsTest, ClicksAndShortcutsRunTheActionAndIdleUpdatesIt) {
  Click(button);
  EXPECT_EQ(executed, 1);
  EXPECT_EQ(save->ActionComponent(), nullptr);  // only while it runs
  // The idle pass asks OnUpdate: nothing to save, everything greys.
  dirty = false;
  Idle();
  EXPECT_FALSE(save->Enabled());
  EXPECT_FALSE(button->Enabled());
  EXPECT_FALSE(item->Enabled());
  Click(button);
  EXPECT_EQ(executed, 1);
  dirty = true;
  Idle();
  EXPECT_TRUE(button->Enabled());
  // The shortcut works from the focused control; the menu item runs it too.
  button->SetFocus();
  session.Desktop().KeyDown(VK_CONTROL);
  session.Desktop().KeyPress('S');
  session.Desktop().KeyUp(VK_CONTROL);
  EXPECT_EQ(executed, 2);
  item->Click();
  EXPECT_EQ(executed, 3);
  // The list sees the action first and may take it.
  list->OnExecute = [](TBasicAction*, bool& handled) { handled = true; };
  Click(button);
  EXPECT_EQ(executed, 3);
}

TEST_F(ActionsTest, AutoCheckAndGroupsAndAnActionThatGoes) {
  auto* bold = new TAction(form);
  bold->SetActionList(list);
  bold->SetAutoCheck(true);
  bold->SetGroupIndex(1);
  auto* italic = new TAction(form);
  italic->SetActionList(list);
  italic->SetAutoCheck(true);
  italic->SetGroupIndex(1);
  auto* boldItem = new TMenuItem(form);
  boldItem->SetAction(bold);
  file->Add(boldItem);
  boldItem->Click();
  EXPECT_TRUE(bold->Checked());
  EXPECT_TRUE(boldItem->Checked());
  italic->Execute();
  EXPECT_TRUE(italic->Checked());
  EXPECT_FALSE(bold->Checked());
  EXPECT_FALSE(boldItem->Checked());
  // A freed action leaves its clients working.
  delete save;
  save = nullptr;
  EXPECT_EQ(button->Action(), nullptr);
  Click(button);
  item->Click();
  EXPECT_EQ(list->ActionCount(), 2);
}

TEST_F(ActionsTest, FormDataLinksClientsToActions) {
  constexpr const char* text = R"(object ActionForm: TForm
  Caption = 'Actions'
  object ActionList1: TActionList
    object OpenAction: TAction
      Caption = '&Open'
      ShortCut = 16463
    end
  end
  object OpenButton: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Action = OpenAction
  end
end
)";
  auto* f = Construct<TForm>(nullptr);
  f->ReadFormData(text);
  auto* open = dynamic_cast<TAction*>(f->FindComponent("OpenAction"));
  auto* b = dynamic_cast<TButton*>(f->FindComponent("OpenButton"));
  ASSERT_TRUE(open && b);
  EXPECT_EQ(open->ActionList(), f->FindComponent("ActionList1"));
  EXPECT_EQ(b->Action(), open);
  EXPECT_EQ(b->Caption(), "&Open");
  const String written = WriteComponentToText(f);
  EXPECT_NE(written.find("object OpenAction: TAction"), String::npos);
  EXPECT_NE(written.find("Action = OpenAction"), String::npos);
  delete f;
}

}  // namespace
}  // namespace velmora::test
