// Reading Options.dat: the index of sections and keys, and the inheriting
// reads along ParentClassName.
#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinFolders_p.h"

namespace velmora {

namespace {

// A bevel outside 0 to 4 counts as unset: with "5" in a section and "2" in its parent, an
// inheriting read returns "2".
bool IsBevelValue(std::string_view value) {
  int v = 0;
  return TryStrToInt(value, v) && v >= 0 && v <= 4;
}

}  // namespace

// Picks the test that decides whether a section's own value ends the walk along the parents. A
// form not named here falls to the integer test, where -1 means unset.
TAcceptFn AcceptFor(TqSkinKeyForm form) {
  switch (form) {
    case skfBevel:
    case skfEditorBevel:
      return &IsBevelValue;
    case skfSection:
    case skfBool:
    case skfGradient:
      return &IsSectionString;
    default:
      return &IsSectionInt;
  }
}

// Text that is no number and -1 both count as unset, so a section cannot override its parent with
// -1.
bool IsSectionInt(std::string_view value) {
  int v = 0;
  return TryStrToInt(value, v) && v != -1;
}

// An empty value is accepted, so a key left empty hides the parent's value, while "?" lets it
// through.
bool IsSectionString(std::string_view value) {
  return value != "?";
}

// The conversion is checked as well because the test for booleans and gradients accepts text such
// as "abc". A "-1" gives -1 for those forms but nothing for the integer and bevel forms.
std::optional<int> ParseKeyInt(std::string_view value, TqSkinKeyForm form) {
  if (!AcceptFor(form)(value)) return std::nullopt;
  int v = 0;
  if (!TryStrToInt(value, v)) return std::nullopt;
  return v;
}

namespace {

// The position of a key in SkinKeyTable(), or -1.
int TablePosition(std::string_view key) {
  static const TNameIndex positions = [] {
    TNameIndex index;
    int p = 0;
    for (const TqSkinKey& k : SkinKeyTable()) index.Add(p++, NameHash(k.Key));
    return index;
  }();
  return positions.Find(key, NameHash(key), [](int p) { return SkinKeyTable()[size_t(p)].Key; });
}

}  // namespace

TqOptionIndex::TqOptionIndex(const TMemIniFile& ini) : FIni(&ini) {
  const int n = ini.SectionCount();
  if (n > kMaxSkinSections)
    throw EInvalidSkin("The option file has " + IntToStr(n) + " sections; a skin may have at most " +
                       IntToStr(kMaxSkinSections));
  FKeys = SkinKeyTable().size();
  FTable.assign(FKeys * size_t(n), -1);
  for (int s = 0; s < n; ++s)
    for (int k = 0; k < ini.KeyCount(s); ++k) {
      const int p = TablePosition(ini.KeyNameAt(s, k));
      if (p >= 0) FTable[size_t(s) * FKeys + size_t(p)] = k;
    }
  FParent.assign(size_t(n), -1);
  const int parentPosition = TablePosition("ParentClassName");
  for (int s = 0; s < n; ++s) {
    const int k = FTable[size_t(s) * FKeys + size_t(parentPosition)];
    if (k < 0) continue;
    const std::string_view name = ini.ValueAt(s, k);
    if (!name.empty() && name != "?" && name != ini.SectionNameAt(s))
      FParent[size_t(s)] = ini.SectionIndex(name);
  }
  // Each section has one parent, so the chains form trees that end at a
  // section without a parent or at a loop. One walk from every section not
  // seen yet finds the new part of its chain; the part is numbered from
  // its far end, so every section comes after its parent.
  FChain.assign(size_t(n), 0);
  std::vector<uint8_t> state(size_t(n), 0);  // 0 new, 1 on this walk, 2 done
  std::vector<int> walk, at(size_t(n), 0);
  for (int start = 0; start < n; ++start) {
    if (state[size_t(start)] != 0) continue;
    walk.clear();
    int s = start;
    while (s >= 0 && state[size_t(s)] == 0) {
      state[size_t(s)] = 1;
      at[size_t(s)] = int(walk.size());
      walk.push_back(s);
      s = FParent[size_t(s)];
    }
    size_t tree = walk.size();
    if (s >= 0 && state[size_t(s)] == 1) {  // the walk closed a loop
      tree = size_t(at[size_t(s)]);
      FLoops.emplace_back(walk.begin() + long(tree), walk.end());
      for (int member : FLoops.back()) FChain[size_t(member)] = int(walk.size() - tree);
    }
    for (size_t i = tree; i-- > 0;) {
      const int c = walk[i];
      const int p = FParent[size_t(c)];
      FChain[size_t(c)] = 1 + (p >= 0 ? FChain[size_t(p)] : 0);
      FOrder.push_back(c);
    }
    for (int c : walk) state[size_t(c)] = 2;
  }
}

std::string_view TqOptionIndex::ValueOf(TFound f) const {
  return FIni->ValueAt(f.Section, f.Key);
}

int TqOptionIndex::SectionIndex(std::string_view name) const {
  return FIni->SectionIndex(name);
}

TqOptionIndex::TFound TqOptionIndex::Find(int section, std::string_view key, bool inherit,
                                          TAcceptFn accept) const {
  if (section < 0) return {};
  const uint64_t hash = NameHash(key);
  const int steps = inherit ? FChain[size_t(section)] : 1;
  for (int i = 0; i < steps && section >= 0; ++i, section = FParent[size_t(section)]) {
    const int k = FIni->KeyIndex(section, key, hash);
    if (k >= 0 && accept(FIni->ValueAt(section, k))) return {section, k};
  }
  return {};
}

std::string_view TqOptionIndex::TableValue(int section, int p) const {
  return FIni->ValueAt(section, FTable[size_t(section) * FKeys + size_t(p)]);
}

void TqOptionIndex::FindAllKeys(const std::vector<TKeyRule>& rules, std::vector<int>& holder) const {
  const size_t n = size_t(SectionCount()), keys = rules.size();
  holder.assign(n * keys, -1);
  // A section's own values, read in file order.
  for (size_t s = 0; s < n; ++s)
    for (size_t p = 0; p < keys && p < FKeys; ++p) {
      const int k = FTable[s * FKeys + p];
      if (k >= 0 && rules[p].Accept(FIni->ValueAt(int(s), k))) holder[s * keys + p] = int(s);
    }
  // Around a loop of m sections, the nearest member at or after each one
  // that has the value: two passes backwards around the loop.
  for (const std::vector<int>& loop : FLoops) {
    const size_t m = loop.size();
    for (size_t p = 0; p < keys; ++p) {
      if (!rules[p].Inherit) continue;
      int next = -1;
      for (size_t j = 2 * m; j-- > 0;) {
        int& h = holder[size_t(loop[j % m]) * keys + p];
        if (h >= 0) next = h;
        if (j < m) h = next;
      }
    }
  }
  // The other sections after their parents.
  for (int s : FOrder) {
    const int parent = FParent[size_t(s)];
    if (parent < 0) continue;
    int* row = holder.data() + size_t(s) * keys;
    const int* from = holder.data() + size_t(parent) * keys;
    for (size_t p = 0; p < keys; ++p)
      if (row[p] < 0 && rules[p].Inherit) row[p] = from[p];
  }
}

std::optional<TqFoundValue> FindSectionValue(const TqOptionIndex& index, const String& section,
                                             const String& key, bool inherit, TAcceptFn accept) {
  const TqOptionIndex::TFound f = index.Find(index.SectionIndex(section), key, inherit, accept);
  if (f.Section < 0) return std::nullopt;
  return TqFoundValue{String(index.ValueOf(f)), String(index.Ini().SectionNameAt(f.Section))};
}

std::optional<TqFoundValue> FindSectionValue(const TMemIniFile& ini, const String& section, const String& key,
                                             bool inherit, TAcceptFn accept) {
  // Indexes the whole file text for this one read; for many reads, build one index and use the
  // overload above.
  return FindSectionValue(TqOptionIndex(ini), section, key, inherit, accept);
}

int ReadSectionInt(const TMemIniFile& ini, const String& section, const String& key, int def) {
  auto found = FindSectionValue(ini, section, key, true, &IsSectionInt);
  return found ? StrToIntDef(found->Text, def) : def;
}

String ReadSectionString(const TMemIniFile& ini, const String& section, const String& key,
                         const String& def) {
  auto found = FindSectionValue(ini, section, key, true, &IsSectionString);
  return found ? found->Text : def;
}

void CheckOptionFileText(const TMemIniFile& ini, const String& fileName) {
  if (!ini.TextProblem().empty())
    throw EInvalidSkin("Cannot read the option file " + fileName + ": it holds " + ini.TextProblem() +
                       ", not 8-bit text");
}

}  // namespace velmora
