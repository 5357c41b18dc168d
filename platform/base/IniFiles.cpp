/*
 * Parses INI text into an ordered list of sections, each with an ordered list of keys, and answers
 * lookups by linear search. A load replaces the whole list at once, edits change it in memory
 * only, and UpdateFile turns it back into text for the disk. Lookups go through FindSection and
 * FindKey, and typed reads and writes convert to and from the stored string. Comments and rejected
 * lines are not kept, so a load followed by UpdateFile drops them from the file.
 */
#include "platform/base/IniFiles.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/SysUtils.h"
#include "platform/base/TStrings.h"

namespace velmora {

TMemIniFile::TMemIniFile(const std::string& FileName) : fileName_(FileName) {
  LoadFile();
}

TMemIniFile::~TMemIniFile() = default;

// If reading the file raises, LoadFromText is never reached and the previous contents stay.
void TMemIniFile::LoadFile() {
  if (fileName_.empty() || !FileExists(fileName_)) {
    Clear();
    return;
  }
  LoadFromText(ReadFileText(fileName_, MaxFileSize));
}

// Without Reload the contents stay as they are, and the next UpdateFile writes them under the new
// name. With Reload, edits not yet written are lost.
void TMemIniFile::Rename(const std::string& FileName, bool Reload) {
  fileName_ = FileName;
  if (Reload) LoadFile();
}

// Keeps fileName_ and crlf_, so text built afterwards still uses the line ends of the last load.
void TMemIniFile::Clear() {
  sections_.clear();
  diagnostics_.clear();
}

// Parses into local lists and moves them into the object at the end, so an exception on the way
// leaves the old sections and diagnostics in place.
void TMemIniFile::LoadFromText(const std::string& Text) {
  std::vector<Section> sections;
  std::vector<TIniDiagnostic> diagnostics;
  Section* current = nullptr;
  bool skipping = false;  // inside a repeated or broken section
  std::string currentName;
  size_t pos = 0;
  // rfind with position 0 tests only the start of the text; the mark is three bytes long.
  if (Text.rfind("\xEF\xBB\xBF", 0) == 0) pos = 3;
  // One CR LF anywhere makes ToText end every line with CR LF, so mixed line ends become uniform
  // on writing.
  crlf_ = Text.find("\r\n") != std::string::npos;
  int lineNo = 0;
  auto report = [&](const std::string& message) { diagnostics.push_back({lineNo, currentName, message}); };
  while (pos < Text.size()) {
    size_t end = Text.find('\n', pos);
    // A last line without a line feed ends at the end of the text; pos then lands one past the
    // size and the loop stops.
    if (end == std::string::npos) end = Text.size();
    std::string_view raw(Text.data() + pos, end - pos);
    pos = end + 1;
    // Counted before any line is skipped, so blank and comment lines keep the numbers in step with
    // an editor.
    ++lineNo;
    // A NUL ends the usable part of its line.
    size_t nul = raw.find('\0');
    if (nul != std::string_view::npos) {
      raw = raw.substr(0, nul);
      report("NUL byte in line");
    }
    std::string line = Trim(raw);
    // Only a whole line can be a comment: in "Color=red ; note" the value is "red ; note".
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      if (close == std::string::npos) {
        report("section header without ']'");
        // The keys that follow a broken header belong to no known section. Skipping drops them
        // quietly instead of reporting each one as outside a section.
        current = nullptr;
        skipping = true;
        continue;
      }
      // For "[Main]" close is 5, so four characters from index 1 are taken. Text after the first
      // ']' is ignored.
      currentName = Trim(std::string_view(line).substr(1, close - 1));
      current = nullptr;
      skipping = false;
      for (Section& s : sections) {
        if (SameText(s.Name, currentName)) {
          report("duplicate section " + currentName + " (first at line " + IntToStr(s.Line) + ")");
          skipping = true;
        }
      }
      if (!skipping) {
        sections.push_back({currentName, lineNo, {}});
        // Adding a section can move the others in memory, so the pointer is taken again after each
        // push_back.
        current = &sections.back();
      }
      continue;
    }
    // The first '=' splits the line: "Cmd=a=b" gives the name Cmd and the value "a=b".
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      report("line without '='");
      continue;
    }
    std::string name = TrimRight(std::string_view(line).substr(0, eq));
    if (name.empty()) {
      report("key without a name");
      continue;
    }
    // Comes after the syntax checks, so malformed lines in a skipped section are still reported
    // while its well-formed keys are dropped.
    if (skipping) continue;
    // With skipping false, current is null only before the first section header.
    if (!current) {
      report("key " + name + " outside any section");
      continue;
    }
    bool repeated = false;
    for (const Key& k : current->Keys) {
      if (SameText(k.Name, name)) {
        report("duplicate key " + name + " (first at line " + IntToStr(k.Line) + ")");
        repeated = true;
        break;
      }
    }
    // The end of the line was trimmed above, so only the left side of the value is left to trim.
    // "Key=" stores an empty value, which counts as present and keeps ReadString from returning
    // Default.
    if (!repeated) current->Keys.push_back({name, TrimLeft(std::string_view(line).substr(eq + 1)), lineNo});
  }
  sections_ = std::move(sections);
  diagnostics_ = std::move(diagnostics);
}

