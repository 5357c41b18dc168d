// Keyboard behaviour of forms: Tab walks the tab order (skipping what cannot
// take the focus), Enter presses the default button, Escape the cancel
// button, KeyPreview shows keys to the form first; focus changes raise
// OnExit and OnEnter along the parent chains.
#include <string>
#include <vector>

#include "ControlsTestUtil.h"

namespace velmora::test {

// Takes the session and the form helpers from the shared fixture. The tests send keys through the
// simulated desktop, so they pass the form's own handling before a button sees them.
class FocusKeysTest : public ControlsTest {};

TEST_F(FocusKeysTest, TabWalksTheTabOrderAndWraps) {
  TForm* form = MakeForm();
  TButton* a = MakeButton(form, 10, 10, "A");
  TButton* b = MakeButton(form, 100, 10, "B");
  TButton* c = MakeButton(form, 190, 10, "C");
  TButton* hidden = MakeButton(form, 10, 50, "H");
  hidden->SetVisible(false);
  TButton* disabled = MakeButton(form, 100, 50, "D");
  disabled->SetEnabled(false);
  // C comes before B in the tab order.
  c->SetTabOrder(1);
  EXPECT_EQ(a->TabOrder(), 0);
  // Moving c to place 1 pushes b to 2, so the walk runs a, c, b.
  EXPECT_EQ(c->TabOrder(), 1);
  EXPECT_EQ(b->TabOrder(), 2);
  form->Show();
  ASSERT_TRUE(a->Focused());
  std::vector<TButton*> seen;
  for (int i = 0; i < 4; ++i) {
    session.Desktop().KeyPress(VK_TAB);
    // The hidden and disabled buttons are searched as well, so a wrong stop on one of them would
    // show up in the list.
    for (TButton* x : {a, b, c, hidden, disabled})
      if (x->Focused()) seen.push_back(x);
  }
  // Four presses for three reachable buttons: the third wraps round to a and the fourth starts
  // again with c.
  EXPECT_EQ(seen, (std::vector<TButton*>{c, b, a, c}));
  // Shift+Tab goes back.
  session.Desktop().KeyDown(VK_SHIFT);
  // From c, with Shift held, the step goes back to a.
  session.Desktop().KeyPress(VK_TAB);
  session.Desktop().KeyUp(VK_SHIFT);
  EXPECT_TRUE(a->Focused());
}

TEST_F(FocusKeysTest, EnterPressesDefaultAndEscapeCancel) {
  TForm* form = MakeForm();
  TButton* ok = MakeButton(form, 10, 10, "OK");
  TButton* cancel = MakeButton(form, 100, 10, "Cancel");
  auto* label = new TLabel(form);
  label->SetParent(form);
  ok->SetDefault(true);
  cancel->SetCancel(true);
  std::string log;
  ok->OnClick = [&](TObject*) { log += "ok "; };
  cancel->OnClick = [&](TObject*) { log += "cancel "; };
  form->Show();
  ASSERT_TRUE(ok->Focused());
  session.Desktop().KeyPress(VK_RETURN);
  // Focus is still on the OK button, so Escape finds the cancel button without it being focused.
  session.Desktop().KeyPress(VK_ESCAPE);
  EXPECT_EQ(log, "ok cancel ");
  // A focused button other than the default takes Enter itself.
  cancel->SetFocus();
  // The default button gives up its active state while another button has the focus, which is why
  // Enter below clicks cancel.
  EXPECT_FALSE(ok->Active());
  log.clear();
  session.Desktop().KeyPress(VK_RETURN);
  EXPECT_EQ(log, "cancel ");
}

TEST_F(FocusKeysTest, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
  TForm* form = MakeForm();
  TButton* b = MakeButton(form, 10, 10, "B");
  std::string log;
  form->SetKeyPreview(true);
  form->OnKeyDown = [&](TObject*, int& key, TShiftState) {
    log += "form:" + std::to_string(key) + " ";
    // The key is passed by reference, and zero means it is used up, so the button never sees 'X'.
    // The log shows 'A' as 65 twice and 'X' as 88 once.
    if (key == 'X') key = 0;
  };
  b->OnKeyDown = [&](TObject*, int& key, TShiftState) { log += "button:" + std::to_string(key) + " "; };
  form->Show();
  session.Desktop().KeyPress('A');
  session.Desktop().KeyPress('X');
  EXPECT_EQ(log, "form:65 button:65 form:88 ");
}

TEST_F(FocusKeysTest, EnterAndExitFollowTheParentChains) {
  TForm* form = MakeForm();
  auto* panelA = new TCustomControl(form);
  panelA->ControlStyle().Include(csAcceptsControls);
  panelA->SetParent(form);
  panelA->SetBounds(0, 0, 150, 100);
  auto* panelB = new TCustomControl(form);
  panelB->ControlStyle().Include(csAcceptsControls);
  panelB->SetParent(form);
  panelB->SetBounds(200, 0, 150, 100);
  TButton* a = MakeButton(panelA, 10, 10, "A");
  TButton* b = MakeButton(panelB, 10, 10, "B");
  std::string log;
  auto track = [&](TWinControl* c, const char* name) {
    // The handlers outlive this call, so name is captured by value; log is declared outside and
    // can be held by reference.
    c->OnEnter = [&log, name](TObject*) { log += std::string("enter ") + name + "; "; };
    c->OnExit = [&log, name](TObject*) { log += std::string("exit ") + name + "; "; };
  };
  // Handlers are attached before Show, since showing the form already raises the first enter
  // events.
  track(panelA, "panelA");
  track(panelB, "panelB");
  track(a, "a");
  track(b, "b");
  form->Show();
  ASSERT_TRUE(a->Focused());
  EXPECT_EQ(log, "enter panelA; enter a; ");
  log.clear();
  b->SetFocus();
  EXPECT_TRUE(b->Focused());
  // Exits run from the inner control outwards and enters from the outer one inwards. Both chains
  // stop below the form, the parent they share.
  EXPECT_EQ(log, "exit a; exit panelA; enter panelB; enter b; ");
}

TEST_F(FocusKeysTest, SetFocusOnHiddenFormRemembersTheControl) {
  TForm* form = MakeForm();
  MakeButton(form, 10, 10, "A");
  TButton* b = MakeButton(form, 100, 10, "B");
  // The form is not shown yet, so the request is stored as its active control and takes effect in
  // Show.
  b->SetFocus();
  EXPECT_EQ(form->ActiveControl(), b);
  form->Show();
  EXPECT_TRUE(b->Focused());
  TButton* hidden = MakeButton(form, 10, 50, "H");
  hidden->SetVisible(false);
  // On a visible form there is nothing to postpone, and a hidden control cannot take the focus, so
  // the call throws.
  EXPECT_THROW(hidden->SetFocus(), EInvalidOperation);
}

}  // namespace velmora::test

