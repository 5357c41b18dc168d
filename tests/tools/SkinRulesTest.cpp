// velmora-skin check: the rules of the skin format that drop what an author
// wrote are warned about, once, at the line that wrote it; gradients whose
// field count is no multiple of five are errors; messages come in line
// order; list says when the skin directory is missing.
#include <gtest/gtest.h>

#include <sstream>

#include "../skin/SkinTestUtil.h"
#include "tools/velmora-skin/SkinCheck.h"
#include "tools/velmora-skin/SkinRules.h"
#include "tools/velmora-skin/SkinTool.h"

namespace velmora::test {

namespace {

std::vector<TqSkinProblem> Check(const std::string& options) {
  TScratchFolder dir;
  dir.Write("Skin/Options.dat", options);
  dir.Write("Skin/back.jpg", JpegBytes(8, 8));
  return CheckSkinFolder(dir.PathOf("Skin"));
}

// The problems that are not about contrast (the fixtures here care little
// for their colours).
std::vector<TqSkinProblem> RuleProblems(const std::string& options) {
  std::vector<TqSkinProblem> out;
  for (TqSkinProblem& p : Check(options))
    if (p.Message.find("contrast") == std::string::npos) out.push_back(std::move(p));
  return out;
}

struct TRuleCase {
  const char* Name;
  const char* Options;
  const char* Section;
  const char* Key;
  int Line;
  const char* Text;
};

const TRuleCase kRuleCases[] = {
    {"HotSharesOver100",
     "[TqButton]\nHotImagePercent=20\nHOTIMAGEFILE=back.jpg\nHotGradientPercent=100\n"
     "HotGradientData=1;2;50;0;0;2;3;50;0;0\n",
     "TqButton", "HotGradientPercent", 4,
     "HotGradientPercent 100 and HotImagePercent 20 add up to 120: above 100 the face is plain "
     "HotPaintingColor"},
    {"SharesOver100",
     "[A]\nGradientPercent=60\nImagePercent=60\nIMAGEFILE=back.jpg\nGradientData=1;2;50;0;0;2;3;50;0;0\n",
     "A", "ImagePercent", 3, "add up to 120"},
    {"ImageShareWithoutImage", "[A]\nImagePercent=30\n", "A", "ImagePercent", 2,
     "ImagePercent 30, but the section has no IMAGEFILE: PaintingColor takes the image's share"},
    {"GradientShareWithoutGradient", "[A]\nHotGradientPercent=40\n", "A", "HotGradientPercent", 2,
     "but the section has no HotGradientData: HotPaintingColor takes the gradient's share"},
    {"MinusOneTakesTheParents", "[P]\nPaintingColor=255\n[C]\nParentClassName=P\nPaintingColor=-1\n", "C",
     "PaintingColor", 5, "\"-1\" counts as missing: the value 255 of [P] is used"},
    {"MinusOneTakesTheDefault", "[C]\nShadowBlur=-1\n", "C", "ShadowBlur", 2,
     "\"-1\" counts as missing: the default \"6\" is used"},
    {"ContourUnderAParentsContour", "[P]\nTCLEFT=255\n[C]\nParentClassName=P\nTCLEFT=-1\n", "C", "TCLEFT", 5,
     "the value 255 of [P] is used, and that contour is drawn"},
    {"QuestionMarkParent", "[C]\nParentClassName=?\n", "C", "ParentClassName", 2,
     "\"?\" counts as no parent"},
    {"ShadowColorIsNotInherited", "[P]\nShadowColor=255\n[C]\nParentClassName=P\nShadowEnabled=TRUE\n", "C",
     "ShadowEnabled", 5, "ShadowColor is not inherited: the shadow is black (0), not the colour [P] gives"},
    {"EmptyGradientField", "[A]\nGradientData=1;2;;50;0;0\n", "A", "GradientData", 2,
     "an empty field between two ';' is skipped"},
    {"FirstDirection", "[A]\nGradientData=1;2;100;2;0\n", "A", "GradientData", 2,
     "direction 2 of the first band paints no gradient at all"},
    {"LaterDirection", "[A]\nGradientData=1;2;50;0;0;2;3;50;1;0\n", "A", "GradientData", 2,
     "band 2: direction 1 has no effect"},
    {"FifthField", "[A]\nGradientData=1;2;100;0;7\n", "A", "GradientData", 2,
     "band 1: the fifth field (7) is not read"},
    {"PercentByte", "[A]\nGradientData=1;2;300;0;0;2;3;0;0;0\n", "A", "GradientData", 2,
     "band 1: percent 300 is taken as 44"},
    {"BandsPastTheEnd", "[A]\nGradientData=1;2;80;0;0;2;3;80;0;0;3;4;0;0;0\n", "A", "GradientData", 2,
     "band 3 paints nothing: the bands before it reach the end already"},
    {"LastBandRunsOn", "[A]\nGradientData=1;2;30;0;0;2;3;30;0;0\n", "A", "GradientData", 2,
     "band 2: the last band runs to the end, so its 30 % become 70 %"},
};

class SkinRulesTest : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(SkinRulesTest, WarnsOnceAtTheLineThatWroteIt) {
  const TRuleCase& c = GetParam();
  int found = 0;
  for (const TqSkinProblem& p : RuleProblems(c.Options)) {
    if (p.Message.find(c.Text) == std::string::npos) continue;
    ++found;
    EXPECT_FALSE(p.Error) << p.Message;
    EXPECT_EQ(p.Section, c.Section);
    EXPECT_EQ(p.Key, c.Key);
    EXPECT_EQ(p.Line, c.Line) << p.Message;
  }
  EXPECT_EQ(found, 1) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Rules, SkinRulesTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SkinRulesFamilyTest, WhatAFamilyInheritsIsToldWhereItIsWritten) {
  const auto problems = RuleProblems(
      "[TqButton]\nGradientPercent=70\nImagePercent=50\nIMAGEFILE=back.jpg\n"
      "GradientData=1;2;50;0;0;2;3;50;0;0\n"
      "[TqBitBtn]\nParentClassName=TqButton\n[TqSpeedButton]\nParentClassName=TqButton\nShowFocus=FALSE\n");
  ASSERT_EQ(problems.size(), 1u) << problems[0].Message;
  EXPECT_EQ(problems[0].Section, "TqButton");
}

TEST(SkinRulesFamilyTest, WellFormedValuesDrawNoWarning) {
  EXPECT_TRUE(
      RuleProblems("[A]\nGradientPercent=80\nImagePercent=20\nIMAGEFILE=back.jpg\n"
                   "GradientData=1;2;50;0;0;2;3;50;0;0\nTCLEFT=-1\n"
                   "HotGradientData=8421504;16777215;82;0;0;16777215;8421504;17;0;0;8421504;8421504;0;0;0\n")
          .empty());
}

TEST(SkinGradientFieldsTest, FieldsAsTheParserSeesThem) {
  bool empty = false;
  EXPECT_EQ(GradientFields(";1;;2;", &empty), (std::vector<std::string_view>{"1", "2"}));
  EXPECT_TRUE(empty);
  EXPECT_EQ(GradientFields(";;1;2", &empty).size(), 2u);
  EXPECT_FALSE(empty) << "leading separators make no field";
  EXPECT_TRUE(GradientFields(" ").size() == 1 && GradientFields("").empty());
}

TEST(SkinCheckGradientTest, AFieldCountOfNoMultipleOfFiveIsAnError) {
  int found = 0;
  for (const TqSkinProblem& p : Check("[A]\nGradientData=1;2;100;0;0;5;6\n"))
    if (p.Message.find("7 fields; a gradient is bands of five, and the last 2 would be dropped") !=
        std::string::npos) {
      ++found;
      EXPECT_TRUE(p.Error);
      EXPECT_EQ(p.Line, 2);
    }
  EXPECT_EQ(found, 1);
}

TEST(SkinCheckOrderTest, MessagesComeInLineOrder) {
  // Duplicates are found while reading, loops and image files after the
  // keys, contrast last: printed, they follow the file.
  const auto problems = Check(
      "[B]\nParentClassName=A\nPaintingColor=x\n[A]\nParentClassName=B\nBordersMask=missing.bmp\n"
      "PaintingColor=y\nPaintingColor=1\n[TqButton]\nFONTCOLOR=16777215\nPaintingColor=16777215\n");
  ASSERT_GE(problems.size(), 5u);
  for (size_t i = 1; i < problems.size(); ++i)
    EXPECT_LE(problems[i - 1].Line, problems[i].Line) << FormatProblem(problems[i - 1]) << "\n"
                                                      << FormatProblem(problems[i]);
}

TEST(SkinToolListTest, AMissingSkinDirectoryIsAnError) {
  TScratchFolder dir;
  dir.Write("file.txt", std::string("x"));
  for (const std::string& path : {dir.PathOf("absent"), dir.PathOf("file.txt")}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunSkinTool({"list", path}, out, err), 1);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("no skin directory " + path), std::string::npos) << err.str();
  }
  std::ostringstream out, err;
  dir.MakeFolder("empty");
  EXPECT_EQ(RunSkinTool({"list", dir.PathOf("empty")}, out, err), 0) << "an empty directory has no skins";
}

}  // namespace

}  // namespace velmora::test
