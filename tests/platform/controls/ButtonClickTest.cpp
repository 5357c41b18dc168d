// A button fires OnClick once for a press and release inside it, and not when
// the release happens outside; disabled buttons do not fire.
#include "ControlsTestUtil.h"

namespace velmora::test {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ButtonClickTest : public ControlsTest {};

TEST_F(ButtonClickTest, PressAndReleaseInsideClicksOnce) {
  TForm* form = MakeForm();
  TButton* button = MakeButton(form, 20, 20, "OK");
  int clicks = 0;
  button->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, button);
    ++clicks;
  };
  form->Show();
  Click(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, ReleaseOutsideDoesNotClick) {
  TForm* form = MakeForm();
  TButton* button = MakeButton(form, 20, 20, "OK");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  TPoint in = ScreenCenter(button);
  // The button ends at (95, 45) in the form, so this point is well outside it. Both points are
  // taken after Show, when the form has its place on the screen.
  TPoint out = ScreenAt(form, 300, 200);
  session.Desktop().MouseDown(in.X, in.Y);
  EXPECT_TRUE(button->Pressed());
  session.Desktop().MouseMove(out.X, out.Y);
  // While the mouse button is held, the pressed look follows the pointer, and the release counts
  // just when it happens inside.
  EXPECT_FALSE(button->Pressed());
  session.Desktop().MouseUp(out.X, out.Y);
  EXPECT_EQ(clicks, 0);
  // Back inside before the release, the click counts.
  session.Desktop().MouseDown(in.X, in.Y);
  session.Desktop().MouseMove(out.X, out.Y);
  session.Desktop().MouseMove(in.X, in.Y);
  session.Desktop().MouseUp(in.X, in.Y);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, DisabledButtonIgnoresClicks) {
  TForm* form = MakeForm();
  TButton* button = MakeButton(form, 20, 20, "OK");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  button->SetEnabled(false);
  form->Show();
  Click(button);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClickTest, ClickTakesTheFocus) {
  TForm* form = MakeForm();
  TButton* a = MakeButton(form, 20, 20, "A");
  TButton* b = MakeButton(form, 120, 20, "B");
  form->Show();
  // The first button in the tab order has the focus once the form is shown.
  EXPECT_TRUE(a->Focused());
  Click(b);
  EXPECT_TRUE(b->Focused());
  EXPECT_EQ(form->ActiveControl(), b);
}

TEST_F(ButtonClickTest, WindowlessControlGetsItsOwnClick) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  label->SetParent(form);
  // Turned off so the label keeps the 80 by 20 given below despite its empty caption, and the
  // click at its centre hits it.
  label->SetAutoSize(false);
  label->SetBounds(30, 100, 80, 20);
  int clicks = 0, formClicks = 0;
  label->OnClick = [&](TObject*) { ++clicks; };
  form->OnClick = [&](TObject*) { ++formClicks; };
  form->Show();
  Click(label);
  EXPECT_EQ(clicks, 1);
  // The label has no window of its own, yet its click must not count as one on the form beneath.
  EXPECT_EQ(formClicks, 0);
  // The label covers 30 to 110 across and 100 to 120 down, so this click reaches the form itself.
  TPoint p = ScreenAt(form, 300, 200);
  session.Desktop().Click(p.X, p.Y);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(formClicks, 1);
}

}  // namespace velmora::test
