#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"

namespace velmora {
namespace {

TEST(Paths, BothSeparators) {
  // The folder part keeps its final separator or drive colon, so dir followed by name gives the
  // path again. The extension includes its dot and is taken from the last dot of the name alone:
  // .gz for x.tar.gz, and nothing for dir.d/noext.
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"C:\\Skins\\Blue\\Options.dat", "C:\\Skins\\Blue\\", "Options.dat", ".dat"},
      {"/usr/share/x.tar.gz", "/usr/share/", "x.tar.gz", ".gz"},
      {".\\Skins", ".\\", "Skins", ""},
      {"mixed/dir\\file.bmp", "mixed/dir\\", "file.bmp", ".bmp"},
      {"noext", "", "noext", ""},
      {"dir.d/noext", "dir.d/", "noext", ""},
      {"C:file.txt", "C:", "file.txt", ".txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExtractFilePath(c.path), c.dir);
    EXPECT_EQ(ExtractFileName(c.path), c.name);
    EXPECT_EQ(ExtractFileExt(c.path), c.ext);
  }
  EXPECT_EQ(ExtractFileDir("a\\b\\c.txt"), "a\\b");
  // The separator is normally dropped, but the root would become an empty string without it.
  EXPECT_EQ(ExtractFileDir("/x"), "/");
  EXPECT_EQ(ChangeFileExt("a\\b.bmp", ".jpg"), "a\\b.jpg");
  // The dot belongs to the folder, so the new extension is appended and nothing is replaced.
  EXPECT_EQ(ChangeFileExt("dir.d/file", ".x"), "dir.d/file.x");
  EXPECT_EQ(ChangeFileExt("f.txt", ""), "f");
  EXPECT_EQ(IncludeTrailingPathDelimiter("a"), "a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("a\\"), "a\\");
  // Adding a slash to an empty path would turn the current folder into the root.
  EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("a\\"), "a");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
  EXPECT_EQ(ToNativePath(".\\Skins\\A"), "./Skins/A");
}

TEST(Paths, AbsoluteAndExpanded) {
  EXPECT_TRUE(IsPathAbsolute("/etc"));
  EXPECT_TRUE(IsPathAbsolute("\\Options.dat"));
  EXPECT_TRUE(IsPathAbsolute("C:\\x"));
  EXPECT_FALSE(IsPathAbsolute("Skins\\x"));
  EXPECT_FALSE(IsPathAbsolute(".\\x"));
  EXPECT_FALSE(IsPathAbsolute(""));
  EXPECT_EQ(ExpandFileName("/a/b/../c/./d"), "/a/c/d");
  // A parent step above the root stays at the root: \a\.. is already the root, so the second ..
  // has no effect.
  EXPECT_EQ(ExpandFileName("\\a\\..\\..\\b"), "/b");
  EXPECT_EQ(ExpandFileName("rel"), GetCurrentDir() + "/rel");
}

TEST(Paths, MasksIgnoreCase) {
  EXPECT_TRUE(MatchesMask("Options.DAT", "*.dat"));
  // As on Windows, *.* also matches names without a dot.
  EXPECT_TRUE(MatchesMask("noext", "*.*"));
  EXPECT_TRUE(MatchesMask("abc", "a?c"));
  // A question mark stands for exactly one character, so the fourth letter is too many.
  EXPECT_FALSE(MatchesMask("abcd", "a?c"));
  EXPECT_TRUE(MatchesMask("a.b.c", "*.c"));
  EXPECT_FALSE(MatchesMask("x.bmp", "*.jpg"));
}

// The tree has a normal folder, a dotted folder and two files. Some names are in mixed case and
// one path is written with backslashes, as the tests rely on both.
class FolderFixture : public testing::Test {
 protected:
  void SetUp() override {
    root_ = ExcludeTrailingPathDelimiter(testing::TempDir()) + "/velmora_files_" + std::to_string(getpid());
    ASSERT_TRUE(ForceDirectories(root_ + "\\Skins\\Blue"));
    ASSERT_TRUE(ForceDirectories(root_ + "/Skins/.hidden"));
    std::string data = "[x]\n";
    WriteFileBytes(root_ + "/Skins/Blue/Options.DAT", data.data(), data.size());
    WriteFileBytes(root_ + "/Skins/readme.txt", "hi", 2);
  }
  // Works from the inside out, files before their folders and root_ last. A name added in SetUp
  // has to be added here as well.
  void TearDown() override {
    DeleteFile(root_ + "/Skins/Blue/Options.DAT");
    DeleteFile(root_ + "/Skins/readme.txt");
    RemoveDir(root_ + "/Skins/Blue");
    RemoveDir(root_ + "/Skins/.hidden");
    RemoveDir(root_ + "/Skins");
    RemoveDir(root_);
  }
  std::string root_;
};

TEST_F(FolderFixture, ExistenceAndListing) {
  EXPECT_TRUE(DirectoryExists(root_ + "\\Skins"));
  EXPECT_FALSE(FileExists(root_ + "\\Skins"));
  EXPECT_TRUE(FileExists(root_ + "\\Skins\\Blue\\Options.DAT"));
  EXPECT_FALSE(DirectoryExists(root_ + "/Skins/readme.txt"));
  EXPECT_EQ(FileSize(root_ + "/Skins/readme.txt"), 2);
  auto folders = ListSubFolders(root_ + "/Skins");
  // The order in which a file system lists its entries is not fixed.
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<std::string>{".hidden", "Blue"}));
  EXPECT_EQ(ListFiles(root_ + "/Skins", "*.TXT"), std::vector<std::string>{"readme.txt"});
  TFindRec f;
  int found = 0;
  // A result of 0 means that an entry was found. faDirectory adds folders to the plain files and
  // does not exclude those: Blue, .hidden and readme.txt make 3, with . and .. not counted.
  for (int rc = FindFirst(root_ + "\\Skins\\*.*", faDirectory, f); rc == 0; rc = FindNext(f)) ++found;
  FindClose(f);
  EXPECT_EQ(found, 3);
  EXPECT_NE(FindFirst(root_ + "/Nowhere/*", faAnyFile, f), 0);
}

