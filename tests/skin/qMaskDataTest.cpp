// The skin tables' lookups: case rules, -1 handling, the active flag and
// inheritance along ParentClassName, loops included.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qMaskData.h"

namespace velmora {
namespace {

// A row of the general table cut down to what inheritance needs: its own name and the parent's.
struct Row {
  const char* section;
  const char* parent;
};

struct Image {
  const char* section;  // stored as given: the loaders store upper case
  const char* property;
};

// Fills the global tables directly, without a loader, so the lookups are tested on rows whose
// order and spelling the test decides. Shutdown on both sides keeps tests from seeing each other's
// rows.
class SkinTables : public ::testing::Test {
 protected:
  void SetUp() override { SkinData.Shutdown(); }
  void TearDown() override { SkinData.Shutdown(); }

  // Appends in the order given, so the position in a list is the index a lookup must return. Names
  // are stored unchanged; a test that wants a hit must write the image sections in upper case
  // itself.
  void Fill(std::initializer_list<Row> rows, std::initializer_list<Image> masks,
            std::initializer_list<Image> patterns = {}) {
    for (const Row& r : rows) {
      TqGeneralData& row = GeneralTable.emplace_back();
      row.SectionName = r.section;
      row.ParentClassName = r.parent;
    }
    for (const Image& m : masks) {
      TqMaskData& entry = MaskTable.emplace_back();
      entry.Bmp = std::make_unique<TBitmap>(2, 2);
      entry.SectionName = m.section;
      entry.PropertyName = m.property;
    }
    for (const Image& p : patterns) {
      TqPatternData& entry = PatternTable.emplace_back();
      entry.Img = std::make_unique<TJPEGImage>();
      entry.SectionName = p.section;
      entry.PropertyName = p.property;
    }
    // Set last, as a store would be once its tables are complete; without it the lookups answer
    // -1.
    SkinData.Active = true;
  }

