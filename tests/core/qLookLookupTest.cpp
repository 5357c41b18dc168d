// The one lookup routine of the style objects, as a table: with or without
// a section, hot or normal, passive or active style; images inherited along
// the section's parents.
#include "CoreTestControls.h"

namespace velmora::test {

// The values differ from each other so that a result tells its source: section or own property,
// normal or hot. Sections are numbered in the order they are added, BaseButton 0 and TqTestButton
// 1, and the tests rely on those indexes.
class LookupTest : public CoreTest {
 protected:
  void SetUp() override {
    TqGeneralData& base = skin.AddSection("BaseButton", 0x000011);
    base.HotPaintingColor = 0x000022;
    TqGeneralData& row = skin.AddSection("TqTestButton", 0x110000);
    row.ParentClassName = "BaseButton";
    row.HotPaintingColor = 0x220000;
    row.PaintingTransparency = 10;
    row.HotPaintingTransparency = 20;
    row.GradientPercent = 30;
    row.HotGradientPercent = 40;
    row.FadingEnabled = true;
    row.FadingIterations = 7;
    // Each section gets only one of the two images, so a normal image for TqTestButton can only
    // come from its parent section.
    skin.AddMask("BaseButton", "IMAGEFILE", *SolidBitmap(2, 2, clRed));
    skin.AddMask("TqTestButton", "HOTIMAGEFILE", *SolidBitmap(3, 3, clBlue));
    button = new TqTestButton(form);
    button->SetParent(form);
    TqActiveBGStyle* s = button->qLook();
    s->Painting()->SetColor(0x000100);
    s->Painting()->SetTransparency(1);
    s->HotStyle()->HotPainting()->SetColor(0x000200);
    s->HotStyle()->HotPainting()->SetTransparency(2);
    s->BtnEffects()->Fading()->SetIterations(3);
    panel = new TqTestPanel(form);
    panel->SetParent(form);
    // The button finds its section by its class name; the panel is pointed at the same one, so
    // that an active and a passive style can be compared on equal data.
    panel->qLook()->SetSkinSection("TqTestButton");
    panel->qLook()->Painting()->SetColor(0x000300);
  }
  TSkinTables skin;
  TqTestButton* button = nullptr;
  TqTestPanel* panel = nullptr;
};

TEST_F(LookupTest, SectionFirstThenOwnValuesHotOnlyForActiveStyles) {
  struct Case {
    const char* what;
    bool skinned;
    bool active;  // the button's active style, else the panel's passive one
    bool hot;
    TColor color;
    int transparency;
    int iterations;
  } cases[] = {
      {"section normal", true, true, false, 0x110000, 10, 7},
      {"section hot", true, true, true, 0x220000, 20, 7},
      {"own normal", false, true, false, 0x000100, 1, 3},
      {"own hot", false, true, true, 0x000200, 2, 3},
      {"passive section, hot ignored", true, false, true, 0x110000, 10, 7},
      {"passive own, hot ignored", false, false, true, 0x000300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TqGenStyle* s = c.active ? static_cast<TqGenStyle*>(button->qLook()) : panel->qLook();
    s->ResolveSkin();
    // Dropping the index after ResolveSkin forces the own values. The next round resolves again,
    // so the order of the cases does not matter.
    if (!c.skinned) s->SkinIndex = -1;
    const TqStyleLook look = s->ResolveLook(c.hot);
    EXPECT_EQ(look.Color, c.color);
    EXPECT_EQ(look.Transparency, c.transparency);
    EXPECT_EQ(look.FadingIterations, c.iterations);
  }
}

TEST_F(LookupTest, ImagesComeAlongTheParentChain) {
  TqActiveBGStyle* s = button->qLook();
  s->ResolveSkin();
  ASSERT_EQ(s->SkinIndex, 1);
  // Section 1 has no IMAGEFILE, so the lookup goes on to BaseButton through ParentClassName.
  EXPECT_EQ(s->ResolveLook(false).Image, MaskTable[0].Bmp.get());  // the parent's IMAGEFILE
  EXPECT_EQ(s->ResolveLook(true).Image, MaskTable[1].Bmp.get());   // its own HOTIMAGEFILE
  EXPECT_EQ(s->ResolveLook(false).GradientPercent, 30);
  EXPECT_EQ(s->ResolveLook(true).GradientPercent, 40);
}

TEST_F(LookupTest, InactiveStoreFallsBackToOwnValues) {
  TqActiveBGStyle* s = button->qLook();
  s->ResolveSkin();
  skin.SetActive(false);
  EXPECT_EQ(s->ResolveLook(false).Color, 0x000100);
  EXPECT_EQ(s->GetBorderMask(), nullptr);
  // The look returns without another ResolveSkin: an inactive store is passed over at lookup while
  // the index stays.
  skin.SetActive(true);
  EXPECT_EQ(s->ResolveLook(false).Color, 0x110000);
  // QM_SKINCHANGING drops the indexes at once.
  button->Perform(QM_SKINCHANGING, 0, 0);
  // The store is still active here, so the own colour below is due to the lost index alone.
  EXPECT_EQ(s->SkinIndex, -1);
  EXPECT_EQ(s->ResolveLook(false).Color, 0x000100);
}

TEST_F(LookupTest, SkinSectionSetterResolvesAndMarksTheRegion) {
  TqActiveBGStyle* s = button->qLook();
  // Cleared first, so that the flag found afterwards was set by the setter.
  s->RegionChanged = false;
  s->SetSkinSection("BaseButton");
  EXPECT_EQ(s->SkinIndex, 0);
  EXPECT_TRUE(s->RegionChanged);
  s->SetSkinSection("");
  EXPECT_EQ(s->SectionName(), "TqTestButton");
  EXPECT_EQ(s->SkinIndex, 1);
}

TEST_F(LookupTest, BadGradientTextGivesNoGradient) {
  TqBGGradient* g = panel->qLook()->Background()->Gradient();
  g->SetData("1;2;3;4;5");
  // Five numbers make one step. A single field that is not a number, as in the next text, discards
  // the whole gradient.
  EXPECT_EQ(g->Gradient().size(), 1u);
  g->SetData("1;x;3;4;5");
  EXPECT_TRUE(g->Gradient().empty());
  g->SetData(String(1000, '1'));
  // Text that is too long is cut to the limit, not refused.
  EXPECT_EQ(g->Data().size(), MaxGradientDataLength);
}

}  // namespace velmora::test
