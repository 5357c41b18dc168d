// The skin data store and its lookups.
#include "skin/qMaskData.h"

#include <array>

#include "platform/base/IniFiles.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora {

TqMaskData::TqMaskData() = default;
TqMaskData::TqMaskData(TqMaskData&&) noexcept = default;
TqMaskData& TqMaskData::operator=(TqMaskData&&) noexcept = default;
TqMaskData::~TqMaskData() = default;

TqPatternData::TqPatternData() = default;
TqPatternData::TqPatternData(TqPatternData&&) noexcept = default;
TqPatternData& TqPatternData::operator=(TqPatternData&&) noexcept = default;
TqPatternData::~TqPatternData() = default;

TqSkinData::TqSkinData() = default;
TqSkinData::~TqSkinData() = default;

TqSkinData SkinData;
TqGeneralDataArray GeneralTable;
TqMaskArray MaskTable;
TqPatternArray PatternTable;

bool TqSkinData::RegisterManager(TqSkinManager* m) noexcept {
  if (Manager != nullptr && Manager != m) return false;
  Manager = m;
  return m != nullptr;
}

void TqSkinData::UnregisterManager(TqSkinManager* m) noexcept {
  if (Manager == m) Manager = nullptr;
}

TqActiveFlag& TqActiveFlag::operator=(bool value) {
  FValue = value;
  FStore->ActiveSet(value);
  return *this;
}

void TqSkinData::ActiveSet(bool value) {
  ++FGeneration;
  if (value) TablesChanged();
}

void TqSkinData::TablesChanged() {
  ++FGeneration;
  if (!FIndex) FIndex = std::make_unique<TqSkinIndex>();
  FIndex->Build(GeneralTable, MaskTable, PatternTable);
}

const TqSkinIndex& TqSkinData::Index() {
  if (!FIndex || !FIndex->Indexes(GeneralTable, MaskTable, PatternTable)) TablesChanged();
  return *FIndex;
}

void TqSkinData::Shutdown() {
  Manager = nullptr;
  Active = false;
  IniFile.reset();
  SkinPath.clear();
  ClearMaskTable();
  ClearPatternTable();
  ClearGeneralTable();
}

namespace {

constexpr char AsciiUpper(char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// FNV-1a over the ASCII upper case of the text: the same for every spelling
// that lookups without regard to case treat alike.
size_t FoldedHash(std::string_view text, size_t h = 14695981039346656037ull) noexcept {
  for (char c : text) h = (h ^ static_cast<unsigned char>(AsciiUpper(c))) * 1099511628211ull;
  return h;
}

// The rows a walk along ParentClassName has visited. Chains are a few rows
// long, so they are listed without allocating; a long one is marked in a
// table of every row.
class TVisitedRows {
 public:
  // False when the row was visited before.
  bool Visit(std::size_t row) {
    if (!FAll.empty()) return Mark(row);
    for (std::size_t i = 0; i < FCount; ++i)
      if (FRows[i] == row) return false;
    if (FCount < FRows.size()) {
      FRows[FCount++] = row;
      return true;
    }
    FAll.assign(GeneralTable.size(), false);
    for (std::size_t r : FRows) FAll[r] = true;
    return Mark(row);
  }

 private:
  bool Mark(std::size_t row) {
    if (FAll[row]) return false;
    FAll[row] = true;
    return true;
  }
  std::array<std::size_t, 8> FRows{};
  std::size_t FCount = 0;
  std::vector<bool> FAll;
};

}  // namespace

// ---- the index

size_t TqSkinIndex::SectionHash::operator()(std::string_view name) const noexcept {
  return FoldedHash(name);
}

bool TqSkinIndex::SectionEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  return SameSectionName(a, b);
}

size_t TqSkinIndex::ImageHash::operator()(const TImageKey& key) const noexcept {
  return FoldedHash(key.Property, FoldedHash(key.Section));
}

bool TqSkinIndex::ImageEqual::operator()(const TImageKey& a, const TImageKey& b) const noexcept {
  // Stored names against an asked section name: the stored one must be the
  // upper case of the asked one, as the tables store names.
  if (a.Property != b.Property || a.Section.size() != b.Section.size()) return false;
  const bool aStored = a.Stored, bStored = b.Stored;
  for (std::size_t i = 0; i < a.Section.size(); ++i) {
    const char x = aStored ? a.Section[i] : AsciiUpper(a.Section[i]);
    const char y = bStored ? b.Section[i] : AsciiUpper(b.Section[i]);
    if (x != y) return false;
  }
  return true;
}

