// Skin items (background plus border mask) and glyph masks, on a small skin
// held in the skin tables.
#include <gtest/gtest.h>

#include "graphics/qGraphUtils.h"
#include "platform/base/Dialogs.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/TCanvas.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

// Paints skin items and glyph masks and reads back single pixels. The item painters find colours
// and border masks through global tables, which the fixture fills before each test and empties
// afterwards; tests name a section by its row index and its name, so the order of the rows
// matters. An item is a background in the state's colour with the border mask blended over it. The
// glyph tests at the end need no tables and hand their mask in directly.
const TBGR kRed{0, 0, 255}, kBlue{255, 0, 0}, kLime{0, 255, 0};

// A border mask of 27 x 12 (cells 3 x 2): each state's outer ring in its own
// colour and opaque, the rest the colour of the background it lies on and
// see-through, so a painted item shows the background inside the ring.
// The top-left pixel of every state is magenta.
std::unique_ptr<TBitmap> RingMask() {
  static const TBGR ring[3] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
  return MakeMask(
      27, 12,
      [](int x, int y) {
        const int s = x / 9, sx = x % 9;
        // Has to come before the ring test, which pixel (0, 0) also meets.
        if (sx == 0 && y == 0) return kMagenta;
        if (sx == 0 || sx == 8 || y == 0 || y == 5) return ring[s];
        // Opacity 255 still lets 1/256 of the mask through, so the inner colour matches the
        // background: 255 over 255 gives 254 + 255 - 254 = 255, while black over it would give
        // 254.
        return s == 0 ? kRed : kBlue;
      },
      [](int x, int y) {
        const int sx = x % 9;
        return uint8_t((sx == 0 || sx == 8 || y == 0 || y == 5) ? 0 : 255);
      });
}

// Counts the pixels that differ from grey 9, so it only makes sense on a bitmap first filled with
// that grey.
int InkCount(const TBitmap& bmp) {
  int n = 0;
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) n += Px(bmp, x, y) != Gray(9);
  return n;
}

class ItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are global, so rows left by other tests would shift the indices used below.
    ClearMaskTable();
    ClearPatternTable();
    GeneralTable.clear();
    // Row 0 is the button and row 1 the grip; apart from the name they are equal, and only the
    // button gets a mask.
    for (const char* name : {"TqButton", "TqGrip"}) {
      TqGeneralData row;
      row.SectionName = name;
      row.PaintingColor = clRed;
      row.HotPaintingColor = clBlue;
      row.GradientData = row.HotGradientData = " ";
      row.PaintingBevel = cbLoweredHard;
      row.PaintingBevelWidth = 1;
      row.PaintingColorBorderBottom = clLime;
      GeneralTable.push_back(row);
    }
    TqMaskData m;
    m.Bmp = RingMask();
    m.SectionName = "TQBUTTON";
    m.PropertyName = "BORDERSMASK";
    MaskTable.push_back(std::move(m));
    SkinData.Active = true;
  }
  void TearDown() override {
    ClearMaskTable();
    ClearPatternTable();
    GeneralTable.clear();
    // Tests that run later in the same program must not find an active skin.
    SkinData.Active = false;
  }
};

TEST_F(ItemTest, PaintItemPaintsBackgroundAndBorderOfTheState) {
  auto bmp = Solid(40, 30, Gray(9));
  PaintItem(0, "TqButton", TqCacheInfo{}, true, 0, Rect(5, 5, 35, 25), Point(0, 0), bmp.get());
  EXPECT_EQ(Px(*bmp, 5, 5), kMagenta);  // blended like any pixel here
  EXPECT_EQ(Px(*bmp, 6, 5), (TBGR{10, 20, 30}));
  EXPECT_EQ(Px(*bmp, 34, 24), (TBGR{10, 20, 30}));
  EXPECT_EQ(Px(*bmp, 20, 15), kRed);
  EXPECT_EQ(Px(*bmp, 4, 5), Gray(9));
  EXPECT_EQ(Px(*bmp, 35, 25), Gray(9));
  PaintItem(0, "TqButton", TqCacheInfo{}, true, 1, Rect(5, 5, 35, 25), Point(0, 0), bmp.get());
  EXPECT_EQ(Px(*bmp, 6, 5), (TBGR{40, 50, 60}));
  EXPECT_EQ(Px(*bmp, 20, 15), kBlue);
}

TEST_F(ItemTest, PaintItemTakesTheParentSectionsBorderMask) {
  // The child becomes row 2 and has no mask of its own. The ring colour can then only come from
  // the parent's mask, while lime, set on the child alone, shows whose background is used.
  TqGeneralData child = GeneralTable[0];
  child.SectionName = "TqSpeedButton";
  child.ParentClassName = "TqButton";
  child.PaintingColor = clLime;
  GeneralTable.push_back(child);
  auto bmp = Solid(40, 30, Gray(9));
  PaintItem(2, "TqSpeedButton", TqCacheInfo{}, false, 0, Rect(0, 0, 40, 30), Point(0, 0), bmp.get());
  EXPECT_EQ(Px(*bmp, 1, 0), (TBGR{10, 20, 30}));
  EXPECT_EQ(Px(*bmp, 20, 15), kLime);
}

