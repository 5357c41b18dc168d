// What the scroll bar shows, read back from the screen: each part in its
// section's face and state, the glyphs centred (the slider's pressed one
// moved by a pixel), the track over the background behind the bar, a
// disabled bar faded without a slider, stretched buttons, and the shipped
// skins' parts as their sections paint them.
#include "CachePanel.h"
#include "ScrollBarTestUtil.h"
#include "controls/qScrollBarLooks.h"
#include "graphics/qGraphUtils.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"

namespace velmora::test {

class qScrollBarPaintTest : public ScrollBarTest {
 protected:
  // The glyph's state at the centre of a rectangle of the bar.
  int GlyphStateAt(const TqScrollBar* bar, const TRect& r, int shift = 0) {
    const TColor c = ControlPixel(bar, r.Left + r.Width() / 2 + shift, r.Top + r.Height() / 2 + shift);
    for (int state = 0; state < 3; ++state)
      if (c == GlyphColor(state)) return state;
    return -1;
  }
};

TEST_F(qScrollBarPaintTest, EveryPartShowsItsSectionAndState) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  for (TScrollBarKind kind : {sbHorizontal, sbVertical}) {
    TqScrollBar* bar = kind == sbHorizontal ? Bar(form, 200, 16) : Bar(form, 16, 200, sbVertical);
    const bool v = kind == sbVertical;
    auto at = [v](int along, int across) { return v ? TPoint{across, along} : TPoint{along, across}; };
    auto pixel = [&](int along, int across = 1) {
      const TPoint p = at(along, across);
      return ControlPixel(bar, p.X, p.Y);
    };
    bar->SetPosition(50);  // slider 93..107, track split at 100
    SCOPED_TRACE(v ? "vertical" : "horizontal");
    EXPECT_EQ(pixel(2), kFirstButton.Normal);
    EXPECT_EQ(pixel(197), kSecondButton.Normal);
    EXPECT_EQ(pixel(50), kFirstTrack.Normal);
    EXPECT_EQ(pixel(92), kFirstTrack.Normal);
    EXPECT_EQ(pixel(100, 0), kSlider.Normal);
    EXPECT_EQ(pixel(108), kSecondTrack.Normal);
    EXPECT_EQ(pixel(150), kSecondTrack.Normal);
    TqScrollBarLayout l = bar->Layout();
    EXPECT_EQ(GlyphStateAt(bar, l.FirstButton), 0);
    EXPECT_EQ(GlyphStateAt(bar, l.SecondButton), 0);
    EXPECT_EQ(GlyphStateAt(bar, l.Slider), 0);
    // Hover the slider: it and the track are hot, the buttons normal.
    TPoint p = at(100, 8);
    MoveTo(bar, p.X, p.Y);
    EXPECT_EQ(pixel(100, 0), kSlider.Hot);
    EXPECT_EQ(GlyphStateAt(bar, l.Slider), 1);
    EXPECT_EQ(pixel(50), kFirstTrack.Hot);
    EXPECT_EQ(pixel(150), kSecondTrack.Hot);
    EXPECT_EQ(pixel(2), kFirstButton.Normal);
    // Pressed, the slider's glyph moves one pixel right and down.
    session.Desktop().MouseDown(ScreenAt(bar, p.X, p.Y).X, ScreenAt(bar, p.X, p.Y).Y);
    EXPECT_EQ(GlyphStateAt(bar, l.Slider, 1), 2);
    const TPoint corner = at((v ? l.Slider.Top : l.Slider.Left) + 4, 5);
    EXPECT_EQ(ControlPixel(bar, corner.X, corner.Y), kSlider.Hot) << "the glyph left its unshifted place";
    session.Desktop().MouseUp(ScreenAt(bar, p.X, p.Y).X, ScreenAt(bar, p.X, p.Y).Y);
    // A pressed arrow shows its hot face and its pressed glyph.
    p = at(197, 8);
    PressAt(bar, p.X, p.Y);
    l = bar->Layout();
    EXPECT_EQ(pixel(197), kSecondButton.Hot);
    EXPECT_EQ(GlyphStateAt(bar, l.SecondButton), 2);
    EXPECT_EQ(pixel(2), kFirstButton.Normal);
    ReleaseAt(bar, p.X, p.Y);
    EXPECT_EQ(GlyphStateAt(bar, l.SecondButton), 1);
    delete bar;
  }
}

