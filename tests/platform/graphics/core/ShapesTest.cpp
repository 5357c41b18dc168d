// Exact pixels of lines and filled shapes at their edges.
#include <gtest/gtest.h>

#include <limits>

#include "platform/graphics/TCanvas.h"
#include "tests/platform/graphics/core/PixelTestUtil.h"

namespace velmora {
namespace {

using test::Grid;
using test::Px;
using test::Rows;

// Each test starts from a fresh 12 x 8 white bitmap and draws through c with a black pen and a
// black brush. The result is then read back, either as the whole picture through G() or pixel by
// pixel through Px. Since outline and interior share one colour by default, tests that must tell
// them apart switch the pen off or make the brush red.
class Shapes : public ::testing::Test {
 protected:
  void SetUp() override {
    test::White(bmp, 12, 8);
    c = &bmp.Canvas();
    c->Pen().SetColor(clBlack);
    c->Brush().SetColor(clBlack);
  }
  // Leaves the interior as the only thing painted, so the result shows the exact extent of the
  // fill.
  void NoPen() { c->Pen().SetStyle(psClear); }
  // Only pure black counts as painted here; a red interior shows as '.', just like the white
  // background.
  std::string G() const { return Grid(bmp, clBlack); }
  TBitmap bmp;
  TCanvas* c = nullptr;
};

struct LineCase {
  TPoint from, to;
  const char* row;  // the only painted row, or "" for a vertical/diagonal case checked by pixels
};

// painted holds the first and last pixels of the line, unpainted the end point and, for the
// horizontal cases, the pixel just before the start. Both directions are listed because the
// excluded end belongs to the direction of travel, not to one side: between x = 2 and x = 6, going
// right leaves out 6 and going left leaves out 2.
TEST_F(Shapes, LinesLeaveOutTheirEndPointInEveryDirection) {
  const struct {
    TPoint a, b;
    std::vector<TPoint> painted, unpainted;
  } cases[] = {
      {{2, 1}, {6, 1}, {{2, 1}, {5, 1}}, {{6, 1}, {1, 1}}},  // right
      {{6, 1}, {2, 1}, {{6, 1}, {3, 1}}, {{2, 1}, {7, 1}}},  // left
      {{3, 1}, {3, 5}, {{3, 1}, {3, 4}}, {{3, 5}}},          // down
      {{3, 5}, {3, 1}, {{3, 5}, {3, 2}}, {{3, 1}}},          // up
      {{1, 1}, {5, 5}, {{1, 1}, {4, 4}}, {{5, 5}}},          // diagonal down-right
      {{5, 5}, {1, 1}, {{5, 5}, {2, 2}}, {{1, 1}}},          // diagonal up-left
  };
  for (const auto& k : cases) {
    test::White(bmp, 12, 8);
    c->MoveTo(k.a.X, k.a.Y);
    c->LineTo(k.b.X, k.b.Y);
    for (TPoint p : k.painted) EXPECT_EQ(Px(bmp, p.X, p.Y), clBlack) << p.X << "," << p.Y;
    for (TPoint p : k.unpainted) EXPECT_EQ(Px(bmp, p.X, p.Y), clWhite) << p.X << "," << p.Y;
    // The pen moves to the end point although that pixel stays unpainted, so a following LineTo
    // begins by painting it and chained lines have no gap.
    EXPECT_EQ(c->PenPos(), k.b);
  }
}

TEST_F(Shapes, PolylinePaintsInnerVerticesAndLeavesOutTheLast) {
  // The lower-right half of a bevel: (Rt, T) -> (Rt, B) -> (L - 1, B) reaches x = L.
  c->Polyline({{8, 1}, {8, 5}, {1, 5}});
  // The first segment stops at (8, 4) and the second starts on the shared vertex (8, 5), then runs
  // left to x = 2, one short of its end at x = 1.
  EXPECT_EQ(G(), Rows({"............", "........#...", "........#...", "........#...", "........#...",
                       "..#######...", "............", "............"}));
}

TEST_F(Shapes, FillRectCoversExclusiveEdges) {
  // Right and bottom are exclusive: columns 2 to 4 and rows 1 to 2 are painted.
  c->FillRect(Rect(2, 1, 5, 3));
  EXPECT_EQ(G(), Rows({"............", "..###.......", "..###.......", "............", "............",
                       "............", "............", "............"}));
  c->FillRect(Rect(5, 5, 5, 7));  // empty: nothing
  c->FillRect(Rect(7, 7, 4, 4));  // inverted: nothing
  // These two pixels would turn black if the empty rectangle were drawn one pixel wide, or if the
  // inverted one were normalised to columns and rows 4 to 6.
  EXPECT_EQ(Px(bmp, 5, 5), clWhite);
  EXPECT_EQ(Px(bmp, 5, 6), clWhite);
}

TEST_F(Shapes, RectangleOutlineLiesOnTheBorderPixels) {
  c->Brush().SetColor(clRed);
  c->Rectangle(1, 1, 6, 5);
  // The outline takes columns 1 and 5 and rows 1 and 4, the outermost pixels inside the exclusive
  // bounds. The red interior reads as '.'.
  EXPECT_EQ(G(), Rows({"............", ".#####......", ".#...#......", ".#...#......", ".#####......",
                       "............", "............", "............"}));
  EXPECT_EQ(Px(bmp, 2, 2), clRed);
  c->Pen().SetWidth(2);
  test::White(bmp, 12, 8);
  // With a width of 2 the outline grows inwards and still stays within columns and rows 1 to 6,
  // leaving a 2 x 2 hole. The clear brush keeps that hole white.
  c->Brush().SetStyle(bsClear);
  c->Rectangle(1, 1, 7, 7);
  EXPECT_EQ(G(), Rows({"............", ".######.....", ".######.....", ".##..##.....", ".##..##.....",
                       ".######.....", ".######.....", "............"}));
}

TEST_F(Shapes, RectangleWithoutPenFillsTheWholeRectangle) {
  NoPen();
  // With no outline the interior takes over the border pixels too, columns 1 to 3 and rows 1 to 2.
  c->Rectangle(1, 1, 4, 3);
  EXPECT_EQ(G(), Rows({"............", ".###........", ".###........", "............", "............",
                       "............", "............", "............"}));
}

TEST_F(Shapes, EllipseWithoutOutlineCoversExactlyItsRectangle) {
  NoPen();
  // The sizes mix odd and even: the full bitmap, 3 x 6, a flat 9 x 2 and a single pixel.
  for (const TRect r : {Rect(0, 0, 12, 8), Rect(1, 1, 4, 7), Rect(2, 3, 11, 5), Rect(3, 3, 4, 4)}) {
    test::White(bmp, 12, 8);
    c->Ellipse(r);
    // The start values lie outside the bitmap, so an ellipse that paints nothing cannot match r.
    // The maxima store x + 1 and y + 1 to compare with exclusive edges.
    int minX = 99, minY = 99, maxX = -1, maxY = -1;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x)
        if (Px(bmp, x, y) == clBlack) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x + 1);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y + 1);
        }
    EXPECT_EQ(Rect(minX, minY, maxX, maxY), r) << G();
    // Symmetric about both axes of the rectangle.
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        // The - 1 accounts for the exclusive right edge: with Left 2 and Right 11, column 2
        // mirrors column 10.
        EXPECT_EQ(Px(bmp, x, y), Px(bmp, r.Left + r.Right - 1 - x, y));
        EXPECT_EQ(Px(bmp, x, y), Px(bmp, x, r.Top + r.Bottom - 1 - y));
      }
  }
}

