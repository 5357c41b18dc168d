#pragma once
// TMemIniFile: an INI file read whole into memory.
//
// Rules: "[Section]" lines open sections, "Key=Value" lines fill them; names
// are compared ignoring ASCII case; white space around names and values is
// trimmed; lines starting with ';' are comments; for a repeated section or
// key the first one counts (the repeats are reported in Diagnostics()); CR
// LF, LF and CR alone all end a line; no quote processing; a UTF-8 byte
// order mark is skipped. Malformed lines (a key outside any section, a line
// without '=', a section header without ']') are skipped and reported; a
// line is cut at a NUL byte. Every key remembers its line number, so a
// checker can say "file, section, key, line".
//
// Reading is linear in the size of the text: sections and keys are found
// through indexes by name, never by comparing with all earlier ones. Names
// and values stay in one buffer (the text as loaded, plus what is written
// later); the entries hold offsets into it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/NameIndex.h"

namespace velmora {

class TStrings;

struct TIniDiagnostic {
  int Line = 0;
  std::string Section;  // the section the line is in (a long name shortened)
  std::string Message;  // "duplicate key Color", "line without '='", ...
};

class TMemIniFile {
 public:
  // Loads the file when it exists (an absent file gives an empty INI; an
  // unreadable, non-regular or over-large one raises EFOpenError /
  // EInOutError).
  explicit TMemIniFile(const std::string& FileName = {});
  ~TMemIniFile();
  TMemIniFile(const TMemIniFile&) = default;
  TMemIniFile(TMemIniFile&&) noexcept = default;
  TMemIniFile& operator=(const TMemIniFile&) = default;
  TMemIniFile& operator=(TMemIniFile&&) noexcept = default;

  static constexpr int64_t MaxFileSize = 64 * 1024 * 1024;
  // Problems kept in Diagnostics(); the rest are counted in one last entry.
  static constexpr size_t MaxDiagnostics = 200;

  const std::string& FileName() const { return fileName_; }
  void Rename(const std::string& FileName, bool Reload);
  // Replaces the contents with text / lines (names as UpdateFile writes them).
  void LoadFromText(std::string Text);
  void SetStrings(const TStrings* Lines);
  void GetStrings(TStrings* Lines) const;
  std::string ToText() const;
  // Writes the contents back to FileName (EFCreateError on failure).
  void UpdateFile() const;
  void Clear();

  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const;
  // A value that is not an integer (decimal or $hex/0x) gives Default.
  int ReadInteger(const std::string& Section, const std::string& Ident, int Default) const;
  // 0 is false, other integers are true; True/False (any case) are read too.
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;
  // Read with FormatSettings.DecimalSeparator, or '.'.
  double ReadFloat(const std::string& Section, const std::string& Ident, double Default) const;
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
  void WriteFloat(const std::string& Section, const std::string& Ident, double Value);

  bool SectionExists(const std::string& Section) const;
  bool ValueExists(const std::string& Section, const std::string& Ident) const;
  // Key names of a section in file order.
  void ReadSection(const std::string& Section, TStrings* Strings) const;
  // Section names in file order.
  void ReadSections(TStrings* Strings) const;
  // "Key=Value" lines of a section in file order.
  void ReadSectionValues(const std::string& Section, TStrings* Strings) const;
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(const std::string& Section) const;
  void EraseSection(const std::string& Section);
  void DeleteKey(const std::string& Section, const std::string& Ident);

  // 1-based line of the section header / the key, 0 when absent or added
  // since loading.
  int SectionLine(const std::string& Section) const;
  int KeyLine(const std::string& Section, const std::string& Ident) const;
  const std::vector<TIniDiagnostic>& Diagnostics() const { return diagnostics_; }

  // Why the loaded text is no INI text at all ("UTF-16 text", "binary
  // data"), or "" for text. The text is parsed all the same; callers that
  // need a readable file refuse it with this reason.
  const std::string& TextProblem() const { return textProblem_; }

  // Positional access for walkers that visit everything (no copies):
  // sections 0..SectionCount()-1 and their keys in file order. Views stay
  // valid until the next change of the file.
  int SectionCount() const { return int(sections_.size()); }
  std::string_view SectionNameAt(int S) const { return View(sections_[size_t(S)].Name); }
  int SectionLineAt(int S) const { return sections_[size_t(S)].Line; }
  int KeyCount(int S) const { return int(sections_[size_t(S)].Keys.size()); }
  std::string_view KeyNameAt(int S, int K) const { return View(KeyAt(S, K).Name); }
  std::string_view ValueAt(int S, int K) const { return View(KeyAt(S, K).Value); }
  int KeyLineAt(int S, int K) const { return KeyAt(S, K).Line; }
  // -1 when missing. The hash form takes NameHash(Name), for callers that
  // look the same name up in many sections.
  int SectionIndex(std::string_view Name) const;
  int KeyIndex(int S, std::string_view Name) const { return KeyIndex(S, Name, NameHash(Name)); }
  int KeyIndex(int S, std::string_view Name, uint64_t Hash) const;

 private:
  struct Span {
    uint32_t Offset = 0;
    uint32_t Length = 0;
  };
  struct Key {
    Span Name, Value;
    int Line = 0;
  };
  // Small sections are searched name by name; larger ones get an index.
  static constexpr size_t kIndexedKeys = 8;
  struct Section {
    Span Name;
    int Line = 0;
    std::vector<Key> Keys;
    TNameIndex Index;  // empty while the section is small
  };

  std::string_view View(Span s) const { return std::string_view(arena_).substr(s.Offset, s.Length); }
  const Key& KeyAt(int S, int K) const { return sections_[size_t(S)].Keys[size_t(K)]; }
  const Key* FindKey(std::string_view Section, std::string_view Ident) const;
  Span Store(std::string_view text);
  Span Locate(std::string_view part) const;  // a view into arena_ as a span
  int AddSection(Span name, int line);
  // hash: NameHash of the name, or 0 when not computed yet.
  void AddKey(Section& s, Span name, Span value, int line, uint64_t hash = 0);
  void ReindexSections();
  void ReindexKeys(Section& s);
  void Compact();
  void LoadFile();

  std::string fileName_;
  std::string arena_;
  size_t garbage_ = 0;  // bytes of arena_ no entry refers to any more
  std::vector<Section> sections_;
  TNameIndex sectionIndex_;
  std::vector<TIniDiagnostic> diagnostics_;
  std::string textProblem_;
  std::string eol_ = "\n";  // the first line end of the loaded text
};

using TIniFile = TMemIniFile;

}  // namespace velmora
