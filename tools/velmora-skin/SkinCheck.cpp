// Checking a skin folder against the key table.
#include "tools/velmora-skin/SkinCheck.h"

#include <algorithm>
#include <unordered_map>

#include "graphics/qGradient.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinFolders.h"
#include "tools/velmora-skin/SkinContrast.h"
#include "tools/velmora-skin/SkinRules.h"
#include "tools/velmora-skin/SkinTables.h"

namespace velmora {

namespace {

// Every check walks the file once: keys in file order, loops from the
// index's list, each image file decoded once however many keys name it.
class TChecker {
 public:
  TChecker(const TMemIniFile& ini, const TqOptionIndex& index, const String& folder)
      : FIni(ini),
        FIndex(index),
        FFolder(IncludeTrailingPathDelimiter(folder)),
        FRealFolder(RealPath(FFolder)) {}

  std::vector<TqSkinProblem> Run() {
    for (const TIniDiagnostic& d : FIni.Diagnostics())
      Report(d.Section, "", d.Line, d.Message, d.Message.rfind("duplicate", 0) != 0);
    for (int s = 0; s < FIni.SectionCount(); ++s)
      for (int k = 0; k < FIni.KeyCount(s); ++k) CheckKey(s, k);
    CheckLoops();
    return std::move(FProblems);
  }

 private:
  void Report(const String& section, const String& key, int line, const String& message, bool error = true,
              const String& file = "Options.dat") {
    FProblems.push_back({file, section, key, line, message, error});
  }

  struct TKey {
    String Section, Key;
    int Line;
    std::string_view Value;
  };

  void CheckKey(int s, int k) {
    const TKey key{ShortText(FIni.SectionNameAt(s)), ShortText(FIni.KeyNameAt(s, k)), FIni.KeyLineAt(s, k),
                   FIni.ValueAt(s, k)};
    if (const TqSkinKey* known = FindSkinKey(FIni.KeyNameAt(s, k))) {
      CheckValue(key, *known);
      return;
    }
    if (NamesBitmap(key.Value) || NamesJpeg(key.Value)) {
      CheckImage(key);
      return;
    }
    Report(key.Section, key.Key, key.Line, "unknown key");
  }

  void CheckValue(const TKey& key, const TqSkinKey& k) {
    const std::string_view value = key.Value;
    const String quoted = "\"" + ShortText(value) + "\"";
    int v = 0;
    switch (k.Form) {
      case skfSection:
        // "?" is no parent (the rules warn about it).
        if (!value.empty() && value != "?" && FIni.SectionIndex(value) < 0)
          Report(key.Section, key.Key, key.Line, "names no section " + quoted);
        return;
      case skfBool:
        if (!SameText(value, "TRUE") && !SameText(value, "FALSE"))
          Report(key.Section, key.Key, key.Line, "not TRUE or FALSE");
        return;
      case skfGradient:
        CheckGradient(key);
        return;
      default:
        break;
    }
    if (!TryStrToInt(value, v)) {
      Report(key.Section, key.Key, key.Line, "value " + quoted + " is not a number");
    } else if ((k.Form == skfBevel || k.Form == skfEditorBevel) && (v < 0 || v > 4) && v != -1) {
      Report(key.Section, key.Key, key.Line, "bevel " + ShortText(value) + " out of range 0..4");
    } else if (k.Form == skfPercent && (v < 0 || v > 100) && v != -1) {
      Report(key.Section, key.Key, key.Line, "percent " + ShortText(value) + " out of range 0..100", false);
    }
  }

  void CheckGradient(const TKey& key) {
    if (key.Value == " " || key.Value.empty()) return;
    TqGradArray arr;
    try {
      ParseGradientData(String(key.Value), arr);
    } catch (const Exception& e) {
      Report(key.Section, key.Key, key.Line, "bad gradient string: " + e.Message());
      return;
    }
    if (arr.empty()) {
      Report(key.Section, key.Key, key.Line, "bad gradient string: fewer than five fields");
      return;
    }
    // The parser drops the fields past the last whole band.
    const size_t fields = GradientFields(key.Value).size();
    if (fields % 5 != 0)
      Report(key.Section, key.Key, key.Line,
             "bad gradient string: " + IntToStr(int64_t(fields)) +
                 " fields; a gradient is bands of five, and the last " + IntToStr(int64_t(fields % 5)) +
                 " would be dropped");
  }

