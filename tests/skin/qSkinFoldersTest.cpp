// Reading skin folders: inheritance along ParentClassName with its
// missing-value markers, defaults, gradients, image keys and paths.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "SkinTestUtil.h"
#include "foundation/qUtils.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "platform/base/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qSkinFolders.h"

namespace velmora::test {

namespace {

// Parses the text in memory, so the key rules can be tested without a file on disk.
TMemIniFile IniOf(const std::string& text) {
  TMemIniFile ini;
  ini.LoadFromText(text);
  return ini;
}

// Sections: a chain C -> B -> A, a loop L1 <-> L2, a section naming itself in
// another letter case, and a child of it.
const char* const kChainIni =
    "[A]\n"
    "PaintingColor=255\n"
    "ShadowColor=65280\n"
    "TCLEFT=255\n"
    "PaintingBevel=3\n"
    "FadingIterations=9\n"
    "GradientData=1;2;50;0;0\n"
    "ShowFocus=true\n"
    "[B]\n"
    "ParentClassName=A\n"
    "TCLEFT=-1\n"
    "FadingIterations=lots\n"
    "PaintingBevel=7\n"
    "GradientData=?\n"
    "ShowFocus=yes\n"
    "[C]\n"
    "ParentClassName=B\n"
    "SelectionBorderBevel=4\n"
    "[L1]\n"
    "ParentClassName=L2\n"
    "[L2]\n"
    "ParentClassName=L1\n"
    "[TqButton]\n"
    "ParentClassName=TQBUTTON\n"
    "[Lonely]\n";

// A missing value is sought along ParentClassName, and the default applies when the chain gives
// nothing. What counts as missing depends on the key: -1 for a contour, unreadable text for a
// number, a bevel outside its range, or "?" for a gradient.
TEST(SkinFolderKeysTest, InheritanceMarkersAndDefaults) {
  const TMemIniFile ini = IniOf(kChainIni);
  struct Case {
    const char* Section;
    const char* What;
    // Colours, bevels and flags all convert to int, so one table can hold checks of every kind.
    int Got, Expected;
  };
  const TqGeneralData a = ReadGeneralRow(ini, "A"), b = ReadGeneralRow(ini, "B"),
                      c = ReadGeneralRow(ini, "C");
  const TqGeneralData l1 = ReadGeneralRow(ini, "L1"), self = ReadGeneralRow(ini, "TqButton");
  const TqGeneralData lonely = ReadGeneralRow(ini, "Lonely");
  // B's bevel 7 is out of range, so A's 3 is used, which is cbRaisedHard. Flags work otherwise:
  // "yes" is not TRUE but is present, so B is false and C takes that from B without going on to A.
  // L1 and L2 name each other, so the search ends with the default 16777215. The three shadow
  // defaults are packed into one number: blur times 100, offset times 10 and a tenth of the
  // transparency give 636.
  const Case cases[] = {
      {"B", "colour from the parent", b.PaintingColor, 255},
      {"C", "colour from the grandparent", c.PaintingColor, 255},
      {"Lonely", "colour default", lonely.PaintingColor, 16777215},
      {"B", "ShadowColor is not inherited", b.ShadowColor, 0},
      {"A", "own ShadowColor", a.ShadowColor, 65280},
      {"B", "-1 counts as missing", b.TCLeft, 255},
      {"Lonely", "contour default", lonely.TCLeft, -1},
      {"B", "junk counts as missing", b.FadingIterations, 9},
      {"B", "bevel out of range counts as missing", b.PaintingBevel, cbRaisedHard},
      {"C", "editor bevel of its own", c.SelectionBorderBevel, ebAsBottomBorder},
      {"Lonely", "editor bevel default", lonely.SelectionBorderBevel, ebLowered},
      {"B", "TRUE in any case", a.ShowFocus, true},
      {"B", "anything but TRUE is false", b.ShowFocus, false},
      {"C", "the inherited FALSE-ish value", c.ShowFocus, false},
      {"L1", "a loop ends with the default", l1.PaintingColor, 16777215},
      {"TqButton", "naming itself ends", self.PaintingBevelWidth, 2},
      {"Lonely", "shadow defaults",
       lonely.ShadowBlur * 100 + lonely.ShadowOffset * 10 + (lonely.ShadowTransparency / 10), 636},
      {"Lonely", "fading defaults",
       lonely.FadingIntervalIn + lonely.FadingIntervalOut + lonely.FadingIterations, 15},
      {"Lonely", "selection defaults", lonely.SelectionColor + lonely.SelectionBorderWidth, 16777217},
  };
  for (const Case& k : cases) EXPECT_EQ(k.Got, k.Expected) << k.Section << ": " << k.What;
  // The parent's name is the row's own value, spelled as in the file.
  EXPECT_EQ(b.ParentClassName, "A");
  EXPECT_EQ(b.SectionName, "B");
  EXPECT_EQ(b.GradientData, "1;2;50;0;0") << "\"?\" counts as missing";
  // The array follows the inherited text: five numbers, one entry.
  EXPECT_EQ(b.GradientArray.size(), 1u);
}

TEST(SkinFolderKeysTest, GradientMarkers) {
  // S has no gradient keys at all. The two defaults differ: a single space for the normal
  // gradient, an empty text for the hot one. Both give an empty array.
  const TMemIniFile ini = IniOf("[S]\n[Bad]\nGradientData=1;x;3;4;5\nHotGradientData=;;;\n");
  const TqGeneralData s = ReadGeneralRow(ini, "S");
  EXPECT_EQ(s.GradientData, " ");
  EXPECT_TRUE(s.GradientArray.empty());
  EXPECT_EQ(s.HotGradientData, "");
  EXPECT_TRUE(s.HotGradientArray.empty());
  // A bad gradient string is not fatal to the row.
  const TqGeneralData bad = ReadGeneralRow(ini, "Bad");
  EXPECT_EQ(bad.GradientData, "1;x;3;4;5");
}

// A parent's search must report "missing" rather than a default, or the child could not tell a
// real value from a substitute.
TEST(SkinFolderKeysTest, ReadersSubstituteTheDefaultOnlyOutermost) {
  // K has no X of its own and gets 5 from P. Its Y is -1, which counts as missing, and P has no Y,
  // so the caller's default 1 is used. T is "?" in P and absent in K, so "def" comes back.
  const TMemIniFile ini = IniOf("[P]\nX=5\nT=?\n[K]\nParentClassName=P\nY=-1\n");
  EXPECT_EQ(ReadSectionInt(ini, "K", "X", 1), 5);
  EXPECT_EQ(ReadSectionInt(ini, "K", "Y", 1), 1);
  EXPECT_EQ(ReadSectionString(ini, "K", "T", "def"), "def");
  EXPECT_EQ(ReadSectionString(ini, "k", "X", "def"), "5") << "section names ignore case";
}

// A fresh scratch folder for each test, so files of the same name do not meet.
class SkinFolderImagesTest : public ::testing::Test {
 protected:
  TScratchFolder dir;
};

// The file name in a value decides which list takes it, whatever the key is called: .bmp goes to
// the masks, .jpg and .jpeg in any case to the patterns, and notes.txt to neither.
TEST_F(SkinFolderImagesTest, ValuesAreClassifiedBySubstring) {
  dir.Write("a.bmp", BmpBytes(9, 6));
  dir.Write("b.JPG", JpegBytes(8, 8));
  dir.Write("c.jpeg", JpegBytes(4, 4));
  dir.Write("d.bmp.jpg", BmpBytes(3, 2));  // offered to both lists; only the bitmap decodes as BMP
  dir.Write("notes.txt", std::string("hello"));
  const TMemIniFile ini =
      IniOf("[TqButton]\nBordersMask=a.bmp\nImageFile=b.JPG\nOther=notes.txt\n[FORM]\nHOTIMAGEFILE=c.jpeg\n");
  TqMaskArray masks;
  TqPatternArray patterns;
  LoadFolderMasks(ini, dir.Path(), masks);
  LoadFolderPatterns(ini, dir.Path(), patterns);
  ASSERT_EQ(masks.size(), 1u);
  EXPECT_EQ(masks[0].SectionName, "TQBUTTON");
  EXPECT_EQ(masks[0].PropertyName, "BORDERSMASK");
  // The option file gives no transparent colour, so this is the folder loader's own value, the
  // same one internal skins get.
  EXPECT_EQ(masks[0].TransparentColor, 0xFF00FF);
  EXPECT_EQ(masks[0].Bmp->Width(), 9);
  EXPECT_EQ(masks[0].Bmp->PixelFormat(), pf24bit);
  ASSERT_EQ(patterns.size(), 2u);
  // Patterns keep the order of the option file: TqButton stands before FORM.
  EXPECT_EQ(patterns[0].PropertyName, "IMAGEFILE");
  EXPECT_EQ(patterns[1].SectionName, "FORM");

  // The name contains both .bmp and .jpg, so both loaders try the file. Its bytes are a BMP: the
  // mask loader succeeds, and the pattern loader must report the failure rather than skip the
  // entry.
  const TMemIniFile both = IniOf("[S]\nK=d.bmp.jpg\n");
  TqMaskArray bothMasks;
  LoadFolderMasks(both, dir.Path(), bothMasks);
  EXPECT_EQ(bothMasks.size(), 1u);
  TqPatternArray bothPatterns;
  EXPECT_THROW(LoadFolderPatterns(both, dir.Path(), bothPatterns), EInvalidGraphic)
      << "a bitmap offered to the JPEG list does not decode";
}

TEST_F(SkinFolderImagesTest, RelativeNamesIgnoreCaseAndAbsoluteNamesWork) {
  dir.Write("Sub/Btn.bmp", BmpBytes(9, 6));
  dir.Write("abs.bmp", BmpBytes(3, 2));
  // The first value uses a backslash and other letter case than the file Sub/Btn.bmp, so finding
  // it takes both a separator change and a search without case. The second is a full path and must
  // not have the skin folder put in front.
  const TMemIniFile ini = IniOf("[TqButton]\nBordersMask=SUB\\btn.BMP\nGlyphMask=" + dir.PathOf("abs.bmp") +
                                "\nMissing=none.bmp\n");
  TqMaskArray masks;
  LoadFolderMasks(ini, dir.Path(), masks);
  ASSERT_EQ(masks.size(), 2u) << "the missing file is skipped";
  EXPECT_EQ(masks[0].PropertyName, "BORDERSMASK");
  EXPECT_EQ(masks[1].PropertyName, "GLYPHMASK");
}

// Two kinds of trouble are told apart. A folder in place of a file, or a picture of zero size, is
// passed over; a file that exists but does not decode raises EInvalidGraphic.
TEST_F(SkinFolderImagesTest, HostileFilesNeverCrash) {
  dir.MakeFolder("folder.bmp");
  dir.Write("empty.bmp", std::vector<uint8_t>{});
  // Begins with the two letters of a BMP header, so checking the signature alone would not reject
  // it.
  dir.Write("junk.bmp", std::string("BM this is not a bitmap at all"));
  // The first two bytes are the JPEG start marker, with no picture behind them.
  dir.Write("junk.jpg", std::string("\xFF\xD8 not really"));
  dir.Write("nopicture.bmp", BmpBytes(0, 0));
  {
    TqMaskArray masks;
    LoadFolderMasks(IniOf("[S]\nK=folder.bmp\nN=nopicture.bmp\n"), dir.Path(), masks);
    EXPECT_TRUE(masks.empty()) << "a folder is no file; an image without width is dropped";
  }
  for (const char* file : {"empty.bmp", "junk.bmp"}) {
    TqMaskArray masks;
    try {
      LoadFolderMasks(IniOf(std::string("[S]\nK=") + file + "\n"), dir.Path(), masks);
      // ADD_FAILURE records the error and goes on, so the second file is still tried when the
      // first one loads.
      ADD_FAILURE() << file << " loaded";
    } catch (const EInvalidGraphic& e) {
      // The message must name the file and also the section and key, so that a skin's author can
      // find the faulty entry.
      EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find("section S, key K"), std::string::npos) << e.Message();
    }
  }
  TqPatternArray patterns;
  EXPECT_THROW(LoadFolderPatterns(IniOf("[S]\nK=junk.jpg\n"), dir.Path(), patterns), EInvalidGraphic);
}

// All rows read at once (one pass per key over the chains) give what each
// row read alone along its chain gives: chains into loops, loops of every
// length, sections naming themselves, values missing or refused on the way.
TEST(SkinFolderKeysTest, AllRowsAtOnceMatchEachRowAlone) {
  uint32_t seed = 99;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 20; ++round) {
    const int n = 2 + int(next() % 40);
    std::string text;
    for (int s = 0; s < n; ++s) {
      text += "[S" + std::to_string(s) + "]\n";
      const uint32_t r = next();
      if (r % 5 != 0) text += "ParentClassName=s" + std::to_string(next() % uint32_t(n + 2)) + "\n";
      if (r % 3 == 0) text += "PaintingColor=" + std::to_string(next() % 1000) + "\n";
      if (r % 7 == 0) text += "PaintingColor=-1\n";
      if (r % 4 == 0) text += "GradientData=?\n";
      if (r % 6 == 0) text += "PaintingBevel=" + std::to_string(next() % 7) + "\n";
      if (r % 9 == 0) text += "ShadowColor=" + std::to_string(next() % 50) + "\n";
      if (r % 2 == 0) text += "ShowFocus=TRUE\n";
    }
    const TMemIniFile ini = IniOf(text);
    const TqOptionIndex index(ini);
    TqGeneralDataArray all;
    LoadFolderGenerals(index, all);
    ASSERT_EQ(all.size(), size_t(n));
    for (int s = 0; s < n; ++s) {
      const TqGeneralData one = ReadGeneralRow(index, "S" + std::to_string(s));
      SCOPED_TRACE(text);
      EXPECT_EQ(all[size_t(s)].PaintingColor, one.PaintingColor) << s;
      EXPECT_EQ(all[size_t(s)].PaintingBevel, one.PaintingBevel) << s;
      EXPECT_EQ(all[size_t(s)].ShadowColor, one.ShadowColor) << s;
      EXPECT_EQ(all[size_t(s)].ShowFocus, one.ShowFocus) << s;
      EXPECT_EQ(all[size_t(s)].GradientData, one.GradientData) << s;
      EXPECT_EQ(all[size_t(s)].ParentClassName, one.ParentClassName) << s;
      // The walk alone, step by step, visiting each section once.
      std::vector<bool> seen(size_t(n), false);
      int expected = 16777215;
      for (int c = s; c >= 0 && !seen[size_t(c)]; c = index.Parent(c)) {
        seen[size_t(c)] = true;
        int v = 0;
        const String value = ini.ReadString("S" + std::to_string(c), "PaintingColor", "");
        if (TryStrToInt(value, v) && v != -1) {
          expected = v;
          break;
        }
      }
      EXPECT_EQ(one.PaintingColor, expected) << s;
    }
  }
}

