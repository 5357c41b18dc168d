// velmora-skin: the checker finds each planted fault once and passes the
// shipped skins; list, info and pack.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../skin/SkinTestUtil.h"
#include "platform/streaming/FormData.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"
#include "tools/velmora-skin/SkinCheck.h"
#include "tools/velmora-skin/SkinTool.h"

namespace velmora::test {

namespace {

// Joins both streams, normal output first, so a test can search for a text without knowing which
// stream carried it. The joined text replaces what out held before.
int RunTool(const std::vector<std::string>& args, std::string* out = nullptr) {
  std::ostringstream o, e;
  const int rc = RunSkinTool(args, o, e);
  if (out) *out = o.str() + e.str();
  return rc;
}

// A small skin with one fault per line that matters.
void WriteBrokenSkin(const TScratchFolder& dir) {
  // Each literal is one line of the file. Adding or removing one shifts the line numbers in the
  // expected table and in the "Options.dat:3" text below.
  dir.Write("Broken/Options.dat",
            "[TqButton]\n"               // 1
            "PaintingColor=white\n"      // 2 not a number
            "PaintingBevel=7\n"          // 3 bevel out of range
            "Colour=5\n"                 // 4 unknown key
            "BordersMask=missing.bmp\n"  // 5 missing image
            "GlyphMask=odd.bmp\n"        // 6 size does not fit
            "GradientData=1;2;x;0;0\n"   // 7 bad gradient
            "ShowFocus=maybe\n"          // 8 not TRUE or FALSE
            "[A]\n"                      // 9
            "ParentClassName=B\n"        // 10 loop A -> B -> A
            "ImageFile=junk.jpg\n"       // 11 does not decode
            "[B]\n"                      // 12
            "ParentClassName=A\n"        // 13
            "[C]\n"                      // 14
            "ParentClassName=Nowhere\n"  // 15 names no section
            "BordersMask=good.bmp\n"     // 16 fine
            "[D]\n"                      // 17
            "ParentClassName=A\n");      // 18 leads into the loop: reported once, at A
  dir.Write("Broken/odd.bmp", BmpBytes(10, 7));
  dir.Write("Broken/good.bmp", BmpBytes(45, 30));
  // The bytes open like a JPEG file but no picture data follows, so the fault lies in decoding,
  // not in a missing file.
  dir.Write("Broken/junk.jpg", std::string("\xFF\xD8\xFF junk"));
}

TEST(SkinToolCheckTest, FindsEachPlantedFaultOnce) {
  TScratchFolder dir;
  WriteBrokenSkin(dir);
  const auto problems = CheckSkinFolder(dir.PathOf("Broken"));
  struct Expected {
    const char* Section;
    const char* Key;
    int Line;
    const char* Text;
  };
  const Expected expected[] = {
      {"TqButton", "PaintingColor", 2, "is not a number"},
      {"TqButton", "PaintingBevel", 3, "out of range 0..4"},
      {"TqButton", "Colour", 4, "unknown key"},
      {"TqButton", "BordersMask", 5, "missing image file"},
      {"TqButton", "GlyphMask", 6, "glyph mask"},
      {"TqButton", "GradientData", 7, "bad gradient"},
      {"TqButton", "ShowFocus", 8, "not TRUE or FALSE"},
      {"A", "ParentClassName", 10, "loop: A -> B -> A"},
      {"A", "ImageFile", 11, "does not decode"},
      {"C", "ParentClassName", 15, "names no section"},
  };
  for (const Expected& x : expected) {
    // Counts matches instead of stopping at the first, so a fault reported twice fails as well as
    // one not reported. A matching warning does not count.
    int found = 0;
    for (const TqSkinProblem& p : problems)
      if (p.Section == x.Section && p.Key == x.Key && p.Line == x.Line && p.Error &&
          p.Message.find(x.Text) != std::string::npos)
        ++found;
    EXPECT_EQ(found, 1) << x.Section << "." << x.Key << " " << x.Text;
  }
  int errors = 0;
  // Error adds 1 for an error and 0 for a warning. With ten expected rows the sum must be 10,
  // which catches extra errors, such as the loop reported again at B or D.
  for (const TqSkinProblem& p : problems) errors += p.Error;
  EXPECT_EQ(errors, static_cast<int>(std::size(expected))) << "nothing else is an error";

  std::string out;
  EXPECT_EQ(RunTool({"check", dir.PathOf("Broken")}, &out), 1);
  // Searches from the file name on, so the scratch folder's path in front does not matter.
  EXPECT_NE(out.find("Options.dat:3: error: [TqButton] PaintingBevel: bevel 7 out of range 0..4"),
            std::string::npos)
      << out;
}

TEST(SkinToolCheckTest, FoldersWithoutAUsableOptionFile) {
  TScratchFolder dir;
  dir.MakeFolder("None");
  // An option file that exists but is empty passes with status 0, while a folder without the file
  // gives status 1.
  dir.Write("Empty/Options.dat", std::string());
  std::string out;
  EXPECT_EQ(RunTool({"check", dir.PathOf("None")}, &out), 1);
  EXPECT_NE(out.find("no Options.dat"), std::string::npos) << out;
  EXPECT_EQ(RunTool({"check", dir.PathOf("Empty")}), 0);
}

TEST(SkinToolCheckTest, ShippedSkinsPass) {
  for (const char* skin : {"Daylight", "Nightfall", "TransSkin01"}) {
    std::string out;
    EXPECT_EQ(RunTool({"check", std::string(VELMORA_SOURCE_DIR) + "/skins/" + skin}, &out), 0) << out;
    // The summary also pins the number of warnings to zero, which the status alone does not spell
    // out.
    EXPECT_NE(out.find("0 error(s), 0 warning(s)"), std::string::npos) << out;
  }
}

TEST(SkinToolTest, ListInfoAndPack) {
  const std::string skins = std::string(VELMORA_SOURCE_DIR) + "/skins";
  std::string out;
  EXPECT_EQ(RunTool({"list", skins}, &out), 0);
  for (const char* skin : {"Daylight", "Nightfall", "TransSkin01"})
    EXPECT_NE(out.find(skin), std::string::npos);

  // The three lines looked for cover the three origins of a value: the section itself, the
  // built-in default, and the parent section TqButton that TqBitBtn names.
  EXPECT_EQ(RunTool({"info", skins + "/Daylight", "TqBitBtn"}, &out), 0);
  EXPECT_NE(out.find("ParentClassName = \"TqButton\" (from [TqBitBtn])"), std::string::npos) << out;
  EXPECT_NE(out.find("PaintingBevelWidth = \"2\" (default)"), std::string::npos) << out;
  EXPECT_NE(out.find("image BORDERSMASK = \"Button.bmp\" (from [TqButton]"), std::string::npos) << out;
  EXPECT_EQ(RunTool({"info", skins + "/Daylight", "NoSuchSection"}, &out), 1);

  // The packed text is read back as a component below. Since out also holds the error stream, a
  // stray message there would end up in the parsed text.
  EXPECT_EQ(RunTool({"pack", skins + "/TransSkin01"}, &out), 0);
  // Registered before the read, so that the reader can create the manager from the class name in
  // the text.
  RegisterSkinManagerClass();
  std::unique_ptr<TComponent> read(ReadComponentFromText(out));
  auto* manager = dynamic_cast<TqSkinManager*>(read.get());
  // ASSERT rather than EXPECT, because the lines below dereference the pointer and index the first
  // skin.
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->InternalSkins()->Count(), 1);
  EXPECT_EQ(manager->InternalSkins()->Items(0)->Name(), "TransSkin01");
  EXPECT_GT(manager->InternalSkins()->Items(0)->Images()->Count(), 20);
  // The manager must go before SkinData is shut down. Left to the end of the scope, it would be
  // destroyed after the shutdown.
  read.reset();
  SkinData.Shutdown();

  // An unknown command gives status 2 and the usage text; a known command that fails, as with the
  // absent folder below, gives 1.
  EXPECT_EQ(RunTool({"frobnicate"}, &out), 2);
  EXPECT_NE(out.find("usage"), std::string::npos);
  EXPECT_EQ(RunTool({"pack", skins + "/Absent"}, &out), 1);
}

}  // namespace

}  // namespace velmora::test

namespace velmora::test {

TEST(SkinToolDocsTest, TheGuideShowsTheKeyTable) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/docs/skins.md");
  const std::string guide((std::istreambuf_iterator<char>(in)), {});
  // The whole table must occur as one unbroken text, so a changed key or even changed spacing
  // fails. A guide that cannot be opened reads as an empty string and fails too.
  EXPECT_NE(guide.find(SkinKeyTableMarkdown()), std::string::npos)
      << "regenerate the tables of docs/skins.md with: velmora-skin keys";
}

}  // namespace velmora::test