  // What a file holds, read once.
  struct TImageFile {
    String Error;  // why it does not read or decode, "" when it does
    int Width = 0, Height = 0;
  };

  void CheckImage(const TKey& key) {
    if (NamesBitmap(key.Value) && NamesJpeg(key.Value))
      Report(key.Section, key.Key, key.Line, "value names both a bitmap and a JPEG image", false);
    const TqSkinFile found = ResolveSkinFile(FFolder, key.Value, &FRealFolder, &FListings);
    const String quoted = "\"" + ShortText(key.Value) + "\"";
    if (found.Place == TPathPlace::Outside) {
      Report(key.Section, key.Key, key.Line,
             "image " + quoted + " lies outside the skin folder: " + found.Reason);
      return;
    }
    if (found.Place == TPathPlace::Missing) {
      Report(key.Section, key.Key, key.Line, "missing image file " + quoted);
      return;
    }
    if (found.Absolute)
      Report(key.Section, key.Key, key.Line,
             String("absolute path: the skin is not portable") +
                 (found.OutsideFolder ? " (and pack leaves the image out)" : ""),
             false);
    const String name = ExtractFileName(found.Path);
    const TImageFile& file = Inspect(found.Path, NamesBitmap(key.Value));
    if (!file.Error.empty()) {
      Report(key.Section, key.Key, key.Line, "image " + name + " " + file.Error);
      return;
    }
    Count(key, name, file);
    if (!NamesBitmap(key.Value)) {
      if (ImageLayoutOf(key.Key) != silPicture)
        Report(key.Section, key.Key, key.Line, "a JPEG image cannot be a mask; painters look for a bitmap",
               false);
      return;
    }
    CheckLayout(key, name, file.Width, file.Height);
  }

  // Reads a file the first time it is named, and decodes it unless the
  // size it declares would take the skin over the budget a manager has by
  // default (then nothing of it is decoded).
  const TImageFile& Inspect(const String& path, bool bitmap) {
    const String id = path + (bitmap ? "\n1" : "\n0");
    if (const auto at = FFiles.find(id); at != FFiles.end()) return at->second;
    TImageFile& file = FFiles[id];
    std::vector<uint8_t> bytes;
    const String reason = ReadRegularFile(path, kSkinImageMaxBytes, bytes);
    if (!reason.empty()) {
      file.Error = "cannot be read: " + reason;
      return file;
    }
    try {
      if (bitmap) {
        const TBmpInfo info = ReadBmpInfo(bytes, "");
        file.Width = info.Width, file.Height = info.Height;
      } else {
        const TJpegInfo info = ReadJpegInfo(bytes, "");
        file.Width = info.Width, file.Height = info.Height;
      }
      if (FPictureBytes + PictureFootprint(file.Width, file.Height) > kDefaultPictureBudget) return file;
      if (bitmap) {
        TBitmap bmp;
        bmp.LoadFromBytes(bytes, "");
      } else {
        TJPEGImage img;
        img.LoadFromBytes(bytes, "");
      }
    } catch (const Exception& e) {
      file.Error = "does not decode: " + e.Message();
    }
    return file;
  }

  // Adds a picture to the skin's total, as the loader counts each key; the
  // key that takes it over the budget is reported.
  void Count(const TKey& key, const String& name, const TImageFile& file) {
    if (file.Width < 1 || FOverBudget) return;
    FPictureBytes += PictureFootprint(file.Width, file.Height);
    if (FPictureBytes <= kDefaultPictureBudget) return;
    FOverBudget = true;
    Report(key.Section, key.Key, key.Line,
           "image " + name + " is " + IntToStr(file.Width) + " x " + IntToStr(file.Height) +
               ": the skin's pictures would take more than the " + IntToStr(kDefaultPictureBudget >> 20) +
               " MiB a skin manager allows by default");
  }

  void CheckLayout(const TKey& key, const String& file, int w, int h) {
    const String size = IntToStr(w) + " x " + IntToStr(h);
    if (w < 1 || h < 1) {
      Report(key.Section, key.Key, key.Line, file + " has no picture and is dropped", false);
      return;
    }
    switch (ImageLayoutOf(key.Key)) {
      case silBorder:
        if (w % 9 != 0 || h % 6 != 0)
          Report(key.Section, key.Key, key.Line,
                 file + " is " + size +
                     ": a border mask is 3 states of 3 x 3 cells over the opacity half "
                     "(width a multiple of 9, height of 6)");
        break;
      case silGlyph:
        if (w % 3 != 0 || h % 2 != 0)
          Report(key.Section, key.Key, key.Line,
                 file + " is " + size +
                     ": a glyph mask is 3 states over the opacity half "
                     "(width a multiple of 3, height of 2)");
        break;
      case silPicture:
        break;
    }
  }

