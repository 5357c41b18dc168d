// File system access: existence tests, folders, listings, whole-file reads,
// the case-insensitive lookup and the executable's own path.
#include "platform/base/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/base/NameIndex.h"
#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// Follows symbolic links, so a link whose target is gone counts as absent.
bool Stat(std::string_view path, struct stat& st) {
  return ::stat(ToNativePath(path).c_str(), &st) == 0;
}

// Seconds since 1970 become days, with the time of day as the fraction: 0 gives 25569.0 and 43200
// gives 25569.5. No time zone is applied, so the result is in UTC.
double ToDateTime(time_t t) {
  return static_cast<double>(t) / 86400.0 + 25569.0;
}

TFileAccessHook& AccessHook() {
  static TFileAccessHook hook;
  return hook;
}

void Notify(TFileAccess access, const std::string& path) {
  if (const TFileAccessHook& hook = AccessHook()) hook(access, path);
}

std::string KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string NotRegular(mode_t mode) {
  return "it is " + KindOfMode(mode) + ", not a regular file";
}

// Why the system refused to open or make a file, said plainly; the
// system's own text for the rarer reasons.
std::string SystemReason(int err, bool making = false) {
  switch (err) {
    case ENOENT:
      return making ? "its folder does not exist" : "it does not exist";
    case ENOTDIR:
      return "a part of its path is not a folder";
    case EACCES:
    case EPERM:
      return "permission is denied";
    case EISDIR:
      return "it is a folder, not a regular file";
    case ELOOP:
      return "its path has too many links";
    case ENAMETOOLONG:
      return "its name is too long";
    case ENOSPC:
      return "the disk is full";
    case EROFS:
      return "the file system is read-only";
    case EMFILE:
    case ENFILE:
      return "too many files are open";
    default:
      return std::strerror(err);
  }
}

}  // namespace

TFileAccessHook SetFileAccessHook(TFileAccessHook Hook) {
  TFileAccessHook previous = std::move(AccessHook());
  AccessHook() = std::move(Hook);
  return previous;
}

std::string FileKindOf(std::string_view Path) {
  struct stat st;
  if (Path.empty() || !Stat(Path, st)) return "nothing";
  return KindOfMode(st.st_mode);
}

std::string RealPath(std::string_view Path) {
  if (Path.empty()) return {};
  char* real = ::realpath(ToNativePath(Path).c_str(), nullptr);
  if (!real) return {};
  std::string r(real);
  std::free(real);
  return r;
}

bool IsWithinFolder(std::string_view RealFolder, std::string_view RealPath) {
  std::string_view folder = RealFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  if (RealPath.substr(0, folder.size()) != folder) return false;
  return RealPath.size() == folder.size() || folder == "/" || RealPath[folder.size()] == '/';
}

TConfinedPath ResolveInsideFolder(std::string_view Folder, std::string_view Relative) {
  return ResolveInsideRealFolder(RealPath(Folder), Relative);
}

struct TFolderListings::TListing {
  std::vector<std::string> Names;
  TNameIndex Index;
};

TFolderListings::TFolderListings() = default;
TFolderListings::~TFolderListings() = default;

size_t TFolderListings::Position(const std::string& Folder) {
  // Few folders per skin: found by a scan.
  for (size_t i = 0; i < FListings.size(); ++i)
    if (FListings[i].first == Folder) return i;
  auto listing = std::make_unique<TListing>();
  for (const TSearchRec& e : ListFolder(Folder, "*", faAnyFile)) {
    listing->Index.Add(int(listing->Names.size()), NameHash(e.Name));
    listing->Names.push_back(e.Name);
  }
  FListings.emplace_back(Folder, std::move(listing));
  return FListings.size() - 1;
}

std::string TFolderListings::Find(const std::string& Folder, std::string_view Name) {
  const TListing& l = *FListings[Position(Folder)].second;
  const int at =
      l.Index.Find(Name, NameHash(Name), [&](int i) { return std::string_view(l.Names[size_t(i)]); });
  return at < 0 ? std::string() : IncludeTrailingPathDelimiter(Folder) + l.Names[size_t(at)];
}

