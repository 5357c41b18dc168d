// Nine-slice borders: the part layout of the worked examples, invariants
// over many sizes (the parts tile the rectangle, none overlap), painted
// pixels and region cutting.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "graphics/qGraphUtils.h"
#include "platform/graphics/Region.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

// Lays a nine-slice mask over rectangles and checks both the list of source and destination parts
// and the pixels painted from it. A mask holds three states side by side, each 3 x 3 cells, so a
// cell is a ninth of the width and a sixth of the height; the lower half holds the opacity. The
// layout tests examine the parts that BordersMaskParts returns. The painting tests go through
// PaintBordersMask or PaintBordersMaskRegion and read single pixels, or compare whole rows with
// the same parts drawn one by one through DrawMaskParts.
std::vector<TRect> DstOf(const std::vector<TqMaskPart>& parts, TqMaskPartKind kind) {
  std::vector<TRect> out;
  for (const TqMaskPart& p : parts)
    if (p.Kind == kind) out.push_back(p.Dst);
  return out;
}

TEST(BordersMaskParts, ButtonMaskOver100x30InTheHotState) {
  // Cells are 135 / 9 = 15 by 48 / 6 = 8, and a state is 45 wide, so state 1 starts at x = 45.
  const auto parts = BordersMaskParts(135, 48, 1, Rect(0, 0, 100, 30), false);
  ASSERT_FALSE(parts.empty());
  // Corners 15 x 8 from the second state picture.
  EXPECT_EQ(parts[0].Src, Rect(45, 0, 60, 8));
  EXPECT_EQ(parts[0].Dst, Rect(0, 0, 15, 8));
  const std::vector<TRect> corners = DstOf(parts, mpCorner);
  // The order counts as well: top left, bottom left, bottom right, top right. The corner tests
  // below index the list by it.
  const std::vector<TRect> expectedCorners = {Rect(0, 0, 15, 8), Rect(0, 22, 15, 30), Rect(85, 22, 100, 30),
                                              Rect(85, 0, 100, 8)};
  EXPECT_EQ(corners, expectedCorners);
  std::vector<int> topX, leftY;
  for (const TqMaskPart& p : parts) {
    if (p.Kind != mpEdge) continue;
    if (p.Dst.Top == 0) {
      topX.push_back(p.Dst.Left);
      // The source stays the whole top middle cell even for the last tile, whose destination is
      // only 10 wide.
      EXPECT_EQ(p.Src, Rect(60, 0, 75, 8));
    }
    if (p.Dst.Left == 0) leftY.push_back(p.Dst.Top);
  }
  EXPECT_EQ(topX, (std::vector<int>{15, 30, 45, 60, 75}));
  EXPECT_EQ(leftY, (std::vector<int>{8, 16}));
  bool cutTop = false, cutLeft = false;
  for (const TqMaskPart& p : parts) {
    // Tiles that don't fit are cut, not stretched: the top edge ends at 85, so the tile from 75
    // keeps 10 of 15 columns; the left edge ends at 22, so the tile from 16 keeps 6 of 8 rows.
    cutTop |= p.Dst == Rect(75, 0, 85, 8);
    cutLeft |= p.Dst == Rect(0, 16, 15, 22);
  }
  EXPECT_TRUE(cutTop);
  EXPECT_TRUE(cutLeft);
}

// A rectangle narrower than two 15-pixel cells and the corner widths expected for it. The left
// corners get half rounded down and the right ones the rest: 21 gives 10 and 11.
struct TCornerCase {
  int Width;
  int LeftWidth;
  int RightWidth;
};

class ShrunkenCorners : public ::testing::TestWithParam<TCornerCase> {};

