// Kept looks: styles that resolve to the same values share one look of a
// state; a change of one of its properties gives a style a look of its own
// at once, and a new generation of the skin tables makes every kept look
// stale; what a look keeps for painting (face rows, section pictures)
// follows it.
#include <functional>

#include "CoreTestControls.h"
#include "core/qKeptLook.h"

namespace velmora::test {

class KeptLookTest : public CoreTest {
 protected:
  TqTestButton* MakeButton() {
    auto* b = new TqTestButton(form);
    b->SetParent(form);
    return b;
  }
  TSkinTables skin;
};

TEST_F(KeptLookTest, EqualStylesShareOneLookOfEachState) {
  TqGeneralData& row = skin.AddSection("TqTestButton", 0x112233);
  row.HotPaintingColor = 0x445566;
  TqTestButton* a = MakeButton();
  TqTestButton* b = MakeButton();
  a->qLook()->ResolveSkin();
  b->qLook()->ResolveSkin();
  EXPECT_EQ(&a->qLook()->KeptLook(false), &b->qLook()->KeptLook(false));
  EXPECT_EQ(&a->qLook()->KeptLook(true), &b->qLook()->KeptLook(true));
  EXPECT_NE(&a->qLook()->KeptLook(false), &a->qLook()->KeptLook(true));
  EXPECT_EQ(a->qLook()->KeptLook(true).Look().Color, 0x445566);

  // Without a section the own values decide: equal ones share, a change parts.
  a->qLook()->SetSkinSection("NoSuchSection");
  b->qLook()->SetSkinSection("NoSuchSection");
  EXPECT_EQ(&a->qLook()->KeptLook(false), &b->qLook()->KeptLook(false));
  a->qLook()->Painting()->SetColor(0x0000FF);
  EXPECT_EQ(a->qLook()->KeptLook(false).Look().Color, 0x0000FF);
  EXPECT_NE(b->qLook()->KeptLook(false).Look().Color, 0x0000FF);
  EXPECT_NE(&a->qLook()->KeptLook(false), &b->qLook()->KeptLook(false));
}

// Every value the look holds is followed: the setters that repaint and the
// ones that only store (fading) alike.
TEST_F(KeptLookTest, EveryPropertyOfTheLookIsFollowed) {
  TqTestButton* b = MakeButton();
  TqActiveBGStyle* s = b->qLook();
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool(const TqStyleLook&)> seen;
  } cases[] = {
      {"fading", [&] { s->BtnEffects()->Fading()->SetEnabled(false); },
       [](const TqStyleLook& l) { return !l.FadingEnabled; }},
      {"iterations", [&] { s->BtnEffects()->Fading()->SetIterations(9); },
       [](const TqStyleLook& l) { return l.FadingIterations == 9; }},
      {"transparency", [&] { s->Painting()->SetTransparency(30); },
       [](const TqStyleLook& l) { return l.Transparency == 30; }},
      {"gradient", [&] { s->Background()->Gradient()->SetData("255;65280;100;0;0"); },
       [](const TqStyleLook& l) { return l.Gradient.size() == 1; }},
      {"masked borders", [&] { s->BtnEffects()->MaskedBorders()->SetEnabled(true); },
       [](const TqStyleLook& l) { return l.BorderMask != nullptr; }},
      {"picture", [&] { s->Background()->Image()->Image()->Assign(SolidBitmap(4, 4, clRed).get()); },
       [&](const TqStyleLook& l) { return l.Image == s->Background()->Image()->Image()->Graphic(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (void)s->KeptLook(false);  // kept before the change
    c.change();
    EXPECT_TRUE(c.seen(s->KeptLook(false).Look()));
  }
}

TEST_F(KeptLookTest, ANewGenerationOfTheTablesMakesKeptLooksStale) {
  TqGeneralData& row = skin.AddSection("TqTestButton", 0x112233);
  row.GradientPercent = 100;
  ParseGradientData("255;65280;100;0;0", row.GradientArray);
  TqTestButton* b = MakeButton();
  b->qLook()->ResolveSkin();
  const TqKeptLook* before = &b->qLook()->KeptLook(false);
  EXPECT_EQ(before->Look().Section, 0);
  ASSERT_NE(b->qLook()->KeptLook(false).FaceRows(10), nullptr);
  EXPECT_EQ(b->qLook()->KeptLook(false).FaceRows(10)->size(), 10u);
  // An image replaced in place: the tables' state changed.
  GeneralTable[0].PaintingColor = 0x0000FF;
  SkinData.TablesChanged();
  EXPECT_EQ(b->qLook()->KeptLook(false).Look().Color, 0x0000FF);
  // Switched off: the own values.
  SkinData.Active = false;
  EXPECT_EQ(b->qLook()->KeptLook(false).Look().Section, -1);
}

TEST_F(KeptLookTest, SectionPicturesComeAlongTheParentsAndAreKept) {
  TqGeneralData& base = skin.AddSection("BaseCheck", 0);
  (void)base;
  TqGeneralData& row = skin.AddSection("TqTestButton", 0);
  row.ParentClassName = "BaseCheck";
  skin.AddMask("BaseCheck", "GLYPHCHECKED", *SolidBitmap(6, 4, clLime));
  TqTestButton* b = MakeButton();
  b->qLook()->ResolveSkin();
  TqKeptLook& look = b->qLook()->KeptLook(false);
  TBitmap* checked = look.SectionPicture("GLYPHCHECKED");
  ASSERT_NE(checked, nullptr);
  EXPECT_EQ(checked, MaskTable[0].Bmp.get());
  EXPECT_EQ(look.SectionPicture("GLYPHUNCHECKED"), nullptr);
  EXPECT_EQ(look.SectionPicture("GLYPHCHECKED"), checked);
}

}  // namespace velmora::test
