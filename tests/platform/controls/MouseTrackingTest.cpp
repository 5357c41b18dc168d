// CM_MOUSEENTER and CM_MOUSELEAVE go to the deepest enabled control under the
// pointer, windowed or not, as the pointer crosses it; leaving the window
// leaves the control.
#include <string>

#include "ControlsTestUtil.h"

namespace velmora::test {

class MouseTrackingTest : public ControlsTest {};

TEST_F(MouseTrackingTest, EnterAndLeaveTheDeepestControl) {
  TForm* form = MakeForm();
  form->SetName("form");
  TButton* button = MakeButton(form, 10, 10, "B");
  button->SetName("button");
  auto* label = new TLabel(form);
  label->SetName("label");
  label->SetAutoSize(false);
  label->SetParent(form);
  label->SetBounds(10, 60, 80, 20);
  auto* off = new TLabel(form);
  off->SetName("off");
  off->SetAutoSize(false);
  off->SetParent(form);
  off->SetBounds(10, 100, 80, 20);
  off->SetEnabled(false);
  std::string log;
  for (TControl* c : std::initializer_list<TControl*>{form, button, label, off}) {
    c->OnMouseEnter = [&log](TObject* s) { log += "+" + static_cast<TComponent*>(s)->Name() + " "; };
    c->OnMouseLeave = [&log](TObject* s) { log += "-" + static_cast<TComponent*>(s)->Name() + " "; };
  }
  form->Show();
  auto moveTo = [&](const TControl* c, int x, int y) {
    TPoint p = ScreenAt(c, x, y);
    session.Desktop().MouseMove(p.X, p.Y);
  };
  moveTo(form, 300, 200);
  moveTo(button, 5, 5);
  moveTo(button, 6, 6);  // no repeat while inside
  moveTo(label, 5, 5);
  moveTo(off, 5, 5);  // disabled: the form is the one under the pointer
  moveTo(label, 5, 5);
  session.Desktop().MouseMove(1010, 760);  // off every window
  EXPECT_EQ(log, "+form -form +button -button +label -label +form -form +label -label ");
  EXPECT_EQ(GetMouseControl(), nullptr);
}

TEST_F(MouseTrackingTest, FreedControlIsForgotten) {
  TForm* form = MakeForm();
  auto* label = new TLabel(form);
  label->SetAutoSize(false);
  label->SetParent(form);
  label->SetBounds(10, 10, 80, 20);
  form->Show();
  TPoint p = ScreenAt(label, 5, 5);
  session.Desktop().MouseMove(p.X, p.Y);
  EXPECT_EQ(GetMouseControl(), label);
  delete label;
  EXPECT_EQ(GetMouseControl(), nullptr);
  session.Desktop().MouseMove(p.X + 1, p.Y);
  EXPECT_EQ(GetMouseControl(), form);
}

}  // namespace velmora::test
