// Check boxes and radio buttons: toggled by a click and by Space, read-only
// boxes stay, radio siblings exclude each other (a checked radio clicked
// again raises nothing), three states stay consistent, and the built-in
// glyphs and the caption sit where the layout puts them.
#include "ButtonTestUtil.h"
#include "controls/qCheckedControl.h"
#include "platform/streaming/FormData.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora::test {

class qCheckedControlTest : public SkinnedControlsTest {};

TEST_F(qCheckedControlTest, ClickAndSpaceToggle) {
  TForm* form = MakeForm();
  auto* box = Make<TqCheckBox>(form, 20, 20, 100, 18, "Box");
  int changes = 0;
  box->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  Click(box);
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(box->Focused());
  EXPECT_EQ(changes, 1);
  session.Desktop().KeyDown(VK_SPACE);
  EXPECT_TRUE(box->Pressed());
  EXPECT_TRUE(box->Checked());
  session.Desktop().KeyUp(VK_SPACE);
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(changes, 2);
  // Setting Checked by code raises nothing.
  box->SetChecked(true);
  EXPECT_EQ(changes, 2);
}

TEST_F(qCheckedControlTest, ReleaseAnywhereAfterAPressCounts) {
  TForm* form = MakeForm();
  auto* box = Make<TqCheckBox>(form, 20, 20, 100, 18, "Box");
  form->Show();
  Down(box);
  TPoint out = ScreenAt(form, 300, 200);
  session.Desktop().MouseMove(out.X, out.Y);
  session.Desktop().MouseUp(out.X, out.Y);
  EXPECT_TRUE(box->Checked());
}

TEST_F(qCheckedControlTest, ReadOnlyBoxDoesNotToggle) {
  TForm* form = MakeForm();
  auto* box = Make<TqCheckBox>(form, 20, 20, 100, 18, "Box");
  box->SetReadOnly(true);
  int changes = 0;
  box->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  Click(box);
  session.Desktop().KeyPress(VK_SPACE);
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(changes, 0);
  box->SetReadOnly(false);
  Click(box);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(changes, 1);
}

TEST_F(qCheckedControlTest, RadioSiblingsExcludeEachOther) {
  TForm* form = MakeForm();
  auto* a = Make<TqRadioButton>(form, 20, 20, 100, 18, "A");
  auto* b = Make<TqRadioButton>(form, 20, 40, 100, 18, "B");
  auto* panel = new TCustomControl(form);
  panel->SetParent(form);
  panel->SetBounds(200, 20, 150, 100);
  auto* other = Make<TqRadioButton>(panel, 5, 5, 100, 18, "Other");
  other->SetChecked(true);
  int aChanges = 0, bChanges = 0;
  a->OnChange = [&](TObject*) { ++aChanges; };
  b->OnChange = [&](TObject*) { ++bChanges; };
  form->Show();
  Click(a);
  EXPECT_TRUE(a->Checked());
  EXPECT_EQ(aChanges, 1);
  Click(b);
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  EXPECT_EQ(aChanges, 1);  // unchecked by a sibling: no event
  EXPECT_EQ(bChanges, 1);
  // Clicking the checked one changes nothing and raises nothing.
  Click(b);
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(bChanges, 1);
  // Code cannot uncheck a radio button; checking one by code clears the
  // siblings without events. Another parent's radio buttons stay.
  b->SetChecked(false);
  EXPECT_TRUE(b->Checked());
  a->SetChecked(true);
  EXPECT_FALSE(b->Checked());
  EXPECT_EQ(bChanges, 1);
  EXPECT_TRUE(other->Checked());
}

