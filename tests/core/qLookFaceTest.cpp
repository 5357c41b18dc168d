// The face painter and the transparency over the parent's background, on
// real bitmaps: image and gradient shares, the colour over the rest, and
// the parent's pixels showing through.
#include "CoreTestControls.h"
#include "core/qLookFace.h"
#include "graphics/qAlphaGraphMath.h"

namespace velmora::test {

namespace {

// TColor keeps its bytes as 0x00BBGGRR while PixelRGB answers 0xRRGGBB, so expected values look
// swapped against the colour set: 0x336699 reads back as 0x996633.
TqStyleLook FlatLook(TColor c) {
  TqStyleLook look;
  look.Color = c;
  return look;
}

}  // namespace

// Blending a colour with itself has to return it exactly; a loss of one step in a channel would
// already fail here.
TEST(qLookFace, ShareWithoutGradientStepsGivesTheColour) {
  // Gradient 30 %, no steps: the colour is laid at 30 % over the colour fill.
  auto b = SolidBitmap(10, 6, clBlack);
  TqStyleLook look = FlatLook(0x336699);
  look.GradientPercent = 30;
  PaintStyleFace(b.get(), Rect(0, 0, 10, 6), look);
  // The two pixels are opposite corners of the 10x6 area, so a fill that stops a row or a column
  // short is noticed.
  EXPECT_EQ(PixelRGB(*b, 0, 0), 0x996633u);
  EXPECT_EQ(PixelRGB(*b, 9, 5), 0x996633u);
}

TEST(qLookFace, SharesAboveAHundredPaintTheColourAlone) {
  auto b = SolidBitmap(8, 8, clBlack);
  TqStyleLook look = FlatLook(0x00FF00);
  // The shares add up to 120. Neither the red image nor the red to blue gradient contains any
  // green, so a trace of either one in the green face shows.
  look.GradientPercent = 60;
  look.ImagePercent = 60;
  auto image = SolidBitmap(4, 4, clRed);
  look.Image = image.get();
  ParseGradientData("255;16711680;100;0;0", look.Gradient);
  PaintStyleFace(b.get(), Rect(0, 0, 8, 8), look);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(PixelRGB(*b, x, y), 0x00FF00u) << x << "," << y;
}

TEST(qLookFace, FullImageShareShowsTheTiledImage) {
  auto b = SolidBitmap(8, 8, clBlack);
  TqStyleLook look = FlatLook(clWhite);
  look.ImagePercent = 100;
  // The tile is 3x3 and the area 8x8, so pixel 7,7 lies in the third tile each way (7 = 2 * 3 + 1)
  // and is reached only by repeating the image.
  auto image = SolidBitmap(3, 3, 0x102030);
  look.Image = image.get();
  PaintStyleFace(b.get(), Rect(0, 0, 8, 8), look);
  EXPECT_EQ(PixelRGB(*b, 7, 7), 0x302010u);
}

TEST(qLookFace, HotImageShareWithoutImageLeavesTheFace) {
  auto b = SolidBitmap(4, 4, 0x0000FF);
  TqStyleLook look = FlatLook(clWhite);
  // A hot look with an image share but no image leaves the former pixels standing, so what the
  // bitmap held before matters. The bitmap is not reset between the two calls; the white can only
  // come from the second one.
  look.Hot = true;
  look.ImagePercent = 100;
  PaintStyleFace(b.get(), Rect(0, 0, 4, 4), look);
  EXPECT_EQ(PixelRGB(*b, 1, 1), 0xFF0000u);  // untouched red
  look.Hot = false;
  PaintStyleFace(b.get(), Rect(0, 0, 4, 4), look);
  EXPECT_EQ(PixelRGB(*b, 1, 1), 0xFFFFFFu);  // the normal face fills the colour
}

TEST(qLookFace, TransparencyOverAReadyParentCache) {
  auto parent = std::make_unique<TBitmap>(40, 30, pf24bit);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      // A pf24bit row holds blue, green, red for each pixel. Blue follows x and green follows y,
      // so an offset wrong by one pixel in either direction changes a byte. The largest values, 39
      // * 6 = 234 and 29 * 8 = 232, still fit, so the ramps do not wrap.
      uint8_t* p = parent->ScanLine(y) + x * 3;
      p[0] = uint8_t(x * 6), p[1] = uint8_t(y * 8), p[2] = uint8_t(x + y);
    }
  // The 2 and 3 are added to the control's position to find the pixel beneath it. Face pixel 0,0
  // lies over cache pixel 5 + 2, 4 + 3 = 7,7, whose bytes are 42, 56 and 14.
  const TqCacheInfo ready{parent.get(), 2, 3, true};
  const TRect control = Bounds(5, 4, 10, 8);
  struct Case {
    int transparency;
  } cases[] = {{0}, {40}, {100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transparency);
    auto b = SolidBitmap(10, 8, clBlack);
    TqStyleLook look = FlatLook(0x4080C0);
    look.Transparency = c.transparency;
    PaintStyleBackground(b.get(), look, ready, control);
    // The level is the share of the face, not of the parent: transparency 40 asks for the level of
    // 60 percent.
    const unsigned level = LevelFromPercent255(unsigned(100 - c.transparency));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const uint8_t* under = parent->ScanLine(y + 4 + 3) + (x + 5 + 2) * 3;
        const uint8_t face[3] = {0x40, 0x80, 0xC0};  // B, G, R of 0x4080C0
        const uint8_t* got = b->ScanLine(y) + x * 3;
        for (int ch = 0; ch < 3; ++ch) {
          // Transparency 0 and 100 are compared with the plain bytes of face and parent, so both
          // ends must be exact, without the rounding of a blend. In the blend the face comes first
          // and the parent second; swapped, the level would weigh the wrong one.
          const unsigned want = c.transparency == 0     ? face[ch]
                                : c.transparency == 100 ? under[ch]
                                                        : BlendChannel256(face[ch], under[ch], level);
          ASSERT_EQ(got[ch], want) << x << "," << y << " channel " << ch;
        }
      }
  }
}

