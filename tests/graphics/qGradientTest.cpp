// Gradient data strings: parsing rules, and the painter probed on real
// 24-bit bitmaps byte by byte.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "graphics/qAlphaGraph.h"
#include "graphics/qAlphaGraphMath.h"
#include "graphics/qGradient.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

using TBGR = std::array<uint8_t, 3>;  // bytes as stored: blue, green, red

// Fills bitmaps before painting, so that a pixel the painter never wrote can be recognised. The
// three bytes differ, which also tells it apart from a grey.
constexpr TBGR kSentinel{11, 22, 33};

std::unique_ptr<TBitmap> MakeBitmap(int w, int h) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = bmp->ScanLine(y);
    for (int x = 0; x < w; ++x) std::copy(kSentinel.begin(), kSentinel.end(), row + 3 * x);
  }
  return bmp;
}

TBGR Pixel(TBitmap& bmp, int x, int y) {
  const uint8_t* p = bmp.ScanLine(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

// Starts from an empty array, and lets a conversion error pass through to the test.
TqGradArray Parse(const String& text) {
  TqGradArray arr;
  ParseGradientData(text, arr);
  return arr;
}

// A red-to-blue band over 99 %, then blue to the end.
const String kRedToBlue = "255;16711680;99;0;0;16711680;16711680;0;0;0";

// A row pairs a data string with the groups it must parse to; an empty Expected means that no
// group comes out.
struct TParseCase {
  const char* Text;
  TqGradArray Expected;
};

TEST(ParseGradientData, TextRulesTable) {
  // Fields are taken in groups of five: start colour, end colour, percent, direction and one that
  // is dropped. Empty fields are skipped before grouping, and an incomplete last group is ignored,
  // so seven fields make one group and four make none. Percent keeps its low byte: 300 - 256 = 44,
  // -1 becomes 255 and 356 becomes 100.
  const TParseCase cases[] = {
      {"", {}},
      {" ", {}},
      {"-", {}},
      {"0", {}},
      {"1;2;3;4", {}},
      {"1;2;3;4;5;6;7", {{1, 2, 3, 4}}},
      {";;1;;;2;3;;4;5;;", {{1, 2, 3, 4}}},
      {"1;2;300;0;0;3;4;-1;1;x", {{1, 2, 44, 0}, {3, 4, 255, 1}}},
      {"-1;16777215;356;7;junk", {{-1, 16777215, 100, 7}}},
      {"8421504;16777215;82;0;0;16777215;8421504;17;0;0;8421504;8421504;0;0;0",
       {{8421504, 16777215, 82, 0}, {16777215, 8421504, 17, 0}, {8421504, 8421504, 0, 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(ParseGradientData, EmptiesTheArrayFirst) {
  TqGradArray arr{{1, 2, 3, 0}, {4, 5, 6, 0}};
  ParseGradientData("", arr);
  EXPECT_TRUE(arr.empty());
}

TEST(ParseGradientData, BadFieldRaisesAndLeavesEarlierGroupsFilled) {
  TqGradArray arr{{9, 9, 9, 9}};
  // The second group fails on its percent field. The array already has its final size of three by
  // then, and the 5 and 6 read before the bad field are not stored, so entries 1 and 2 keep their
  // default values. The old content is gone in any case.
  EXPECT_THROW(ParseGradientData("1;2;3;0;0;5;6;x;0;0;7;8;9;0;0", arr), EConvertError);
  ASSERT_EQ(arr.size(), 3u);
  EXPECT_EQ(arr[0], (TqGradientStep{1, 2, 3, 0}));
  EXPECT_EQ(arr[1], TqGradientStep{});
  EXPECT_EQ(arr[2], TqGradientStep{});
}

TEST(ParseGradientData, TheUnusedFifthFieldIsNeverConverted) {
  // Any text may stand in the fifth place. A field that was converted and then thrown away would
  // raise EConvertError here.
  EXPECT_EQ(Parse("1;2;3;4;not-a-number"), (TqGradArray{{1, 2, 3, 4}}));
}

TEST(PaintGradient, RedToBlueOverAHundredRows) {
  auto bmp = MakeBitmap(10, 100);
  PaintGradient(bmp.get(), Rect(0, 0, 10, 100), Parse(kRedToBlue));
  EXPECT_EQ(Pixel(*bmp, 0, 0), (TBGR{0, 0, 255}));
  EXPECT_EQ(Pixel(*bmp, 9, 99), (TBGR{255, 0, 0}));
  for (int k = 0; k < 100; ++k) {
    // The first band ends on row 100 * 99 div 100 = 99, so row k lies k / 99 of the way. Row 33
    // has red 255 - 85 = 170 and blue 85.
    const int red = RoundHalfEven(255.0 - 255.0 * k / 99);
    // Blue may be taken as 255 - red because 255 * k / 99 never ends in exactly .5, so rounding
    // the two channels apart gives the same pair.
    const TBGR expected{uint8_t(255 - red), 0, uint8_t(red)};
    for (int x = 0; x < 10; ++x) ASSERT_EQ(Pixel(*bmp, x, k), expected) << "row " << k << " column " << x;
  }
}

TEST(PaintGradient, LastBandRepaintsTheSharedRowAndFillsTheRest) {
  auto bmp = MakeBitmap(4, 200);
  PaintGradient(bmp.get(), Rect(0, 0, 4, 200), Parse(kRedToBlue));
  EXPECT_EQ(Pixel(*bmp, 0, 0), (TBGR{0, 0, 255}));
  // The first band ends at 198 = 200 * 99 div 100; row 197 is still on the way.
  EXPECT_NE(Pixel(*bmp, 0, 197), (TBGR{255, 0, 0}));
  EXPECT_EQ(Pixel(*bmp, 0, 198), (TBGR{255, 0, 0}));
  // The last group's percent is 0, yet it runs to the end of the rectangle; otherwise row 199
  // would keep the sentinel.
  EXPECT_EQ(Pixel(*bmp, 3, 199), (TBGR{255, 0, 0}));
}

TEST(PaintGradient, LeftToRightMakesEveryRowTheSame) {
  auto bmp = MakeBitmap(100, 3);
  // The fourth field is 1, so the bands run along x. Apart from that the string equals kRedToBlue,
  // and the column values equal the row values of the first painter test.
  PaintGradient(bmp.get(), Rect(0, 0, 100, 3), Parse("255;16711680;99;1;0;16711680;16711680;0;0;0"));
  for (int k = 0; k < 100; ++k) {
    const int red = RoundHalfEven(255.0 - 255.0 * k / 99);
    for (int y = 0; y < 3; ++y)
      ASSERT_EQ(Pixel(*bmp, k, y), (TBGR{uint8_t(255 - red), 0, uint8_t(red)})) << k;
  }
}

TEST(PaintGradient, StoredThreeBandGradient) {
  // Grey to white over 82 %, white to grey over 17 %, then grey to the end.
  auto bmp = MakeBitmap(2, 100);
  PaintGradient(bmp.get(), Rect(0, 0, 2, 100),
                Parse("8421504;16777215;82;0;0;16777215;8421504;17;0;0;8421504;8421504;0;0;0"));
  EXPECT_EQ(Pixel(*bmp, 0, 0), (TBGR{128, 128, 128}));
  EXPECT_EQ(Pixel(*bmp, 1, 40), (TBGR{190, 190, 190})) << "128 + 40 * 127 / 82 = 189.95";
  EXPECT_EQ(Pixel(*bmp, 0, 82), (TBGR{255, 255, 255}))
      << "the second band starts on the first one's last row";
  // The second band covers 100 * 17 div 100 = 17 rows from row 82 and ends on row 99, which the
  // last group then paints again in the same grey.
  EXPECT_EQ(Pixel(*bmp, 0, 99), (TBGR{128, 128, 128}));
}

TEST(PaintGradient, OnlyTheFirstDirectionCounts) {
  auto bmp = MakeBitmap(8, 8);
  // The second group asks for direction 1, but the first group's 0 decides for the whole gradient.
  // Red ends at row 8 * 50 div 100 = 4, and green fills from there down.
  PaintGradient(bmp.get(), Rect(0, 0, 8, 8), Parse("255;255;50;0;0;65280;65280;0;1;0"));
  EXPECT_EQ(Pixel(*bmp, 7, 0), (TBGR{0, 0, 255})) << "top rows red across the whole width";
  EXPECT_EQ(Pixel(*bmp, 0, 7), (TBGR{0, 255, 0})) << "bottom rows green";

  auto untouched = MakeBitmap(8, 8);
  // Direction 2 in the first group is neither of the two known ones, so nothing is painted, even
  // though the second group has a valid 0.
  PaintGradient(untouched.get(), Rect(0, 0, 8, 8), Parse("255;255;50;2;0;65280;65280;0;0;0"));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(Pixel(*untouched, x, y), kSentinel);
}

// Name goes into the failure message, since these cases share one set of checks.
struct TNothingCase {
  const char* Name;
  int W, H;
  String Text;
};

TEST(PaintGradient, CasesThatPaintNothing) {
  // An extent of a single row or column along the gradient's direction leaves nothing to run over,
  // so even a valid string paints nothing. The blank and the four-field strings already parse to
  // no groups.
  const TNothingCase cases[] = {
      {"empty array", 6, 6, " "},
      {"one row, top to bottom", 6, 1, kRedToBlue},
      {"one column, left to right", 1, 6, "255;16711680;99;1;0;16711680;16711680;0;0;0"},
      {"four fields", 6, 6, "1;2;3;4"},
  };
  for (const auto& c : cases) {
    auto bmp = MakeBitmap(c.W, c.H);
    PaintGradient(bmp.get(), Rect(0, 0, c.W, c.H), Parse(c.Text));
    for (int y = 0; y < c.H; ++y)
      for (int x = 0; x < c.W; ++x) ASSERT_EQ(Pixel(*bmp, x, y), kSentinel) << c.Name;
  }
  // Bitmaps that are missing, empty or not 24-bit are left alone.
  PaintGradient(nullptr, Rect(0, 0, 5, 5), Parse(kRedToBlue));
  TBitmap empty;
  PaintGradient(&empty, Rect(0, 0, 5, 5), Parse(kRedToBlue));
  auto wide = MakeBitmap(4, 4);
  // The painter has to leave the format alone as well: converting the bitmap to 24 bits in order
  // to paint it would break callers that rely on 32.
  wide->SetPixelFormat(pf32bit);
  PaintGradient(wide.get(), Rect(0, 0, 4, 4), Parse(kRedToBlue));
  EXPECT_EQ(wide->PixelFormat(), pf32bit);
}

TEST(PaintGradient, PercentagesBeyondTheRectangleCutTheBandsAtTheLastRow) {
  // 80 % + 80 % on ten rows: the second band runs 8 .. 9, the green final
  // group paints nothing.
  auto bmp = MakeBitmap(3, 10);
  PaintGradient(bmp.get(), Rect(0, 0, 3, 10),
                Parse("255;255;80;0;0;16711680;16711680;80;0;0;65280;65280;0;0;0"));
  for (int y = 0; y < 8; ++y) EXPECT_EQ(Pixel(*bmp, 0, y), (TBGR{0, 0, 255})) << y;
  // Both bands touch row 8, since 10 * 80 div 100 = 8, and the later one wins. Its own end would
  // be row 16, so it is cut at row 9 and leaves no room for the green group.
  EXPECT_EQ(Pixel(*bmp, 0, 8), (TBGR{255, 0, 0}));
  EXPECT_EQ(Pixel(*bmp, 0, 9), (TBGR{255, 0, 0}));
}

TEST(PaintGradient, PercentFieldOf356BehavesAs100) {
  auto a = MakeBitmap(5, 50), b = MakeBitmap(5, 50);
  // The parser's low byte turns 356 into 100, so the painter sees the same groups in both calls.
  PaintGradient(a.get(), Rect(0, 0, 5, 50), Parse("0;16777215;356;0;0;255;255;0;0;0"));
  PaintGradient(b.get(), Rect(0, 0, 5, 50), Parse("0;16777215;100;0;0;255;255;0;0;0"));
  for (int y = 0; y < 50; ++y) ASSERT_EQ(Pixel(*a, 2, y), Pixel(*b, 2, y)) << y;
  // A band of 100 % would end on row 50, which doesn't exist. Its end is moved to row 49, and that
  // row gets the full end colour.
  EXPECT_EQ(Pixel(*a, 0, 49), (TBGR{255, 255, 255}));
}

TEST(PaintGradient, RectanglesAreClippedAndTheOutsideKept) {
  for (const char* dir : {"0", "1"}) {
    const String text = String("0;16777215;99;") + dir + ";0;16777215;16777215;0;0;0";
    auto whole = MakeBitmap(12, 9), beyond = MakeBitmap(12, 9);
    PaintGradient(whole.get(), Rect(0, 0, 12, 9), Parse(text));
    PaintGradient(beyond.get(), Rect(-4, -3, 40, 30), Parse(text));
    // Clipping happens before the bands are measured, so both are the same.
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 12; ++x) ASSERT_EQ(Pixel(*whole, x, y), Pixel(*beyond, x, y)) << dir;

    auto inner = MakeBitmap(12, 9);
    // The area is 5 x 5 with exclusive right and bottom edges. The band ends at offset 5 * 99 div
    // 100 = 4, so the far corner (6, 7) is already white in both directions.
    PaintGradient(inner.get(), Rect(2, 3, 7, 8), Parse(text));
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 12; ++x) {
        const bool inside = x >= 2 && x < 7 && y >= 3 && y < 8;
        if (inside) continue;
        ASSERT_EQ(Pixel(*inner, x, y), kSentinel) << dir << " " << x << "," << y;
      }
    EXPECT_EQ(Pixel(*inner, 2, 3), (TBGR{0, 0, 0}));
    EXPECT_EQ(Pixel(*inner, 6, 7), (TBGR{255, 255, 255}));
  }
}

TEST(PaintGradient, JunkValuesNeverReachOutsideTheBitmap) {
  auto bmp = MakeBitmap(7, 5);
  const String texts[] = {"-2147483648;2147483647;255;0;0", "1;2;255;1;0;3;4;255;1;0;5;6;255;1;0",
                          "1;2;0;0;0;1;2;0;0;0;1;2;0;0;0"};
  for (const auto& t : texts)
    PaintGradient(bmp.get(), Rect(-2147483647, -5, 2147483647, 2147483647), Parse(t));
  // Getting here without a crash is the main point; the width shows that the bitmap object is
  // still usable.
  EXPECT_EQ(bmp->Width(), 7);
}

// The kept colours give what walking the bands gives, for gradients and
// extents coming back in any order (more of them than are kept at once).
TEST(PaintGradient, KeptColoursEqualTheWalkedBands) {
  // The fixed seed repeats the same cases from run to run, so a failing round number can be found
  // again.
  std::mt19937 rng(77);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<TqGradArray> gradients;
  for (int g = 0; g < 7; ++g) {
    TqGradArray arr(size_t(pick(1, 4)));
    for (TqGradientStep& step : arr) {
      // Keeping the low 24 bits leaves plain RGB colours and no system colours.
      step.StartColor = TColor(rng() & 0xFFFFFF);
      step.EndColor = TColor(rng() & 0xFFFFFF);
      // Includes bands of no length and sums well past 100, so bands often get cut at the last
      // row.
      step.Percent = uint8_t(pick(0, 120));
      step.Direction = pick(0, 1);
    }
    gradients.push_back(arr);
  }
  for (int round = 0; round < 300; ++round) {
    const TqGradArray& arr = gradients[size_t(pick(0, 6))];
    const int w = pick(1, 40), h = pick(1, 40);
    // The edges are drawn independently, so a rectangle may be empty, turned around or partly
    // outside the bitmap. Both painters must agree on those too.
    const TRect r = Rect(pick(-5, w), pick(-5, h), pick(-5, w + 5), pick(-5, h + 5));
    auto kept = MakeBitmap(w, h), walked = MakeBitmap(w, h);
    PaintGradient(PixelView24(kept.get()), r, arr);
    PaintGradientReference(PixelView24(walked.get()), r, arr);
    for (int y = 0; y < h; ++y)
      ASSERT_EQ(std::memcmp(kept->ScanLine(y), walked->ScanLine(y), size_t(w) * 3), 0)
          << "round " << round << ", row " << y;
  }
}

// The kept rows of one top-to-bottom gradient and extent, painted at widths
// that change, come back and pass the size up to which rows are kept.
TEST(PaintGradient, KeptRowsFollowTheWidth) {
  const TqGradArray arr = Parse("16184563;15920876;50;0;0;15920876;15262688;50;0;0");
  // Width is the bitmap's width, while Left and Right bound the painted part. The third case
  // paints 27 columns of a 38-pixel row, and the one starting at -4 must be clipped on the left.
  struct TCase {
    int Width, Left, Right;
  };
  const TCase cases[] = {{38, 0, 38},   {38, 0, 38}, {38, 3, 30}, {12, 0, 12},      {38, 0, 38},
                         {600, 0, 600}, {38, 0, 38}, {1, 0, 1},   {2000, -4, 1990}, {38, 0, 38}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.Width << " from " << c.Left << " to " << c.Right);
    // Both bitmaps start with the sentinel, so columns outside the rectangle are compared as well
    // and a kept row copied too wide is noticed.
    auto kept = MakeBitmap(c.Width, 34), walked = MakeBitmap(c.Width, 34);
    const TRect r = Rect(c.Left, 0, c.Right, 34);
    PaintGradient(PixelView24(kept.get()), r, arr);
    PaintGradientReference(PixelView24(walked.get()), r, arr);
    for (int y = 0; y < 34; ++y)
      ASSERT_EQ(std::memcmp(kept->ScanLine(y), walked->ScanLine(y), size_t(c.Width) * 3), 0) << "row " << y;
  }
}

}  // namespace
}  // namespace velmora
