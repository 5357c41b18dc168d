// What the window system tells the desktop about its forms, and how it
// follows what the desktop tells it: focus events are facts (the model
// follows without asking the desktop back), a drag the desktop took over and
// keys from another window activate that window, a modal form is owned by
// the window it interrupts and takes the activation back from it, and the
// sizes the desktop may give a form are the form's own.
#include "ControlsTestUtil.h"

namespace velmora::test {

class NativeDesktopTest : public ControlsTest {
 protected:
  TForm* Form(int x, int y, TFormBorderStyle style = bsSizeable) {
    auto* f = new TForm(Application);
    f->SetPosition(poDesigned);
    f->SetBorderStyle(style);
    f->SetBounds(x, y, 300, 200);
    f->Show();
    return f;
  }
  TNativeWindow Native(const TForm* f) { return session.Desktop().NativeWindowAt(f->ClientToScreen({5, 5})); }
  void Inject(TBackendEventKind kind, TNativeWindow w, int key = 0) {
    TBackendEvent ev;
    ev.Kind = kind;
    ev.Window = w;
    ev.Key = key;
    session.Desktop().Inject(ev);
  }
  TButton* CancelButton(TForm* f, int* clicks) {
    TButton* b = MakeButton(f, 10, 10, "Cancel");
    b->SetCancel(true);
    b->OnClick = [clicks](TObject*) { ++*clicks; };
    return b;
  }
};

TEST_F(NativeDesktopTest, FocusFromTheDesktopIsFollowedWithoutAskingBack) {
  TForm* a = Form(50, 50);
  TForm* b = Form(400, 50);
  ASSERT_EQ(GetActiveWindow(), b->HandleValue());
  const int asked = session.Desktop().ActivationRequests();
  Inject(TBackendEventKind::FocusGained, Native(a));
  EXPECT_EQ(GetActiveWindow(), a->HandleValue());
  EXPECT_TRUE(a->Active());
  // The desktop did it: asking it again would start an exchange.
  EXPECT_EQ(session.Desktop().ActivationRequests(), asked);
  // A drag of b's caption that the desktop took over activates b the same way.
  Inject(TBackendEventKind::MoveSizeStarted, Native(b));
  EXPECT_EQ(GetActiveWindow(), b->HandleValue());
  EXPECT_EQ(session.Desktop().ActivationRequests(), asked);
}

TEST_F(NativeDesktopTest, TheProgramAsksTheDesktopWhenItActivatesAWindow) {
  TForm* a = Form(50, 50);
  TForm* b = Form(400, 50);
  const int asked = session.Desktop().ActivationRequests();
  SetActiveWindow(a->HandleValue());
  EXPECT_EQ(session.Desktop().ActivationRequests(), asked + 1);
  EXPECT_EQ(session.Desktop().LastActivationRequest(), Native(a));
  SetActiveWindow(a->HandleValue());  // already active: nothing to ask
  EXPECT_EQ(session.Desktop().ActivationRequests(), asked + 1);
  // A click activates too: asked once more, for b.
  Click(b);
  EXPECT_EQ(session.Desktop().LastActivationRequest(), Native(b));
}

TEST_F(NativeDesktopTest, KeysFromAnotherWindowActivateItAndGoThere) {
  TForm* a = Form(50, 50);
  TForm* b = Form(400, 50);
  int aCancels = 0, bCancels = 0;
  CancelButton(a, &aCancels);
  CancelButton(b, &bCancels);
  SetActiveWindow(a->HandleValue());
  // The desktop gave b the keyboard and we missed the focus event.
  Inject(TBackendEventKind::KeyDown, Native(b), VK_ESCAPE);
  Inject(TBackendEventKind::KeyUp, Native(b), VK_ESCAPE);
  EXPECT_EQ(GetActiveWindow(), b->HandleValue());
  EXPECT_EQ(bCancels, 1);
  EXPECT_EQ(aCancels, 0);
}

TEST_F(NativeDesktopTest, AModalFormIsOwnedAndTakesTheActivationBack) {
  TForm* owner = Form(50, 50);
  TForm* other = Form(600, 50);
  SetActiveWindow(owner->HandleValue());
  auto* dialog = new TForm(Application);
  dialog->SetPosition(poDesigned);
  dialog->SetBounds(100, 100, 200, 120);
  TButton* ok = MakeButton(dialog, 10, 10, "OK");
  ok->SetModalResult(mrOk);
  bool checked = false;
  session.Desktop().SetIdleScript([&] {
    if (checked) return false;
    checked = true;
    const TNativeWindow d = Native(dialog);
    EXPECT_EQ(session.Desktop().NativeOwner(d), Native(owner));
    EXPECT_TRUE(session.Desktop().NativeModal(d));
    // The desktop puts the owner forward: the dialog takes the activation
    // back, asking the desktop once.
    const int asked = session.Desktop().ActivationRequests();
    Inject(TBackendEventKind::FocusGained, Native(owner));
    EXPECT_EQ(GetActiveWindow(), dialog->HandleValue());
    EXPECT_EQ(session.Desktop().ActivationRequests(), asked + 1);
    EXPECT_EQ(session.Desktop().LastActivationRequest(), d);
    // A click on a waiting window brings the dialog forward too.
    Inject(TBackendEventKind::FocusGained, Native(other));
    EXPECT_EQ(GetActiveWindow(), dialog->HandleValue());
    session.Desktop().Click(owner->ClientToScreen({250, 150}).X, owner->ClientToScreen({250, 150}).Y);
    EXPECT_EQ(GetActiveWindow(), dialog->HandleValue());
    Click(ok);
    return true;
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  session.Desktop().SetIdleScript(nullptr);
  EXPECT_TRUE(checked);
  // Done: the dialog no longer waits on the owner, which is active again.
  EXPECT_EQ(session.Desktop().NativeOwner(Native(dialog)), 0u);
  EXPECT_FALSE(session.Desktop().NativeModal(Native(dialog)));
  EXPECT_EQ(GetActiveWindow(), owner->HandleValue());
}

TEST_F(NativeDesktopTest, SizeLimitsAreTheFormsOwn) {
  TForm* sizable = Form(50, 50);
  THeadlessBackend& desk = session.Desktop();
  EXPECT_EQ(desk.NativeMinSize(Native(sizable)),
            (TSize{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)}));
  EXPECT_NE(desk.NativeMinSize(Native(sizable)), desk.NativeMaxSize(Native(sizable)));
  sizable->Constraints()->SetMinWidth(250);
  sizable->Constraints()->SetMinHeight(150);
  sizable->Constraints()->SetMaxWidth(800);
  sizable->Constraints()->SetMaxHeight(600);
  EXPECT_EQ(desk.NativeMinSize(Native(sizable)), (TSize{250, 150}));
  EXPECT_EQ(desk.NativeMaxSize(Native(sizable)), (TSize{800, 600}));
  // The desktop sizes it; the form follows, within its limits.
  TBackendEvent ev;
  ev.Kind = TBackendEventKind::WindowResized;
  ev.Window = Native(sizable);
  ev.Bounds = Bounds(50, 50, 420, 310);
  desk.Inject(ev);
  EXPECT_EQ(sizable->Width(), 420);
  EXPECT_EQ(sizable->Height(), 310);

  // A form of fixed size has equal limits, its size, and they follow it.
  TForm* fixed = Form(400, 300, bsSingle);
  EXPECT_EQ(desk.NativeMinSize(Native(fixed)), (TSize{300, 200}));
  EXPECT_EQ(desk.NativeMaxSize(Native(fixed)), (TSize{300, 200}));
  fixed->SetBounds(400, 300, 340, 220);
  EXPECT_EQ(desk.NativeMinSize(Native(fixed)), (TSize{340, 220}));
  EXPECT_EQ(desk.NativeMaxSize(Native(fixed)), (TSize{340, 220}));
}

}  // namespace velmora::test
