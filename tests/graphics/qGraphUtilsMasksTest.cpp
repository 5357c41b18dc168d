// Mask parts: the opacity blend (every input of the per-byte rule, the fast
// kernels against the reference), clipping, region cutting, tiles, cells and
// corner runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "graphics/qAlphaGraphMath.h"
#include "graphics/qGraphUtils.h"
#include "platform/graphics/Region.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

// D' = (D * A + S * (256 - A)) div 256, written independently in floating point.
uint8_t Expected(int d, int s, int a) {
  return uint8_t(std::floor((double(d) * a + double(s) * (256 - a)) / 256.0));
}

TEST(OpacityRule, EveryInputOfEveryKernelTable) {
  std::vector<uint8_t> s(256), a(256), out(256);
  for (const TqBlendKernels* k : AvailableBlendKernels()) {
    for (int sv = 0; sv < 256; ++sv) {
      for (int av = 0; av < 256; ++av) {
        for (int i = 0; i < 256; ++i) out[i] = uint8_t(i);
        std::fill(s.begin(), s.end(), uint8_t(sv));
        std::fill(a.begin(), a.end(), uint8_t(av));
        k->OpacityRow(out.data(), s.data(), a.data(), out.size());
        for (int dv = 0; dv < 256; ++dv)
          if (out[dv] != Expected(dv, sv, av)) {
            FAIL() << k->Name << ": d=" << dv << " s=" << sv << " a=" << av << " gave " << int(out[dv]);
          }
      }
    }
  }
}

TEST(OpacityRule, WorkedValues) {
  EXPECT_EQ(OpacityChannel(77, 200, 0), 200);   // opacity 0 shows the picture
  EXPECT_EQ(OpacityChannel(255, 0, 255), 254);  // white under black at 255
  EXPECT_EQ(OpacityChannel(255, 255, 255), 255);
  EXPECT_EQ(OpacityChannel(0, 255, 128), 127);
}

// A mask whose picture and opacity are random, on random destinations: the
// fast table and the reference give the same bytes.
TEST(DrawMaskPart, FastPathMatchesReference) {
  std::mt19937 rng(20261220);
  auto byte = [&] { return uint8_t(rng() & 0xFF); };
  const TqBlendKernels& ref = ReferenceBlendKernels();
  for (const TqBlendKernels* fast : AvailableBlendKernels()) {
    for (int round = 0; round < 300; ++round) {
      const int mw = 1 + int(rng() % 80), mh = 2 + int(rng() % 60);
      const int dw = 1 + int(rng() % 90), dh = 1 + int(rng() % 50);
      auto mask = MakeMask(
          mw, mh,
          [&](int, int) {
            return TBGR{byte(), byte(), byte()};
          },
          [&](int, int) { return byte(); });
      auto a = Solid(dw, dh, Gray(0));
      for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) SetPx(*a, x, y, {byte(), byte(), byte()});
      auto b = std::make_unique<TBitmap>();
      b->Assign(*a);
      auto coord = [&](int span) { return int(rng() % (span + 20)) - 10; };
      const TRect dst = Bounds(coord(dw), coord(dh), int(rng() % 70), int(rng() % 40));
      const TRect src = Bounds(coord(mw), coord(mh), int(rng() % 70), int(rng() % 40));
      TqPixelView24 mv{mask->ScanLine(0), mask->Stride(), mw, mh};
      DrawMaskPartView({a->ScanLine(0), a->Stride(), dw, dh}, mv, dst, src, ref);
      DrawMaskPartView({b->ScanLine(0), b->Stride(), dw, dh}, mv, dst, src, *fast);
      for (int y = 0; y < dh; ++y)
        ASSERT_EQ(0, std::memcmp(a->ScanLine(y), b->ScanLine(y), size_t(dw) * 3))
            << fast->Name << " round " << round << " row " << y;
    }
  }
}

