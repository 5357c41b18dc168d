// velmora-skin check measures contrast with the WCAG 2 ratio on faces
// painted by the pack's painters: text per state, control edges against the
// form, glyph outlines and check marks; each finding once per family.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../skin/SkinTestUtil.h"
#include "platform/base/IniFiles.h"
#include "tools/skingen/Art.h"
#include "tools/velmora-skin/SkinContrast.h"
#include "tools/velmora-skin/SkinTables.h"
#include "tools/velmora-skin/SkinTool.h"

namespace velmora::test {

namespace {

using skingen::Rgb;
using skingen::TArt;

TEST(ContrastRatioTest, TheWcagFigures) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(clWhite), 1.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(clBlack), 0.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(clBlack, clWhite), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(clWhite, clBlack), 21.0) << "the lighter colour goes on top";
  EXPECT_DOUBLE_EQ(ContrastRatio(Rgb(80, 90, 100), Rgb(80, 90, 100)), 1.0);
  // #767676 is the lightest grey that reaches 4.5:1 on white, #777777 misses it.
  EXPECT_GE(ContrastRatio(Rgb(0x76, 0x76, 0x76), clWhite), 4.5);
  EXPECT_LT(ContrastRatio(Rgb(0x77, 0x77, 0x77), clWhite), 4.5);
  EXPECT_EQ(FormatRatio(4.4999), "4.49:1") << "never rounded up past a threshold";
}

// A skin folder measured: the findings check would print.
class SkinContrastTest : public ::testing::Test {
 protected:
  std::vector<TContrastMeasure> Measure(const std::string& options) {
    dir.Write("Skin/Options.dat", options);
    ini = std::make_unique<TMemIniFile>(dir.PathOf("Skin/Options.dat"));
    index = std::make_unique<TqOptionIndex>(*ini);
    EXPECT_TRUE(tables.Load(*index, dir.PathOf("Skin")));
    return MeasureSkinContrast(tables);
  }
  // The reported measurement of a section, state and key, or none.
  const TContrastMeasure* Find(const std::vector<TContrastMeasure>& all, const char* section,
                               const char* state, TContrastKind kind, const char* key) {
    for (const TContrastMeasure& m : all)
      if (m.Reported && tables.NameOf(m.Section) == section && m.State == state && m.Kind == kind &&
          m.Key == key)
        return &m;
    return nullptr;
  }
  std::vector<TqSkinProblem> Warnings(const std::string& options) {
    Measure(options);
    return CheckSkinContrast(tables);
  }

  TScratchFolder dir;
  std::unique_ptr<TMemIniFile> ini;
  std::unique_ptr<TqOptionIndex> index;
  TSkinTables tables;
};

constexpr const char* kWhiteForm = "[FORM]\nPaintingColor=16777215\n";

TEST_F(SkinContrastTest, TextIsMeasuredOnTheFaceOfEachState) {
  // A light grey label over a white form, its hot colour black.
  const auto all = Measure(std::string(kWhiteForm) +
                           "[TqLabel]\nPaintingTransparency=100\nHotPaintingTransparency=100\n"
                           "FONTCOLOR=12632256\nHOTFONTCOLOR=0\n");
  const TContrastMeasure* normal = Find(all, "TqLabel", "normal", TContrastKind::Text, "FONTCOLOR");
  ASSERT_NE(normal, nullptr);
  EXPECT_NEAR(normal->Ratio, ContrastRatio(Rgb(192, 192, 192), clWhite), 1e-9);
  const TContrastMeasure* hot = Find(all, "TqLabel", "hot", TContrastKind::Text, "HOTFONTCOLOR");
  ASSERT_NE(hot, nullptr);
  EXPECT_DOUBLE_EQ(hot->Ratio, 21.0);
  EXPECT_EQ(Find(all, "TqLabel", "disabled", TContrastKind::Text, "FONTCOLOR"), nullptr)
      << "labels have no skinned disabled caption";

  const auto warnings = CheckSkinContrast(tables);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].Section, "TqLabel");
  EXPECT_EQ(warnings[0].Key, "FONTCOLOR");
  EXPECT_EQ(warnings[0].Line, 6) << "the line of the key";
  EXPECT_FALSE(warnings[0].Error);
  EXPECT_EQ(warnings[0].Message, "normal text contrast 1.81:1 against its face, below 4.50:1");
}

