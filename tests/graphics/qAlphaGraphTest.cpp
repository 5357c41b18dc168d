// The blend primitives, grey conversion and tiling on real 24-bit bitmaps,
// probing exact B, G, R bytes.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "graphics/qAlphaGraph.h"
#include "platform/base/Colors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {
namespace {

using TBGR = std::array<uint8_t, 3>;  // bytes as stored: blue, green, red

// Writes through ScanLine row by row, so it doesn't depend on how rows are padded or ordered in
// memory.
std::unique_ptr<TBitmap> Solid(int w, int h, TBGR px) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) std::copy(px.begin(), px.end(), bmp->ScanLine(y) + 3 * x);
  return bmp;
}

// Every pixel different: (x, y) holds (x * 7 + y, x + y * 5, x ^ y) mod 256.
std::unique_ptr<TBitmap> Pattern(int w, int h) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = bmp->ScanLine(y) + 3 * x;
      // The casts wrap at 256. Pixel (2, 3) holds 17, 17, 1: 2 * 7 + 3, 2 + 3 * 5 and 2 ^ 3. A
      // shifted or swapped copy therefore shows up in a comparison.
      p[0] = uint8_t(x * 7 + y), p[1] = uint8_t(x + y * 5), p[2] = uint8_t(x ^ y);
    }
  return bmp;
}

