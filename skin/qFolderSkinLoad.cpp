// Loading a skin folder: the general data rows and the images named by the
// option file.
#include <algorithm>
#include <array>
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

// The first acceptable value of the key at table position keyPos along the
// chain of section si; nullptr when there is none.
const String* FindTableValue(const TqOptionIndex& index, int si, int keyPos, bool inherit, TAcceptFn accept) {
  const auto& sections = index.Sections();
  // A chain longer than the number of sections has looped.
  for (std::size_t steps = 0; si >= 0 && steps < sections.size(); ++steps) {
    const TqOptionIndex::TSection& s = sections[static_cast<std::size_t>(si)];
    const int k = s.TableKeys[static_cast<std::size_t>(keyPos)];
    if (k >= 0 && accept(s.Keys[static_cast<std::size_t>(k)].Value))
      return &s.Keys[static_cast<std::size_t>(k)].Value;
    if (!inherit) break;
    si = s.Parent;
  }
  return nullptr;
}

// Reads one key of the table into its field; one overload per field type.
struct TKeyReader {
  const TqOptionIndex& Index;
  int Section;
  int KeyPos = 0;

  const String* Find(TqSkinKeyForm form, bool inherited) {
    return FindTableValue(Index, Section, KeyPos++, inherited, AcceptFor(form));
  }
  // Numbers are parsed once each: -1, junk and bevels out of range count as
  // missing and send the lookup on to the parent.
  int Int(TqSkinKeyForm form, std::string_view def, bool inherited) {
    const auto& sections = Index.Sections();
    const int pos = KeyPos++;
    const bool bevel = form == skfBevel || form == skfEditorBevel;
    int si = Section;
    for (std::size_t steps = 0; si >= 0 && steps < sections.size(); ++steps) {
      const TqOptionIndex::TSection& s = sections[static_cast<std::size_t>(si)];
      const int k = s.TableKeys[static_cast<std::size_t>(pos)];
      int v = 0;
      if (k >= 0 && TryStrToInt(s.Keys[static_cast<std::size_t>(k)].Value, v) && v != -1 &&
          (!bevel || (v >= 0 && v <= 4)))
        return v;
      if (!inherited) break;
      si = s.Parent;
    }
    return DefaultInt(pos, def);
  }
  // The defaults of the table, parsed once.
  static int DefaultInt(int pos, std::string_view def) {
    static const std::vector<int> defaults = [] {
      std::vector<int> d;
      for (const TqSkinKey& k : SkinKeyTable()) d.push_back(StrToIntDef(k.Default, 0));
      return d;
    }();
    return static_cast<std::size_t>(pos) < defaults.size() ? defaults[static_cast<std::size_t>(pos)]
                                                           : StrToIntDef(def, 0);
  }
  void Read(TqSkinKeyForm form, std::string_view def, bool inherited, int& field) {
    field = Int(form, def, inherited);
  }
  void Read(TqSkinKeyForm form, std::string_view def, bool inherited, TqControlBevel& field) {
    field = static_cast<TqControlBevel>(Int(form, def, inherited));
  }
  void Read(TqSkinKeyForm form, std::string_view def, bool inherited, TqEditorBevel& field) {
    field = static_cast<TqEditorBevel>(Int(form, def, inherited));
  }
  void Read(TqSkinKeyForm form, std::string_view def, bool inherited, bool& field) {
    const String* v = Find(form, inherited);
    field = SameSectionName(v ? std::string_view(*v) : def, "TRUE");
  }
  void Read(TqSkinKeyForm form, std::string_view def, bool inherited, String& field) {
    // ParentClassName is a plain read: "?" is a name like any other there.
    const String* v = form == skfSection ? FindTableValue(Index, Section, KeyPos++, false,
                                                          [](std::string_view) { return true; })
                                         : Find(form, inherited);
    field = v ? *v : String(def);
  }
};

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
  String reason = e.Message();
  if (reason.rfind(path + ": ", 0) == 0)
    reason.erase(0, path.size() + 2);  // the codec named the file already
  throw EInvalidGraphic("Skin image " + path + " (section " + section + ", key " + key + "): " + reason);
}