TEST_P(ShrunkenCorners, HalfTheWidthEachAndNoTopTiles) {
  const TCornerCase c = GetParam();
  const auto parts = BordersMaskParts(135, 48, 0, Rect(0, 0, c.Width, 30), true);
  const std::vector<TRect> corners = DstOf(parts, mpCorner);
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_EQ(corners[0].Width(), c.LeftWidth);
  EXPECT_EQ(corners[1].Width(), c.LeftWidth);
  EXPECT_EQ(corners[2].Width(), c.RightWidth);
  EXPECT_EQ(corners[3].Width(), c.RightWidth);
  // The right corners come from the state picture's right edge.
  std::vector<TqMaskPart> cornerParts;
  for (const TqMaskPart& p : parts)
    if (p.Kind == mpCorner) cornerParts.push_back(p);
  // A narrowed right corner loses its inner columns, not the outer ones: for width 21 it reads
  // columns 34 to 44 of state 0.
  EXPECT_EQ(cornerParts[3].Src, Rect(45 - c.RightWidth, 0, 45, 8));
  for (const TqMaskPart& p : parts) EXPECT_FALSE(p.Kind == mpEdge && p.Dst.Top == 0) << p.Dst.Left;
  // The centre was asked for, but the corners meet in the middle and leave it no columns.
  for (const TqMaskPart& p : parts) EXPECT_NE(p.Kind, mpCentre);
}

INSTANTIATE_TEST_SUITE_P(Widths, ShrunkenCorners,
                         ::testing::Values(TCornerCase{20, 10, 10}, TCornerCase{21, 10, 11},
                                           TCornerCase{2, 1, 1}, TCornerCase{3, 1, 2},
                                           TCornerCase{29, 14, 15}));

TEST(BordersMaskParts, TooSmallOrBadInputGivesNoParts) {
  // Each side needs at least 2 pixels, one per corner, each cell at least one pixel, and the state
  // must be 0, 1 or 2.
  EXPECT_TRUE(BordersMaskParts(135, 48, 0, Rect(0, 0, 1, 30), true).empty());
  EXPECT_TRUE(BordersMaskParts(135, 48, 0, Rect(0, 0, 30, 1), true).empty());
  EXPECT_TRUE(BordersMaskParts(8, 48, 0, Rect(0, 0, 30, 30), true).empty());  // cells 0 wide
  EXPECT_TRUE(BordersMaskParts(135, 48, 3, Rect(0, 0, 30, 30), true).empty());
  EXPECT_TRUE(BordersMaskParts(135, 48, -1, Rect(0, 0, 30, 30), true).empty());
}

// Every pixel of the rectangle is covered exactly once (with the centre), no
// part leaves the rectangle, and every source lies inside its state's cells.
TEST(BordersMaskParts, PartsTileTheRectangleWithoutOverlap) {
  struct TMask {
    int W, H;
  };
  for (TMask m : {TMask{135, 48}, TMask{90, 60}, TMask{54, 36}, TMask{450, 96}, TMask{9, 6}}) {
    const int cw = m.W / 9, ch = m.H / 6;
    // Steps by single pixels up to just past two cells, where corners stop shrinking and the first
    // tiles appear, then by 3 to keep the run short.
    for (int w = 2; w <= 5 * cw + 3; w += (w < 2 * cw + 2 ? 1 : 3)) {
      for (int h = 2; h <= 5 * ch + 3; h += (h < 2 * ch + 2 ? 1 : 3)) {
        for (int state = 0; state < 3; ++state) {
          // An origin off zero, with x and y different, catches parts laid out from (0, 0) or with
          // swapped offsets.
          const TRect r = Rect(3, 4, 3 + w, 4 + h);
          std::vector<int> cover(size_t(w * h), 0);
          for (const TqMaskPart& p : BordersMaskParts(m.W, m.H, state, r, true)) {
            ASSERT_GE(p.Dst.Left, r.Left);
            ASSERT_LE(p.Dst.Right, r.Right);
            ASSERT_GE(p.Dst.Top, r.Top);
            ASSERT_LE(p.Dst.Bottom, r.Bottom);
            ASSERT_FALSE(p.Dst.IsEmpty());
            ASSERT_GE(p.Src.Left, state * 3 * cw);
            ASSERT_LE(p.Src.Right, (state + 1) * 3 * cw);
            ASSERT_GE(p.Src.Top, 0);
            // Below half the height lie the opacity rows, which a part must not name as picture.
            ASSERT_LE(p.Src.Bottom, m.H / 2);
            // A part never draws more than its source cell holds.
            ASSERT_LE(p.Dst.Width(), p.Src.Width());
            ASSERT_LE(p.Dst.Height(), p.Src.Height());
            for (int y = p.Dst.Top; y < p.Dst.Bottom; ++y)
              for (int x = p.Dst.Left; x < p.Dst.Right; ++x) ++cover[size_t((y - r.Top) * w + (x - r.Left))];
          }
          // 0 here means a gap and 2 an overlap.
          for (size_t i = 0; i < cover.size(); ++i)
            ASSERT_EQ(cover[i], 1) << m.W << "x" << m.H << " over " << w << "x" << h << " pixel " << i;
        }
      }
    }
  }
}

