#include "platform/controls/EditMask.h"

#include "platform/base/SysUtils.h"
#include "platform/controls/Utf8Text.h"

namespace velmora {

namespace {

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}

// Letters: ASCII ones, and characters of other scripts that have a case.
bool IsLetter(char32_t c) {
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
  if (c < 0xC0) return false;
  const std::string s = utf8::Encode(c);
  return AnsiUpperCase(s) != s || AnsiLowerCase(s) != s;
}

char32_t CaseOf(char32_t c, int caseRule) {
  if (caseRule == 0) return c;
  const std::string s = utf8::Encode(c);
  const std::string t = caseRule > 0 ? AnsiUpperCase(s) : AnsiLowerCase(s);
  return utf8::At(t, 0);
}

// The edit text's characters, one per position (blank where the text is short).
std::vector<char32_t> CharsOf(std::string_view text, size_t n, char32_t blank) {
  std::vector<char32_t> out;
  out.reserve(n);
  for (size_t i = 0; i < text.size() && out.size() < n; i = utf8::Next(text, i))
    out.push_back(utf8::At(text, i));
  while (out.size() < n) out.push_back(blank);
  return out;
}

}  // namespace

TEditMask::TEditMask(std::string_view mask, char dateSeparator, char timeSeparator) {
  // The fields split at unescaped ';'.
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == '\\' && i + 1 < mask.size()) {
      fields.back() += mask[i];
      fields.back() += mask[++i];
    } else if (mask[i] == ';') {
      fields.emplace_back();
    } else {
      fields.back() += mask[i];
    }
  }
  if (fields.size() >= 2) FSaveLiterals = fields[1].empty() || fields[1][0] != '0';
  if (fields.size() >= 3 && !fields[2].empty()) FBlank = fields[2][0];
  const std::string& m = fields[0];
  int caseRule = 0;
  for (size_t i = 0; i < m.size(); i = utf8::Next(m, i)) {
    const char32_t c = utf8::At(m, i);
    TPosition p;
    switch (c) {
      case '!':
        FLeadingBlanks = true;
        continue;
      case '>':
        caseRule = 1;
        continue;
      case '<':
        if (i + 1 < m.size() && m[i + 1] == '>') {
          caseRule = 0;
          ++i;
        } else {
          caseRule = -1;
        }
        continue;
      case '\\':
        i = utf8::Next(m, i);
        p.Char = i < m.size() ? utf8::At(m, i) : U'\\';
        if (i >= m.size()) i = m.size() - 1;
        break;
      case 'L':
      case 'l':
      case 'A':
      case 'a':
      case 'C':
      case 'c':
      case '0':
      case '9':
      case '#':
        p.Literal = false;
        p.Char = c;
        p.Case = caseRule;
        break;
      case ':':
        p.Char = static_cast<unsigned char>(timeSeparator);
        break;
      case '/':
        p.Char = static_cast<unsigned char>(dateSeparator);
        break;
      case '_':
        p.Char = ' ';
        break;
      default:
        p.Char = c;
        break;
    }
    FPositions.push_back(p);
  }
}

bool TEditMask::Required(int pos) const {
  if (pos < 0 || pos >= Count() || FPositions[pos].Literal) return false;
  const char32_t k = FPositions[pos].Char;
  return k == 'L' || k == 'A' || k == 'C' || k == '0';
}

bool TEditMask::Fits(int pos, char32_t c) const {
  if (pos < 0 || pos >= Count() || FPositions[pos].Literal || c < 32) return false;
  switch (FPositions[pos].Char) {
    case 'L':
    case 'l':
      return IsLetter(c);
    case 'A':
    case 'a':
      return IsLetter(c) || IsDigit(c);
    case '0':
    case '9':
      return IsDigit(c);
    case '#':
      return IsDigit(c) || c == '+' || c == '-';
    default:
      return true;  // C, c
  }
}

char32_t TEditMask::Convert(int pos, char32_t c) const {
  if (pos < 0 || pos >= Count()) return c;
  return CaseOf(c, FPositions[pos].Case);
}

std::string TEditMask::BlankText() const {
  std::string s;
  for (const TPosition& p : FPositions) s += p.Literal ? utf8::Encode(p.Char) : std::string(1, FBlank);
  return s;
}

std::string TEditMask::EditTextOf(std::string_view text) const {
  const int n = Count();
  std::vector<char32_t> chars;
  for (size_t i = 0; i < text.size(); i = utf8::Next(text, i)) chars.push_back(utf8::At(text, i));
  std::vector<char32_t> out(static_cast<size_t>(n), 0);
  auto place = [&](int pos, char32_t c) {
    out[static_cast<size_t>(pos)] =
        c != ' ' && c != static_cast<unsigned char>(FBlank) && Fits(pos, c) ? Convert(pos, c) : 0;
  };
  if (FSaveLiterals) {
    // Text and mask side by side; a literal of the text passes its literal.
    size_t k = 0;
    for (int pos = 0; pos < n; ++pos) {
      if (FPositions[pos].Literal) {
        if (k < chars.size() && chars[k] == FPositions[pos].Char) ++k;
        continue;
      }
      if (k < chars.size()) place(pos, chars[k++]);
    }
  } else {
    std::vector<int> inputs;
    for (int pos = 0; pos < n; ++pos)
      if (!FPositions[pos].Literal) inputs.push_back(pos);
    // With leading blanks a short text fills the last positions.
    const size_t skip = FLeadingBlanks && chars.size() < inputs.size() ? inputs.size() - chars.size() : 0;
    for (size_t j = skip, k = 0; j < inputs.size() && k < chars.size(); ++j, ++k) place(inputs[j], chars[k]);
  }
  std::string s;
  for (int pos = 0; pos < n; ++pos) {
    const TPosition& p = FPositions[pos];
    if (p.Literal)
      s += utf8::Encode(p.Char);
    else if (out[static_cast<size_t>(pos)])
      s += utf8::Encode(out[static_cast<size_t>(pos)]);
    else
      s += FBlank;
  }
  return s;
}

std::string TEditMask::TextOf(std::string_view editText) const {
  const int n = Count();
  const std::vector<char32_t> chars =
      CharsOf(editText, static_cast<size_t>(n), static_cast<unsigned char>(FBlank));
  std::string s;
  for (int pos = 0; pos < n; ++pos) {
    const TPosition& p = FPositions[pos];
    if (p.Literal) {
      if (FSaveLiterals) s += utf8::Encode(p.Char);
      continue;
    }
    const char32_t c = chars[static_cast<size_t>(pos)];
    s += c == static_cast<unsigned char>(FBlank) ? std::string(" ") : utf8::Encode(c);
  }
  if (FSaveLiterals) return s;
  return FLeadingBlanks ? TrimLeft(s) : TrimRight(s);
}

int TEditMask::FirstMissing(std::string_view editText) const {
  const int n = Count();
  const std::vector<char32_t> chars =
      CharsOf(editText, static_cast<size_t>(n), static_cast<unsigned char>(FBlank));
  for (int pos = 0; pos < n; ++pos) {
    const char32_t c = chars[static_cast<size_t>(pos)];
    const bool blank = c == static_cast<unsigned char>(FBlank) || c == ' ';
    if (Required(pos) && (blank || !Fits(pos, c))) return pos;
    if (!FPositions[pos].Literal && !blank && !Fits(pos, c)) return pos;
  }
  return -1;
}

}  // namespace velmora
