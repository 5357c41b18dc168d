// Text helpers of SysUtils.h: trimming, ASCII case, comparison, 1-based
// positions, replacement and quoting.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// Changes ASCII letters only and ignores the locale. Bytes of multi-byte UTF-8 characters pass
// through untouched.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsBlank(char c) {
  // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed, and
  // trimming would eat UTF-8 text. Control characters, line breaks included, count as blank.
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string Trim(std::string_view S) {
  return TrimRight(TrimLeft(S));
}

std::string TrimLeft(std::string_view S) {
  size_t i = 0;
  while (i < S.size() && IsBlank(S[i])) ++i;
  return std::string(S.substr(i));
}

std::string TrimRight(std::string_view S) {
  size_t n = S.size();
  while (n > 0 && IsBlank(S[n - 1])) --n;
  return std::string(S.substr(0, n));
}

std::string UpperCase(std::string_view S) {
  std::string r(S);
  for (char& c : r) c = Upper(c);
  return r;
}

std::string LowerCase(std::string_view S) {
  std::string r(S);
  for (char& c : r) c = Lower(c);
  return r;
}

// Reduces the result of compare, of which only the sign is specified, to exactly -1, 0 or 1.
int CompareStr(std::string_view S1, std::string_view S2) {
  int c = S1.compare(S2);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Compares ASCII-lowered bytes as unsigned values. When one text is a prefix of the other, the
// shorter sorts first: "ab" against "ABC" gives -1.
int CompareText(std::string_view S1, std::string_view S2) {
  size_t n = std::min(S1.size(), S2.size());
  for (size_t i = 0; i < n; ++i) {
    auto a = static_cast<unsigned char>(Lower(S1[i]));
    auto b = static_cast<unsigned char>(Lower(S2[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  if (S1.size() == S2.size()) return 0;
  return S1.size() < S2.size() ? -1 : 1;
}

bool SameText(std::string_view S1, std::string_view S2) {
  return S1.size() == S2.size() && CompareText(S1, S2) == 0;
}

bool SameStr(std::string_view S1, std::string_view S2) {
  return S1 == S2;
}

// Offset and result are 1-based, and 0 means not found. Pos("b", "abcb", 3) searches from index 2,
// finds index 3 and returns 4. An empty Substr is never found.
int Pos(std::string_view Substr, std::string_view S, int Offset) {
  if (Substr.empty() || Offset < 1 || static_cast<size_t>(Offset) > S.size()) return 0;
  size_t at = S.find(Substr, static_cast<size_t>(Offset - 1));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// An Index below 1 is raised to 1 without shortening Count, so Copy("hello", -2, 3) gives "hel". A
// Count past the end is cut by substr.
std::string Copy(std::string_view S, int Index, int Count) {
  if (Index < 1) Index = 1;
  if (Count <= 0 || static_cast<size_t>(Index) > S.size()) return {};
  return std::string(S.substr(static_cast<size_t>(Index - 1), static_cast<size_t>(Count)));
}

// Unlike Copy, an Index below 1 leaves the text as it is instead of being raised to 1.
void Delete(std::string& S, int Index, int Count) {
  if (Index < 1 || Count <= 0 || static_cast<size_t>(Index) > S.size()) return;
  S.erase(static_cast<size_t>(Index - 1), static_cast<size_t>(Count));
}

// Index is clamped to 1 up to size + 1, so a position past the end appends and one below 1
// prepends.
void Insert(std::string_view Source, std::string& S, int Index) {
  size_t at = static_cast<size_t>(std::clamp(Index, 1, static_cast<int>(S.size()) + 1) - 1);
  S.insert(at, Source);
}

std::string StringOfChar(char C, int Count) {
  return Count > 0 ? std::string(static_cast<size_t>(Count), C) : "";
}

std::string StringReplace(std::string_view S, std::string_view OldPattern, std::string_view NewPattern,
                          int Flags) {
  // An empty pattern would match at every position without moving from forward, so the loop would
  // not end.
  if (OldPattern.empty()) return std::string(S);
  bool ignoreCase = (Flags & rfIgnoreCase) != 0;
  // Matches are sought in a lowered copy, but the kept pieces are cut from S. This works because
  // LowerCase maps byte for byte, so offsets agree in both texts.
  std::string haystack = ignoreCase ? LowerCase(S) : std::string(S);
  std::string needle = ignoreCase ? LowerCase(OldPattern) : std::string(OldPattern);
  std::string result;
  size_t from = 0;
  while (true) {
    size_t at = haystack.find(needle, from);
    if (at == std::string::npos) break;
    result.append(S.substr(from, at - from));
    result.append(NewPattern);
    // Continues behind the match in the source, so inserted text is not searched again. Replacing
    // all "aa" in "aaa" with "b" gives "ba".
    from = at + needle.size();
    if (!(Flags & rfReplaceAll)) break;
  }
  result.append(S.substr(from));
  return result;
}

// Doubles each quote inside the text so that AnsiDequotedStr can tell it from the closing one:
// it's becomes 'it''s'.
std::string AnsiQuotedStr(std::string_view S, char Quote) {
  std::string r(1, Quote);
  for (char c : S) {
    r += c;
    if (c == Quote) r += c;
  }
  r += Quote;
  return r;
}

std::string QuotedStr(std::string_view S) {
  return AnsiQuotedStr(S, '\'');
}

std::string ShortText(std::string_view S, size_t Max) {
  if (S.size() <= Max) return std::string(S);
  return std::string(S.substr(0, Max)) + "... (" + std::to_string(S.size()) + " bytes)";
}

std::string AnsiDequotedStr(std::string_view S, char Quote) {
  if (S.empty() || S[0] != Quote) return std::string(S);
  std::string r;
  size_t i = 1;
  while (i < S.size()) {
    if (S[i] == Quote) {
      // Two quotes in a row stand for one literal quote, so 'a''b' gives a'b.
      if (i + 1 < S.size() && S[i + 1] == Quote) {
        r += Quote;
        i += 2;
        continue;
      }
      return r;  // the closing quote; anything after it is dropped
    }
    r += S[i++];
  }
  return std::string(S);  // no closing quote: not a quoted text
}

bool StartsText(std::string_view SubText, std::string_view Text) {
  return Text.size() >= SubText.size() && SameText(Text.substr(0, SubText.size()), SubText);
}
// The size test must come first: the subtraction would wrap around for a Text shorter than
// SubText, and substr would throw.
bool EndsText(std::string_view SubText, std::string_view Text) {
  return Text.size() >= SubText.size() && SameText(Text.substr(Text.size() - SubText.size()), SubText);
}
// No size test is needed, since substr shortens the piece at the end of Text and a shorter piece
// cannot equal SubText.
bool StartsStr(std::string_view SubText, std::string_view Text) {
  return Text.substr(0, SubText.size()) == SubText;
}
bool EndsStr(std::string_view SubText, std::string_view Text) {
  return Text.size() >= SubText.size() && Text.substr(Text.size() - SubText.size()) == SubText;
}

// Gives one part more than there are delimiters and keeps empty ones: "a,,b," yields "a", "", "b"
// and "". An empty text yields one empty part.
std::vector<std::string> SplitString(std::string_view S, char Delimiter) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    size_t at = S.find(Delimiter, from);
    if (at == std::string_view::npos) {
      parts.emplace_back(S.substr(from));
      return parts;
    }
    parts.emplace_back(S.substr(from, at - from));
    from = at + 1;
  }
}

// Places a separator wherever the number of characters left is a multiple of three. "1234567" has
// 6 left at index 1 and 3 left at index 4, giving "1,234,567". Digits should hold digits only, as
// a sign would be counted too.
std::string GroupDigitsText(std::string_view Digits, char Separator) {
  std::string r;
  size_t n = Digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) r += Separator;
    r += Digits[i];
  }
  return r;
}

std::string SysErrorMessage(int ErrorCode) {
  return std::strerror(ErrorCode);
}

}  // namespace velmora