TEST_F(qScrollBarPaintTest, TheTrackLiesOverTheBackgroundBehindTheBar) {
  TScrollSkin skin;
  skin.Sections["SCROLLBAR1H"]["PaintingTransparency"] = "100";
  skin.Sections.erase("SCROLLBAR2H");  // a part without a section shows what lies behind
  TForm* form = SkinnedForm(skin);
  auto* panel = new TCachePanel(form);
  panel->ControlStyle().Include(csAcceptsControls);  // its children are clipped from its paint
  panel->SetParent(form);
  panel->SetBounds(10, 10, 300, 200);
  panel->Fill();
  auto* bar = new TqScrollBar(form);
  bar->SetParent(panel);
  bar->SetBounds(30, 40, 200, 16);
  bar->SetPosition(50);
  session.Flush();
  for (int x : {20, 60, 90, 110, 150, 180})
    for (int y : {0, 7, 15})
      EXPECT_EQ(ControlPixel(bar, x, y), panel->PatternAt(30 + x, 40 + y)) << x << "," << y;
  EXPECT_EQ(ControlPixel(bar, 2, 1), kFirstButton.Normal);
  // With a background owner the picture comes from the owner, placed as
  // the bar's sibling.
  auto* owner = new TCachePanel(form);
  owner->SetParent(form);
  owner->SetBounds(5, 5, 10, 10);
  owner->Cache.SetPixelFormat(pf24bit);
  owner->Cache.SetSize(300, 200);
  owner->Cache.Canvas().Brush().SetColor(clLime);
  owner->Cache.Canvas().FillRect({0, 0, 300, 200});
  owner->Cache.Canvas().Brush().SetColor(clPurple);
  owner->Cache.Canvas().FillRect({25 + 60, 35, 25 + 61, 51});  // one column under x = 60
  bar->SetBackgroundOwner(owner);
  session.Flush();
  EXPECT_EQ(ControlPixel(bar, 60, 8), ColorToRGB(clPurple));
  EXPECT_EQ(ControlPixel(bar, 61, 8), ColorToRGB(clLime));
  delete owner;  // the bar forgets it and paints over its parent again
  EXPECT_EQ(bar->BackgroundOwner(), nullptr);
  EXPECT_EQ(ControlPixel(bar, 60, 8), panel->PatternAt(90, 48));
}

TEST_F(qScrollBarPaintTest, ADisabledBarFadesWithoutASlider) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetPosition(0);
  const TColor slider = ControlPixel(bar, 23, 1);
  ASSERT_EQ(slider, kSlider.Normal);
  bar->SetEnabled(false);
  session.Flush();
  // Split in the middle, the slider gone, every pixel moved toward the
  // first track's colour.
  const TColor first = ControlPixel(bar, 23, 1), second = ControlPixel(bar, 150, 1);
  EXPECT_EQ(ControlPixel(bar, 99, 1), first);
  EXPECT_NE(ControlPixel(bar, 100, 1), first);
  auto between = [](TColor c, TColor from, TColor to) {
    for (int shift : {0, 8, 16}) {
      const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF, x = (c >> shift) & 0xFF;
      if (x < std::min(a, b) - 1 || x > std::max(a, b) + 1) return false;
    }
    return c != from || from == to;
  };
  EXPECT_TRUE(between(first, kFirstTrack.Normal, kFirstTrack.Normal));
  EXPECT_TRUE(between(second, kSecondTrack.Normal, kFirstTrack.Normal));
  EXPECT_TRUE(between(ControlPixel(bar, 2, 1), kFirstButton.Normal, kFirstTrack.Normal));
  // The fade covers the last column and row as well, and nothing beyond.
  EXPECT_TRUE(between(ControlPixel(bar, 199, 15), kSecondButton.Normal, kFirstTrack.Normal));
  EXPECT_NE(ControlPixel(bar, 199, 15), kSecondButton.Normal);
  EXPECT_EQ(ControlPixel(form, 20 + 200, 30 + 8),
            form->Color() == clBtnFace ? ColorToRGB(clBtnFace) : ColorToRGB(form->Color()));
  // Pressing a disabled bar does nothing.
  PressAt(bar, 190, 8);
  ReleaseAt(bar, 190, 8);
  EXPECT_EQ(bar->Position(), 0);
}