  // Each loop once, at the first of its sections in the file; a section
  // naming itself as written is one too. Long loops name their first few.
  void CheckLoops() {
    const uint64_t parentKey = NameHash("ParentClassName");
    auto parentValue = [&](int s) {
      const int k = FIni.KeyIndex(s, "ParentClassName", parentKey);
      return k < 0 ? std::string_view() : FIni.ValueAt(s, k);
    };
    auto report = [&](int first, const String& text) {
      const int k = FIni.KeyIndex(first, "ParentClassName", parentKey);
      Report(ShortText(FIni.SectionNameAt(first)), "ParentClassName", FIni.KeyLineAt(first, k),
             "ParentClassName loop: " + text);
    };
    std::vector<std::pair<int, String>> found;
    for (const std::vector<int>& loop : FIndex.Loops()) {
      size_t start = 0;
      for (size_t i = 1; i < loop.size(); ++i)
        if (loop[i] < loop[start]) start = i;
      constexpr size_t kNamed = 8;
      String text;
      for (size_t i = 0; i < loop.size() && i < kNamed; ++i)
        text += ShortText(FIni.SectionNameAt(loop[(start + i) % loop.size()])) + " -> ";
      if (loop.size() > kNamed)
        text += "... (" + IntToStr(int64_t(loop.size())) + " sections)";
      else
        text += ShortText(parentValue(loop[(start + loop.size() - 1) % loop.size()]));
      found.emplace_back(loop[start], text);
    }
    for (int s = 0; s < FIni.SectionCount(); ++s) {
      const std::string_view parent = parentValue(s);
      if (!parent.empty() && parent == FIni.SectionNameAt(s))
        found.emplace_back(s, ShortText(parent) + " -> " + ShortText(parent));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [first, text] : found) report(first, text);
  }

  const TMemIniFile& FIni;
  const TqOptionIndex& FIndex;
  String FFolder;
  String FRealFolder;
  TFolderListings FListings;  // the skin's folders, listed once for the whole check
  std::vector<TqSkinProblem> FProblems;
  std::unordered_map<String, TImageFile> FFiles;
  int64_t FPictureBytes = 0;
  bool FOverBudget = false;
};

// Problems of the file as a whole first, then by line; those of one line
// in the order they were found.
std::vector<TqSkinProblem> InLineOrder(std::vector<TqSkinProblem> problems) {
  std::stable_sort(problems.begin(), problems.end(),
                   [](const TqSkinProblem& a, const TqSkinProblem& b) { return a.Line < b.Line; });
  return problems;
}

}  // namespace

std::vector<TqSkinProblem> CheckSkinFolder(const std::string& folder) {
  try {
    const String optionFile = SkinOptionFile(folder);
    if (optionFile.empty()) return {{"Options.dat", "", "", 0, "no Options.dat in " + folder, true}};
    TMemIniFile ini(optionFile);
    if (!ini.TextProblem().empty())
      return {{"Options.dat", "", "", 0, "cannot read: it holds " + ini.TextProblem() + ", not 8-bit text",
               true}};
    const TqOptionIndex index(ini);
    std::vector<TqSkinProblem> problems = TChecker(ini, index, folder).Run();
    // What needs the skin loaded as the loader loads it; a skin whose
    // images do not load has errors enough already.
    TSkinTables tables;
    if (tables.Load(index, folder)) {
      for (TqSkinProblem& p : CheckSkinRules(tables)) problems.push_back(std::move(p));
      for (TqSkinProblem& p : CheckSkinContrast(tables)) problems.push_back(std::move(p));
    }
    return InLineOrder(std::move(problems));
  } catch (const Exception& e) {
    return {{"Options.dat", "", "", 0, e.Message(), true}};
  }
}

std::string FormatProblem(const TqSkinProblem& p) {
  std::string text = p.File;
  if (p.Line > 0) text += ":" + IntToStr(p.Line);
  text += p.Error ? ": error: " : ": warning: ";
  if (!p.Section.empty()) text += "[" + p.Section + "] ";
  if (!p.Key.empty()) text += p.Key + ": ";
  return text + p.Message;
}

}  // namespace velmora
