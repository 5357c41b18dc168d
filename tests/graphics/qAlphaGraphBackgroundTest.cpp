// The skin-section background: image, gradient and colour mixed by the
// section's percentages and laid over the parent's background.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "graphics/qAlphaGraph.h"
#include "graphics/qGradient.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"

namespace velmora {
namespace {

using TBGR = std::array<uint8_t, 3>;  // bytes as stored: blue, green, red

std::unique_ptr<TBitmap> Solid(int w, int h, TBGR px) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) std::copy(px.begin(), px.end(), bmp->ScanLine(y) + 3 * x);
  return bmp;
}

TBGR Px(const TBitmap& bmp, int x, int y) {
  const uint8_t* p = bmp.ScanLine(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

TBGR Gray(uint8_t v) {
  return {v, v, v};
}

// Black to white from the top over 99 %, then white.
const String kBlackToWhite = "0;16777215;99;0;0;16777215;16777215;0;0;0";

// A skin with one section "TqPanel" whose row the tests adjust.
class PaintSkinBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMaskTable();
    ClearPatternTable();
    GeneralTable.clear();
    TqGeneralData row;
    row.SectionName = "TqPanel";
    row.PaintingColor = 0x000000;
    row.HotPaintingColor = 0x0000FF;
    row.GradientData = " ";
    row.HotGradientData = " ";
    GeneralTable.push_back(std::move(row));
    SkinData.Active = true;
  }
  void TearDown() override {
    ClearMaskTable();
    ClearPatternTable();
    GeneralTable.clear();
    SkinData.Active = false;
  }
  TqGeneralData& Row() { return GeneralTable[0]; }
  void SetGradient(const String& text) {
    Row().GradientData = text;
    ParseGradientData(text, Row().GradientArray);
  }
  void AddImage(const char* property, std::unique_ptr<TBitmap> bmp) {
    TqMaskData m;
    m.Bmp = std::move(bmp);
    m.SectionName = "TQPANEL";
    m.PropertyName = property;
    MaskTable.push_back(std::move(m));
  }
  // A 4 x 4 JPEG image of one grey, the section's image of that key.
  void AddPattern(const char* property, uint8_t grey) {
    TRgbImage image;
    image.Width = 4;
    image.Height = 4;
    image.Pixels.assign(4 * 4 * 3, grey);
    TqPatternData p;
    p.Img = std::make_unique<TJPEGImage>();
    p.Img->LoadFromBytes(EncodeJpeg(image, 100), "pattern.jpg");
    p.SectionName = "TQPANEL";
    p.PropertyName = property;
    PatternTable.push_back(std::move(p));
  }
  // Paints the 8 x 100 rectangle at (0, 0) of a white 10 x 110 bitmap.
  std::unique_ptr<TBitmap> Paint(const TqCacheInfo& ci = {}, int state = 0) {
    auto b = Solid(10, 110, Gray(255));
    PaintSkinBackground(0, "TqPanel", ci, state, Rect(0, 0, 8, 100), Point(0, 0), b.get());
    return b;
  }
};

TEST_F(PaintSkinBackgroundTest, GradientAloneAndPlainColour) {
  SetGradient(kBlackToWhite);
  Row().GradientPercent = 100;
  auto b = Paint();
  EXPECT_EQ(Px(*b, 0, 0), Gray(0));
  EXPECT_EQ(Px(*b, 7, 99), Gray(255));
  EXPECT_EQ(Px(*b, 3, 50), Gray(uint8_t(RoundHalfEven(255.0 * 50 / 99))));

  Row().GradientPercent = 0;
  Row().PaintingColor = 0x102030;
  auto plain = Paint();
  EXPECT_EQ(Px(*plain, 0, 0), (TBGR{0x10, 0x20, 0x30}));
  EXPECT_EQ(Px(*plain, 7, 99), (TBGR{0x10, 0x20, 0x30}));
  EXPECT_EQ(Px(*plain, 8, 99), Gray(255)) << "the rectangle's right edge is exclusive";
}

