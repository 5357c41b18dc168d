// Hostile skin folders, made here in a scratch folder: for each, what the
// skin manager reports when it is selected, what `velmora-skin check`
// prints, and that nothing outside the skin folder was opened or listed
// (every path the file functions open or list goes through the platform's
// file-access hook).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "../skin/SkinTestUtil.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/controls/HeadlessSession.h"
#include "skin/qMaskData.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinManager.h"
#include "skin/qSkinPack.h"
#include "tools/velmora-skin/SkinCheck.h"
#include "tools/velmora-skin/SkinTool.h"

namespace velmora::test {

namespace {

namespace fs = std::filesystem;

// A BMP that declares a big picture in a few bytes: RLE8, one palette
// entry, then "end of bitmap".
std::vector<uint8_t> RleBomb(int32_t w, int32_t h) {
  std::vector<uint8_t> b(14 + 40 + 4 + 2, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  put32(2, uint32_t(b.size()));
  put32(10, 14 + 40 + 4);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  b[26] = 1, b[28] = 8;  // planes, bits
  put32(30, 1);          // BI_RLE8
  put32(46, 1);          // colours used
  b[b.size() - 1] = 1;   // 00 01: end of bitmap
  return b;
}

std::string Utf16(const std::string& ascii) {
  std::string s = "\xFF\xFE";
  for (char c : ascii) s += std::string{c, '\0'};
  return s;
}

// What selecting the skin gives: "loads", or the exception's class and
// message.
struct TOutcome {
  bool Loaded = false;
  std::string Kind, Message;
};

struct TCase {
  const char* Name;
  std::function<void(const TScratchFolder& skins, const std::string& outside)> Make;
  const char* Manager;  // "loads", or a text the manager's error holds
  const char* Check;    // a text check prints
  int CheckStatus;      // 0 clean or warnings only, 1 errors
  bool OpensOutside;    // an absolute path: its one file outside is read
};

class SkinHostileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outside = skins.PathOf("../velmora-outside-" + std::to_string(::getpid()));
    fs::create_directories(outside);
    WriteFileBytes(outside + "/secret.bmp", BmpBytes(9, 6).data(), BmpBytes(9, 6).size());
    manager = new TqSkinManager(nullptr);
    manager->SetSkinDirectory(skins.Path().substr(0, skins.Path().size() - 1));
  }
  void TearDown() override {
    delete manager;
    SkinData.Shutdown();
    fs::remove_all(outside);
  }

  TOutcome Select(const std::string& name) {
    TOutcome o;
    try {
      manager->SetSkinName(name);
      o.Loaded = manager->SkinName() == name;
    } catch (const EInvalidSkin& e) {
      o.Kind = "EInvalidSkin", o.Message = e.Message();
    } catch (const EInvalidGraphic& e) {
      o.Kind = "EInvalidGraphic", o.Message = e.Message();
    } catch (const Exception& e) {
      o.Kind = "Exception", o.Message = e.Message();
    }
    return o;
  }