TEST_F(Shapes, SmallEllipseShape) {
  NoPen();
  c->Ellipse(0, 0, 7, 7);
  EXPECT_EQ(G(), Rows({"..###.......", ".#####......", "#######.....", "#######.....", "#######.....",
                       ".#####......", "..###.......", "............"}));
}

TEST_F(Shapes, EllipseOutlineAndFill) {
  c->Brush().SetColor(clRed);
  c->Ellipse(0, 0, 7, 7);
  EXPECT_EQ(Px(bmp, 3, 3), clRed);
  // The middles of the four sides are where the curve touches its bounds; the corner (0, 0) lies
  // outside it.
  EXPECT_EQ(Px(bmp, 0, 3), clBlack);
  EXPECT_EQ(Px(bmp, 6, 3), clBlack);
  EXPECT_EQ(Px(bmp, 3, 0), clBlack);
  EXPECT_EQ(Px(bmp, 3, 6), clBlack);
  EXPECT_EQ(Px(bmp, 0, 0), clWhite);
}

TEST_F(Shapes, RoundRectCornerSizeIsTheCornerEllipseDiameter) {
  NoPen();
  c->RoundRect(0, 0, 10, 7, 0, 0);  // corner 0: the whole rectangle
  EXPECT_EQ(G(), Rows({"##########..", "##########..", "##########..", "##########..", "##########..",
                       "##########..", "##########..", "............"}));
  test::White(bmp, 12, 8);
  c->RoundRect(0, 0, 10, 7, 5, 5);  // corners are the quarters of a 5 x 5 ellipse
  EXPECT_EQ(G(), Rows({".########...", "##########..", "##########..", "##########..", "##########..",
                       "##########..", ".########...", "............"}));
  test::White(bmp, 12, 8);
  // The first two rows are inset by 2 and 1 pixels, the same steps as in the 7 x 7 ellipse of
  // SmallEllipseShape.
  c->RoundRect(0, 0, 10, 7, 7, 7);
  EXPECT_EQ(G(), Rows({"..######....", ".########...", "##########..", "##########..", "##########..",
                       ".########...", "..######....", "............"}));
}

