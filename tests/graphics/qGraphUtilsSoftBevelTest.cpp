// The soft blended bevel: the reduced width, the strips' levels, the ramp
// and the mitred ends, exact BGR bytes.
#include <gtest/gtest.h>

#include "graphics/qGraphUtils.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

struct TWidthCase {
  TRect R;
  int BmpW, BmpH, Width, Expected;
};

class SoftBevelWidthTest : public ::testing::TestWithParam<TWidthCase> {};

TEST_P(SoftBevelWidthTest, ReducedToFit) {
  const TWidthCase c = GetParam();
  EXPECT_EQ(SoftBevelWidth(c.R, c.BmpW, c.BmpH, c.Width), c.Expected);
}

// 12 x 40 with width 10 gives 5 on a larger bitmap; on a bitmap of exactly
// that size the right edge is first clipped to 11, so 11 div 2 - 1 = 4.
INSTANTIATE_TEST_SUITE_P(Table, SoftBevelWidthTest,
                         ::testing::Values(TWidthCase{Rect(0, 0, 12, 40), 20, 50, 10, 5},
                                           TWidthCase{Rect(0, 0, 12, 40), 12, 40, 10, 4},
                                           TWidthCase{Rect(0, 0, 40, 12), 50, 20, 10, 5},
                                           TWidthCase{Rect(0, 0, 30, 30), 40, 40, 4, 4},
                                           TWidthCase{Rect(0, 0, 5, 30), 40, 40, 4, 0},  // 5 div 2 - 1 < 2
                                           TWidthCase{Rect(0, 0, 30, 30), 40, 40, 1, 1},
                                           TWidthCase{Rect(0, 0, 30, 30), 40, 40, 0, 0}));

uint8_t Blend(unsigned d, unsigned level, unsigned m) {
  return uint8_t((d * m + level * (256 - m)) / 256);
}

TEST(PaintSoftBevel, RaisedGradientRampOnTheLeftAndRight) {
  auto bmp = Solid(30, 30, Gray(255));
  PaintSoftBevel(bmp.get(), Rect(0, 0, 30, 30), 4, true, 1);
  // Clipped to (0, 0, 29, 29); left strip 4 wide, ramp step 255 div 4 = 63.
  EXPECT_EQ(Px(*bmp, 0, 10), Gray(240));
  EXPECT_EQ(Px(*bmp, 1, 10), Gray(Blend(255, 240, 63)));
  EXPECT_EQ(Px(*bmp, 2, 10), Gray(Blend(255, 240, 126)));
  EXPECT_EQ(Px(*bmp, 3, 10), Gray(Blend(255, 240, 189)));
  // The right strip is t + 1 wide (24..28): 255 on its inner edge falling outward.
  EXPECT_EQ(Px(*bmp, 24, 10), Gray(Blend(255, 25, 255)));
  EXPECT_EQ(Px(*bmp, 28, 10), Gray(Blend(255, 25, 3)));
  EXPECT_EQ(Px(*bmp, 29, 10), Gray(255));  // the last column is never touched
  EXPECT_EQ(Px(*bmp, 10, 0), Gray(255));   // top strip level 255 at mask 0
  EXPECT_EQ(Px(*bmp, 10, 28), Gray(Blend(255, 0, 3)));
  EXPECT_EQ(Px(*bmp, 10, 10), Gray(255));
}

TEST(PaintSoftBevel, LoweredFlatMaskAndMitres) {
  auto bmp = Solid(40, 40, Gray(100));
  PaintSoftBevel(bmp.get(), Rect(5, 5, 25, 35), 3, false, 2);
  EXPECT_EQ(Px(*bmp, 5, 20), Gray(Blend(100, 25, 127)));
  EXPECT_EQ(Px(*bmp, 7, 20), Gray(Blend(100, 25, 127)));
  // Column 7 of the left strip (depth 2) starts only at row 7: above it the
  // mask is white, and the top strip (level 0) paints its trapezoid there.
  EXPECT_EQ(Px(*bmp, 7, 6), Gray(Blend(Blend(100, 25, 255), 0, 127)));
  EXPECT_EQ(Px(*bmp, 8, 20), Gray(100));
  EXPECT_EQ(Px(*bmp, 4, 20), Gray(100));
}

TEST(PaintSoftBevel, ReducedWidthShowsInThePixels) {
  auto big = Solid(20, 50, Gray(255));
  PaintSoftBevel(big.get(), Rect(0, 0, 12, 40), 10, true, 1);
  EXPECT_NE(Px(*big, 4, 20), Gray(255));  // t = 5: column 4 is in the left strip
  EXPECT_EQ(Px(*big, 5, 20), Gray(255));
  auto exact = Solid(12, 40, Gray(255));
  PaintSoftBevel(exact.get(), Rect(0, 0, 12, 40), 10, true, 1);
  EXPECT_NE(Px(*exact, 3, 20), Gray(255));  // t = 4
  EXPECT_EQ(Px(*exact, 4, 20), Gray(255));
}

TEST(PaintSoftBevel, WidthOneIsAHardBevelAndNoneDrawsNothing) {
  auto bmp = Solid(20, 20, Gray(100));
  PaintSoftBevel(bmp.get(), Rect(0, 0, 20, 20), 1, true, 1);
  EXPECT_EQ(Px(*bmp, 0, 10), Gray(255));
  EXPECT_EQ(Px(*bmp, 19, 10), Gray(0));
  auto lowered = Solid(20, 20, Gray(100));
  PaintSoftBevel(lowered.get(), Rect(0, 0, 20, 20), 1, true, 4);
  EXPECT_EQ(Px(*lowered, 0, 10), Gray(0));
  EXPECT_EQ(Px(*lowered, 19, 10), Gray(255));
  auto none = Solid(20, 20, Gray(100));
  PaintSoftBevel(none.get(), Rect(0, 0, 20, 20), 5, true, 0);
  PaintSoftBevel(none.get(), Rect(0, 0, 20, 20), 0, true, 1);
  PaintSoftBevel(none.get(), Rect(0, 0, 20, 20), 5, true, 7);
  PaintSoftBevel(nullptr, Rect(0, 0, 20, 20), 5, true, 1);
  EXPECT_EQ(Px(*none, 0, 10), Gray(100));
}

}  // namespace
}  // namespace velmora
