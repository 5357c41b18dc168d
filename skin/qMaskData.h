#pragma once
// The skin data store: the active skin flattened into three tables that every
// control reads while it paints.
//
//   GeneralTable  one TqGeneralData row per skin section, in source order
//   MaskTable     every bitmap of the skin, tagged (SECTION, PROPERTY)
//   PatternTable  every JPEG image of the skin, tagged the same way
//
// Section names are looked up without regard to case; image keys are stored
// and compared in upper case; -1 means "none" throughout, and every lookup
// first checks that the store is active. A control resolves its row index
// (SkinIndex) and its border mask index once per skin switch.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/qConst.h"

namespace velmora {

class TBitmap;
class TJPEGImage;
class TMemIniFile;
class TqSkinManager;
class TqStoredSkin;
class TqStoredSkins;

// One skin section. A fresh row holds zeros, empty texts and false.
struct TqGeneralData {
  String ParentClassName;  // section that missing values and images come from; empty = none
  String SectionName;      // as written in the source
  TColor PaintingColor = 0;
  TqControlBevel PaintingBevel = cbNone;
  int PaintingBevelWidth = 0;
  TColor FontColor = 0;
  // Text contours, written one pixel left, up, right, down before the text; -1 = none.
  TColor TCLeft = 0;
  TColor TCTop = 0;
  TColor TCRight = 0;
  TColor TCBottom = 0;
  TColor HotFontColor = 0;
  TColor HotTCLeft = 0;
  TColor HotTCTop = 0;
  TColor HotTCRight = 0;
  TColor HotTCBottom = 0;
  bool ReservedBoolean = false;  // meaning belongs to the section's user (the scroll bar)
  int ShadowBlur = 0;
  TColor ShadowColor = 0;
  bool ShadowEnabled = false;
  int ShadowOffset = 0;
  int ShadowTransparency = 0;
  int PaintingTransparency = 0;  // percent, 0 = opaque
  int GradientPercent = 0;
  String GradientData;
  TqGradArray GradientArray;  // GradientData parsed
  int ImagePercent = 0;
  bool ShowFocus = false;
  bool FadingEnabled = false;
  int FadingIntervalIn = 0;   // ms
  int FadingIntervalOut = 0;  // ms
  int FadingIterations = 0;
  TColor HotPaintingColor = 0;
  int HotPaintingTransparency = 0;
  TqControlBevel HotPaintingBevel = cbNone;
  int HotPaintingBevelWidth = 0;
  int HotGradientPercent = 0;
  String HotGradientData;
  TqGradArray HotGradientArray;
  int HotImagePercent = 0;
  TColor PaintingColorBorderTop = 0;     // light (top and left) edges
  TColor PaintingColorBorderBottom = 0;  // dark (bottom and right) edges
  TqEditorBevel SelectionBorderBevel = ebNone;
  int SelectionBorderWidth = 0;
  TColor SelectionColor = 0;
};
using TqGeneralDataArray = std::vector<TqGeneralData>;

// One bitmap of the skin. Bmp is owned; names are upper case.
struct TqMaskData {
  std::unique_ptr<TBitmap> Bmp;
  String SectionName;
  String PropertyName;  // "BORDERSMASK", "GLYPHMASK", "IMAGEFILE", ...
  TColor TransparentColor = SkinTransparentColor;

  TqMaskData();
  TqMaskData(TqMaskData&&) noexcept;
  TqMaskData& operator=(TqMaskData&&) noexcept;
  ~TqMaskData();
};
using TqMaskArray = std::vector<TqMaskData>;

// One JPEG image of the skin. Img is owned; names are upper case.
struct TqPatternData {
  std::unique_ptr<TJPEGImage> Img;
  String SectionName;
  String PropertyName;

  TqPatternData();
  TqPatternData(TqPatternData&&) noexcept;
  TqPatternData& operator=(TqPatternData&&) noexcept;
  ~TqPatternData();
};
using TqPatternArray = std::vector<TqPatternData>;

class TqSkinData;
class TqSkinIndex;

// The store's Active flag: true while the tables hold a complete, valid skin.
// Every setting is a change of the tables' state: becoming active builds the
// index that answers the lookups from the tables as they are then, and any
// setting starts a new generation (see TqSkinData::Generation).
class TqActiveFlag {
 public:
  explicit TqActiveFlag(TqSkinData* store) noexcept : FStore(store) {}
  TqActiveFlag(const TqActiveFlag&) = delete;
  TqActiveFlag& operator=(bool value);
  operator bool() const noexcept { return FValue; }

 private:
  TqSkinData* FStore;
  bool FValue = false;
};

// The store. One instance, SkinData, lives as long as the program.
class TqSkinData {
 public:
  TqSkinData();
  ~TqSkinData();
  TqSkinData(const TqSkinData&) = delete;
  TqSkinData& operator=(const TqSkinData&) = delete;

  TqSkinManager* Manager = nullptr;      // the one registered manager (not owned)
  std::unique_ptr<TMemIniFile> IniFile;  // Options.dat of the active folder skin
  String SkinPath;                       // folder of the active folder skin, ending with "\"
  TqActiveFlag Active{this};             // the tables hold a complete, valid skin

  // Counts the changes of the tables' state: a skin switch, skinning
  // switched off, an image replaced. What was resolved from the tables (a
  // row's values, a bitmap's address) holds while the generation it was
  // resolved in is the current one.
  uint64_t Generation() const noexcept { return FGeneration; }
  // The tables changed in place while active (an image added, replaced or
  // removed): the index is built again and a new generation starts.
  void TablesChanged();
  // The index of the tables for the lookups. Tables changed behind the
  // store's back (filled by hand after it became active) are indexed again
  // first, as TablesChanged does.
  const TqSkinIndex& Index();