// Each cell of each state has its own grey (state * 9 + row * 3 + column),
// fully opaque.
std::unique_ptr<TBitmap> CellMask(int cw, int ch) {
  return MakeMask(
      9 * cw, 6 * ch,
      [=](int x, int y) {
        // The greys run from 10 to 36, so none equals the white the tests paint on and a pixel's
        // value names its cell.
        const int state = x / (3 * cw), col = (x % (3 * cw)) / cw, row = y / ch;
        return Gray(uint8_t(10 + state * 9 + row * 3 + col));
      },
      [](int, int) { return uint8_t(0); });
}

uint8_t CellGrey(int state, int row, int col) {
  return uint8_t(10 + state * 9 + row * 3 + col);
}

TEST(PaintBordersMask, CornersEdgesAndCentreFromTheirCells) {
  auto mask = CellMask(15, 8);
  auto dst = Solid(120, 40, Gray(255));
  // With 15 x 8 cells the corners end at x = 25 and y = 13, and the far ones begin at x = 95 and y
  // = 27, so column 60 and row 20 lie between them.
  PaintBordersMask(dst.get(), mask.get(), 2, Rect(10, 5, 110, 35), true);
  EXPECT_EQ(Px(*dst, 10, 5), Gray(CellGrey(2, 0, 0)));
  EXPECT_EQ(Px(*dst, 109, 5), Gray(CellGrey(2, 0, 2)));
  EXPECT_EQ(Px(*dst, 10, 34), Gray(CellGrey(2, 2, 0)));
  EXPECT_EQ(Px(*dst, 109, 34), Gray(CellGrey(2, 2, 2)));
  EXPECT_EQ(Px(*dst, 60, 5), Gray(CellGrey(2, 0, 1)));
  EXPECT_EQ(Px(*dst, 60, 34), Gray(CellGrey(2, 2, 1)));
  EXPECT_EQ(Px(*dst, 10, 20), Gray(CellGrey(2, 1, 0)));
  EXPECT_EQ(Px(*dst, 109, 20), Gray(CellGrey(2, 1, 2)));
  EXPECT_EQ(Px(*dst, 60, 20), Gray(CellGrey(2, 1, 1)));
  EXPECT_EQ(Px(*dst, 9, 5), Gray(255));
  EXPECT_EQ(Px(*dst, 110, 34), Gray(255));
  EXPECT_EQ(Px(*dst, 60, 35), Gray(255));
}

TEST(PaintBordersMask, WithoutFillTheCentreStays) {
  auto mask = CellMask(15, 8);
  auto dst = Solid(100, 30, Gray(255));
  PaintBordersMask(dst.get(), mask.get(), 0, Rect(0, 0, 100, 30), false);
  EXPECT_EQ(Px(*dst, 50, 15), Gray(255));
  EXPECT_EQ(Px(*dst, 50, 0), Gray(CellGrey(0, 0, 1)));
}

TEST(PaintBordersMask, RectangleBeyondTheBitmapIsClipped) {
  auto mask = CellMask(10, 10);
  auto dst = Solid(20, 20, Gray(255));
  PaintBordersMask(dst.get(), mask.get(), 0, Rect(-15, -15, 25, 25), true);
  // The layout starts at -15, outside the bitmap, so the left corners end at -5 and pixel 0 is
  // already centre; the far corner covers 15 to 25 and holds pixel 19.
  EXPECT_EQ(Px(*dst, 0, 0), Gray(CellGrey(0, 1, 1)));
  EXPECT_EQ(Px(*dst, 19, 19), Gray(CellGrey(0, 2, 2)));
}

