// Accelerators of captions, typed plain or with Alt held: a button's clicks
// it, a label's moves the focus to the label's FocusControl; a letter that
// is no accelerator does neither.
#include "ButtonTestUtil.h"
#include "controls/qCheckedControl.h"
#include "controls/qCustomButton.h"
#include "controls/qCustomLabel.h"

namespace velmora::test {

class qAcceleratorTest : public SkinnedControlsTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Types one letter, with Alt held when the test's parameter says so.
  void Type(const char* letter) {
    const bool alt = GetParam();
    if (alt) session.Desktop().KeyDown(VK_MENU);
    session.Desktop().TypeText(letter);
    if (alt) session.Desktop().KeyUp(VK_MENU);
  }
};

TEST_P(qAcceleratorTest, ButtonClicksAndLabelFocusesItsControl) {
  TForm* form = MakeForm();
  auto* first = Make<TqButton>(form, 10, 10, 75, 25, "First");
  auto* about = Make<TqButton>(form, 100, 10, 75, 25, "A&bout");
  auto* box = Make<TqCheckBox>(form, 10, 60, 100, 18, "Box");
  box->SetTabStop(true);
  auto* label = Make<TqLabel>(form, 10, 100, 80, 17, "&Name");
  label->SetFocusControl(box);
  int clicks = 0;
  about->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  first->SetFocus();
  ASSERT_TRUE(first->Focused());

  Type("b");
  EXPECT_EQ(clicks, 1);
  Type("x");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(first->Focused());
  Type("n");
  EXPECT_TRUE(box->Focused());
}

INSTANTIATE_TEST_SUITE_P(Keys, qAcceleratorTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithAlt" : "Plain";
                         });

}  // namespace velmora::test
