// Path text: both '\' and '/' separate; nothing here touches the disk.
#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// Index just past the last separator or drive colon, 0 when none.
size_t NameStart(std::string_view s) {
  // i is one past the character tested, so the unsigned counter stops at 0 without wrapping.
  // "C:\dir\a.txt" gives 7 and "C:a.txt" gives 2.
  for (size_t i = s.size(); i > 0; --i) {
    char c = s[i - 1];
    if (IsPathDelimiter(c) || c == ':') return i;
  }
  return 0;
}

}  // namespace

std::string ToNativePath(std::string_view Path) {
  std::string r(Path);
  for (char& c : r) {
    if (c == '\\') c = '/';
  }
  return r;
}

bool IsPathAbsolute(std::string_view Path) {
  if (Path.empty()) return false;
  if (IsPathDelimiter(Path[0])) return true;
  // Setting bit 0x20 turns an ASCII capital into its small letter, so one range test covers both
  // cases.
  char d = static_cast<char>(Path[0] | 0x20);
  return Path.size() >= 2 && d >= 'a' && d <= 'z' && Path[1] == ':';
}

// Keeps the trailing separator, so this result followed by ExtractFileName gives back the input.
std::string ExtractFilePath(std::string_view FileName) {
  return std::string(FileName.substr(0, NameStart(FileName)));
}

// "/usr/a" gives "/usr", while "/a" gives "/" and "C:\a" gives "C:\".
std::string ExtractFileDir(std::string_view FileName) {
  size_t n = NameStart(FileName);
  // Keep the separator of a root ("/") and of a drive root ("C:\").
  if (n > 1 && IsPathDelimiter(FileName[n - 1]) && FileName[n - 2] != ':') --n;
  return std::string(FileName.substr(0, n));
}

std::string ExtractFileName(std::string_view FileName) {
  return std::string(FileName.substr(NameStart(FileName)));
}

std::string ExtractFileExt(std::string_view FileName) {
  size_t start = NameStart(FileName);
  size_t dot = FileName.rfind('.');
  // A dot before the name belongs to a directory: "dir.d/file" has no extension. The result
  // includes the dot, and "a.tar.gz" gives ".gz".
  if (dot == std::string_view::npos || dot < start) return {};
  return std::string(FileName.substr(dot));
}

// Extension must bring its own dot; an empty one removes the old extension, and a name without one
// gets Extension appended.
std::string ChangeFileExt(std::string_view FileName, std::string_view Extension) {
  size_t start = NameStart(FileName);
  size_t dot = FileName.rfind('.');
  size_t cut = (dot == std::string_view::npos || dot < start) ? FileName.size() : dot;
  return std::string(FileName.substr(0, cut)) + std::string(Extension);
}

std::string IncludeTrailingPathDelimiter(std::string_view Path) {
  // An empty path stays empty, since a lone separator would turn "here" into the root.
  if (Path.empty() || IsPathDelimiter(Path.back())) return std::string(Path);
  return std::string(Path) + PathDelim;
}

std::string ExcludeTrailingPathDelimiter(std::string_view Path) {
  std::string r(Path);
  // The size test keeps a lone "/" from becoming empty.
  if (r.size() > 1 && IsPathDelimiter(r.back())) r.pop_back();
  return r;
}

std::string GetCurrentDir() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

bool SetCurrentDir(std::string_view Dir) {
  return chdir(ToNativePath(Dir).c_str()) == 0;
}

// Works on the text alone, so the file need not exist and links are not resolved. In "/home/u",
// "..\a\.\b" becomes "/home/a/b".
std::string ExpandFileName(std::string_view FileName) {
  std::string native = ToNativePath(FileName);
  if (native.empty()) return GetCurrentDir();
  if (native[0] != '/') native = IncludeTrailingPathDelimiter(GetCurrentDir()) + native;
  std::vector<std::string> parts;
  for (const std::string& part : SplitString(native, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A ".." at the root has nothing to remove and stays at the root.
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string r;
  for (const std::string& p : parts) r += "/" + p;
  if (r.empty()) r = "/";
  // A trailing separator in the input is kept, but the root does not get a second one.
  if (native.size() > 1 && native.back() == '/' && r != "/") r += '/';
  return r;
}

bool MatchesMask(std::string_view Name, std::string_view Mask) {
  // "*.*" also accepts names without a dot, which the loop below would refuse.
  if (Mask == "*" || Mask == "*.*") return true;
  // Iterative wildcard match with one backtrack point.
  size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  while (n < Name.size()) {
    if (m < Mask.size() && (Mask[m] == '?' || lower(Mask[m]) == lower(Name[n]))) {
      ++n;
      ++m;
    } else if (m < Mask.size() && Mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (starM != std::string_view::npos) {
      // On a mismatch the last '*' takes in one more character and matching restarts behind it.
      // For "aab" and "*ab" the first try fails at the second 'a'; the retry from index 1
      // succeeds.
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < Mask.size() && Mask[m] == '*') ++m;
  // The name is used up here, so mask characters left after trailing stars mean no match.
  return m == Mask.size();
}

}  // namespace velmora