TEST_F(SkinContrastTest, AHotFaceLeftWhiteByDefaultIsMeasuredToo) {
  // Light text on a dark button that sets no hot colour: the hot face is the
  // default white, and the hot text is the default black.
  const auto all = Measure(std::string(kWhiteForm) +
                           "[TqButton]\nPaintingColor=4210752\nFONTCOLOR=15790320\nHOTFONTCOLOR=15790320\n");
  const TContrastMeasure* hot = Find(all, "TqButton", "hot", TContrastKind::Text, "HOTFONTCOLOR");
  ASSERT_NE(hot, nullptr);
  EXPECT_LT(hot->Ratio, 1.2);
  ASSERT_NE(Find(all, "TqButton", "pressed", TContrastKind::Text, "HOTFONTCOLOR"), nullptr);
  const TContrastMeasure* disabled = Find(all, "TqButton", "disabled", TContrastKind::Text, "FONTCOLOR");
  ASSERT_NE(disabled, nullptr);
  const TContrastMeasure* normal = Find(all, "TqButton", "normal", TContrastKind::Text, "FONTCOLOR");
  EXPECT_LT(disabled->Ratio, normal->Ratio) << "a disabled caption is dimmer than the enabled one";
  EXPECT_GT(disabled->Ratio, 1.5);
}

TEST_F(SkinContrastTest, AFamilyIsToldOnceAndAChildThatChangesTheLookAgain) {
  const auto warnings = Warnings(std::string(kWhiteForm) +
                                 "[TqLabel]\nPaintingTransparency=100\nHotPaintingTransparency=100\n"
                                 "FONTCOLOR=12632256\nHOTFONTCOLOR=0\n"
                                 "[TqWebLabel]\nParentClassName=TqLabel\n"
                                 "[TqOtherLabel]\nParentClassName=TqLabel\nHOTFONTCOLOR=15790320\n");
  std::vector<std::string> where;
  for (const TqSkinProblem& p : warnings)
    where.push_back(p.Section + " " + p.Message.substr(0, p.Message.find(' ')));
  EXPECT_EQ(where, (std::vector<std::string>{"TqLabel normal", "TqOtherLabel hot"}));
}

TEST_F(SkinContrastTest, SectionsNoControlPaintsAreNotMeasured) {
  const auto all =
      Measure(std::string(kWhiteForm) + "[Base]\nFONTCOLOR=16777215\n[TqBase]\nParentClassName=Base\n");
  for (const TContrastMeasure& m : all) EXPECT_NE(tables.NameOf(m.Section), "Base");
  EXPECT_NE(Find(all, "TqBase", "normal", TContrastKind::Text, "FONTCOLOR"), nullptr)
      << "measured where a control inherits it";
}

TEST_F(SkinContrastTest, EdgesAgainstTheFormBehindThem) {
  // A white panel on a white form shows no edge; a dark frame does.
  TArt frame(135, 45, Rgb(255, 255, 255), 255);
  for (int s = 0; s < 3; ++s) frame.Frame(s * 45, 0, s * 45 + 45, 45, Rgb(60, 60, 60));
  dir.Write("Skin/frame.bmp", frame.MaskBmp());
  const auto all = Measure(std::string(kWhiteForm) +
                           "[TqPanel]\nPaintingColor=16777215\nHotPaintingColor=16777215\n"
                           "[TqGroupBox]\nPaintingColor=16777215\nBORDERSMASK=frame.bmp\n");
  const TContrastMeasure* bare = Find(all, "TqPanel", "normal", TContrastKind::Edge, "PaintingColor");
  ASSERT_NE(bare, nullptr);
  EXPECT_DOUBLE_EQ(bare->Ratio, 1.0);
  for (const char* state : {"normal", "hot", "pressed"}) {
    const TContrastMeasure* framed = Find(all, "TqGroupBox", state, TContrastKind::Edge, "BORDERSMASK");
    ASSERT_NE(framed, nullptr) << state;
    EXPECT_NEAR(framed->Ratio, ContrastRatio(Rgb(60, 60, 60), clWhite), 1e-9) << state;
  }
}