// A file read again gives what it holds now.
TEST_F(SkinFolderImagesTest, ReloadedFilesGiveWhatTheyHoldNow) {
  const TMemIniFile ini = IniOf("[TqButton]\nBordersMask=a.bmp\nImageFile=j.jpg\n");
  struct Step {
    std::vector<uint8_t> Bmp, Jpeg;
  };
  // The same bytes three times (read, decoded again and kept, copied), then
  // other pixels of the same size, then another size twice.
  const Step steps[] = {
      {BmpBytes(9, 6, 1, 2, 3), JpegBytes(8, 8)},      {BmpBytes(9, 6, 1, 2, 3), JpegBytes(8, 8)},
      {BmpBytes(9, 6, 1, 2, 3), JpegBytes(8, 8)},      {BmpBytes(9, 6, 70, 80, 90), JpegBytes(8, 8)},
      {BmpBytes(12, 5, 70, 80, 90), JpegBytes(16, 4)}, {BmpBytes(12, 5, 70, 80, 90), JpegBytes(16, 4)},
      {BmpBytes(12, 5, 70, 80, 90), JpegBytes(16, 4)}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    dir.Write("a.bmp", steps[i].Bmp);
    dir.Write("j.jpg", steps[i].Jpeg);
    TqMaskArray masks;
    TqPatternArray patterns;
    LoadFolderMasks(ini, dir.Path(), masks);
    LoadFolderPatterns(ini, dir.Path(), patterns);
    TBitmap expected;
    expected.LoadFromBytes(steps[i].Bmp, "a.bmp");
    ASSERT_EQ(masks.size(), 1u) << i;
    const TBitmap& got = *masks[0].Bmp;
    ASSERT_EQ(got.Width(), expected.Width()) << i;
    ASSERT_EQ(got.Height(), expected.Height()) << i;
    EXPECT_EQ(got.PixelFormat(), pf24bit) << i;
    for (int y = 0; y < got.Height(); ++y)
      EXPECT_EQ(std::memcmp(got.ScanLine(y), expected.ScanLine(y), size_t(got.Width()) * 3), 0) << i;
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(steps[i].Jpeg, "j.jpg");
    ASSERT_EQ(patterns.size(), 1u) << i;
    EXPECT_EQ(patterns[0].Img->Width(), jpeg.Width()) << i;
    EXPECT_EQ(patterns[0].Img->Height(), jpeg.Height()) << i;
  }
}

