// Word and text routines of qUtils.
#include "foundation/qUtils.h"

namespace velmora {

namespace {

// Calls visit(start, length) for each token, 0-based, until it returns false.
template <typename Visit>
void ForEachToken(std::string_view text, const TqCharSet& delimiters, Visit visit) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  // Each round skips delimiters, then measures one run: ";;ab;c" split at ';' visits (2, 2) and
  // (5, 1).
  while (i < n) {
    while (i < n && delimiters.Contains(text[i])) ++i;
    // Trailing delimiters end here, so visit never receives an empty token.
    if (i >= n) break;
    const std::size_t start = i;
    while (i < n && !delimiters.Contains(text[i])) ++i;
    if (!visit(start, i - start)) return;
  }
}

}  // namespace

int TokenCount(std::string_view text, const TqCharSet& delimiters) {
  int count = 0;
  ForEachToken(text, delimiters, [&](std::size_t, std::size_t) {
    ++count;
    return true;
  });
  return count;
}

int TokenStart(int n, std::string_view text, const TqCharSet& delimiters) {
  // Without this guard n = 0 would return the first token, because ++seen < n is already false.
  if (n < 1) return 0;
  int found = 0;
  int seen = 0;
  ForEachToken(text, delimiters, [&](std::size_t start, std::size_t) {
    if (++seen < n) return true;
    // Shifting to 1-based leaves 0 free to mean "not found".
    found = static_cast<int>(start) + 1;
    return false;
  });
  return found;
}

String TokenAt(int n, std::string_view text, const TqCharSet& delimiters) {
  if (n < 1) return {};
  String token;
  int seen = 0;
  ForEachToken(text, delimiters, [&](std::size_t start, std::size_t length) {
    if (++seen < n) return true;
    token.assign(text.substr(start, length));
    return false;
  });
  return token;
}

bool HasToken(std::string_view word, std::string_view text, const TqCharSet& delimiters) {
  bool found = false;
  ForEachToken(text, delimiters, [&](std::size_t start, std::size_t length) {
    // Overwritten per token, but the walk stops at the first match, so the last value is the
    // answer. An empty word never matches.
    found = text.substr(start, length) == word;
    return !found;
  });
  return found;
}

// Unlike the token routines, this keeps empty fields: "a;;b" split at ';' gives "a", "" and "b",
// with pos going 1, 3, 4, 5.
String NextField(std::string_view text, int& pos, const TqCharSet& delimiters) {
  if (pos < 1) pos = 1;
  const std::size_t n = text.size();
  std::size_t i = static_cast<std::size_t>(pos) - 1;
  if (i >= n) {
    // Parks pos just past the text, so further calls keep returning empty fields.
    pos = static_cast<int>(n) + 1;
    return {};
  }
  const std::size_t start = i;
  while (i < n && !delimiters.Contains(text[i])) ++i;
  String field(text.substr(start, i - start));
  if (i < n) ++i;  // past the one delimiter that ended the field
  pos = static_cast<int>(i) + 1;
  return field;
}

String TrimLeftSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // An all-space text gives npos, which substr would reject by throwing.
  return first == std::string_view::npos ? String() : String(text.substr(first));
}

String TrimRightSpaces(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? String() : String(text.substr(0, last + 1));
}

String TrimSpaces(std::string_view text) {
  return TrimLeftSpaces(TrimRightSpaces(text));
}

String RemoveChar(std::string_view text, char c) {
  String out;
  out.reserve(text.size());
  for (char ch : text)
    if (ch != c) out.push_back(ch);
  return out;
}

String ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  // An empty find text would match at the same place forever and the loop would not end.
  if (find.empty()) return String(text);
  String out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(find, from);
    if (at == std::string_view::npos) break;
    out.append(text.substr(from, at - from));
    out.append(replacement);
    // Resuming after the match keeps inserted text from being searched again, so "a" can become
    // "aa". Matches do not overlap: in "aaa", replacing "aa" by "b" gives "ba".
    from = at + find.size();
  }
  out.append(text.substr(from));
  return out;
}

String RepeatChar(char c, int count) {
  // A negative count must not reach the cast, where it would become a huge length.
  return count <= 0 ? String() : String(static_cast<std::size_t>(count), c);
}

bool IsBlankText(std::string_view text, const TqCharSet& blanks) {
  for (char c : text)
    if (!blanks.Contains(c)) return false;
  return true;
}

bool ContainsAnyChar(std::string_view text, const TqCharSet& chars) {
  for (char c : text)
    if (chars.Contains(c)) return true;
  return false;
}

}  // namespace velmora
