// The colour dialog: programs ask through the dialog service (tests script
// the answer); the form itself picks grid colours, edits channels and answers
// only when confirmed.
#include <set>

#include "ControlsTestUtil.h"
#include "platform/controls/ColorDialog.h"

namespace velmora::test {

class ColorDialogTest : public ControlsTest {};

TEST_F(ColorDialogTest, ExecuteAsksTheDialogService) {
  TColor c = clRed;
  // One queued answer serves one call, so the second call below finds none and returns false.
  session.Dialogs().QueueColor(clBlue);
  EXPECT_TRUE(ExecuteColorDialog(c));
  EXPECT_EQ(c, clBlue);
  ASSERT_EQ(session.Dialogs().ColorDialogs.size(), 1u);
  // The recorded request holds the colour the dialog was opened with, not the one it returned.
  EXPECT_EQ(session.Dialogs().ColorDialogs[0].Color, clRed);
  // Nothing queued: cancelled, the colour stays.
  EXPECT_FALSE(ExecuteColorDialog(c));
  EXPECT_EQ(c, clBlue);
  TColorDialog dialog(nullptr);
  dialog.SetColor(clLime);
  session.Dialogs().QueueColor(clYellow);
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Color(), clYellow);
}

TEST_F(ColorDialogTest, BasicGridHasDistinctColours) {
  const auto& colors = BasicDialogColors();
  ASSERT_EQ(colors.size(), 48u);
  // A set drops repeated values, so its size equals the grid's just when no colour occurs twice.
  std::set<TColor> distinct(colors.begin(), colors.end());
  EXPECT_EQ(distinct.size(), 48u);
  EXPECT_NE(std::find(colors.begin(), colors.end(), clRed), colors.end());
  EXPECT_NE(std::find(colors.begin(), colors.end(), clWhite), colors.end());
}

TEST_F(ColorDialogTest, FormPicksGridColourAndChannelValues) {
  std::unique_ptr<TForm> form(CreateColorDialogForm(clBlack));
  auto* red = dynamic_cast<TControl*>(form->FindComponent("RedBar"));
  auto* ok = dynamic_cast<TButton*>(form->FindComponent("OKButton"));
  ASSERT_TRUE(red && ok);
  int step = 0;
  // ShowModal does not return until the form is answered, so the input has to come from this
  // script. Each call performs one step: grid cell, red bar, then OK.
  session.Desktop().SetIdleScript([&] {
    switch (step++) {
      case 0: {  // the first grid cell: pure red row
        TPoint p = ScreenAt(form.get(), 15, 15);
        session.Desktop().Click(p.X, p.Y);
        return true;
      }
      case 1: {  // red channel to 100
        TPoint p = ScreenAt(red, 101, 8);
        session.Desktop().Click(p.X, p.Y);
        return true;
      }
      case 2:
        Click(ok);
        return true;
      default:
        return false;
    }
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  // The script captures locals of this test by reference, and the session outlives them, so it is
  // removed here.
  session.Desktop().SetIdleScript(nullptr);
  TColor first = BasicDialogColors()[0];
  // Red sits in the lowest byte. The mask keeps the other two channels of the picked colour, and
  // 100 is the value set on the bar.
  EXPECT_EQ(ColorDialogFormValue(form.get()), (first & 0xFFFF00) | 100);
}

TEST_F(ColorDialogTest, UnansweredFormIsCancelled) {
  TColorDialogRequest request;
  request.Color = clGreen;
  // No script answers the form here, so the run ends as cancelled and the request keeps its
  // colour.
  EXPECT_FALSE(RunColorDialogForm(request));
  EXPECT_EQ(request.Color, clGreen);
}

}  // namespace velmora::test
