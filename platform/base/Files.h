#pragma once
// Files, folders and paths. Both '\' and '/' separate path components, so
// paths built the classic way (".\Skins", "\Options.dat") work unchanged;
// the functions that touch the file system convert them to native form.
// A path is absolute when it starts with a separator or has a drive colon.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

constexpr char PathDelim = '/';
inline bool IsPathDelimiter(char C) {
  return C == '/' || C == '\\';
}

// Separators made '/', nothing else changed.
std::string ToNativePath(std::string_view Path);
bool IsPathAbsolute(std::string_view Path);
// Up to and including the last separator (or drive colon); "" when none.
std::string ExtractFilePath(std::string_view FileName);
// ExtractFilePath without the trailing separator (a root keeps it).
std::string ExtractFileDir(std::string_view FileName);
std::string ExtractFileName(std::string_view FileName);
// From the last '.' of the name part, including it; "" when none.
std::string ExtractFileExt(std::string_view FileName);
// Extension replaced or added (Extension includes its '.'; "" removes it).
std::string ChangeFileExt(std::string_view FileName, std::string_view Extension);
// A path ending in '\' or '/' is kept; otherwise '/' is appended ("" stays "").
std::string IncludeTrailingPathDelimiter(std::string_view Path);
std::string ExcludeTrailingPathDelimiter(std::string_view Path);
// Absolute, native, with "." and ".." resolved; relative paths start at the
// current folder.
std::string ExpandFileName(std::string_view FileName);
std::string GetCurrentDir();
bool SetCurrentDir(std::string_view Dir);

bool FileExists(std::string_view FileName);        // a file (not a folder)
bool DirectoryExists(std::string_view Directory);  // a folder
// Creates the folder and its missing parents; true when it exists afterwards.
bool ForceDirectories(std::string_view Dir);
bool CreateDir(std::string_view Dir);
bool RemoveDir(std::string_view Dir);
bool DeleteFile(std::string_view FileName);
bool RenameFile(std::string_view OldName, std::string_view NewName);
int64_t FileSize(std::string_view FileName);  // -1 when absent

// Folder listing in the order the file system gives (nothing sorted);
// "." and ".." left out.
struct TSearchRec {
  std::string Name;  // name within the folder
  int64_t Size = 0;
  int Attr = 0;     // faDirectory, faReadOnly, faHidden (a leading '.')
  double Time = 0;  // modification time as TDateTime
};
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faNormal = 0x80;
constexpr int faAnyFile = 0xFF;

// Entries of Folder whose names match Mask ('*' and '?', ASCII case ignored;
// "*" and "*.*" match everything). Attr: faDirectory includes folders,
// faAnyFile everything; files are always included.
std::vector<TSearchRec> ListFolder(std::string_view Folder, std::string_view Mask = "*",
                                   int Attr = faAnyFile);
std::vector<std::string> ListSubFolders(std::string_view Folder);
std::vector<std::string> ListFiles(std::string_view Folder, std::string_view Mask = "*");

// The classic find loop over "folder/mask": 0 on success, else an error.
struct TSearchHandle;
struct TFindRec : TSearchRec {
  TSearchHandle* Handle = nullptr;
  int SearchAttr = 0;
};
int FindFirst(std::string_view Path, int Attr, TFindRec& F);
int FindNext(TFindRec& F);
void FindClose(TFindRec& F);
bool MatchesMask(std::string_view Name, std::string_view Mask);

// The path of an existing file or folder: the exact path when it exists,
// otherwise each missing component is looked up once in its folder without
// regard to ASCII case. "" when nothing matches.
std::string FindFileIgnoringCase(std::string_view Path);
// The entry of Folder named Name, exact case first, then ignoring case; "".
std::string FindInFolderIgnoringCase(std::string_view Folder, std::string_view Name);

// Reads a whole regular file; raises EFOpenError (with the name and the
// reason) when it cannot be opened and EInOutError when it is larger than
// MaxSize. Only regular files are read: what the name leads to is checked
// before opening (so pipes and devices are never opened) and again on the
// open descriptor, which is opened without blocking; a named pipe, a device,
// a socket or a folder is refused with what it is.
std::vector<uint8_t> ReadFileBytes(std::string_view FileName, int64_t MaxSize = 256 * 1024 * 1024);
// The same without raising: "" and the bytes in Data, or the reason without
// the file's name ("it is a named pipe, not a regular file", "it is larger
// than 65536 bytes", "it does not exist"), for callers that name the file
// themselves.
std::string ReadRegularFile(std::string_view FileName, int64_t MaxSize, std::vector<uint8_t>& Data);
std::string ReadFileText(std::string_view FileName, int64_t MaxSize = 256 * 1024 * 1024);
// Writes a whole file; raises EFCreateError when it cannot be made and
// EWriteError when its bytes cannot all be written, with the name and the reason.
void WriteFileBytes(std::string_view FileName, const void* Data, size_t Size);

// What a path leads to, for messages: "a regular file", "a folder", "a
// named pipe", "a character device", "a block device", "a socket", or
// "nothing" when it does not exist. Links are followed.
std::string FileKindOf(std::string_view Path);

// The path with every link, "." and ".." resolved (the system's realpath);
// "" when some part of it does not exist.
std::string RealPath(std::string_view Path);
// True when RealPath lies in the folder RealFolder or below it (both real
// paths, as RealPath gives them).
bool IsWithinFolder(std::string_view RealFolder, std::string_view RealPath);

// A relative path resolved below a folder without ever leaving it. Each
// component is taken in turn from the folder's real path: "." stays, ".."
// goes up but never above the folder, a link is followed only when it lands
// inside the folder, and a component missing with its exact case is looked
// up once, without regard to ASCII case, in the folder reached so far (so
// nothing outside the folder is ever listed or opened).
enum class TPathPlace { Inside, Missing, Outside };
struct TConfinedPath {
  TPathPlace Place = TPathPlace::Missing;
  std::string Path;     // the real path found (Inside only)
  std::string Reason;   // why it is Missing or Outside
  bool Folder = false;  // what was found is a folder
};
TConfinedPath ResolveInsideFolder(std::string_view Folder, std::string_view Relative);
// Folder listings read once each, for many lookups without regard to case
// in the same folders (the names of one skin); the caller owns it and drops
// it when done, so nothing stale is kept.
class TFolderListings {
 public:
  TFolderListings();
  ~TFolderListings();
  // The path of the entry of Folder named Name without regard to ASCII
  // case, or "" when there is none.
  std::string Find(const std::string& Folder, std::string_view Name);

 private:
  struct TListing;
  std::vector<std::pair<std::string, std::unique_ptr<TListing>>> FListings;
  size_t Position(const std::string& Folder);
};

// The same below a folder given by its real path (RealPath of it), for
// callers that resolve many names in one folder; listings, when given,
// keeps the folders listed for the case-insensitive lookups.
TConfinedPath ResolveInsideRealFolder(const std::string& RealFolder, std::string_view Relative,
                                      TFolderListings* Listings = nullptr);

// The file-system hook, for tests: called with every path the file
// functions open, create or list, as it goes to the system. One hook at a
// time; an empty function removes it. Returns the hook it replaces.
enum class TFileAccess { Open, Create, List };
using TFileAccessHook = std::function<void(TFileAccess, const std::string&)>;
TFileAccessHook SetFileAccessHook(TFileAccessHook Hook);

// The running executable (/proc/self/exe) and its folder, ending with '/'.
std::string ExecutableFileName();
std::string ExecutableFolder();

}  // namespace velmora
