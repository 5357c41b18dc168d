// Forms: frame styles from BorderStyle and BorderIcons, placement, closing
// with OnCloseQuery and OnClose actions, the main form ending Run, activation
// events and the screen's list of forms.
#include <optional>
#include <string>
#include <vector>

#include "ControlsTestUtil.h"

namespace velmora::test {

// Drives forms through their public methods and through clicks on the simulated desktop, then
// compares the outcome with the window's styles, the form's bounds or the Screen's form list.
// Forms from MakeForm start at (100, 100) with size 400 by 300, which some expectations build on.
// Handlers and idle scripts capture test locals by reference, so a test can change an answer
// between two calls, and a script has to be cleared before those locals go away.
class FormTest : public ControlsTest {};

TEST_F(FormTest, BorderStyleAndIconsGiveTheWindowStyles) {
  struct Case {
    TFormBorderStyle Border;
    TBorderIcons Icons;
    // Has and ExHas must be fully present and HasNot fully absent; an ExHas of 0 demands nothing.
    DWORD Has, HasNot, ExHas;
  };
  const Case cases[] = {
      {bsSizeable,
       {biSystemMenu, biMinimize, biMaximize},
       WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZEBOX,
       WS_POPUP,
       0},
      {bsSingle, {biSystemMenu, biMinimize}, WS_CAPTION | WS_MINIMIZEBOX, WS_THICKFRAME | WS_MAXIMIZEBOX, 0},
      {bsDialog,
       {biSystemMenu, biMinimize, biMaximize},
       WS_POPUP | WS_CAPTION | WS_SYSMENU,
       WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_EX_DLGMODALFRAME},
      {bsToolWindow, {biSystemMenu}, WS_CAPTION, WS_THICKFRAME, WS_EX_TOOLWINDOW},
      {bsSizeToolWin, {}, WS_CAPTION | WS_THICKFRAME, WS_SYSMENU, WS_EX_TOOLWINDOW},
      {bsNone, {biSystemMenu}, WS_POPUP, WS_CAPTION | WS_SYSMENU, 0},
  };
  for (const Case& c : cases) {
    TForm* form = MakeForm();
    form->SetBorderStyle(c.Border);
    form->SetBorderIcons(c.Icons);
    // Border and icons are set first, then Handle gives the window whose styles are read. bsDialog
    // is given biMinimize and biMaximize yet must show neither box, and bsNone must drop the
    // system menu it is given.
    HWND h = form->Handle();
    DWORD style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
    DWORD ex = static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE));
    // Comparing with the whole mask matters because WS_CAPTION is made of two bits; a nonzero test
    // would pass with one of them.
    EXPECT_EQ(style & c.Has, c.Has) << c.Border;
    EXPECT_EQ(style & c.HasNot, 0u) << c.Border;
    EXPECT_EQ(ex & c.ExHas, c.ExHas) << c.Border;
    delete form;
  }
}

TEST_F(FormTest, ClientSizeAccountsForTheFrame) {
  TForm* form = MakeForm();
  form->SetClientWidth(200);
  form->SetClientHeight(100);
  EXPECT_EQ(form->ClientWidth(), 200);
  EXPECT_EQ(form->ClientHeight(), 100);
  EXPECT_GT(form->Width(), 200);
  form->HandleNeeded();
  EXPECT_EQ(form->ClientRect(), Rect(0, 0, 200, 100));
}

TEST_F(FormTest, PositionPlacesTheFormOnFirstShow) {
  TForm* main = MakeForm();
  Application->SetMainForm(main);
  main->SetBounds(100, 100, 400, 300);
  main->Show();
  auto* centered = new TForm(Application);
  centered->SetBounds(0, 0, 200, 100);
  centered->SetPosition(poScreenCenter);
  centered->Show();
  TRect work = Screen->WorkAreaRect();
  EXPECT_EQ(centered->Left(), work.Left + (work.Width() - 200) / 2);
  EXPECT_EQ(centered->Top(), work.Top + (work.Height() - 100) / 2);
  auto* onMain = new TForm(Application);
  onMain->SetBounds(0, 0, 200, 100);
  onMain->SetPosition(poMainFormCenter);
  onMain->Show();
  // 100 + (400 - 200) / 2 = 200: the main form's left edge plus half the spare width. The form was
  // set at 0, so staying put would fail.
  EXPECT_EQ(onMain->Left(), 100 + (400 - 200) / 2);
  EXPECT_EQ(onMain->Top(), 100 + (300 - 100) / 2);
}

