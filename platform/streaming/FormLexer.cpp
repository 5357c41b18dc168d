// Tokens of text form data. Numbers, strings and binary blocks are decoded
// here, so the parser only deals with whole values.
#include <charconv>
#include <cstdio>

#include "platform/streaming/FormError.h"
#include "platform/streaming/FormLexer_p.h"

namespace velmora::formtext {

// Plain ASCII ranges, independent of the locale; bytes of UTF-8 sequences are not identifier
// characters.
bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}

static bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The -1 for other characters is what ends the digit loops of ReadNumber and ReadCharCode.
static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each step adds a continuation byte with six bits: $E9 becomes C3 A9. The code is not checked
// here; ReadCharCode refuses surrogates and values above $10FFFF first.
void AppendUtf8(String& out, uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

void TFormLexer::Fail(int line, std::string_view reason) const {
  RaiseFormError(line, FProperty, reason);
}

void TFormLexer::SkipBlanks() {
  while (!AtEnd()) {
    char c = FText[FPos];
    if (c == '\n') {
      ++FLine;
    } else if (c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v') {
      return;
    }
    ++FPos;
  }
}

void TFormLexer::Next() {
  SkipBlanks();
  FTok = TTokenValue{};
  // Taken after the blanks are skipped, so it is the line where the token starts, even if a binary
  // block then runs over several lines.
  FTok.Line = FLine;
  if (AtEnd()) {
    FTok.Kind = TToken::End;
    return;
  }
  char c = FText[FPos];
  if (IsIdentStart(c)) return ReadIdent();
  // A minus belongs to a number only directly before a digit or '$'; alone it is not a symbol
  // either and raises an error.
  if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) return ReadNumber();
  if (c == '\'' || c == '#') return ReadString();
  if (c == '{') return ReadBinary();
  static constexpr std::string_view kSymbols = "=:.,+[]()<>";
  if (kSymbols.find(c) != std::string_view::npos) {
    FTok.Kind = TToken::Symbol;
    FTok.Symbol = c;
    ++FPos;
    return;
  }
  char reason[48];
  if (c > ' ' && c < 127)
    std::snprintf(reason, sizeof reason, "unexpected character '%c'", c);
  else
    std::snprintf(reason, sizeof reason, "unexpected character #%d", int(static_cast<unsigned char>(c)));
  Fail(FLine, reason);
}

void TFormLexer::ReadIdent() {
  size_t start = FPos;
  while (!AtEnd() && IsIdentChar(FText[FPos])) ++FPos;
  FTok.Kind = TToken::Ident;
  FTok.Text = String(FText.substr(start, FPos - start));
}