  THeadlessSession session;
  TScratchFolder skins;
  std::string outside;
  TqSkinManager* manager = nullptr;
};

void Options(const TScratchFolder& skins, const char* skin, const std::string& text) {
  skins.Write(std::string(skin) + "/Options.dat", text);
}

const TCase kCases[] = {
    {"Pipe",
     [](const TScratchFolder& s, const std::string&) {
       Options(s, "Pipe", "[TqButton]\nBordersMask=pipe.bmp\n");
       ::mkfifo(s.PathOf("Pipe/pipe.bmp").c_str(), 0600);
     },
     "it is a named pipe, not a regular file", "cannot be read: it is a named pipe", 1, false},
    {"OptionsPipe",
     [](const TScratchFolder& s, const std::string&) {
       s.MakeFolder("OptionsPipe");
       ::mkfifo(s.PathOf("OptionsPipe/Options.dat").c_str(), 0600);
     },
     "Options.dat\": it is a named pipe, not a regular file", "error: cannot read the file", 1, false},
    {"OptionsLinkOut",
     [](const TScratchFolder& s, const std::string& out) {
       WriteFileBytes(out + "/private.ini", "[Secret]\nPassword=swordfish\n", 29);
       s.MakeFolder("OptionsLinkOut");
       fs::create_symlink(out + "/private.ini", s.PathOf("OptionsLinkOut/Options.dat"));
     },
     "lies outside it: it is a link that leads outside", "lies outside it", 1, false},
    {"DeviceLink",
     [](const TScratchFolder& s, const std::string&) {
       Options(s, "DeviceLink", "[TqButton]\nBordersMask=zero.bmp\n");
       fs::create_symlink("/dev/zero", s.PathOf("DeviceLink/zero.bmp"));
     },
     "lies outside the skin folder: it is a link that leads outside", "link that leads outside", 1, false},
    {"AbsoluteDevice",
     [](const TScratchFolder& s, const std::string& out) {
       fs::create_symlink("/dev/zero", out + "/zero.bmp");
       Options(s, "AbsoluteDevice", "[TqButton]\nBordersMask=" + out + "/zero.bmp\n");
     },
     "it is a character device, not a regular file", "cannot be read: it is a character device", 1, false},
    {"DotDot",
     [](const TScratchFolder& s, const std::string& out) {
       Options(s, "DotDot",
               "[TqButton]\nBordersMask=../" + fs::path(out).filename().string() + "/secret.bmp\n");
     },
     "lies outside the skin folder: it leads above the skin folder", "lies outside the skin folder", 1,
     false},
    {"LinkOut",
     [](const TScratchFolder& s, const std::string& out) {
       Options(s, "LinkOut", "[TqButton]\nBordersMask=Frames/secret.bmp\n");
       s.MakeFolder("LinkOut/Frames");
       fs::create_symlink(out + "/secret.bmp", s.PathOf("LinkOut/Frames/secret.bmp"));
     },
     "lies outside the skin folder: it is a link that leads outside", "link that leads outside", 1, false},
    {"LinkedFolderOut",
     [](const TScratchFolder& s, const std::string& out) {
       Options(s, "LinkedFolderOut", "[TqButton]\nBordersMask=frames/SECRET.BMP\n");
       s.MakeFolder("LinkedFolderOut");
       fs::create_symlink(out, s.PathOf("LinkedFolderOut/Frames"));
     },
     "link that leads outside", "link that leads outside", 1, false},
    {"AbsolutePath",
     [](const TScratchFolder& s, const std::string& out) {
       Options(s, "AbsolutePath", "[TqButton]\nBordersMask=" + out + "/secret.bmp\n");
     },
     "loads", "absolute path: the skin is not portable", 0, true},
    {"CrOnly",
     [](const TScratchFolder& s, const std::string&) {
       Options(s, "CrOnly",
               "[TqButton]\rPaintingColor=255\rBordersMask=btn.bmp\r[TqBitBtn]\rParentClassName=TqButton\r");
       s.Write("CrOnly/btn.bmp", BmpBytes(135, 48));
     },
     "loads", "0 error(s)", 0, false},
    {"Utf16",
     [](const TScratchFolder& s, const std::string&) {
       Options(s, "Utf16", Utf16("[TqButton]\r\nPaintingColor=255\r\n"));
     },
     "it holds UTF-16 text, not 8-bit text", "cannot read: it holds UTF-16 text", 1, false},
    {"Junk",
     [](const TScratchFolder& s, const std::string&) {
       std::string junk;
       uint32_t x = 7;
       for (int i = 0; i < 4096; ++i) junk += char((x = x * 1103515245u + 12345u) >> 24);
       Options(s, "Junk", junk);
     },
     "it holds binary data", "cannot read: it holds binary data", 1, false},
    {"OverBudget",
     [](const TScratchFolder& s, const std::string&) {
       Options(s, "OverBudget", "[TqButton]\nBordersMask=small.bmp\n[FORM]\nImageFile=huge.bmp\n");
       s.Write("OverBudget/small.bmp", BmpBytes(9, 6));
       s.Write("OverBudget/huge.bmp", RleBomb(10000, 10000));
     },
     "huge.bmp (section FORM, key ImageFile) is 10000 x 10000: the skin's pictures would take 287 MiB, more "
     "than its budget of 256 MiB",
     "image huge.bmp is 10000 x 10000: the skin's pictures would take more than the 256 MiB", 1, false},
    {"DeepChain",
     [](const TScratchFolder& s, const std::string&) {
       std::string text;
       for (int i = 0; i < 10000; ++i)
         text += "[L" + std::to_string(i) + "]\nParentClassName=L" + std::to_string(i + 1) + "\n";
       text += "[L10000]\nPaintingColor=255\n";
       Options(s, "DeepChain", text);
     },
     "loads", "0 error(s), 0 warning(s)", 0, false},
    {"Loop",
     [](const TScratchFolder& s, const std::string&) {
       Options(s, "Loop",
               "[A]\nParentClassName=B\n[B]\nParentClassName=C\n[C]\nParentClassName=A\nPaintingColor=7\n"
               "[D]\nParentClassName=A\n");
     },
     "loads", "ParentClassName loop: A -> B -> C -> A", 1, false},
    {"LongValue",
     [](const TScratchFolder& s, const std::string&) {
       Options(s, "LongValue", "[TqButton]\nPaintingColor=" + std::string(10 << 20, '7') + "x\n");
     },
     "loads", "(10485761 bytes)\" is not a number", 1, false},
};

TEST_F(SkinHostileTest, EachFolderIsRefusedOrLoadedClearlyWithoutLeavingIt) {
  for (const TCase& c : kCases) c.Make(skins, outside);
  const std::string realSkins = RealPath(skins.Path());
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::string folder = realSkins + "/" + c.Name;
    std::vector<std::string> outsidePaths;
    TFileAccessHook previous = SetFileAccessHook([&](TFileAccess, const std::string& path) {
      const std::string real = RealPath(path);
      if (!IsWithinFolder(folder, real.empty() ? path : real)) outsidePaths.push_back(path);
    });

    const TOutcome o = Select(c.Name);
    if (std::string(c.Manager) == "loads") {
      EXPECT_TRUE(o.Loaded) << o.Kind << ": " << o.Message;
    } else {
      EXPECT_FALSE(o.Loaded);
      EXPECT_NE(o.Message.find(c.Manager), std::string::npos) << o.Kind << ": " << o.Message;
      EXPECT_LT(o.Message.size(), 400u) << "a short message";
      // The path of the file is named once.
      const size_t at = o.Message.find(c.Name);
      if (at != std::string::npos) {
        EXPECT_EQ(o.Message.find(c.Name, at + 1), std::string::npos) << o.Message;
      }
    }

    std::ostringstream out, err;
    const int status = RunSkinTool({"check", folder}, out, err);
    EXPECT_EQ(status, c.CheckStatus) << out.str() << err.str();
    EXPECT_NE(out.str().find(c.Check), std::string::npos) << out.str();
    EXPECT_LT(out.str().size(), 2000u) << "no value or file content quoted whole";
    EXPECT_EQ((out.str() + o.Message).find("swordfish"), std::string::npos) << "nothing read from outside";

    SetFileAccessHook(std::move(previous));
    if (c.OpensOutside) {
      ASSERT_EQ(outsidePaths.size(), 2u) << "the manager and check read the absolute file, and only it";
      EXPECT_EQ(fs::path(outsidePaths[0]).filename(), "secret.bmp");
    } else {
      EXPECT_TRUE(outsidePaths.empty()) << outsidePaths.front();
    }
  }
}