TConfinedPath ResolveInsideRealFolder(const std::string& root, std::string_view Relative,
                                      TFolderListings* Listings) {
  TConfinedPath r;
  if (root.empty()) {
    r.Reason = "the folder does not exist";
    return r;
  }
  if (Relative.size() >= PATH_MAX) {
    r.Reason = "the name is longer than any path";
    return r;
  }
  std::string current = root;
  std::vector<std::string> parts = SplitString(ToNativePath(Relative), '/');
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (current == root) {
        r.Place = TPathPlace::Outside;
        r.Reason = "it leads above the skin folder";
        return r;
      }
      current = ExtractFileDir(current);  // a real path: its text parent is its parent
      continue;
    }
    std::string candidate = IncludeTrailingPathDelimiter(current) + part;
    struct stat st;
    if (::lstat(candidate.c_str(), &st) != 0) {
      std::string found;
      if (Listings) {
        found = Listings->Find(current, part);
      } else {
        for (const TSearchRec& e : ListFolder(current, "*", faAnyFile))
          if (SameText(e.Name, part)) {
            found = IncludeTrailingPathDelimiter(current) + e.Name;
            break;
          }
      }
      if (found.empty() || ::lstat(found.c_str(), &st) != 0) {
        r.Reason = "there is no such file";
        return r;
      }
      candidate = std::move(found);
    }
    if (S_ISLNK(st.st_mode)) {
      const std::string target = RealPath(candidate);
      if (target.empty()) {
        r.Reason = "it is a link that leads nowhere";
        return r;
      }
      if (!IsWithinFolder(root, target)) {
        r.Place = TPathPlace::Outside;
        r.Reason = "it is a link that leads outside the skin folder";
        return r;
      }
      candidate = target;
      if (::stat(candidate.c_str(), &st) != 0) {
        r.Reason = "there is no such file";
        return r;
      }
    }
    if (i + 1 < parts.size() && !S_ISDIR(st.st_mode)) {
      r.Reason = "there is no such folder";
      return r;
    }
    r.Folder = S_ISDIR(st.st_mode);
    current = std::move(candidate);
  }
  if (current == root) r.Folder = true;
  r.Place = TPathPlace::Inside;
  r.Path = std::move(current);
  return r;
}

