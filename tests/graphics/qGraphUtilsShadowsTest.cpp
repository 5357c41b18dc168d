// Drop shadows and faded rectangles on real bitmaps.
#include <gtest/gtest.h>

#include "graphics/qGraphUtils.h"
#include "platform/graphics/TCanvas.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

// The level is a percentage scaled to a byte: 60 * 255 div 100 = 153.
TEST(FadeRect, Level60WithoutBlurKeeps153Of256) {
  auto bmp = Solid(20, 10, Gray(255));
  FadeRect(bmp.get(), Rect(2, 2, 12, 8), 60, 0, 0, clBlack);
  // (255 * 153) div 256 = 152 everywhere inside, nothing outside.
  for (int y = 2; y < 8; ++y)
    for (int x = 2; x < 12; ++x) ASSERT_EQ(Px(*bmp, x, y), Gray(152)) << x << "," << y;
  // These probes sit just outside the left, right and bottom edges; right and bottom are
  // exclusive, so column 12 and row 8 keep their white.
  EXPECT_EQ(Px(*bmp, 1, 2), Gray(255));
  EXPECT_EQ(Px(*bmp, 12, 2), Gray(255));
  EXPECT_EQ(Px(*bmp, 2, 8), Gray(255));
}

// With level 0 and blur 3 the mask falls from 255 at the edge in steps of 255 / 4. Ring 1 gives
// 255 * 191 div 256 = 190, and (15, 15) lies well inside the three rings, so only the colour is
// left.
TEST(FadeRect, BlurKeepsTheOuterRingAndFadesTheMiddle) {
  auto bmp = Solid(30, 30, Gray(255));
  FadeRect(bmp.get(), Rect(0, 0, 30, 30), 0, 0, 3, clBlack);
  // The outer ring stays white scaled by 255/256, the middle takes the colour.
  EXPECT_EQ(Px(*bmp, 0, 15), Gray(254));
  EXPECT_EQ(Px(*bmp, 15, 15), Gray(0));
  // Ring i = 1 has grey 0 + round(255 / 4 * 3) = 191.
  EXPECT_EQ(Px(*bmp, 1, 15), Gray(uint8_t(255 * 191 / 256)));
}

TEST(FadeRect, ClippedToTheBitmapAndColourResolved) {
  auto bmp = Solid(10, 10, Gray(0));
  FadeRect(bmp.get(), Rect(-5, -5, 5, 5), 0, 0, 0, clWhite);
  // The colour weighs 255 minus the mask, not 256 minus it as in OpacityChannel, so a full fade to
  // white stops at 254.
  EXPECT_EQ(Px(*bmp, 0, 0), Gray(254));  // black mask: (0 * 0 + 255 * 255) div 256
  EXPECT_EQ(Px(*bmp, 5, 5), Gray(0));
  // Wholly outside the bitmap, then no bitmap at all: both calls only have to return.
  FadeRect(bmp.get(), Rect(20, 20, 30, 30), 0, 0, 0, clWhite);
  FadeRect(nullptr, Rect(0, 0, 5, 5), 0, 0, 0, clWhite);
}

// The source is white except for row 3, whose three unequal bytes reveal a shifted row or swapped
// channels. Grey 9 in the destination marks pixels the shadow did not reach.
class ShadowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Src = Solid(20, 20, Gray(255));
    for (int x = 0; x < 20; ++x) SetPx(*Src, x, 3, {1, 2, 3});
    Dst = Solid(30, 30, Gray(9));
  }
  HDC DstDC() { return Dst->Canvas().Handle(); }
  std::unique_ptr<TBitmap> Src, Dst;
};

TEST_F(ShadowTest, Transparency100CopiesTheBackground) {
  PaintShadow(&Src->Canvas(), Rect(0, 0, 10, 10), DstDC(), 0, false, 2, clBlack, 100, Point(5, 5));
  EXPECT_EQ(Px(*Dst, 5, 5), Gray(255));
  // Source (4, 3) moved by (5, 5), which lies on the marked row.
  EXPECT_EQ(Px(*Dst, 9, 8), (TBGR{1, 2, 3}));
  EXPECT_EQ(Px(*Dst, 15, 5), Gray(9));
}

TEST_F(ShadowTest, Transparency0IsSolid) {
  PaintShadow(&Src->Canvas(), Rect(0, 0, 10, 10), DstDC(), 0, false, 2, clRed, 0, Point(5, 5));
  // Exactly 255, not the 254 of a blend, and the same in the far corner although a blur of 2 is
  // passed.
  EXPECT_EQ(Px(*Dst, 5, 5), (TBGR{0, 0, 255}));
  EXPECT_EQ(Px(*Dst, 14, 14), (TBGR{0, 0, 255}));
  EXPECT_EQ(Px(*Dst, 15, 15), Gray(9));
}

TEST_F(ShadowTest, HalfTransparentWithoutBlurIsOneLevel) {
  PaintShadow(&Src->Canvas(), Rect(0, 0, 10, 10), DstDC(), 0, false, 0, clBlack, 50, Point(5, 5));
  // Base level 127 over the whole shadow: 255 * 127 div 256 = 126.
  EXPECT_EQ(Px(*Dst, 5, 5), Gray(126));
  EXPECT_EQ(Px(*Dst, 14, 14), Gray(126));
  // Source (5, 3) at level 127: 1 * 127 and 2 * 127 stay below 256 and give 0, while 3 * 127 = 381
  // gives 1.
  EXPECT_EQ(Px(*Dst, 10, 8), (TBGR{0, 0, 1}));  // (1, 2, 3) toward black
  EXPECT_EQ(Px(*Dst, 15, 5), Gray(9));
}

TEST_F(ShadowTest, BlurredShadowIsDarkestInTheMiddle) {
  // Rows 10 to 19 avoid the marked row, so the background is plain white and differences come from
  // the shadow alone. Row 5 of the ten is deeper than the blur of 3, so it has the full base
  // level: 255 * 102 div 256 = 101.
  PaintShadow(&Src->Canvas(), Rect(0, 10, 20, 20), DstDC(), 0, true, 3, clBlack, 40, Point(0, 0));
  const uint8_t edge = Px(*Dst, 0, 0)[0], middle = Px(*Dst, 10, 5)[0];
  EXPECT_GT(edge, middle);
  EXPECT_EQ(middle, uint8_t(255 * 102 / 256));  // level 40 * 255 div 100 = 102
}

}  // namespace
}  // namespace velmora