  // Registers the application's one manager. False (and nothing changes) when
  // another manager is registered already; true when m is registered now or was.
  bool RegisterManager(TqSkinManager* m) noexcept;
  // Clears the registration only when m is the registered manager.
  void UnregisterManager(TqSkinManager* m) noexcept;

  // What program end does: clears Manager, releases IniFile, empties the tables.
  void Shutdown();

 private:
  friend class TqActiveFlag;
  void ActiveSet(bool value);
  std::unique_ptr<TqSkinIndex> FIndex;
  uint64_t FGeneration = 0;
};

extern TqSkinData SkinData;
extern TqGeneralDataArray GeneralTable;
extern TqMaskArray MaskTable;
extern TqPatternArray PatternTable;

// Lookups. All give -1 (or false) while SkinData.Active is false.
// First row whose section name equals the argument without regard to case.
int FindSectionIndex(std::string_view sectionName);
// The image (sectionName, propertyName) of the section at sectionIndex, else
// its parent's along ParentClassName, and so on; the walk visits each row once
// at most, so loops end with -1. propertyName is compared exactly (upper case).
int FindMaskIndex(int sectionIndex, std::string_view sectionName, std::string_view propertyName);
int FindPatternIndex(int sectionIndex, std::string_view sectionName, std::string_view propertyName);
bool SectionIndexValid(int index) noexcept;
bool MaskIndexValid(int index) noexcept;
bool PatternIndexValid(int index) noexcept;

// Free every entry, last to first.
void ClearMaskTable() noexcept;
void ClearPatternTable() noexcept;
void ClearGeneralTable() noexcept;

// The loaders. Each fills its table from SkinData.IniFile when it is open,
// otherwise from the stored skin of internalSkins named skinName (compared
// exactly). A name that denotes no stored skin leaves the table empty.
void LoadMaskTable(const TqStoredSkins* internalSkins, const String& skinName);
void LoadPatternTable(const TqStoredSkins* internalSkins, const String& skinName);
void LoadGeneralTable(const TqStoredSkins* internalSkins, const String& skinName);

// The internal branch on its own.
const TqStoredSkin* FindStoredSkin(const TqStoredSkins& skins, const String& name);
void LoadMaskTableFromSkin(const TqStoredSkin& skin);
void LoadPatternTableFromSkin(const TqStoredSkin& skin);
void LoadGeneralTableFromSkin(const TqStoredSkin& skin);

// The folder branch: fill the tables from an open option file. skinPath is
// SkinData.SkinPath (ends with "\"). Defined by the folder loader.
void LoadMaskTableFromIni(const TMemIniFile& ini, const String& skinPath);
void LoadPatternTableFromIni(const TMemIniFile& ini, const String& skinPath);
void LoadGeneralTableFromIni(const TMemIniFile& ini);

// What the lookups read: the sections by name (without regard to case, the
// first row of a name) and the images by section and key, built from the
// tables whenever the store becomes active or its tables change in place.
// Names are views of the tables' own strings, so a lookup copies nothing.
class TqSkinIndex {
 public:
  void Build(const TqGeneralDataArray& rows, const TqMaskArray& masks, const TqPatternArray& patterns);
  // True when the tables are still the ones indexed (same storage, same
  // lengths): tables filled by hand after the store became active are not.
  bool Indexes(const TqGeneralDataArray& rows, const TqMaskArray& masks,
               const TqPatternArray& patterns) const noexcept;
  // The first row named so, or -1.
  int Section(std::string_view name) const;
  // The first image whose stored section name is the upper case of
  // `section` and whose key is `property` exactly, or -1 (no inheritance).
  int Mask(std::string_view section, std::string_view property) const {
    return Image(FMasks, section, property);
  }
  int Pattern(std::string_view section, std::string_view property) const {
    return Image(FPatterns, section, property);
  }

 private:
  struct SectionHash {
    size_t operator()(std::string_view name) const noexcept;
  };
  struct SectionEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept;
  };
  // Stored: the names as the table holds them; otherwise as asked (the
  // section name is compared in upper case).
  struct TImageKey {
    std::string_view Section;
    std::string_view Property;
    bool Stored = true;
  };
  struct ImageHash {
    size_t operator()(const TImageKey& key) const noexcept;
  };
  struct ImageEqual {
    bool operator()(const TImageKey& a, const TImageKey& b) const noexcept;
  };
  using TImageMap = std::unordered_map<TImageKey, int, ImageHash, ImageEqual>;
  template <typename Entries>
  static void AddImages(TImageMap& map, const Entries& list);
  int Image(const TImageMap& map, std::string_view section, std::string_view property) const;

  std::unordered_map<std::string_view, int, SectionHash, SectionEqual> FSections;
  TImageMap FMasks;
  TImageMap FPatterns;
  // The tables indexed: their storage and lengths.
  const void* FRows = nullptr;
  const void* FMaskEntries = nullptr;
  const void* FPatternEntries = nullptr;
  size_t FRowCount = 0, FMaskCount = 0, FPatternCount = 0;
};

// ASCII upper case, as section names and image keys are stored.
String SkinUpperCase(std::string_view text);
// Section names compare without regard to ASCII case.
bool SameSectionName(std::string_view a, std::string_view b) noexcept;

}  // namespace velmora
