#include "platform/base/IniFiles.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/SysUtils.h"
#include "platform/base/TStrings.h"

namespace velmora {

namespace {

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string_view TrimLeftView(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return s.substr(b);
}

std::string_view TrimRightView(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return s.substr(0, e);
}

size_t FindByte(const std::string& text, char c, size_t from) {
  const void* p = std::memchr(text.data() + from, c, text.size() - from);
  return p ? size_t(static_cast<const char*>(p) - text.data()) : text.size();
}

// How text in another encoding, or no text at all, shows: byte order marks,
// NUL bytes (every other byte in UTF-16) and control characters. The start
// decides; a NUL anywhere later still marks binary data.
std::string TextProblemOf(std::string_view t) {
  auto byte = [&](size_t i) { return i < t.size() ? uint8_t(t[i]) : uint8_t(1); };
  if (byte(0) == 0xFF && byte(1) == 0xFE) return byte(2) == 0 && byte(3) == 0 ? "UTF-32 text" : "UTF-16 text";
  if (byte(0) == 0xFE && byte(1) == 0xFF) return "UTF-16 text";
  if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0xFE && byte(3) == 0xFF) return "UTF-32 text";
  const std::string_view head = t.substr(0, 64 * 1024);
  size_t nuls[2] = {0, 0}, controls = 0;
  for (size_t i = 0; i < head.size(); ++i) {
    const uint8_t c = uint8_t(head[i]);
    if (c == 0)
      ++nuls[i & 1];
    else if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') || c == 0x7F)
      ++controls;
  }
  const size_t nul = nuls[0] + nuls[1];
  if (nul * 4 >= head.size() && std::max(nuls[0], nuls[1]) * 10 >= nul * 9 && nul > 0) return "UTF-16 text";
  if (nul > 0 || std::memchr(t.data(), 0, t.size())) return "binary data";
  if (controls * 10 > head.size()) return "binary data";
  return {};
}

}  // namespace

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

void TMemIniFile::Clear() {
  arena_.clear();
  garbage_ = 0;
  sections_.clear();
  sectionIndex_.Clear();
  diagnostics_.clear();
  textProblem_.clear();
  eol_ = "\n";
}

TMemIniFile::Span TMemIniFile::Locate(std::string_view part) const {
  return {uint32_t(part.data() - arena_.data()), uint32_t(part.size())};
}

TMemIniFile::Span TMemIniFile::Store(std::string_view text) {
  if (arena_.size() + text.size() >= std::numeric_limits<uint32_t>::max()) {
    Compact();
    if (arena_.size() + text.size() >= std::numeric_limits<uint32_t>::max())
      throw EOutOfResources("INI contents larger than 4 GiB");
  }
  const Span s{uint32_t(arena_.size()), uint32_t(text.size())};
  arena_.append(text);
  return s;
}

void TMemIniFile::Compact() {
  std::string fresh;
  fresh.reserve(arena_.size() - garbage_);
  auto move = [&](Span& s) {
    const std::string_view v = View(s);
    s = {uint32_t(fresh.size()), s.Length};
    fresh.append(v);
  };
  for (Section& s : sections_) {
    move(s.Name);
    for (Key& k : s.Keys) {
      move(k.Name);
      move(k.Value);
    }
  }
  arena_ = std::move(fresh);
  garbage_ = 0;
}

int TMemIniFile::AddSection(Span name, int line) {
  const int at = int(sections_.size());
  sections_.push_back({name, line, {}, {}});
  sectionIndex_.Add(at, NameHash(View(name)));
  return at;
}

void TMemIniFile::AddKey(Section& s, Span name, Span value, int line, uint64_t hash) {
  s.Keys.push_back({name, value, line});
  if (s.Keys.size() == kIndexedKeys + 1)
    ReindexKeys(s);
  else if (s.Keys.size() > kIndexedKeys + 1)
    s.Index.Add(int(s.Keys.size() - 1), hash ? hash : NameHash(View(name)));
}

void TMemIniFile::ReindexSections() {
  sectionIndex_.Clear();
  for (size_t i = 0; i < sections_.size(); ++i) sectionIndex_.Add(int(i), NameHash(View(sections_[i].Name)));
}

void TMemIniFile::ReindexKeys(Section& s) {
  s.Index.Clear();
  if (s.Keys.size() <= kIndexedKeys) return;
  for (size_t i = 0; i < s.Keys.size(); ++i) s.Index.Add(int(i), NameHash(View(s.Keys[i].Name)));
}

int TMemIniFile::SectionIndex(std::string_view Name) const {
  const std::string_view name = TrimView(Name);
  return sectionIndex_.Find(name, NameHash(name), [&](int i) { return View(sections_[size_t(i)].Name); });
}

