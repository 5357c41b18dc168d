// Line bevels, section bevels, three-dimensional frames, the focus frame, the
// check mark and the colour mix they use, on real bitmaps.
#include <gtest/gtest.h>

#include "graphics/qGraphUtils.h"
#include "platform/graphics/TCanvas.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

// ColorToRGB comes first, so that system colours such as clBtnShadow can be compared too. The
// shifts then turn the TColor, with red in its low byte, into stored order.
TBGR BGR(TColor c) {
  c = ColorToRGB(c);
  return {uint8_t((c >> 16) & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t(c & 0xFF)};
}

constexpr TColor kGrey128 = 0x808080;

// F is the part of the way from A to B: 0 gives A and 1 gives B. Values outside that range go past
// the end and rely on clamping per channel.
struct TTowardCase {
  TColor A, B;
  double F;
  TColor Expected;
};

class ColorTowardTest : public ::testing::TestWithParam<TTowardCase> {};

TEST_P(ColorTowardTest, RoundsHalfToEvenAndClampsBothEnds) {
  const TTowardCase c = GetParam();
  EXPECT_EQ(ColorToward(c.A, c.B, c.F), c.Expected) << std::hex << c.A << " " << c.B << " " << c.F;
}

// Channels are A + (B - A) * F. The last row mixes a system colour with its own resolved value,
// which can stay unchanged only if the system colour is resolved before mixing.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorTowardTest,
    ::testing::Values(TTowardCase{kGrey128, clWhite, 1.0 / 3, 0xAAAAAA},  // 128 + 42.33
                      TTowardCase{kGrey128, clWhite, 2.0 / 3, 0xD5D5D5},  // 128 + 84.67
                      TTowardCase{0x000001, clBlack, 0.5, 0x000000},      // 0.5 goes to 0
                      TTowardCase{0x000003, clBlack, 0.5, 0x000002},      // 1.5 goes to 2
                      TTowardCase{0x0000FF, 0x00FF00, 0.0, 0x0000FF},
                      TTowardCase{0x0000FF, 0x00FF00, 1.0, 0x00FF00},
                      TTowardCase{kGrey128, clWhite, 2.0, 0xFFFFFF},    // 382: clamped high
                      TTowardCase{0x646464, 0xC8C8C8, -2.0, 0x000000},  // -100: clamped low
                      TTowardCase{clBtnFace, ColorToRGB(clBtnFace), 0.5, ColorToRGB(clBtnFace)}));

class BevelTest : public ::testing::Test {
 protected:
  // Grey 33 is not expected of any bevel here, so it marks pixels that were left alone.
  void SetUp() override { Bmp = Solid(20, 20, Gray(33)); }
  // Asks the current bitmap each time. Tests replace Bmp halfway through, and a handle kept from
  // before would belong to a destroyed bitmap.
  HDC DC() { return Bmp->Canvas().Handle(); }
  TBGR At(int x, int y) { return Px(*Bmp, x, y); }
  std::unique_ptr<TBitmap> Bmp;
};

TEST_F(BevelTest, SoftRaisedWidth3) {
  DrawBevel(DC(), kGrey128, kGrey128, true, 0, 3, Rect(0, 0, 20, 20), clWhite);
  // Left and top: white, then toward white by 1/3 and 2/3.
  EXPECT_EQ(At(0, 10), Gray(255));
  // 128 + 127 / 3 = 170.33 becomes 170, and the next line in, 128 + 254 / 3 = 212.67, becomes 213.
  EXPECT_EQ(At(1, 10), Gray(170));
  EXPECT_EQ(At(2, 10), Gray(213));
  EXPECT_EQ(At(10, 0), Gray(255));
  EXPECT_EQ(At(10, 2), Gray(213));
  // Right and bottom: black, then grey 64 toward white.
  EXPECT_EQ(At(19, 10), Gray(0));
  EXPECT_EQ(At(18, 10), Gray(128));  // 64 + 63.67
  EXPECT_EQ(At(17, 10), Gray(191));  // 64 + 127.33
  EXPECT_EQ(At(10, 19), Gray(0));
  EXPECT_EQ(At(10, 17), Gray(191));
  EXPECT_EQ(At(3, 10), Gray(33));
  EXPECT_EQ(At(0, 0), Gray(255));   // the top line starts at the corner
  EXPECT_EQ(At(19, 0), Gray(255));  // and reaches the right edge
  EXPECT_EQ(At(0, 19), Gray(255));  // the left line starts there; the bottom one ends before it
  EXPECT_EQ(At(19, 19), Gray(0));
}

