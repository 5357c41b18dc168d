// Messages pass through the replaceable WindowProc: Perform calls it
// directly, SendMessage reaches it through the window, and a hook can pass
// messages on to the saved procedure. The window can be made again without
// losing what the control holds.
#include <functional>
#include <vector>

#include "ControlsTestUtil.h"

namespace velmora::test {

// Controls are given hooks or overridden window procedures that record messages and answer with
// marker results, so a test can tell which procedure ran and by which route. A hook saves the old
// WindowProc, handles the messages it looks for and hands the rest on, which keeps the control
// working. Other tests follow the link between a control and its window handle through creation on
// demand, recreation and deletion, and the parent's list of children.
class WindowProcTest : public ControlsTest {};

constexpr uint32_t kPackMessage = 0xA407;  // a number of the pack's own range

TEST_F(WindowProcTest, PerformAndSendMessageReachAReplacedWindowProc) {
  TForm* form = MakeForm();
  TButton* button = MakeButton(form, 10, 10, "B");
  auto* label = new TLabel(form);
  label->SetParent(form);
  std::vector<uint32_t> seen;
  for (TControl* c : std::initializer_list<TControl*>{button, label}) {
    // The saved procedure is captured by value, because this local ends with the loop pass while
    // the hook stays installed on the control.
    auto old = c->WindowProc;
    c->WindowProc = [old, &seen](TMessage& m) {
      if (m.Msg == kPackMessage) {
        seen.push_back(m.Msg);
        m.Result = 2;
        m.LParam = 77;  // the record is read back by Perform's caller
        return;
      }
      old(m);
    };
  }
  EXPECT_EQ(label->Perform(kPackMessage, 1, 2), 2);
  EXPECT_EQ(button->Perform(kPackMessage), 2);
  // Asking for Handle() makes the button's window if it has none yet, so the message has a real
  // window to go to.
  EXPECT_EQ(SendMessage(button->Handle(), kPackMessage, 0, 0), 2);
  // One entry each for the label's Perform, the button's Perform and the button's SendMessage.
  EXPECT_EQ(seen.size(), 3u);
  // Everything else still reaches the control.
  button->SetCaption("New");
  EXPECT_EQ(button->Caption(), "New");
  EXPECT_EQ(GetWindowText(button->Handle()), "New");
}

namespace {
// Notes which control's WndProc took the pack's message.
class TNotingControl : public TCustomControl {
 public:
  explicit TNotingControl(TComponent* owner, std::vector<TControl*>& seen)
      : TCustomControl(owner), FSeen(seen) {}

 protected:
  // The result 5 marks an answer given here. Messages other than the pack's must go on to the base
  // class, which does the control's ordinary work.
  void WndProc(TMessage& m) override {
    if (m.Msg == kPackMessage) {
      FSeen.push_back(this);
      m.Result = 5;
      return;
    }
    TCustomControl::WndProc(m);
  }

