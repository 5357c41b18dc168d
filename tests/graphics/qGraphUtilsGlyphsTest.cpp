// Glyph helpers: key-colour copies and blends, tinting, thresholding,
// outlines and mask-bitmap blends, exact BGR bytes.
#include <gtest/gtest.h>

#include "graphics/qGraphUtils.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

// 3 x 3: magenta in the middle, (10*x, 10*y, 50) elsewhere.
std::unique_ptr<TBitmap> Glyph() {
  // Starts out as all key colour, so the middle needs no drawing. Each other pixel encodes its own
  // position, x in blue and y in green, which tells a shifted copy from a right one.
  auto g = Solid(3, 3, kMagenta);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (x != 1 || y != 1) SetPx(*g, x, y, {uint8_t(10 * x), uint8_t(10 * y), 50});
  return g;
}

// K is the share of the destination that stays: the result is K * D + (1 - K) * S, rounded half to
// even and then clamped to a byte. K may lie outside 0 to 1: -1 with 0 and 255 gives 510, stored
// as 255.
struct TOverCase {
  double K;
  uint8_t D, S, Expected;
};

class DrawGlyphOverRounding : public ::testing::TestWithParam<TOverCase> {};

TEST_P(DrawGlyphOverRounding, HalfToEven) {
  const TOverCase c = GetParam();
  auto dst = Solid(2, 2, Gray(c.D));
  auto src = Solid(1, 1, Gray(c.S));
  // Right and bottom belong to the rectangle here, so one with four zeros still names the single
  // pixel (0, 0).
  DrawGlyphOver(dst.get(), 0, 0, clFuchsia, c.K, Rect(0, 0, 0, 0), src.get());
  EXPECT_EQ(Px(*dst, 0, 0), Gray(c.Expected));
  EXPECT_EQ(Px(*dst, 1, 0), Gray(c.D));
}

INSTANTIATE_TEST_SUITE_P(Table, DrawGlyphOverRounding,
                         ::testing::Values(TOverCase{0.0, 100, 201, 201}, TOverCase{1.0, 100, 201, 100},
                                           TOverCase{0.5, 100, 201, 150},  // 150.5 -> 150
                                           TOverCase{0.5, 100, 203, 152},  // 151.5 -> 152
                                           TOverCase{2.0, 0, 255, 0},      // -255 clamped
                                           TOverCase{-1.0, 0, 255, 255}));

TEST(DrawGlyphOver, SkipsTheKeyAndTakesTheRightColumnAndBottomRow) {
  auto dst = Solid(5, 5, Gray(200));
  auto g = Glyph();
  // Takes 3 x 3 pixels, 0 to 2 inclusive, to (1, 1) through (3, 3). The key in the middle lands on
  // (2, 2), which keeps its grey.
  DrawGlyphOver(dst.get(), 1, 1, clFuchsia, 0.0, Rect(0, 0, 2, 2), g.get());
  EXPECT_EQ(Px(*dst, 1, 1), (TBGR{0, 0, 50}));
  EXPECT_EQ(Px(*dst, 3, 3), (TBGR{20, 20, 50}));
  EXPECT_EQ(Px(*dst, 2, 2), Gray(200));
  EXPECT_EQ(Px(*dst, 4, 4), Gray(200));
  // Clipped at the destination's edges, and a rectangle reaching past the source.
  DrawGlyphOver(dst.get(), 3, -1, clFuchsia, 0.0, Rect(0, 0, 9, 9), g.get());
  // Source row 0 falls at y = -1 and is lost, so (3, 0) shows source pixel (0, 1) and (4, 1) shows
  // (1, 2).
  EXPECT_EQ(Px(*dst, 3, 0), (TBGR{0, 10, 50}));
  EXPECT_EQ(Px(*dst, 4, 1), (TBGR{10, 20, 50}));
}

TEST(TintBitmap, PullsAllButTheKey) {
  auto bmp = Glyph();
  SetPx(*bmp, 0, 0, Gray(255));
  TintBitmap(bmp.get(), clBlack, clFuchsia, 0.5);
  EXPECT_EQ(Px(*bmp, 0, 0), Gray(128));  // 127.5 -> 128
  // Halfway to black: {20, 0, 50} becomes {10, 0, 25}.
  EXPECT_EQ(Px(*bmp, 2, 0), (TBGR{10, 0, 25}));
  EXPECT_EQ(Px(*bmp, 1, 1), kMagenta);
}

