// Unicode-aware case mapping over UTF-8, length-preserving.
#include <locale.h>
#include <wctype.h>

#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// The Unicode case tables of the C library, without touching the global locale.
locale_t UnicodeLocale() {
  // Created once on first use and kept for the life of the process. It is null when neither locale
  // exists, and MapCase then falls back to ASCII.
  static locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!l) l = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
    return l;
  }();
  return loc;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when invalid.
size_t Decode(std::string_view s, size_t i, char32_t& cp) {
  auto b = static_cast<unsigned char>(s[i]);
  // The leading bits of the first byte give the length. A continuation byte or one from 0xF8 up
  // gives 0.
  size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29, which is 0xE9.
  cp = n == 1 ? b : b & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c >> 6) != 2) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  return n;
}

size_t EncodedLength(char32_t cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

void Encode(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Maps each decoded character on its own. The ascii function replaces the whole mapping when no
// Unicode locale could be opened.
template <class Map>
std::string MapCase(std::string_view s, Map map, std::string (*ascii)(std::string_view)) {
  locale_t loc = UnicodeLocale();
  if (!loc) return ascii(s);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    size_t n = Decode(s, i, cp);
    if (n == 0) {
      // An invalid byte is copied unchanged and decoding resumes at the next byte, so damaged text
      // keeps its content and length.
      out += s[i++];
      continue;
    }
    auto mapped = static_cast<char32_t>(map(static_cast<wint_t>(cp), loc));
    // A mapping that needs a different number of bytes is dropped and the character kept, so byte
    // offsets into the input stay valid for the result.
    Encode(out, EncodedLength(mapped) == n ? mapped : cp);
    i += n;
  }
  return out;
}

}  // namespace

std::string AnsiUpperCase(std::string_view S) {
  return MapCase(S, towupper_l, &UpperCase);
}
std::string AnsiLowerCase(std::string_view S) {
  return MapCase(S, towlower_l, &LowerCase);
}

// Orders by the bytes of the lowered texts, not by the sorting rules of a language. A result of 0
// agrees with AnsiSameText.
int AnsiCompareText(std::string_view S1, std::string_view S2) {
  return CompareStr(AnsiLowerCase(S1), AnsiLowerCase(S2));
}

bool AnsiSameText(std::string_view S1, std::string_view S2) {
  return AnsiLowerCase(S1) == AnsiLowerCase(S2);
}

}  // namespace velmora