// Anything that exists and is not a folder counts, devices and pipes included.
bool FileExists(std::string_view FileName) {
  struct stat st;
  return !FileName.empty() && Stat(FileName, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::string_view Directory) {
  struct stat st;
  return !Directory.empty() && Stat(Directory, st) && S_ISDIR(st.st_mode);
}

// Creates one level only and fails when the name exists already; ForceDirectories builds whole
// chains. The process umask narrows the 0777 mode.
bool CreateDir(std::string_view Dir) {
  return ::mkdir(ToNativePath(Dir).c_str(), 0777) == 0;
}

bool RemoveDir(std::string_view Dir) {
  return ::rmdir(ToNativePath(Dir).c_str()) == 0;
}

// Works from the deepest folder upwards: for "a/b/c" it recurses until an existing parent is
// found, then creates the missing levels on the way back.
bool ForceDirectories(std::string_view Dir) {
  std::string path = ExcludeTrailingPathDelimiter(ToNativePath(Dir));
  if (path.empty()) return false;
  if (DirectoryExists(path)) return true;
  std::string parent = ExtractFileDir(path);
  // An empty parent means the current folder, and a parent equal to the path is a root; both end
  // the recursion.
  if (!parent.empty() && parent != path && !ForceDirectories(parent)) return false;
  // The second test accepts a folder that something else created between the check above and the
  // mkdir.
  return CreateDir(path) || DirectoryExists(path);
}

bool DeleteFile(std::string_view FileName) {
  return ::unlink(ToNativePath(FileName).c_str()) == 0;
}

// An existing file under the new name is replaced, as POSIX rename does.
bool RenameFile(std::string_view OldName, std::string_view NewName) {
  return std::rename(ToNativePath(OldName).c_str(), ToNativePath(NewName).c_str()) == 0;
}

int64_t FileSize(std::string_view FileName) {
  struct stat st;
  if (!Stat(FileName, st) || S_ISDIR(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

std::vector<TSearchRec> ListFolder(std::string_view Folder, std::string_view Mask, int Attr) {
  std::vector<TSearchRec> list;
  std::string folder = ToNativePath(Folder.empty() ? std::string_view(".") : Folder);
  Notify(TFileAccess::List, folder);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return list;
  std::string prefix = IncludeTrailingPathDelimiter(folder);
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || !MatchesMask(name, Mask)) continue;
    TSearchRec rec;
    rec.Name = name;
    struct stat st;
    if (::stat((prefix + name).c_str(), &st) == 0) {
      rec.Size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
      rec.Time = ToDateTime(st.st_mtime);
      if (S_ISDIR(st.st_mode)) rec.Attr |= faDirectory;
      if (!(st.st_mode & S_IWUSR)) rec.Attr |= faReadOnly;
    }
    if (name[0] == '.') rec.Attr |= faHidden;
    if (!(rec.Attr & faDirectory)) rec.Attr |= faArchive;
    if ((rec.Attr & faDirectory) && !(Attr & faDirectory)) continue;
    list.push_back(std::move(rec));
  }
  ::closedir(dir);
  return list;
}

std::vector<std::string> ListSubFolders(std::string_view Folder) {
  std::vector<std::string> names;
  for (const TSearchRec& r : ListFolder(Folder, "*", faDirectory)) {
    // faDirectory adds folders to the listing but does not remove the files, so they are filtered
    // out here.
    if (r.Attr & faDirectory) names.push_back(r.Name);
  }
  return names;
}

std::vector<std::string> ListFiles(std::string_view Folder, std::string_view Mask) {
  std::vector<std::string> names;
  for (const TSearchRec& r : ListFolder(Folder, Mask, 0)) names.push_back(r.Name);
  return names;
}

// A snapshot of the listing taken by FindFirst, with the index of the entry to hand out next.
// Later changes in the folder do not show in a running loop.
struct TSearchHandle {
  std::vector<TSearchRec> Entries;
  size_t Next = 0;
};

int FindNext(TFindRec& F) {
  if (!F.Handle || F.Handle->Next >= F.Handle->Entries.size()) return ENOENT;
  // Assigns only the TSearchRec part, so Handle and SearchAttr survive the step.
  static_cast<TSearchRec&>(F) = F.Handle->Entries[F.Handle->Next++];
  return 0;
}

// F must be initialised, since a search still open in it is freed first. On failure the handle is
// already released; after success the caller has to call FindClose, even when FindNext has reached
// the end.
int FindFirst(std::string_view Path, int Attr, TFindRec& F) {
  FindClose(F);
  std::string folder = ExtractFilePath(Path);
  std::string mask = ExtractFileName(Path);
  if (mask.empty()) mask = "*";
  F.SearchAttr = Attr;
  F.Handle = new TSearchHandle{ListFolder(folder.empty() ? "." : folder, mask, Attr), 0};
  int rc = FindNext(F);
  if (rc != 0) FindClose(F);
  return rc;
}

void FindClose(TFindRec& F) {
  delete F.Handle;
  // Cleared so that a second FindClose does nothing and FindNext reports ENOENT.
  F.Handle = nullptr;
}

std::string FindInFolderIgnoringCase(std::string_view Folder, std::string_view Name) {
  std::string prefix = Folder.empty() ? std::string() : IncludeTrailingPathDelimiter(ToNativePath(Folder));
  struct stat st;
  if (::stat((prefix + std::string(Name)).c_str(), &st) == 0) return prefix + std::string(Name);
  for (const TSearchRec& r : ListFolder(Folder.empty() ? "." : Folder, "*", faAnyFile)) {
    // When several entries differ only in case, the first one in file system order wins.
    if (SameText(r.Name, Name)) return prefix + r.Name;
  }
  return {};
}

// With "/data/Skins" on disk, "/Data/skins" fails the direct test; "Data" is then looked up in "/"
// and gives "/data", and "skins" in "/data/" gives "/data/Skins".
std::string FindFileIgnoringCase(std::string_view Path) {
  std::string native = ToNativePath(Path);
  struct stat st;
  if (native.empty()) return {};
  if (::stat(native.c_str(), &st) == 0) return native;
  // Walk the components, fixing the case of each one that is missing.
  std::string resolved = native[0] == '/' ? "/" : "";
  std::vector<std::string> parts = SplitString(native, '/');
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    // Leading and doubled separators produce empty parts; the separator is already in resolved.
    if (part.empty()) continue;
    std::string candidate = resolved + part;
    if (part == "." || part == ".." || ::stat(candidate.c_str(), &st) == 0) {
      resolved = candidate;
    } else {
      std::string found = FindInFolderIgnoringCase(resolved.empty() ? "" : resolved, part);
      if (found.empty()) return {};
      resolved = found;
    }
    if (i + 1 < parts.size()) resolved += '/';
  }
  return resolved;
}

namespace {

// The reader behind ReadRegularFile and ReadFileText, into bytes or text.
template <class Buffer>
std::string ReadRegular(std::string_view FileName, int64_t MaxSize, Buffer& Data) {
  Data.clear();
  std::string native = ToNativePath(FileName);
  // Pipes and devices are refused before they are opened: opening some
  // devices does something, and a pipe's writer may never come.
  struct stat st;
  if (::stat(native.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return NotRegular(st.st_mode);
  Notify(TFileAccess::Open, native);
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return SystemReason(errno);
  // What was opened decides, should the name have changed meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const mode_t mode = st.st_mode;
    ::close(fd);
    return NotRegular(mode);
  }
  // Read straight into the result, sized from the file's length plus one
  // byte, so that the usual file is read without copies and a file that
  // grew meanwhile is still noticed; files whose length the system does not
  // report (in /proc) grow the buffer.
  const int64_t limit = MaxSize < 0 ? 0 : MaxSize;
  const std::string tooLarge = "it is larger than " + IntToStr(MaxSize) + " bytes";
  if (st.st_size > limit) {
    ::close(fd);
    return tooLarge;
  }
  Buffer data;
  data.resize(static_cast<size_t>(std::max<int64_t>(st.st_size + 1, 4096)));
  size_t used = 0;
  while (true) {
    if (used == data.size()) data.resize(data.size() * 2);
    ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return SystemReason(err);
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
    if (static_cast<int64_t>(used) > limit) {
      ::close(fd);
      return tooLarge;
    }
  }
  ::close(fd);
  data.resize(used);
  Data = std::move(data);
  return {};
}

}  // namespace

std::string ReadRegularFile(std::string_view FileName, int64_t MaxSize, std::vector<uint8_t>& Data) {
  return ReadRegular(FileName, MaxSize, Data);
}

namespace {

[[noreturn]] void RaiseReadError(std::string_view FileName, const std::string& reason) {
  const std::string message = "cannot read the file \"" + std::string(FileName) + "\": " + reason;
  if (reason.rfind("it is larger", 0) == 0) throw EInOutError(message, EFBIG);
  throw EFOpenError(message);
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(std::string_view FileName, int64_t MaxSize) {
  std::vector<uint8_t> data;
  const std::string reason = ReadRegular(FileName, MaxSize, data);
  if (!reason.empty()) RaiseReadError(FileName, reason);
  return data;
}

std::string ReadFileText(std::string_view FileName, int64_t MaxSize) {
  std::string text;
  const std::string reason = ReadRegular(FileName, MaxSize, text);
  if (!reason.empty()) RaiseReadError(FileName, reason);
  return text;
}

void WriteFileBytes(std::string_view FileName, const void* Data, size_t Size) {
  std::string native = ToNativePath(FileName);
  Notify(TFileAccess::Create, native);
  std::FILE* f = std::fopen(native.c_str(), "wb");
  if (!f)
    throw EFCreateError("cannot create the file \"" + std::string(FileName) +
                        "\": " + SystemReason(errno, true));
  errno = 0;
  bool ok = Size == 0 || std::fwrite(Data, 1, Size, f) == Size;
  int err = ok ? 0 : errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok)
    throw EWriteError("cannot write the file \"" + std::string(FileName) +
                      "\": " + (err ? SystemReason(err) : std::string("not every byte was written")));
}

std::string ExecutableFileName() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  // readlink adds no terminating zero, so the length it returns delimits the text.
  return std::string(buf, static_cast<size_t>(n));
}

std::string ExecutableFolder() {
  return ExtractFilePath(ExecutableFileName());
}

}  // namespace velmora