TEST_F(SkinContrastTest, GlyphOutlinesAndCheckMarks) {
  // 16 x 16 boxes: a pale one and a dark one, the checked picture with a
  // mark of 4 x 4 in the middle.
  auto box = [](TColor frame, TColor mark, bool checked) {
    TArt art(48, 16);
    for (int s = 0; s < 3; ++s) {
      art.Fill(s * 16 + 2, 2, s * 16 + 14, 14, Rgb(255, 255, 255));
      art.Frame(s * 16 + 2, 2, s * 16 + 14, 14, frame);
      if (checked) art.Fill(s * 16 + 6, 6, s * 16 + 10, 10, mark);
    }
    return art.MaskBmp();
  };
  dir.Write("Skin/PaleOff.bmp", box(Rgb(235, 235, 235), 0, false));
  dir.Write("Skin/PaleOn.bmp", box(Rgb(235, 235, 235), Rgb(220, 220, 220), true));
  dir.Write("Skin/DarkOff.bmp", box(Rgb(40, 40, 40), 0, false));
  dir.Write("Skin/DarkOn.bmp", box(Rgb(40, 40, 40), Rgb(20, 20, 20), true));
  const std::string check = "PaintingTransparency=100\nHotPaintingTransparency=100\n";
  const auto all = Measure(std::string(kWhiteForm) + "[TqCheckBox]\n" + check +
                           "GLYPHCHECKED=PaleOn.bmp\nGLYPHUNCHECKED=PaleOff.bmp\n[TqRadioButton]\n" + check +
                           "GLYPHCHECKED=DarkOn.bmp\nGLYPHUNCHECKED=DarkOff.bmp\n");
  const TContrastMeasure* pale = Find(all, "TqCheckBox", "normal", TContrastKind::Glyph, "GLYPHUNCHECKED");
  ASSERT_NE(pale, nullptr);
  EXPECT_NEAR(pale->Ratio, ContrastRatio(Rgb(235, 235, 235), clWhite), 1e-9);
  const TContrastMeasure* paleMark = Find(all, "TqCheckBox", "hot", TContrastKind::CheckMark, "GLYPHCHECKED");
  ASSERT_NE(paleMark, nullptr);
  EXPECT_NEAR(paleMark->Ratio, ContrastRatio(Rgb(220, 220, 220), clWhite), 1e-9)
      << "the mark against the box";
  for (const char* state : {"normal", "hot", "pressed"}) {
    const TContrastMeasure* dark = Find(all, "TqRadioButton", state, TContrastKind::Glyph, "GLYPHUNCHECKED");
    ASSERT_NE(dark, nullptr);
    EXPECT_GE(dark->Ratio, kEdgeContrast);
    const TContrastMeasure* mark =
        Find(all, "TqRadioButton", state, TContrastKind::CheckMark, "GLYPHCHECKED");
    ASSERT_NE(mark, nullptr);
    EXPECT_GE(mark->Ratio, kEdgeContrast);
  }
  for (const TqSkinProblem& p : CheckSkinContrast(tables)) EXPECT_EQ(p.Section, "TqCheckBox") << p.Message;
}

TEST(SkinContrastToolTest, TheShippedSkinsReachEveryThreshold) {
  for (const char* skin : {"Daylight", "Nightfall", "TransSkin01"}) {
    std::ostringstream out, err;
    ASSERT_EQ(RunSkinTool({"contrast", std::string(VELMORA_SOURCE_DIR) + "/skins/" + skin}, out, err), 0)
        << err.str();
    const std::string table = out.str();
    EXPECT_EQ(table.rfind("section\tstate\twhat\tkey\tratio\tneeded\n", 0), 0u);
    EXPECT_GT(std::count(table.begin(), table.end(), '\n'), 100) << skin;
    EXPECT_EQ(table.find(" *"), std::string::npos) << skin << "\n" << table;
  }
}

}  // namespace

}  // namespace velmora::test
