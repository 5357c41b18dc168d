// The commands of velmora-skin.
#include "tools/velmora-skin/SkinTool.h"

#include <algorithm>
#include <ostream>
#include <unordered_set>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "platform/base/TStrings.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinPack.h"
#include "tools/velmora-skin/SkinCheck.h"
#include "tools/velmora-skin/SkinContrast.h"
#include "tools/velmora-skin/SkinTables.h"

namespace velmora {

namespace {

constexpr const char* kUsage =
    "usage: velmora-skin list DIR\n"
    "       velmora-skin check SKINFOLDER\n"
    "       velmora-skin contrast SKINFOLDER\n"
    "       velmora-skin info SKINFOLDER SECTION\n"
    "       velmora-skin pack [--embed-outside] SKINFOLDER [NAME]\n"
    "       velmora-skin keys\n";

String OptionFileOf(const String& folder) {
  const String file = SkinOptionFile(folder);
  if (file.empty()) throw EFOpenError("no Options.dat in " + folder);
  return file;
}

int List(const String& dir, std::ostream& out, std::ostream& err) {
  if (!DirectoryExists(dir)) {
    err << "velmora-skin: no skin directory " << dir << " ("
        << (FileExists(dir) ? "it is a file" : "it does not exist") << ")\n";
    return 1;
  }
  TStringList names;
  ListSkinFolders(dir, &names);
  for (int i = 0; i < names.Count(); ++i) {
    const String folder = IncludeTrailingPathDelimiter(dir) + names[i];
    const String file = FindFileIgnoringCase(IncludeTrailingPathDelimiter(folder) + "Options.dat");
    out << names[i] << (file.empty() ? "  (no Options.dat)" : "") << "\n";
  }
  return 0;
}

// Every contrast the checker measures, as a table; "*" marks those below
// their threshold that check reports.
int Contrast(const String& folder, std::ostream& out) {
  TMemIniFile ini(OptionFileOf(folder));
  CheckOptionFileText(ini, OptionFileOf(folder));
  const TqOptionIndex index(ini);
  TSkinTables tables;
  if (!tables.Load(index, folder)) throw EInvalidSkin("the images of " + folder + " do not load: run check");
  out << "section\tstate\twhat\tkey\tratio\tneeded\n";
  for (const TContrastMeasure& m : MeasureSkinContrast(tables))
    out << tables.NameOf(m.Section) << "\t" << m.State << "\t" << ContrastKindName(m.Kind) << "\t" << m.Key
        << "\t" << FormatRatio(m.Ratio) << (m.Reported && m.Ratio < m.Needed ? " *" : "") << "\t"
        << FormatRatio(m.Needed) << "\n";
  return 0;
}

int Check(const String& folder, std::ostream& out) {
  int errors = 0, warnings = 0;
  // The conditional picks the counter itself, so each problem raises exactly one of the two.
  // Warnings alone leave the status at 0; a single error makes it 1.
  for (const TqSkinProblem& p : CheckSkinFolder(folder)) {
    out << FormatProblem(p) << "\n";
    (p.Error ? errors : warnings)++;
  }
  out << folder << ": " << errors << " error(s), " << warnings << " warning(s)\n";
  return errors > 0 ? 1 : 0;
}

// "value (from [Section])" or "value (default)".
String Origin(const std::optional<TqFoundValue>& found, std::string_view def) {
  if (!found) return "\"" + String(def) + "\" (default)";
  return "\"" + ShortText(found->Text) + "\" (from [" + ShortText(found->Section) + "])";
}

int Info(const String& folder, const String& section, std::ostream& out, std::ostream& err) {
  TMemIniFile ini(OptionFileOf(folder));
  CheckOptionFileText(ini, OptionFileOf(folder));
  const TqOptionIndex index(ini);
  const int s = index.SectionIndex(section);
  if (s < 0) {
    err << "velmora-skin: no section [" << ShortText(section) << "] in " << folder << "\n";
    return 1;
  }
  out << "[" << section << "]\n";
  for (const TqSkinKey& k : SkinKeyTable()) {
    auto accept = k.Form == skfBevel || k.Form == skfEditorBevel
                      ? +[](std::string_view v) { return ParseKeyInt(v, skfBevel).has_value(); }
                  : k.Form == skfBool || k.Form == skfGradient || k.Form == skfSection ? &IsSectionString
                                                                                       : &IsSectionInt;
    out << "  " << k.Key << " = "
        << Origin(FindSectionValue(index, section, String(k.Key), k.Inherited, accept), k.Default) << "\n";
  }
  // Images along the chain, the nearest section first; each section of the
  // chain once.
  std::unordered_set<String> seenKeys;
  int current = s;
  for (int step = 0; step < index.ChainLength(s) && current >= 0; ++step, current = index.Parent(current)) {
    for (int k = 0; k < ini.KeyCount(current); ++k) {
      const std::string_view key = ini.KeyNameAt(current, k), value = ini.ValueAt(current, k);
      if (FindSkinKey(key) || !(NamesBitmap(value) || NamesJpeg(value))) continue;
      if (!seenKeys.insert(SkinUpperCase(key)).second) continue;
      out << "  image " << SkinUpperCase(key) << " = \"" << ShortText(value) << "\" (from ["
          << ini.SectionNameAt(current) << "], "
          << (NamesBitmap(value) ? ImageLayoutName(ImageLayoutOf(key)) : "JPEG picture") << ")\n";
    }
  }
  return 0;
}

int Pack(const String& folder, const String& name, bool embedOutside, std::ostream& out, std::ostream& err) {
  std::vector<String> leftOut;
  TqPackOptions options;
  options.EmbedOutside = embedOutside;
  options.LeftOut = &leftOut;
  out << PackFolderSkinToFormData(folder, name, options);
  for (const String& value : leftOut)
    err << "velmora-skin: left out \"" << ShortText(value)
        << "\": it lies outside the skin folder (--embed-outside takes it in)\n";
  return 0;
}

}  // namespace

String SkinKeyTableMarkdown() {
  String text = "| Key | Form | Missing gives | Inherited | Meaning |\n|---|---|---|---|---|\n";
  for (const TqSkinKey& k : SkinKeyTable())
    text += "| " + String(k.Key) + " | " + String(SkinKeyFormName(k.Form)) + " | \"" + String(k.Default) +
            "\" | " + (k.Inherited ? "yes" : "**no**") + " | " + String(k.Meaning) + " |\n";
  // The leading line break leaves a blank line, which ends the first table so that the second is
  // not read as more rows.
  text += "\n| Image key | Layout | Painted as |\n|---|---|---|\n";
  for (const TqImageKey& k : ImageKeyTable())
    text +=
        "| " + String(k.Key) + " | " + String(ImageLayoutName(k.Layout)) + " | " + String(k.Meaning) + " |\n";
  return text;
}

int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "list" && args.size() == 2) return List(args[1], out, err);
    if (command == "check" && args.size() == 2) return Check(args[1], out);
    if (command == "contrast" && args.size() == 2) return Contrast(args[1], out);
    if (command == "info" && args.size() == 3) return Info(args[1], args[2], out, err);
    if (command == "pack") {
      std::vector<std::string> rest(args.begin() + 1, args.end());
      const auto flag = std::find(rest.begin(), rest.end(), "--embed-outside");
      const bool embedOutside = flag != rest.end();
      if (embedOutside) rest.erase(flag);
      if (rest.size() == 1 || rest.size() == 2)
        return Pack(rest[0],
                    rest.size() == 2 ? rest[1] : ExtractFileName(ExcludeTrailingPathDelimiter(rest[0])),
                    embedOutside, out, err);
    }
    if (command == "keys" && args.size() == 1) {
      out << SkinKeyTableMarkdown();
      return 0;
    }
    err << kUsage;
    return 2;
  } catch (const Exception& e) {
    err << "velmora-skin: " << e.Message() << "\n";
    return 1;
  }
}

}  // namespace velmora
