// Push and tool buttons: pressed on mouse down, clicked on a release inside
// (once), Space and Enter, default and cancel buttons with modal results,
// check groups, the stored Spacing default and the caption placement.
#include "ButtonTestUtil.h"
#include "controls/qCustomButton.h"

namespace velmora::test {

class qButtonTest : public SkinnedControlsTest {};

// Covers the whole mouse cycle. The press alone sets Down and raises no click; the release over
// the button clears Down, raises OnClick once and leaves the button focused.
TEST_F(qButtonTest, PressOnMouseDownClickOnceOnReleaseInside) {
  TForm* form = MakeForm();
  auto* b = Make<TqButton>(form, 20, 20, 75, 25, "OK");
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Down(b);
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(clicks, 0);
  Up(b);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b->Focused());
}

TEST_F(qButtonTest, ReleaseOutsideDoesNotClick) {
  TForm* form = MakeForm();
  auto* b = Make<TqButton>(form, 20, 20, 75, 25, "OK");
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Down(b);
  // The button covers x 20 to 95 and y 20 to 45 of the form, so (300, 200) is well outside it. The
  // pointer moves there before the release, so the release cancels the press instead of clicking.
  TPoint out = ScreenAt(form, 300, 200);
  session.Desktop().MouseMove(out.X, out.Y);
  session.Desktop().MouseUp(out.X, out.Y);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->Down());
}

TEST_F(qButtonTest, DisabledButtonDoesNotPress) {
  TForm* form = MakeForm();
  auto* b = Make<TqButton>(form, 20, 20, 75, 25, "OK");
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  b->SetEnabled(false);
  form->Show();
  Click(b);
  EXPECT_EQ(clicks, 0);
}

TEST_F(qButtonTest, SpacePressesAndReleaseClicks) {
  TForm* form = MakeForm();
  auto* b = Make<TqButton>(form, 20, 20, 75, 25, "OK");
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  // Key events go to the focused control, so the form has to be shown and the button focused
  // before Space is sent.
  b->SetFocus();
  session.Desktop().KeyDown(VK_SPACE);
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(clicks, 0);
  session.Desktop().KeyUp(VK_SPACE);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(clicks, 1);
}

TEST_F(qButtonTest, EnterClicksTheDefaultOrTheFocusedButton) {
  TForm* form = MakeForm();
  auto* def = Make<TqButton>(form, 20, 20, 75, 25, "Default");
  auto* other = Make<TqButton>(form, 120, 20, 75, 25, "Other");
  def->SetDefault(true);
  int defClicks = 0, otherClicks = 0;
  def->OnClick = [&](TObject*) { ++defClicks; };
  other->OnClick = [&](TObject*) { ++otherClicks; };
  form->Show();
  other->SetFocus();
  session.Desktop().KeyPress(VK_RETURN);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(defClicks, 0);
  // A default button gives up its active state while another button holds the focus, which is why
  // Enter clicked only the focused one.
  EXPECT_FALSE(def->DefaultActive());
  // Focus on a control that is not a button: Enter goes to the default one.
  auto* plain = new TCustomControl(form);
  plain->SetParent(form);
  plain->SetBounds(20, 100, 50, 50);
  plain->SetTabStop(true);
  plain->SetFocus();
  EXPECT_TRUE(def->DefaultActive());
  session.Desktop().KeyPress(VK_RETURN);
  EXPECT_EQ(defClicks, 1);
  EXPECT_EQ(otherClicks, 1);
}

TEST_F(qButtonTest, CommandNotificationOfCodeZeroClicks) {
  TForm* form = MakeForm();
  auto* b = Make<TqButton>(form, 20, 20, 75, 25, "OK");
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  // The parent reflects a child's WM_COMMAND to it as CN_COMMAND.
  const auto sender = reinterpret_cast<intptr_t>(b->Handle());
  SendMessage(form->Handle(), WM_COMMAND, MakeLong(0, 1), sender);
  EXPECT_EQ(clicks, 0);
  SendMessage(form->Handle(), WM_COMMAND, MakeLong(0, 0), sender);
  EXPECT_EQ(clicks, 1);
}