// The merged painter of PaintBordersMask against the part-by-part reference
// with the scalar kernels: random masks, states, rectangles (also reaching
// past the bitmap) and both fill flags give the same bytes.
TEST(PaintBordersMask, MergedRunsMatchThePartByPartReference) {
  std::mt19937 rng(4242);
  auto byte = [&] { return uint8_t(rng() & 0xFF); };
  for (int round = 0; round < 200; ++round) {
    const int cw = 1 + int(rng() % 12), ch = 1 + int(rng() % 9);
    // Up to two spare columns and one spare row don't change the cell size, because the divisions
    // by 9 and 6 drop them.
    auto mask = MakeMask(
        9 * cw + int(rng() % 3), 6 * ch + int(rng() % 2),
        [&](int, int) {
          return TBGR{byte(), byte(), byte()};
        },
        [&](int, int) { return byte(); });
    const int dw = 1 + int(rng() % 120), dh = 1 + int(rng() % 80);
    auto a = Solid(dw, dh, Gray(0));
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x) SetPx(*a, x, y, {byte(), byte(), byte()});
    TBitmap b;
    b.Assign(*a);
    // Widths and heights may come out as 0 or 1, which yields no parts; both painters must then
    // leave the bytes alone.
    const TRect r = Bounds(int(rng() % 30) - 10, int(rng() % 30) - 10, int(rng() % 140), int(rng() % 90));
    const int state = int(rng() % 3);
    const bool fill = rng() & 1;
    PaintBordersMask(a.get(), mask.get(), state, r, fill);
    const TqPixelView24 mv{mask->ScanLine(0), mask->Stride(), mask->Width(), mask->Height()};
    DrawMaskParts({b.ScanLine(0), b.Stride(), dw, dh}, mv,
                  BordersMaskParts(mask->Width(), mask->Height(), state, r, fill), ReferenceBlendKernels());
    // Only the three bytes of each pixel are compared, not whatever the stride adds after them.
    for (int y = 0; y < dh; ++y)
      ASSERT_EQ(0, std::memcmp(a->ScanLine(y), b.ScanLine(y), size_t(dw) * 3))
          << "round " << round << " row " << y;
  }
}

// A clip keeps exactly the edge and centre parts that meet it, in order.
TEST(BordersMaskParts, ClipKeepsThePartsThatMeetIt) {
  const TRect r = Rect(-37, -21, 163, 95);
  // The one-pixel clip leaves the four corners and the single part holding that pixel; the last
  // clip lies right of the rectangle, which ends at 163, and leaves only the corners.
  for (TRect clip :
       {Rect(0, 0, 50, 40), Rect(10, 10, 11, 11), Rect(-100, -100, 300, 300), Rect(200, 0, 300, 10)}) {
    std::vector<TqMaskPart> expected;
    for (const TqMaskPart& p : BordersMaskParts(135, 48, 1, r, true)) {
      TRect meet;
      // Corners stay in the list even outside the clip, so their places at its front hold.
      if (p.Kind == mpCorner || IntersectRect(meet, p.Dst, clip)) expected.push_back(p);
    }
    const auto clipped = BordersMaskParts(135, 48, 1, r, true, clip);
    ASSERT_EQ(clipped.size(), expected.size()) << clip.Left << "," << clip.Top;
    for (size_t i = 0; i < clipped.size(); ++i) {
      EXPECT_EQ(clipped[i].Dst, expected[i].Dst) << i;
      EXPECT_EQ(clipped[i].Src, expected[i].Src) << i;
    }
  }
}

