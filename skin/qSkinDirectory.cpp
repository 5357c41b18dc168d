// The skin directory and the skin folders below it.
#include "foundation/qUtils.h"
#include "platform/base/Files.h"
#include "platform/base/TStrings.h"
#include "skin/qSkinFolders.h"

namespace velmora {

// Resolves the configured skin directory against the program's folder, checks that a skin name can
// stand as one path component, and lists candidate skin folders. The functions keep no state
// between calls.
String AbsoluteSkinDirectory(const String& skinDirectory) {
  if (skinDirectory.size() >= 2 && skinDirectory[0] == '.' && IsPathDelimiter(skinDirectory[1]))
    return AppFolder() + skinDirectory.substr(2);
  // An empty value also lands here and gives the program's folder itself.
  if (skinDirectory.find(':') == String::npos && (skinDirectory.empty() || skinDirectory[0] != '/'))
    return AppFolder() + skinDirectory;
  return skinDirectory;
}

String SkinOptionFile(const String& skinFolder) {
  const TConfinedPath p = ResolveInsideFolder(skinFolder, "Options.dat");
  if (p.Place == TPathPlace::Outside)
    throw EInvalidSkin("The option file of the skin folder " + skinFolder + " lies outside it: " + p.Reason);
  return p.Place == TPathPlace::Inside && !p.Folder ? p.Path : String();
}

bool IsSkinFolderName(const String& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (IsPathDelimiter(c) || c == '\0') return false;
  return true;
}

void ListSkinFolders(const String& directory, TStrings* names) {
  // A missing directory adds nothing; names is not cleared, so callers can append.
  if (!FolderExists(directory)) return;
  for (const String& name : ListSubFolders(directory))
    if (!name.empty() && name[0] != '.') names->Add(name);
}

}  // namespace velmora
