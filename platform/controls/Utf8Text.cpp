#include "platform/controls/Utf8Text.h"

namespace velmora::utf8 {

namespace {
unsigned Byte(std::string_view s, size_t i) {
  return static_cast<unsigned char>(s[i]);
}
bool Continuation(std::string_view s, size_t i) {
  return i < s.size() && (Byte(s, i) & 0xC0) == 0x80;
}
}  // namespace

size_t SequenceLength(std::string_view s, size_t i) {
  if (i >= s.size()) return 0;
  const unsigned c = Byte(s, i);
  if (c < 0x80) return 1;
  if (c < 0xC2) return 0;  // a continuation byte or an overlong two-byte lead
  if (c < 0xE0) return Continuation(s, i + 1) ? 2 : 0;
  if (c < 0xF0) {
    if (!Continuation(s, i + 1) || !Continuation(s, i + 2)) return 0;
    const unsigned c1 = Byte(s, i + 1);
    if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
    if (c == 0xED && c1 >= 0xA0) return 0;  // surrogates
    return 3;
  }
  if (c < 0xF5) {
    if (!Continuation(s, i + 1) || !Continuation(s, i + 2) || !Continuation(s, i + 3)) return 0;
    const unsigned c1 = Byte(s, i + 1);
    if (c == 0xF0 && c1 < 0x90) return 0;   // overlong
    if (c == 0xF4 && c1 >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

std::string Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t n = SequenceLength(s, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    out.append(s, i, n);
    i += n;
  }
  return out;
}

size_t Next(std::string_view s, size_t pos) {
  if (pos >= s.size()) return s.size();
  const size_t n = SequenceLength(s, pos);
  return pos + (n ? n : 1);
}

size_t Prev(std::string_view s, size_t pos) {
  if (pos == 0) return 0;
  if (pos > s.size()) return s.size();
  size_t p = pos - 1;
  // Back over at most three continuation bytes to a lead whose sequence ends here.
  for (size_t k = 0; k < 3 && p > 0 && (Byte(s, p) & 0xC0) == 0x80; ++k) --p;
  return p + SequenceLength(s, p) == pos ? p : pos - 1;
}

char32_t At(std::string_view s, size_t pos) {
  const size_t n = SequenceLength(s, pos);
  if (n == 0) return 0xFFFD;
  const unsigned c = Byte(s, pos);
  if (n == 1) return c;
  char32_t cp = c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (Byte(s, pos + k) & 0x3F);
  return cp;
}

std::string Encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000 && (cp < 0xD800 || cp > 0xDFFF)) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp >= 0x10000 && cp <= 0x10FFFF) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += "\xEF\xBF\xBD";
  }
  return out;
}

size_t Count(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i = Next(s, i)) ++n;
  return n;
}

size_t BytesOfChars(std::string_view s, size_t chars) {
  size_t i = 0;
  for (; i < s.size() && chars > 0; --chars) i = Next(s, i);
  return i;
}

}  // namespace velmora::utf8
