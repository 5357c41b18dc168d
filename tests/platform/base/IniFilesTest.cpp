/*
 * Tests the in-memory INI reader and writer: parsing, typed reads with defaults, diagnostics,
 * editing and saving. Names are compared without regard to case, the first of several equal
 * sections or keys wins, and bad lines are skipped without harm to later ones. Most tests parse a
 * string through FromText; only the round trip touches the disk. The last test feeds generated
 * junk and checks that written text reads back with the same sections.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/TStrings.h"

namespace velmora {
namespace {

// Parses text with no file behind it; the result is handed back by value, so each test owns its
// copy.
TMemIniFile FromText(const std::string& text) {
  TMemIniFile ini;
  ini.LoadFromText(text);
  return ini;
}

TEST(TMemIniFile, CaseTrimmingAndComments) {
  TMemIniFile ini = FromText(
      "; a comment\n"
      "  [ TqButton ]  \n"
      "  Color =  8421504  \n"
      "; Color=1\n"
      "HotColor=clRed\n"
      "Text = a = b\n"
      "Quoted=\"x\"\n"
      "Marker=?\n"
      "Blank= \n");
  EXPECT_TRUE(ini.SectionExists("tqbutton"));
  EXPECT_EQ(ini.ReadString("TQBUTTON", "color", ""), "8421504");
  EXPECT_EQ(ini.ReadInteger("TqButton", "Color", -1), 8421504);
  EXPECT_EQ(ini.ReadString("TqButton", "Text", ""), "a = b") << "split at the first '='";
  EXPECT_EQ(ini.ReadString("TqButton", "Quoted", ""), "\"x\"") << "no quote processing";
  EXPECT_EQ(ini.ReadString("TqButton", "Marker", " "), "?");
  EXPECT_EQ(ini.ReadString("TqButton", "Missing", " "), " ") << "defaults come back byte-exact";
  // A key with nothing after the equals sign exists, so the default is not used.
  EXPECT_EQ(ini.ReadString("TqButton", "Blank", "d"), "");
  // Keys are listed in file order with the spelling of the file.
  EXPECT_EQ(ini.KeyNames("TqButton"),
            (std::vector<std::string>{"Color", "HotColor", "Text", "Quoted", "Marker", "Blank"}));
}

TEST(TMemIniFile, FirstSectionAndFirstKeyWin) {
  TMemIniFile ini = FromText(
      "[A]\nk=1\nK=2\n"
      "[B]\nx=1\n"
      "[a]\nk=3\nnew=4\n");
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  EXPECT_FALSE(ini.ValueExists("A", "new")) << "a repeated section is ignored as a whole";
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(ini.KeyLine("A", "K"), 2);
  ASSERT_EQ(ini.Diagnostics().size(), 2u);
  EXPECT_EQ(ini.Diagnostics()[0].Line, 3);
  EXPECT_EQ(ini.Diagnostics()[0].Message, "duplicate key K (first at line 2)");
  EXPECT_EQ(ini.Diagnostics()[1].Line, 6);
}

TEST(TMemIniFile, CrLfAndLineNumbers) {
  // The three leading bytes are the UTF-8 byte order mark, which must not become part of the first
  // header.
  TMemIniFile ini = FromText("\xEF\xBB\xBF[S]\r\nA=1\r\n\r\nB = two\r\n");
  EXPECT_EQ(ini.ReadString("S", "A", ""), "1");
  EXPECT_EQ(ini.ReadString("S", "B", ""), "two");
  EXPECT_EQ(ini.SectionLine("S"), 1);
  // The blank line counts: [S] is 1, A is 2, the blank is 3 and B is 4. A missing key gives 0,
  // which is no valid line.
  EXPECT_EQ(ini.KeyLine("s", "b"), 4);
  EXPECT_EQ(ini.KeyLine("S", "none"), 0);
  // The byte order mark, the blank line and the spaces around the equals sign are not kept.
  EXPECT_EQ(ini.ToText(), "[S]\r\nA=1\r\nB=two\r\n") << "written back with the file's line ends";
}

TEST(TMemIniFile, JunkNeverBreaksTheRest) {
  // Covers text and a key before any section, a key without a name, a line without an equals sign
  // and a header that is never closed.
  std::string text = "garbage before sections\nk=v\n[Good]\n=novalue\nno equals sign\n[Broken\nlost=1\n";
  const char nul[] = "[Nul]\nA=1\0tail\nB=2\n";
  // The explicit length keeps the NUL inside the text, where building from the pointer alone would
  // stop; the - 1 drops the terminator.
  text += std::string(nul, sizeof nul - 1);
  text += "[Long]\nBig=" + std::string(1 << 20, 'x') + "\nAfter=ok\n";
  text += "[Last]\nC=3";  // no final line end
  TMemIniFile ini = FromText(text);
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Good", "Nul", "Long", "Last"}));
  EXPECT_TRUE(ini.KeyNames("Good").empty());
  EXPECT_FALSE(ini.ValueExists("Good", "lost"))
      << "keys under a broken header are not given to another section";
  EXPECT_EQ(ini.ReadString("Nul", "A", ""), "1") << "a line ends at a NUL byte";
  EXPECT_EQ(ini.ReadString("Nul", "B", ""), "2");
  EXPECT_EQ(ini.ReadString("Long", "Big", "").size(), size_t{1} << 20);
  EXPECT_EQ(ini.ReadString("Long", "After", ""), "ok");
  EXPECT_EQ(ini.ReadString("Last", "C", ""), "3");
  EXPECT_GE(ini.Diagnostics().size(), 5u);
}

TEST(TMemIniFile, NumbersAndBooleans) {
  TMemIniFile ini = FromText("[N]\nI=12\nH=$1F\nJ=12abc\nE=\nF=1.5\nT=1\nZ=0\nW=True\nX=maybe\n");
  EXPECT_EQ(ini.ReadInteger("N", "I", -1), 12);
  // A leading $ marks hexadecimal: 1F is 16 + 15 = 31.
  EXPECT_EQ(ini.ReadInteger("N", "H", -1), 31);
  EXPECT_EQ(ini.ReadInteger("N", "J", -1), -1) << "junk gives the default";
  EXPECT_EQ(ini.ReadInteger("N", "E", -1), -1);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "F", 0), 1.5);
  EXPECT_TRUE(ini.ReadBool("N", "T", false));
  EXPECT_FALSE(ini.ReadBool("N", "Z", true));
  EXPECT_TRUE(ini.ReadBool("N", "W", false));
  // A word that is not a boolean gives the default, here true.
  EXPECT_TRUE(ini.ReadBool("N", "X", true));
}

TEST(TMemIniFile, WritingAndLists) {
  TMemIniFile ini = FromText("[A]\nx=1\n");
  // Names differing only in case hit the existing key, so x is changed and no second key appears.
  ini.WriteString("a", "X", "2");
  ini.WriteInteger("B", "n", 5);
  ini.WriteBool("B", "flag", true);
  EXPECT_EQ(ini.ReadString("A", "x", ""), "2");
  TStringList list;
  ini.ReadSections(&list);
  EXPECT_EQ(list.CommaText(), "A,B");
  // The list is replaced and not appended to: A and B from the call before are gone. The boolean
  // was stored as 1.
  ini.ReadSectionValues("B", &list);
  EXPECT_EQ(list.CommaText(), "n=5,flag=1");
  ini.ReadSection("B", &list);
  EXPECT_EQ(list.CommaText(), "n,flag");
  ini.DeleteKey("B", "N");
  EXPECT_FALSE(ini.ValueExists("B", "n"));
  ini.EraseSection("a");
  EXPECT_FALSE(ini.SectionExists("A"));
}

TEST(TMemIniFile, FileRoundTrip) {
  std::string path = testing::TempDir() + "/velmora_ini_" + std::to_string(getpid()) + ".dat";
  {
    TMemIniFile missing(path);  // an absent file is an empty INI
    EXPECT_TRUE(missing.SectionNames().empty());
    missing.WriteString("Skin", "Name", "Neutral");
    // Writing changes only the memory; this call puts it on disk, where the second object then
    // finds it.
    missing.UpdateFile();
  }
  TMemIniFile again(path);
  EXPECT_EQ(again.ReadString("skin", "name", ""), "Neutral");
  DeleteFile(path);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Random bytes biased towards the characters that matter to the parser.
TEST(TMemIniFile, RandomInputNeverCrashes) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated. Unsigned
  // overflow wraps by definition.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  // Contains a NUL on purpose. sizeof - 1 below leaves out only the terminator, while strlen would
  // stop at the inner NUL.
  const char alphabet[] = "[]=;\r\n \t\0abcXYZ$0x";
  for (int round = 0; round < 300; ++round) {
    std::string text;
    // Lengths run from 0 to 399, so empty text can occur too.
    size_t n = next() % 400;
    for (size_t i = 0; i < n; ++i) {
      text +=
          (next() & 1) ? alphabet[(next() >> 8) % (sizeof alphabet - 1)] : static_cast<char>(next() >> 16);
    }
    TMemIniFile ini;
    ini.LoadFromText(text);
    for (const std::string& s : ini.SectionNames()) {
      for (const std::string& k : ini.KeyNames(s)) {
        // The value does not matter, only that reading any parsed key returns normally.
        ini.ReadInteger(s, k, 0);
        // Every listed name must also be found by lookup, since 0 would mean missing.
        EXPECT_GT(ini.KeyLine(s, k), 0);
      }
    }
    TMemIniFile again;
    again.LoadFromText(ini.ToText());
    EXPECT_EQ(again.SectionNames(), ini.SectionNames()) << "what is written reads back the same";
  }
}

}  // namespace
}  // namespace velmora
