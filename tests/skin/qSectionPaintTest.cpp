// Skin sections resolved into looks: which set a state takes, where images
// come from, and what an invalid section gives.
#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"

namespace velmora {
namespace {

// Two sections, "TqButton" and "TqSpeedButton" inheriting from it; the
// button has a border mask and a normal image, the pattern list a hot image.
class SectionLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMaskTable();
    ClearPatternTable();
    GeneralTable.clear();
    TqGeneralData button;
    button.SectionName = "TqButton";
    button.PaintingColor = clRed;
    button.HotPaintingColor = clBlue;
    button.PaintingTransparency = 30;
    button.HotPaintingTransparency = 40;
    button.GradientPercent = 10;
    button.HotGradientPercent = 20;
    button.ImagePercent = 50;
    button.HotImagePercent = 60;
    button.PaintingBevel = cbLoweredHard;
    button.PaintingBevelWidth = 1;
    button.HotPaintingBevel = cbRaisedSoft;
    button.HotPaintingBevelWidth = 2;
    button.PaintingColorBorderTop = clWhite;
    button.PaintingColorBorderBottom = clGray;
    button.FontColor = clBlack;
    button.TCLeft = clRed;
    button.TCTop = button.TCRight = button.TCBottom = -1;
    button.HotFontColor = clNavy;
    button.HotTCLeft = button.HotTCTop = button.HotTCRight = -1;
    button.HotTCBottom = clLime;
    GeneralTable.push_back(button);
    TqGeneralData speed;
    speed.SectionName = "TqSpeedButton";
    speed.ParentClassName = "TqButton";
    GeneralTable.push_back(speed);
    AddMask("TQBUTTON", "BORDERSMASK");
    AddMask("TQBUTTON", "IMAGEFILE");
    TqPatternData hot;
    hot.Img = std::make_unique<TJPEGImage>();
    hot.SectionName = "TQBUTTON";
    hot.PropertyName = "HOTIMAGEFILE";
    PatternTable.push_back(std::move(hot));
    SkinData.Active = true;
  }
  void TearDown() override {
    ClearMaskTable();
    ClearPatternTable();
    GeneralTable.clear();
    SkinData.Active = false;
  }
  static void AddMask(const char* section, const char* property) {
    TqMaskData m;
    m.Bmp = std::make_unique<TBitmap>(9, 6, pf24bit);
    m.SectionName = section;
    m.PropertyName = property;
    m.TransparentColor = clLime;
    MaskTable.push_back(std::move(m));
  }
  TBitmap* Mask(int i) const { return MaskTable[size_t(i)].Bmp.get(); }
};

TEST_F(SectionLookTest, StateZeroTakesTheNormalSetAndEveryOtherStateTheHotSet) {
  const struct {
    int State;
    TColor Color;
    int Transparency, GradientPercent, ImagePercent;
    bool Pattern;
  } cases[] = {{0, clRed, 30, 10, 50, false}, {1, clBlue, 40, 20, 60, true}, {2, clBlue, 40, 20, 60, true}};
  for (const auto& c : cases) {
    const TqBackgroundLook look = SectionBackgroundLook(0, "TqButton", c.State);
    EXPECT_EQ(look.Color, c.Color) << c.State;
    EXPECT_EQ(look.Transparency, c.Transparency) << c.State;
    EXPECT_EQ(look.GradientPercent, c.GradientPercent) << c.State;
    EXPECT_EQ(look.ImagePercent, c.ImagePercent) << c.State;
    EXPECT_EQ(look.Gradient,
              c.State == 0 ? &GeneralTable[0].GradientArray : &GeneralTable[0].HotGradientArray);
    TGraphic* expected = c.Pattern ? static_cast<TGraphic*>(PatternTable[0].Img.get()) : Mask(1);
    EXPECT_EQ(look.Image, expected) << c.State;
  }
}

TEST_F(SectionLookTest, ImagesAndTheBorderMaskComeFromTheParentSection) {
  const TqItemLook look = SectionItemLook(1, "TqSpeedButton", 0);
  EXPECT_EQ(look.Background.Image, Mask(1));
  EXPECT_EQ(look.BorderMask, Mask(0));
  EXPECT_EQ(look.BorderTransparentColor, clLime);
}

TEST_F(SectionLookTest, TheBevelTakesItsHotSetForStateOneOnly) {
  // Normal: lowered hard; hot: raised soft.
  const struct {
    int State;
    int Kind;
    bool Soft;
    int Width;
    TColor Base;
    bool Hot;
  } cases[] = {{0, 1, false, 1, clRed, false}, {1, 0, true, 2, clBlue, true}, {2, 1, false, 1, clRed, false}};
  for (const auto& c : cases) {
    const TqBevelLook look = SectionBevelLook(0, c.State);
    EXPECT_EQ(look.Kind, c.Kind) << c.State;
    EXPECT_EQ(look.Soft, c.Soft) << c.State;
    EXPECT_EQ(look.Width, c.Width) << c.State;
    EXPECT_EQ(look.BaseColor, c.Base) << c.State;
    EXPECT_EQ(look.Hot, c.Hot) << c.State;
    EXPECT_EQ(look.FirstColor, clWhite);
    EXPECT_EQ(look.SecondColor, clGray);
  }
}

TEST_F(SectionLookTest, TextColoursOfTheNormalAndTheHotSet) {
  const TqTextLook normal = SectionTextLook(0, false), hot = SectionTextLook(0, true);
  EXPECT_EQ(normal.FontColor, clBlack);
  EXPECT_EQ(normal.Contours, (std::array<TColor, 4>{clRed, -1, -1, -1}));
  EXPECT_EQ(hot.FontColor, clNavy);
  EXPECT_EQ(hot.Contours, (std::array<TColor, 4>{-1, -1, -1, clLime}));
}

TEST_F(SectionLookTest, AnInvalidSectionOrAnInactiveSkinGivesTheDefaultLooks) {
  for (bool active : {true, false}) {
    SkinData.Active = active;
    const int index = active ? 5 : 0;
    const TqItemLook item = SectionItemLook(index, "TqButton", 1);
    EXPECT_EQ(item.BorderMask, nullptr);
    EXPECT_EQ(item.Background.Image, nullptr);
    EXPECT_EQ(item.Background.Gradient, nullptr);
    EXPECT_EQ(item.Bevel.Kind, -1);
    EXPECT_EQ(SectionTextLook(index, true).FontColor, TqTextLook{}.FontColor);
  }
}

}  // namespace
}  // namespace velmora
