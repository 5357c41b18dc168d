/*
 * Checks the path and file name helpers and the number text helpers that depend on the locale. The
 * path tests that need real entries work in a temporary folder made anew for each test, since the
 * results depend on what is on disk. The number tests set the separators they rely on first, so
 * the machine's own locale does not decide the outcome.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/qUtils.h"
#include "platform/base/FormatSettings.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Only the end of the text is touched: a final slash is replaced rather than followed by a
// backslash, while the slash inside "a/b" stays. Empty text stays empty, as a lone backslash would
// mean the root.
TEST(WithTrailingBackslashTest, Table) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", ""},    {"C", "C:\\"},    {"Skins", "Skins\\"}, {"Skins\\", "Skins\\"}, {"Skins/", "Skins\\"},
      {"/", "\\"}, {"a/b", "a/b\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithTrailingBackslash(c.in), c.out) << "'" << c.in << "'";
}

TEST(IsValidFileNameTest, Table) {
  struct Case {
    const char* name;
    bool valid;
  };
  // The separator and the space are accepted, so a relative path passes as well as a bare name.
  const Case cases[] = {
      {"", false},    {"a.bmp", true}, {"a<b", false}, {"a>b", false},        {"a\"b", false},
      {"a[b", false}, {"a]b", false},  {"a|b", false}, {"dir/a b.txt", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidFileName(c.name), c.valid) << "'" << c.name << "'";
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/velmora-qutils-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the file is complete on disk when
  // the next call looks for it.
  void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
  fs::path root;
};

TEST_F(TempFolder, FolderExistsOnlyForFolders) {
  fs::create_directory(root / "Skins");
  Touch(root / "file.txt");
  EXPECT_TRUE(FolderExists((root / "Skins").string()));
  EXPECT_TRUE(FolderExists(root.string() + "\\Skins\\"));  // classic separators work too
  EXPECT_FALSE(FolderExists((root / "file.txt").string()));
  EXPECT_FALSE(FolderExists((root / "missing").string()));
  EXPECT_FALSE(FolderExists(""));
}

// The path is asked for in the wrong case and must come back spelled as on disk. With Missing
// absent, it and x.bmp each add a slash and an empty name, hence the "//" at the end.
TEST_F(TempFolder, LongPathNameTakesTheNamesOnDisk) {
  fs::create_directories(root / "Skins" / "Neutral");
  Touch(root / "Skins" / "Neutral" / "BordersMask.bmp");
  const std::string asked = root.string() + "/skins/NEUTRAL/bordersmask.BMP";
  EXPECT_EQ(LongPathName(asked), (root / "Skins" / "Neutral" / "BordersMask.bmp").string());
  EXPECT_EQ(ShortPathName(asked), LongPathName(asked));
  // A component that is not there becomes empty, and so does what lies below it.
  EXPECT_EQ(LongPathName(root.string() + "/Skins/Missing/x.bmp"), (root / "Skins").string() + "//");
}

TEST(AppFolderTest, EndsWithItsSeparatorAndExists) {
  const String folder = AppFolder();
  ASSERT_FALSE(folder.empty());
  // The folder ends with a forward slash, unlike the results of WithTrailingBackslash().
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(FolderExists(folder));
}

TEST(NumberTextTest, IsNumberTextFollowsTheLocaleSeparator) {
  TFormatSettingsOverride settings;
  settings->DecimalSeparator = ',';
  double v = 0;
  EXPECT_TRUE(IsNumberText("3,5", &v));
  EXPECT_DOUBLE_EQ(v, 3.5);
  // With the comma as separator the point is no longer part of a number, so this is refused and
  // not read as 35.
  EXPECT_FALSE(IsNumberText("3.5"));
  EXPECT_TRUE(IsNumberText("-1E3", &v));
  EXPECT_DOUBLE_EQ(v, -1000);
  EXPECT_FALSE(IsNumberText(""));
  EXPECT_FALSE(IsNumberText("1 2"));
  EXPECT_FALSE(IsNumberText("+-"));
}

// Groups of three are counted from the right of the whole part only; sign, fraction and exponent
// are carried over as they are. In "+123456E10" just 123456 is split.
TEST(NumberTextTest, GroupDigitsTable) {
  TFormatSettingsOverride settings;
  settings->ThousandSeparator = '.';
  settings->DecimalSeparator = ',';
  struct Case {
    const char* in;
    bool use;
    const char* out;
  };
  const Case cases[] = {
      {"1234567", true, "1.234.567"},
      {"123", true, "123"},
      {"1234", true, "1.234"},
      {"-1234,56", true, "-1.234,56"},
      {"+123456E10", true, "+123.456E10"},
      {"1234567", false, "1234567"},
      {"", true, ""},
      {"-", true, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupDigits(c.in, c.use), c.out) << c.in;
}

}  // namespace
}  // namespace velmora
