// Loading a skin folder: inheriting key reads, the general data rows, and
// the images named by the option file.
#include <unordered_set>

#include "foundation/qUtils.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinFolders.h"

namespace velmora {

namespace {

bool IsBevelValue(std::string_view value) {
  int v = 0;
  return TryStrToInt(value, v) && v >= 0 && v <= 4;
}

using TAcceptFn = bool (*)(std::string_view);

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

int ReadKeyInt(const TMemIniFile& ini, const String& section, std::string_view key, TqSkinKeyForm form,
               std::string_view def, bool inherited) {
  if (auto found = FindSectionValue(ini, section, String(key), inherited, AcceptFor(form)))
    return StrToIntDef(found->Text, 0);
  return StrToIntDef(def, 0);
}

// One overload per field type; the key table decides the form.
void ReadKey(const TMemIniFile& ini, const String& section, std::string_view key, TqSkinKeyForm form,
             std::string_view def, bool inherited, int& field) {
  field = ReadKeyInt(ini, section, key, form, def, inherited);
}
void ReadKey(const TMemIniFile& ini, const String& section, std::string_view key, TqSkinKeyForm form,
             std::string_view def, bool inherited, TqControlBevel& field) {
  field = static_cast<TqControlBevel>(ReadKeyInt(ini, section, key, form, def, inherited));
}
void ReadKey(const TMemIniFile& ini, const String& section, std::string_view key, TqSkinKeyForm form,
             std::string_view def, bool inherited, TqEditorBevel& field) {
  field = static_cast<TqEditorBevel>(ReadKeyInt(ini, section, key, form, def, inherited));
}
void ReadKey(const TMemIniFile& ini, const String& section, std::string_view key, TqSkinKeyForm,
             std::string_view def, bool inherited, bool& field) {
  auto found = FindSectionValue(ini, section, String(key), inherited, &IsSectionString);
  field = SkinUpperCase(found ? std::string_view(found->Text) : def) == "TRUE";
}
void ReadKey(const TMemIniFile& ini, const String& section, std::string_view key, TqSkinKeyForm form,
             std::string_view def, bool inherited, String& field) {
  if (form == skfSection) {  // a plain read
    field = ini.ReadString(section, String(key), String(def));
    return;
  }
  auto found = FindSectionValue(ini, section, String(key), inherited, &IsSectionString);
  field = found ? found->Text : String(def);
}

// A gradient string that is not valid keeps what parsed before the fault;
// the skin checker reports it.
void ParseGradientQuietly(const String& text, TqGradArray& arr) {
  try {
    ParseGradientData(text, arr);
  } catch (const Exception&) {
  }
}

std::vector<uint8_t> ReadImageFile(const String& path) {
  return ReadFileBytes(path, kSkinImageMaxBytes);
}

[[noreturn]] void RaiseImageError(const String& path, const String& section, const String& key,
                                  const Exception& e) {
  throw EInvalidGraphic("Skin image " + path + " (section " + section + ", key " + key + "): " + e.Message());
}

// Calls fn(section, key, file) for every key whose value names a file that
// passes `names` and exists, in file order.
template <typename Fn>
void ForEachImageKey(const TMemIniFile& ini, const String& skinPath, bool (*names)(std::string_view),
                     Fn&& fn) {
  for (const String& section : ini.SectionNames()) {
    for (const String& key : ini.KeyNames(section)) {
      const String value = ini.ReadString(section, key, "");
      if (!names(value)) continue;
      const String file = ResolveSkinFile(skinPath, value);
      if (!file.empty()) fn(section, key, file);
    }
  }
}

}  // namespace

bool IsSectionInt(std::string_view value) {
  int v = 0;
  return TryStrToInt(value, v) && v != -1;
}

bool IsSectionString(std::string_view value) {
  return value != "?";
}

std::optional<int> ParseKeyInt(std::string_view value, TqSkinKeyForm form) {
  if (!AcceptFor(form)(value)) return std::nullopt;
  int v = 0;
  if (!TryStrToInt(value, v)) return std::nullopt;
  return v;
}

std::optional<TqFoundValue> FindSectionValue(const TMemIniFile& ini, const String& section, const String& key,
                                             bool inherit, TAcceptFn accept) {
  std::unordered_set<String> visited;
  String current = section;
  for (;;) {
    if (!visited.insert(SkinUpperCase(current)).second) return std::nullopt;
    if (ini.ValueExists(current, key)) {
      String value = ini.ReadString(current, key, "");
      if (accept(value)) return TqFoundValue{std::move(value), current};
    }
    if (!inherit) return std::nullopt;
    String parent = ini.ReadString(current, "ParentClassName", "?");
    if (parent.empty() || parent == "?" || parent == current) return std::nullopt;
    current = std::move(parent);
  }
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

TqGeneralData ReadGeneralRow(const TMemIniFile& ini, const String& section) {
  TqGeneralData row;
  row.SectionName = section;
#define VELMORA_READ_KEY(Key, Field, Form, Default, Inherited, Meaning) \
  ReadKey(ini, section, Key, Form, Default, Inherited, row.Field);
  VELMORA_SKIN_KEYS(VELMORA_READ_KEY)
#undef VELMORA_READ_KEY
  // " " is the marker of "no gradient"; the hot gradient is always parsed.
  if (row.GradientData != " ") ParseGradientQuietly(row.GradientData, row.GradientArray);
  ParseGradientQuietly(row.HotGradientData, row.HotGradientArray);
  return row;
}

String ResolveSkinFile(const String& skinPath, const String& value) {
  const bool absolute = value.find(':') != String::npos || (!value.empty() && value[0] == '/');
  const String path = absolute ? value : skinPath + value;
  if (FileExists(path)) return path;
  const String found = FindFileIgnoringCase(path);
  return !found.empty() && FileExists(found) ? found : String();
}

void LoadFolderMasks(const TMemIniFile& ini, const String& skinPath, TqMaskArray& out) {
  ForEachImageKey(ini, skinPath, &NamesBitmap,
                  [&](const String& section, const String& key, const String& file) {
                    auto bmp = std::make_unique<TBitmap>();
                    try {
                      const std::vector<uint8_t> bytes = ReadImageFile(file);
                      bmp->LoadFromBytes(bytes, file);
                    } catch (const Exception& e) {
                      RaiseImageError(file, section, key, e);
                    }
                    if (bmp->Width() < 1) return;  // no picture: dropped silently
                    if (bmp->PixelFormat() != pf24bit) {
                      try {
                        bmp->SetPixelFormat(pf24bit);
                      } catch (const Exception&) {
                        ShowError("Error of PixelFormat changing");
                      }
                    }
                    TqMaskData entry;
                    entry.Bmp = std::move(bmp);
                    entry.SectionName = SkinUpperCase(section);
                    entry.PropertyName = SkinUpperCase(key);
                    entry.TransparentColor = SkinTransparentColor;
                    out.push_back(std::move(entry));
                  });
}

void LoadFolderPatterns(const TMemIniFile& ini, const String& skinPath, TqPatternArray& out) {
  ForEachImageKey(ini, skinPath, &NamesJpeg,
                  [&](const String& section, const String& key, const String& file) {
                    auto img = std::make_unique<TJPEGImage>();
                    try {
                      const std::vector<uint8_t> bytes = ReadImageFile(file);
                      img->LoadFromBytes(bytes, file);
                    } catch (const Exception& e) {
                      RaiseImageError(file, section, key, e);
                    }
                    if (img->Width() < 1) return;
                    TqPatternData entry;
                    entry.Img = std::move(img);
                    entry.SectionName = SkinUpperCase(section);
                    entry.PropertyName = SkinUpperCase(key);
                    out.push_back(std::move(entry));
                  });
}

void LoadFolderGenerals(const TMemIniFile& ini, TqGeneralDataArray& out) {
  for (const String& section : ini.SectionNames()) out.push_back(ReadGeneralRow(ini, section));
}

// The folder branch of the store's loaders: each builds a fresh table and
// swaps it in only when the whole table loaded.
void LoadMaskTableFromIni(const TMemIniFile& ini, const String& skinPath) {
  TqMaskArray fresh;
  LoadFolderMasks(ini, skinPath, fresh);
  ClearMaskTable();
  MaskTable = std::move(fresh);
}

void LoadPatternTableFromIni(const TMemIniFile& ini, const String& skinPath) {
  TqPatternArray fresh;
  LoadFolderPatterns(ini, skinPath, fresh);
  ClearPatternTable();
  PatternTable = std::move(fresh);
}

void LoadGeneralTableFromIni(const TMemIniFile& ini) {
  TqGeneralDataArray fresh;
  LoadFolderGenerals(ini, fresh);
  GeneralTable = std::move(fresh);
}

}  // namespace velmora
