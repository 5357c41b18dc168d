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

// The first entry (sectionUpper, propertyName) of an image list, or -1.
template <typename Entries>
int ScanImages(const Entries& list, std::string_view sectionUpper, std::string_view propertyName) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].PropertyName == propertyName && list[i].SectionName == sectionUpper)
      return static_cast<int>(i);
  return -1;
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

// Finds an image of a section or, failing that, of its ancestors. Each row is
// visited once at most, so a ParentClassName chain that loops (A -> B -> A, or
// a section naming itself in another letter case) ends with -1.
template <typename Entries>
int FindImageIndex(const Entries& list, int sectionIndex, std::string_view sectionName,
                   std::string_view propertyName) {
  TVisitedRows visited;
  String name(sectionName);
  int index = sectionIndex;
  for (;;) {
    if (!SectionIndexValid(index) || name.empty()) return -1;
    if (!visited.Visit(static_cast<std::size_t>(index))) return -1;

    const String upper = SkinUpperCase(name);
    const int found = ScanImages(list, upper, propertyName);
    if (found >= 0) return found;

    const String parent = SkinUpperCase(GeneralTable[static_cast<std::size_t>(index)].ParentClassName);
    if (parent.empty() || parent == upper) return -1;
    index = FindSectionIndex(parent);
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
  for (std::size_t i = 0; i < GeneralTable.size(); ++i)
    if (SameSectionName(GeneralTable[i].SectionName, sectionName)) return static_cast<int>(i);
  return -1;
}

int FindMaskIndex(int sectionIndex, std::string_view sectionName, std::string_view propertyName) {
  return FindImageIndex(MaskTable, sectionIndex, sectionName, propertyName);
}

int FindPatternIndex(int sectionIndex, std::string_view sectionName, std::string_view propertyName) {
  return FindImageIndex(PatternTable, sectionIndex, sectionName, propertyName);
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