// Null Lines act as empty text and leave an empty INI.
void TMemIniFile::SetStrings(const TStrings* Lines) {
  LoadFromText(Lines ? Lines->Text() : std::string());
}

void TMemIniFile::GetStrings(TStrings* Lines) const {
  if (Lines) Lines->SetText(ToText());
}

// Puts one empty line between sections, whatever spacing the loaded text had.
std::string TMemIniFile::ToText() const {
  const char* eol = crlf_ ? "\r\n" : "\n";
  std::string text;
  for (size_t i = 0; i < sections_.size(); ++i) {
    if (i > 0) text += eol;
    text += "[" + sections_[i].Name + "]" + eol;
    for (const Key& k : sections_[i].Keys) text += k.Name + "=" + k.Value + eol;
  }
  return text;
}

void TMemIniFile::UpdateFile() const {
  std::string text = ToText();
  WriteFileBytes(fileName_, text.data(), text.size());
}

// The query is trimmed because loaded names are. The pointer returned is valid only until
// sections_ changes.
const TMemIniFile::Section* TMemIniFile::FindSection(const std::string& Name) const {
  std::string name = Trim(Name);
  for (const Section& s : sections_) {
    if (SameText(s.Name, name)) return &s;
  }
  return nullptr;
}

TMemIniFile::Section* TMemIniFile::FindSection(const std::string& Name) {
  // Casting const away is allowed because this overload runs on a non-const object.
  return const_cast<Section*>(static_cast<const TMemIniFile*>(this)->FindSection(Name));
}

const TMemIniFile::Key* TMemIniFile::FindKey(const std::string& SectionName, const std::string& Ident) const {
  const Section* s = FindSection(SectionName);
  if (!s) return nullptr;
  std::string ident = Trim(Ident);
  for (const Key& k : s->Keys) {
    if (SameText(k.Name, ident)) return &k;
  }
  return nullptr;
}

std::string TMemIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                    const std::string& Default) const {
  const Key* k = FindKey(Section, Ident);
  return k ? k->Value : Default;
}

int TMemIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int Default) const {
  const Key* k = FindKey(Section, Ident);
  return k ? StrToIntDef(k->Value, Default) : Default;
}

bool TMemIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
  const Key* k = FindKey(Section, Ident);
  if (!k) return Default;
  int v;
  // Numbers are tried before words: "2" is true, while a word such as "yes" falls through to
  // Default.
  if (TryStrToInt(k->Value, v)) return v != 0;
  if (SameText(k->Value, "True")) return true;
  if (SameText(k->Value, "False")) return false;
  return Default;
}

double TMemIniFile::ReadFloat(const std::string& Section, const std::string& Ident, double Default) const {
  const Key* k = FindKey(Section, Ident);
  if (!k) return Default;
  double v;
  // The current settings come first because WriteFloat uses them. With ',' as the separator, "1.5"
  // is left to the invariant attempt.
  if (TryStrToFloat(k->Value, v)) return v;
  if (TryStrToFloat(k->Value, v, TFormatSettings::Invariant())) return v;
  return Default;
}

