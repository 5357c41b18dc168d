// Details of single buttons: the focus frame around the caption block, the
// colour select's dialog, automatic sizing to glyph and caption, and the
// caption's measure kept between paints.
#include <cstring>
#include <functional>

#include "ButtonTestUtil.h"
#include "controls/qCustomButton.h"

namespace velmora::test {

class qButtonDetailsTest : public SkinnedControlsTest {
 protected:
  std::vector<TColor> Picture(const TControl* c) {
    std::vector<TColor> out;
    for (int y = 0; y < c->Height(); ++y)
      for (int x = 0; x < c->Width(); ++x) out.push_back(ControlPixel(c, x, y));
    return out;
  }
};

TEST_F(qButtonDetailsTest, FocusFrameSurroundsTheCaptionBlock) {
  TForm* form = MakeForm();
  auto* b = Make<TqButton>(form, 20, 20, 75, 25, "OK");
  form->Show();
  b->SetFocus();
  const std::vector<TColor> framed = Picture(b);
  b->SetShowFocus(false);
  const std::vector<TColor> plain = Picture(b);
  TRect box{75, 25, -1, -1};
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 75; ++x)
      if (framed[size_t(y * 75 + x)] != plain[size_t(y * 75 + x)] && framed[size_t(y * 75 + x)] == clBlack) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  ASSERT_FALSE(box.IsEmpty());
  // The black dots stand 2 + FocusMargin left and right of the centred
  // caption block (the right edge on the last column of the frame).
  const TqButtonPlacement p = b->Placement();
  EXPECT_EQ(box.Left, p.Caption.Left - 3);
  EXPECT_EQ(box.Right - 1, p.Caption.Right + 3);
  EXPECT_NEAR(box.Top + box.Bottom, 25, 1) << "vertically centred";
  EXPECT_GT(box.Height(), 8);
}