 private:
  // Held by reference so that both controls write into the test's one vector, in the order of the
  // calls.
  std::vector<TControl*>& FSeen;
};
}  // namespace

// The default WindowProc is the control's own WndProc; one handed to another
// control still leads to the control it came from, and an emptied one leaves
// the window its WndProc while Perform has nothing to call.
TEST_F(WindowProcTest, TheDefaultWindowProcLeadsToItsOwnControl) {
  TForm* form = MakeForm();
  std::vector<TControl*> seen;
  auto* a = new TNotingControl(form, seen);
  auto* b = new TNotingControl(form, seen);
  for (TControl* c : {static_cast<TControl*>(a), static_cast<TControl*>(b)}) c->SetParent(form);
  struct TCase {
    const char* Name;
    std::function<void()> Setup;
    intptr_t Performed, Sent;
    std::vector<TControl*> Seen;
  };
  // Copied once, before any case runs. No case changes a's own WindowProc, so this stays the
  // default that leads to a.
  const auto defaultA = a->WindowProc;
  const TCase cases[] = {
      {"Own", [] {}, 5, 5, {b, b}},
      {"Borrowed", [&] { b->WindowProc = defaultA; }, 5, 5, {a, a}},
      {"Emptied", [&] { b->WindowProc = nullptr; }, 0, 5, {b}},
      {"CopiedBack", [&] { b->WindowProc = std::function<void(TMessage&)>(defaultA); }, 5, 5, {a, a}},
  };
  // The cases share b and run in order. "Own" has an empty setup and relies on b's untouched
  // WindowProc, so it must come first; the others assign the procedure they need. In "Emptied",
  // Perform returns 0 and records nothing, while SendMessage still reaches b's WndProc and returns
  // 5, which leaves a single entry.
  for (const TCase& tc : cases) {
    SCOPED_TRACE(tc.Name);
    // The vector is shared by all cases, so entries of the case before would otherwise count here.
    seen.clear();
    tc.Setup();
    EXPECT_EQ(b->Perform(kPackMessage), tc.Performed);
    EXPECT_EQ(SendMessage(b->Handle(), kPackMessage, 0, 0), tc.Sent);
    EXPECT_EQ(seen, tc.Seen);
  }
}

TEST_F(WindowProcTest, ExceptionsTravelBackToTheSender) {
  TForm* form = MakeForm();
  TButton* button = MakeButton(form, 10, 10, "B");
  auto old = button->WindowProc;
  button->WindowProc = [old](TMessage& m) {
    // Thrown before the saved procedure is called. The exception has to pass through Perform in
    // one check and through the window's message path in the other, with its type intact.
    if (m.Msg == kPackMessage) throw EInvalidOperation("refused");
    old(m);
  };
  EXPECT_THROW(button->Perform(kPackMessage), EInvalidOperation);
  EXPECT_THROW(SendMessage(button->Handle(), kPackMessage), EInvalidOperation);
}

TEST_F(WindowProcTest, HandlesAreMadeOnDemand) {
  TForm* form = MakeForm();
  TButton* button = MakeButton(form, 10, 10, "B");
  EXPECT_FALSE(form->HandleAllocated());
  EXPECT_FALSE(button->HandleAllocated());
  // Setting a parent has made no window so far. Asking the child for its handle makes the form's
  // window as well, since the child's window needs it as its parent.
  HWND h = button->Handle();
  EXPECT_TRUE(form->HandleAllocated());
  EXPECT_EQ(GetParent(h), form->HandleValue());
  EXPECT_EQ(FindWinControl(h), button);
}

TEST_F(WindowProcTest, AWindowLeadsToItsControlOnlyWhileItIsTheControlsWindow) {
  TForm* form = MakeForm();
  std::vector<TButton*> buttons;
  std::vector<HWND> first;
  for (int i = 0; i < 50; ++i) {
    buttons.push_back(MakeButton(form, 10 + i, 10, "B"));
    first.push_back(buttons.back()->Handle());
    EXPECT_EQ(FindWinControl(first.back()), buttons.back());
  }
  // All windows are made again before anything is checked, so the loop below looks up fifty stale
  // handles while fifty new windows are in use.
  for (TButton* b : buttons) b->RecreateWnd();
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(FindWinControl(first[i]), nullptr);  // the old window is gone
    HWND now = buttons[i]->Handle();
    EXPECT_NE(now, first[i]);
    EXPECT_EQ(FindWinControl(now), buttons[i]);
  }
  // The handle is read before the delete, because the button can't be asked for it afterwards. The
  // last check shows that removing one control leaves the lookup of another intact.
  HWND last = buttons.back()->Handle();
  delete buttons.back();
  EXPECT_EQ(FindWinControl(last), nullptr);
  EXPECT_EQ(FindWinControl(buttons.front()->Handle()), buttons.front());
}

TEST_F(WindowProcTest, RecreateWndKeepsTextChildrenBoundsAndFocus) {
  TForm* form = MakeForm();
  form->SetCaption("Title");
  TButton* a = MakeButton(form, 10, 10, "A");
  TButton* b = MakeButton(form, 100, 10, "B");
  form->Show();
  b->SetFocus();
  // Saved before the style change, to prove both that the form has a different window and that the
  // former one was destroyed.
  HWND old = form->HandleValue();
  form->SetBorderStyle(bsDialog);  // makes the window again
  EXPECT_NE(form->HandleValue(), old);
  EXPECT_FALSE(IsWindow(old));
  EXPECT_EQ(GetWindowText(form->HandleValue()), "Title");
  EXPECT_TRUE(IsWindowVisible(form->HandleValue()));
  EXPECT_EQ(a->Left(), 10);
  EXPECT_EQ(GetParent(a->Handle()), form->HandleValue());
  EXPECT_EQ(b->BoundsRect(), Bounds(100, 10, 75, 25));
  EXPECT_TRUE(b->Focused());
}

TEST_F(WindowProcTest, ControlsListInInsertionOrderAndZOrderMoves) {
  TForm* form = MakeForm();
  TButton* a = MakeButton(form, 10, 10, "A");
  auto* label = new TLabel(form);
  label->SetParent(form);
  TButton* b = MakeButton(form, 100, 10, "B");
  ASSERT_EQ(form->ControlCount(), 3);
  EXPECT_EQ(form->Controls(0), a);
  EXPECT_EQ(form->Controls(1), label);
  EXPECT_EQ(form->Controls(2), b);
  // The last index is the front. From a, label, b this gives label, b, a; sending b to the back
  // then gives b, label, a.
  a->BringToFront();
  EXPECT_EQ(form->Controls(2), a);
  b->SendToBack();
  EXPECT_EQ(form->Controls(0), b);
  // Clearing the parent takes b off the form's list but doesn't free it, so b is deleted
  // separately. The label is deleted while still on the list and has to take itself off, which
  // brings the count from 2 to 1.
  b->SetParent(nullptr);
  EXPECT_EQ(form->ControlCount(), 2);
  delete b;
  delete label;
  EXPECT_EQ(form->ControlCount(), 1);
}