TEST_F(FolderFixture, CaseInsensitiveLookup) {
  std::string exact = root_ + "/Skins/Blue/Options.DAT";
  EXPECT_EQ(FindFileIgnoringCase(exact), exact) << "the exact case comes first";
  // Every folder on the way is matched without regard to case, not just the file name, and the
  // result has the spelling on disk.
  EXPECT_EQ(FindFileIgnoringCase(root_ + "\\skins\\BLUE\\options.dat"), exact);
  EXPECT_EQ(FindFileIgnoringCase(root_ + "/skins/blue/missing.dat"), "");
  EXPECT_EQ(FindInFolderIgnoringCase(root_ + "/Skins", "README.TXT"), root_ + "/Skins/readme.txt");
}

TEST_F(FolderFixture, WholeFileReadsAreBounded) {
  EXPECT_EQ(ReadFileBytes(root_ + "/Skins/readme.txt").size(), 2u);
  EXPECT_THROW(ReadFileBytes(root_ + "/Skins/readme.txt", 1), EInOutError);
  EXPECT_THROW(ReadFileBytes(root_ + "/none.bmp"), EFOpenError);
  EXPECT_THROW(ReadFileBytes(root_ + "/Skins"), EFOpenError) << "a folder is not a file";
}

// Each refusal names the file and says why.
TEST_F(FolderFixture, FileErrorsNameTheFileAndTheReason) {
  auto message = [](const std::function<void()>& act) {
    try {
      act();
    } catch (const Exception& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  const std::string quoted = "\"" + root_;
  EXPECT_EQ(message([&] { ReadFileBytes(root_ + "/none.bmp"); }),
            "cannot read the file " + quoted + "/none.bmp\": it does not exist");
  EXPECT_EQ(message([&] { ReadFileText(root_ + "/Skins"); }),
            "cannot read the file " + quoted + "/Skins\": it is a folder, not a regular file");
  EXPECT_EQ(message([&] { ReadFileBytes(root_ + "/Skins/readme.txt", 1); }),
            "cannot read the file " + quoted + "/Skins/readme.txt\": it is larger than 1 bytes");
  EXPECT_EQ(message([&] { WriteFileBytes(root_ + "/no/such/x.bin", "x", 1); }),
            "cannot create the file " + quoted + "/no/such/x.bin\": its folder does not exist");
  std::vector<uint8_t> data;
  EXPECT_EQ(ReadRegularFile(root_ + "/readme.txt", 10, data), "it does not exist");
}

// Sizes around the buffer's first size and the limit, and a file whose
// length the system does not report.
TEST_F(FolderFixture, WholeFileReadsKeepEveryByte) {
  // Besides the empty file, the sizes sit just below, at and just above 4096, and one is far
  // beyond it, so that reading in several steps is covered.
  for (size_t size : {size_t(0), size_t(1), size_t(4095), size_t(4096), size_t(4097), size_t(70000)}) {
    std::vector<uint8_t> bytes(size);
    // As 7 is odd, the pattern runs through all 256 byte values before it repeats. Zero bytes and
    // line ends are therefore included, and a lost byte shifts what follows.
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + 3);
    const std::string name = root_ + "/blob.bin";
    WriteFileBytes(name, bytes.data(), bytes.size());
    EXPECT_EQ(ReadFileBytes(name), bytes) << size;
    EXPECT_EQ(ReadFileBytes(name, int64_t(size)), bytes) << "exactly the limit, " << size;
    // An empty file has no smaller limit to test; size - 1 would be -1.
    if (size > 0) {
      EXPECT_THROW(ReadFileBytes(name, int64_t(size) - 1), EInOutError) << size;
    }
  }
  // Linux reports length 0 for this file, so the reader must go on until the end of the data and
  // not trust the reported size.
  const std::vector<uint8_t> status = ReadFileBytes("/proc/self/status");
  ASSERT_GT(status.size(), 100u) << "a zero-length /proc file still reads whole";
  EXPECT_EQ(std::string(status.begin(), status.begin() + 5), "Name:");
}

TEST(Files, ExecutableFolder) {
  std::string exe = ExecutableFileName();
  ASSERT_FALSE(exe.empty());
  EXPECT_TRUE(FileExists(exe));
  EXPECT_EQ(ExecutableFolder(), ExtractFilePath(exe));
  EXPECT_EQ(ExecutableFolder().back(), '/');
}

}  // namespace
}  // namespace velmora
