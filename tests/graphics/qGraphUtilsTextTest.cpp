// Skinned text: the fitted rectangle that is reported holds every drawn
// pixel, contours, embossing, shortening with "..." and line heights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "graphics/qGraphUtils.h"
#include "platform/graphics/TCanvas.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

// The bounds of every pixel that differs from the background.
TRect InkBounds(const TBitmap& bmp, TBGR background) {
  // Starts inside out, with Left and Top at the bitmap's size and Right and Bottom at 0, so the
  // first differing pixel sets all four sides. Without any such pixel the inverted rectangle comes
  // back, which the callers test with IsEmpty.
  TRect r{bmp.Width(), bmp.Height(), 0, 0};
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if (Px(bmp, x, y) != background) {
        r.Left = std::min(r.Left, x), r.Top = std::min(r.Top, y);
        // Right and Bottom are exclusive, hence the + 1: a lone pixel at x = 5 gives Left 5, Right
        // 6 and a width of 1.
        r.Right = std::max(r.Right, x + 1), r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r;
}

// Shared edges count as inside. The sides are compared one by one, so an inverted inner rectangle
// can pass as well; callers have to rule that out first.
bool Contains(const TRect& outer, const TRect& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

// The match is exact, so a blended edge pixel does not count: at least one pixel must carry the
// full colour.
bool HasColour(const TBitmap& bmp, TBGR c) {
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if (Px(bmp, x, y) == c) return true;
  return false;
}

const String kText = "Skinned Text";

// One horizontal alignment. Format holds only that flag, as the test adds the single-line and
// vertical flags itself, and left is recognised as neither centre nor right. Name becomes the
// suffix of the generated test name, so it must be unique and usable in an identifier.
struct TFitCase {
  unsigned Format;
  const char* Name;
};

class FittedText : public ::testing::TestWithParam<TFitCase> {};

TEST_P(FittedText, ReportedRectangleHoldsTheText) {
  auto bmp = Solid(200, 60, Gray(255));
  TCanvas& c = bmp->Canvas();
  c.Font().SetColor(clBlack);
  // Measured with the canvas font that also draws the text, so the expectations follow whatever
  // font the machine provides.
  const TSize ext = c.TextExtent(kText);
  // Leaves room on all sides, so ink outside the reported rectangle would still land on the bitmap
  // and be found. Its horizontal middle, (20 + 180) / 2 = 100, is what the centre case is compared
  // with.
  const TRect given = Rect(20, 10, 180, 50);
  TRect r = given;
  // The rectangle goes in as the layout area and comes back fitted to the text, which is why the
  // original stays in a separate constant.
  DrawPlainText(&c, kText, true, GetParam().Format | DT_SINGLELINE | DT_VCENTER, r);
  // The fit adds one pixel on each side. For the height, the division truncates towards zero: a
  // text height of 15 in the 40 given makes (15 - 40) / 2 = -12, so 40 - 24 + 2 = 18 is expected,
  // one more than 15 + 2.
  EXPECT_EQ(r.Width(), ext.cx + 2);
  // Vertically the rectangle moves by (h - height) div 2 on both sides.
  EXPECT_EQ(r.Height(), given.Height() + 2 * ((ext.cy - given.Height()) / 2) + 2);
  const TRect ink = InkBounds(*bmp, Gray(255));
  // Must stop the test here: if nothing was drawn, the bounds are 200,60,0,0, and Contains would
  // accept them.
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_TRUE(Contains(r, ink)) << "ink " << ink.Left << "," << ink.Top << "," << ink.Right << ","
                                << ink.Bottom;
  // The fitted rectangle stands where the format puts it.
  if (GetParam().Format & DT_CENTER)
    EXPECT_NEAR((r.Left + r.Right) / 2.0, 100.0, 1.0);
  else if (GetParam().Format & DT_RIGHT)
    EXPECT_EQ(r.Right, given.Right + 1);
  else
    EXPECT_EQ(r.Left, given.Left - 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, FittedText,
                         ::testing::Values(TFitCase{DT_LEFT, "left"}, TFitCase{DT_CENTER, "centre"},
                                           TFitCase{DT_RIGHT, "right"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Neither wrapped nor empty text is fitted: in both cases the rectangle comes back as it went in.
TEST(DrawPlainText, WordBreakKeepsTheRectangleAndEmptyTextDrawsNothing) {
  auto bmp = Solid(200, 60, Gray(255));
  TRect r = Rect(10, 10, 100, 50);
  DrawPlainText(&bmp->Canvas(), "two words", true, DT_WORDBREAK, r);
  EXPECT_EQ(r, Rect(10, 10, 100, 50));
  auto empty = Solid(50, 20, Gray(255));
  TRect e = Rect(0, 0, 50, 20);
  DrawPlainText(&empty->Canvas(), "", true, DT_LEFT, e);
  EXPECT_EQ(e, Rect(0, 0, 50, 20));
  EXPECT_TRUE(InkBounds(*empty, Gray(255)).IsEmpty());
}

TEST(DrawPlainText, DisabledTextIsEmbossed) {
  auto bmp = Solid(200, 40, Gray(128));
  TRect r = Rect(10, 5, 190, 35);
  DrawPlainText(&bmp->Canvas(), "Disabled", false, DT_LEFT | DT_SINGLELINE | DT_VCENTER, r);
  // A TBGR is stored blue first, while the colour number has red in its lowest byte. For 0xFF8040
  // the shifts give blue 0xFF, green 0x80 and red 0x40; each cast drops the higher bits.
  const TBGR highlight = {uint8_t(ColorToRGB(clBtnHighlight) >> 16), uint8_t(ColorToRGB(clBtnHighlight) >> 8),
                          uint8_t(ColorToRGB(clBtnHighlight))};
  const TBGR shadow = {uint8_t(ColorToRGB(clBtnShadow) >> 16), uint8_t(ColorToRGB(clBtnShadow) >> 8),
                       uint8_t(ColorToRGB(clBtnShadow))};
  EXPECT_TRUE(HasColour(*bmp, highlight));
  EXPECT_TRUE(HasColour(*bmp, shadow));
}

// Gives the tests an active skin with a single row, so section 0 is valid and any higher index is
// not. The normal state has no contours, and the hot state has blue text with a red contour on the
// left only; -1 marks a side without a contour.
class SkinTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is shared by the whole test program. Emptying it first guarantees that the row
    // added below gets index 0.
    GeneralTable.clear();
    TqGeneralData row;
    row.SectionName = "TqLabel";
    row.FontColor = clBlack;
    row.TCLeft = row.TCTop = row.TCRight = row.TCBottom = -1;
    row.HotFontColor = clBlue;
    row.HotTCLeft = clRed;
    row.HotTCTop = row.HotTCRight = row.HotTCBottom = -1;
    GeneralTable.push_back(row);
    SkinData.Active = true;
  }
  // Puts the shared table and flag back to the unskinned state, so that tests running later in the
  // same program do not draw with this row.
  void TearDown() override {
    GeneralTable.clear();
    SkinData.Active = false;
  }
};

TEST_F(SkinTextTest, NoContoursDrawsTheTextOnceLikePlainText) {
  auto skin = Solid(200, 40, Gray(255)), plain = Solid(200, 40, Gray(255));
  // Both functions write the fitted rectangle back, so each needs its own copy for the comparison
  // afterwards.
  TRect a = Rect(10, 5, 190, 35), b = a;
  DrawSkinText(&skin->Canvas(), kText, true, false, 0, DT_LEFT | DT_SINGLELINE, a);
  plain->Canvas().Font().SetColor(clBlack);
  DrawPlainText(&plain->Canvas(), kText, true, DT_LEFT | DT_SINGLELINE, b);
  EXPECT_EQ(a, b);
  // Compares the 200 pixels of each row at three bytes each. Anything drawn a second time, even
  // shifted by one pixel, would change the blended edges.
  for (int y = 0; y < 40; ++y)
    ASSERT_EQ(0, std::memcmp(skin->ScanLine(y), plain->ScanLine(y), 200 * 3)) << "row " << y;
  EXPECT_EQ(skin->Canvas().Font().Color(), clBlack);
}

TEST_F(SkinTextTest, HotSetWithALeftContour) {
  auto bmp = Solid(200, 40, Gray(255));
  TRect r = Rect(10, 5, 190, 35);
  DrawSkinText(&bmp->Canvas(), "Hot", true, true, 0, DT_LEFT | DT_SINGLELINE, r);
  EXPECT_TRUE(HasColour(*bmp, {255, 0, 0}));  // blue text
  // The red contour shows left of the strokes (anti-aliased over white).
  bool reddish = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      const TBGR p = Px(*bmp, x, y);
      // Red blended over white keeps the red channel at 255 while blue and green fall. Half
      // coverage gives about 127 and passes, a quarter gives about 191 and does not; white and
      // pure blue fail too.
      reddish |= p[2] == 255 && p[0] < 160 && p[1] < 160;
    }
  EXPECT_TRUE(reddish);
  // The canvas is left with the text colour selected, not the contour's red.
  EXPECT_EQ(bmp->Canvas().Font().Color(), clBlue);
}

// Section 7 lies beyond the one row of the table, so the colour already set in the canvas font is
// used instead of the row's black.
TEST_F(SkinTextTest, InvalidSectionUsesTheFontColour) {
  auto bmp = Solid(200, 40, Gray(255));
  bmp->Canvas().Font().SetColor(clLime);
  TRect r = Rect(10, 5, 190, 35);
  DrawSkinText(&bmp->Canvas(), "Text", true, false, 7, DT_LEFT | DT_SINGLELINE, r);
  EXPECT_TRUE(HasColour(*bmp, {0, 255, 0}));
}

TEST(CutTextToWidth, ShortensWithDots) {
  TBitmap bmp(10, 10, pf24bit);
  TCanvas& c = bmp.Canvas();
  String out;
  CutTextToWidth(&c, "A long caption text", 1000, out);
  EXPECT_EQ(out, "A long caption text");
  // Even when the dots themselves are too wide they are returned whole, so the result can exceed
  // the requested width.
  CutTextToWidth(&c, "A long caption text", 1, out);
  EXPECT_EQ(out, "...");
  // Empty text stays empty and does not turn into dots.
  CutTextToWidth(&c, "", 1, out);
  EXPECT_EQ(out, "");
  // The width is exactly that of the expected result, so a text as wide as the limit has to count
  // as fitting.
  const int width = c.TextWidth("A long") + c.TextWidth("...");
  CutTextToWidth(&c, "A long caption text", width, out);
  EXPECT_EQ(out, "A long...");
  // Multi-byte characters go whole.
  CutTextToWidth(&c, "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", c.TextWidth("\xC3\xA4..."), out);
  // Each character is the two-byte UTF-8 form of one letter. A cut by bytes could leave a lone
  // \xC3 before the dots.
  EXPECT_EQ(out, "\xC3\xA4...");
  // Without a canvas nothing can be measured, so the text is passed on uncut although the width is
  // 1.
  CutTextToWidth(nullptr, "abc", 1, out);
  EXPECT_EQ(out, "abc");
}

TEST(FontLineHeight, CharacterHeightPlusSix) {
  TBitmap bmp(10, 10, pf24bit);
  TCanvas& c = bmp.Canvas();
  c.Font().SetSize(12);
  TTextMetric tm;
  ASSERT_TRUE(GetTextMetrics(c.Handle(), &tm));
  EXPECT_EQ(FontLineHeight(c.Font().Handle()), tm.tmHeight + 6);
  // A null font still yields a real character height, not just the six extra pixels.
  EXPECT_GT(FontLineHeight(nullptr), 6);
}

// The destination ends equal to the source in every case; only a change of
// the handle's description makes a new handle.
TEST(AssignFontIfChanged, EndsAsAssignAndKeepsTheHandleForAColour) {
  // Change edits the source font before the assignment. NewHandle says whether the destination
  // must end up with another handle.
  struct Case {
    const char* Name;
    void (*Change)(TFont&);
    bool NewHandle;
  };
  const Case cases[] = {
      {"nothing", [](TFont&) {}, false},
      {"colour", [](TFont& f) { f.SetColor(clRed); }, false},
      {"size", [](TFont& f) { f.SetSize(15); }, true},
      {"style", [](TFont& f) { f.SetStyle(TFontStyles{fsItalic}); }, true},
      {"name", [](TFont& f) { f.SetName("DejaVu Serif"); }, true},
      // The pitch is not part of a handle's description: the kept handle
      // of the same description comes back.
      {"pitch", [](TFont& f) { f.SetPitch(fpFixed); }, false},
      {"orientation", [](TFont& f) { f.SetOrientation(900); }, true},
  };
  for (const Case& c : cases) {
    // Both start from the same defaults, so the edit made by Change is the only difference between
    // them.
    TFont source, dest;
    c.Change(source);
    const auto before = dest.Handle()->Serial;  // addresses may be reused
    int changes = 0;
    dest.OnChange = [&](TObject*) { ++changes; };
    AssignFontIfChanged(dest, source);
    EXPECT_TRUE(SameFont(dest, source)) << c.Name;
    EXPECT_EQ(dest.Handle()->Serial != before, c.NewHandle) << c.Name;
    // Exactly one notification is expected per real assignment, also where the handle is kept, and
    // none for equal fonts. The string_view makes this compare characters and not pointers.
    EXPECT_EQ(changes, std::string_view(c.Name) == "nothing" ? 0 : 1) << c.Name;
  }
}

}  // namespace
}  // namespace velmora