// Creates a missing section or key at the end. An existing key keeps its place, spelling and line
// number and only its value changes, so names stay unique.
void TMemIniFile::WriteString(const std::string& SectionName, const std::string& Ident,
                              const std::string& Value) {
  std::string name = Trim(SectionName);
  std::string ident = Trim(Ident);
  Section* s = FindSection(name);
  if (!s) {
    sections_.push_back({name, 0, {}});
    s = &sections_.back();
  }
  for (Key& k : s->Keys) {
    if (SameText(k.Name, ident)) {
      k.Value = Value;
      return;
    }
  }
  s->Keys.push_back({ident, Value, 0});
}

void TMemIniFile::WriteInteger(const std::string& Section, const std::string& Ident, int Value) {
  WriteString(Section, Ident, IntToStr(Value));
}

void TMemIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

void TMemIniFile::WriteFloat(const std::string& Section, const std::string& Ident, double Value) {
  WriteString(Section, Ident, FloatToStr(Value));
}

bool TMemIniFile::SectionExists(const std::string& Section) const {
  return FindSection(Section) != nullptr;
}

bool TMemIniFile::ValueExists(const std::string& Section, const std::string& Ident) const {
  return FindKey(Section, Ident) != nullptr;
}

std::vector<std::string> TMemIniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Section& s : sections_) names.push_back(s.Name);
  return names;
}

std::vector<std::string> TMemIniFile::KeyNames(const std::string& SectionName) const {
  std::vector<std::string> names;
  if (const Section* s = FindSection(SectionName)) {
    for (const Key& k : s->Keys) names.push_back(k.Name);
  }
  return names;
}

// BeginUpdate and EndUpdate bracket the refill as one change. An unknown section leaves Strings
// empty.
void TMemIniFile::ReadSection(const std::string& Section, TStrings* Strings) const {
  if (!Strings) return;
  Strings->BeginUpdate();
  Strings->Clear();
  for (const std::string& n : KeyNames(Section)) Strings->Add(n);
  Strings->EndUpdate();
}

void TMemIniFile::ReadSections(TStrings* Strings) const {
  if (!Strings) return;
  Strings->BeginUpdate();
  Strings->Clear();
  for (const std::string& n : SectionNames()) Strings->Add(n);
  Strings->EndUpdate();
}

void TMemIniFile::ReadSectionValues(const std::string& SectionName, TStrings* Strings) const {
  if (!Strings) return;
  Strings->BeginUpdate();
  Strings->Clear();
  if (const Section* s = FindSection(SectionName)) {
    for (const Key& k : s->Keys) Strings->Add(k.Name + "=" + k.Value);
  }
  Strings->EndUpdate();
}

void TMemIniFile::EraseSection(const std::string& Section) {
  const auto* s = FindSection(Section);
  // FindSection points into the vector's storage, so subtracting data() gives the index to erase.
  if (s) sections_.erase(sections_.begin() + (s - sections_.data()));
}

// The first match is enough because names are unique in a section. A section that loses its last
// key stays and is still written as a header.
void TMemIniFile::DeleteKey(const std::string& SectionName, const std::string& Ident) {
  Section* s = FindSection(SectionName);
  if (!s) return;
  std::string ident = Trim(Ident);
  for (size_t i = 0; i < s->Keys.size(); ++i) {
    if (SameText(s->Keys[i].Name, ident)) {
      s->Keys.erase(s->Keys.begin() + static_cast<long>(i));
      return;
    }
  }
}

// Line numbers describe the last loaded text; edits and UpdateFile do not renumber them.
int TMemIniFile::SectionLine(const std::string& Section) const {
  const auto* s = FindSection(Section);
  return s ? s->Line : 0;
}

int TMemIniFile::KeyLine(const std::string& Section, const std::string& Ident) const {
  const Key* k = FindKey(Section, Ident);
  return k ? k->Line : 0;
}

}  // namespace velmora