TEST_F(ItemTest, PaintItemOutsideTheBitmapOrWithoutSectionPaintsNothing) {
  auto bmp = Solid(40, 30, Gray(9));
  // One column too wide or one pixel too far left cancels the whole item; it isn't clipped. Index
  // 9 lies past the two rows. The single count at the end covers these calls and the one with the
  // skin inactive.
  PaintItem(0, "TqButton", TqCacheInfo{}, true, 0, Rect(5, 5, 41, 25), Point(0, 0), bmp.get());
  PaintItem(0, "TqButton", TqCacheInfo{}, true, 0, Rect(-1, 5, 20, 25), Point(0, 0), bmp.get());
  PaintItem(9, "TqButton", TqCacheInfo{}, true, 0, Rect(5, 5, 20, 25), Point(0, 0), bmp.get());
  SkinData.Active = false;
  PaintItem(0, "TqButton", TqCacheInfo{}, true, 0, Rect(5, 5, 20, 25), Point(0, 0), bmp.get());
  EXPECT_EQ(InkCount(*bmp), 0);
}

TEST_F(ItemTest, PaintItemToDCGoesThroughABitmapOfTheRectangle) {
  auto bmp = Solid(40, 30, Gray(9));
  PaintItemToDC(0, "TqButton", TqCacheInfo{}, true, 0, Rect(5, 5, 35, 25), Point(0, 0),
                bmp->Canvas().Handle());
  EXPECT_EQ(Px(*bmp, 6, 5), (TBGR{10, 20, 30}));
  EXPECT_EQ(Px(*bmp, 20, 15), kRed);
  EXPECT_EQ(Px(*bmp, 4, 4), Gray(9));
  PaintItemToDC(0, "TqButton", TqCacheInfo{}, true, 0, Rect(-5, 5, 35, 25), Point(0, 0),
                bmp->Canvas().Handle());
  // Nothing is checked after this; a null device context just has to be survived.
  PaintItemToDC(0, "TqButton", TqCacheInfo{}, true, 0, Rect(5, 5, 35, 25), Point(0, 0), nullptr);
}

TEST_F(ItemTest, PaintSmallItemCutsTheRegionAlongTheKeyColour) {
  auto bmp = Solid(20, 12, Gray(9));
  HRGN rgn = CreateRectRgn(0, 0, 20, 12);
  // The second argument is the row in the mask table. Here the magenta pixel is skipped and cut
  // from the region, whereas PaintItem above blends it in.
  PaintSmallItem(0, 0, "TqButton", TqCacheInfo{}, true, 0, Point(0, 0), bmp.get(), rgn);
  EXPECT_EQ(Px(*bmp, 0, 0), kRed);  // background under the magenta corner
  EXPECT_EQ(Px(*bmp, 1, 0), (TBGR{10, 20, 30}));
  EXPECT_FALSE(PtInRegion(rgn, 0, 0));
  EXPECT_TRUE(PtInRegion(rgn, 1, 0));
  EXPECT_TRUE(PtInRegion(rgn, 19, 11));
  DeleteObject(rgn);
}

TEST_F(ItemTest, PaintSmallItemWithoutMaskDrawsTheSectionBevel) {
  auto bmp = Solid(20, 12, Gray(9));
  PaintSmallItem(0, -1, "TqButton", TqCacheInfo{}, true, 0, Point(0, 0), bmp.get(), nullptr);
  // Lowered hard: the bottom colour on the left and top, the top colour
  // (black) on the right and bottom.
  EXPECT_EQ(Px(*bmp, 0, 5), kLime);
  EXPECT_EQ(Px(*bmp, 5, 0), kLime);
  EXPECT_EQ(Px(*bmp, 19, 5), (TBGR{0, 0, 0}));
  EXPECT_EQ(Px(*bmp, 5, 11), (TBGR{0, 0, 0}));
  EXPECT_EQ(Px(*bmp, 5, 5), kRed);
}

TEST_F(ItemTest, GripAlwaysPaintsTheNormalState) {
  auto bmp = Solid(20, 12, Gray(9));
  PaintSmallItem(1, -1, "TqGrip", TqCacheInfo{}, true, 1, Point(0, 0), bmp.get(), nullptr);
  EXPECT_EQ(Px(*bmp, 5, 5), kRed);
  auto hot = Solid(20, 12, Gray(9));
  // The counterpart: the same call for the button in state 1 does take the hot colour.
  PaintSmallItem(0, -1, "TqButton", TqCacheInfo{}, true, 1, Point(0, 0), hot.get(), nullptr);
  EXPECT_EQ(Px(*hot, 5, 5), kBlue);
}

