// What children take from their parents (colour, font, ShowHint) until they
// get their own, accelerators of captions, double clicks and mouse capture of
// window-less controls, MDI forms.
#include "ControlsTestUtil.h"

namespace velmora::test {

// Checks how forms and the controls on them share properties, input and limits. The tests build a
// form, put controls on it, and then either set properties directly or send input through the
// simulated desktop at points from ScreenAt. Labels have no window of their own, so mouse, cursor
// and popup handling has to find them by position within the form and report points in their
// coordinates. Labels given fixed bounds switch AutoSize off first.
class PropagationTest : public ControlsTest {};

TEST_F(PropagationTest, ColorFontAndShowHintFollowTheParentUntilSet) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  label->SetParent(form);
  form->SetColor(clRed);
  form->Font().SetSize(14);
  form->SetShowHint(true);
  EXPECT_EQ(label->Color(), clRed);
  EXPECT_EQ(label->Font().Size(), 14);
  EXPECT_TRUE(label->ShowHint());
  // Giving the label its own colour and size cuts the link, so the form's later changes must pass
  // it by.
  label->SetColor(clBlue);
  label->Font().SetSize(9);
  form->SetColor(clGreen);
  form->Font().SetSize(20);
  EXPECT_EQ(label->Color(), clBlue);
  EXPECT_FALSE(label->ParentColor());
  EXPECT_EQ(label->Font().Size(), 9);
  EXPECT_FALSE(label->ParentFont());
  // Turning the link back on takes the parent's present colour, clGreen, at once, not the clRed
  // from before the break.
  label->SetParentColor(true);
  EXPECT_EQ(label->Color(), clGreen);
}

TEST_F(PropagationTest, AFontHandlerOfItsOwnLeavesTheControlFollowingItsFont) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  label->SetParent(form);
  int changes = 0;
  label->Font().OnChange = [&](TObject*) { ++changes; };
  form->Font().SetSize(16);
  EXPECT_EQ(label->Font().Size(), 16);
  EXPECT_TRUE(label->ParentFont()) << "a font taken from the parent is not one of its own";
  label->Font().SetSize(9);
  EXPECT_FALSE(label->ParentFont()) << "the control heard of its font's change";
  EXPECT_EQ(changes, 2);
}

TEST_F(PropagationTest, TypedAcceleratorClicksTheButton) {
  TForm* form = MakeForm();
  TButton* ok = MakeButton(form, 10, 10, "OK");
  TButton* about = MakeButton(form, 100, 10, "A&bout");
  int clicks = 0;
  about->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  // The focus must be on another button, so the typed b reaches About through its caption A&bout
  // and not as a key of its own.
  ASSERT_TRUE(ok->Focused());
  session.Desktop().TypeText("b");
  EXPECT_EQ(clicks, 1);
  session.Desktop().TypeText("x");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PropagationTest, DoubleClickOnAWindowlessControl) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  // Must precede SetBounds: sizing to its text could otherwise replace the 80 by 20 the test aims
  // at.
  label->SetAutoSize(false);
  label->SetParent(form);
  label->SetBounds(10, 10, 80, 20);
  int clicks = 0, doubles = 0;
  label->OnClick = [&](TObject*) { ++clicks; };
  label->OnDblClick = [&](TObject*) { ++doubles; };
  form->Show();
  TPoint p = ScreenAt(label, 5, 5);
  session.Desktop().DoubleClick(p.X, p.Y);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubles, 1);
}

TEST_F(PropagationTest, WindowlessControlKeepsTheMouseWhilePressed) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  label->SetAutoSize(false);
  label->SetParent(form);
  label->SetBounds(10, 10, 80, 20);
  int moves = 0, ups = 0, clicks = 0;
  TPoint lastMove;
  label->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
    ++moves;
    lastMove = {x, y};
  };
  label->OnMouseUp = [&](TObject*, TMouseButtonKind, TShiftState, int, int) { ++ups; };
  label->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  TPoint in = ScreenAt(label, 5, 5);
  // Lies well outside the label, which ends at x = 90 and y = 30, so moves and the release reach
  // it only through capture.
  TPoint out = ScreenAt(form, 300, 200);
  session.Desktop().MouseDown(in.X, in.Y);
  EXPECT_TRUE(label->MouseCapture());
  session.Desktop().MouseMove(out.X, out.Y);
  EXPECT_GE(moves, 1);
  EXPECT_EQ(lastMove, TPoint(300 - 10, 200 - 10));  // in the label's coordinates
  session.Desktop().MouseUp(out.X, out.Y);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(label->MouseCapture());
}

TEST_F(PropagationTest, MdiChildLivesInTheMainFormsClient) {
  auto* main = Application->CreateForm<TForm>();
  main->SetFormStyle(fsMDIForm);
  main->SetBounds(0, 0, 600, 400);
  main->Show();
  ASSERT_NE(main->ClientHandle(), nullptr);
  auto* child = new TForm(Application);
  child->SetFormStyle(fsMDIChild);
  child->SetBounds(10, 10, 200, 150);
  child->Show();
  // The child's window hangs under the MDI client window, not directly under the main form.
  EXPECT_EQ(GetParent(child->Handle()), main->ClientHandle());
  EXPECT_EQ(main->MDIChildCount(), 1);
  EXPECT_EQ(main->MDIChildren(0), child);
  EXPECT_TRUE(GetWindowLongPtr(child->Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD);
  auto* lone = new TForm(nullptr);
  lone->SetFormStyle(fsMDIChild);
  // With no main form there is no MDI client to hold the child, so Show must throw and leave
  // Visible false. lone has no owner, hence the delete.
  Application->SetMainForm(nullptr);
  EXPECT_THROW(lone->Show(), EInvalidOperation);
  EXPECT_FALSE(lone->Visible());
  delete lone;
}

}  // namespace velmora::test

