#pragma once
// The edit-mask language: "mask;save literals;blank".
//   L l  a letter, required / optional     0 9  a digit, required / optional
//   A a  a letter or digit                  #    a digit, '+' or '-', optional
//   C c  any character                      \x   x as a literal
//   >    upper case from here, < lower case, <> neither
//   !    optional characters missing from the text are leading blanks
//   :    the locale's time separator, / its date separator
//   _    a space literal; anything else is a literal
// The second field "0" stores the text without its literals (else with
// them); the third field's first character marks empty positions in the
// edit text (default '_'). Positions count characters, not bytes.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TEditMask {
 public:
  struct TPosition {
    bool Literal = true;
    char32_t Char = 0;  // the literal, or the input kind (L l A a C c 0 9 #)
    int Case = 0;       // 1 upper, -1 lower
  };

  TEditMask() = default;
  explicit TEditMask(std::string_view mask, char dateSeparator = '/', char timeSeparator = ':');

  bool Empty() const { return FPositions.empty(); }
  bool SaveLiterals() const { return FSaveLiterals; }
  char Blank() const { return FBlank; }
  bool LeadingBlanks() const { return FLeadingBlanks; }
  const std::vector<TPosition>& Positions() const { return FPositions; }
  int Count() const { return static_cast<int>(FPositions.size()); }
  bool IsLiteral(int pos) const { return pos >= 0 && pos < Count() && FPositions[pos].Literal; }
  bool Required(int pos) const;

  // Whether a character may stand at an input position, and the character
  // as it is stored there (case conversion).
  bool Fits(int pos, char32_t c) const;
  char32_t Convert(int pos, char32_t c) const;
  // The edit text of an empty field: literals and blanks.
  std::string BlankText() const;
  // The edit text that shows `text` (a Text value, with or without its
  // literals as SaveLiterals says); characters that do not fit are blanks.
  std::string EditTextOf(std::string_view text) const;
  // The Text of an edit text: blanks become spaces; without SaveLiterals
  // the literals go and the missing optional characters are trimmed.
  std::string TextOf(std::string_view editText) const;
  // The first required position left blank (or not fitting), -1 when complete.
  int FirstMissing(std::string_view editText) const;

 private:
  std::vector<TPosition> FPositions;
  bool FSaveLiterals = true;
  bool FLeadingBlanks = false;
  char FBlank = '_';
};

}  // namespace velmora