// Picture pixel (x, y) is (x, y, 9); opacity 0 in the left half, 255 in the right.
std::unique_ptr<TBitmap> CoordinateMask(int w, int h) {
  return MakeMask(
      w, h,
      [](int x, int y) {
        return TBGR{uint8_t(x), uint8_t(y), 9};
      },
      [w](int x, int) { return uint8_t(x < w / 2 ? 0 : 255); });
}

TEST(DrawMaskPart, BlendsTheSmallerRectangleAndLeavesTheRest) {
  auto mask = CoordinateMask(20, 20);
  auto dst = Solid(10, 10, Gray(255));
  DrawMaskPart(Rect(2, 3, 6, 5), Rect(1, 1, 9, 9), dst.get(), mask.get());
  EXPECT_EQ(Px(*dst, 2, 3), (TBGR{1, 1, 9}));
  EXPECT_EQ(Px(*dst, 5, 4), (TBGR{4, 2, 9}));
  EXPECT_EQ(Px(*dst, 6, 3), Gray(255));  // right edge exclusive
  EXPECT_EQ(Px(*dst, 2, 5), Gray(255));  // bottom edge exclusive
  EXPECT_EQ(Px(*dst, 1, 3), Gray(255));
}

TEST(DrawMaskPart, StartsLeftOfTheBitmapAreMovedInTogether) {
  auto mask = CoordinateMask(20, 20);
  auto dst = Solid(10, 10, Gray(255));
  DrawMaskPart(Rect(-3, -2, 4, 3), Rect(0, 0, 7, 5), dst.get(), mask.get());
  // Destination (0, 0) takes source (3, 2).
  EXPECT_EQ(Px(*dst, 0, 0), (TBGR{3, 2, 9}));
  EXPECT_EQ(Px(*dst, 3, 2), (TBGR{6, 4, 9}));
  EXPECT_EQ(Px(*dst, 4, 0), Gray(255));
  auto dst2 = Solid(10, 10, Gray(255));
  DrawMaskPart(Rect(0, 0, 5, 5), Rect(-2, 0, 3, 5), dst2.get(), mask.get());
  EXPECT_EQ(Px(*dst2, 0, 0), Gray(255));  // source column -2 does not exist
  EXPECT_EQ(Px(*dst2, 2, 0), (TBGR{0, 0, 9}));
}

TEST(DrawMaskPart, NeverReadsOpacityBeyondTheMask) {
  auto mask = CoordinateMask(8, 8);  // picture rows 0..3
  auto dst = Solid(8, 8, Gray(255));
  DrawMaskPart(Rect(0, 0, 8, 8), Rect(0, 2, 8, 8), dst.get(), mask.get());
  EXPECT_EQ(Px(*dst, 0, 1), (TBGR{0, 3, 9}));  // source row 3, opacity row 7
  EXPECT_EQ(Px(*dst, 0, 2), Gray(255));        // row 4 would need opacity row 8
}

// A mask read from an 8-bit file holds 24-bit pixels under another recorded
// format; it is switched to pf24bit (losing nothing) and drawn.
TEST(DrawMaskPart, MaskFromAPaletteFileIsDrawn) {
  auto mask = CoordinateMask(8, 8);
  mask->MarkPixelFormat(pf8bit);
  auto dst = Solid(4, 4, Gray(255));
  DrawMaskPart(Rect(0, 0, 2, 2), Rect(1, 1, 3, 3), dst.get(), mask.get());
  EXPECT_EQ(mask->PixelFormat(), pf24bit);
  EXPECT_EQ(Px(*dst, 1, 1), (TBGR{2, 2, 9}));
}