TEST_F(Shapes, PolygonIncludesItsOutline) {
  // The drop-down triangle: (x + 3, y), (x + 9, y), (x + 6, y + 3).
  c->Polygon({{1, 1}, {7, 1}, {4, 4}});
  // The outline also closes the path from the last vertex to the first, and it adds the vertex (7,
  // 1), which the fill alone leaves out.
  EXPECT_EQ(G(), Rows({"............", ".#######....", "..#####.....", "...###......", "....#.......",
                       "............", "............", "............"}));
}

TEST_F(Shapes, PolygonFillsEvenOdd) {
  NoPen();
  // The path reaches down to y = 9, below the fixture's usual 8 rows.
  test::White(bmp, 12, 12);
  // Two overlapping squares traced as one path: the overlap is outside.
  c->Polygon({{0, 0}, {6, 0}, {6, 6}, {3, 6}, {3, 3}, {9, 3}, {9, 9}, {0, 9}});
  // Going left from (4, 4) crosses the edges at x = 3 and x = 0, an even count, so it is outside.
  // From (1, 7) only x = 0 is crossed, so it is inside.
  EXPECT_EQ(Px(bmp, 1, 1), clBlack);
  EXPECT_EQ(Px(bmp, 4, 4), clWhite);  // covered twice: even-odd leaves it out
  EXPECT_EQ(Px(bmp, 7, 7), clBlack);
  EXPECT_EQ(Px(bmp, 1, 7), clBlack);
}

TEST_F(Shapes, ShapeRegionsHoldTheSamePixelsAsTheShapes) {
  NoPen();
  c->Ellipse(1, 0, 11, 7);
  HRGN e = CreateEllipticRgn(1, 0, 11, 7);
  c->RoundRect(0, 0, 6, 8, 4, 4);
  HRGN rr = CreateRoundRectRgn(0, 0, 6, 8, 4, 4);
  // The union matches drawing both shapes onto one bitmap. The result goes into e, while rr stays
  // a separate region, so both need deleting.
  CombineRgn(e, e, rr, RGN_OR);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(PtInRegion(e, x, y), Px(bmp, x, y) == clBlack) << x << "," << y;
  DeleteObject(e);
  DeleteObject(rr);
  const TPoint tri[] = {{1, 1}, {7, 1}, {4, 4}};
  HRGN p = CreatePolygonRgn(tri, 3);
  EXPECT_TRUE(PtInRegion(p, 1, 1));
  EXPECT_TRUE(PtInRegion(p, 4, 3));
  EXPECT_FALSE(PtInRegion(p, 7, 1));  // the fill alone leaves the outline's far edge
  DeleteObject(p);
}

TEST_F(Shapes, PixelsOutsideTheBitmapAreIgnored) {
  c->SetPixels(-1, 0, clBlack);
  c->SetPixels(12, 7, clBlack);
  c->SetPixels(0, 8, clBlack);
  c->SetPixels(11, 7, clRed);
  EXPECT_EQ(Px(bmp, 11, 7), clRed);
  EXPECT_EQ(c->Pixels(11, 7), clRed);
  // Reading outside the bitmap gives CLR_INVALID, not a colour.
  EXPECT_EQ(c->Pixels(12, 7), CLR_INVALID);
}

