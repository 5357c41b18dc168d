// Checking a skin folder against the key table.
#include "tools/velmora-skin/SkinCheck.h"

#include <set>

#include "graphics/qGradient.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinFolders.h"

namespace velmora {

namespace {

class TChecker {
 public:
  TChecker(const TMemIniFile& ini, const String& folder) : FIni(ini), FFolder(folder) {}

  std::vector<TqSkinProblem> Run() {
    for (const TIniDiagnostic& d : FIni.Diagnostics())
      Report(d.Section, "", d.Line, d.Message, d.Message.rfind("duplicate", 0) != 0);
    for (const String& section : FIni.SectionNames()) {
      for (const String& key : FIni.KeyNames(section)) CheckKey(section, key);
      CheckParentChain(section);
    }
    return std::move(FProblems);
  }

 private:
  void Report(const String& section, const String& key, int line, const String& message, bool error = true,
              const String& file = "Options.dat") {
    FProblems.push_back({file, section, key, line, message, error});
  }

  int LineOf(const String& section, const String& key) const { return FIni.KeyLine(section, key); }

  void CheckKey(const String& section, const String& key) {
    const String value = FIni.ReadString(section, key, "");
    const int line = LineOf(section, key);
    if (const TqSkinKey* k = FindSkinKey(key)) {
      CheckValue(section, key, line, value, *k);
      return;
    }
    if (NamesBitmap(value) || NamesJpeg(value)) {
      CheckImage(section, key, line, value);
      return;
    }
    Report(section, key, line, "unknown key");
  }

  void CheckValue(const String& section, const String& key, int line, const String& value,
                  const TqSkinKey& k) {
    int v = 0;
    switch (k.Form) {
      case skfSection:
        if (!value.empty() && !FIni.SectionExists(value))
          Report(section, key, line, "names no section \"" + value + "\"");
        return;
      case skfBool:
        if (!SameText(value, "TRUE") && !SameText(value, "FALSE"))
          Report(section, key, line, "not TRUE or FALSE");
        return;
      case skfGradient:
        CheckGradient(section, key, line, value);
        return;
      default:
        break;
    }
    if (!TryStrToInt(value, v)) {
      Report(section, key, line, "value \"" + value + "\" is not a number");
    } else if ((k.Form == skfBevel || k.Form == skfEditorBevel) && (v < 0 || v > 4) && v != -1) {
      Report(section, key, line, "bevel " + value + " out of range 0..4");
    } else if (k.Form == skfPercent && (v < 0 || v > 100) && v != -1) {
      Report(section, key, line, "percent " + value + " out of range 0..100", false);
    }
  }

  void CheckGradient(const String& section, const String& key, int line, const String& value) {
    if (value == " " || value.empty()) return;
    TqGradArray arr;
    try {
      ParseGradientData(value, arr);
    } catch (const Exception& e) {
      Report(section, key, line, "bad gradient string: " + e.Message());
      return;
    }
    if (arr.empty()) Report(section, key, line, "bad gradient string: fewer than five fields");
  }

  void CheckImage(const String& section, const String& key, int line, const String& value) {
    if (NamesBitmap(value) && NamesJpeg(value))
      Report(section, key, line, "value names both a bitmap and a JPEG image", false);
    const String file = ResolveSkinFile(IncludeTrailingPathDelimiter(FFolder), value);
    if (file.empty()) {
      Report(section, key, line, "missing image file \"" + value + "\"");
      return;
    }
    try {
      const std::vector<uint8_t> bytes = ReadFileBytes(file, kSkinImageMaxBytes);
      if (NamesBitmap(value)) {
        TBitmap bmp;
        bmp.LoadFromBytes(bytes, ExtractFileName(file));
        CheckLayout(section, key, line, ExtractFileName(file), bmp.Width(), bmp.Height());
      } else {
        TJPEGImage img;
        img.LoadFromBytes(bytes, ExtractFileName(file));
        if (ImageLayoutOf(key) != silPicture)
          Report(section, key, line, "a JPEG image cannot be a mask; painters look for a bitmap", false);
      }
    } catch (const Exception& e) {
      Report(section, key, line, "image does not decode: " + e.Message());
    }
  }

  void CheckLayout(const String& section, const String& key, int line, const String& file, int w, int h) {
    const String size = IntToStr(w) + " x " + IntToStr(h);
    if (w < 1) {
      Report(section, key, line, file + " has no picture and is dropped", false);
      return;
    }
    switch (ImageLayoutOf(key)) {
      case silBorder:
        if (w % 9 != 0 || h % 6 != 0)
          Report(section, key, line,
                 file + " is " + size +
                     ": a border mask is 3 states of 3 x 3 cells over the opacity half "
                     "(width a multiple of 9, height of 6)");
        break;
      case silGlyph:
        if (w % 3 != 0 || h % 2 != 0)
          Report(section, key, line,
                 file + " is " + size +
                     ": a glyph mask is 3 states over the opacity half "
                     "(width a multiple of 3, height of 2)");
        break;
      case silPicture:
        break;
    }
  }

  // Each loop is reported once, at the first of its sections in the file.
  void CheckParentChain(const String& section) {
    std::vector<String> chain{section};
    std::set<String> seen{SkinUpperCase(section)};
    for (;;) {
      const String parent = FIni.ReadString(chain.back(), "ParentClassName", "");
      if (parent.empty() || !FIni.SectionExists(parent)) return;
      if (seen.insert(SkinUpperCase(parent)).second) {
        chain.push_back(parent);
        continue;
      }
      if (!SameSectionName(parent, section)) return;  // a loop further up: reported there
      String text = section;
      for (std::size_t i = 1; i < chain.size(); ++i) text += " -> " + chain[i];
      text += " -> " + parent;
      for (const String& member : chain)
        if (FReportedLoops.count(SkinUpperCase(member))) return;
      for (const String& member : chain) FReportedLoops.insert(SkinUpperCase(member));
      Report(section, "ParentClassName", LineOf(section, "ParentClassName"), "ParentClassName loop: " + text);
      return;
    }
  }

  const TMemIniFile& FIni;
  String FFolder;
  std::vector<TqSkinProblem> FProblems;
  std::set<String> FReportedLoops;
};

}  // namespace

std::vector<TqSkinProblem> CheckSkinFolder(const std::string& folder) {
  const String optionFile = FindFileIgnoringCase(IncludeTrailingPathDelimiter(folder) + "Options.dat");
  if (optionFile.empty() || !FileExists(optionFile))
    return {{"Options.dat", "", "", 0, "no Options.dat in " + folder, true}};
  try {
    TMemIniFile ini(optionFile);
    return TChecker(ini, folder).Run();
  } catch (const Exception& e) {
    return {{"Options.dat", "", "", 0, "cannot read: " + e.Message(), true}};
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