namespace velmora::test {

TEST_F(PropagationTest, CursorOfTheControlUnderThePointer) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  label->SetAutoSize(false);
  label->SetParent(form);
  label->SetBounds(10, 10, 80, 20);
  // The label has no window to carry a cursor, so the shape must come from the control found under
  // the pointer.
  label->SetCursor(crHandPoint);
  TButton* b = MakeButton(form, 10, 60, "B");
  b->SetCursor(crIBeam);
  form->Show();
  auto moveTo = [&](const TControl* c) {
    TPoint p = ScreenAt(c, 5, 5);
    session.Desktop().MouseMove(p.X, p.Y);
  };
  moveTo(label);
  EXPECT_EQ(session.Desktop().CursorShape(), TCursorShape::Hand);
  moveTo(b);
  EXPECT_EQ(session.Desktop().CursorShape(), TCursorShape::IBeam);
  TPoint p = ScreenAt(form, 300, 200);
  session.Desktop().MouseMove(p.X, p.Y);
  EXPECT_EQ(session.Desktop().CursorShape(), TCursorShape::Arrow);
  // The screen's cursor wins over every control's.
  Screen->SetCursor(crHourGlass);
  moveTo(label);
  EXPECT_EQ(session.Desktop().CursorShape(), TCursorShape::Wait);
  Screen->SetCursor(crDefault);
}

}  // namespace velmora::test

namespace velmora::test {

TEST_F(PropagationTest, ConstraintsLimitTheSize) {
  TForm* form = MakeForm();
  TButton* b = MakeButton(form, 10, 10, "B");
  b->Constraints()->SetMaxWidth(60);
  EXPECT_EQ(b->Width(), 60);  // applied at once
  b->Constraints()->SetMinHeight(30);
  // 20 is under the maximum of 60 and stays; 10 is under the minimum of 30 and is raised to it.
  b->SetBounds(10, 10, 20, 10);
  EXPECT_EQ(b->Width(), 20);
  EXPECT_EQ(b->Height(), 30);
  form->Constraints()->SetMinWidth(250);
  form->Show();
  MINMAXINFO mmi;
  // Windows sends this message to ask for the sizes a user may drag to, so the answer has to carry
  // MinWidth.
  SendMessage(form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<intptr_t>(&mmi));
  EXPECT_EQ(mmi.ptMinTrackSize.X, 250);
}

TEST_F(PropagationTest, RightClickAsksTheControlUnderThePointerForItsPopup) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  label->SetAutoSize(false);
  label->SetParent(form);
  label->SetBounds(10, 10, 80, 20);
  // Start values that no click here produces, so an event that never came can be told from one at
  // (0, 0).
  TPoint labelPoint{-100, -100}, formPoint{-100, -100};
  bool labelTakes = true;
  label->OnContextPopup = [&](TObject*, TPoint p, bool& handled) {
    labelPoint = p;
    handled = labelTakes;
  };
  form->OnContextPopup = [&](TObject*, TPoint p, bool& handled) {
    formPoint = p;
    handled = true;
  };
  form->Show();
  TPoint at = ScreenAt(label, 7, 8);
  session.Desktop().Click(at.X, at.Y, TMouseButton::Right);
  EXPECT_EQ(labelPoint, TPoint(7, 8));
  EXPECT_EQ(formPoint, TPoint(-100, -100));
  labelTakes = false;
  session.Desktop().Click(at.X, at.Y, TMouseButton::Right);
  // The same screen point in the form's coordinates: label at (10, 10) plus (7, 8) gives (17, 18).
  EXPECT_EQ(formPoint, TPoint(17, 18));
}

}  // namespace velmora::test

namespace velmora::test {

TEST_F(PropagationTest, WheelEventsAndScrolling) {
  TForm* form = MakeForm();
  form->SetAutoScroll(true);
  TButton* far = MakeButton(form, 10, 700, "Far");
  TButton* b = MakeButton(form, 10, 10, "B");
  int downs = 0, ups = 0;
  bool take = true;
  b->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint p, bool& handled) {
    EXPECT_EQ(p, TPoint(5, 5));
    ++downs;
    handled = take;
  };
  b->OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& handled) {
    ++ups;
    handled = take;
  };
  form->Show();
  TPoint at = ScreenAt(b, 5, 5);
  // Minus 120 is one wheel notch towards the user and plus 120 one away, giving one
  // OnMouseWheelDown and one OnMouseWheelUp.
  session.Desktop().Wheel(at.X, at.Y, -120);
  session.Desktop().Wheel(at.X, at.Y, 120);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(far->Top(), 700);
  // Not taken by the button, the turn reaches the form, which scrolls.
  take = false;
  at = ScreenAt(b, 5, 5);
  session.Desktop().Wheel(at.X, at.Y, -120);
  EXPECT_LT(far->Top(), 700);
}

}  // namespace velmora::test