TEST_F(PaintSkinBackgroundTest, SharesAboveOneHundredGiveThePlainColour) {
  SetGradient(kBlackToWhite);
  Row().GradientPercent = 60;
  Row().ImagePercent = 60;
  Row().PaintingColor = 0x0000FF;
  AddImage("IMAGEFILE", Solid(4, 4, Gray(9)));
  auto b = Paint();
  for (int y : {0, 50, 99}) EXPECT_EQ(Px(*b, 4, y), (TBGR{0, 0, 255}));
}

TEST_F(PaintSkinBackgroundTest, PartialGradientIsTintedByTheColour) {
  // Gradient at 30 %: the colour is blended over it with the gradient's
  // pixels weighted 0.30, inside the rectangle only.
  SetGradient(kBlackToWhite);
  Row().GradientPercent = 30;
  Row().PaintingColor = 0x0000FF;
  auto b = Paint();
  const uint8_t redOverBlack = FillChannel(0, 255, 30);  // 178.5 -> 178
  const uint8_t whiteKept = FillChannel(255, 0, 30);     // 76.5 -> 76
  EXPECT_EQ(redOverBlack, 178);
  EXPECT_EQ(whiteKept, 76);
  EXPECT_EQ(Px(*b, 0, 0), (TBGR{0, 0, redOverBlack}));
  EXPECT_EQ(Px(*b, 0, 99), (TBGR{whiteKept, whiteKept, 255}));
  EXPECT_EQ(Px(*b, 7, 99), (TBGR{whiteKept, whiteKept, 255}));
  for (int x = 0; x <= 8; ++x) EXPECT_EQ(Px(*b, x, 100), Gray(255)) << "the row below, at x " << x;
  for (int y = 0; y <= 100; y += 10) EXPECT_EQ(Px(*b, 8, y), Gray(255)) << "the column right, at y " << y;
}

TEST_F(PaintSkinBackgroundTest, EmptyGradientTextPaintsTheColour) {
  Row().GradientPercent = 100;
  Row().PaintingColor = 0x00FF00;
  auto b = Paint();
  EXPECT_EQ(Px(*b, 5, 5), (TBGR{0, 255, 0}));
}

TEST_F(PaintSkinBackgroundTest, FullTransparencyCopiesTheReadyParent) {
  auto parent = Solid(40, 140, {1, 2, 3});
  parent->ScanLine(13)[3 * 15] = 200;  // pixel (15, 13) of the parent
  Row().PaintingTransparency = 100;
  TqCacheInfo ci{parent.get(), 10, 10, true};
  auto b = Solid(10, 110, Gray(255));
  PaintSkinBackground(0, "TqPanel", ci, 0, Rect(0, 0, 8, 100), Point(5, 3), b.get());
  EXPECT_EQ(Px(*b, 0, 0), (TBGR{200, 2, 3}))
      << "(X + 5, Y + 3) of the parent lands at the rectangle's corner";
  EXPECT_EQ(Px(*b, 7, 99), (TBGR{1, 2, 3}));
  EXPECT_EQ(Px(*b, 8, 0), Gray(255));

  // Without a ready parent the layers are painted opaque.
  ci.Ready = false;
  auto opaque = Paint(ci);
  EXPECT_EQ(Px(*opaque, 3, 3), Gray(0));
}

TEST_F(PaintSkinBackgroundTest, HalfTransparentBlackOverWhiteParent) {
  auto parent = Solid(8, 100, Gray(255));
  Row().PaintingTransparency = 50;
  auto b = Paint({parent.get(), 0, 0, true});
  EXPECT_EQ(Px(*b, 0, 0), Gray(127));
  EXPECT_EQ(Px(*b, 7, 99), Gray(127));
}

TEST_F(PaintSkinBackgroundTest, HotStateUsesTheHotSettings) {
  Row().HotPaintingColor = 0xFF0000;
  auto b = Paint({}, 1);
  EXPECT_EQ(Px(*b, 1, 1), (TBGR{255, 0, 0}));
}