TEST_F(SkinFolderImagesTest, StoreLoadersTakeTheFolderBranch) {
  dir.Write("a.bmp", BmpBytes(9, 6));
  // With an option file in SkinData the loaders read from the folder, and the null collection and
  // empty skin name passed below are not needed.
  SkinData.IniFile = std::make_unique<TMemIniFile>();
  SkinData.IniFile->LoadFromText("[TqButton]\nBordersMask=a.bmp\nPaintingColor=12\n[FORM]\n");
  // The path ends with a slash, as Path() gives it, and has to be set before the loads that
  // resolve a.bmp.
  SkinData.SkinPath = dir.Path();
  LoadMaskTable(nullptr, "");
  LoadPatternTable(nullptr, "");
  LoadGeneralTable(nullptr, "");
  EXPECT_EQ(MaskTable.size(), 1u);
  // FORM has no keys but still gives a row: it is the section that counts, not its content.
  ASSERT_EQ(GeneralTable.size(), 2u);
  EXPECT_EQ(GeneralTable[0].PaintingColor, 12);
  EXPECT_EQ(GeneralTable[1].SectionName, "FORM");
  // The fixture cleans up its folder but not the global tables, so the test empties them itself.
  SkinData.Shutdown();
}

TEST(SkinDirectoryTest, PathsAreMadeAbsolute) {
  const String app = AppFolder();
  struct Case {
    const char* Given;
    String Expected;
  };
  // Relative names are put behind the application folder with the leading dot and separator
  // removed. A leading slash or a drive letter marks a path as absolute already, and it comes back
  // unchanged.
  const Case cases[] = {
      {".\\Skins", app + "Skins"},  {"./Skins", app + "Skins"}, {"Skins", app + "Skins"},
      {"/opt/skins", "/opt/skins"}, {"C:\\Skins", "C:\\Skins"},
  };
  for (const Case& c : cases) EXPECT_EQ(AbsoluteSkinDirectory(c.Given), c.Expected) << c.Given;
}

TEST(SkinDirectoryTest, FoldersBeginningWithADotAreNoSkins) {
  TScratchFolder dir;
  dir.MakeFolder("One");
  dir.MakeFolder(".hidden");
  dir.MakeFolder("Two");
  // A plain file beside the folders must not be listed.
  dir.Write("file.txt", std::string("x"));
  TStringList names;
  ListSkinFolders(dir.Path(), &names);
  // The file system gives entries in no fixed order, so they are sorted before being compared by
  // position.
  names.Sort();
  ASSERT_EQ(names.Count(), 2);
  EXPECT_EQ(names[0], "One");
  EXPECT_EQ(names[1], "Two");
  TStringList none;
  // A directory that does not exist gives an empty list and no exception.
  ListSkinFolders(dir.PathOf("absent"), &none);
  EXPECT_EQ(none.Count(), 0);
  // A skin name must be a single folder name: an empty one, the two dot entries and names with
  // either kind of separator would lead somewhere other than a direct subfolder.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(IsSkinFolderName(bad)) << bad;
  EXPECT_TRUE(IsSkinFolderName("Daylight"));
}

}  // namespace

}  // namespace velmora::test