// A glyph of 9 x 4: states of 3 x 2; state s's picture grey 50 * s with
// opacity 200, its pixel (0, 0) magenta.
std::unique_ptr<TBitmap> GlyphMask(uint8_t opacity) {
  // A state is 3 x 2, a third of the width and half the height, since the lower two rows hold the
  // opacity. That opacity is the argument, the same for each pixel.
  return MakeMask(
      9, 4, [](int x, int y) { return (x % 3 == 0 && y == 0) ? kMagenta : Gray(uint8_t(50 * (x / 3))); },
      [opacity](int, int) { return opacity; });
}

TEST(PaintBlendGlyph, BlendModesAndTheKey) {
  auto glyph = GlyphMask(200);
  auto dst = Solid(6, 4, Gray(255));
  // The 1 is the blend mode and the last argument the state. State 0 is black, so only the
  // destination's share is left.
  PaintBlendGlyph(dst.get(), glyph.get(), Point(1, 1), 1, SkinTransparentColor, 0);
  EXPECT_EQ(Px(*dst, 1, 1), Gray(255));  // magenta skipped
  EXPECT_EQ(Px(*dst, 2, 1), Gray(199));  // 255 * 200 div 256
  EXPECT_EQ(Px(*dst, 4, 1), Gray(255));
  // Placed at (3, 2), the 3 x 2 state ends exactly at the bitmap's last pixel.
  PaintBlendGlyph(dst.get(), glyph.get(), Point(3, 2), 2, SkinTransparentColor, 2);
  // Opacity 200 + 100 is capped at 255: (255 * 255 + 100 * 1) div 256.
  EXPECT_EQ(Px(*dst, 4, 2), Gray(uint8_t((255 * 255 + 100) / 256)));
  EXPECT_EQ(Px(*dst, 5, 3), Gray(uint8_t((255 * 255 + 100) / 256)));
}

TEST(PaintBlendGlyph, DestinationMustBeLargerThanOneState) {
  auto glyph = GlyphMask(0);
  auto dst = Solid(3, 2, Gray(255));
  // The bitmap is exactly one state in size, which this painter refuses and DrawGlyphMask below
  // accepts.
  PaintBlendGlyph(dst.get(), glyph.get(), Point(0, 0), 1, SkinTransparentColor, 1);
  EXPECT_EQ(Px(*dst, 1, 0), Gray(255));
  DrawGlyphMask(dst.get(), glyph.get(), Point(0, 0), SkinTransparentColor, 1);  // equal sizes draw
  EXPECT_EQ(Px(*dst, 1, 0), Gray(50));
}

TEST(PaintBlendGlyph, MissingGlyphIsReported) {
  TScriptedDialogService dialogs;
  // Catches messages while it lives, so no real dialog opens; it is declared after the service and
  // so goes before it.
  TDialogServiceScope scope(dialogs);
  auto dst = Solid(6, 4, Gray(255));
  PaintBlendGlyph(dst.get(), nullptr, Point(0, 0), 1, SkinTransparentColor, 0);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "PaintBlendGlyph");
  DrawGlyphMask(dst.get(), nullptr, Point(0, 0), SkinTransparentColor, 0);
  // The count is still 1 because DrawGlyphMask ignores a missing glyph silently.
  EXPECT_EQ(dialogs.Messages.size(), 1u);
}

TEST(PaintBlendGlyph, ThirtyTwoBitDestinationIsSwitchedTo24Bit) {
  auto glyph = GlyphMask(0);
  TBitmap dst(6, 4, pf32bit);
  PaintBlendGlyph(&dst, glyph.get(), Point(0, 0), 1, SkinTransparentColor, 1);
  EXPECT_EQ(dst.PixelFormat(), pf24bit);
  // The bitmap was never filled; with opacity 0 the old content has no weight, so the result is 50
  // regardless.
  EXPECT_EQ(Px(dst, 1, 0), Gray(50));
}

TEST(DrawGlyphMask, EightBitFormula) {
  auto glyph = GlyphMask(128);
  auto dst = Solid(6, 4, Gray(200));
  // Shifted one pixel left, the magenta column falls outside and columns 1 and 2 of state 2 land
  // on 0 and 1; x = 2 is already past the glyph.
  DrawGlyphMask(dst.get(), glyph.get(), Point(-1, 0), SkinTransparentColor, 2);
  // (128 * 200 div 256) + 100 - (128 * 100 div 256) = 100 + 100 - 50.
  EXPECT_EQ(Px(*dst, 0, 0), Gray(150));
  EXPECT_EQ(Px(*dst, 1, 1), Gray(150));
  EXPECT_EQ(Px(*dst, 2, 0), Gray(200));
}

}  // namespace
}  // namespace velmora