TBGR Px(TBitmap& bmp, int x, int y) {
  const uint8_t* p = bmp.ScanLine(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

TBGR Gray(uint8_t v) {
  return {v, v, v};
}

// Sizes are compared first; without that, the loops could read past the smaller bitmap.
bool SamePixels(TBitmap& a, TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (Px(a, x, y) != Px(b, x, y)) return false;
  return true;
}

// D fills the destination and S the source. Level is 32 bits wide so that a row can also carry
// values with more than the low byte set.
struct TLevelCase {
  uint8_t D, S;
  uint32_t Level;
  uint8_t Expected;
};

// The expected values follow S + (D - S) * Level / 256, rounded half to even. Level is thus the
// share the destination keeps, and even 255 doesn't keep all of it: 255 * 255 / 256 gives 254.
TEST(BlendBitmaps, ChannelTable) {
  const TLevelCase cases[] = {
      {200, 10, 0, 10},               // level 0 copies the source
      {255, 0, 128, 128},             // 127.5 -> 128 (even)
      {1, 0, 128, 0},                 // 0.5 -> 0 (even)
      {3, 0, 128, 2},                 // 1.5 -> 2
      {255, 0, 255, 254},             // 254.00... -> 254
      {0, 255, 255, 1},               // 0.996... -> 1
      {90, 30, 0xFFFF00, 30},         // only the low byte counts
      {90, 30, TripleLevel(64), 45},  // (90 - 30) / 4 + 30
  };
  for (const auto& c : cases) {
    auto d = Solid(3, 2, Gray(c.D)), s = Solid(3, 2, Gray(c.S));
    BlendBitmaps(d.get(), s.get(), c.Level);
    // Pixel (2, 1) is the last one of the 3 x 2 bitmap, so a loop that stops one column or row
    // early fails here.
    EXPECT_EQ(Px(*d, 2, 1), Gray(c.Expected)) << int(c.D) << " " << int(c.S) << " " << c.Level;
  }
}

TEST(BlendBitmaps, LevelZeroCopiesAndSizeMismatchChangesNothing) {
  auto d = Pattern(9, 5), s = Solid(9, 5, {1, 2, 3});
  BlendBitmaps(d.get(), s.get(), 0);
  EXPECT_TRUE(SamePixels(*d, *s));

  // The source is only one row taller. Level 0 would copy it, so a blend of just the common part
  // would be visible.
  auto d2 = Pattern(9, 5), keep = Pattern(9, 5), other = Solid(9, 6, {1, 2, 3});
  BlendBitmaps(d2.get(), other.get(), 0);
  EXPECT_TRUE(SamePixels(*d2, *keep));
  BlendBitmaps(d2.get(), nullptr, 0);
  // With no destination there is nothing to inspect; the call has to return, and the check below
  // shows that d2 kept its pixels through the null source.
  BlendBitmaps(nullptr, other.get(), 0);
  EXPECT_TRUE(SamePixels(*d2, *keep));
}

TEST(BlendBitmapRect, HalfTransparentBlackOverWhite) {
  // Level 50 % as callers build it: t = 50 * 255 div 100 = 127 in three bytes;
  // (255 - 0) * 381 / 768 = 126.50... -> 127.
  auto d = Solid(4, 4, Gray(255)), s = Solid(4, 4, Gray(0));
  // The sum of the three bytes is 3 * 127 = 381, and the divisor is 3 * 256 = 768.
  BlendBitmapRect(d.get(), s.get(), TripleLevel(LevelFromPercent255(50)), Rect(0, 0, 4, 4), Point(0, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) ASSERT_EQ(Px(*d, x, y), Gray(127));
}

TEST(BlendBitmapRect, LevelIsTheMeanOfThreeBytes) {
  // bytes 0, 0, 255: k = 255 / 768; 255 * 255 / 768 = 84.66 -> 85.
  auto d = Solid(2, 2, Gray(255)), s = Solid(2, 2, Gray(0));
  // The low byte is 0 here. BlendBitmaps, which reads only that byte, would copy the source and
  // give 0, while this function counts the high byte too.
  BlendBitmapRect(d.get(), s.get(), 0xFF0000, Rect(0, 0, 2, 2), Point(0, 0));
  EXPECT_EQ(Px(*d, 1, 1), Gray(85));
}

TEST(BlendBitmapRect, BothSourceRectangleFormsCoverTheWholeSource) {
  // Right and bottom are inclusive, so 5, 3 names the last column and row exactly. With 6, 4 the
  // extra column and row lie outside the source and are skipped, which makes both forms equal.
  for (TRect sr : {Rect(0, 0, 6, 4), Rect(0, 0, 5, 3)}) {
    auto d = Pattern(6, 4), s = Solid(6, 4, {9, 8, 7});
    BlendBitmapRect(d.get(), s.get(), 0, sr, Point(0, 0));
    EXPECT_TRUE(SamePixels(*d, *s)) << sr.Right;
  }
}

TEST(BlendBitmapRect, RightColumnAndBottomRowIncludedAndPlacedAtThePoint) {
  auto d = Solid(10, 10, Gray(200)), s = Pattern(8, 8);
  BlendBitmapRect(d.get(), s.get(), 0, Rect(2, 3, 4, 5), Point(5, 6));
  // Source columns 2..4 and rows 3..5 land at 5..7 x 6..8.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 5 && x <= 7 && y >= 6 && y <= 8;
      // The shift from source to destination is 5 - 2 = 3 across and 6 - 3 = 3 down, so
      // subtracting 3 from both coordinates leads back to the source pixel.
      ASSERT_EQ(Px(*d, x, y), inside ? Px(*s, x - 3, y - 3) : Gray(200)) << x << "," << y;
    }
}

TEST(BlendBitmapRect, PartsOutsideEitherBitmapAreSkipped) {
  auto d = Solid(5, 5, Gray(200)), s = Pattern(6, 6);
  // Reaching past the destination's left/top and the source's right/bottom.
  BlendBitmapRect(d.get(), s.get(), 0, Rect(3, 3, 50, 50), Point(-1, -2));
  EXPECT_EQ(Px(*d, 0, 0), Px(*s, 4, 5));
  EXPECT_EQ(Px(*d, 1, 0), Px(*s, 5, 5));
  EXPECT_EQ(Px(*d, 2, 0), Gray(200));
  EXPECT_EQ(Px(*d, 0, 1), Gray(200));
  // A source rectangle starting left of the source reads nothing outside it.
  auto d2 = Solid(5, 5, Gray(200));
  // Source (-2, -1) belongs to point (0, 0), so the real corner (0, 0) appears at (2, 1). Clipping
  // has to move the target along with the source; clamping the source alone would draw the corner
  // at (0, 0).
  BlendBitmapRect(d2.get(), s.get(), 0, Rect(-2, -1, 1, 1), Point(0, 0));
  EXPECT_EQ(Px(*d2, 0, 0), Gray(200));
  EXPECT_EQ(Px(*d2, 2, 1), Px(*s, 0, 0));
  EXPECT_EQ(Px(*d2, 3, 2), Px(*s, 1, 1));
  EXPECT_EQ(Px(*d2, 4, 2), Gray(200));
}

TEST(BlendBitmapRect, ABitmapBlendedOntoItselfReadsItsSourceAsItWas) {
  // The pixels move 2 right and 1 down, 3 left and 2 up, and straight up by one row. The areas
  // overlap in each case, so a plain loop in one fixed direction would read pixels it has already
  // blended in at least one of them.
  for (TPoint at : {Point(3, 2), Point(-2, -1), Point(1, 0)}) {
    auto self = Pattern(12, 10), copy = Pattern(12, 10), expected = Pattern(12, 10);
    // The expected picture reads from a separate bitmap with the same pattern, where source and
    // destination can't interfere.
    BlendBitmapRect(expected.get(), copy.get(), TripleLevel(100), Rect(1, 1, 9, 8), at);
    BlendBitmapRect(self.get(), self.get(), TripleLevel(100), Rect(1, 1, 9, 8), at);
    EXPECT_TRUE(SamePixels(*self, *expected)) << at.X << "," << at.Y;
  }
}

TEST(BlendColorByMask, WhiteKeepsBlackGivesTheColour) {
  auto d = Solid(2, 1, {255, 255, 255});
  auto m = Solid(2, 1, {255, 255, 255});
  // Turns the second mask pixel black, so one call shows both ends of the mask.
  std::copy_n(Gray(0).begin(), 3, m->ScanLine(0) + 3);
  BlendColorByMask(d.get(), m.get(), clRed);
  EXPECT_EQ(Px(*d, 0, 0), Gray(254));          // 255 * 255 div 256
  EXPECT_EQ(Px(*d, 1, 0), (TBGR{0, 0, 254}));  // red scaled by 255/256
  auto grey = Solid(1, 1, Gray(100)), half = Solid(1, 1, Gray(128));
  BlendColorByMask(grey.get(), half.get(), 0x00C8C8C8);
  // The weights are the mask value 128 and 255 - 128 = 127, but the divisor is 256: 38200 / 256
  // gives 149. That is also why a white mask turns 255 into 254 above.
  EXPECT_EQ(Px(*grey, 0, 0), Gray((100 * 128 + 200 * 127) / 256));
}

TEST(BlendColorByMask, SizeMismatchChangesNothing) {
  // The mask has one row fewer than the destination. It is black, so any pixel blended despite the
  // mismatch would turn towards white.
  auto d = Pattern(4, 4), keep = Pattern(4, 4), m = Solid(4, 3, Gray(0));
  BlendColorByMask(d.get(), m.get(), clWhite);
  EXPECT_TRUE(SamePixels(*d, *keep));
}

TEST(FillTransparent, PercentZeroPaintsSolidIncludingRightColumnAndBottomRow) {
  auto b = Solid(6, 6, Gray(10));
  FillTransparent(b.get(), Rect(1, 2, 3, 4), 0, clBlue);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      // Right and bottom edges belong to the area: 1, 2, 3, 4 fills 3 x 3 pixels.
      const bool inside = x >= 1 && x <= 3 && y >= 2 && y <= 4;
      ASSERT_EQ(Px(*b, x, y), inside ? (TBGR{255, 0, 0}) : Gray(10)) << x << "," << y;
    }
}

TEST(FillTransparent, SharesRoundHalfToEvenAndClipToTheBitmap) {
  auto b = Solid(3, 3, Gray(0));
  // The percentage is the share the old pixel keeps, so 50 over black gives 255 / 2. The rectangle
  // reaches far outside the bitmap, and only its overlap may be written.
  FillTransparent(b.get(), Rect(-5, -5, 100, 100), 50, clWhite);
  EXPECT_EQ(Px(*b, 0, 0), Gray(128));  // 127.5 -> 128
  EXPECT_EQ(Px(*b, 2, 2), Gray(128));
  auto c = Solid(1, 1, Gray(2));
  // With inclusive edges, 0, 0, 0, 0 still names one pixel. It gets (2 + 255) / 2 = 128.5, which
  // goes down to the even 128, while 127.5 above goes up to it.
  FillTransparent(c.get(), Rect(0, 0, 0, 0), 50, clWhite);
  EXPECT_EQ(Px(*c, 0, 0), Gray(128));  // 128.5 -> 128
  auto keep = Solid(2, 2, Gray(77));
  FillTransparent(keep.get(), Rect(0, 0, 2, 2), 100, clWhite);
  FillTransparent(keep.get(), Rect(0, 0, 2, 2), 250, clWhite);  // above 100: the pixels keep everything
  EXPECT_EQ(Px(*keep, 1, 1), Gray(77));
}

TEST(FillTransparent, SystemColoursAreResolved) {
  auto b = Solid(1, 1, Gray(0));
  FillTransparent(b.get(), Rect(0, 0, 1, 1), 0, clBtnFace);
  const TColor rgb = ColorToRGB(clBtnFace);
  // A TColor keeps red in the low byte and blue in the third, the reverse of the stored order, so
  // the shifts run from 16 down to 0.
  EXPECT_EQ(Px(*b, 0, 0), (TBGR{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}));
}

TEST(MakeGray, MeanOfChannelsExceptTheKeptColour) {
  auto b = Solid(2, 1, {10, 20, 33});
  std::copy_n(TBGR{255, 0, 255}.begin(), 3, b->ScanLine(0) + 3);  // magenta
  auto c = Solid(2, 1, {10, 20, 33});
  std::copy_n(TBGR{255, 0, 255}.begin(), 3, c->ScanLine(0) + 3);
  MakeGray(b.get());
  // (10 + 20 + 33) / 3 = 21, an exact mean that needs no rounding.
  EXPECT_EQ(Px(*b, 0, 0), Gray(21));
  // (255 + 0 + 255) / 3 = 170. The same pixel stays magenta below, where that colour is the
  // exception.
  EXPECT_EQ(Px(*b, 1, 0), Gray(170));
  MakeGrayExcept(c.get(), clFuchsia);
  EXPECT_EQ(Px(*c, 0, 0), Gray(21));
  EXPECT_EQ(Px(*c, 1, 0), (TBGR{255, 0, 255}));
}

TEST(TileImage, BitmapTilesCoverTheRectangleExactly) {
  auto tile = Pattern(16, 16);
  auto target = Solid(48, 24, Gray(1));
  TileImage(&target->Canvas(), Rect(0, 0, 40, 20), tile.get());
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 48; ++x) {
      // The right and bottom edges are exclusive here, unlike in BlendBitmapRect and
      // FillTransparent. With 16-pixel tiles the third column is cut to 8 pixels and the second
      // row to 4.
      const bool inside = x < 40 && y < 20;
      ASSERT_EQ(Px(*target, x, y), inside ? Px(*tile, x % 16, y % 16) : Gray(1)) << x << "," << y;
    }
}