TEST_F(BevelTest, HardAndFlatKinds) {
  DrawBevel(DC(), clRed, clBlue, false, 1, 2, Rect(0, 0, 20, 20), clWhite);
  EXPECT_EQ(At(0, 10), BGR(clBlue));  // lowered: second colour on the left
  EXPECT_EQ(At(1, 10), BGR(clBlue));
  EXPECT_EQ(At(19, 10), BGR(clRed));
  EXPECT_EQ(At(10, 18), BGR(clRed));
  Bmp = Solid(20, 20, Gray(33));
  // Kind 2 uses the first colour on both sides. The rectangle ends before x = 18, so its right
  // line is in column 17.
  DrawBevel(DC(), clRed, clBlue, true, 2, 1, Rect(2, 2, 18, 18), clWhite);
  EXPECT_EQ(At(2, 10), BGR(clRed));
  EXPECT_EQ(At(17, 10), BGR(clRed));
  EXPECT_EQ(At(3, 10), Gray(33));
  Bmp = Solid(20, 20, Gray(33));
  DrawBevel(DC(), clRed, clBlue, true, 2, 0, Rect(0, 0, 20, 20), clWhite);  // flat, width 0: nothing
  DrawBevel(DC(), clRed, clBlue, true, 4, 3, Rect(0, 0, 20, 20), clWhite);  // unknown kind
  EXPECT_EQ(At(0, 10), Gray(33));
  // A huge width ends after the rectangle's size in lines.
  DrawBevel(DC(), clRed, clBlue, true, 0, 1 << 30, Rect(0, 0, 8, 8), clWhite);
  // Pixel (15, 15) lies outside the 8 x 8 rectangle. Lines that kept stepping inwards would cross
  // over and reach it.
  EXPECT_EQ(At(15, 15), Gray(33));
}

class SectionBevelTest : public BevelTest {
 protected:
  void SetUp() override {
    // The base class has to create the bitmap first, since the tests here draw on it as well.
    BevelTest::SetUp();
    // The table is a global. Emptying it puts the row added below at index 0, the section number
    // the tests pass.
    GeneralTable.clear();
    TqGeneralData row;
    row.SectionName = "TqPanel";
    row.PaintingColorBorderTop = clLime;
    row.PaintingColorBorderBottom = clRed;
    row.PaintingBevel = cbLoweredHard;
    row.PaintingBevelWidth = 2;
    row.PaintingColor = clWhite;
    row.HotPaintingBevel = cbNone;
    row.HotPaintingBevelWidth = 3;
    row.HotPaintingColor = clWhite;
    GeneralTable.push_back(row);
    SkinData.Active = true;
  }
  void TearDown() override {
    // Resets both globals so that later tests don't find this section or an active skin.
    GeneralTable.clear();
    SkinData.Active = false;
  }
};

// Each bevel style draws its own look, width 2, top colour lime, bottom red,
// on white: none nothing, soft ones fading toward the base colour from a
// white or black outer line, hard ones in the plain border colours.
TEST_F(SectionBevelTest, EachBevelStyleDrawsItsOwnLook) {
  const TBGR light1 = BGR(ColorToward(clLime, clWhite, 0.5));
  const TBGR dark1 = BGR(ColorToward(ColorToward(clRed, clBlack, 0.5), clWhite, 0.5));
  const struct {
    TqControlBevel Style;
    TBGR Left0, Left1, Right0, Right1;
  } cases[] = {
      {cbNone, Gray(33), Gray(33), Gray(33), Gray(33)},
      {cbRaisedSoft, Gray(255), light1, Gray(0), dark1},
      {cbLoweredSoft, Gray(0), dark1, Gray(255), light1},
      {cbRaisedHard, BGR(clLime), BGR(clLime), BGR(clRed), BGR(clRed)},
      {cbLoweredHard, BGR(clRed), BGR(clRed), BGR(clLime), BGR(clLime)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Style));
    Bmp = Solid(20, 20, Gray(33));
    GeneralTable[0].PaintingBevel = c.Style;
    PaintSectionBevel(0, 0, Rect(0, 0, 20, 20), DC());
    EXPECT_EQ(At(0, 10), c.Left0);
    EXPECT_EQ(At(1, 10), c.Left1);
    EXPECT_EQ(At(10, 1), c.Left1) << "the top side follows the left";
    EXPECT_EQ(At(19, 10), c.Right0);
    EXPECT_EQ(At(18, 10), c.Right1);
    EXPECT_EQ(At(10, 18), c.Right1) << "the bottom side follows the right";
    EXPECT_EQ(At(2, 10), Gray(33));
  }
  // Width 0 leaves nothing of a style named none either; a value past the
  // last style is none.
  for (int style : {int(cbNone), 5, 200}) {
    Bmp = Solid(20, 20, Gray(33));
    GeneralTable[0].PaintingBevel = TqControlBevel(style);
    GeneralTable[0].PaintingBevelWidth = 0;
    PaintSectionBevel(0, 0, Rect(0, 0, 20, 20), DC());
    EXPECT_EQ(At(0, 0), Gray(33)) << style;
    EXPECT_EQ(At(19, 19), Gray(33)) << style;
  }
}

TEST_F(SectionBevelTest, HotWideBevelGetsTwoStandardFrames) {
  GeneralTable[0].HotPaintingBevel = cbRaisedSoft;
  PaintSectionBevel(0, 1, Rect(0, 0, 20, 20), DC());
  EXPECT_EQ(At(0, 10), BGR(clBtnShadow));
  EXPECT_EQ(At(19, 10), BGR(clWhite));
  EXPECT_EQ(At(1, 10), BGR(cl3DDkShadow));
  EXPECT_EQ(At(18, 10), BGR(cl3DLight));
  // The third line is the bevel's own (raised soft, toward the base colour).
  EXPECT_EQ(At(2, 10), BGR(ColorToward(clLime, clWhite, 2.0 / 3)));
}

