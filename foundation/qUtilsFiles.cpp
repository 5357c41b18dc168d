// File, folder and path routines of qUtils.
#include "foundation/qUtils.h"
#include "platform/base/Files.h"

namespace velmora {

namespace {

const TqCharSet kBadFileNameChars = TqCharSet::Of("<>\"[]|");

// Rebuilds a path component by component: each name is replaced by the name
// the file system holds for it (exact case first, then ignoring case); a name
// that cannot be found becomes empty, and so does everything below it.
String RebuildPath(std::string_view path) {
  String out;
  String folder;  // the real folder reached so far ("" = the current folder)
  bool lost = false;
  std::size_t i = 0;
  while (i < path.size()) {
    if (IsPathDelimiter(path[i])) {
      out.push_back(path[i]);
      folder.push_back('/');
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < path.size() && !IsPathDelimiter(path[end])) ++end;
    const std::string_view name = path.substr(i, end - i);
    String real;
    const bool keep = name == "." || name == ".." || (i == 0 && name.size() == 2 && name[1] == ':');
    if (keep) {
      real = String(name);
    } else if (!lost) {
      const String found = FindInFolderIgnoringCase(folder.empty() ? String(".") : folder, name);
      real = ExtractFileName(found);
    }
    if (real.empty() && !keep) lost = true;
    out += real;
    folder += real;
    i = end;
  }
  return out;
}

}  // namespace

String AppFolder() {
  return ExtractFilePath(ExecutableFileName());
}

String WithTrailingBackslash(std::string_view path) {
  if (path.empty()) return {};
  if (path.back() == '\\') return String(path);
  if (path.back() == '/') return String(path.substr(0, path.size() - 1)) + '\\';
  if (path.size() == 1) return String(path) + ":\\";  // a drive letter becomes its root
  return String(path) + '\\';
}

bool FolderExists(std::string_view path) {
  return !path.empty() && DirectoryExists(path);
}

bool IsValidFileName(std::string_view name) {
  return !name.empty() && !ContainsAnyChar(name, kBadFileNameChars);
}

String LongPathName(std::string_view path) {
  return RebuildPath(path);
}

// The file system keeps no separate short names, so the short form of a path
// is its long form.
String ShortPathName(std::string_view path) {
  return RebuildPath(path);
}

}  // namespace velmora