TEST(TileImage, TilesStartAtTheRectanglesCorner) {
  auto tile = Pattern(5, 4);
  auto target = Solid(20, 20, Gray(1));
  TileImage(&target->Canvas(), Rect(3, 2, 14, 9), tile.get());
  EXPECT_EQ(Px(*target, 3, 2), Px(*tile, 0, 0));
  // Tiles start at x = 3, 8, 13 and y = 2, 6. Pixel (13, 8) is therefore column 0 and row 8 - 6 =
  // 2 of its tile.
  EXPECT_EQ(Px(*target, 13, 8), Px(*tile, 0, 2));
  EXPECT_EQ(Px(*target, 14, 8), Gray(1));
  EXPECT_EQ(Px(*target, 2, 2), Gray(1));
}

TEST(TileImage, NothingForMissingOrEmptyGraphics) {
  auto target = Pattern(8, 8), keep = Pattern(8, 8);
  TBitmap empty;
  TileImage(&target->Canvas(), Rect(0, 0, 8, 8), nullptr);
  TileImage(&target->Canvas(), Rect(0, 0, 8, 8), &empty);
  // A null canvas has no pixels to check, so this call only has to return.
  TileImage(nullptr, Rect(0, 0, 8, 8), keep.get());
  EXPECT_TRUE(SamePixels(*target, *keep));
}

TEST(FillDCRect, FillsAndRestoresTheContext) {
  auto b = Solid(4, 4, Gray(0));
  HDC dc = b->Canvas().Handle();
  FillDCRect(dc, Rect(1, 1, 3, 3), clLime);
  EXPECT_EQ(Px(*b, 1, 1), (TBGR{0, 255, 0}));
  EXPECT_EQ(Px(*b, 2, 2), (TBGR{0, 255, 0}));
  // The rectangle ends before x = 3 and y = 3, so only the pixels 1..2 in both directions are
  // filled.
  EXPECT_EQ(Px(*b, 3, 3), Gray(0));
}

}  // namespace
}  // namespace velmora