TEST_F(SectionBevelTest, AHotBevelNamedNoneDrawsNoFramesEither) {
  PaintSectionBevel(0, 1, Rect(0, 0, 20, 20), DC());
  for (int x : {0, 1, 2, 17, 18, 19}) EXPECT_EQ(At(x, 10), Gray(33)) << x;
}

TEST_F(SectionBevelTest, InvalidSectionDrawsNothing) {
  // The table has one row, so index 5 is out of range. The second call has a valid index but an
  // inactive skin, and one pixel check covers both.
  PaintSectionBevel(5, 0, Rect(0, 0, 20, 20), DC());
  SkinData.Active = false;
  PaintSectionBevel(0, 0, Rect(0, 0, 20, 20), DC());
  EXPECT_EQ(At(0, 10), Gray(33));
}

TEST_F(BevelTest, DrawBevelRectShrinksTheRectangleAndUsesUpTheWidth) {
  TRect r = Rect(2, 2, 12, 12);
  int width = 3;
  DrawBevelRect(DC(), r, clRed, width, clBlue);
  // Rectangle and width are passed by reference. Three frames move the edges in by one each: 2 + 3
  // = 5 and 12 - 3 = 9, while the width counts down to 0, so the caller is left with the inner
  // area.
  EXPECT_EQ(r, Rect(5, 5, 9, 9));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(At(2, 5), BGR(clRed));
  EXPECT_EQ(At(5, 2), BGR(clRed));
  EXPECT_EQ(At(11, 5), BGR(clBlue));
  EXPECT_EQ(At(5, 11), BGR(clBlue));
  EXPECT_EQ(At(2, 11), BGR(clBlue));  // the bottom line reaches the left column
  EXPECT_EQ(At(11, 2), BGR(clBlue));
  EXPECT_EQ(At(4, 6), BGR(clRed));  // third frame
  EXPECT_EQ(At(5, 6), Gray(33));
  EXPECT_EQ(At(12, 5), Gray(33));
}

TEST_F(BevelTest, CanvasBevelLoweredIsOneLine) {
  // The width of 3 is ignored when lowered, so column 1 stays grey. The raised call below uses it
  // fully and swaps the two colours between the sides.
  DrawCanvasBevel(&Bmp->Canvas(), Rect(0, 0, 20, 20), clWhite, 3, true, clBlue, clRed);
  EXPECT_EQ(At(0, 10), BGR(clBlue));
  EXPECT_EQ(At(19, 10), BGR(clRed));
  EXPECT_EQ(At(1, 10), Gray(33));
  DrawCanvasBevel(&Bmp->Canvas(), Rect(0, 0, 20, 20), clWhite, 3, false, clBlue, clRed);
  EXPECT_EQ(At(2, 10), BGR(clRed));
  EXPECT_EQ(At(17, 10), BGR(clBlue));
}

TEST_F(BevelTest, FocusFrameDots) {
  // Black dots sit 3 pixels apart starting at the corner, each side including its end: x = 5, 8,
  // 11, 14, 17 and y = 5, 8, 11, 14. The white dots repeat them one pixel up and to the left, so
  // (8, 5) has its partner at (7, 4).
  PaintFocusRect(&Bmp->Canvas(), Rect(5, 5, 17, 14));
  for (TPoint p :
       {Point(5, 5), Point(8, 5), Point(17, 5), Point(5, 14), Point(8, 14), Point(5, 8), Point(17, 11)})
    EXPECT_EQ(At(p.X, p.Y), Gray(0)) << p.X << "," << p.Y;
  for (TPoint p : {Point(4, 4), Point(7, 4), Point(7, 13), Point(16, 7)})
    EXPECT_EQ(At(p.X, p.Y), Gray(255)) << p.X << "," << p.Y;
  EXPECT_EQ(At(6, 5), Gray(33));
  EXPECT_EQ(At(9, 9), Gray(33));
}

TEST_F(BevelTest, CheckMarkPolygon) {
  DrawCheckMark(&Bmp->Canvas(), Rect(0, 0, 16, 16), true, clRed);
  EXPECT_EQ(At(9, 8), BGR(clRed));
  EXPECT_EQ(At(1, 1), Gray(33));
  EXPECT_EQ(At(13, 13), Gray(33));
  Bmp = Solid(20, 20, Gray(33));
  DrawCheckMark(&Bmp->Canvas(), Rect(0, 0, 16, 16), false, clRed);
  // A disabled mark ignores the colour passed in. The shadow colour must still show at (9, 8), so
  // the light copy may not cover it there.
  EXPECT_EQ(At(9, 8), BGR(clBtnShadow));
  EXPECT_EQ(At(11, 8), BGR(cl3DLight));  // the light copy one pixel down-right
}

}  // namespace
}  // namespace velmora
