// What buttons show: a fully transparent button is its parent's picture,
// hover looks fade in and out frame by frame under the virtual clock, held
// repeat buttons click on their timer, and a skin switch rebuilds every
// button's picture exactly once.
#include "ButtonTestUtil.h"
#include "CachePanel.h"
#include "controls/qCustomButton.h"
#include "platform/base/TStrings.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora::test {

class qButtonPaintTest : public SkinnedControlsTest {};

TEST_F(qButtonPaintTest, TransparentButtonShowsItsParentsPictureExactly) {
  TForm* form = MakeForm();
  auto* panel = new TCachePanel(form);
  panel->SetParent(form);
  panel->SetBounds(10, 10, 300, 200);
  panel->Fill();
  auto* b = Make<TqSpeedButton>(panel, 30, 40, 60, 24);
  b->SetShowCaption(false);
  b->qLook()->Painting()->SetTransparency(100);
  b->qLook()->Painting()->SetBevel(cbNone);
  b->qLook()->BtnEffects()->MaskedBorders()->SetEnabled(false);
  form->Show();
  for (int y = 0; y < 24; y += 3)
    for (int x = 0; x < 60; x += 5)
      ASSERT_EQ(ControlPixel(b, x, y), panel->PatternAt(30 + x, 40 + y)) << x << "," << y;
}

TEST_F(qButtonPaintTest, PressedButtonShowsItsHotFaceMovedByOnePixel) {
  TForm* form = MakeForm();
  auto* b = Make<TqSpeedButton>(form, 30, 40, 60, 30);
  b->SetShowCaption(false);
  b->qLook()->Painting()->SetBevel(cbNone);
  b->qLook()->HotStyle()->HotPainting()->SetBevel(cbNone);
  b->qLook()->BtnEffects()->MaskedBorders()->SetEnabled(false);
  b->qLook()->BtnEffects()->Fading()->SetEnabled(false);
  form->Show();
  Hover(b);
  std::vector<TColor> hot;
  for (int y = 0; y < 30; ++y) hot.push_back(ControlPixel(b, 20, y));
  Down(b);
  ASSERT_TRUE(b->Down());
  for (int y = 1; y < 29; ++y) EXPECT_EQ(ControlPixel(b, 21, y), hot[size_t(y - 1)]) << y;
  Up(b);
}

TEST_F(qButtonPaintTest, HoverFadesInAndOutUnderTheClock) {
  TForm* form = MakeForm();
  auto* b = Make<TqSpeedButton>(form, 30, 40, 80, 30);
  b->SetShowCaption(false);
  b->qLook()->BtnEffects()->MaskedBorders()->SetEnabled(false);
  b->qLook()->BtnEffects()->Fading()->SetIterations(4);
  b->qLook()->BtnEffects()->Fading()->SetIntervalIn(10);
  b->qLook()->BtnEffects()->Fading()->SetIntervalOut(10);
  form->Show();
  const TColor normal = ControlPixel(b, 40, 12);
  Hover(b);
  EXPECT_EQ(b->FadeTimer()->Direction(), fdIn);
  std::vector<TColor> frames;
  for (int i = 0; i < 8 && b->FadeTimer()->Direction() != fdNone; ++i) {
    session.Desktop().Advance(10);
    frames.push_back(ControlPixel(b, 40, 12));
  }
  EXPECT_EQ(b->FadeTimer()->Direction(), fdNone);
  const TColor hot = ControlPixel(b, 40, 12);
  ASSERT_NE(hot, normal);
  // Some frames lie between the two pictures, and the last is the hot one.
  int between = 0;
  for (TColor f : frames) between += f != normal && f != hot;
  EXPECT_GE(between, 2);
  EXPECT_GE(frames.size(), 4u);
  TPoint out = ScreenAt(form, 300, 250);
  session.Desktop().MouseMove(out.X, out.Y);
  EXPECT_EQ(b->FadeTimer()->Direction(), fdOut);
  session.Desktop().Advance(200);
  EXPECT_EQ(b->FadeTimer()->Direction(), fdNone);
  EXPECT_EQ(ControlPixel(b, 40, 12), normal);
}

TEST_F(qButtonPaintTest, HeldRepeatButtonClicksOnItsTimer) {
  TForm* form = MakeForm();
  auto* b = Make<TqTimerSpeedButton>(form, 30, 40, 20, 20);
  b->SetRepeat(true);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Down(b);
  session.Desktop().Advance(399);
  EXPECT_EQ(clicks, 0);
  session.Desktop().Advance(1);
  EXPECT_EQ(clicks, 1);
  session.Desktop().Advance(500);
  EXPECT_EQ(clicks, 6);
  Up(b);  // the release inside is one more click
  EXPECT_EQ(clicks, 7);
  session.Desktop().Advance(1000);
  EXPECT_EQ(clicks, 7);
  // Without the repeat flag a held button clicks once, on release.
  b->SetRepeat(false);
  Down(b);
  session.Desktop().Advance(1000);
  Up(b);
  EXPECT_EQ(clicks, 8);
}

TEST_F(qButtonPaintTest, SkinSwitchRebuildsEveryButtonOnce) {
  TForm* form = MakeForm();
  auto* manager = new TqSkinManager(form);
  manager->SetSkinDirectory(String(VELMORA_SOURCE_DIR) + "/skins");
  std::vector<TqButtonControl*> buttons;
  for (int i = 0; i < 6; ++i) {
    buttons.push_back(Make<TqButton>(form, 10 + (i % 3) * 90, 10 + (i / 3) * 40, 80, 25, "B"));
    buttons.push_back(Make<TqSpeedButton>(form, 10 + (i % 3) * 90, 100 + (i / 3) * 40, 80, 25, "S"));
  }
  manager->SetSkinName("Daylight");
  manager->SetActive(true);
  form->Show();
  session.Flush();
  ASSERT_TRUE(SkinData.Active);
  for (auto* b : buttons) EXPECT_GE(b->qLook()->SkinIndex, 0);
  std::vector<int> before;
  for (auto* b : buttons) before.push_back(b->CacheBuilds());
  const TColor daylight = ControlPixel(buttons[0], 40, 12);
  manager->SetSkinName("Nightfall");
  session.Flush();
  for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->CacheBuilds(), before[i] + 1) << i;
  EXPECT_NE(ControlPixel(buttons[0], 40, 12), daylight);
  // The window region was cut along the border mask once and stays.
  for (auto* b : buttons) EXPECT_FALSE(b->qLook()->RegionChanged);
  // An exposure copies the cache again without rebuilding it.
  form->Invalidate();
  session.Flush();
  for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->CacheBuilds(), before[i] + 1) << i;
}

}  // namespace velmora::test
