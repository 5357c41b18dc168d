// The painters that take looks: they paint from the values alone, with no
// skin loaded.
#include <gtest/gtest.h>

#include "graphics/qAlphaGraph.h"
#include "graphics/qGradient.h"
#include "graphics/qGraphUtils.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/TCanvas.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

const TBGR kRedPx{0, 0, 255}, kLimePx{0, 255, 0};

TqBackgroundLook RedFace() {
  TqBackgroundLook look;
  look.Color = clRed;
  return look;
}

TEST(PaintBackgroundLook, AGradientShareWithoutAGradientShowsTheColour) {
  TqBackgroundLook look = RedFace();
  look.GradientPercent = 100;
  const TqGradArray empty;
  for (const TqGradArray* gradient : {static_cast<const TqGradArray*>(nullptr), &empty}) {
    look.Gradient = gradient;
    auto bmp = Solid(6, 4, Gray(9));
    PaintBackgroundLook(look, TqCacheInfo{}, Rect(0, 0, 6, 4), Point(0, 0), bmp.get());
    EXPECT_EQ(Px(*bmp, 5, 3), kRedPx);
  }
}

TEST(PaintBackgroundLook, TheGradientOfTheLookIsPainted) {
  TqGradArray gradient;
  ParseGradientData("65280;65280;100;0;0", gradient);  // lime to lime
  TqBackgroundLook look = RedFace();
  look.GradientPercent = 100;
  look.Gradient = &gradient;
  auto bmp = Solid(6, 4, Gray(9));
  PaintBackgroundLook(look, TqCacheInfo{}, Rect(0, 0, 6, 4), Point(0, 0), bmp.get());
  EXPECT_EQ(Px(*bmp, 0, 0), kLimePx);
  EXPECT_EQ(Px(*bmp, 5, 3), kLimePx);
}

// Transparencies from hand-written values count as the nearest end of 0..100.
TEST(PaintBackgroundLook, TransparencyIsClampedToItsRange) {
  auto parent = Solid(10, 10, Gray(200));
  const TqCacheInfo info{parent.get(), 2, 3, true};
  const struct {
    int Transparency;
    TBGR Expected;
  } cases[] = {{-20, kRedPx}, {0, kRedPx}, {100, Gray(200)}, {150, Gray(200)}};
  for (const auto& c : cases) {
    TqBackgroundLook look = RedFace();
    look.Transparency = c.Transparency;
    auto bmp = Solid(4, 4, Gray(9));
    PaintBackgroundLook(look, info, Rect(0, 0, 4, 4), Point(1, 1), bmp.get());
    EXPECT_EQ(Px(*bmp, 1, 1), c.Expected) << c.Transparency;
  }
}

// A border mask of 9 x 6 (three states of 3 x 3 cells of one pixel): an
// opaque lime ring round a see-through middle cell of the face's colour, so
// a painted item shows the face within the ring.
std::unique_ptr<TBitmap> LimeRing() {
  auto middle = [](int x, int y) { return x % 3 == 1 && y == 1; };
  return MakeMask(
      9, 6, [=](int x, int y) { return middle(x, y) ? kRedPx : kLimePx; },
      [=](int x, int y) { return uint8_t(middle(x, y) ? 255 : 0); });
}

TEST(PaintItemLook, BorderMaskOverTheFaceAndNothingOutsideTheBitmap) {
  auto mask = LimeRing();
  TqItemLook look;
  look.Background = RedFace();
  look.BorderMask = mask.get();
  auto bmp = Solid(12, 8, Gray(9));
  PaintItemLook(look, TqCacheInfo{}, true, 0, Rect(2, 2, 10, 6), Point(0, 0), bmp.get());
  EXPECT_EQ(Px(*bmp, 2, 2), kLimePx);
  EXPECT_EQ(Px(*bmp, 4, 3), kRedPx);
  EXPECT_EQ(Px(*bmp, 1, 1), Gray(9));
  auto untouched = Solid(12, 8, Gray(9));
  PaintItemLook(look, TqCacheInfo{}, true, 0, Rect(2, 2, 13, 6), Point(0, 0), untouched.get());
  EXPECT_EQ(Px(*untouched, 4, 3), Gray(9));
}

TEST(PaintSmallItemLook, TheBevelStandsInForAMissingMaskAndKindMinusOneIsNone) {
  TqItemLook look;
  look.Background = RedFace();
  auto plain = Solid(8, 6, Gray(9));
  PaintSmallItemLook(look, TqCacheInfo{}, false, 0, Point(0, 0), plain.get(), nullptr);
  EXPECT_EQ(Px(*plain, 0, 3), kRedPx);  // the default look has no bevel
  look.Bevel.Kind = 3;                  // flat in the second colour
  look.Bevel.Width = 1;
  look.Bevel.SecondColor = clLime;
  auto bevelled = Solid(8, 6, Gray(9));
  PaintSmallItemLook(look, TqCacheInfo{}, false, 0, Point(0, 0), bevelled.get(), nullptr);
  EXPECT_EQ(Px(*bevelled, 0, 3), kLimePx);
  EXPECT_EQ(Px(*bevelled, 7, 3), kLimePx);
  EXPECT_EQ(Px(*bevelled, 3, 3), kRedPx);
}

TEST(PaintSmallItemLook, TheMaskCutsTheRegionAlongItsTransparentColour) {
  auto mask = LimeRing();
  SetPx(*mask, 0, 0, kMagenta);
  TqItemLook look;
  look.Background = RedFace();
  look.BorderMask = mask.get();
  auto bmp = Solid(8, 6, Gray(9));
  HRGN rgn = CreateRectRgn(0, 0, 8, 6);
  PaintSmallItemLook(look, TqCacheInfo{}, false, 0, Point(0, 0), bmp.get(), rgn);
  EXPECT_FALSE(PtInRegion(rgn, 0, 0));
  EXPECT_TRUE(PtInRegion(rgn, 1, 0));
  EXPECT_EQ(Px(*bmp, 1, 0), kLimePx);
  DeleteObject(rgn);
}

TEST(DrawTextLook, ContoursInTheirColoursUnderTheFontColour) {
  TqTextLook look;
  look.FontColor = clBlue;
  look.Contours = {clRed, TColor(-1), TColor(-1), TColor(-1)};
  auto bmp = Solid(120, 30, Gray(255));
  TRect r = Rect(5, 5, 115, 25);
  DrawTextLook(&bmp->Canvas(), "Look", true, look, DT_LEFT | DT_SINGLELINE, r);
  bool blue = false, reddish = false;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) {
      const TBGR p = Px(*bmp, x, y);
      blue |= p == TBGR{255, 0, 0};
      reddish |= p[2] == 255 && p[0] < 160 && p[1] < 160;
    }
  EXPECT_TRUE(blue);
  EXPECT_TRUE(reddish);
  EXPECT_EQ(bmp->Canvas().Font().Color(), clBlue);
}

}  // namespace
}  // namespace velmora