TEST(qLookFace, UnansweredParentGivesAnOpaqueFace) {
  auto b = SolidBitmap(6, 6, clBlack);
  TqStyleLook look = FlatLook(0x0000FF);
  look.Transparency = 100;
  // A default TqCacheInfo is not ready, so even transparency 100 has nothing to show through and
  // the red is painted in full over the black.
  PaintStyleBackground(b.get(), look, TqCacheInfo{}, Bounds(0, 0, 6, 6));
  EXPECT_EQ(PixelRGB(*b, 3, 3), 0xFF0000u);
}

// The rows worked out without painting are what the painter leaves, over
// any former pixels, for every face that is one colour a row; every other
// face says no.
TEST(qLookFace, BackgroundRowsAreWhatThePainterLeaves) {
  auto parent = SolidBitmap(60, 50, 0x123456);
  const TqCacheInfo ready{parent.get(), 0, 0, true};
  auto image = SolidBitmap(3, 3, 0x102030);
  // Rows is the answer expected from StyleBackgroundRows. Ready decides whether a parent cache is
  // passed: at transparency 50 the same gradient has rows without a parent and none over one. That
  // holds although this parent is a single colour, so a uniform parent does not turn the answer
  // into yes.
  struct Case {
    const char* Name;
    const char* Gradient;
    int GradientPercent, ImagePercent, Transparency;
    bool Ready, Image, Rows;
    TColor Color;
  };
  // A step is five numbers, beginning with two colours, a percent and a direction. The first band
  // ends in 15920876, where the second starts, and each takes 50 percent. Direction 0 changes the
  // colour from row to row; direction 1 changes it along the row, which rules out one colour a
  // row.
  const char* twoBands = "16184563;15920876;50;0;0;15920876;15262688;50;0;0";
  const Case cases[] = {
      {"skinned face", twoBands, 100, 0, 0, true, false, true, 0x336699},
      {"under the colour", twoBands, 70, 0, 0, true, false, true, 0x336699},
      {"one percent", twoBands, 1, 0, 0, false, false, true, 0x00FF00},
      {"99 percent", twoBands, 99, 0, 0, false, false, true, 0x00FF00},
      {"system colour", twoBands, 40, 0, 0, false, false, true, clBtnFace},
      {"odd percents", "255;16711680;300;0;0;65280;255;-1;0;0", 100, 0, 0, false, false, true, 0},
      {"transparent, no parent", twoBands, 100, 0, 50, false, false, true, 0},
      {"transparent over the parent", twoBands, 100, 0, 50, true, false, false, 0},
      {"all parent", twoBands, 100, 0, 100, true, false, false, 0},
      {"columns", "255;16711680;60;1;0", 100, 0, 0, false, false, false, 0},
      {"other direction", "255;16711680;60;2;0", 100, 0, 0, false, false, false, 0},
      {"no steps", "", 100, 0, 0, false, false, false, 0xFF},
      {"no gradient share", twoBands, 0, 0, 0, false, false, false, 0xFF},
      {"image share", twoBands, 50, 30, 0, false, true, false, 0xFF},
      {"image share, no image", twoBands, 50, 30, 0, false, false, false, 0xFF},
      {"above a hundred", twoBands, 120, 0, 0, false, false, false, 0xFF},
  };
  // The heights include 1, which gives no rows, and 2, the smallest that does. Placed at 4,4, the
  // largest size ends at 42,38, inside the 60x50 parent.
  for (const Case& c : cases)
    for (TSize size : {TSize{38, 34}, TSize{5, 2}, TSize{7, 1}, TSize{1, 9}}) {
      SCOPED_TRACE(testing::Message() << c.Name << ", " << size.cx << "x" << size.cy);
      TqStyleLook look = FlatLook(c.Color);
      ParseGradientData(c.Gradient, look.Gradient);
      look.GradientPercent = c.GradientPercent;
      look.ImagePercent = c.ImagePercent;
      look.Transparency = c.Transparency;
      if (c.Image) look.Image = image.get();
      const TqCacheInfo p = c.Ready ? ready : TqCacheInfo{};
      std::vector<TqRGB> rows;
      const bool got = StyleBackgroundRows(look, p, size.cx, size.cy, rows);
      // A one-row gradient paints nothing: no rows then either.
      EXPECT_EQ(got, c.Rows && size.cy > 1);
      if (!got) continue;
      ASSERT_EQ(rows.size(), size_t(size.cy));
      // With two former colours, a pixel the painter skips or mixes with the old content cannot
      // match the computed row in both rounds.
      for (TColor former : {clBlack, TColor(0xA5C3E1)}) {
        auto b = SolidBitmap(size.cx, size.cy, former);
        PaintStyleBackground(b.get(), look, p, Bounds(4, 4, size.cx, size.cy));
        for (int y = 0; y < size.cy; ++y)
          for (int x = 0; x < size.cx; ++x) {
            // Every x is held against the same entry, which also proves that the painted row has a
            // single colour.
            const TqRGB& w = rows[size_t(y)];
            ASSERT_EQ(PixelRGB(*b, x, y), unsigned(w.R) << 16 | unsigned(w.G) << 8 | w.B) << x << "," << y;
          }
      }
    }
}

