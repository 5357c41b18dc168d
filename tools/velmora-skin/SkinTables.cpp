// The checker's own copy of a skin's tables.
#include "tools/velmora-skin/SkinTables.h"

#include "platform/base/Exceptions.h"
#include "platform/base/IniFiles.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinKeys.h"

namespace velmora {

namespace {

// What the loader takes as a value of a key of the table: a number other
// than -1 (a bevel 0..4) for number forms, any text but "?" for texts, any
// value at all for ParentClassName.
bool (*AcceptOf(TqSkinKeyForm form))(std::string_view) {
  switch (form) {
    case skfSection:
      return +[](std::string_view) { return true; };
    case skfBool:
    case skfGradient:
      return &IsSectionString;
    case skfBevel:
    case skfEditorBevel:
      return +[](std::string_view v) { return ParseKeyInt(v, skfBevel).has_value(); };
    default:
      return &IsSectionInt;
  }
}

// The row of a key in SkinKeyTable(), or -1.
int TablePosition(std::string_view key) {
  const TqSkinKey* k = FindSkinKey(key);
  return k ? int(k - SkinKeyTable().data()) : -1;
}

}  // namespace

bool TSkinTables::Load(const TqOptionIndex& index, const String& folder) {
  FIndex = &index;
  FRows.clear();
  FMasks.clear();
  FPatterns.clear();
  FImages.clear();
  try {
    LoadFolderGenerals(index, FRows);
    TqPictureBudget budget;
    TqImageLoadOptions options;
    options.Budget = &budget;
    // What lies outside the folder check has read and warned about once.
    options.OutsideFolder = false;
    const String path = IncludeTrailingPathDelimiter(folder);
    LoadFolderMasks(index, path, FMasks, options);
    LoadFolderPatterns(index, path, FPatterns, options);
  } catch (const Exception&) {
    FRows.clear();
    FMasks.clear();
    FPatterns.clear();
    return false;
  }
  if (int(FRows.size()) != index.SectionCount()) return false;
  std::vector<TqOptionIndex::TKeyRule> rules;
  for (const TqSkinKey& k : SkinKeyTable()) rules.push_back({true, AcceptOf(k.Form)});
  index.FindAllKeys(rules, FHolders);
  // Every image by its key, per section; the lists hold the first of a
  // section's keys first, as the painters find them.
  std::map<String, int, std::less<>> sections;
  for (int s = 0; s < index.SectionCount(); ++s) sections.emplace(SkinUpperCase(NameOf(s)), s);
  auto add = [&](const String& section, const String& key, TGraphic* image, bool bitmap) {
    const auto at = sections.find(section);
    if (at == sections.end()) return;
    TImageKey& k = FImages[key];
    if (k.Own.empty()) {
      k.Own.assign(size_t(Count()), nullptr);
      k.OwnIsBitmap.assign(size_t(Count()), false);
      for (std::vector<int>& memo : k.Holder) memo.assign(size_t(Count()), -2);
    }
    TGraphic*& own = k.Own[size_t(at->second)];
    // A bitmap of the section wins over its JPEG image, and the first over later ones.
    if (own && (k.OwnIsBitmap[size_t(at->second)] || !bitmap)) return;
    own = image;
    k.OwnIsBitmap[size_t(at->second)] = bitmap;
  };
  for (const TqMaskData& m : FMasks) add(m.SectionName, m.PropertyName, m.Bmp.get(), true);
  for (const TqPatternData& p : FPatterns) add(p.SectionName, p.PropertyName, p.Img.get(), false);
  return true;
}

const TSkinTables::TImageKey* TSkinTables::ImageKey(std::string_view key) const {
  const auto at = FImages.find(key);
  return at == FImages.end() ? nullptr : &at->second;
}

// The nearest section along the chain with an image of the key, found once
// per section: a walk stops at the first section already known.
int TSkinTables::ImageHolder(const TImageKey& k, int section, bool bitmapsOnly) const {
  std::vector<int>& memo = k.Holder[bitmapsOnly ? 1 : 0];
  auto own = [&](int s) { return k.Own[size_t(s)] && (!bitmapsOnly || k.OwnIsBitmap[size_t(s)]); };
  std::vector<int> walked;
  int found = -1;
  for (int s = section, i = 0, steps = FIndex->ChainLength(section); s >= 0 && i < steps;
       ++i, s = FIndex->Parent(s)) {
    if (memo[size_t(s)] != -2) {
      found = memo[size_t(s)];
      break;
    }
    walked.push_back(s);
    if (own(s)) {
      found = s;
      break;
    }
  }
  for (int s : walked) memo[size_t(s)] = found;
  return found;
}

TGraphic* TSkinTables::Image(int section, std::string_view key) const {
  if (TBitmap* b = Bitmap(section, key)) return b;
  const TImageKey* k = section >= 0 ? ImageKey(key) : nullptr;
  if (!k) return nullptr;
  const int holder = ImageHolder(*k, section, false);
  return holder >= 0 ? k->Own[size_t(holder)] : nullptr;
}

TBitmap* TSkinTables::Bitmap(int section, std::string_view key) const {
  const TImageKey* k = section >= 0 ? ImageKey(key) : nullptr;
  if (!k) return nullptr;
  // A chain whose nearest image is a bitmap gives it at once; otherwise a
  // bitmap further up still comes before that JPEG image.
  const int holder = ImageHolder(*k, section, false);
  if (holder < 0) return nullptr;
  if (k->OwnIsBitmap[size_t(holder)]) return static_cast<TBitmap*>(k->Own[size_t(holder)]);
  const int bitmap = ImageHolder(*k, section, true);
  return bitmap >= 0 ? static_cast<TBitmap*>(k->Own[size_t(bitmap)]) : nullptr;
}

int TSkinTables::Writer(int section, std::string_view key, bool inherit) const {
  if (section < 0) return -1;
  const int p = TablePosition(key);
  if (p >= 0) {
    const int holder = FHolders[size_t(section) * SkinKeyTable().size() + size_t(p)];
    return inherit || holder == section ? holder : -1;
  }
  // An image key: the nearest section whose value names an image.
  const String upper = SkinUpperCase(key);
  const TImageKey* k = ImageKey(upper);
  if (!k) return -1;
  const int holder = ImageHolder(*k, section, false);
  return inherit || holder == section ? holder : -1;
}

int TSkinTables::LineOf(int section, std::string_view key) const {
  const TMemIniFile& ini = FIndex->Ini();
  const int k = ini.KeyIndex(section, key);
  return k >= 0 ? ini.KeyLineAt(section, k) : ini.SectionLineAt(section);
}

String TSkinTables::NameOf(int section) const {
  return String(FIndex->Ini().SectionNameAt(section));
}

}  // namespace velmora