TEST_F(qScrollBarPaintTest, AStretchedButtonIsPaintedToItsMaskButHitAsUsual) {
  TScrollSkin skin;
  // A 24 x 16 mask state of one opaque colour per state.
  skin.Images["Long.bmp"] =
      MakeImage(72, 32, [](int x, int y) { return y >= 16 ? TColor(0) : RGB(100 + 40 * (x / 24), 0, 100); });
  skin.Sections["SCROLLBTNLEFT"]["BORDERSMASK"] = "Long.bmp";
  skin.Sections["SCROLLBTNLEFT"]["RESERVEDBOOLEAN"] = "TRUE";
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetPosition(100);
  const TqScrollBarLayout l = bar->Layout();
  EXPECT_EQ(l.FirstButtonPaint, (TRect{0, 0, 24, 16}));
  EXPECT_EQ(l.FirstButton, (TRect{0, 0, 16, 16}));
  EXPECT_EQ(ControlPixel(bar, 20, 1), RGB(100, 0, 100));  // painted over the track
  // The glyph stays centred on the button itself.
  EXPECT_EQ(GlyphStateAt(bar, l.FirstButton), 0);
  // A press at x = 20 is on the track, not the button.
  bar->SetLargeChange(10);
  PressAt(bar, 20, 8);
  EXPECT_EQ(bar->PartState(spFirstButton), 0);
  EXPECT_EQ(bar->Position(), 90);
  ReleaseAt(bar, 20, 8);
  // The second button has no such mask: no stretch.
  EXPECT_EQ(l.SecondButtonPaint, l.SecondButton);
}

TEST_F(qScrollBarPaintTest, AGlyphAsLongAsItsPartIsLeftOut) {
  TScrollSkin skin;
  skin.Images["Wide.bmp"] =
      MakeImage(48, 12, [](int x, int y) { return y >= 6 ? TColor(0) : GlyphColor(x / 16); });
  skin.Sections["SCROLLBTNRIGHT"]["GLYPHMASK"] = "Wide.bmp";  // 16 wide: as long as the button
  skin.Sections["SCROLLSLIDERH"]["GLYPHMASK"] = "Wide.bmp";   // longer than the 14-pixel slider
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetPosition(50);
  const TqScrollBarLayout l = bar->Layout();
  EXPECT_EQ(ControlPixel(bar, 192, 8), kSecondButton.Normal);
  EXPECT_EQ(ControlPixel(bar, 100, 8), kSlider.Normal);
  EXPECT_EQ(GlyphStateAt(bar, l.FirstButton), 0);
  // A glyph taller than the bar is left out too (it would start above it).
  TqScrollBar* thin = Bar(form, 200, 5);
  thin->SetTop(80);
  session.Flush();
  EXPECT_EQ(ControlPixel(thin, 8, 2), kFirstButton.Normal);
}

// The shipped skins, read back whole: the track parts over the form's
// colour (the form publishes no picture), the buttons and the slider over
// the track, each glyph centred on its part, in the states a hover and a
// press give. Every skin has all five parts, the track parts with a mask
// that shades the side being paged. The reference is drawn from the
// sections with the graphics layer's painters over the bar's own layout.
class qScrollBarShippedSkinsTest : public qScrollBarPaintTest {
 protected:
  std::unique_ptr<TBitmap> Reference(const TqScrollBar* bar) {
    const bool v = bar->Kind() == sbVertical;
    const TqScrollBarLayout l = bar->Layout();
    auto owned = std::make_unique<TBitmap>(bar->Width(), bar->Height(), pf24bit);
    TBitmap& ref = *owned;
    ref.Canvas().Brush().SetColor(bar->Color());
    ref.Canvas().FillRect({0, 0, bar->Width(), bar->Height()});
    auto paint = [&](TqScrollPart part, const TRect& r, const TRect& glyphArea, const TqCacheInfo& below,
                     TPoint offset) {
      const String name = TqScrollBarLooks::SectionName(part, v);
      const int index = FindSectionIndex(name);
      if (index < 0 || r.IsEmpty()) return;
      const int state = bar->PartState(part);
      PaintItem(index, name, below, true, state, r, offset, &ref);
      if (part == spFirstTrack || part == spSecondTrack) return;
      const int glyph = FindMaskIndex(index, SkinUpperCase(name), "GLYPHMASK");
      if (!MaskIndexValid(glyph)) return;
      TBitmap* g = MaskTable[size_t(glyph)].Bmp.get();
      const int gw = g->Width() / 3, gh = g->Height() / 2;
      if ((v ? gh : gw) >= (v ? glyphArea.Height() : glyphArea.Width())) return;
      const int shift = part == spSlider && state == 2 ? 1 : 0;
      DrawGlyphMask(&ref, g,
                    {glyphArea.Left + (glyphArea.Width() - gw) / 2 + shift,
                     glyphArea.Top + (glyphArea.Height() - gh) / 2 + shift},
                    MaskTable[size_t(glyph)].TransparentColor, state);
    };
    paint(spFirstTrack, l.FirstTrack, {}, {}, {0, 0});
    paint(spSecondTrack, l.SecondTrack, {}, {}, {0, 0});
    const TqCacheInfo self{&ref, 0, 0, true};
    paint(spFirstButton, l.FirstButtonPaint, l.FirstButton, self, l.FirstButtonPaint.TopLeft());
    paint(spSecondButton, l.SecondButtonPaint, l.SecondButton, self, l.SecondButtonPaint.TopLeft());
    paint(spSlider, l.Slider, l.Slider, self, l.Slider.TopLeft());
    return owned;
  }
  int Differing(const TqScrollBar* bar) {
    const std::unique_ptr<TBitmap> ref = Reference(bar);
    int differing = 0;
    for (int y = 0; y < bar->Height(); ++y)
      for (int x = 0; x < bar->Width(); ++x) {
        const uint8_t* q = ref->ScanLine(y) + x * 3;
        differing += RGB(q[2], q[1], q[0]) != ControlPixel(bar, x, y);
      }
    return differing;
  }
};