class qLookShares : public CoreTest {};

TEST_F(qLookShares, ImageShareLowersTheGradientShare) {
  auto* panel = new TqTestPanel(form);
  TqBackground* bg = panel->qLook()->Background();
  EXPECT_EQ(bg->Gradient()->Percent(), 70);
  bg->Image()->SetPercent(60);
  EXPECT_EQ(bg->Gradient()->Percent(), 40);
  bg->Gradient()->SetPercent(90);
  EXPECT_EQ(bg->Image()->Percent(), 10);
  // The same when the sibling was never asked for: it is made to take the share.
  TqBackground* fresh = (new TqTestPanel(form))->qLook()->Background();
  fresh->Image()->SetPercent(60);
  EXPECT_EQ(fresh->ReadGradient().Percent(), 40);
  TqBackground* other = (new TqTestPanel(form))->qLook()->Background();
  other->Gradient()->SetPercent(100);
  EXPECT_EQ(other->ReadImage().Percent(), 0);
  EXPECT_EQ(&other->ReadImage(), &TMadeOnUse<TqBGImage>::Defaults()) << "nothing to lower: none made";
}

// A gradient given the text it holds already changes nothing: no repaint.
TEST_F(qLookShares, TheSameGradientTextRepaintsNothing) {
  auto* panel = new TqTestPanel(form);
  panel->SetParent(form);
  TqBGGradient* g = panel->qLook()->Background()->Gradient();
  g->SetData("255;16711680;100;0;0");
  session.Flush();
  const int rebuilds = panel->CacheRebuilds;
  g->SetData("255;16711680;100;0;0");
  EXPECT_FALSE(panel->qLook()->BGChanged);
  session.Flush();
  EXPECT_EQ(panel->CacheRebuilds, rebuilds);
  g->SetData("255;16711680;50;0;0");
  session.Flush();
  EXPECT_EQ(panel->CacheRebuilds, rebuilds + 1);
}