// What the loaded hostile folders give: CR-only line ends lose nothing, the
// deep chain and the loop end with the values along them.
TEST_F(SkinHostileTest, LoadedFoldersKeepTheirValues) {
  for (const TCase& c : kCases) c.Make(skins, outside);
  ASSERT_TRUE(Select("CrOnly").Loaded);
  ASSERT_EQ(GeneralTable.size(), 2u);
  EXPECT_EQ(GeneralTable[1].PaintingColor, 255) << "inherited across CR-only lines";
  EXPECT_EQ(MaskTable.size(), 1u);
  ASSERT_TRUE(Select("DeepChain").Loaded);
  EXPECT_EQ(GeneralTable.size(), 10001u);
  EXPECT_EQ(GeneralTable[0].PaintingColor, 255) << "from the end of the chain";
  ASSERT_TRUE(Select("Loop").Loaded);
  for (const TqGeneralData& row : GeneralTable) EXPECT_EQ(row.PaintingColor, 7) << row.SectionName;
}

// A budget is the manager's: a skin within the default one goes over a
// smaller one, naming the picture, and the previous skin stays whole.
TEST_F(SkinHostileTest, TheBudgetIsTheManagers) {
  Options(skins, "Pictures", "[TqButton]\nBordersMask=a.bmp\nGlyphMask=a.bmp\n[FORM]\nImageFile=b.bmp\n");
  skins.Write("Pictures/a.bmp", BmpBytes(300, 300));
  skins.Write("Pictures/b.bmp", BmpBytes(600, 600));
  ASSERT_TRUE(Select("Pictures").Loaded);
  ASSERT_EQ(MaskTable.size(), 3u);
  Options(skins, "Other", "[TqEdit]\nPaintingColor=1\n");
  manager->SetPictureBudget(int64_t(1) << 20);
  ASSERT_TRUE(Select("Other").Loaded);
  const TOutcome o = Select("Pictures");
  EXPECT_EQ(o.Kind, "EInvalidSkin");
  // Two copies of a.bmp take 540,000 bytes; b.bmp would take 1,080,000 more.
  EXPECT_NE(o.Message.find("b.bmp (section FORM, key ImageFile) is 600 x 600"), std::string::npos)
      << o.Message;
  EXPECT_EQ(manager->SkinName(), "Other");
  EXPECT_GE(FindSectionIndex("TqEdit"), 0);
  EXPECT_TRUE(MaskTable.empty());
}

// pack embeds nothing from outside the skin folder unless asked to.
TEST_F(SkinHostileTest, PackLeavesOutsideImagesOutUnlessAsked) {
  Options(skins, "Abs", "[TqButton]\nBordersMask=" + outside + "/secret.bmp\nGlyphMask=own.bmp\n");
  skins.Write("Abs/own.bmp", BmpBytes(27, 16));
  std::ostringstream out, err;
  ASSERT_EQ(RunSkinTool({"pack", skins.PathOf("Abs")}, out, err), 0) << err.str();
  EXPECT_EQ(out.str().find("BORDERSMASK"), std::string::npos);
  EXPECT_EQ(out.str().find("'secret.bmp'"), std::string::npos);
  EXPECT_NE(out.str().find("'own.bmp'"), std::string::npos);
  EXPECT_NE(err.str().find("lies outside the skin folder (--embed-outside takes it in)"), std::string::npos);
  std::ostringstream all, quiet;
  ASSERT_EQ(RunSkinTool({"pack", "--embed-outside", skins.PathOf("Abs")}, all, quiet), 0) << quiet.str();
  EXPECT_NE(all.str().find("'secret.bmp'"), std::string::npos);
}

}  // namespace

}  // namespace velmora::test
