// Reading Options.dat: the index of sections and keys, and the inheriting
// reads along ParentClassName.
#include <algorithm>
#include <unordered_map>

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

// Position of each table key, by its upper-case name.
const std::unordered_map<String, int>& TablePositions() {
  static const std::unordered_map<String, int> positions = [] {
    std::unordered_map<String, int> map;
    int pos = 0;
    // The position advances even when emplace meets a repeated name, so each number stays the
    // index in SkinKeyTable.
    for (const TqSkinKey& k : SkinKeyTable()) map.emplace(SkinUpperCase(k.Key), pos++);
    return map;
  }();
  return positions;
}

}  // namespace

// Built from the file's canonical text (sections and keys already unique,
// trimmed, comments gone) in one pass.
TqOptionIndex::TqOptionIndex(const TMemIniFile& ini) : TqOptionIndex(std::string_view(ini.ToText())) {}

// Sections and keys are collected first and parents linked afterwards, since a parent may stand
// below its child. Lines before the first section or inside a repeated one are dropped.
TqOptionIndex::TqOptionIndex(std::string_view text) {
  const auto& positions = TablePositions();
  TSection* section = nullptr;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == String::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      String name(line.substr(1, line.size() - 2));
      if (!FBySection.emplace(SkinUpperCase(name), FSections.size()).second) {
        section = nullptr;  // a repeat: the first counts
        continue;
      }
      FSections.push_back({std::move(name), {}, {}, -1, std::vector<int>(positions.size(), -1)});
      section = &FSections.back();
      continue;
    }
    if (!section) continue;
    // Splits at the first equals sign: "a=b=c" gives key "a" with value "b=c", and a line without
    // one becomes a key with an empty value.
    const std::size_t eq = line.find('=');
    String key(line.substr(0, eq)), upper = SkinUpperCase(key);
    if (KeyIndex(*section, upper) >= 0) continue;
    const auto pos = positions.find(upper);
    // Runs before the push_back, while the size of Keys is still the position this key will take.
    if (pos != positions.end())
      section->TableKeys[static_cast<std::size_t>(pos->second)] = static_cast<int>(section->Keys.size());
    section->Keys.push_back(
        {std::move(key), eq == std::string_view::npos ? String() : String(line.substr(eq + 1))});
    section->UpperKeys.push_back(std::move(upper));
  }
  const int parentPos = positions.at("PARENTCLASSNAME");
  for (TSection& s : FSections) {
    const int k = s.TableKeys[static_cast<std::size_t>(parentPos)];
    if (k < 0) continue;
    const String& name = s.Keys[static_cast<std::size_t>(k)].Value;
    // An unknown parent yields -1 and ends the chain like a missing one. Longer loops, such as A
    // to B to A, stay linked and are stopped by FindSectionValue.
    if (!name.empty() && name != "?" && name != s.Name) s.Parent = SectionIndex(name);
  }
}

// The caller passes the key already in upper case; one with lower-case letters is not found.
int TqOptionIndex::KeyIndex(const TSection& section, std::string_view upperKey) {
  for (std::size_t i = 0; i < section.UpperKeys.size(); ++i)
    if (section.UpperKeys[i] == upperKey) return static_cast<int>(i);
  return -1;
}

int TqOptionIndex::SectionIndex(std::string_view name) const {
  const auto at = FBySection.find(SkinUpperCase(name));
  return at == FBySection.end() ? -1 : static_cast<int>(at->second);
}

const TqOptionIndex::TSection* TqOptionIndex::Section(std::string_view name) const {
  const auto at = FBySection.find(SkinUpperCase(name));
  return at == FBySection.end() ? nullptr : &FSections[at->second];
}

// Looks only in the section itself and applies no test, so "?" is returned as it stands; nullptr
// means there is no such section or key.
const String* TqOptionIndex::Value(std::string_view section, std::string_view key) const {
  const TSection* s = Section(section);
  if (!s) return nullptr;
  const int at = KeyIndex(*s, SkinUpperCase(key));
  return at < 0 ? nullptr : &s->Keys[static_cast<std::size_t>(at)].Value;
}

// Each section of the chain is visited once, so a loop ends.
std::optional<TqFoundValue> FindSectionValue(const TqOptionIndex& index, const String& section,
                                             const String& key, bool inherit, TAcceptFn accept) {
  const String upperKey = SkinUpperCase(key);
  std::vector<const TqOptionIndex::TSection*> visited;
  const TqOptionIndex::TSection* s = index.Section(section);
  while (s && std::find(visited.begin(), visited.end(), s) == visited.end()) {
    visited.push_back(s);
    const int at = TqOptionIndex::KeyIndex(*s, upperKey);
    // A refused value is treated like a missing key and the walk goes on; the result names the
    // section that supplied the value.
    if (at >= 0 && accept(s->Keys[static_cast<std::size_t>(at)].Value))
      return TqFoundValue{s->Keys[static_cast<std::size_t>(at)].Value, s->Name};
    if (!inherit || s->Parent < 0) break;
    s = &index.Sections()[static_cast<std::size_t>(s->Parent)];
  }
  return std::nullopt;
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

}  // namespace velmora