TEST_F(qLookShares, DefaultsOfANewStyle) {
  auto* button = new TqTestButton(form);
  TqActiveBGStyle* s = button->qLook();
  EXPECT_TRUE(s->SoftControl());
  EXPECT_EQ(s->Effects()->Shadow()->Transparency(), 60);
  EXPECT_TRUE(s->Effects()->Shadow()->DontUse());
  EXPECT_FALSE(s->Effects()->Shadow()->Enabled());
  EXPECT_EQ(s->Effects()->Shadow()->Offset(), 8);
  EXPECT_EQ(s->Effects()->Shadow()->Blur(), 4);
  EXPECT_EQ(s->Painting()->Transparency(), 0);
  EXPECT_TRUE(s->Painting()->ParentColor());
  EXPECT_EQ(s->HotStyle()->HotPainting()->Color(), 13612943);
  EXPECT_EQ(s->HotStyle()->HotPainting()->BevelWidth(), 5);
  EXPECT_TRUE(s->BtnEffects()->Fading()->Enabled());
  EXPECT_EQ(s->BtnEffects()->Fading()->Iterations(), 5);
  EXPECT_EQ(s->BtnEffects()->MaskedBorders()->TransparentColor(), 0xFF00FF);
  EXPECT_EQ(s->BtnEffects()->MaskedBorders()->Predefined(), pdBorder1);
  // With SkinIndex at -1 no section is resolved, and the style answers from its own properties.
  EXPECT_EQ(s->SkinIndex, -1);
  EXPECT_EQ(s->BorderIndex, -1);
}

TEST_F(qLookShares, UnchangedSettingsAreReadFromSharedDefaults) {
  TqActiveBGStyle a(nullptr, kind::Button), b(nullptr, kind::Button);
  EXPECT_EQ(&a.ReadHotStyle(), &b.ReadHotStyle()) << "both read the shared defaults";
  EXPECT_EQ(&a.ReadBtnEffects(), &b.ReadBtnEffects());
  EXPECT_EQ(&a.ReadEffects(), &b.ReadEffects());
  const TColor hotDefault = a.ResolveLook(true).Color;
  TqHotStyle* own = a.HotStyle();
  EXPECT_EQ(&a.ReadHotStyle(), own) << "asking for it makes the style's own";
  EXPECT_NE(&b.ReadHotStyle(), own);
  EXPECT_EQ(a.ResolveLook(true).Color, hotDefault) << "made with the defaults";
  own->HotPainting()->SetColor(0x123456);
  EXPECT_EQ(a.ResolveLook(true).Color, 0x123456);
  EXPECT_EQ(b.ResolveLook(true).Color, hotDefault) << "the defaults stay as they were";
  a.Effects()->Shadow()->SetOffset(3);
  EXPECT_EQ(a.ReadEffects().Shadow()->Offset(), 3);
  EXPECT_EQ(b.ReadEffects().Shadow()->Offset(), 8);
}

TEST_F(qLookShares, TransparentChildOverAGradientParent) {
  auto* panel = new TqTestPanel(form);
  panel->SetParent(form);
  panel->SetBounds(10, 10, 120, 90);
  TqBGGradient* g = panel->qLook()->Background()->Gradient();
  g->SetData("255;16711680;100;1;0");  // red to blue, left to right
  g->SetPercent(100);
  auto* child = new TqTestButton(form);
  child->SetParent(panel);
  child->SetBounds(17, 11, 50, 30);
  child->qLook()->SetSoftControl(false);
  // Setting a colour ends the following of the parent's colour. Blue and red are equal in
  // 0x30C030, so it reads the same in either byte order.
  child->qLook()->Painting()->SetColor(0x30C030);
  child->qLook()->Painting()->SetTransparency(40);
  // The caches are read only after the flush, when both controls have been rebuilt with the values
  // set above.
  session.Flush();
  const TBitmap& under = *panel->qLook()->CacheBmp();
  const TBitmap& face = *child->qLook()->CacheBmp();
  ASSERT_NE(PixelRGB(under, 17, 20), PixelRGB(under, 60, 20));  // a real gradient
  const unsigned level = LevelFromPercent255(60);
  const uint8_t own[3] = {0x30, 0xC0, 0x30};
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 50; ++x) {
      // The child sits at 17,11, so its last pixel 49,29 lies over 66,40, still inside the 120x90
      // panel.
      const uint8_t* u = under.ScanLine(y + 11) + (x + 17) * 3;
      const uint8_t* got = face.ScanLine(y) + x * 3;
      for (int ch = 0; ch < 3; ++ch)
        ASSERT_EQ(got[ch], BlendChannel256(own[ch], u[ch], level)) << x << "," << y;
    }
  // The cache may be right and still be copied wrongly, so one pixel in the middle of the child is
  // checked on the screen too.
  EXPECT_EQ(ScreenPixel(child, 25, 15), PixelRGB(face, 25, 15));
}

}  // namespace velmora::test