TEST(PaintBordersMask, HugeRectangleOverASmallBitmapCostsOnlyWhatShows) {
  auto mask = CellMask(10, 10);
  auto dst = Solid(20, 20, Gray(255));
  // Tiled in full, this would be about 200 million parts along each side, so the layout has to
  // skip straight to the visible ones.
  PaintBordersMask(dst.get(), mask.get(), 0, Rect(-1000000000, -1000000000, 1000000000, 1000000000), true);
  EXPECT_EQ(Px(*dst, 0, 0), Gray(CellGrey(0, 1, 1)));
  EXPECT_EQ(Px(*dst, 19, 19), Gray(CellGrey(0, 1, 1)));
  // The width, 4294967295, doesn't fit a 32-bit int, so it can't be computed as one. The height of
  // 20 is used up by two 10-pixel corners, so row 0 is top edge and there is no centre.
  PaintBordersMask(dst.get(), mask.get(), 0, Rect(-2147483647 - 1, 0, 2147483647, 20), true);
  EXPECT_EQ(Px(*dst, 5, 0), Gray(CellGrey(0, 0, 1)));
}

// A mask with magenta top-left corner pixels (the outer 3 x 3 of the TL cell).
std::unique_ptr<TBitmap> RoundedMask() {
  return MakeMask(
      90, 60,
      [](int x, int y) {
        // Folding x into its state gives each of the three states the same cut corner.
        const int sx = x % 30;
        if (sx < 3 && y < 3) return kMagenta;
        return Gray(20);
      },
      [](int, int) { return uint8_t(0); });
}

TEST(PaintBordersMaskRegion, MagentaCornersStayAndAreCutFromTheRegion) {
  auto mask = RoundedMask();
  auto dst = Solid(40, 30, Gray(200));
  HRGN rgn = CreateRectRgn(0, 0, 40, 30);
  PaintBordersMaskRegion(dst.get(), mask.get(), 1, true, SkinTransparentColor, rgn);
  EXPECT_EQ(Px(*dst, 0, 0), Gray(200));
  EXPECT_EQ(Px(*dst, 2, 2), Gray(200));
  EXPECT_EQ(Px(*dst, 3, 0), Gray(20));
  EXPECT_EQ(Px(*dst, 39, 29), Gray(20));  // the last column and row are painted once
  EXPECT_EQ(Px(*dst, 20, 15), Gray(20));  // centre
  EXPECT_FALSE(PtInRegion(rgn, 0, 0));
  EXPECT_FALSE(PtInRegion(rgn, 2, 2));
  EXPECT_TRUE(PtInRegion(rgn, 3, 0));
  EXPECT_TRUE(PtInRegion(rgn, 39, 29));
  EXPECT_TRUE(PtInRegion(rgn, 20, 15));
  // Only the top-left cell has magenta: 9 pixels gone.
  int inside = 0;
  // The rectangles of a region don't overlap, so their areas add up to its pixel count, here 1191.
  for (const TRect& r : GetRegionRects(rgn)) inside += r.Width() * r.Height();
  EXPECT_EQ(inside, 40 * 30 - 9);
  DeleteObject(rgn);
}

TEST(PaintBordersMaskRegion, PaintBordersMaskBlendsMagentaLikeAnyPixel) {
  auto mask = RoundedMask();
  auto dst = Solid(40, 30, Gray(200));
  PaintBordersMask(dst.get(), mask.get(), 1, Rect(0, 0, 40, 30), true);
  // This painter takes no key colour, so the opaque magenta replaces the grey instead of being
  // skipped.
  EXPECT_EQ(Px(*dst, 0, 0), kMagenta);
}

TEST(PaintBordersMaskRegion, SmallOrMissingInputDrawsNothing) {
  auto mask = RoundedMask();
  auto dst = Solid(2, 30, Gray(200));
  HRGN rgn = CreateRectRgn(0, 0, 2, 30);
  PaintBordersMaskRegion(dst.get(), mask.get(), 0, true, SkinTransparentColor, rgn);
  PaintBordersMaskRegion(dst.get(), nullptr, 0, true, SkinTransparentColor, rgn);
  EXPECT_EQ(Px(*dst, 0, 0), Gray(200));
  // The mask has a key pixel at (0, 0), which would have been cut from the region had the border
  // been laid out, so this check shows that nothing ran.
  EXPECT_TRUE(PtInRegion(rgn, 0, 0));
  DeleteObject(rgn);
}

}  // namespace
}  // namespace velmora