// Calls fn(section, key, path) for every key whose value passes `names`, in
// file order; a value without ':' that does not start with '/' is relative
// to the skin folder.
template <typename Fn>
void ForEachImageKey(const TqOptionIndex& index, const String& skinPath, bool (*names)(std::string_view),
                     Fn&& fn) {
  for (const TqOptionIndex::TSection& section : index.Sections()) {
    for (const TqOptionIndex::TEntry& entry : section.Keys) {
      if (!names(entry.Value)) continue;
      const String& v = entry.Value;
      const bool absolute = v.find(':') != String::npos || v[0] == '/';
      fn(section.Name, entry.Key, absolute ? v : skinPath + v);
    }
  }
}

// Images named more than once (one frame for many sections) are decoded once
// per load and copied.
template <typename Entries>
const typename Entries::value_type* LoadedBefore(const Entries& list, const std::vector<String>& files,
                                                 const String& file) {
  const auto at = std::find(files.begin(), files.end(), file);
  return at == files.end() ? nullptr : &list[static_cast<std::size_t>(at - files.begin())];
}

}  // namespace

TqGeneralData ReadGeneralRow(const TMemIniFile& ini, const String& section) {
  return ReadGeneralRow(TqOptionIndex(ini), section);
}

TqGeneralData ReadGeneralRow(const TqOptionIndex& ini, const String& section) {
  TqGeneralData row;
  row.SectionName = section;
  TKeyReader reader{ini, ini.SectionIndex(section)};
#define VELMORA_READ_KEY(Key, Field, Form, Default, Inherited, Meaning) \
  reader.Read(Form, Default, Inherited, row.Field);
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

// A skin bitmap: decoded, then made 24 bits per pixel; nullptr when the file
// holds no picture. A decoding failure names the file, section and key.
// The bytes of a named file: the exact name first (one read, the common
// case), then the folder searched once without regard to case. False when
// there is no such file; a folder is none.
static bool ReadSkinFile(String& file, std::vector<uint8_t>& bytes) {
  try {
    bytes = ReadImageFile(file);
    return true;
  } catch (const Exception&) {
    if (FileExists(file)) throw;  // there, but unreadable
  }
  const String found = FindFileIgnoringCase(file);
  if (found.empty() || found == file || !FileExists(found)) return false;
  file = found;
  bytes = ReadImageFile(file);
  return true;
}

namespace {

// Skin pictures by the bytes of their files. A skin switch reads every file
// of the new skin; bytes that were read before give the picture they gave
// then, which is copied instead of decoded again. A file's bytes are kept
// the first time it is read (they are not needed any more), its picture
// only when the same bytes come again, so a skin loaded once costs no
// copies. A few skins' files are kept per thread, 32 MiB of bytes and
// pictures at most; files too big to keep are decoded every time.
// The memory a kept picture holds.
size_t Footprint(const TBitmap& b) {
  return size_t(b.Stride()) * size_t(b.Height());
}
size_t Footprint(const TJPEGImage& j) {
  return j.Data().size();
}

template <class TImage>
class TDecodedFiles {
 public:
  struct TEntry {
    std::vector<uint8_t> Bytes;
    std::unique_ptr<TImage> Image;  // null until the bytes came a second time
  };
  // The entry of a file that holds these bytes, or null.
  TEntry* Find(const String& file, const std::vector<uint8_t>& bytes) {
    const auto at = FEntries.find(file);
    return at != FEntries.end() && at->second.Bytes == bytes ? &at->second : nullptr;
  }
  void Clear() {
    FEntries.clear();
    FHeld = 0;
  }
  size_t Held() const { return FHeld; }
  // Keeps a file's bytes (taken over) without a picture.
  void KeepBytes(const String& file, std::vector<uint8_t>&& bytes) {
    if (bytes.size() > kMaxFileBytes) return;
    if (FEntries.contains(file)) Forget(file);
    if (FEntries.size() >= kMaxFiles || FHeld + bytes.size() > kMaxHeldBytes) Clear();
    FHeld += bytes.size();
    FEntries[file].Bytes = std::move(bytes);
  }
  // Keeps the picture of an entry found by Find, while the budget allows.
  void KeepImage(TEntry& e, const TImage& image) {
    const size_t size = Footprint(image);
    if (FHeld + size > kMaxHeldBytes) return;
    e.Image = std::make_unique<TImage>();
    e.Image->Assign(image);
    FHeld += size;
  }

 private:
  void Forget(const String& file) {
    const auto at = FEntries.find(file);
    FHeld -= at->second.Bytes.size() + (at->second.Image ? Footprint(*at->second.Image) : 0);
    FEntries.erase(at);
  }
  static constexpr size_t kMaxFiles = 256;
  static constexpr size_t kMaxFileBytes = size_t(4) << 20;
  // All bytes and pictures kept together: a few skins of ordinary size.
  static constexpr size_t kMaxHeldBytes = size_t(32) << 20;
  std::unordered_map<String, TEntry> FEntries;
  size_t FHeld = 0;
};

template <class TImage>
TDecodedFiles<TImage>& DecodedFiles() {
  thread_local TDecodedFiles<TImage> files;
  return files;
}

// The picture in a file's bytes (taken over): a copy of the one they gave
// before, or decoded. What check accepts is kept for the next time.
template <class TImage, class Check>
void DecodeSkinFile(TImage& image, const String& file, std::vector<uint8_t>&& bytes, Check check) {
  TDecodedFiles<TImage>& decoded = DecodedFiles<TImage>();
  typename TDecodedFiles<TImage>::TEntry* seen = decoded.Find(file, bytes);
  if (seen && seen->Image) {
    image.Assign(*seen->Image);
    return;
  }
  image.LoadFromBytes(bytes, file);
  if (!check(image)) return;
  if (!seen) {
    decoded.KeepBytes(file, std::move(bytes));
    return;
  }
  decoded.KeepImage(*seen, image);
}

}  // namespace

// A skin bitmap, decoded and made 24 bits per pixel. Null when the file is
// missing or holds no picture. A file that cannot be read
// or decoded raises, naming the file, the section and the key.
static std::unique_ptr<TBitmap> LoadSkinBitmap(String file, const String& section, const String& key) {
  auto bmp = std::make_unique<TBitmap>();
  try {
    std::vector<uint8_t> bytes;
    if (!ReadSkinFile(file, bytes)) return nullptr;
    // Kept already made 24 bits per pixel, when that worked.
    DecodeSkinFile(*bmp, file, std::move(bytes), [&](TBitmap& b) {
      if (b.Empty()) return false;
      if (b.PixelFormat() == pf24bit) return true;
      try {
        b.SetPixelFormat(pf24bit);
      } catch (const Exception&) {
        ShowError("Error of PixelFormat changing");
        return false;
      }
      return true;
    });
  } catch (const Exception& e) {
    RaiseImageError(file, section, key, e);
  }
  // No pixels (no columns or no rows): dropped silently.
  if (bmp->Empty()) return nullptr;
  return bmp;
}

static std::unique_ptr<TJPEGImage> LoadSkinJpeg(String file, const String& section, const String& key) {
  auto img = std::make_unique<TJPEGImage>();
  try {
    std::vector<uint8_t> bytes;
    if (!ReadSkinFile(file, bytes)) return nullptr;
    DecodeSkinFile(*img, file, std::move(bytes), [](TJPEGImage& i) { return i.Width() >= 1; });
  } catch (const Exception& e) {
    RaiseImageError(file, section, key, e);
  }
  return img->Width() < 1 ? nullptr : std::move(img);
}

void LoadFolderMasks(const TMemIniFile& ini, const String& skinPath, TqMaskArray& out) {
  LoadFolderMasks(TqOptionIndex(ini), skinPath, out);
}

void LoadFolderMasks(const TqOptionIndex& ini, const String& skinPath, TqMaskArray& out) {
  TqMaskArray fresh;
  std::vector<String> files;  // the file of each entry of fresh
  ForEachImageKey(ini, skinPath, &NamesBitmap,
                  [&](const String& section, const String& key, const String& file) {
                    std::unique_ptr<TBitmap> bmp;
                    if (const TqMaskData* before = LoadedBefore(fresh, files, file)) {
                      bmp = std::make_unique<TBitmap>();
                      bmp->Assign(*before->Bmp);
                    } else {
                      bmp = LoadSkinBitmap(file, section, key);
                    }
                    if (!bmp) return;  // no picture: dropped silently
                    TqMaskData entry;
                    entry.Bmp = std::move(bmp);
                    entry.SectionName = SkinUpperCase(section);
                    entry.PropertyName = SkinUpperCase(key);
                    entry.TransparentColor = SkinTransparentColor;
                    fresh.push_back(std::move(entry));
                    files.push_back(file);
                  });
  for (TqMaskData& entry : fresh) out.push_back(std::move(entry));
}

void LoadFolderPatterns(const TMemIniFile& ini, const String& skinPath, TqPatternArray& out) {
  LoadFolderPatterns(TqOptionIndex(ini), skinPath, out);
}

void LoadFolderPatterns(const TqOptionIndex& ini, const String& skinPath, TqPatternArray& out) {
  TqPatternArray fresh;
  std::vector<String> files;
  ForEachImageKey(ini, skinPath, &NamesJpeg,
                  [&](const String& section, const String& key, const String& file) {
                    std::unique_ptr<TJPEGImage> img;
                    if (const TqPatternData* before = LoadedBefore(fresh, files, file)) {
                      img = std::make_unique<TJPEGImage>();
                      img->Assign(*before->Img);
                    } else {
                      img = LoadSkinJpeg(file, section, key);
                    }
                    if (!img) return;
                    TqPatternData entry;
                    entry.Img = std::move(img);
                    entry.SectionName = SkinUpperCase(section);
                    entry.PropertyName = SkinUpperCase(key);
                    fresh.push_back(std::move(entry));
                    files.push_back(file);
                  });
  for (TqPatternData& entry : fresh) out.push_back(std::move(entry));
}

void LoadFolderGenerals(const TMemIniFile& ini, TqGeneralDataArray& out) {
  LoadFolderGenerals(TqOptionIndex(ini), out);
}

void LoadFolderGenerals(const TqOptionIndex& index, TqGeneralDataArray& out) {
  for (const TqOptionIndex::TSection& section : index.Sections())
    out.push_back(ReadGeneralRow(index, section.Name));
}

TqParsedOptions::TqParsedOptions(std::string_view text) : Index(text) {
  LoadFolderGenerals(Index, Generals);
}

namespace {

struct TKeptOptions {
  String Text;
  std::unique_ptr<TqParsedOptions> Parsed;
};
thread_local std::array<TKeptOptions, 4> keptOptions;

}  // namespace

const TqParsedOptions& ParsedOptions(const TMemIniFile& ini) {
  std::array<TKeptOptions, 4>& kept = keptOptions;
  thread_local size_t next = 0;
  String text = ini.ToText();
  for (const TKeptOptions& k : kept)
    if (k.Parsed && k.Text == text) return *k.Parsed;
  auto parsed = std::make_unique<TqParsedOptions>(text);
  TKeptOptions& k = kept[next];
  next = (next + 1) % kept.size();
  k.Text = std::move(text);
  k.Parsed = std::move(parsed);
  return *k.Parsed;
}

size_t KeptSkinFileBytes() {
  return DecodedFiles<TBitmap>().Held() + DecodedFiles<TJPEGImage>().Held();
}

void ForgetKeptSkinFiles() {
  for (TKeptOptions& k : keptOptions) k = TKeptOptions{};
  DecodedFiles<TBitmap>().Clear();
  DecodedFiles<TJPEGImage>().Clear();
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