TEST_F(qButtonTest, ModalResultAndCancelEndTheModalForm) {
  auto* dialog = MakeForm();
  auto* ok = Make<TqButton>(dialog, 20, 20, 75, 25, "OK");
  auto* cancel = Make<TqButton>(dialog, 120, 20, 75, 25, "Cancel");
  ok->SetModalResult(mrOk);
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  int step = 0;
  // The script runs while ShowModal waits. The post-increment lets the first call act and makes
  // later calls return false, so the input is sent just once per modal run.
  session.Desktop().SetIdleScript([&] {
    if (step++ > 0) return false;
    Click(ok);
    return true;
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  // The scripts capture step by reference, and the first run has already raised it. Without the
  // reset the second script would return false at once and Escape would never be sent.
  step = 0;
  session.Desktop().SetIdleScript([&] {
    if (step++ > 0) return false;
    session.Desktop().KeyPress(VK_ESCAPE);
    return true;
  });
  int cancelClicks = 0;
  cancel->OnClick = [&](TObject*) { ++cancelClicks; };
  // Escape goes through the cancel button's ordinary click: OnClick runs once and its modal result
  // ends the form.
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(cancelClicks, 1);
  // The installed script refers to locals of this test, so it has to be removed before they go out
  // of scope.
  session.Desktop().SetIdleScript(nullptr);
}

TEST_F(qButtonTest, CheckButtonsOfAGroupExcludeEachOther) {
  TForm* form = MakeForm();
  auto* a = Make<TqSpeedButton>(form, 20, 20, 40, 22, "A");
  auto* b = Make<TqSpeedButton>(form, 70, 20, 40, 22, "B");
  a->SetButtonStyle(tbsCheck);
  b->SetButtonStyle(tbsCheck);
  int changes = 0;
  a->OnStateChange = [&](TObject*) { ++changes; };
  form->Show();
  Click(a);
  EXPECT_TRUE(a->Down());
  Click(b);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  // Only a has a handler. It counts one change when a goes down and a second when the click on b
  // raises it again.
  EXPECT_EQ(changes, 2);
  // Without AllowAllUp a click leaves a down button down.
  Click(b);
  EXPECT_TRUE(b->Down());
  // The counter is attached after the earlier clicks on b, so the expected 1 stands for the click
  // that lets the button up.
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  b->SetAllowAllUp(true);
  Click(b);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(clicks, 1);
}

TEST_F(qButtonTest, DropDownArrowWithoutMenuPressesTheButton) {
  TForm* form = MakeForm();
  auto* b = Make<TqSpeedButton>(form, 20, 20, 80, 22, "Menu");
  b->SetButtonStyle(tbsDropDown);
  // The arrow part is 20 pixels wide. On this 80 pixel button x = 75 falls within the last 20, so
  // the click below hits the arrow and not the face.
  EXPECT_EQ(b->DropDownWidth(), 2 * 2 + 16);
  TComponent menu(nullptr);
  b->SetDropdownMenu(&menu);
  TPoint opened{-1, -1};
  bool downInside = true;
  // The replacement runner records the call instead of showing a menu. It samples DropDownPressed
  // while the menu counts as open, because the flag is cleared again once the runner returns.
  auto previous = SetDropDownMenuRunner([&](TComponent* m, TPoint p) {
    EXPECT_EQ(m, &menu);
    opened = p;
    downInside = b->DropDownPressed();
  });
  form->Show();
  TPoint arrow = ScreenAt(b, 75, 10);
  session.Desktop().Click(arrow.X, arrow.Y);
  // The menu opens at the button's left edge, at its height of 22 plus 1. The initial (-1, -1)
  // cannot match this point, so a runner that is not called fails here.
  EXPECT_EQ(opened, b->ClientToScreen({0, 23}));
  EXPECT_TRUE(downInside);
  EXPECT_FALSE(b->Down());
  EXPECT_FALSE(b->DropDownPressed());
  // The runner outlives this test while its captures do not, so the previous one is put back.
  SetDropDownMenuRunner(previous);
}

TEST_F(qButtonTest, BlendIsKeptInRangeAndSpacingDefaultRoundTrips) {
  TqSpeedButton b(nullptr);
  // Values beyond either end are clamped to 0 to 100, not rejected: 150 is stored as 100 and -5 as
  // 0.
  b.SetBlend(150);
  EXPECT_EQ(b.Blend(), 100);
  b.SetBlend(-5);
  EXPECT_EQ(b.Blend(), 0);
  // The value a new button holds is the declared default: not written.
  EXPECT_EQ(b.Spacing(), 3);
  const TPropInfo* spacing = FindProp(&b, "Spacing");
  ASSERT_NE(spacing, nullptr);
  EXPECT_TRUE(IsDefaultPropValue(&b, *spacing));
  b.SetSpacing(4);
  EXPECT_FALSE(IsDefaultPropValue(&b, *spacing));
}

TEST_F(qButtonTest, ClassesAreRegisteredWithTheirKinds) {
  RegisterControlsClasses();
  for (const char* name : {"TqButton", "TqSpeedButton", "TqBitBtn", "TqColorSelect", "TqTimerSpeedButton",
                           "TqEditButton", "TqButtonControl"})
    EXPECT_NE(FindClass(name), nullptr) << name;
  TqButton b(nullptr);
  EXPECT_EQ(b.qLook()->KindCode, kind::Button);
  EXPECT_EQ(b.Width(), 75);
  EXPECT_TRUE(b.TabStop());
  TqColorSelect c(nullptr);
  EXPECT_EQ(c.qLook()->KindCode, kind::ColorSelect);
  EXPECT_EQ(c.Width(), 120);
  TqTimerSpeedButton t(nullptr);
  EXPECT_EQ(t.Width(), t.Height() - 4);
  TqEditButton e(nullptr);
  EXPECT_EQ(e.qLook()->SkinSection(), "TqEditButton");
}

// Caption and glyph placement, as a table of layouts.
TEST_F(qButtonTest, PlacementOfGlyphAndCaption) {
  // Side by side, glyph, spacing and caption take 16 + 3 + 30 = 49 pixels, leaving a margin of
  // (100 - 49) / 2 = 25. With the glyph left the caption starts at 25 + 16 + 3 = 44; with it right
  // the glyph starts at 25 + 30 + 3 = 58.
  struct Case {
    TButtonLayout Layout;
    TRect Glyph;
    TRect Caption;
    int Align;
  };
  // 100 x 40 button, 16 x 16 glyph, 30 x 13 caption block, spacing 3.
  const Case cases[] = {
      {blGlyphLeft, Bounds(25, 12, 16, 16), {44, 0, 75, 40}, 0},
      {blGlyphRight, Bounds(58, 12, 16, 16), {25, 0, 55, 40}, 2},
      {blGlyphTop, Bounds(42, 4, 16, 16), {0, 23, 100, 36}, 1},
      {blGlyphBottom, Bounds(42, 20, 16, 16), {0, 0, 100, 17}, 1},
  };
  // Stacked, the parts take 16 + 3 + 13 = 32 of 40 pixels, so the margin is 4. The glyph on top
  // ends at 20 and the caption starts at 23; below the caption, the glyph starts at 4 + 13 + 3 =
  // 20.
  for (const Case& c : cases) {
    TqButtonGeometry g;
    g.Width = 100;
    g.Height = 40;
    g.Spacing = 3;
    g.GlyphWidth = g.GlyphHeight = 16;
    g.TextWidth = 30;
    g.TextHeight = 13;
    g.HasCaption = true;
    g.Layout = c.Layout;
    TqButtonPlacement p = PlaceButtonParts(g);
    EXPECT_EQ(p.Glyph, c.Glyph) << int(c.Layout);
    EXPECT_EQ(p.Caption, c.Caption) << int(c.Layout);
    EXPECT_EQ(p.CaptionAlign, c.Align) << int(c.Layout);
    // Down moves both by one pixel right and down.
    g.Down = true;
    TqButtonPlacement d = PlaceButtonParts(g);
    EXPECT_EQ(d.Glyph.Left, c.Glyph.Left + 1);
    EXPECT_EQ(d.Caption.Top, c.Caption.Top + 1);
  }
  // A glyph narrower than 2 pixels is not placed.
  TqButtonGeometry g;
  // The height of 10 fits easily into the button, so the width of 1 alone makes the glyph
  // rectangle empty.
  g.Width = 50;
  g.Height = 20;
  g.GlyphWidth = 1;
  g.GlyphHeight = 10;
  EXPECT_TRUE(PlaceButtonParts(g).Glyph.IsEmpty());
}

}  // namespace velmora::test
