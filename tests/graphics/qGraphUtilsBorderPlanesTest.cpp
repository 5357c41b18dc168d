// The whole-bitmap border painter against the part-by-part reference: same
// bytes and same region over masks with scattered key pixels, odd sizes,
// destinations smaller than two cells, every state, with and without centre.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/qGraphUtils.h"
#include "platform/graphics/Region.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

struct TNoise {
  uint32_t State;
  uint8_t Next() {
    State = State * 1664525u + 1013904223u;
    return uint8_t(State >> 24);
  }
};

// Random picture and opacity bytes, a fifth of the pixels in the key colour;
// opacity rows hold 0 and 255 runs as real masks do.
std::unique_ptr<TBitmap> NoisyMask(int w, int h, TNoise& noise) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t pick = noise.Next();
      TBGR px{noise.Next(), noise.Next(), noise.Next()};
      if (pick < 50) px = kMagenta;
      if (y >= h / 2 && pick > 200) px = Gray(pick > 228 ? 255 : 0);
      SetPx(*bmp, x, y, px);
    }
  return bmp;
}

std::unique_ptr<TBitmap> NoisyPicture(int w, int h, TNoise& noise) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPx(*bmp, x, y, {noise.Next(), noise.Next(), noise.Next()});
  return bmp;
}

bool SameBytes(const TBitmap& a, const TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.ScanLine(y), b.ScanLine(y), size_t(a.Width()) * 3) != 0) return false;
  return true;
}

TEST(PaintBordersMaskRegion, MatchesThePartByPartPainter) {
  const TSize masks[] = {{9, 6}, {18, 12}, {27, 13}, {31, 18}, {45, 24}, {10, 7}};
  const TSize dsts[] = {{3, 3}, {5, 4}, {10, 9}, {38, 34}, {41, 7}, {7, 41}, {100, 60}};
  TNoise noise{12345};
  for (TSize ms : masks) {
    auto mask = NoisyMask(ms.cx, ms.cy, noise);
    for (TSize ds : dsts)
      for (int state = 0; state < 3; ++state)
        for (bool centre : {false, true}) {
          SCOPED_TRACE(testing::Message() << "mask " << ms.cx << "x" << ms.cy << " dst " << ds.cx << "x"
                                          << ds.cy << " state " << state << " centre " << centre);
          auto fast = NoisyPicture(ds.cx, ds.cy, noise);
          TBitmap slow;
          slow.Assign(*fast);
          HRGN fastRgn = CreateRectRgn(0, 0, ds.cx, ds.cy), slowRgn = CreateRectRgn(0, 0, ds.cx, ds.cy);
          PaintBordersMaskRegion(fast.get(), mask.get(), state, centre, SkinTransparentColor, fastRgn);
          PaintBordersMaskRegionPartwise(&slow, mask.get(), state, centre, SkinTransparentColor, slowRgn);
          EXPECT_TRUE(SameBytes(*fast, slow));
          EXPECT_TRUE(EqualRgn(fastRgn, slowRgn));
          EXPECT_EQ(GetRegionRects(fastRgn), GetRegionRects(slowRgn));
          // Without a region only the painting happens, the same way.
          PaintBordersMaskRegion(fast.get(), mask.get(), state, centre, SkinTransparentColor, nullptr);
          PaintBordersMaskRegionPartwise(&slow, mask.get(), state, centre, SkinTransparentColor, nullptr);
          EXPECT_TRUE(SameBytes(*fast, slow));
          DeleteObject(fastRgn);
          DeleteObject(slowRgn);
        }
  }
}

// A mask edited in place, or a new mask of the same size, is laid out anew.
TEST(PaintBordersMaskRegion, FollowsAMaskChangedInPlace) {
  TNoise noise{777};
  auto mask = NoisyMask(27, 18, noise);
  for (int round = 0; round < 3; ++round) {
    auto fast = NoisyPicture(38, 34, noise);
    TBitmap slow;
    slow.Assign(*fast);
    PaintBordersMaskRegion(fast.get(), mask.get(), 1, true, SkinTransparentColor, nullptr);
    PaintBordersMaskRegionPartwise(&slow, mask.get(), 1, true, SkinTransparentColor, nullptr);
    EXPECT_TRUE(SameBytes(*fast, slow)) << "round " << round;
    // State 1 reads columns 9 to 17.
    SetPx(*mask, 9 + 2 * round, 1, kMagenta);                 // a key pixel more
    SetPx(*mask, 10 + round, 12, Gray(uint8_t(40 * round)));  // another opacity
  }
}

// A change of any one byte the layout reads, anywhere along a row, is seen,
// for rows of every length the comparison takes apart differently.
TEST(PaintBordersMaskRegion, FollowsAChangeOfAnyByteOfARow) {
  for (int width : {27, 54, 90, 198}) {
    SCOPED_TRACE(testing::Message() << "mask width " << width);
    TNoise noise{4242};
    auto mask = NoisyMask(width, 18, noise);  // state 1 reads the middle third: `width` bytes a row
    auto picture = NoisyPicture(40, 30, noise);
    for (int y : {4, 13}) {  // a picture row and an opacity row
      for (int byte = 0; byte < width; ++byte) {
        mask->ScanLine(y)[width + byte] ^= 0x5A;
        TBitmap fast, slow;
        fast.Assign(*picture);
        slow.Assign(*picture);
        PaintBordersMaskRegion(&fast, mask.get(), 1, true, SkinTransparentColor, nullptr);
        PaintBordersMaskRegionPartwise(&slow, mask.get(), 1, true, SkinTransparentColor, nullptr);
        ASSERT_TRUE(SameBytes(fast, slow)) << "row " << y << ", byte " << byte;
      }
    }
  }
}

