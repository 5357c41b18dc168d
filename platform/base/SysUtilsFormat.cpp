// Format: the classic printf-like formatting with typed arguments.
//   %[index:][-][width][.precision]type   type: d u x X e f g n m p s
// %f, %n and %m default to 2 decimals (CurrencyDecimals for %m), %e and %g
// to 15 significant digits; precision on %d/%u/%x is a minimum digit count,
// on %s a maximum length.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

[[noreturn]] void Invalid(std::string_view fmt) {
  throw EConvertError("the format '" + std::string(fmt) + "' does not fit the values given to it");
}

// Width is a minimum counted in bytes; longer text is returned whole.
std::string Pad(std::string text, int width, bool left) {
  if (width > static_cast<int>(text.size())) {
    std::string fill(static_cast<size_t>(width) - text.size(), ' ');
    text = left ? text + fill : fill + text;
  }
  return text;
}

// Zeros go between the sign and the digits, and the sign is not counted: "-5" with precision 3
// gives "-005".
std::string MinDigits(std::string digits, int precision) {
  bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (precision > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

// A negative value that fits 32 bits shows as its 32-bit pattern (-1 is
// FFFFFFFF), anything else as its 64-bit one.
uint64_t HexBits(int64_t v) {
  if (v < 0 && v >= INT32_MIN) return static_cast<uint32_t>(v);
  return static_cast<uint64_t>(v);
}

}  // namespace

std::string Format(std::string_view Fmt, const std::vector<TFormatArg>& Args, const TFormatSettings& fs) {
  std::string out;
  // Index of the next argument to use. A '*' and a conversion each take one, so "%*d" with 5 and
  // 42 prints 42 in width 5.
  size_t next = 0;
  size_t i = 0;
  auto readNumber = [&](int& value) -> bool {
    if (i < Fmt.size() && Fmt[i] == '*') {
      ++i;
      if (next >= Args.size() || Args[next].kind_ != TFormatArg::kInt) Invalid(Fmt);
      value = static_cast<int>(Args[next++].i_);
      return true;
    }
    bool any = false;
    // Set even when no digit follows, so a bare "." means precision 0, not the default: "%.f"
    // shows no decimals.
    value = 0;
    while (i < Fmt.size() && Fmt[i] >= '0' && Fmt[i] <= '9') {
      // The cap keeps a long run of digits from overflowing int.
      value = std::min(value * 10 + (Fmt[i++] - '0'), 100000);
      any = true;
    }
    return any;
  };
  while (i < Fmt.size()) {
    char c = Fmt[i++];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i >= Fmt.size()) Invalid(Fmt);
    if (Fmt[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // An explicit argument index: "%1:s".
    size_t save = i;
    int index = 0;
    // Digits here may be an index or a width, and only a following ':' tells. Without it the scan
    // goes back to save, so "%10d" is read again as width 10.
    while (i < Fmt.size() && Fmt[i] >= '0' && Fmt[i] <= '9')
      index = std::min(index * 10 + (Fmt[i++] - '0'), 100000);
    if (i > save && i < Fmt.size() && Fmt[i] == ':') {
      // Moves the shared counter, so later specifiers go on from there: after "%1:s", a plain "%s"
      // takes argument 2.
      next = static_cast<size_t>(index);
      ++i;
    } else {
      i = save;
    }
    bool left = false;
    if (i < Fmt.size() && Fmt[i] == '-') {
      left = true;
      ++i;
    }
    // Precision -1 means none was given, which lets each type below choose its own default.
    int width = 0, precision = -1;
    readNumber(width);
    if (i < Fmt.size() && Fmt[i] == '.') {
      ++i;
      readNumber(precision);
    }
    // Catches a specifier cut off before its type letter as well as a missing argument or an index
    // out of range. Surplus arguments are not an error.
    if (i >= Fmt.size() || next >= Args.size()) Invalid(Fmt);
    char type = Fmt[i++];
    const TFormatArg& a = Args[next++];
    std::string text;
    switch (type) {
      case 'd':
      case 'D':
        if (a.kind_ != TFormatArg::kInt) Invalid(Fmt);
        text = MinDigits(IntToStr(a.i_), precision);
        break;
      case 'u':
      case 'U':
        if (a.kind_ != TFormatArg::kInt) Invalid(Fmt);
        // The low 32 bits come first, so an int of -1 shows as 4294967295; a value above that
        // range is redone with all 64 bits on the next line.
        text = MinDigits(UIntToStr(static_cast<uint32_t>(a.i_)), precision);
        if (a.i_ > 0xFFFFFFFFll) text = MinDigits(UIntToStr(static_cast<uint64_t>(a.i_)), precision);
        break;
      case 'x':
      case 'X':
        if (a.kind_ != TFormatArg::kInt && a.kind_ != TFormatArg::kPointer) Invalid(Fmt);
        text = IntToHex(HexBits(a.i_), std::max(precision, 1));
        break;
      case 'p':
      case 'P':
        if (a.kind_ != TFormatArg::kPointer && a.kind_ != TFormatArg::kInt) Invalid(Fmt);
        text = IntToHex(static_cast<uint64_t>(a.i_), 16);
        break;
      case 's':
      case 'S':
        if (a.kind_ != TFormatArg::kString) Invalid(Fmt);
        text = a.s_;
        // Precision cuts the text to that many bytes; Pad then applies the width to the shortened
        // text, so "%5.2s" of "abc" gives three blanks and "ab".
        if (precision >= 0 && static_cast<int>(text.size()) > precision)
          text.resize(static_cast<size_t>(precision));
        break;
      case 'f':
      case 'F':
      case 'n':
      case 'N':
      case 'm':
      case 'M':
      case 'e':
      case 'E':
      case 'g':
      case 'G': {
        if (a.kind_ != TFormatArg::kFloat && a.kind_ != TFormatArg::kInt) Invalid(Fmt);
        // Integers are accepted for the float types, so "%f" with 3 gives "3" and two decimals.
        double v = a.kind_ == TFormatArg::kFloat ? a.d_ : static_cast<double>(a.i_);
        // Setting this bit turns an ASCII capital into lower case, so one comparison serves both
        // cases.
        char t = static_cast<char>(type | 0x20);
        if (t == 'f') text = FloatToStrF(v, ffFixed, 18, precision < 0 ? 2 : precision, fs);
        if (t == 'n') text = FloatToStrF(v, ffNumber, 18, precision < 0 ? 2 : precision, fs);
        if (t == 'm')
          text = FloatToStrF(v, ffCurrency, 18, precision < 0 ? fs.CurrencyDecimals : precision, fs);
        // The 3 is the minimum exponent length, as in "E+003"; the general format on the next line
        // does not use it.
        if (t == 'e') text = FloatToStrF(v, ffExponent, precision < 0 ? 15 : precision, 3, fs);
        if (t == 'g') text = FloatToStrF(v, ffGeneral, precision < 0 ? 15 : precision, 3, fs);
        break;
      }
      default:
        // Invalid never returns, so text is not padded and appended for an unknown type.
        Invalid(Fmt);
    }
    out += Pad(std::move(text), width, left);
  }
  return out;
}

std::string Format(std::string_view Fmt, const std::vector<TFormatArg>& Args) {
  return Format(Fmt, Args, FormatSettings);
}

}  // namespace velmora
