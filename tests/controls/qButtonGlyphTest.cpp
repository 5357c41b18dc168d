// Glyphs of bit and speed buttons: key-colour transparency, grey and
// half-transparent disabled glyphs, two-picture glyphs, unsupported picture
// counts, image lists, and the Blend share while not hot.
#include "ButtonTestUtil.h"
#include "controls/qCustomButton.h"

namespace velmora::test {

namespace {

// `pictures` 10 x 10 pictures side by side, the first red, the others blue,
// each with its bottom-left pixel in the magenta key colour.
std::unique_ptr<TBitmap> RedGlyph(int pictures = 1) {
  auto b = std::make_unique<TBitmap>(10 * pictures, 10, pf24bit);
  for (int i = 0; i < pictures; ++i) {
    b->Canvas().Brush().SetColor(i == 0 ? clRed : clBlue);
    b->Canvas().FillRect(Bounds(10 * i, 0, 10, 10));
    b->Canvas().SetPixels(10 * i, 9, clFuchsia);
  }
  return b;
}

bool IsGrey(TColor c) {
  return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
}

}  // namespace

class qButtonGlyphTest : public SkinnedControlsTest {
 protected:
  // A 40 x 30 bit button without caption or borders: the glyph sits at (15, 10).
  TqBitBtn* MakeBitBtn(TForm* form, int x, const TBitmap* glyph) {
    auto* b = Make<TqBitBtn>(form, x, 20, 40, 30);
    b->SetShowCaption(false);
    b->SetTabStop(false);  // none takes the focus (a focused button is hot)
    b->qLook()->BtnEffects()->MaskedBorders()->SetEnabled(false);
    b->qLook()->Painting()->SetBevel(cbNone);
    if (glyph) b->SetGlyph(glyph);
    return b;
  }
};

TEST_F(qButtonGlyphTest, GlyphIsDrawnWithoutItsKeyColour) {
  TForm* form = MakeForm();
  auto glyph = RedGlyph();
  auto* b = MakeBitBtn(form, 10, glyph.get());
  auto* plain = MakeBitBtn(form, 60, nullptr);
  form->Show();
  EXPECT_EQ(b->GlyphWidth(), 10);
  EXPECT_EQ(ControlPixel(b, 20, 15), clRed);
  // The key pixel shows the face, as a button without a glyph has it there.
  EXPECT_EQ(ControlPixel(b, 15, 19), ControlPixel(plain, 15, 19));
}

TEST_F(qButtonGlyphTest, DisabledGlyphKinds) {
  TForm* form = MakeForm();
  auto glyph = RedGlyph();
  auto* grey = MakeBitBtn(form, 10, glyph.get());
  grey->SetDisabledGlyphKind({dgGrayed});
  auto* half = MakeBitBtn(form, 60, glyph.get());
  half->SetDisabledGlyphKind({dgBlended, dgGrayed});
  auto* plain = MakeBitBtn(form, 110, nullptr);
  for (auto* b : {grey, half, plain}) b->SetEnabled(false);
  form->Show();
  const TColor opaque = ControlPixel(grey, 20, 15);
  const TColor blended = ControlPixel(half, 20, 15);
  const TColor face = ControlPixel(plain, 20, 15);
  EXPECT_TRUE(IsGrey(opaque)) << std::hex << opaque;
  EXPECT_NE(opaque, face);
  // Half way between the grey glyph and the face, channel by channel.
  for (int shift : {0, 8, 16}) {
    const int g = (opaque >> shift) & 0xFF, f = (face >> shift) & 0xFF, m = (blended >> shift) & 0xFF;
    EXPECT_NEAR(m, (g + f) / 2, 1) << shift;
  }
}

TEST_F(qButtonGlyphTest, TwoPicturesSwitchWithEnabledAndThreeDrawNothing) {
  TForm* form = MakeForm();
  auto two = RedGlyph(2);
  auto* b = MakeBitBtn(form, 10, two.get());
  b->SetNumGlyphs(2);
  auto three = RedGlyph(3);
  auto* none = MakeBitBtn(form, 60, three.get());
  none->SetNumGlyphs(3);
  auto* plain = MakeBitBtn(form, 110, nullptr);
  form->Show();
  EXPECT_EQ(b->GlyphWidth(), 10);
  EXPECT_EQ(ControlPixel(b, 20, 15), clRed);
  b->SetEnabled(false);
  EXPECT_EQ(ControlPixel(b, 20, 15), clBlue);
  EXPECT_EQ(ControlPixel(none, 20, 15), ControlPixel(plain, 20, 15));
}

TEST_F(qButtonGlyphTest, ImageListGlyphAndBlendWhileNotHot) {
  TForm* form = MakeForm();
  auto* list = new TImageList(form);
  list->SetWidth(10);
  list->SetHeight(10);
  auto strip = RedGlyph(2);
  list->AddMasked(strip.get(), clFuchsia);
  auto* b = Make<TqSpeedButton>(form, 10, 20, 40, 30);
  b->SetShowCaption(false);
  b->qLook()->BtnEffects()->MaskedBorders()->SetEnabled(false);
  b->qLook()->BtnEffects()->Fading()->SetEnabled(false);
  b->SetImages(list);
  b->SetImageIndex(1);
  auto* plain = Make<TqSpeedButton>(form, 60, 20, 40, 30);
  plain->SetShowCaption(false);
  plain->qLook()->BtnEffects()->MaskedBorders()->SetEnabled(false);
  form->Show();
  EXPECT_EQ(b->GlyphWidth(), 10);
  EXPECT_EQ(ControlPixel(b, 20, 15), clBlue);
  b->SetBlend(100);  // fully transparent while not hot
  EXPECT_EQ(ControlPixel(b, 20, 15), ControlPixel(plain, 20, 15));
  Hover(b);  // hot: the glyph is opaque again
  EXPECT_EQ(ControlPixel(b, 20, 15), clBlue);
  // Removing the list from the form clears the reference.
  delete list;
  EXPECT_EQ(b->Images(), nullptr);
  EXPECT_EQ(b->GlyphWidth(), 0);
}

}  // namespace velmora::test
