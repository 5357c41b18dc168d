#pragma once
// Skin folders on disk: the skin directory, the option file Options.dat and
// the images it names.
//
//   <skin directory>/<skin name>/Options.dat
//                               /buttons.bmp, back.jpg, ...
//
// Reading a key follows ParentClassName: a missing key (or -1 for numbers,
// "?" for texts, or a value that is not a number) is looked up in the parent,
// its parent, and so on; each section is visited once, so loops end. Only
// the outermost call substitutes the default. ShadowColor and
// ParentClassName are not inherited (see qSkinKeys.h for every key).
#include <optional>
#include <string_view>
#include <unordered_map>

#include "skin/qMaskData.h"
#include "skin/qSkinKeys.h"

namespace velmora {

class TStrings;

// Largest image file a skin may name.
constexpr int64_t kSkinImageMaxBytes = 64ll * 1024 * 1024;

// An option file indexed once for the loaders: sections and keys found by
// their upper-case names, both kept in file order.
class TqOptionIndex {
 public:
  struct TEntry {
    String Key;
    String Value;
  };
  struct TSection {
    String Name;
    std::vector<TEntry> Keys;
    std::vector<String> UpperKeys;  // Keys[i].Key in upper case
    int Parent = -1;                // the section ParentClassName names, or -1
    std::vector<int> TableKeys;     // per row of SkinKeyTable(): index into Keys, or -1
  };

  explicit TqOptionIndex(const TMemIniFile& ini);
  // The same over the file's text (as TMemIniFile::ToText gives it).
  explicit TqOptionIndex(std::string_view text);
  const std::vector<TSection>& Sections() const { return FSections; }
  const TSection* Section(std::string_view name) const;
  // Index into section.Keys of a key given in upper case, or -1.
  static int KeyIndex(const TSection& section, std::string_view upperKey);
  int SectionIndex(std::string_view name) const;  // -1 when missing
  // nullptr when the section or the key is missing.
  const String* Value(std::string_view section, std::string_view key) const;

 private:
  std::vector<TSection> FSections;
  std::unordered_map<String, std::size_t> FBySection;
};

// A value found by an inheriting read, with the section that holds it.
struct TqFoundValue {
  String Text;
  String Section;
};

// The first acceptable value of key along the section's ParentClassName
// chain (only the section itself when inherit is false).
std::optional<TqFoundValue> FindSectionValue(const TMemIniFile& ini, const String& section, const String& key,
                                             bool inherit, bool (*accept)(std::string_view));

std::optional<TqFoundValue> FindSectionValue(const TqOptionIndex& index, const String& section,
                                             const String& key, bool inherit,
                                             bool (*accept)(std::string_view));

int ReadSectionInt(const TMemIniFile& ini, const String& section, const String& key, int def);
String ReadSectionString(const TMemIniFile& ini, const String& section, const String& key, const String& def);

// Value tests of the readers: an integer other than -1; a text other than "?".
bool IsSectionInt(std::string_view value);
bool IsSectionString(std::string_view value);
// The integer a key of that form accepts, or nullopt (not a number, -1, or
// a bevel outside 0..4).
std::optional<int> ParseKeyInt(std::string_view value, TqSkinKeyForm form);

// One row of the general data table, read from the option file.
TqGeneralData ReadGeneralRow(const TMemIniFile& ini, const String& section);
TqGeneralData ReadGeneralRow(const TqOptionIndex& index, const String& section);

// The file a value names: a value without ':' and not starting with '/' is
// relative to skinPath. The exact name first, then the folder is searched
// once without regard to case. Empty when there is no such file.
String ResolveSkinFile(const String& skinPath, const String& value);

// The folder loaders into given tables (nothing else is touched). Images
// that fail to decode raise EInvalidGraphic naming the file, the section,
// the key and the reason; out then holds what was loaded before.
void LoadFolderMasks(const TMemIniFile& ini, const String& skinPath, TqMaskArray& out);
void LoadFolderPatterns(const TMemIniFile& ini, const String& skinPath, TqPatternArray& out);
void LoadFolderGenerals(const TMemIniFile& ini, TqGeneralDataArray& out);
// The same over an option file indexed once.
void LoadFolderMasks(const TqOptionIndex& index, const String& skinPath, TqMaskArray& out);
void LoadFolderPatterns(const TqOptionIndex& index, const String& skinPath, TqPatternArray& out);
void LoadFolderGenerals(const TqOptionIndex& index, TqGeneralDataArray& out);

// An option file indexed, with its general rows read. Kept per thread for
// the last few texts, so switching back to a skin whose option file reads
// the same takes them as they were; the reference lives until four other
// texts have been parsed.
struct TqParsedOptions {
  explicit TqParsedOptions(std::string_view text);
  TqOptionIndex Index;
  TqGeneralDataArray Generals;
};
const TqParsedOptions& ParsedOptions(const TMemIniFile& ini);

// Forgets the decoded pictures and parsed option files kept on this thread,
// so that the next load of a skin does all its work again (benchmarks of a
// first load).
void ForgetKeptSkinFiles();
// The bytes of files and pictures kept on this thread (32 MiB at most).
size_t KeptSkinFileBytes();

// SkinDirectory made absolute: ".\x" and "./x" and any value without ':'
// that does not start with '/' are relative to the program's folder.
String AbsoluteSkinDirectory(const String& skinDirectory);
// True for a name that can be a folder below the skin directory (not empty,
// no separators, not "." or "..").
bool IsSkinFolderName(const String& name);
// The skin folders below an absolute skin directory (names not beginning
// with '.'), in the order the file system gives them.
void ListSkinFolders(const String& directory, TStrings* names);

}  // namespace velmora
