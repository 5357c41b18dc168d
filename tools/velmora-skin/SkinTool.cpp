// The commands of velmora-skin.
#include "tools/velmora-skin/SkinTool.h"

#include <ostream>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/TStrings.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinPack.h"
#include "tools/velmora-skin/SkinCheck.h"

namespace velmora {

namespace {

constexpr const char* kUsage =
    "usage: velmora-skin list DIR\n"
    "       velmora-skin check SKINFOLDER\n"
    "       velmora-skin info SKINFOLDER SECTION\n"
    "       velmora-skin pack SKINFOLDER [NAME]\n"
    "       velmora-skin keys\n";

// Throws instead of returning an empty path, so callers can open the result directly; RunSkinTool
// turns the exception into a message and status 1.
String OptionFileOf(const String& folder) {
  const String file = FindFileIgnoringCase(IncludeTrailingPathDelimiter(folder) + "Options.dat");
  if (file.empty() || !FileExists(file)) throw EFOpenError("no Options.dat in " + folder);
  return file;
}

// A folder without an options file is still listed, with a note, and does not change the status.
int List(const String& dir, std::ostream& out) {
  TStringList names;
  ListSkinFolders(dir, &names);
  for (int i = 0; i < names.Count(); ++i) {
    const String folder = IncludeTrailingPathDelimiter(dir) + names[i];
    const String file = FindFileIgnoringCase(IncludeTrailingPathDelimiter(folder) + "Options.dat");
    out << names[i] << (file.empty() ? "  (no Options.dat)" : "") << "\n";
  }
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
  // The quotes keep an empty or blank value visible in the output.
  if (!found) return "\"" + String(def) + "\" (default)";
  return "\"" + found->Text + "\" (from [" + found->Section + "])";
}

// Prints the table keys first, each with its source or default, then the images found along the
// parent chain. An unknown section is refused before anything goes to out.
int Info(const String& folder, const String& section, std::ostream& out, std::ostream& err) {
  TMemIniFile ini(OptionFileOf(folder));
  if (!ini.SectionExists(section)) {
    err << "velmora-skin: no section [" << section << "] in " << folder << "\n";
    return 1;
  }
  out << "[" << section << "]\n";
  for (const TqSkinKey& k : SkinKeyTable()) {
    // Picks the test that a value has to pass for this form. Both bevel forms share one parser,
    // the text forms take the string test and the rest the integer test. The unary plus makes the
    // lambda a plain function pointer like the other two.
    auto accept = k.Form == skfBevel || k.Form == skfEditorBevel
                      ? +[](std::string_view v) { return ParseKeyInt(v, skfBevel).has_value(); }
                  : k.Form == skfBool || k.Form == skfGradient || k.Form == skfSection ? &IsSectionString
                                                                                       : &IsSectionInt;
    out << "  " << k.Key << " = "
        << Origin(FindSectionValue(ini, section, String(k.Key), k.Inherited, accept), k.Default) << "\n";
  }
  // Images along the chain, the nearest section first.
  std::vector<String> seenKeys, seenSections;
  for (String current = section; !current.empty() && ini.SectionExists(current);
       current = ini.ReadString(current, "ParentClassName", "")) {
    // Parents may form a loop, as in A -> B -> A. The walk stops at the first section it has
    // already visited; without this it would never end.
    bool again = false;
    for (const String& s : seenSections) again = again || SameSectionName(s, current);
    if (again) break;
    seenSections.push_back(current);
    for (const String& key : ini.KeyNames(current)) {
      const String value = ini.ReadString(current, key, "");
      // Table keys were printed above, and values that name no image are of no interest here.
      if (FindSkinKey(key) || !(NamesBitmap(value) || NamesJpeg(value))) continue;
      bool known = false;
      // The nearest section wins: once a key has been printed for the section itself, the same key
      // in a parent is hidden.
      for (const String& s : seenKeys) known = known || SameSectionName(s, key);
      if (known) continue;
      seenKeys.push_back(key);
      // A value that names both image kinds is described as a bitmap, the same choice the checker
      // makes.
      out << "  image " << SkinUpperCase(key) << " = \"" << value << "\" (from [" << current << "], "
          << (NamesBitmap(value) ? ImageLayoutName(ImageLayoutOf(key)) : "JPEG picture") << ")\n";
    }
  }
  return 0;
}

// The packed text is complete before anything is written, so a failure leaves out untouched. No
// line break is added after it.
int Pack(const String& folder, const String& name, std::ostream& out) {
  out << PackFolderSkinToFormData(folder, name);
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

// Each command needs its exact number of arguments; a known command with a wrong count falls
// through to the usage text and status 2, like an unknown one. Status 1 stands for a command that
// ran and failed or found errors.
int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "list" && args.size() == 2) return List(args[1], out);
    if (command == "check" && args.size() == 2) return Check(args[1], out);
    if (command == "info" && args.size() == 3) return Info(args[1], args[2], out, err);
    // Without NAME the folder's own name is used. The trailing delimiter goes first, since
    // "skins/Neutral/" would otherwise give an empty file name instead of "Neutral".
    if (command == "pack" && (args.size() == 2 || args.size() == 3))
      return Pack(args[1],
                  args.size() == 3 ? args[2] : ExtractFileName(ExcludeTrailingPathDelimiter(args[1])), out);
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