TEST_F(qButtonDetailsTest, ColorSelectAsksForAColourOnAReleaseInside) {
  TForm* form = MakeForm();
  auto* c = Make<TqColorSelect>(form, 20, 20, 120, 22, "Colour");
  int changes = 0, clicks = 0;
  c->OnChange = [&](TObject*) { ++changes; };
  c->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  session.Dialogs().QueueColor(clLime);
  Click(c);
  EXPECT_EQ(c->ColorValue(), clLime);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(session.Dialogs().ColorDialogs.size(), 1u);
  EXPECT_EQ(session.Dialogs().ColorDialogs[0].Color, clBlack);
  // The swatch shows the colour.
  const TqButtonPlacement p = c->Placement();
  EXPECT_EQ(ControlPixel(c, p.Glyph.Left + 3, p.Glyph.Top + 3), clLime);
  // Cancelled: the value stays and no change is announced; the click still counts.
  Click(c);
  EXPECT_EQ(c->ColorValue(), clLime);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(qButtonDetailsTest, AutoSizeFitsGlyphAndCaption) {
  TForm* form = MakeForm();
  auto* b = Make<TqSpeedButton>(form, 20, 20, 84, 22, "Hello");
  form->Show();
  TBitmap measure(1, 1, pf24bit);
  measure.Canvas().Font().Assign(b->Font());
  const int textW = measure.Canvas().TextWidth("Hello");
  const int textH = measure.Canvas().TextHeight("W");
  b->SetAutoSize(true);
  // Bevels 2 x 2 around no glyph, then the spacing and the text.
  EXPECT_EQ(b->Width(), 4 + 3 + textW);
  EXPECT_EQ(b->Height(), std::max(4, textH));
  EXPECT_EQ(b->Left(), 20);
  // Without glyph and caption there is nothing to fit: the size stays.
  b->SetShowCaption(false);
  EXPECT_EQ(b->Width(), 4 + 3 + textW);
  // With a glyph: bevels around the 10 x 8 glyph.
  TBitmap glyph(10, 8, pf24bit);
  b->SetGlyph(&glyph);
  EXPECT_EQ(b->Width(), 14);
  EXPECT_EQ(b->Height(), 12);
}

// A hot caption is measured in the font it is drawn in: a bold hot font
// gets the room of the bold text, on one line when it fits.
TEST_F(qButtonDetailsTest, HotCaptionIsMeasuredInTheHotFont) {
  TForm* form = MakeForm();
  auto* b = Make<TqSpeedButton>(form, 10, 20, 200, 30, "Rather wide words");
  b->qLook()->HotStyle()->HotPainting()->SetFontStyle(TFontStyles{fsBold});
  form->Show();
  auto measure = [&](TFontStyles style) {
    TBitmap bmp(1, 1, pf24bit);
    bmp.Canvas().Font().Assign(b->Font());
    bmp.Canvas().Font().SetStyle(style);
    bmp.Canvas().RequiredState();
    TRect r{0, 0, bmp.Canvas().TextWidth(b->Caption()), 0};
    DrawText(bmp.Canvas().Handle(), b->Caption(), &r, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
    return TSize{r.Width(), r.Height()};
  };
  const TSize plain = measure({}), bold = measure(TFontStyles{fsBold});
  ASSERT_GT(bold.cx, plain.cx);
  EXPECT_EQ(b->Placement().Block, plain);
  Hover(b);
  ASSERT_TRUE(b->IsHot());
  EXPECT_EQ(b->Placement().Block, bold);
}

// A face nobody set is read from the shared defaults and takes its
// parent's colour as it changes; made, it starts from the parent's colour
// and keeps its own once one is set.
TEST_F(qButtonDetailsTest, AFaceNotMadeFollowsItsParentsColour) {
  TForm* form = MakeForm();
  form->SetColor(TColor(0x203040));
  auto* button = Make<TqButton>(form, 10, 10, 72, 24, "Button");
  TqActiveBGStyle* s = button->qLook();
  EXPECT_EQ(&s->ReadPainting(), &TMadeOnUse<TqPainting>::Defaults());
  EXPECT_EQ(&s->ReadBackground(), &TMadeOnUse<TqBackground>::Defaults());
  EXPECT_EQ(s->Look().Color, TColor(0x203040));
  form->SetColor(TColor(0x405060));
  EXPECT_EQ(s->Look().Color, TColor(0x405060)) << "the kept look is dropped";
  EXPECT_EQ(&s->ReadPainting(), &TMadeOnUse<TqPainting>::Defaults()) << "following made nothing";
  EXPECT_EQ(s->Painting()->Color(), TColor(0x405060)) << "made with the parent's colour";
  EXPECT_TRUE(s->Painting()->ParentColor());
  form->SetColor(TColor(0x506070));
  EXPECT_EQ(s->Look().Color, TColor(0x506070));
  s->Painting()->SetColor(TColor(0x112233));
  form->SetColor(TColor(0x778899));
  EXPECT_EQ(s->Look().Color, TColor(0x112233));
}

// The caption is measured once and kept between paints: after any input of
// the measure changes, a button places and paints its caption as a new
// button made with that value does.
TEST_F(qButtonDetailsTest, KeptCaptionMeasureFollowsEveryInput) {
  struct Case {
    const char* Name;
    std::function<void(TqSpeedButton*)> Change;
  };
  TBitmap wideGlyph(20, 8, pf24bit);
  const Case cases[] = {
      {"caption", [](TqSpeedButton* b) { b->SetCaption("Longer text"); }},
      {"wrapped caption", [](TqSpeedButton* b) { b->SetCaption("one two three four five"); }},
      {"empty caption", [](TqSpeedButton* b) { b->SetCaption(""); }},
      {"font size", [](TqSpeedButton* b) { b->Font().SetSize(13); }},
      {"font style", [](TqSpeedButton* b) { b->Font().SetStyle(TFontStyles{fsBold}); }},
      {"font name", [](TqSpeedButton* b) { b->Font().SetName("DejaVu Serif"); }},
      // Narrower room for the text: the caption wraps.
      {"width", [](TqSpeedButton* b) { b->SetBounds(b->Left(), b->Top(), 44, 30); }},
      {"margin", [](TqSpeedButton* b) { b->SetMargin(16); }},
      {"spacing", [](TqSpeedButton* b) { b->SetSpacing(40); }},
      {"glyph width", [&](TqSpeedButton* b) { b->SetGlyph(&wideGlyph); }},
      {"no caption", [](TqSpeedButton* b) { b->SetShowCaption(false); }},
      {"layout", [](TqSpeedButton* b) { b->SetLayout(blGlyphTop); }},
  };
  TBitmap glyph(10, 8, pf24bit);
  for (const Case& c : cases) {
    TForm* form = MakeForm();
    auto make = [&](int x) {
      auto* b = Make<TqSpeedButton>(form, x, 20, 90, 30, "Hello you");
      b->SetGlyph(&glyph);
      return b;
    };
    TqSpeedButton* kept = make(10);
    form->Show();
    session.Flush();  // the first measure is taken and kept
    c.Change(kept);
    TqSpeedButton* fresh = make(200);
    c.Change(fresh);
    session.Flush();
    const TqButtonPlacement a = kept->Placement(), b = fresh->Placement();
    EXPECT_EQ(a.Caption, b.Caption) << c.Name;
    EXPECT_EQ(a.Glyph, b.Glyph) << c.Name;
    EXPECT_EQ(a.Block, b.Block) << c.Name;
    EXPECT_EQ(a.LineHeight, b.LineHeight) << c.Name;
    EXPECT_EQ(kept->CaptionAlign(), fresh->CaptionAlign()) << c.Name;
    TBitmap* ka = kept->qLook()->CacheBmp();
    TBitmap* fa = fresh->qLook()->CacheBmp();
    ASSERT_EQ(ka->Width(), fa->Width()) << c.Name;
    ASSERT_EQ(ka->Height(), fa->Height()) << c.Name;
    for (int y = 0; y < ka->Height(); ++y)
      ASSERT_EQ(std::memcmp(ka->ScanLine(y), fa->ScanLine(y), size_t(ka->Width()) * 3), 0)
          << c.Name << ", row " << y;
    delete form;
  }
}

}  // namespace velmora::test