// The width from small to big is 4294967295, which does not fit an int. Only the first fill and
// the horizontal line have their pixels checked; the calls after them just have to return, and
// quickly.
TEST_F(Shapes, HugeCoordinatesCostOnlyWhatIsVisible) {
  // Extreme values must neither overflow nor walk invisible pixels.
  const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
  HDC dc = c->Handle();
  c->FillRect(Rect(small, small, big, big));
  EXPECT_EQ(Px(bmp, 11, 7), clBlack);
  test::White(bmp, 12, 8);
  c->MoveTo(small, 3);
  c->LineTo(big, 3);
  EXPECT_EQ(Px(bmp, 0, 3), clBlack);
  EXPECT_EQ(Px(bmp, 11, 3), clBlack);
  c->MoveTo(small, small);
  c->LineTo(big, big);
  c->Ellipse(small, small, big, big);
  c->RoundRect(small, small, big, big, big, big);
  c->Polygon({{small, small}, {big, 0}, {0, big}});
  c->Pie(small, small, big, big, big, 0, 0, small);
  c->DrawFocusRect(Rect(small, small, big, big));
  c->Pen().SetWidth(big);
  c->LineTo(0, 0);
  c->Pen().SetStyle(psDot);
  c->Pen().SetWidth(1);
  c->LineTo(big, small);
  SetViewportOrgEx(dc, big, small);
  OffsetViewportOrgEx(dc, big, small);
  IntersectClipRect(dc, small, small, big, big);
  ExcludeClipRect(dc, small, small, big, big);
  SetViewportOrgEx(dc, 0, 0);
  // Drops the clip built from the extreme rectangles, so it cannot hide the drawing calls that
  // follow.
  SelectClipRgn(dc, nullptr);
  TBitmap src(4, 4);
  BitBlt(dc, small, small, big, big, src.Canvas().Handle(), small, small, SRCCOPY);
  StretchBlt(dc, small, small, big, big, src.Canvas().Handle(), 0, 0, big, big, SRCCOPY);
  // A negative extent mirrors the copy, and small has no positive counterpart in int, so simply
  // negating it would overflow.
  StretchBlt(dc, big, big, small, small, src.Canvas().Handle(), 0, 0, 4, 4, SRCCOPY);
  PatBlt(dc, small, small, big, big, PATCOPY);
  TRect r = Rect(small, small, big, big);
  DrawText(dc, "text", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  c->TextOut(big, small, "text");
  HRGN e = CreateEllipticRgn(small, small, big, big);
  HRGN rr = CreateRoundRectRgn(small, small, big, big, big, big);
  OffsetRgn(e, big, big);
  CombineRgn(e, e, rr, RGN_XOR);
  DeleteObject(e);
  DeleteObject(rr);
  SUCCEED();
}

TEST_F(Shapes, XorPenTwiceRestores) {
  c->Pen().SetMode(pmXor);
  c->Pen().SetColor(clWhite);
  c->MoveTo(0, 2);
  c->LineTo(12, 2);
  // White over white gives 0xFFFFFF ^ 0xFFFFFF = 0, which is black; the second pass gives 0 ^
  // 0xFFFFFF, white again.
  EXPECT_EQ(Px(bmp, 5, 2), clBlack);
  c->MoveTo(0, 2);
  c->LineTo(12, 2);
  EXPECT_EQ(Px(bmp, 5, 2), clWhite);
}

TEST_F(Shapes, DottedPenAlternatesRuns) {
  c->Pen().SetStyle(psDot);
  // The fixture's brush is black, so gaps filled with it would look just like the dashes.
  c->Brush().SetStyle(bsClear);  // gaps keep the background
  c->MoveTo(0, 0);
  c->LineTo(12, 0);
  // The first 12 characters are row 0: three pixels on, three off.
  EXPECT_EQ(G().substr(0, 12), "###...###...");
}

TEST_F(Shapes, FocusRectTwiceRemovesItself) {
  const std::string before = G();
  c->DrawFocusRect(Rect(1, 1, 9, 6));
  EXPECT_NE(G(), before);
  // Only the frame is drawn; the interior stays untouched.
  EXPECT_EQ(Px(bmp, 3, 3), clWhite);
  c->DrawFocusRect(Rect(1, 1, 9, 6));
  EXPECT_EQ(G(), before);
}

}  // namespace
}  // namespace velmora