// Checked and CheckState move together on every path: a radio button
// checked by code, by form data or by a sibling's release, then clicked,
// raises nothing when it stays checked, and one a sibling unchecked changes.
TEST_F(qCheckedControlTest, RadioCheckedByCodeOrFormDataThenClickedRaisesNothing) {
  RegisterControlsClasses();
  TForm* form = MakeForm();
  form->SetName("RadioForm");
  auto* a = Make<TqRadioButton>(form, 20, 20, 100, 18, "A");
  a->SetName("qRadioButton1");
  a->SetChecked(true);
  EXPECT_EQ(a->CheckState(), 1);
  const String text = WriteComponentToText(form);
  auto* b = Make<TqRadioButton>(form, 20, 40, 100, 18, "B");
  int aChanges = 0, bChanges = 0;
  a->OnChange = [&](TObject*) { ++aChanges; };
  b->OnChange = [&](TObject*) { ++bChanges; };
  form->Show();
  Click(a);
  EXPECT_EQ(aChanges, 0);
  b->SetChecked(true);
  EXPECT_EQ(a->CheckState(), 0);
  EXPECT_EQ(b->CheckState(), 1);
  Click(b);
  EXPECT_EQ(bChanges, 0);
  Click(a);
  EXPECT_EQ(aChanges, 1);
  EXPECT_EQ(b->CheckState(), 0);
  delete form;

  auto* read = dynamic_cast<TForm*>(ReadComponentFromText(text, nullptr, Application));
  ASSERT_NE(read, nullptr);
  auto* r = dynamic_cast<TqRadioButton*>(read->FindComponent("qRadioButton1"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CheckState(), 1);
  int rChanges = 0;
  r->OnChange = [&](TObject*) { ++rChanges; };
  read->Show();
  Click(r);
  EXPECT_TRUE(r->Checked());
  EXPECT_EQ(rChanges, 0);
  delete read;
}

TEST_F(qCheckedControlTest, ThreeStatesStayConsistent) {
  TForm* form = MakeForm();
  auto* box = Make<TqCheckBox>(form, 20, 20, 100, 18, "Box");
  form->Show();
  for (bool checkedUnderGrey : {false, true}) {
    box->SetCheckState(checkedUnderGrey ? 1 : 0);
    box->SetCheckState(2);
    EXPECT_EQ(box->Checked(), checkedUnderGrey);
    Click(box);
    EXPECT_EQ(box->CheckState(), 1);
    EXPECT_TRUE(box->Checked());
    Click(box);
    EXPECT_EQ(box->CheckState(), 0);
    EXPECT_FALSE(box->Checked());
  }
  box->SetCheckState(1);
  EXPECT_TRUE(box->Checked());
  box->SetCheckState(0);
  EXPECT_FALSE(box->Checked());
}

TEST_F(qCheckedControlTest, BuiltInGlyphsAndLayouts) {
  TqCheckBox box(nullptr);
  TqRadioButton radio(nullptr);
  EXPECT_EQ(box.GlyphSize(), (TSize{16, 16}));
  EXPECT_EQ(radio.GlyphSize(), (TSize{14, 14}));
  for (char k : {'C', 'R'})
    for (bool checked : {false, true})
      for (bool hot : {false, true}) {
        TBitmap* b = BuiltInCheckGlyph(k, checked, hot);
        ASSERT_NE(b, nullptr);
        const uint8_t* p = b->ScanLine(b->Height() - 1);
        EXPECT_EQ(RGB(p[2], p[1], p[0]), clFuchsia);  // the key colour
      }
  EXPECT_EQ(radio.TextRect().Left, 3 + 14 + 4);
  EXPECT_EQ(radio.GlyphRect(), Bounds(0, 2, 14, 14));
  radio.SetLayout(calRight);
  EXPECT_EQ(radio.GlyphRect(), Bounds(100 - 14 - 3, 2, 14, 14));
  EXPECT_EQ(radio.TextRect(), (TRect{3, 3, 100 - 14 - 3 - 4, 15}));
}

TEST_F(qCheckedControlTest, PaintsTheGlyphOverTheColourAndTheHotVariant) {
  TForm* form = MakeForm();
  auto* box = Make<TqCheckBox>(form, 20, 20, 100, 18, "Box");
  box->SetColor(clWhite);
  form->Show();
  session.Flush();
  // The built-in check box is drawn at (0, 1): the frame at x = 1, the key
  // pixel at x = 0 shows the background.
  const TColor back = ControlPixel(box, 0, 16);
  EXPECT_EQ(back, ColorToRGB(box->qLook()->Painting()->Color()));
  TBitmap* cuc = BuiltInCheckGlyph('C', false, false);
  const uint8_t* p = cuc->ScanLine(5) + 3;
  EXPECT_EQ(ControlPixel(box, 1, 1 + 5), RGB(p[2], p[1], p[0]));
  int builds = box->CacheBuilds();
  Hover(box);
  session.Flush();
  EXPECT_GT(box->CacheBuilds(), builds);
  TBitmap* cuh = BuiltInCheckGlyph('C', false, true);
  const uint8_t* h = cuh->ScanLine(5) + 3;
  EXPECT_EQ(ControlPixel(box, 1, 1 + 5), RGB(h[2], h[1], h[0]));
}

TEST_F(qCheckedControlTest, SkinnedGlyphComesFromTheSectionMasks) {
  TForm* form = MakeForm();
  auto* manager = new TqSkinManager(form);
  manager->SetSkinDirectory(String(VELMORA_SOURCE_DIR) + "/skins");
  auto* box = Make<TqCheckBox>(form, 20, 20, 100, 18, "Box");
  auto* radio = Make<TqRadioButton>(form, 20, 50, 100, 18, "Radio");
  manager->SetSkinName("Daylight");
  manager->SetActive(true);
  form->Show();
  session.Flush();
  ASSERT_GE(box->qLook()->SkinIndex, 0);
  // A 48 x 36 mask holds three 16 x 18 state pictures over their opacity.
  EXPECT_EQ(box->GlyphSize(), (TSize{16, 18}));
  EXPECT_EQ(radio->GlyphSize().cx, 16);
  const TColor unchecked = ControlPixel(box, 8, 9);
  box->SetChecked(true);
  EXPECT_NE(ControlPixel(box, 8, 9), unchecked);
  // Switching skinning off brings the built-in pictures back.
  manager->SetActive(false);
  session.Flush();
  EXPECT_EQ(box->qLook()->SkinIndex, -1);
  EXPECT_EQ(box->GlyphSize(), (TSize{16, 16}));
}

}  // namespace velmora::test