TEST_F(qScrollBarShippedSkinsTest, EveryPartIsPaintedFromItsSection) {
  TForm* form = MakeForm();
  manager = new TqSkinManager(form);
  manager->SetSkinDirectory(String(VELMORA_SOURCE_DIR) + "/skins");
  form->Show();
  for (const char* name : {"Daylight", "Nightfall", "TransSkin01"}) {
    manager->SetSkinName(name);
    manager->SetActive(true);
    ASSERT_TRUE(SkinData.Active) << name;
    for (TScrollBarKind kind : {sbHorizontal, sbVertical}) {
      const bool v = kind == sbVertical;
      TqScrollBar* bar = v ? Bar(form, 17, 200, sbVertical) : Bar(form, 200, 17);
      bar->SetPosition(50);
      SCOPED_TRACE(std::string(name) + (v ? " vertical" : " horizontal"));
      for (TqScrollPart part : {spFirstButton, spSecondButton, spFirstTrack, spSecondTrack, spSlider})
        ASSERT_GE(FindSectionIndex(TqScrollBarLooks::SectionName(part, v)), 0) << part;
      for (TqScrollPart part : {spFirstTrack, spSecondTrack}) {
        const String section = TqScrollBarLooks::SectionName(part, v);
        EXPECT_TRUE(MaskIndexValid(FindMaskIndex(FindSectionIndex(section), section, "BORDERSMASK"))) << part;
      }
      EXPECT_EQ(Differing(bar), 0) << "at rest";
      const TPoint centre = v ? TPoint{8, 100} : TPoint{100, 8};
      MoveTo(bar, centre.X, centre.Y);
      ASSERT_EQ(bar->PartState(spSlider), 1);
      EXPECT_EQ(Differing(bar), 0) << "slider hot";
      session.Desktop().MouseDown(ScreenAt(bar, centre.X, centre.Y).X, ScreenAt(bar, centre.X, centre.Y).Y);
      ASSERT_EQ(bar->PartState(spSlider), 2);
      EXPECT_EQ(Differing(bar), 0) << "slider pressed";
      ReleaseAt(bar, centre.X, centre.Y);
      const TPoint arrow = v ? TPoint{8, 195} : TPoint{195, 8};
      PressAt(bar, arrow.X, arrow.Y);
      ASSERT_EQ(bar->PartState(spSecondButton), 2);
      EXPECT_EQ(Differing(bar), 0) << "arrow pressed";
      ReleaseAt(bar, arrow.X, arrow.Y);
      // Paging through the second track presses it: its mask shades it.
      const TPoint track = v ? TPoint{8, 160} : TPoint{160, 8};
      const TColor hot = ControlPixel(bar, track.X, track.Y);
      PressAt(bar, track.X, track.Y);
      ASSERT_EQ(bar->PartState(spSecondTrack), 2);
      EXPECT_EQ(Differing(bar), 0) << "track pressed";
      EXPECT_NE(ControlPixel(bar, track.X, track.Y), hot) << "the paged side is not shaded";
      ReleaseAt(bar, track.X, track.Y);
      delete bar;
    }
  }
}

}  // namespace velmora::test
