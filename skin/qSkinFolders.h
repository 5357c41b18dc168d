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
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "skin/qMaskData.h"
#include "skin/qSkinKeys.h"

namespace velmora {

class TStrings;

// Largest image file a skin may name.
constexpr int64_t kSkinImageMaxBytes = 64ll * 1024 * 1024;
// Most sections a skin may have: each one becomes a row of the general
// table, so an option file of millions of tiny sections is refused.
constexpr int kMaxSkinSections = 100000;
// What the decoded pictures of one skin may take by default (the manager's
// PictureBudget).
constexpr int64_t kDefaultPictureBudget = 256ll * 1024 * 1024;

// A skin refused as a whole: an image path that leaves the skin folder,
// pictures over the budget, an option file that is not text or too large.
VELMORA_DECLARE_EXCEPTION(EInvalidSkin, Exception);

// An option file indexed once for the loaders: each section's parent, and
// the shape of the ParentClassName chains, so that every walk along a chain
// ends and reading every key of every section takes time linear in the
// number of sections. The option file must outlive the index.
class TqOptionIndex {
 public:
  // Raises EInvalidSkin beyond kMaxSkinSections sections.
  explicit TqOptionIndex(const TMemIniFile& ini);
  const TMemIniFile& Ini() const { return *FIni; }
  int SectionCount() const { return int(FParent.size()); }
  int SectionIndex(std::string_view name) const;  // -1 when missing
  // The section ParentClassName names, or -1 (none, "?", the section's own
  // name as written, or no such section).
  int Parent(int section) const { return FParent[size_t(section)]; }
  // How many sections the chain from a section visits, itself included,
  // before it ends or comes back to one it visited.
  int ChainLength(int section) const { return FChain[size_t(section)]; }
  // Every loop of parents once, in parent order from some member.
  const std::vector<std::vector<int>>& Loops() const { return FLoops; }

  // A key found: its section and its position there; Section -1 if none.
  struct TFound {
    int Section = -1;
    int Key = -1;
  };
  // The first section along the chain of `section` (itself first; only
  // itself when inherit is false) whose value of the key passes accept.
  TFound Find(int section, std::string_view key, bool inherit, bool (*accept)(std::string_view)) const;
  std::string_view ValueOf(TFound f) const;

  // Every key of SkinKeyTable() for every section at once, in one pass over
  // the sections and one along the chains: rules[p] says how the key at
  // position p is read, and holder[s * rules.size() + p] is the section
  // whose value section s takes, or -1.
  struct TKeyRule {
    bool Inherit;
    bool (*Accept)(std::string_view);
  };
  void FindAllKeys(const std::vector<TKeyRule>& rules, std::vector<int>& holder) const;
  // The value of the table key at position p in a section that holds it.
  std::string_view TableValue(int section, int p) const;

 private:
  const TMemIniFile* FIni;
  std::vector<int> FParent;
  std::vector<int> FChain;
  std::vector<int> FOrder;  // sections on no loop, each after its parent
  std::vector<std::vector<int>> FLoops;
  // Per section, per key of SkinKeyTable(): the key's position in the
  // section or -1; filled in one pass over every key of the file.
  std::vector<int> FTable;
  size_t FKeys = 0;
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

// Raises EInvalidSkin naming the file when the option file's text is no
// 8-bit text (UTF-16, binary data): read as INI, it would give defaults.
void CheckOptionFileText(const TMemIniFile& ini, const String& fileName);

// Where the file a value names is. A value with ':' or starting with '/'
// is an absolute path, taken as it stands (Outside tells whether it lies
// outside the skin folder). Any other value is relative to the skin folder
// and must stay inside it after links are resolved; a part missing with its
// exact case is looked up once without regard to case, inside the folder.
struct TqSkinFile {
  TPathPlace Place = TPathPlace::Missing;  // Outside only for relative values
  String Path;                             // the file, when it is there
  String Reason;                           // why it is Missing or Outside
  bool Absolute = false;
  bool OutsideFolder = false;  // an absolute path that does not lead into the skin folder
};
// realSkinPath, when given, is RealPath(skinPath), found once for many values.
TqSkinFile ResolveSkinFile(const String& skinPath, std::string_view value,
                           const String* realSkinPath = nullptr, TFolderListings* listings = nullptr);

// The decoded pictures of one skin and what they may take, in bytes of 24
// bits per pixel rows; counted from the sizes the files declare, before
// anything is decoded.
struct TqPictureBudget {
  int64_t Limit = kDefaultPictureBudget;
  int64_t Used = 0;
};
// A decoded skin bitmap made 24 bits per pixel (a failed conversion shows
// "Error of PixelFormat changing" and keeps it as loaded); null when it has
// no picture.
std::unique_ptr<TBitmap> SkinBitmapOf(std::unique_ptr<TBitmap> bmp);

// The bytes a w x h picture takes decoded (24-bit rows, 4-byte aligned).
int64_t PictureFootprint(int width, int height);

struct TqImageLoadOptions {
  TqPictureBudget* Budget = nullptr;  // none: no limit but the decoders' own
  // Absolute paths outside the skin folder are loaded (the format allows
  // them); packing leaves them out unless asked.
  bool OutsideFolder = true;
  std::vector<String>* LeftOut = nullptr;  // the values left out for that
};

// The folder loaders into given tables (nothing else is touched). A file
// that cannot be read or decoded raises EInvalidGraphic naming the file,
// the section, the key and the reason; a path outside the skin folder and
// pictures over the budget raise EInvalidSkin. out then holds what was
// loaded before.
void LoadFolderMasks(const TMemIniFile& ini, const String& skinPath, TqMaskArray& out);
void LoadFolderPatterns(const TMemIniFile& ini, const String& skinPath, TqPatternArray& out);
void LoadFolderGenerals(const TMemIniFile& ini, TqGeneralDataArray& out);
// The same over an option file indexed once.
void LoadFolderMasks(const TqOptionIndex& index, const String& skinPath, TqMaskArray& out,
                     const TqImageLoadOptions& options = {});
void LoadFolderPatterns(const TqOptionIndex& index, const String& skinPath, TqPatternArray& out,
                        const TqImageLoadOptions& options = {});
void LoadFolderGenerals(const TqOptionIndex& index, TqGeneralDataArray& out);

// The option file of a skin folder: "Options.dat" in any letter case,
// inside the folder; a link that leads out of it raises EInvalidSkin (its
// text is never read). "" when the folder has none.
String SkinOptionFile(const String& skinFolder);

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