// The last face and result kept with a layout: equal faces in a row, a face
// one byte off, and the first face again, each as the reference paints it.
TEST(PaintBordersMaskRegion, RepeatedAndAlteredFacesGiveTheReferenceBytes) {
  TNoise noise{99};
  auto mask = NoisyMask(45, 24, noise);
  auto face = NoisyPicture(38, 34, noise);
  struct TCase {
    int Row, Byte;  // the byte changed before the paint; -1: none
    const char* What;
  };
  // Two faces taking turns as well: a face kept before a miss that keeps
  // nothing is met again.
  const TCase cases[] = {{-1, 0, "first"},          {-1, 0, "same again"}, {33, 113, "last byte"},
                         {-1, 0, "back to it"},     {0, 0, "first byte"},  {17, 50, "middle byte"},
                         {-1, 0, "once more"},      {33, 113, "turn 1"},   {-1, 0, "turn 2"},
                         {33, 113, "turn 3"},       {-1, 0, "turn 4"},     {33, 113, "turn 5"},
                         {33, 113, "turn 5 again"}, {-1, 0, "last"}};
  TBitmap base;
  base.Assign(*face);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TBitmap input;
    input.Assign(base);
    if (c.Row >= 0) input.ScanLine(c.Row)[c.Byte] ^= 0x21;
    TBitmap fast, slow;
    fast.Assign(input);
    slow.Assign(input);
    HRGN fastRgn = CreateRectRgn(0, 0, 38, 34), slowRgn = CreateRectRgn(0, 0, 38, 34);
    PaintBordersMaskRegion(&fast, mask.get(), 2, true, SkinTransparentColor, fastRgn);
    PaintBordersMaskRegionPartwise(&slow, mask.get(), 2, true, SkinTransparentColor, slowRgn);
    EXPECT_TRUE(SameBytes(fast, slow));
    EXPECT_EQ(GetRegionRects(fastRgn), GetRegionRects(slowRgn));
    DeleteObject(fastRgn);
    DeleteObject(slowRgn);
  }
}

// Rows of one colour each laid under the border in one pass: the bytes and
// region of filling the rows and painting part by part, for sizes and states,
// the same rows again (kept), other rows, and rows of the wrong count.
TEST(PaintBordersMaskRegionOverRows, EqualsTheRowsFilledThenThePartByPartPainter) {
  TNoise noise{31337};
  const TSize masks[] = {{45, 24}, {27, 13}, {9, 6}};
  const TSize dsts[] = {{38, 34}, {3, 3}, {2, 9}, {41, 7}, {100, 60}, {300, 260}};
  for (TSize ms : masks) {
    auto mask = NoisyMask(ms.cx, ms.cy, noise);
    for (TSize ds : dsts)
      for (int state = 0; state < 3; ++state) {
        std::vector<TqRGB> rows(size_t(ds.cy));
        for (TqRGB& c : rows) c = {noise.Next(), noise.Next(), noise.Next()};
        std::vector<TqRGB> other = rows;
        other[other.size() / 2].G ^= 0x10;
        for (const std::vector<TqRGB>* r : {&rows, &rows, &other, &rows}) {
          SCOPED_TRACE(testing::Message() << "mask " << ms.cx << "x" << ms.cy << " dst " << ds.cx << "x"
                                          << ds.cy << " state " << state << (r == &other ? " other" : ""));
          auto fast = NoisyPicture(ds.cx, ds.cy, noise);
          TBitmap slow;
          slow.Assign(*fast);
          for (int y = 0; y < ds.cy; ++y)
            FillPixelRunReference(slow.ScanLine(y), size_t(ds.cx), (*r)[size_t(y)]);
          HRGN fastRgn = CreateRectRgn(0, 0, ds.cx, ds.cy), slowRgn = CreateRectRgn(0, 0, ds.cx, ds.cy);
          PaintBordersMaskRegionOverRows(fast.get(), *r, mask.get(), state, true, SkinTransparentColor,
                                         fastRgn);
          PaintBordersMaskRegionPartwise(&slow, mask.get(), state, true, SkinTransparentColor, slowRgn);
          ASSERT_TRUE(SameBytes(*fast, slow));
          EXPECT_EQ(GetRegionRects(fastRgn), GetRegionRects(slowRgn));
          DeleteObject(fastRgn);
          DeleteObject(slowRgn);
        }
      }
  }
  // One row too few or too many: nothing is painted.
  auto mask = NoisyMask(45, 24, noise);
  for (size_t count : {size_t(33), size_t(35), size_t(0)}) {
    auto bmp = NoisyPicture(38, 34, noise);
    TBitmap before;
    before.Assign(*bmp);
    PaintBordersMaskRegionOverRows(bmp.get(), std::vector<TqRGB>(count), mask.get(), 0, true,
                                   SkinTransparentColor, nullptr);
    EXPECT_TRUE(SameBytes(*bmp, before)) << count << " rows";
  }
}

}  // namespace
}  // namespace velmora