TEST_F(PaintSkinBackgroundTest, ImageIsTiledAndMixedWithTheGradient) {
  auto tile = Solid(3, 3, Gray(200));
  tile->ScanLine(0)[0] = 100;  // pixel (0, 0) blue 100
  AddImage("IMAGEFILE", std::move(tile));
  Row().ImagePercent = 100;
  auto image = Paint();
  EXPECT_EQ(Px(*image, 3, 3), (TBGR{100, 200, 200}));
  EXPECT_EQ(Px(*image, 4, 4), Gray(200));

  // Image 50 % and gradient 50 %: the image keeps 128 / 256 of the mix.
  SetGradient("0;0;99;0;0;0;0;0;0;0");  // black
  Row().ImagePercent = 50;
  Row().GradientPercent = 50;
  auto mix = Paint();
  EXPECT_EQ(Px(*mix, 4, 4), Gray(100));
  EXPECT_EQ(Px(*mix, 3, 3), (TBGR{50, 100, 100}));
}

TEST_F(PaintSkinBackgroundTest, PatternImagesComeFromTheJpegList) {
  AddPattern("HOTIMAGEFILE", 128);
  Row().HotImagePercent = 100;
  Row().HotPaintingColor = 0x0000FF;
  auto hot = Paint({}, 1);
  const TBGR tile = Px(PatternTable[0].Img->Bitmap(), 1, 1);
  EXPECT_EQ(Px(*hot, 5, 9), tile);
  EXPECT_NE(tile, (TBGR{0, 0, 255}));
  // The normal state has no "IMAGEFILE" and falls back to its colour.
  Row().ImagePercent = 100;
  auto normal = Paint();
  EXPECT_EQ(Px(*normal, 5, 9), Gray(0));
}

TEST_F(PaintSkinBackgroundTest, JpegTilesStayInsideTheRectangle) {
  // 4 x 4 tiles over the 8 x 100 rectangle: two whole columns, 25 whole
  // rows, and nothing of a third column or a 26th row outside it.
  AddPattern("IMAGEFILE", 40);
  Row().ImagePercent = 100;
  auto b = Paint();
  const TBGR tile = Px(PatternTable[0].Img->Bitmap(), 3, 3);
  EXPECT_EQ(Px(*b, 7, 99), tile);
  for (int x = 0; x < 10; ++x)
    for (int y = 100; y < 104; ++y) ASSERT_EQ(Px(*b, x, y), Gray(255)) << "below, at " << x << ", " << y;
  for (int x = 8; x < 10; ++x)
    for (int y = 0; y < 100; ++y) ASSERT_EQ(Px(*b, x, y), Gray(255)) << "right, at " << x << ", " << y;
}

TEST_F(PaintSkinBackgroundTest, PaintingIntoTheParentsOwnCacheBlendsOverItsPixels) {
  // The child's rectangle inside the parent's cache: nothing is copied, the
  // layers are blended over what the cache already shows there.
  auto cache = Solid(20, 120, Gray(255));
  Row().PaintingTransparency = 50;
  TqCacheInfo ci{cache.get(), 0, 0, true};
  PaintSkinBackground(0, "TqPanel", ci, 0, Rect(2, 3, 10, 103), Point(0, 0), cache.get());
  EXPECT_EQ(Px(*cache, 2, 3), Gray(127));
  EXPECT_EQ(Px(*cache, 9, 102), Gray(127));
  EXPECT_EQ(Px(*cache, 10, 102), Gray(255));
  EXPECT_EQ(Px(*cache, 1, 3), Gray(255));
}

TEST_F(PaintSkinBackgroundTest, MissingImageUsesTheColourAndBadIndexPaintsNothing) {
  Row().ImagePercent = 100;
  Row().PaintingColor = 0x00FFFF;
  auto b = Paint();
  EXPECT_EQ(Px(*b, 2, 2), (TBGR{0, 255, 255}));

  auto untouched = Solid(4, 4, Gray(3));
  PaintSkinBackground(5, "TqPanel", {}, 0, Rect(0, 0, 4, 4), Point(0, 0), untouched.get());
  PaintSkinBackground(-1, "TqPanel", {}, 0, Rect(0, 0, 4, 4), Point(0, 0), untouched.get());
  SkinData.Active = false;
  PaintSkinBackground(0, "TqPanel", {}, 0, Rect(0, 0, 4, 4), Point(0, 0), untouched.get());
  EXPECT_EQ(Px(*untouched, 1, 1), Gray(3));
}

}  // namespace
}  // namespace velmora