  // The mask lookup as a control does it: section first, then its image.
  int MaskOf(const char* section, const char* property) {
    return FindMaskIndex(FindSectionIndex(section), section, property);
  }
};

TEST_F(SkinTables, FindSectionIndexIgnoresCaseAndTheFirstRowWins) {
  // Rows 1 and 2 differ in case alone, so they are the same section to the lookup. Row 1 is the
  // answer for every spelling.
  Fill({{"FORM", ""}, {"TqButton", ""}, {"TQBUTTON", ""}}, {});
  EXPECT_EQ(FindSectionIndex("TqButton"), 1);
  EXPECT_EQ(FindSectionIndex("tqbutton"), 1);
  EXPECT_EQ(FindSectionIndex("TQBUTTON"), 1);
  EXPECT_EQ(FindSectionIndex("form"), 0);
  // A name that is one letter short is no match: names are compared whole, not by prefix.
  EXPECT_EQ(FindSectionIndex("TqButto"), -1);
  EXPECT_EQ(FindSectionIndex(""), -1);
}

// The tables are full and index 0 exists in each of them, so the flag alone accounts for the
// refusals.
TEST_F(SkinTables, AnInactiveStoreAnswersNothing) {
  Fill({{"TqButton", ""}}, {{"TQBUTTON", "BORDERSMASK"}}, {{"TQBUTTON", "IMAGEFILE"}});
  SkinData.Active = false;
  EXPECT_EQ(FindSectionIndex("TqButton"), -1);
  EXPECT_EQ(FindMaskIndex(0, "TqButton", "BORDERSMASK"), -1);
  EXPECT_EQ(FindPatternIndex(0, "TqButton", "IMAGEFILE"), -1);
  EXPECT_FALSE(SectionIndexValid(0));
  EXPECT_FALSE(MaskIndexValid(0));
  EXPECT_FALSE(PatternIndexValid(0));
}

TEST_F(SkinTables, EmptyTablesAnswerMinusOne) {
  // Active is on here, so the answers come from the empty tables and not from the flag.
  SkinData.Active = true;
  EXPECT_EQ(FindSectionIndex("TqButton"), -1);
  EXPECT_EQ(FindMaskIndex(0, "TqButton", "BORDERSMASK"), -1);
  EXPECT_FALSE(SectionIndexValid(0));
  EXPECT_FALSE(MaskIndexValid(0));
}

// The lookups read an index of the tables: tables filled after the store
// became active are indexed before the next lookup, and every change of the
// tables' state starts a new generation.
TEST_F(SkinTables, LookupsFollowTablesFilledLaterAndGenerationsCount) {
  SkinData.Active = true;
  const uint64_t first = SkinData.Generation();
  EXPECT_EQ(FindSectionIndex("TqButton"), -1);
  GeneralTable.emplace_back().SectionName = "TqButton";
  TqMaskData& mask = MaskTable.emplace_back();
  mask.SectionName = "TQBUTTON";
  mask.PropertyName = "BORDERSMASK";
  EXPECT_EQ(FindSectionIndex("tqbutton"), 0);
  EXPECT_EQ(FindMaskIndex(0, "TqButton", "BORDERSMASK"), 0);
  EXPECT_GT(SkinData.Generation(), first);
  const uint64_t filled = SkinData.Generation();
  SkinData.TablesChanged();
  EXPECT_GT(SkinData.Generation(), filled);
  const uint64_t changed = SkinData.Generation();
  SkinData.Active = false;
  EXPECT_GT(SkinData.Generation(), changed);
}

TEST_F(SkinTables, IndexValidityTable) {
  // The tables differ in length, two rows against one mask, so index 1 is valid for a section and
  // invalid for a mask. That shows each check measures its own table.
  Fill({{"A", ""}, {"B", ""}}, {{"A", "BORDERSMASK"}});
  struct Case {
    int index;
    bool section, mask;
  };
  const Case cases[] = {
      {-1, false, false}, {0, true, true}, {1, true, false}, {2, false, false}, {-1000, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SectionIndexValid(c.index), c.section) << c.index;
    EXPECT_EQ(MaskIndexValid(c.index), c.mask) << c.index;
  }
}

TEST_F(SkinTables, MaskLookupArgumentsThatGiveNothing) {
  Fill({{"TqButton", ""}}, {{"TQBUTTON", "BORDERSMASK"}});
  // The valid call comes first as a yardstick; the calls after it change one argument at a time.
  EXPECT_EQ(FindMaskIndex(0, "TqButton", "BORDERSMASK"), 0);
  EXPECT_EQ(FindMaskIndex(-1, "TqButton", "BORDERSMASK"), -1);
  // The table has one row, so 1 is just past its end.
  EXPECT_EQ(FindMaskIndex(1, "TqButton", "BORDERSMASK"), -1);
  // The index is valid, yet an empty section name still finds nothing.
  EXPECT_EQ(FindMaskIndex(0, "", "BORDERSMASK"), -1);
  EXPECT_EQ(FindMaskIndex(0, "TqButton", "BordersMask"), -1);  // keys are stored upper case
  EXPECT_EQ(FindMaskIndex(0, "TqButton", "GLYPHMASK"), -1);
}

// Inheritance and loops, as (rows, images, asked section, key) -> index.
struct ChainCase {
  const char* what;
  std::vector<Row> rows;
  std::vector<Image> masks;
  const char* section;
  const char* property;
  int expected;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its
// description and not as raw bytes.
void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.what;
}

class MaskChains : public SkinTables, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(MaskChains, Lookup) {
  const ChainCase& c = GetParam();
  for (const Row& r : c.rows) {
    TqGeneralData& row = GeneralTable.emplace_back();
    row.SectionName = r.section;
    row.ParentClassName = r.parent;
  }
  // No bitmaps are created: the lookup goes by the two keys, and these cases ask for the index
  // alone.
  for (const Image& m : c.masks) {
    TqMaskData& entry = MaskTable.emplace_back();
    entry.SectionName = m.section;
    entry.PropertyName = m.property;
  }
  SkinData.Active = true;
  EXPECT_EQ(MaskOf(c.section, c.property), c.expected) << c.what;
}

// The walk tries the section's own image, then goes to its parent. For "c" the chain is C, B, A;
// image 0 belongs to X, so the answer is 1. A parent must have a row: "Nowhere" has an image but
// no row, hence -1. Loops must end even when they start above the asked section or close in
// another letter case, but an image inside a loop is still found: A, B, C gives 0. The long chain
// visits twelve sections, so a small depth limit would fail it.
INSTANTIATE_TEST_SUITE_P(
    Inheritance, MaskChains,
    ::testing::Values(
        ChainCase{
            "own image", {{"TqButton", ""}}, {{"TQBUTTON", "BORDERSMASK"}}, "TqButton", "BORDERSMASK", 0},
        ChainCase{"own image before the parent's",
                  {{"TqButton", ""}, {"TqBitBtn", "TqButton"}},
                  {{"TQBUTTON", "BORDERSMASK"}, {"TQBITBTN", "BORDERSMASK"}},
                  "TqBitBtn",
                  "BORDERSMASK",
                  1},
        ChainCase{"parent's image",
                  {{"TqButton", ""}, {"TqBitBtn", "TqButton"}},
                  {{"TQBUTTON", "BORDERSMASK"}},
                  "TqBitBtn",
                  "BORDERSMASK",
                  0},
        ChainCase{"grandparent's image, parent named in another case",
                  {{"A", ""}, {"B", "a"}, {"C", "b"}},
                  {{"X", "GLYPHMASK"}, {"A", "GLYPHMASK"}},
                  "c",
                  "GLYPHMASK",
                  1},
        ChainCase{"parent missing from the table",
                  {{"B", "Nowhere"}},
                  {{"NOWHERE", "GLYPHMASK"}},
                  "B",
                  "GLYPHMASK",
                  -1},
        ChainCase{"no parent, no image", {{"A", ""}}, {{"B", "GLYPHMASK"}}, "A", "GLYPHMASK", -1},
        ChainCase{"section naming itself", {{"TqButton", "TqButton"}}, {}, "TqButton", "BORDERSMASK", -1},
        ChainCase{"section naming itself in another case",
                  {{"TqButton", "TQBUTTON"}},
                  {},
                  "TqButton",
                  "BORDERSMASK",
                  -1},
        ChainCase{"two sections naming each other", {{"A", "B"}, {"B", "A"}}, {}, "A", "BORDERSMASK", -1},
        ChainCase{
            "loop further up the chain", {{"A", "B"}, {"B", "C"}, {"C", "b"}}, {}, "A", "BORDERSMASK", -1},
        ChainCase{"loop with the image inside it",
                  {{"A", "B"}, {"B", "C"}, {"C", "B"}},
                  {{"C", "BORDERSMASK"}},
                  "A",
                  "BORDERSMASK",
                  0},
        ChainCase{"image twelve sections up",
                  {{"S0", "S1"},
                   {"S1", "S2"},
                   {"S2", "S3"},
                   {"S3", "S4"},
                   {"S4", "S5"},
                   {"S5", "S6"},
                   {"S6", "S7"},
                   {"S7", "S8"},
                   {"S8", "S9"},
                   {"S9", "S10"},
                   {"S10", "S11"},
                   {"S11", ""}},
                  {{"S11", "GLYPHMASK"}},
                  "S0",
                  "GLYPHMASK",
                  0},
        ChainCase{"loop of eleven sections",
                  {{"S0", "S1"},
                   {"S1", "S2"},
                   {"S2", "S3"},
                   {"S3", "S4"},
                   {"S4", "S5"},
                   {"S5", "S6"},
                   {"S6", "S7"},
                   {"S7", "S8"},
                   {"S8", "S9"},
                   {"S9", "S10"},
                   {"S10", "s0"}},
                  {},
                  "S0",
                  "GLYPHMASK",
                  -1},
        ChainCase{"image entries keep their stored case",
                  {{"TqButton", ""}},
                  {{"TqButton", "BORDERSMASK"}},
                  "TqButton",
                  "BORDERSMASK",
                  -1}));

TEST_F(SkinTables, PatternLookupFollowsTheSameRules) {
  // MDIFORM has no pattern and names its parent "Form"; the row FORM matches without case and its
  // pattern has index 0. Row 2 names itself in another case, so its lookup must end with -1.
  Fill({{"FORM", ""}, {"MDIFORM", "Form"}, {"Loop", "LOOP"}}, {}, {{"FORM", "IMAGEFILE"}});
  EXPECT_EQ(FindPatternIndex(1, "MDIFORM", "IMAGEFILE"), 0);
  EXPECT_EQ(FindPatternIndex(1, "MDIFORM", "HOTIMAGEFILE"), -1);
  EXPECT_EQ(FindPatternIndex(2, "Loop", "IMAGEFILE"), -1);
  // A pattern for FORM exists, but an invalid section index is refused before the name can help.
  EXPECT_EQ(FindPatternIndex(-1, "FORM", "IMAGEFILE"), -1);
  EXPECT_TRUE(PatternIndexValid(0));
  EXPECT_FALSE(PatternIndexValid(1));
}

TEST_F(SkinTables, ClearingEmptiesTheListsAndShutdownEverything) {
  Fill({{"A", ""}}, {{"A", "BORDERSMASK"}, {"A", "GLYPHMASK"}}, {{"A", "IMAGEFILE"}});
  // Clears one list and leaves the others, so the pattern is still there until Shutdown.
  ClearMaskTable();
  EXPECT_TRUE(MaskTable.empty());
  EXPECT_EQ(PatternTable.size(), 1u);
  // Given a value so that the check for an empty path after Shutdown means something.
  SkinData.SkinPath = "/skins/A\\";
  SkinData.Shutdown();
  EXPECT_TRUE(GeneralTable.empty());
  EXPECT_TRUE(PatternTable.empty());
  EXPECT_FALSE(SkinData.Active);
  EXPECT_TRUE(SkinData.SkinPath.empty());
}

TEST_F(SkinTables, OneManagerIsRegistered) {
  // Made-up addresses: the registration is checked by comparing pointers, so no manager object is
  // needed. Such a pointer must not be dereferenced, which is why the test also unregisters it
  // before the end.
  auto* first = reinterpret_cast<TqSkinManager*>(0x1000);
  auto* second = reinterpret_cast<TqSkinManager*>(0x2000);
  EXPECT_TRUE(SkinData.RegisterManager(first));
  // Registering the same manager again succeeds and changes nothing; a second one is refused while
  // the first is there.
  EXPECT_TRUE(SkinData.RegisterManager(first));
  EXPECT_FALSE(SkinData.RegisterManager(second));
  EXPECT_EQ(SkinData.Manager, first);
  SkinData.UnregisterManager(second);  // not the registered one: nothing changes
  EXPECT_EQ(SkinData.Manager, first);
  SkinData.UnregisterManager(first);
  EXPECT_EQ(SkinData.Manager, nullptr);
}

TEST(SectionNameTest, UpperCaseAndComparisonAreAscii) {
  EXPECT_EQ(SkinUpperCase("TqButton_1"), "TQBUTTON_1");
  // These two bytes are one accented letter in UTF-8. Changing either of them alone could break
  // the character, so the conversion leaves them be.
  EXPECT_EQ(SkinUpperCase("\xc3\xa9"), "\xc3\xa9");  // bytes above ASCII stay as they are
  EXPECT_TRUE(SameSectionName("ScrollSliderH", "SCROLLSLIDERH"));
  // The shorter name is a prefix of the longer one, which must not count as equal.
  EXPECT_FALSE(SameSectionName("Form", "Forms"));
}

}  // namespace
}  // namespace velmora