TEST_F(WindowProcTest, BoundsChangesSendPositionMessagesInOrder) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  // With automatic sizing on, the label could choose its own width, and the width of 50 expected
  // below would not be certain.
  label->SetAutoSize(false);
  label->SetParent(form);
  TButton* button = MakeButton(form, 10, 10, "B");
  form->Show();
  for (TControl* c : std::initializer_list<TControl*>{label, button}) {
    std::vector<uint32_t> seen;
    auto old = c->WindowProc;
    c->WindowProc = [old, &seen, c](TMessage& m) {
      if (m.Msg == WM_WINDOWPOSCHANGING || m.Msg == WM_WINDOWPOSCHANGED || m.Msg == WM_SIZE ||
          m.Msg == WM_MOVE) {
        seen.push_back(m.Msg);
        if (m.Msg == WM_SIZE) {
          // Checked inside the hook, before the saved procedure sees WM_SIZE, so the new bounds
          // must be stored before the message is sent.
          EXPECT_EQ(c->Width(), 50);  // already updated
        }
      }
      old(m);
    };
    // Both place and size change; the button, for one, goes from (10, 10) and 75 x 25 to (5, 6)
    // and 50 x 20. That is why WM_SIZE and WM_MOVE are both expected.
    c->SetBounds(5, 6, 50, 20);
    EXPECT_EQ(seen, (std::vector<uint32_t>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(c->BoundsRect(), Bounds(5, 6, 50, 20));
    // The hook refers to this pass's vector, which ends with the pass. The old procedure must be
    // back before then, or a later position message would write to a dead object.
    c->WindowProc = old;
  }
}

}  // namespace velmora::test

namespace velmora::test {

TEST_F(WindowProcTest, ChildNotificationsComeBackToTheChildAsCN) {
  TForm* form = MakeForm();
  TButton* button = MakeButton(form, 10, 10, "B");
  std::vector<uint32_t> seen;
  auto old = button->WindowProc;
  button->WindowProc = [old, &seen](TMessage& m) {
    if (m.Msg == CN_COMMAND || m.Msg == CN_NOTIFY) {
      seen.push_back(m.Msg);
      // The parent must return this value to the sender of the original message, so 5 below proves
      // that the child's answer travelled back.
      m.Result = 5;
      return;
    }
    old(m);
  };
  HWND h = button->Handle();
  // The high word carries the notification code and the last parameter the child's window, which
  // tells the form whom to pass the message to.
  EXPECT_EQ(SendMessage(form->Handle(), WM_COMMAND, MakeLong(0, BN_CLICKED), HwndToInt(h)), 5);
  NMHDR nm;
  // WM_NOTIFY names the sending child in the header record, not in the message parameters, so this
  // field must be set.
  nm.hwndFrom = h;
  EXPECT_EQ(SendMessage(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<intptr_t>(&nm)), 5);
  EXPECT_EQ(seen, (std::vector<uint32_t>{CN_COMMAND, CN_NOTIFY}));
}

}  // namespace velmora::test

namespace velmora::test {

namespace {
int gSystemCreates = 0;
// Stands for a class procedure that knows nothing of controls. It counts the windows made and
// answers one message by itself. The counter is a global because a plain function pointer can't
// capture a local.
LRESULT SystemClassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CREATE) ++gSystemCreates;
  if (msg == WM_USER + 5) return 42;
  return DefWindowProc(h, msg, wp, lp);
}

// A control over a window class of the system's kind, as edits and lists are.
class TSubclassed : public TWinControl {
 public:
  explicit TSubclassed(TComponent* owner) : TWinControl(owner) {}

 protected:
  // The base class fills the parameters first, and the call after it bases them on the class
  // registered under this name.
  void CreateParams(TCreateParams& P) override {
    TWinControl::CreateParams(P);
    CreateSubClass(P, "TestSystemClass");
  }
};
}  // namespace

TEST_F(WindowProcTest, SubclassedSystemClassAnswersThroughDefaultHandler) {
  WNDCLASS wc;
  wc.lpfnWndProc = &SystemClassProc;
  wc.lpszClassName = "TestSystemClass";
  // Registers the class only if the name is still unknown, so running the test again in one
  // process doesn't register it twice.
  if (!GetClassInfo("TestSystemClass", &wc)) {
    ASSERT_TRUE(RegisterClass(wc));
  }
  TForm* form = MakeForm();
  auto* c = new TSubclassed(form);
  c->SetParent(form);
  c->SetBounds(10, 10, 50, 20);
  // Reset directly before the handle is asked for, so that only this window's WM_CREATE is
  // counted.
  gSystemCreates = 0;
  HWND h = c->Handle();
  EXPECT_EQ(gSystemCreates, 1);  // the class procedure saw its window being made
  // TSubclassed doesn't handle this message, so 42 can only come from SystemClassProc. Both
  // routes, Perform and SendMessage, must end there.
  EXPECT_EQ(c->Perform(WM_USER + 5), 42);
  EXPECT_EQ(SendMessage(h, WM_USER + 5), 42);
  EXPECT_EQ(FindWinControl(h), c);
}

}  // namespace velmora::test
