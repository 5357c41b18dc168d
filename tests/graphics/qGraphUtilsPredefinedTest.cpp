// The predefined border masks "BORD1" ... "BORD6": compiled-in resources
// loaded once, their sizes, the mapping of the predefined border choice, and
// that the compiled-in files are byte for byte what tools/bordergen draws.
#include <gtest/gtest.h>

#include "graphics/qGraphUtils.h"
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