// A form whose window its first Show makes is placed before that window
// exists: the window appears once, at the place its position asks for, and
// is there on the desktop when it first paints.
TEST_F(FormTest, FirstShowMakesTheWindowWhereTheFormIsPlaced) {
  TForm* main = MakeForm();  // at (100, 100), 400 x 300
  Application->SetMainForm(main);
  main->Show();
  const TRect work = Screen->WorkAreaRect();
  struct Case {
    TPosition Position;
    TPoint Expected;
  };
  const Case cases[] = {
      {poDesigned, {150, 120}},
      {poScreenCenter, {work.Left + (work.Width() - 200) / 2, work.Top + (work.Height() - 100) / 2}},
      {poOwnerFormCenter, {100 + (400 - 200) / 2, 100 + (300 - 100) / 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Position);
    auto* form = new TForm(main);
    form->SetCaption("placed " + std::to_string(c.Position));
    form->SetPosition(c.Position);
    form->SetBounds(150, 120, 200, 100);
    std::vector<TRect> shownAt;  // the window's rectangle each time it is shown
    std::optional<TRect> paintedAt, nativeAtPaint;
    const auto own = form->WindowProc;
    form->WindowProc = [&, form, own](TMessage& m) {
      if (m.Msg == WM_SHOWWINDOW && m.WParam) {
        TRect r;
        GetWindowRect(form->HandleValue(), &r);
        shownAt.push_back(r);
      } else if (m.Msg == WM_PAINT && !paintedAt) {
        TRect r;
        GetWindowRect(form->HandleValue(), &r);
        paintedAt = r;
        for (TNativeWindow w : session.Desktop().WindowsBottomToTop())
          if (session.Desktop().NativeTitle(w) == form->Caption() && session.Desktop().NativeVisible(w))
            nativeAtPaint = session.Desktop().NativeBounds(w);
      }
      own(m);
    };
    ASSERT_FALSE(form->HandleAllocated());
    form->Show();
    session.Flush();
    const TRect expected = Bounds(c.Expected.X, c.Expected.Y, 200, 100);
    EXPECT_EQ(form->BoundsRect(), expected);
    EXPECT_EQ(shownAt, std::vector<TRect>{expected});
    EXPECT_EQ(paintedAt, expected);
    EXPECT_EQ(nativeAtPaint, expected);
    form->WindowProc = own;  // the hook holds this iteration's locals
    delete form;
  }
}

TEST_F(FormTest, CloseActions) {
  TForm* main = MakeForm();
  main->Show();
  auto* second = new TForm(Application);
  second->Show();
  TCloseAction action = caHide;
  bool canClose = false;
  second->OnCloseQuery = [&](TObject*, bool& ok) { ok = canClose; };
  second->OnClose = [&](TObject*, TCloseAction& a) { a = action; };
  // action is caHide here, so the form would vanish if the close got as far as OnClose's answer.
  second->Close();
  EXPECT_TRUE(second->Visible());  // refused by OnCloseQuery
  canClose = true;
  action = caNone;
  second->Close();
  EXPECT_TRUE(second->Visible());
  action = caHide;
  second->Close();
  EXPECT_FALSE(second->Visible());
  second->Show();
  action = caFree;
  bool destroyed = false;
  second->OnDestroy = [&](TObject*) { destroyed = true; };
  // caFree only schedules the deletion. second stays usable until ProcessMessages below and must
  // not be touched after it.
  second->Close();
  EXPECT_FALSE(destroyed);  // freed once the message being handled is done
  Application->ProcessMessages();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Screen->FormCount(), 1);
}

