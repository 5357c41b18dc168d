#pragma once
// TMemIniFile: an INI file read whole into memory.
//
// Rules: "[Section]" lines open sections, "Key=Value" lines fill them; names
// are compared ignoring ASCII case; white space around names and values is
// trimmed; lines starting with ';' are comments; for a repeated section or
// key the first one counts (the repeats are reported in Diagnostics()); CR LF
// and LF line ends; no quote processing; a UTF-8 byte order mark is skipped.
// Malformed lines (a key outside any section, a line without '=', a section
// header without ']') are skipped and reported; a line is cut at a NUL byte.
// Every key remembers its line number, so a checker can say "file, section,
// key, line".
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class TStrings;

struct TIniDiagnostic {
  int Line = 0;
  std::string Section;  // the section the line is in, if any
  std::string Message;  // "duplicate key Color", "line without '='", ...
};

class TMemIniFile {
 public:
  // Loads the file when it exists (an absent file gives an empty INI; an
  // unreadable or over-large one raises EFOpenError / EInOutError).
  explicit TMemIniFile(const std::string& FileName = {});
  ~TMemIniFile();

  static constexpr int64_t MaxFileSize = 64 * 1024 * 1024;

  const std::string& FileName() const { return fileName_; }
  void Rename(const std::string& FileName, bool Reload);
  // Replaces the contents with text / lines (names as UpdateFile writes them).
  void LoadFromText(const std::string& Text);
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

 private:
  struct Key {
    std::string Name;
    std::string Value;
    int Line = 0;
  };
  struct Section {
    std::string Name;
    int Line = 0;
    std::vector<Key> Keys;
  };
  const Section* FindSection(const std::string& Name) const;
  Section* FindSection(const std::string& Name);
  const Key* FindKey(const std::string& Section, const std::string& Ident) const;
  void LoadFile();

  std::string fileName_;
  std::vector<Section> sections_;
  std::vector<TIniDiagnostic> diagnostics_;
  bool crlf_ = false;
};

using TIniFile = TMemIniFile;

}  // namespace velmora