int TMemIniFile::KeyIndex(int S, std::string_view Name, uint64_t Hash) const {
  const Section& s = sections_[size_t(S)];
  if (s.Index.Count() == 0) {
    for (size_t i = 0; i < s.Keys.size(); ++i)
      if (SameName(View(s.Keys[i].Name), Name)) return int(i);
    return -1;
  }
  return s.Index.Find(Name, Hash, [&](int i) { return View(s.Keys[size_t(i)].Name); });
}

void TMemIniFile::LoadFromText(std::string Text) {
  Clear();
  if (Text.size() >= std::numeric_limits<uint32_t>::max())
    throw EOutOfResources("INI text larger than 4 GiB");
  textProblem_ = TextProblemOf(Text);
  arena_ = std::move(Text);
  const std::string& text = arena_;
  size_t pos = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  // The next LF and the next CR, each searched again only once passed, so
  // a file with one kind of line end never scans for the other twice.
  size_t nextLf = FindByte(text, '\n', pos), nextCr = FindByte(text, '\r', pos);
  bool eolSeen = false;
  int current = -1;
  bool skipping = false;  // inside a repeated or broken section
  std::string currentName;
  size_t unreported = 0;
  int lineNo = 0;
  auto report = [&](std::string message) {
    if (diagnostics_.size() < MaxDiagnostics)
      diagnostics_.push_back({lineNo, currentName, std::move(message)});
    else
      ++unreported;
  };
  while (pos < text.size()) {
    if (nextLf < pos) nextLf = FindByte(text, '\n', pos);
    if (nextCr < pos) nextCr = FindByte(text, '\r', pos);
    const size_t end = std::min(nextLf, nextCr);
    size_t next = end + 1;
    if (end < text.size()) {
      const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
      if (crlf) next = end + 2;
      if (!eolSeen) eol_ = crlf ? "\r\n" : std::string(1, text[end]);
      eolSeen = true;
    }
    std::string_view raw(text.data() + pos, end - pos);
    pos = next;
    ++lineNo;
    // A NUL ends the usable part of its line.
    if (const void* nul = std::memchr(raw.data(), 0, raw.size())) {
      raw = raw.substr(0, size_t(static_cast<const char*>(nul) - raw.data()));
      report("NUL byte in line");
    }
    const std::string_view line = TrimView(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const size_t close = line.find(']');
      if (close == std::string_view::npos) {
        report("section header without ']'");
        current = -1;
        skipping = true;
        continue;
      }
      const std::string_view name = TrimView(line.substr(1, close - 1));
      currentName = ShortText(name);
      current = -1;
      skipping = false;
      const int first = SectionIndex(name);
      if (first >= 0) {
        report("duplicate section " + currentName + " (first at line " +
               IntToStr(sections_[size_t(first)].Line) + ")");
        skipping = true;
      } else {
        current = AddSection(Locate(name), lineNo);
      }
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      report("line without '='");
      continue;
    }
    const std::string_view name = TrimRightView(line.substr(0, eq));
    if (name.empty()) {
      report("key without a name");
      continue;
    }
    if (skipping) continue;
    if (current < 0) {
      report("key " + ShortText(name) + " outside any section");
      continue;
    }
    Section& s = sections_[size_t(current)];
    // Hashed once, for the search and the index, in sections large enough
    // to have one.
    const uint64_t hash = s.Keys.size() >= kIndexedKeys ? NameHash(name) : 0;
    const int first = KeyIndex(current, name, hash);
    if (first >= 0) {
      report("duplicate key " + ShortText(name) + " (first at line " + IntToStr(s.Keys[size_t(first)].Line) +
             ")");
      continue;
    }
    AddKey(s, Locate(name), Locate(TrimLeftView(line.substr(eq + 1))), lineNo, hash);
  }
  if (unreported > 0)
    diagnostics_.push_back({0, "", "and " + IntToStr(int64_t(unreported)) + " more problems"});
}

// Null Lines act as empty text and leave an empty INI.
void TMemIniFile::SetStrings(const TStrings* Lines) {
  LoadFromText(Lines ? Lines->Text() : std::string());
}

void TMemIniFile::GetStrings(TStrings* Lines) const {
  if (Lines) Lines->SetText(ToText());
}

std::string TMemIniFile::ToText() const {
  std::string text;
  text.reserve(arena_.size() - garbage_ + 8 * sections_.size());
  for (size_t i = 0; i < sections_.size(); ++i) {
    if (i > 0) text += eol_;
    text += '[';
    text += View(sections_[i].Name);
    text += ']';
    text += eol_;
    for (const Key& k : sections_[i].Keys) {
      text += View(k.Name);
      text += '=';
      text += View(k.Value);
      text += eol_;
    }
  }
  return text;
}

void TMemIniFile::UpdateFile() const {
  std::string text = ToText();
  WriteFileBytes(fileName_, text.data(), text.size());
}

