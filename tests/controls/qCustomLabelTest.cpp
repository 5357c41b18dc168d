// Labels: transparent over the parent's cached picture, filled with their
// colour otherwise, sized to their text, right-aligned growth to the left,
// their place among siblings kept; the web label hands its address to the
// shell as one argument and switches fonts under the mouse.
#include "ButtonTestUtil.h"
#include "CachePanel.h"
#include "controls/qCustomLabel.h"
#include "platform/base/Shell.h"
#include "platform/graphics/TBitmap.h"

namespace velmora::test {

class qCustomLabelTest : public SkinnedControlsTest {
 protected:
  TCachePanel* MakePanel(TForm* form) {
    auto* panel = new TCachePanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 300, 200);
    panel->Fill();
    return panel;
  }
};

TEST_F(qCustomLabelTest, TransparentLabelShowsTheParentsPixels) {
  TForm* form = MakeForm();
  TCachePanel* panel = MakePanel(form);
  auto* label = Make<TqLabel>(panel, 40, 30, 80, 20);
  label->SetAutoSize(false);
  label->SetBounds(40, 30, 80, 20);
  form->Show();
  // A caption-free corner of the label is exactly the panel's pixel under it.
  for (TPoint p : {TPoint{70, 15}, TPoint{79, 19}, TPoint{60, 2}})
    EXPECT_EQ(ControlPixel(label, p.X, p.Y), panel->PatternAt(40 + p.X, 30 + p.Y));
}

TEST_F(qCustomLabelTest, LabelWithoutParentCacheIsFilledWithItsColour) {
  TForm* form = MakeForm();
  TCachePanel* panel = MakePanel(form);
  panel->Answer = false;
  auto* label = Make<TqLabel>(panel, 40, 30, 80, 20);
  label->SetAutoSize(false);
  label->SetParentColor(false);
  label->SetColor(clYellow);
  form->Show();
  EXPECT_EQ(ControlPixel(label, 70, 15), clYellow);
}

TEST_F(qCustomLabelTest, AutoSizeFollowsTheTextAndKeepsTheZOrder) {
  TForm* form = MakeForm();
  auto* below = Make<TCustomControl>(form, 0, 0, 50, 50);
  auto* label = Make<TqLabel>(form, 100, 40, 10, 10);
  auto* above = Make<TCustomControl>(form, 0, 60, 50, 50);
  form->Show();
  // An empty caption keeps one text line.
  label->AdjustBounds();
  const int lineHeight = label->Height();
  EXPECT_GT(lineHeight, 8);
  label->SetCaption("Some text");
  EXPECT_GT(label->Width(), 30);
  EXPECT_EQ(label->Height(), lineHeight);
  // The label stays where it was among its siblings.
  const auto& list = form->ControlList();
  auto at = [&](TControl* c) { return std::find(list.begin(), list.end(), c) - list.begin(); };
  EXPECT_LT(at(below), at(label));
  EXPECT_LT(at(label), at(above));
  // Right-aligned: the right edge stays as the caption grows.
  label->SetAlignment(taRightJustify);
  const int right = label->Left() + label->Width();
  label->SetCaption("Some longer text");
  EXPECT_EQ(label->Left() + label->Width(), right);
  EXPECT_LT(label->Left(), 100);
}

// An auto-sized label takes the size of its text as it is drawn: without
// accelerator characters an "&" is a letter of its own.
TEST_F(qCustomLabelTest, AutoSizeMeasuresTheTextAsItIsDrawn) {
  TForm* form = MakeForm();
  auto* label = Make<TqLabel>(form, 20, 20, 10, 10);
  form->Show();
  auto measure = [&](unsigned flags) {
    TBitmap bmp(1, 1, pf24bit);
    bmp.Canvas().Font().Assign(label->Font());
    bmp.Canvas().RequiredState();
    TRect r = label->ClientRect();
    DrawText(bmp.Canvas().Handle(), "a&b", &r, DT_CALCRECT | DT_EXPANDTABS | flags);
    return r.Width();
  };
  label->SetCaption("a&b");
  EXPECT_EQ(label->Width(), measure(0));
  label->SetShowAccelChar(false);
  EXPECT_EQ(label->Width(), measure(DT_NOPREFIX));
  EXPECT_GT(measure(DT_NOPREFIX), measure(0));
}

TEST_F(qCustomLabelTest, PropertiesSetBeforeTheParentAreKept) {
  TqLabel label(nullptr);
  label.SetTransparent(false);
  label.SetAutoSize(false);
  label.SetLayout(tlCenter);
  label.SetAlignment(taCenter);
  EXPECT_FALSE(label.Transparent());
  EXPECT_FALSE(label.AutoSize());
  EXPECT_EQ(label.Layout(), tlCenter);
  EXPECT_EQ(label.Alignment(), taCenter);
}

TEST_F(qCustomLabelTest, WebLabelOpensItsAddressAsOneArgument) {
  std::vector<std::vector<std::string>> calls;
  TShellRunner previous = SetShellRunner([&](const std::vector<std::string>& argv) {
    calls.push_back(argv);
    return true;
  });
  TForm* form = MakeForm();
  auto* edit = Make<TCustomControl>(form, 200, 100, 50, 20);
  edit->SetTabStop(true);
  auto* web = Make<TqWebLabel>(form, 20, 20, 100, 17, "Velmora");
  web->SetFocusControl(edit);
  form->Show();
  // No address: nothing is opened, the focus still moves.
  Click(web);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(edit->Focused());
  const std::string url = "https://example.org/a b;$(rm -rf x)";
  web->SetURL(url);
  Click(web);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].back(), url);
  EXPECT_EQ(std::count(calls[0].begin(), calls[0].end(), url), 1);
  SetShellRunner(previous);
}

TEST_F(qCustomLabelTest, WebLabelTurnsRedUnderTheMouse) {
  TForm* form = MakeForm();
  auto* web = Make<TqWebLabel>(form, 20, 20, 100, 17, "WWWWWWWW");
  web->SetAutoSize(false);
  web->SetBounds(20, 20, 100, 17);
  form->Show();
  EXPECT_EQ(web->Font().Color(), clBlue);
  EXPECT_EQ(web->HoverFont()->Color(), clRed);
  EXPECT_EQ(web->Cursor(), crHandPoint);
  auto countColour = [&](TColor colour) {
    int n = 0;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 60; ++x) n += ControlPixel(web, x, y) == colour;
    return n;
  };
  EXPECT_GT(countColour(clBlue), 0);
  EXPECT_EQ(countColour(clRed), 0);
  Hover(web);
  EXPECT_TRUE(web->MouseInControl());
  EXPECT_GT(countColour(clRed), 0);
  TPoint out = ScreenAt(form, 300, 250);
  session.Desktop().MouseMove(out.X, out.Y);
  EXPECT_FALSE(web->MouseInControl());
  EXPECT_EQ(countColour(clRed), 0);
}

}  // namespace velmora::test