TEST(CopyWithKeyColor, CopiesNonKeyPixelsInsideTheDestination) {
  auto dst = Solid(4, 4, Gray(7));
  auto g = Glyph();
  // The two offsets stand on either side of the key colour. At (2, 2) only the glyph's first two
  // columns and rows fit the 4 x 4 destination.
  CopyWithKeyColor(dst.get(), g.get(), 2, clFuchsia, 2);
  EXPECT_EQ(Px(*dst, 2, 2), (TBGR{0, 0, 50}));
  EXPECT_EQ(Px(*dst, 3, 3), Gray(7));  // the key
  EXPECT_EQ(Px(*dst, 3, 2), (TBGR{10, 0, 50}));
  EXPECT_EQ(Px(*dst, 1, 1), Gray(7));
  auto dst2 = Solid(4, 4, Gray(7));
  // Again right and bottom are included: source pixels 1 to 2 each way go to 0 to 1, so (2, 2)
  // stays untouched.
  CopyRectWithKeyColor(dst2.get(), g.get(), 0, clFuchsia, Rect(1, 1, 2, 2), 0);
  EXPECT_EQ(Px(*dst2, 0, 0), Gray(7));  // (1, 1) is the key
  EXPECT_EQ(Px(*dst2, 1, 1), (TBGR{20, 20, 50}));
  EXPECT_EQ(Px(*dst2, 2, 2), Gray(7));
  // A null source must simply return.
  CopyWithKeyColor(dst2.get(), nullptr, 0, clFuchsia, 0);
}

TEST(ThresholdWhite, OnlyPureWhiteStays) {
  auto bmp = Solid(3, 1, Gray(255));
  SetPx(*bmp, 1, 0, {255, 255, 254});
  SetPx(*bmp, 2, 0, Gray(3));
  ThresholdWhite(bmp.get());
  EXPECT_EQ(Px(*bmp, 0, 0), Gray(255));
  EXPECT_EQ(Px(*bmp, 1, 0), Gray(0));
  EXPECT_EQ(Px(*bmp, 2, 0), Gray(0));
}

TEST(OutlineMask, FirstColourUpperLeftSecondLowerRight) {
  // A 3 x 3 black square at (1, 1) in a 5 x 5 white mask, and one black
  // pixel in the image's corner.
  auto mask = Solid(5, 5, Gray(255));
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 3; ++x) SetPx(*mask, x, y, Gray(0));
  SetPx(*mask, 4, 4, Gray(0));
  auto dst = Solid(5, 5, Gray(100));
  // A black mask pixel takes the first colour if the pixel above or to the left is white,
  // otherwise the second if the one below or to the right is. The first wins where both hold, as
  // at (3, 1) and (1, 3), and a pixel with black on all four sides is left alone.
  OutlineMask(dst.get(), mask.get(), clRed, clBlue);
  const TBGR red{0, 0, 255}, blue{255, 0, 0};
  EXPECT_EQ(Px(*dst, 1, 1), red);
  EXPECT_EQ(Px(*dst, 3, 1), red);
  EXPECT_EQ(Px(*dst, 1, 3), red);
  EXPECT_EQ(Px(*dst, 3, 3), blue);
  EXPECT_EQ(Px(*dst, 3, 2), blue);
  EXPECT_EQ(Px(*dst, 2, 3), blue);
  EXPECT_EQ(Px(*dst, 2, 2), Gray(100));
  EXPECT_EQ(Px(*dst, 0, 0), Gray(100));
  EXPECT_EQ(Px(*dst, 4, 4), red);  // its upper neighbour is white
  auto small = Solid(4, 5, Gray(100));
  OutlineMask(small.get(), mask.get(), clRed, clBlue);  // sizes differ: nothing
  EXPECT_EQ(Px(*small, 1, 1), Gray(100));
}

TEST(BlendByMaskBitmap, OpacityRuleWithTheMaskBitmap) {
  auto dst = Solid(4, 4, Gray(255));
  auto src = Solid(4, 4, Gray(0));
  auto mask = Solid(4, 4, Gray(0));
  SetPx(*mask, 1, 1, Gray(255));
  SetPx(*mask, 2, 1, Gray(128));
  // Unlike the glyph rectangles above, this one excludes its right and bottom, so column 3 and row
  // 2 stay. The mask byte weighs the destination out of 256, so even 255 loses a little: 255 * 255
  // div 256 = 254.
  BlendByMaskBitmap(dst.get(), src.get(), mask.get(), Rect(0, 0, 3, 2));
  EXPECT_EQ(Px(*dst, 0, 0), Gray(0));
  EXPECT_EQ(Px(*dst, 1, 1), Gray(254));
  EXPECT_EQ(Px(*dst, 2, 1), Gray(127));
  EXPECT_EQ(Px(*dst, 3, 0), Gray(255));
  EXPECT_EQ(Px(*dst, 0, 2), Gray(255));
  BlendByMaskBitmap(dst.get(), src.get(), mask.get(), Rect(0, 0, 5, 1));  // wider than the destination
  // Mask and source are black here, so a clipped blend would have given 0; a rectangle that
  // doesn't fit is refused as a whole.
  EXPECT_EQ(Px(*dst, 3, 0), Gray(255));
}

TEST(NewBitmapLike, SameSize24Bit) {
  TBitmap bmp(7, 3, pf32bit);
  auto like = NewBitmapLike(&bmp);
  EXPECT_EQ(like->Width(), 7);
  EXPECT_EQ(like->Height(), 3);
  EXPECT_EQ(like->PixelFormat(), pf24bit);
  // Null gives an empty bitmap, not a null pointer, so the result can be used unchecked.
  EXPECT_TRUE(NewBitmapLike(nullptr)->Empty());
}

}  // namespace
}  // namespace velmora