TEST(DrawMaskPart, MissingOrEmptyBitmapsDrawNothing) {
  auto mask = CoordinateMask(8, 8);
  auto dst = Solid(4, 4, Gray(7));
  TBitmap empty;
  DrawMaskPart(Rect(0, 0, 4, 4), Rect(0, 0, 4, 4), dst.get(), nullptr);
  DrawMaskPart(Rect(0, 0, 4, 4), Rect(0, 0, 4, 4), nullptr, mask.get());
  DrawMaskPart(Rect(0, 0, 4, 4), Rect(0, 0, 4, 4), dst.get(), &empty);
  DrawMaskPart(Rect(3, 3, 1, 1), Rect(0, 0, 4, 4), dst.get(), mask.get());
  EXPECT_EQ(Px(*dst, 0, 0), Gray(7));
}

class RegionTest : public ::testing::Test {
 protected:
  void SetUp() override { Region = CreateRectRgn(0, 0, 10, 10); }
  void TearDown() override { DeleteObject(Region); }
  HRGN Region = nullptr;
};

TEST_F(RegionTest, MagentaRunsAreSkippedAndCutPerRow) {
  // Picture: magenta in columns 0..2 of every row and at column 5, grey 40 elsewhere.
  auto mask = MakeMask(
      10, 8, [](int x, int) { return (x <= 2 || x == 5) ? kMagenta : Gray(40); },
      [](int, int) { return uint8_t(0); });
  auto dst = Solid(10, 10, Gray(200));
  // Inclusive rectangles: 7 columns (0..6), 2 rows (0..1), placed at (1, 1).
  DrawMaskPartRegion(Rect(1, 1, 7, 2), Rect(0, 0, 6, 1), dst.get(), SkinTransparentColor, Region, mask.get());
  for (int y : {1, 2}) {
    EXPECT_EQ(Px(*dst, 1, y), Gray(200)) << y;
    EXPECT_EQ(Px(*dst, 3, y), Gray(200)) << y;
    EXPECT_EQ(Px(*dst, 4, y), Gray(40)) << y;
    EXPECT_EQ(Px(*dst, 6, y), Gray(200)) << y;
    EXPECT_EQ(Px(*dst, 7, y), Gray(40)) << y;  // the right column is included
    EXPECT_FALSE(PtInRegion(Region, 1, y));
    EXPECT_FALSE(PtInRegion(Region, 3, y));
    EXPECT_TRUE(PtInRegion(Region, 4, y));
    EXPECT_FALSE(PtInRegion(Region, 6, y));
    EXPECT_TRUE(PtInRegion(Region, 7, y));
  }
  EXPECT_EQ(Px(*dst, 4, 3), Gray(200));
  EXPECT_TRUE(PtInRegion(Region, 1, 3));
  EXPECT_TRUE(PtInRegion(Region, 0, 1));
}

TEST_F(RegionTest, RunAtTheEndOfARowIsCutToo) {
  auto mask = MakeMask(
      4, 2, [](int x, int) { return x >= 2 ? kMagenta : Gray(0); }, [](int, int) { return uint8_t(0); });
  auto dst = Solid(10, 10, Gray(200));
  DrawMaskPartRegion(Rect(0, 0, 3, 0), Rect(0, 0, 3, 0), dst.get(), SkinTransparentColor, Region, mask.get());
  EXPECT_TRUE(PtInRegion(Region, 1, 0));
  EXPECT_FALSE(PtInRegion(Region, 2, 0));
  EXPECT_FALSE(PtInRegion(Region, 3, 0));
  EXPECT_TRUE(PtInRegion(Region, 4, 0));
}

TEST(TileMaskPart, HorizontalTilesCutTheLastOne) {
  auto mask = CoordinateMask(60, 12);
  auto dst = Solid(40, 10, Gray(255));
  TileMaskPartH(dst.get(), mask.get(), Rect(3, 0, 9, 2), Rect(2, 1, 17, 4));
  // Tiles of 6 at x = 2, 8 and a last one from 14 to 17; each two rows high.
  for (int x : {2, 8, 14}) EXPECT_EQ(Px(*dst, x, 1), (TBGR{3, 0, 9})) << x;
  EXPECT_EQ(Px(*dst, 16, 2), (TBGR{5, 1, 9}));
  EXPECT_EQ(Px(*dst, 17, 1), Gray(255));
  EXPECT_EQ(Px(*dst, 2, 3), Gray(255));  // the source is only 2 rows high
}

