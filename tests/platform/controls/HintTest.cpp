// Hints: the short hint shows after HintPause over a control with ShowHint,
// in a window of HintWindowClass; OnHint gets the long hint; the hint hides
// after HintHidePause, on a click, and OnShowHint can change or cancel it.
#include "ControlsTestUtil.h"

namespace velmora::test {

// Moves the pointer with Hover and steps the desktop's clock with Advance, so hint timing is
// checked without real waiting. MakeHinted comes first and shows a form with one hinted button;
// Application then holds the hint window, which is null while no hint is up. Events and the window
// class are set on Application before hovering, since hovering is what starts the hint.
class HintTest : public ControlsTest {
 protected:
  TButton* MakeHinted() {
    TForm* form = MakeForm();
    TButton* b = MakeButton(form, 10, 10, "B");
    // The bar splits the hint: the part before it goes into the hint window, the part after it to
    // OnHint.
    b->SetHint("Short text|Long text");
    b->SetShowHint(true);
    form->Show();
    return b;
  }
  void Hover(const TControl* c) {
    TPoint p = ScreenAt(c, 5, 5);
    session.Desktop().MouseMove(p.X, p.Y);
  }
};

TEST_F(HintTest, ShowsAfterThePauseAndHidesAfterTheHidePause) {
  TButton* b = MakeHinted();
  String longHint;
  Application->OnHint = [&](TObject*) { longHint = Application->Hint(); };
  Hover(b);
  EXPECT_EQ(longHint, "Long text");
  // 499 + 1 = 500: the hint has to stay away one step short of the pause and appear exactly at it.
  session.Desktop().Advance(499);
  EXPECT_EQ(Application->HintWindow(), nullptr);
  session.Desktop().Advance(1);
  THintWindow* hint = Application->HintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->Caption(), "Short text");
  EXPECT_TRUE(hint->IsHintShowing());
  TPoint cursor = ScreenAt(b, 5, 5);
  EXPECT_GT(hint->Top(), cursor.Y);  // below the pointer
  session.Desktop().Advance(2500);
  EXPECT_EQ(Application->HintWindow(), nullptr);
}

TEST_F(HintTest, ClickHidesTheHint) {
  TButton* b = MakeHinted();
  Hover(b);
  session.Desktop().Advance(500);
  ASSERT_NE(Application->HintWindow(), nullptr);
  Click(b);
  EXPECT_EQ(Application->HintWindow(), nullptr);
}

TEST_F(HintTest, OnShowHintChangesOrCancels) {
  TButton* b = MakeHinted();
  bool cancel = false;
  Application->OnShowHint = [&](String& text, bool& canShow, THintInfo& info) {
    EXPECT_EQ(info.HintControl, b);
    text = "Changed";
    canShow = !cancel;
  };
  Hover(b);
  session.Desktop().Advance(500);
  ASSERT_NE(Application->HintWindow(), nullptr);
  EXPECT_EQ(Application->HintWindow()->Caption(), "Changed");
  Application->CancelHint();
  cancel = true;
  // Takes the pointer off the button so that the next Hover enters it anew, now with cancel set.
  TPoint p = ScreenAt(b->Parent(), 300, 200);
  session.Desktop().MouseMove(p.X, p.Y);
  Hover(b);
  session.Desktop().Advance(500);
  EXPECT_EQ(Application->HintWindow(), nullptr);
}

class TCountingHintWindow : public THintWindow {
  VELMORA_CLASS(TCountingHintWindow, THintWindow)
 public:
  explicit TCountingHintWindow(TComponent* owner) : THintWindow(owner) { ++Made; }
  // Shared by all instances and not reset, so the expected count of 1 relies on a single hint
  // window being made.
  static inline int Made = 0;
};

TEST_F(HintTest, HintWindowClassIsReplaceable) {
  TButton* b = MakeHinted();
  Application->SetHintWindowClass(TCountingHintWindow::StaticClass());
  Hover(b);
  session.Desktop().Advance(500);
  EXPECT_NE(dynamic_cast<TCountingHintWindow*>(Application->HintWindow()), nullptr);
  EXPECT_EQ(TCountingHintWindow::Made, 1);
  EXPECT_THROW(Application->SetHintWindowClass(TButton::StaticClass()), EInvalidOperation);
}

}  // namespace velmora::test

#include "platform/base/Properties.h"
namespace velmora::test {
VELMORA_REGISTER_CLASS(TCountingHintWindow)
}
