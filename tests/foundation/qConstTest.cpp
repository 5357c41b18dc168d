#include <gtest/gtest.h>

#include <set>

#include "foundation/qConst.h"
#include "foundation/qMessages.h"

namespace velmora {
namespace {

// Ordinals count from 0, so a new enumerator placed before one of these shifts it and fails the
// check. pdCustom at 6, for example, needs exactly six values ahead of it when none has an
// explicit number.
TEST(EnumerationTest, OrdinalsFollowDeclarationOrder) {
  EXPECT_EQ(cbLoweredHard, 4);
  EXPECT_EQ(ebAsBottomBorder, 4);
  EXPECT_EQ(pdCustom, 6);
  EXPECT_EQ(hsNone, 5);
  EXPECT_EQ(shCustom, 9);
  EXPECT_EQ(sclTopRight, 3);
  EXPECT_EQ(calRight, 1);
  EXPECT_EQ(soDefault, 10);
  EXPECT_EQ(soShowNA, 8);
  EXPECT_EQ(pwaLeft, 1);
  EXPECT_EQ(dowLocaleDefault, 7);
  EXPECT_EQ(dgGrayed, 1);
}

TEST(EnumerationTest, SetsHoldTheirMembers) {
  TModeSelection mode{msColor};
  EXPECT_TRUE(mode.Contains(msColor));
  EXPECT_FALSE(mode.Contains(msBorder));
  TDaysOfWeek weekend{dowSaturday, dowSunday};
  EXPECT_TRUE(weekend.Contains(dowSunday));
  EXPECT_FALSE(weekend.Contains(dowMonday));
}

// The argument of VelmoraEnumInfo() only selects the enumeration: cbNone is passed, yet the name
// of cbLoweredHard can be asked for. Names and values must match in both directions.
TEST(EnumerationTest, ValueNamesForFormData) {
  EXPECT_EQ(VelmoraEnumInfo(cbNone).NameOf(cbLoweredHard), "cbLoweredHard");
  EXPECT_EQ(VelmoraEnumInfo(ebNone).ValueOf("ebAsTopBorder"), ebAsTopBorder);
  EXPECT_EQ(VelmoraEnumInfo(soHide).NameOf(soDefault), "soDefault");
  // Ten names for the ordinals 0 to 9, in step with shCustom being 9 above.
  EXPECT_EQ(VelmoraEnumInfo(shSimply).Names.size(), 10u);
  EXPECT_EQ(VelmoraEnumInfo(dowMonday).NameOf(dowLocaleDefault), "dowLocaleDefault");
}

// Colours keep red in the lowest byte and blue in the third, so clRed is 0x0000FF and not
// 0xFF0000.
TEST(ColourTest, NamedColoursKeepTheirValues) {
  EXPECT_EQ(clRed, 0x0000FF);
  EXPECT_EQ(clBlue, 0xFF0000);
  EXPECT_EQ(clFuchsia, 0xFF00FF);
  EXPECT_EQ(SkinTransparentColor, clFuchsia);
  // System colours carry the high bit with the system colour index below it, here 15 and 24. The
  // cast lets them be compared as unsigned numbers.
  EXPECT_EQ(static_cast<uint32_t>(clBtnFace), 0x8000000Fu);
  EXPECT_EQ(static_cast<uint32_t>(clInfoBk), 0x80000018u);
  EXPECT_EQ(clNone, 0x1FFFFFFF);
}

// Every code of each set, written out from the set's definition.
std::set<int> Codes(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> out;
  // Both ends belong to the range, so {110, 110} yields the one code 110.
  for (auto [first, last] : ranges)
    for (int v = first; v <= last; ++v) out.insert(v);
  return out;
}

TEST(KindSetTest, MembershipOverTheWholeRange) {
  struct Case {
    const char* name;
    const TqKindSet& set;
    std::set<int> members;
  };
  const Case cases[] = {
      {"NoHotKinds", NoHotKinds, Codes({{51, 74}, {110, 110}, {141, 161}})},
      {"NoShadowKinds", NoShadowKinds, Codes({{57, 57}, {74, 74}, {110, 110}, {141, 141}, {151, 151}})},
      {"ContainerKinds", ContainerKinds, Codes({{51, 68}, {151, 151}})},
      {"SeeThroughKinds", SeeThroughKinds,
       Codes({{51, 68}, {91, 95}, {141, 141}, {151, 151}, {161, 161}, {165, 165}})},
      {"SoftKinds", SoftKinds, Codes({{1, 140}, {150, 200}})},
      {"EditKinds", EditKinds, Codes({{1, 15}})},
      {"ComboBoxKinds", ComboBoxKinds, Codes({{11, 15}})},
      {"FollowerKinds", FollowerKinds, Codes({{1, 1}, {9, 9}, {58, 58}})},
      {"CheckKinds", CheckKinds, Codes({{31, 33}})},
      {"PanelKinds", PanelKinds, Codes({{51, 57}, {68, 68}})},
      {"ButtonKinds", ButtonKinds, Codes({{91, 95}})},
      {"GaugeKinds", GaugeKinds, Codes({{161, 161}, {165, 165}})},
      {"FadingKinds", FadingKinds, Codes({{91, 95}, {165, 165}})},
      {"RepaintOnMoveKinds", RepaintOnMoveKinds, Codes({{31, 33}, {58, 58}, {91, 95}, {165, 165}})},
  };
  for (const Case& c : cases) {
    for (int code = -300; code <= 600; ++code)
      EXPECT_EQ(c.set.Contains(code), c.members.count(code) == 1) << c.name << " code " << code;
  }
}

TEST(KindSetTest, CodesAbove255AreNeverMembers) {
  // 256 + 60 would alias 60 in a set that wraps; it must not.
  for (const TqKindSet* set : {&NoHotKinds, &ContainerKinds, &SoftKinds}) {
    EXPECT_FALSE(set->Contains(256 + 60));
    EXPECT_FALSE(set->Contains(256));
    EXPECT_FALSE(set->Contains(1 << 20));
  }
  // The same rule has to hold for each integer type handed in. The value must be checked before it
  // is narrowed: -196 + 256 is 60, a member, so a cast to a byte would wrongly accept it.
  EXPECT_FALSE(SoftKinds.Contains(uint32_t{256 + 60}));
  EXPECT_FALSE(SoftKinds.Contains(int64_t{-196}));
  EXPECT_TRUE(SoftKinds.Contains(uint8_t{60}));
  EXPECT_FALSE(SoftKinds.Contains(0));
  EXPECT_FALSE(SoftKinds.Contains(kind::None));
  EXPECT_TRUE(SoftKinds.Contains(kind::DateEdit));
  EXPECT_FALSE(SoftKinds.Contains(kind::CustomTabControl));
}

// Ties the named kind codes to the sets, which the sweep above checks by bare number only.
// Renumbering a kind can move it into or out of a family without any change to the sets.
TEST(KindCodeTest, FamiliesSitInTheirRanges) {
  EXPECT_TRUE(ContainerKinds.Contains(kind::Panel));
  EXPECT_TRUE(ContainerKinds.Contains(kind::CustomPanel));
  EXPECT_TRUE(ContainerKinds.Contains(kind::StatusBar));
  // A group box is not in this set, although the name suggests a container; code that tests for
  // containers must treat it separately.
  EXPECT_FALSE(ContainerKinds.Contains(kind::GroupBox));
  EXPECT_TRUE(NoShadowKinds.Contains(kind::TabSheet));
  EXPECT_TRUE(SeeThroughKinds.Contains(kind::Button));
  EXPECT_TRUE(NoHotKinds.Contains(kind::ScrollBar));
  EXPECT_FALSE(NoHotKinds.Contains(kind::TrackBar));
}

TEST(MessageTest, NumbersAndNames) {
  struct Case {
    uint32_t msg;
    uint32_t number;
    const char* name;
  };
  // The EM and CM numbers of a pair are not a fixed distance apart: 0x1E for SOFTCONTROLS, 0x28
  // for SHADOWENABLED and 0x32 for ASSIGN. One cannot be computed from the other by a single
  // offset.
  const Case cases[] = {
      {QM_QUERYSTYLE, 0xA000, "QM_QUERYSTYLE"},
      {QM_SETBGCHANGED, 0xA401, "QM_SETBGCHANGED"},
      {QM_SKINCHANGED, 0xA402, "QM_SKINCHANGED"},
      {QM_SKINREMOVED, 0xA403, "QM_SKINREMOVED"},
      {QM_SKINCHANGING, 0xA404, "QM_SKINCHANGING"},
      {QM_GETPROVIDER, 0xA406, "QM_GETPROVIDER"},
      {QM_REPAINT, 0xA407, "QM_REPAINT"},
      {QM_GETCACHE, 0xA408, "QM_GETCACHE"},
      {QM_SECTIONCHANGED, 0xA409, "QM_SECTIONCHANGED"},
      {QM_PARENTBGCHANGED, 0xA40A, "QM_PARENTBGCHANGED"},
      {QM_POSCHANGED, 0xA40B, "QM_POSCHANGED"},
      {QM_EM_SOFTCONTROLS, 0xA415, "QM_EM_SOFTCONTROLS"},
      {QM_EM_PAINTCOLOR, 0xA41F, "QM_EM_PAINTCOLOR"},
      {QM_EM_BORDERTOPCOLOR, 0xA421, "QM_EM_BORDERTOPCOLOR"},
      {QM_EM_BORDERBOTTOMCOLOR, 0xA422, "QM_EM_BORDERBOTTOMCOLOR"},
      {QM_EM_PAINTBEVEL, 0xA423, "QM_EM_PAINTBEVEL"},
      {QM_EM_SELCOLOR, 0xA424, "QM_EM_SELCOLOR"},
      {QM_EM_SELBORDERWIDTH, 0xA425, "QM_EM_SELBORDERWIDTH"},
      {QM_EM_SELBORDERBEVEL, 0xA426, "QM_EM_SELBORDERBEVEL"},
      {QM_EM_SHADOWENABLED, 0xA429, "QM_EM_SHADOWENABLED"},
      {QM_EM_SHADOWCOLOR, 0xA42A, "QM_EM_SHADOWCOLOR"},
      {QM_EM_SHADOWTRANSPARENCY, 0xA42B, "QM_EM_SHADOWTRANSPARENCY"},
      {QM_EM_SHADOWOFFSET, 0xA42C, "QM_EM_SHADOWOFFSET"},
      {QM_EM_SHADOWBLUR, 0xA42D, "QM_EM_SHADOWBLUR"},
      {QM_EM_SHADOWREFRESH, 0xA42E, "QM_EM_SHADOWREFRESH"},
      {QM_EM_ASSIGN, 0xA432, "QM_EM_ASSIGN"},
      {QM_CM_SOFTCONTROLS, 0xA433, "QM_CM_SOFTCONTROLS"},
      {QM_CM_PAINTCOLOR, 0xA43D, "QM_CM_PAINTCOLOR"},
      {QM_CM_BACKGROUND, 0xA447, "QM_CM_BACKGROUND"},
      {QM_CM_SHADOWENABLED, 0xA451, "QM_CM_SHADOWENABLED"},
      {QM_CM_SHADOWCOLOR, 0xA452, "QM_CM_SHADOWCOLOR"},
      {QM_CM_SHADOWTRANSPARENCY, 0xA453, "QM_CM_SHADOWTRANSPARENCY"},
      {QM_CM_SHADOWOFFSET, 0xA454, "QM_CM_SHADOWOFFSET"},
      {QM_CM_SHADOWBLUR, 0xA455, "QM_CM_SHADOWBLUR"},
      {QM_CM_SHADOWREFRESH, 0xA456, "QM_CM_SHADOWREFRESH"},
      {QM_CM_ASSIGN, 0xA464, "QM_CM_ASSIGN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.msg, c.number) << c.name;
    EXPECT_EQ(MessageName(c.msg), c.name);
    EXPECT_TRUE(IsPackMessage(c.msg)) << c.name;
    EXPECT_TRUE(QM_RESERVED_RANGE.Contains(c.msg)) << c.name;
  }
  // A number without a name gives an empty text, both for a gap among the skin messages (0xA405)
  // and for a message of another family (0x000F).
  EXPECT_EQ(MessageName(0xA405), "");
  EXPECT_EQ(MessageName(0x000F), "");
}

// Takes the first and last number of the skin, EM and CM ranges and the numbers just outside. The
// three ranges join without a gap or overlap: 0xA414 is the last skin message and 0xA415 the first
// EM one. The query range stands apart at 0xA000.
TEST(MessageTest, RangesSplitTheFamily) {
  struct Case {
    uint32_t msg;
    bool query, skin, em, cm;
  };
  const Case cases[] = {
      {0xA000, true, false, false, false},  {0xA001, false, false, false, false},
      {0xA400, false, false, false, false}, {0xA401, false, true, false, false},
      {0xA414, false, true, false, false},  {0xA415, false, false, true, false},
      {0xA432, false, false, true, false},  {0xA433, false, false, false, true},
      {0xA464, false, false, false, true},  {0xA465, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QM_QUERY_RANGE.Contains(c.msg), c.query) << std::hex << c.msg;
    EXPECT_EQ(QM_SKIN_RANGE.Contains(c.msg), c.skin) << std::hex << c.msg;
    EXPECT_EQ(QM_EM_RANGE.Contains(c.msg), c.em) << std::hex << c.msg;
    EXPECT_EQ(QM_CM_RANGE.Contains(c.msg), c.cm) << std::hex << c.msg;
    // IsPackMessage() must be exactly the union of the four ranges, so a range that grows has to
    // be reflected there too.
    EXPECT_EQ(IsPackMessage(c.msg), c.query || c.skin || c.em || c.cm) << std::hex << c.msg;
  }
}

// These are process-wide variables, so a test run earlier in the same process must not leave them
// changed.
TEST(MessageTest, ProtocolGlobalsStartEmpty) {
  EXPECT_FALSE(SkinUpdating);
  EXPECT_EQ(ParentCache.Bmp, nullptr);
  EXPECT_FALSE(ParentCache.Ready);
  EXPECT_TRUE(ChangedSection.empty());
}

}  // namespace
}  // namespace velmora