TEST_F(FormTest, ClosingTheMainFormEndsRun) {
  auto* main = Application->CreateForm<TForm>();
  ASSERT_EQ(Application->MainForm(), main);
  TButton* close = MakeButton(main, 20, 20, "Close");
  close->OnClick = [main](TObject*) { main->Close(); };
  int idle = 0;
  // The first idle call clicks the button and returns true; later calls return false, which says
  // there is no more input to give.
  session.Desktop().SetIdleScript([&] {
    if (idle++ > 0) return false;
    Click(close);
    return true;
  });
  Application->Run();
  session.Desktop().SetIdleScript(nullptr);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Application->MainForm(), main);
}

TEST_F(FormTest, ActivationEventsAndTheScreensForms) {
  TForm* a = MakeForm();
  a->SetName("a");
  auto* b = new TForm(Application);
  b->SetName("b");
  // The first form ends at x = 500, so this one at 600 leaves it uncovered and the later click can
  // land on it.
  b->SetBounds(600, 100, 200, 200);
  b->SetPosition(poDesigned);
  std::string log;
  for (TForm* f : {a, b}) {
    f->OnActivate = [&log, f](TObject*) { log += "+" + f->Name() + " "; };
    f->OnDeactivate = [&log, f](TObject*) { log += "-" + f->Name() + " "; };
  }
  a->Show();
  b->Show();
  EXPECT_EQ(Screen->ActiveForm(), b);
  TPoint p = ScreenAt(a, 10, 10);
  session.Desktop().Click(p.X, p.Y);
  EXPECT_EQ(Screen->ActiveForm(), a);
  // Showing a adds +a, showing b adds -a +b, and the click adds -b +a: the old form is deactivated
  // before the new one is activated.
  EXPECT_EQ(log, "+a -a +b -b +a ");
  EXPECT_EQ(Screen->FormCount(), 2);
  EXPECT_EQ(Screen->Forms(0), a);  // the front form first
  delete b;
  EXPECT_EQ(Screen->FormCount(), 1);
}

TEST_F(FormTest, WindowStateMaximisesAndRestores) {
  TForm* form = MakeForm();
  form->Show();
  form->SetWindowState(wsMaximized);
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_TRUE(IsZoomed(form->HandleValue()));
  form->SetWindowState(wsNormal);
  EXPECT_EQ(form->WindowState(), wsNormal);
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 400, 300));
}

TEST_F(FormTest, ScrollingMovesTheChildren) {
  TForm* form = MakeForm();
  form->SetAutoScroll(true);
  TButton* far = MakeButton(form, 10, 600, "Far");
  form->Show();
  EXPECT_GT(form->VertScrollBar()->Range(), form->ClientHeight());
  EXPECT_TRUE(form->VertScrollBar()->IsScrollBarVisible());
  form->VertScrollBar()->SetPosition(100);
  // 600 - 100 = 500: scrolling changes the child's Top itself. That is still below the visible
  // area, which gives ScrollInView something to do.
  EXPECT_EQ(far->Top(), 500);
  form->ScrollInView(far);
  EXPECT_LE(far->Top() + far->Height(), form->ClientHeight());
  EXPECT_GE(far->Top(), 0);
}

}  // namespace velmora::test

namespace velmora::test {

TEST_F(FormTest, MainWindowHooksSeeTheMainFormsMessages) {
  auto* main = Application->CreateForm<TForm>();
  std::vector<uint32_t> seen;
  int id = Application->HookMainWindow([&](TMessage& m) {
    if (m.Msg == WM_SETTINGCHANGE) seen.push_back(m.Msg);
    return m.Msg == 0xA0FF;  // swallows one of its own
  });
  SendMessage(main->Handle(), WM_SETTINGCHANGE, 0, 0);
  EXPECT_EQ(SendMessage(main->Handle(), 0xA0FF, 0, 0), 0);
  EXPECT_EQ(seen.size(), 1u);
  Application->UnhookMainWindow(id);
  SendMessage(main->Handle(), WM_SETTINGCHANGE, 0, 0);
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace velmora::test