const TMemIniFile::Key* TMemIniFile::FindKey(std::string_view SectionName, std::string_view Ident) const {
  const int s = SectionIndex(SectionName);
  if (s < 0) return nullptr;
  const int k = KeyIndex(s, TrimView(Ident));
  return k < 0 ? nullptr : &KeyAt(s, k);
}

std::string TMemIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                    const std::string& Default) const {
  const Key* k = FindKey(Section, Ident);
  return k ? std::string(View(k->Value)) : Default;
}

int TMemIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int Default) const {
  const Key* k = FindKey(Section, Ident);
  return k ? StrToIntDef(View(k->Value), Default) : Default;
}

bool TMemIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
  const Key* k = FindKey(Section, Ident);
  if (!k) return Default;
  const std::string_view value = View(k->Value);
  int v;
  if (TryStrToInt(value, v)) return v != 0;
  if (SameText(value, "True")) return true;
  if (SameText(value, "False")) return false;
  return Default;
}

double TMemIniFile::ReadFloat(const std::string& Section, const std::string& Ident, double Default) const {
  const Key* k = FindKey(Section, Ident);
  if (!k) return Default;
  const std::string value(View(k->Value));
  double v;
  if (TryStrToFloat(value, v)) return v;
  if (TryStrToFloat(value, v, TFormatSettings::Invariant())) return v;
  return Default;
}

void TMemIniFile::WriteString(const std::string& SectionName, const std::string& Ident,
                              const std::string& Value) {
  const std::string_view name = TrimView(SectionName);
  const std::string_view ident = TrimView(Ident);
  int s = SectionIndex(name);
  if (s < 0) s = AddSection(Store(name), 0);
  const int k = KeyIndex(s, ident);
  if (k < 0) {
    const Span n = Store(ident);
    const Span v = Store(Value);
    AddKey(sections_[size_t(s)], n, v, 0);
  } else {
    Span& v = sections_[size_t(s)].Keys[size_t(k)].Value;
    if (Value.size() <= v.Length) {  // in place: the old bytes are this key's alone
      std::memcpy(arena_.data() + v.Offset, Value.data(), Value.size());
      garbage_ += v.Length - Value.size();
      v.Length = uint32_t(Value.size());
    } else {
      garbage_ += v.Length;
      const Span fresh = Store(Value);
      sections_[size_t(s)].Keys[size_t(k)].Value = fresh;
    }
  }
  if (garbage_ > (size_t(1) << 20) && garbage_ * 2 > arena_.size()) Compact();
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
  return SectionIndex(Section) >= 0;
}

bool TMemIniFile::ValueExists(const std::string& Section, const std::string& Ident) const {
  return FindKey(Section, Ident) != nullptr;
}

std::vector<std::string> TMemIniFile::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(sections_.size());
  for (const Section& s : sections_) names.emplace_back(View(s.Name));
  return names;
}

std::vector<std::string> TMemIniFile::KeyNames(const std::string& SectionName) const {
  std::vector<std::string> names;
  const int s = SectionIndex(SectionName);
  if (s < 0) return names;
  for (const Key& k : sections_[size_t(s)].Keys) names.emplace_back(View(k.Name));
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
  const int s = SectionIndex(SectionName);
  if (s >= 0) {
    for (const Key& k : sections_[size_t(s)].Keys)
      Strings->Add(std::string(View(k.Name)) + "=" + std::string(View(k.Value)));
  }
  Strings->EndUpdate();
}

void TMemIniFile::EraseSection(const std::string& SectionName) {
  const int s = SectionIndex(SectionName);
  if (s < 0) return;
  const Section& gone = sections_[size_t(s)];
  garbage_ += gone.Name.Length;
  for (const Key& k : gone.Keys) garbage_ += k.Name.Length + k.Value.Length;
  sections_.erase(sections_.begin() + s);
  ReindexSections();
}

void TMemIniFile::DeleteKey(const std::string& SectionName, const std::string& Ident) {
  const int s = SectionIndex(SectionName);
  if (s < 0) return;
  const int k = KeyIndex(s, TrimView(Ident));
  if (k < 0) return;
  Section& section = sections_[size_t(s)];
  garbage_ += section.Keys[size_t(k)].Name.Length + section.Keys[size_t(k)].Value.Length;
  section.Keys.erase(section.Keys.begin() + k);
  ReindexKeys(section);
}

int TMemIniFile::SectionLine(const std::string& Section) const {
  const int s = SectionIndex(Section);
  return s < 0 ? 0 : sections_[size_t(s)].Line;
}

int TMemIniFile::KeyLine(const std::string& Section, const std::string& Ident) const {
  const Key* k = FindKey(Section, Ident);
  return k ? k->Line : 0;
}

}  // namespace velmora
