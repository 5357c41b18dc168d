// Drop shadows live in the container's cache: painted there for a visible
// child with a shadow, gone again when the child hides or its style goes.
#include "CoreTestControls.h"
#include "foundation/qUtils.h"

namespace velmora::test {

// Checks that a child's drop shadow is drawn into the cache bitmap of its parent panel, and which
// look ResolveShadow() works out for it. SetUp() makes a flat white panel with a 40 x 30 child at
// (20, 20), so any other colour at ShadowPixel() comes from the shadow. The paint tests change the
// style or the child, call session.Flush() and then read the pixel; the other tests ask the
// child's qLook() directly, without a flush.
class ShadowTest : public CoreTest {
 protected:
  void SetUp() override {
    panel = new TqTestPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 200, 150);
    panel->qLook()->Background()->Gradient()->SetPercent(0);
    panel->qLook()->Painting()->SetColor(clWhite);
    child = new TqTestButton(form);
    child->SetParent(panel);
    child->SetBounds(20, 20, 40, 30);
    session.Flush();
  }
  // A pixel of the panel's cache inside the child's shadow, outside the child.
  uint32_t ShadowPixel() { return PixelRGB(*panel->qLook()->CacheBmp(), 20 + 40 + 4, 20 + 30 + 4); }
  TqTestPanel* panel = nullptr;
  TqTestButton* child = nullptr;
};

// An opaque shadow without blur must give plain black, so the pixel can be compared exactly. With
// its offset of 8 the shadow covers x 28 to 67 and y 28 to 57, which holds the probed (64, 54) but
// not (150, 120).
TEST_F(ShadowTest, ContainerPaintsTheChildsShadowIntoItsCache) {
  EXPECT_EQ(ShadowPixel(), 0xFFFFFFu);
  TqShadow* shadow = child->qLook()->Effects()->Shadow();
  shadow->SetTransparency(0);
  shadow->SetBlur(0);
  shadow->SetEnabled(true);
  EXPECT_TRUE(shadow->Enabled());
  EXPECT_FALSE(shadow->DontUse());
  session.Flush();
  EXPECT_EQ(ShadowPixel(), 0x000000u);
  // The screen shows the cache.
  EXPECT_EQ(ScreenPixel(panel, 20 + 40 + 4, 20 + 30 + 4), 0x000000u);
  // Outside the shadow the panel is untouched.
  EXPECT_EQ(PixelRGB(*panel->qLook()->CacheBmp(), 150, 120), 0xFFFFFFu);
}

TEST_F(ShadowTest, HidingTheChildRemovesItsShadow) {
  TqShadow* shadow = child->qLook()->Effects()->Shadow();
  shadow->SetTransparency(0);
  shadow->SetEnabled(true);
  session.Flush();
  // The blur keeps its default here, so the exact shade is left open and only a difference from
  // white is required.
  ASSERT_NE(ShadowPixel(), 0xFFFFFFu);
  child->Hide();
  session.Flush();
  EXPECT_EQ(ShadowPixel(), 0xFFFFFFu);
  EXPECT_EQ(ScreenPixel(panel, 20 + 40 + 4, 20 + 30 + 4), 0xFFFFFFu);
  child->Show();
  session.Flush();
  EXPECT_NE(ShadowPixel(), 0xFFFFFFu);
}

TEST_F(ShadowTest, FreeingTheChildRemovesItsShadow) {
  TqShadow* shadow = child->qLook()->Effects()->Shadow();
  shadow->SetTransparency(0);
  shadow->SetEnabled(true);
  session.Flush();
  ASSERT_NE(ShadowPixel(), 0xFFFFFFu);
  // child dangles from here on; ShadowPixel() still works because it reads through panel alone.
  delete child;
  session.Flush();
  EXPECT_EQ(ShadowPixel(), 0xFFFFFFu);
}

TEST_F(ShadowTest, SeeThroughChildLightensItsShadow) {
  TqShadowLook s;
  TqShadow* shadow = child->qLook()->Effects()->Shadow();
  shadow->SetTransparency(50);
  shadow->SetEnabled(true);
  ASSERT_TRUE(child->qLook()->ResolveShadow(s));
  EXPECT_EQ(s.Transparency, 50);
  EXPECT_EQ(s.Rect, Bounds(28, 28, 40, 30));
  EXPECT_EQ(s.CornerSize, 6);
  child->qLook()->Painting()->SetTransparency(40);  // buttons are see-through kinds
  ASSERT_TRUE(child->qLook()->ResolveShadow(s));
  // The child's 40 takes its share of what the shadow's 50 leaves: 50 + 40 * (100 - 50) / 100 =
  // 70.
  EXPECT_EQ(s.Transparency, SumTransparency(40, 50));
  child->qLook()->Painting()->SetTransparency(101);
  EXPECT_FALSE(child->qLook()->ResolveShadow(s));
}

TEST_F(ShadowTest, SectionShadowSettingsWin) {
  TSkinTables skin;
  TqGeneralData& row = skin.AddSection("TqTestButton", clRed);
  row.ShadowEnabled = true;
  row.ShadowOffset = 3;
  row.ShadowTransparency = 20;
  row.ShadowColor = clBlue;
  row.ShadowBlur = 1;
  child->qLook()->ResolveSkin();
  EXPECT_TRUE(child->qLook()->CastsShadow());
  TqShadowLook s;
  ASSERT_TRUE(child->qLook()->ResolveShadow(s));
  EXPECT_EQ(s.Rect, Bounds(23, 23, 40, 30));
  EXPECT_EQ(s.Transparency, 20);
  EXPECT_EQ(s.Color, clBlue);
  // row refers into skin, and ResolveShadow() must see the change without another ResolveSkin().
  row.ShadowEnabled = false;
  EXPECT_FALSE(child->qLook()->ResolveShadow(s));
}

TEST_F(ShadowTest, UnskinnedParentTakesNoShadow) {
  auto* lone = new TqTestButton(form);
  lone->SetParent(form);  // a plain form has no style object
  lone->qLook()->Effects()->Shadow()->SetEnabled(true);
  // Enabled() answers for the effective state, so it stays false after SetEnabled(true) while the
  // parent has no style object.
  EXPECT_FALSE(lone->qLook()->Effects()->Shadow()->Enabled());
  EXPECT_TRUE(lone->qLook()->Effects()->Shadow()->DontUse());
}

}  // namespace velmora::test
