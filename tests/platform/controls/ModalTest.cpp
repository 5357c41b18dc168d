// Modal forms: ShowModal blocks (other forms disabled) until a button's
// ModalResult ends it; an unanswered modal form on the headless desktop ends
// with mrCancel; message boxes go through the dialog service; an exception in
// an event handler becomes an error box and the program goes on.
#include "ControlsTestUtil.h"

namespace velmora::test {

// Runs modal forms without a user: ShowModal blocks the test, so an idle script set beforehand
// supplies the clicks and keys while it waits. A counter in each script limits its input and then
// makes it return false, and the script is cleared afterwards because it captures locals. Message
// boxes are answered and recorded by session.Dialogs(), whose Messages list is how the tests see
// error boxes. Exceptions thrown in OnClick end up there or in Application->OnException, except
// for Abort.
class ModalTest : public ControlsTest {};

TEST_F(ModalTest, ButtonModalResultEndsTheModalLoop) {
  TForm* owner = MakeForm();
  owner->Show();
  auto* dialog = new TForm(Application);
  dialog->SetBounds(150, 150, 300, 200);
  dialog->SetPosition(poDesigned);
  TButton* yes = MakeButton(dialog, 20, 20, "Yes");
  yes->SetModalResult(mrYes);
  bool ownerWasDisabled = false;
  int idleCalls = 0;
  // The scripted user clicks Yes once the dialog waits for input.
  session.Desktop().SetIdleScript([&] {
    if (idleCalls++ > 0) return false;
    // Sampled inside the script because the owner is disabled only while the modal loop runs; by
    // the time ShowModal returns it is enabled again.
    ownerWasDisabled = !IsWindowEnabled(owner->HandleValue());
    Click(yes);
    return true;
  });
  EXPECT_EQ(dialog->ShowModal(), mrYes);
  session.Desktop().SetIdleScript(nullptr);
  EXPECT_TRUE(ownerWasDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner->HandleValue()));
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(dialog->FormState().Contains(fsModal));
}

TEST_F(ModalTest, UnansweredModalFormIsCancelled) {
  auto* dialog = new TForm(Application);
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(dialog->Visible());
  // A second one works the same way (nothing is left over from the first).
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST_F(ModalTest, CloseQueryCanKeepTheModalFormOpen) {
  auto* dialog = new TForm(Application);
  TButton* ok = MakeButton(dialog, 20, 20, "OK");
  ok->SetModalResult(mrOk);
  int asked = 0;
  // asked goes from 0 to 1 at the first click, 1 > 1 is false and the close is refused; at the
  // second, 2 > 1 allows it.
  dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
  int idle = 0;
  session.Desktop().SetIdleScript([&] {
    // Two clicks are needed, so calls 0 and 1 click and a third would give up.
    if (idle++ >= 2) return false;
    Click(ok);
    return true;
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  session.Desktop().SetIdleScript(nullptr);
  EXPECT_EQ(asked, 2);
}

TEST_F(ModalTest, MessageDialogAnswersFromTheScript) {
  session.Dialogs().QueueAnswer(mrYes);
  EXPECT_EQ(MessageDlg("Proceed?", mtConfirmation, mbYesNo), mrYes);
  EXPECT_EQ(MessageDlg("Again?", mtConfirmation, mbYesNo), mrNo);  // unanswered: No
  ASSERT_EQ(session.Dialogs().Messages.size(), 2u);
  EXPECT_EQ(session.Dialogs().Messages[0].Text, "Proceed?");
}

TEST_F(ModalTest, ExceptionInOnClickShowsAnErrorBoxAndTheProgramGoesOn) {
  TForm* form = MakeForm();
  TButton* b = MakeButton(form, 20, 20, "Boom");
  int clicks = 0;
  b->OnClick = [&](TObject*) {
    ++clicks;
    throw EConvertError("'abc' is not a whole number");
  };
  form->Show();
  Click(b);
  ASSERT_EQ(session.Dialogs().Messages.size(), 1u);
  EXPECT_EQ(session.Dialogs().Messages[0].Type, mtError);
  EXPECT_EQ(session.Dialogs().Messages[0].Text, "'abc' is not a whole number");
  Click(b);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(session.Dialogs().Messages.size(), 2u);
}

TEST_F(ModalTest, OnExceptionReplacesTheErrorBoxAndAbortIsSilent) {
  TForm* form = MakeForm();
  TButton* b = MakeButton(form, 20, 20, "Boom");
  bool abort = false;
  b->OnClick = [&](TObject*) {
    // Abort leaves the handler by itself: were it to return, the throw below would put up the
    // error box the test rules out.
    if (abort) Abort();
    throw Exception("bad");
  };
  String seen;
  Application->OnException = [&](TObject*, const Exception& e) { seen = e.Message(); };
  form->Show();
  Click(b);
  EXPECT_EQ(seen, "bad");
  // Cleared so that the silence checked below is due to Abort and not to a handler taking the
  // exception.
  Application->OnException = nullptr;
  abort = true;
  Click(b);
  EXPECT_TRUE(session.Dialogs().Messages.empty());
}

TEST_F(ModalTest, InteractiveMessageDialogIsAModalFormOfButtons) {
  std::unique_ptr<TForm> dialog(CreateMessageDialog("Save changes?", mtConfirmation, mbYesNoCancel));
  std::vector<String> captions;
  TButton* def = nullptr;
  TButton* cancel = nullptr;
  for (int i = 0; i < dialog->ComponentCount(); ++i)
    if (auto* b = dynamic_cast<TButton*>(dialog->Components(i))) {
      captions.push_back(b->Caption());
      if (b->Default()) def = b;
      if (b->Cancel()) cancel = b;
    }
  EXPECT_EQ(captions, (std::vector<String>{"&Yes", "&No", "Cancel"}));
  ASSERT_TRUE(def && cancel);
  EXPECT_EQ(def->ModalResult(), mrYes);
  EXPECT_EQ(cancel->ModalResult(), mrCancel);
  int idle = 0;
  session.Desktop().SetIdleScript([&] {
    if (idle++ > 0) return false;
    // Escape must act as the Cancel button and, in the second script, Return as the default one,
    // Yes.
    session.Desktop().KeyPress(VK_ESCAPE);
    return true;
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  // The counter is shared with the first script and has moved on; without the reset the new script
  // would send no key.
  idle = 0;
  session.Desktop().SetIdleScript([&] {
    if (idle++ > 0) return false;
    session.Desktop().KeyPress(VK_RETURN);
    return true;
  });
  EXPECT_EQ(dialog->ShowModal(), mrYes);
  session.Desktop().SetIdleScript(nullptr);
}

}  // namespace velmora::test