void TFormLexer::ReadNumber() {
  size_t start = FPos;
  bool negative = Peek() == '-';
  if (negative) ++FPos;
  if (Peek() == '$') {
    ++FPos;
    uint64_t v = 0;
    int digits = 0;
    for (int d; (d = HexDigit(Peek())) >= 0; ++FPos, ++digits) {
      // Sixteen digits fill 64 bits. Leading zeros count, so a seventeenth digit fails whatever
      // the value.
      if (digits == 16) Fail(FLine, "hexadecimal number out of range");
      v = (v << 4) | uint64_t(d);
    }
    if (digits == 0) Fail(FLine, "bad number: '$' without hexadecimal digits");
    if (IsIdentChar(Peek())) Fail(FLine, "bad number");
    FTok.Kind = TToken::Integer;
    FTok.Hex = true;
    // Negated while unsigned, which cannot overflow. All 64 bits are usable: $FFFFFFFFFFFFFFFF
    // gives -1.
    FTok.Int = negative ? int64_t(0 - v) : int64_t(v);
    return;
  }
  while (IsDigit(Peek())) ++FPos;
  bool isFloat = false;
  // A dot without a digit after it stays in the text and becomes a symbol of its own.
  if (Peek() == '.' && IsDigit(Peek(1))) {
    isFloat = true;
    ++FPos;
    while (IsDigit(Peek())) ++FPos;
  }
  if ((Peek() == 'e' || Peek() == 'E') &&
      (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    isFloat = true;
    // Skips the 'e' and the sign or first digit after it, both already checked by the condition.
    FPos += 2;
    while (IsDigit(Peek())) ++FPos;
  }
  // Stops "12abc" from being read as a number followed by an identifier.
  if (IsIdentChar(Peek())) Fail(FLine, "bad number");
  const char* first = FText.data() + start;
  const char* last = FText.data() + FPos;
  if (isFloat) {
    FTok.Kind = TToken::Float;
    auto [ptr, ec] = std::from_chars(first, last, FTok.Float);
    if (ec != std::errc() || ptr != last) Fail(FLine, "floating-point number out of range");
  } else {
    FTok.Kind = TToken::Integer;
    // The range includes the minus sign, so the lowest int64_t, whose positive counterpart does
    // not fit, is read correctly.
    auto [ptr, ec] = std::from_chars(first, last, FTok.Int);
    if (ec != std::errc() || ptr != last) Fail(FLine, "integer out of range");
  }
}

// 'text' with '' for a quote; the string may not run past the end of the line.
void TFormLexer::ReadQuoted(String& out) {
  ++FPos;  // opening quote
  for (;;) {
    if (AtEnd() || FText[FPos] == '\n' || FText[FPos] == '\r') Fail(FLine, "unterminated string");
    char c = FText[FPos++];
    if (c == '\'') {
      // A second quote right after the first stands for one quote: 'it''s' gives it's. Any other
      // character ends the piece.
      if (Peek() != '\'') return;
      ++FPos;
    }
    out += c;
  }
}

// #nn or #$hh: one character given by its Unicode code point.
void TFormLexer::ReadCharCode(String& out) {
  ++FPos;  // '#'
  bool hex = Peek() == '$';
  if (hex) ++FPos;
  uint32_t code = 0;
  int digits = 0;
  for (;; ++FPos, ++digits) {
    int d = hex ? HexDigit(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
    if (d < 0) break;
    code = code * (hex ? 16 : 10) + uint32_t(d);
    // Checked at each digit, so code is at most $10FFFF before the next multiplication and cannot
    // wrap around 32 bits.
    if (code > 0x10FFFF) Fail(FLine, "bad character code (above $10FFFF)");
  }
  if (digits == 0) Fail(FLine, "bad character code: '#' without digits");
  if (code >= 0xD800 && code <= 0xDFFF) Fail(FLine, "bad character code (a UTF-16 surrogate)");
  AppendUtf8(out, code);
}

void TFormLexer::ReadString() {
  FTok.Kind = TToken::String;
  // Pieces that touch form one string: 'Caf'#233'!' gives Café!. A blank between them ends the
  // token.
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'')
      ReadQuoted(FTok.Text);
    else
      ReadCharCode(FTok.Text);
  }
  if (IsIdentChar(Peek())) Fail(FLine, "unexpected text after a string");
}

void TFormLexer::ReadBinary() {
  FTok.Kind = TToken::Binary;
  ++FPos;  // '{'
  int high = -1;
  for (;;) {
    if (AtEnd()) Fail(FTok.Line, "unterminated binary data (missing '}')");
    char c = FText[FPos++];
    if (c == '}') break;
    // SkipBlanks never sees the line breaks inside the block, so they are counted here to keep
    // later line numbers right.
    if (c == '\n') ++FLine;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    int d = HexDigit(c);
    if (d < 0) Fail(FLine, "bad character in binary data");
    // The first digit of a pair waits in high, which blanks and line breaks leave alone, so a byte
    // may be split across lines: 4 then D gives $4D.
    if (high < 0) {
      high = d;
      continue;
    }
    if (FTok.Bytes.size() >= kFormMaxBinaryBytes) Fail(FTok.Line, "binary data larger than 64 MiB");
    FTok.Bytes.push_back(uint8_t(high << 4 | d));
    high = -1;
  }
  if (high >= 0) Fail(FLine, "odd number of hexadecimal digits in binary data");
}

}  // namespace velmora::formtext
