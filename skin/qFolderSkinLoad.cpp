// Loading a skin folder: the general data rows and the images named by the
// option file.
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/qUtils.h"
#include "graphics/qGradient.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "platform/base/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinFolders_p.h"

namespace velmora {

namespace {

// The acceptance test of a key: ParentClassName is a plain read ("?" is a
// name like any other there); other keys take AcceptFor of their form.
bool AcceptAny(std::string_view) {
  return true;
}
TAcceptFn AcceptForKey(TqSkinKeyForm form) {
  return form == skfSection ? &AcceptAny : AcceptFor(form);
}

// A field from the value found (or the default): one overload per field
// type. Numbers were accepted, so they parse.
void SetField(int& field, const std::string_view* value, std::string_view def) {
  field = StrToIntDef(value ? *value : def, 0);
}
void SetField(TqControlBevel& field, const std::string_view* value, std::string_view def) {
  field = static_cast<TqControlBevel>(StrToIntDef(value ? *value : def, 0));
}
void SetField(TqEditorBevel& field, const std::string_view* value, std::string_view def) {
  field = static_cast<TqEditorBevel>(StrToIntDef(value ? *value : def, 0));
}
void SetField(bool& field, const std::string_view* value, std::string_view def) {
  field = SameSectionName(value ? *value : def, "TRUE");
}
void SetField(String& field, const std::string_view* value, std::string_view def) {
  field = String(value ? *value : def);
}

// A gradient string that is not valid keeps what parsed before the fault;
// the skin checker reports it.
void ParseGradientQuietly(const String& text, TqGradArray& arr) {
  try {
    ParseGradientData(text, arr);
  } catch (const Exception&) {
  }
}

// " " is the marker of "no gradient"; the hot gradient is always parsed.
void ParseGradients(TqGeneralData& row) {
  if (row.GradientData != " ") ParseGradientQuietly(row.GradientData, row.GradientArray);
  ParseGradientQuietly(row.HotGradientData, row.HotGradientArray);
}

// What a message says of an image: its file, its section and its key.
String ImageWhat(const String& file, std::string_view section, std::string_view key) {
  return "Skin image " + file + " (section " + ShortText(section) + ", key " + ShortText(key) + ")";
}

[[noreturn]] void RaiseImageError(const String& what, const String& reason) {
  throw EInvalidGraphic(what + ": " + reason);
}

bool IsAbsoluteValue(std::string_view value) {
  return value.find(':') != std::string_view::npos || (!value.empty() && value[0] == '/');
}

// One image key of the option file, on its way into a table.
struct TImageKey {
  std::string_view Section, Key, Value;
};

// Calls fn(key) for every key whose value passes `names`, in file order.
template <typename Fn>
void ForEachImageKey(const TqOptionIndex& index, bool (*names)(std::string_view), Fn&& fn) {
  const TMemIniFile& ini = index.Ini();
  for (int s = 0; s < ini.SectionCount(); ++s)
    for (int k = 0; k < ini.KeyCount(s); ++k) {
      const std::string_view value = ini.ValueAt(s, k);
      if (names(value)) fn(TImageKey{ini.SectionNameAt(s), ini.KeyNameAt(s, k), value});
    }
}

// The bytes of the file a key names, with what they declare checked
// against the budget; false when there is no such file (skipped silently)
// or it is left out. Raises for a file that is there but cannot be read, a
// relative path that leaves the folder and a budget exceeded.
struct TImageSource {
  String File;
  String What;
  std::vector<uint8_t> Bytes;
};

// The folder a load reads from: its real path and the listings of its
// folders, both found once per load.
struct TLoadFolder {
  const String& Path;
  String Real;
  TFolderListings Listings;
};

bool OpenImage(TLoadFolder& folder, const TImageKey& key, const TqImageLoadOptions& options,
               TImageSource& src) {
  const TqSkinFile found = ResolveSkinFile(folder.Path, key.Value, &folder.Real, &folder.Listings);
  if (found.Place == TPathPlace::Outside)
    throw EInvalidSkin(ImageWhat(ShortText(key.Value), key.Section, key.Key) +
                       " lies outside the skin folder: " + found.Reason);
  if (found.Place == TPathPlace::Missing) return false;
  if (found.OutsideFolder && !options.OutsideFolder) {
    if (options.LeftOut) options.LeftOut->push_back(String(key.Value));
    return false;
  }
  src.File = found.Path;
  src.What = ImageWhat(src.File, key.Section, key.Key);
  const String reason = ReadRegularFile(src.File, kSkinImageMaxBytes, src.Bytes);
  if (!reason.empty()) RaiseImageError(src.What, reason);
  return true;
}

void TakeFromBudget(const TqImageLoadOptions& options, const String& what, int width, int height) {
  TqPictureBudget* budget = options.Budget;
  if (!budget) return;
  const int64_t size = PictureFootprint(width, height);
  if (budget->Used + size > budget->Limit) {
    const int64_t mib = int64_t(1) << 20;
    throw EInvalidSkin(what + " is " + IntToStr(width) + " x " + IntToStr(height) +
                       ": the skin's pictures would take " + IntToStr((budget->Used + size + mib - 1) / mib) +
                       " MiB, more than its budget of " + IntToStr(budget->Limit / mib) + " MiB");
  }
  budget->Used += size;
}

// A skin bitmap, made 24 bits per pixel; null when it has no picture.
std::unique_ptr<TBitmap> DecodeSkinBitmap(const TImageSource& src, const TqImageLoadOptions& options) {
  auto bmp = std::make_unique<TBitmap>();
  try {
    const TBmpInfo info = ReadBmpInfo(src.Bytes, "");
    TakeFromBudget(options, src.What, info.Width, info.Height);
    bmp->LoadFromBytes(src.Bytes, "");
  } catch (const EInvalidGraphic& e) {
    RaiseImageError(src.What, e.Message());
  }
  return SkinBitmapOf(std::move(bmp));
}

std::unique_ptr<TJPEGImage> DecodeSkinJpeg(const TImageSource& src, const TqImageLoadOptions& options) {
  auto img = std::make_unique<TJPEGImage>();
  try {
    const TJpegInfo info = ReadJpegInfo(src.Bytes, "");
    TakeFromBudget(options, src.What, info.Width, info.Height);
    img->LoadFromBytes(src.Bytes, "");
  } catch (const EInvalidGraphic& e) {
    RaiseImageError(src.What, e.Message());
  }
  return img->Width() < 1 || img->Height() < 1 ? nullptr : std::move(img);
}

// The walk shared by both image tables: every key naming an image becomes
// an entry; a file named by several keys is decoded once and copied (each
// copy counted in the budget). Entries land in out only when all loaded.
template <typename Entries, typename Image, typename Decode, typename ImageOf>
void LoadImages(const TqOptionIndex& index, const String& skinPath, bool (*names)(std::string_view),
                const TqImageLoadOptions& options, Entries& out, Decode decode, ImageOf imageOf) {
  Entries fresh;
  std::unordered_map<String, size_t> byFile;  // file -> its first entry in fresh
  TLoadFolder folder{skinPath, RealPath(skinPath), {}};
  ForEachImageKey(index, names, [&](const TImageKey& key) {
    TImageSource src;
    if (!OpenImage(folder, key, options, src)) return;
    std::unique_ptr<Image> image;
    if (const auto before = byFile.find(src.File); before != byFile.end()) {
      const Image& first = *imageOf(fresh[before->second]);
      TakeFromBudget(options, src.What, first.Width(), first.Height());
      image = std::make_unique<Image>();
      image->Assign(first);
    } else {
      image = decode(src, options);
    }
    if (!image) return;  // no picture: dropped silently
    byFile.emplace(src.File, fresh.size());
    typename Entries::value_type entry;
    imageOf(entry) = std::move(image);
    entry.SectionName = SkinUpperCase(key.Section);
    entry.PropertyName = SkinUpperCase(key.Key);
    fresh.push_back(std::move(entry));
  });
  for (auto& entry : fresh) out.push_back(std::move(entry));
}

}  // namespace

TqGeneralData ReadGeneralRow(const TMemIniFile& ini, const String& section) {
  return ReadGeneralRow(TqOptionIndex(ini), section);
}

TqGeneralData ReadGeneralRow(const TqOptionIndex& index, const String& section) {
  TqGeneralData row;
  row.SectionName = section;
  const int s = index.SectionIndex(section);
#define VELMORA_READ_KEY(Key, Field, Form, Default, Inherited, Meaning)                    \
  {                                                                                        \
    const TqOptionIndex::TFound f = index.Find(s, Key, Inherited, AcceptForKey(Form));     \
    const std::string_view value = f.Section >= 0 ? index.ValueOf(f) : std::string_view(); \
    SetField(row.Field, f.Section >= 0 ? &value : nullptr, Default);                       \
  }
  VELMORA_SKIN_KEYS(VELMORA_READ_KEY)
#undef VELMORA_READ_KEY
  ParseGradients(row);
  return row;
}

// Every row at once, one key after the other: each key is resolved for all
// sections in one pass over the chains, so a deep chain costs no more than
// a flat file.
void LoadFolderGenerals(const TqOptionIndex& index, TqGeneralDataArray& out) {
  const TMemIniFile& ini = index.Ini();
  const size_t n = size_t(index.SectionCount());
  TqGeneralDataArray rows(n);
  for (size_t s = 0; s < n; ++s) rows[s].SectionName = String(ini.SectionNameAt(int(s)));
  std::vector<TqOptionIndex::TKeyRule> rules;
#define VELMORA_KEY_RULE(Key, Field, Form, Default, Inherited, Meaning) \
  rules.push_back({Inherited, AcceptForKey(Form)});
  VELMORA_SKIN_KEYS(VELMORA_KEY_RULE)
#undef VELMORA_KEY_RULE
  std::vector<int> holder;
  index.FindAllKeys(rules, holder);
  for (size_t s = 0; s < n; ++s) {
    const int* h = holder.data() + s * rules.size();
    int p = 0;  // the key's row in SkinKeyTable(), which lists the keys in this order
#define VELMORA_READ_KEY(Key, Field, Form, Default, Inherited, Meaning)                        \
  {                                                                                            \
    const std::string_view value = h[p] >= 0 ? index.TableValue(h[p], p) : std::string_view(); \
    SetField(rows[s].Field, h[p] >= 0 ? &value : nullptr, Default);                            \
    ++p;                                                                                       \
  }
    VELMORA_SKIN_KEYS(VELMORA_READ_KEY)
#undef VELMORA_READ_KEY
  }
  for (TqGeneralData& row : rows) ParseGradients(row);
  out.insert(out.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

void LoadFolderGenerals(const TMemIniFile& ini, TqGeneralDataArray& out) {
  LoadFolderGenerals(TqOptionIndex(ini), out);
}

std::unique_ptr<TBitmap> SkinBitmapOf(std::unique_ptr<TBitmap> bmp) {
  // No pixels (no columns or no rows): dropped silently.
  if (bmp->Empty()) return nullptr;
  if (bmp->PixelFormat() != pf24bit) {
    try {
      bmp->SetPixelFormat(pf24bit);
    } catch (const Exception&) {
      ShowError("Error of PixelFormat changing");
    }
  }
  return bmp;
}

int64_t PictureFootprint(int width, int height) {
  return ((int64_t(width) * 3 + 3) & ~int64_t(3)) * int64_t(height);
}

TqSkinFile ResolveSkinFile(const String& skinPath, std::string_view value, const String* realSkinPath,
                           TFolderListings* listings) {
  TqSkinFile r;
  const String real = realSkinPath ? *realSkinPath : RealPath(skinPath);
  if (!IsAbsoluteValue(value)) {
    const TConfinedPath p = ResolveInsideRealFolder(real, value, listings);
    r.Place = p.Place;
    r.Path = p.Path;
    r.Reason = p.Reason;
    if (r.Place == TPathPlace::Inside && p.Folder) {  // a folder is no file
      r.Place = TPathPlace::Missing;
      r.Reason = "it is a folder";
    }
    return r;
  }
  // The format allows absolute paths; they are taken exactly as written
  // (never searched without regard to case, which would list folders
  // outside the skin).
  r.Absolute = true;
  const String path(value);
  if (path.size() >= 4096 || !FileExists(path)) {
    r.Reason = "there is no such file";
    return r;
  }
  r.Place = TPathPlace::Inside;
  r.Path = path;
  const String target = RealPath(path);
  r.OutsideFolder = target.empty() || real.empty() || !IsWithinFolder(real, target);
  return r;
}

void LoadFolderMasks(const TMemIniFile& ini, const String& skinPath, TqMaskArray& out) {
  LoadFolderMasks(TqOptionIndex(ini), skinPath, out);
}

void LoadFolderMasks(const TqOptionIndex& index, const String& skinPath, TqMaskArray& out,
                     const TqImageLoadOptions& options) {
  TqMaskArray fresh;
  LoadImages<TqMaskArray, TBitmap>(index, skinPath, &NamesBitmap, options, fresh, &DecodeSkinBitmap,
                                   [](TqMaskData& e) -> std::unique_ptr<TBitmap>& { return e.Bmp; });
  for (TqMaskData& entry : fresh) {
    entry.TransparentColor = SkinTransparentColor;
    out.push_back(std::move(entry));
  }
}

void LoadFolderPatterns(const TMemIniFile& ini, const String& skinPath, TqPatternArray& out) {
  LoadFolderPatterns(TqOptionIndex(ini), skinPath, out);
}

void LoadFolderPatterns(const TqOptionIndex& index, const String& skinPath, TqPatternArray& out,
                        const TqImageLoadOptions& options) {
  LoadImages<TqPatternArray, TJPEGImage>(
      index, skinPath, &NamesJpeg, options, out, &DecodeSkinJpeg,
      [](TqPatternData& e) -> std::unique_ptr<TJPEGImage>& { return e.Img; });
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