namespace velmora::test {

TEST_F(FocusKeysTest, RaisingOnExitKeepsTheFocus) {
  TForm* form = MakeForm();
  TButton* a = MakeButton(form, 10, 10, "A");
  TButton* b = MakeButton(form, 100, 10, "B");
  bool refuse = true;
  int enters = 0;
  a->OnExit = [&](TObject*) {
    // An exception in OnExit vetoes the change, as when a field refuses to be left with a bad
    // value.
    if (refuse) throw EConvertError("Invalid value");
  };
  b->OnEnter = [&](TObject*) { ++enters; };
  form->Show();
  ASSERT_TRUE(a->Focused());
  // A call from code gets the exception itself, while the click below turns it into one message in
  // the dialog service.
  EXPECT_THROW(b->SetFocus(), EConvertError);
  EXPECT_TRUE(a->Focused());
  // Through the mouse: the error box tells the user, the focus stays.
  Click(b);
  EXPECT_TRUE(a->Focused());
  EXPECT_EQ(session.Dialogs().Messages.size(), 1u);
  // Neither attempt got as far as the enter event of b; it is raised once, after the veto is
  // lifted.
  EXPECT_EQ(enters, 0);
  refuse = false;
  b->SetFocus();
  EXPECT_TRUE(b->Focused());
  EXPECT_EQ(enters, 1);
}

TEST_F(FocusKeysTest, SpacePressesTheFocusedButton) {
  TForm* form = MakeForm();
  TButton* a = MakeButton(form, 10, 10, "A");
  int clicks = 0;
  a->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  session.Desktop().KeyDown(VK_SPACE);
  EXPECT_TRUE(a->Pressed());
  // Pressing the key just shows the button as pressed; the click comes with the release.
  EXPECT_EQ(clicks, 0);
  session.Desktop().KeyUp(VK_SPACE);
  EXPECT_FALSE(a->Pressed());
  EXPECT_EQ(clicks, 1);
}

}  // namespace velmora::test
