// The predefined border masks "BORD1" ... "BORD6": compiled-in resources
// loaded once, their sizes, the mapping of the predefined border choice, and
// that the compiled-in files are byte for byte what tools/bordergen draws.
#include <gtest/gtest.h>

#include "graphics/qGraphUtils.h"
#include "platform/graphics/Region.h"
#include "resources/Resources.h"
// The generator's drawing code, compiled into this test so that the check
// needs no installed tool.
#include <algorithm>
#include <string>

#include "tests/graphics/qGraphUtilsTestUtil.h"
#include "tools/bordergen/BorderArt.cpp"

namespace velmora {
namespace {

using namespace testutil;

struct TPredefinedCase {
  int Number;
  int Width;
  int Height;
};

class PredefinedMasks : public ::testing::TestWithParam<TPredefinedCase> {};

TEST_P(PredefinedMasks, LoadedFromTheResourcesWithTheirSizes) {
  const TPredefinedCase c = GetParam();
  TBitmap* bmp = PredefinedBorderBitmap(c.Number);
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(bmp->Width(), c.Width);
  EXPECT_EQ(bmp->Height(), c.Height);
  EXPECT_EQ(bmp->PixelFormat(), pf24bit);
  EXPECT_EQ(PredefinedBorderMask(TqPredefinedBorders(c.Number - 1), nullptr), bmp);
  EXPECT_EQ(PredefinedBorderBitmap(c.Number), bmp);  // loaded once
}

INSTANTIATE_TEST_SUITE_P(All, PredefinedMasks,
                         ::testing::Values(TPredefinedCase{1, 90, 60}, TPredefinedCase{2, 90, 60},
                                           TPredefinedCase{3, 90, 60}, TPredefinedCase{4, 90, 60},
                                           TPredefinedCase{5, 54, 36}, TPredefinedCase{6, 450, 96}));

TEST_P(PredefinedMasks, ResourceIsWhatTheGeneratorDraws) {
  const int n = GetParam().Number;
  const std::vector<uint8_t> drawn = EncodeBmp24(bordergen::MakeBorderMask(n));
  std::span<const unsigned char> stored = FindResource("BORD" + std::to_string(n));
  ASSERT_EQ(stored.size(), drawn.size()) << "run: bordergen --write resources";
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), stored.begin())) << "run: bordergen --write resources";
}

// Every state picture of every mask: the corners' outer pixels are either
// opaque picture or magenta that is fully see-through.
TEST_P(PredefinedMasks, MagentaIsAlwaysSeeThrough) {
  TBitmap* bmp = PredefinedBorderBitmap(GetParam().Number);
  ASSERT_NE(bmp, nullptr);
  for (int y = 0; y < bmp->Height() / 2; ++y)
    for (int x = 0; x < bmp->Width(); ++x) {
      if (Px(*bmp, x, y) != kMagenta) continue;
      ASSERT_EQ(Px(*bmp, x, y + bmp->Height() / 2), Gray(255)) << x << "," << y;
    }
}

// The rounded mask cuts its four corners out of a window region and leaves
// the background there; everything else stays in the region.
TEST(PredefinedBorderMask, RoundedMaskCutsTheWindowRegionAtItsCorners) {
  TBitmap* bord4 = PredefinedBorderBitmap(4);
  ASSERT_NE(bord4, nullptr);
  int cornerKeys = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) cornerKeys += Px(*bord4, x, y) == kMagenta;
  ASSERT_GT(cornerKeys, 0);
  auto dst = Solid(60, 40, Gray(77));
  HRGN rgn = CreateRectRgn(0, 0, 60, 40);
  PaintBordersMaskRegion(dst.get(), bord4, 0, true, SkinTransparentColor, rgn);
  int inside = 0;
  for (const TRect& r : GetRegionRects(rgn)) inside += r.Width() * r.Height();
  EXPECT_EQ(inside, 60 * 40 - 4 * cornerKeys);
  for (TPoint p : {Point(0, 0), Point(59, 0), Point(0, 39), Point(59, 39)}) {
    EXPECT_FALSE(PtInRegion(rgn, p.X, p.Y)) << p.X << "," << p.Y;
    EXPECT_EQ(Px(*dst, p.X, p.Y), Gray(77));
  }
  EXPECT_TRUE(PtInRegion(rgn, 30, 0));
  EXPECT_NE(Px(*dst, 30, 0), Gray(77));  // the frame line
  DeleteObject(rgn);
}

TEST(PredefinedBorderMask, CustomMaskOnlyWhenItHasAWidth) {
  TBitmap empty;
  TBitmap custom(9, 6, pf24bit);
  EXPECT_EQ(PredefinedBorderMask(pdCustom, &custom), &custom);
  EXPECT_EQ(PredefinedBorderMask(pdCustom, &empty), PredefinedBorderBitmap(1));
  EXPECT_EQ(PredefinedBorderMask(pdCustom, nullptr), PredefinedBorderBitmap(1));
  EXPECT_EQ(PredefinedBorderBitmap(0), nullptr);
  EXPECT_EQ(PredefinedBorderBitmap(7), nullptr);
}

TEST(PredefinedBorderMask, RoundedMasksHaveKeyColouredCorners) {
  TBitmap* bord4 = PredefinedBorderBitmap(4);
  ASSERT_NE(bord4, nullptr);
  EXPECT_EQ(Px(*bord4, 0, 0), kMagenta);
  EXPECT_EQ(Px(*bord4, 0, 30), Gray(255));  // and see-through there
  TAOR corners;
  CollectCornerRects(corners, bord4, 100);
  EXPECT_FALSE(corners.empty());
}

}  // namespace
}  // namespace velmora