TEST(TileMaskPart, VerticalStepIsOneCellHigh) {
  auto mask = CoordinateMask(18, 24);  // cells 2 x 4
  auto dst = Solid(10, 20, Gray(255));
  TileMaskPartV(dst.get(), mask.get(), Rect(0, 0, 2, 6), Rect(1, 2, 3, 12));
  // Parts start at y = 2, 6 and 10 (the last ends at 12), each at most 4 rows.
  EXPECT_EQ(Px(*dst, 1, 2), (TBGR{0, 0, 9}));
  EXPECT_EQ(Px(*dst, 1, 6), (TBGR{0, 0, 9}));
  EXPECT_EQ(Px(*dst, 2, 9), (TBGR{1, 3, 9}));
  EXPECT_EQ(Px(*dst, 1, 11), (TBGR{0, 1, 9}));
  EXPECT_EQ(Px(*dst, 1, 12), Gray(255));
}

TEST(TileMaskPart, EmptySourceDrawsNothingAndEnds) {
  auto mask = CoordinateMask(18, 24);
  auto dst = Solid(10, 10, Gray(255));
  TileMaskPartH(dst.get(), mask.get(), Rect(4, 0, 4, 2), Rect(0, 0, 10, 10));
  TBitmap flat(18, 5, pf24bit);  // height 5: a step of 0
  TileMaskPartV(dst.get(), &flat, Rect(0, 0, 2, 2), Rect(0, 0, 10, 10));
  EXPECT_EQ(Px(*dst, 0, 0), Gray(255));
}

TEST(DrawMaskCell, TakesTheStateAndOneCell) {
  auto mask = CoordinateMask(90, 60);  // cells 10 x 10; opacity 0 left of x = 45
  auto dst = Solid(30, 30, Gray(255));
  DrawMaskCell(dst.get(), mask.get(), 1, Rect(2, 3, 40, 40), Point(5, 6));
  // State 1 starts at x = 30; the cell is 10 x 10 from source (32, 3).
  EXPECT_EQ(Px(*dst, 5, 6), (TBGR{32, 3, 9}));
  EXPECT_EQ(Px(*dst, 14, 15), (TBGR{41, 12, 9}));
  EXPECT_EQ(Px(*dst, 15, 6), Gray(255));
  EXPECT_EQ(Px(*dst, 5, 16), Gray(255));
}

TEST(CollectCornerRects, LeftAndRightCornerRunsPerRow) {
  // 90 x 60: cells 10 x 10, state width 30. Row 0: magenta at columns 0..2
  // and 27..29; row 1: columns 0 and 29; rows 2..: none. Hot state magenta
  // everywhere (not collected).
  auto mask = MakeMask(
      90, 60,
      [](int x, int y) {
        if (x >= 30) return kMagenta;
        if (y == 0 && (x <= 2 || x >= 27)) return kMagenta;
        if (y == 1 && (x == 0 || x == 29)) return kMagenta;
        if (y == 5 && x >= 12 && x <= 14) return kMagenta;  // middle cell: ignored
        return Gray(10);
      },
      [](int, int) { return uint8_t(0); });
  TAOR rects = {Rect(-1, -1, -1, -1)};
  CollectCornerRects(rects, mask.get(), 200);
  const TAOR expected = {Rect(-1, -1, -1, -1), Rect(0, 0, 3, 1), Rect(0, 1, 1, 2), Rect(197, 0, 200, 1),
                         Rect(199, 1, 200, 2)};
  EXPECT_EQ(rects, expected);
  TAOR none;
  CollectCornerRects(none, nullptr, 10);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace velmora