template <typename Entries>
void TqSkinIndex::AddImages(TImageMap& map, const Entries& list) {
  map.clear();
  map.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    map.emplace(TImageKey{list[i].SectionName, list[i].PropertyName, true}, static_cast<int>(i));
}

void TqSkinIndex::Build(const TqGeneralDataArray& rows, const TqMaskArray& masks,
                        const TqPatternArray& patterns) {
  FSections.clear();
  FSections.reserve(rows.size());
  // emplace keeps the first row of a name: the first row wins.
  for (std::size_t i = 0; i < rows.size(); ++i) FSections.emplace(rows[i].SectionName, static_cast<int>(i));
  AddImages(FMasks, masks);
  AddImages(FPatterns, patterns);
  FRows = rows.data(), FRowCount = rows.size();
  FMaskEntries = masks.data(), FMaskCount = masks.size();
  FPatternEntries = patterns.data(), FPatternCount = patterns.size();
}

bool TqSkinIndex::Indexes(const TqGeneralDataArray& rows, const TqMaskArray& masks,
                          const TqPatternArray& patterns) const noexcept {
  return rows.data() == FRows && rows.size() == FRowCount && masks.data() == FMaskEntries &&
         masks.size() == FMaskCount && patterns.data() == FPatternEntries && patterns.size() == FPatternCount;
}

int TqSkinIndex::Section(std::string_view name) const {
  const auto it = FSections.find(name);
  return it == FSections.end() ? -1 : it->second;
}

int TqSkinIndex::Image(const TImageMap& map, std::string_view section, std::string_view property) const {
  const auto it = map.find(TImageKey{section, property, false});
  return it == map.end() ? -1 : it->second;
}

namespace {

enum class TImageList { Masks, Patterns };

// Finds an image of a section or, failing that, of its ancestors. Each row is
// visited once at most, so a ParentClassName chain that loops (A -> B -> A, or
// a section naming itself in another letter case) ends with -1.
int FindImageIndex(TImageList which, int sectionIndex, std::string_view sectionName,
                   std::string_view propertyName) {
  if (!SkinData.Active) return -1;
  const TqSkinIndex& index = SkinData.Index();
  TVisitedRows visited;
  std::string_view name = sectionName;
  int row = sectionIndex;
  for (;;) {
    if (!SectionIndexValid(row) || name.empty()) return -1;
    if (!visited.Visit(static_cast<std::size_t>(row))) return -1;
    const int found =
        which == TImageList::Masks ? index.Mask(name, propertyName) : index.Pattern(name, propertyName);
    if (found >= 0) return found;
    const std::string_view parent = GeneralTable[static_cast<std::size_t>(row)].ParentClassName;
    if (parent.empty() || SameSectionName(parent, name)) return -1;
    row = FindSectionIndex(parent);
    name = parent;
  }
}

}  // namespace

String SkinUpperCase(std::string_view text) {
  String out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

bool SameSectionName(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

int FindSectionIndex(std::string_view sectionName) {
  if (!SkinData.Active) return -1;
  return SkinData.Index().Section(sectionName);
}

int FindMaskIndex(int sectionIndex, std::string_view sectionName, std::string_view propertyName) {
  return FindImageIndex(TImageList::Masks, sectionIndex, sectionName, propertyName);
}

int FindPatternIndex(int sectionIndex, std::string_view sectionName, std::string_view propertyName) {
  return FindImageIndex(TImageList::Patterns, sectionIndex, sectionName, propertyName);
}

bool SectionIndexValid(int index) noexcept {
  return SkinData.Active && index >= 0 && static_cast<std::size_t>(index) < GeneralTable.size();
}

bool MaskIndexValid(int index) noexcept {
  return SkinData.Active && index >= 0 && static_cast<std::size_t>(index) < MaskTable.size();
}

bool PatternIndexValid(int index) noexcept {
  return SkinData.Active && index >= 0 && static_cast<std::size_t>(index) < PatternTable.size();
}

void ClearMaskTable() noexcept {
  while (!MaskTable.empty()) MaskTable.pop_back();
}

void ClearPatternTable() noexcept {
  while (!PatternTable.empty()) PatternTable.pop_back();
}

void ClearGeneralTable() noexcept {
  GeneralTable.clear();
}

}  // namespace velmora
