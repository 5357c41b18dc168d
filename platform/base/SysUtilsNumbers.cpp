// Integer, boolean and float conversions with the classic rules.
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// Only blanks and tabs are skipped around numbers, so a line break inside the text makes a
// conversion fail.
bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// Returns -1 for anything but a hex digit, which ParseInteger takes as a parse failure.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses [blanks][sign]digits or [blanks][sign]($|0x)hexdigits. Hex may use
// the full unsigned width of `bits` and wraps (so $FFFFFFFF is -1 as int).
bool ParseInteger(std::string_view s, int bits, int64_t& out) {
  size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= s.size()) return false;
  uint64_t magnitude = 0;
  const uint64_t limitHex = bits == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << bits) - 1;
  const uint64_t limitDec = negative ? (uint64_t{1} << (bits - 1)) : (uint64_t{1} << (bits - 1)) - 1;
  // The overflow test against the limit's tenth and last digit, so that no
  // digit costs a division.
  const uint64_t tenth = limitDec / 10, lastDigit = limitDec % 10;
  for (; i < s.size(); ++i) {
    if (hex) {
      int v = HexValue(s[i]);
      if (v < 0 || magnitude > (limitHex >> 4)) return false;
      magnitude = magnitude * 16 + static_cast<uint64_t>(v);
    } else {
      if (s[i] < '0' || s[i] > '9') return false;
      uint64_t d = static_cast<uint64_t>(s[i] - '0');
      if (magnitude > tenth || (magnitude == tenth && d > lastDigit)) return false;
      magnitude = magnitude * 10 + d;
    }
  }
  if (hex) {
    // Hex digits give the bit pattern of the value.
    if (bits == 32) {
      out = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
    } else {
      out = static_cast<int64_t>(magnitude);
    }
    if (negative) out = static_cast<int64_t>(0 - static_cast<uint64_t>(out));
    return true;
  }
  out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

[[noreturn]] void BadInteger(std::string_view s) {
  throw EConvertError("'" + ShortText(s) + "' is not a whole number");
}

}  // namespace

std::string IntToStr(int64_t Value) {
  return std::to_string(Value);
}
std::string UIntToStr(uint64_t Value) {
  return std::to_string(Value);
}

// Value is written only on success, so the caller's variable keeps its content when the text is
// rejected.
bool TryStrToInt(std::string_view S, int& Value) {
  int64_t v;
  if (!ParseInteger(S, 32, v)) return false;
  Value = static_cast<int>(v);
  return true;
}

bool TryStrToInt64(std::string_view S, int64_t& Value) {
  return ParseInteger(S, 64, Value);
}

// v has no initial value. It is read only after a successful parse, because BadInteger throws and
// does not return.
int StrToInt(std::string_view S) {
  int v;
  if (!TryStrToInt(S, v)) BadInteger(S);
  return v;
}

int64_t StrToInt64(std::string_view S) {
  int64_t v;
  if (!TryStrToInt64(S, v)) BadInteger(S);
  return v;
}

int StrToIntDef(std::string_view S, int Default) {
  int v;
  return TryStrToInt(S, v) ? v : Default;
}

int64_t StrToInt64Def(std::string_view S, int64_t Default) {
  int64_t v;
  return TryStrToInt64(S, v) ? v : Default;
}

// Digits is a minimum width, not a limit: 255 with 4 digits gives "00FF", and with 1 digit still
// "FF".
std::string IntToHex(uint64_t Value, int Digits) {
  static const char hex[] = "0123456789ABCDEF";
  std::string r;
  // The loop runs at least once so that zero yields "0" rather than an empty text. Digits come
  // lowest first, hence the insertion at the front.
  do {
    r.insert(r.begin(), hex[Value & 15]);
    Value >>= 4;
  } while (Value);
  if (Digits > static_cast<int>(r.size())) r.insert(0, static_cast<size_t>(Digits) - r.size(), '0');
  return r;
}

std::string IntToHex(int64_t Value, int Digits) {
  return IntToHex(static_cast<uint64_t>(Value), Digits);
}
// Goes through uint32_t so that a negative int is not widened with sign bits: -1 gives "FFFFFFFF",
// while the int64_t overload gives sixteen F digits.
std::string IntToHex(int Value, int Digits) {
  return IntToHex(uint64_t{static_cast<uint32_t>(Value)}, Digits);
}
std::string IntToHex(unsigned Value, int Digits) {
  return IntToHex(uint64_t{Value}, Digits);
}

// Both forms can be read back by TryStrToBool: the words by name, "-1" and "0" as numbers.
std::string BoolToStr(bool Value, bool UseBoolStrs) {
  if (UseBoolStrs) return Value ? "True" : "False";
  return Value ? "-1" : "0";
}

// Tries the words first, ignoring case, then any number, where nonzero means true: "0.0" is false
// and "2" is true. The number is read with the global FormatSettings. Value stays unchanged on
// failure.
bool TryStrToBool(std::string_view S, bool& Value) {
  std::string t = Trim(S);
  if (SameText(t, "True")) {
    Value = true;
    return true;
  }
  if (SameText(t, "False")) {
    Value = false;
    return true;
  }
  double d;
  if (TryStrToFloat(t, d)) {
    Value = d != 0;
    return true;
  }
  return false;
}

bool StrToBool(std::string_view S) {
  bool b;
  if (!TryStrToBool(S, b)) throw EConvertError("'" + ShortText(S) + "' is neither true nor false");
  return b;
}

bool StrToBoolDef(std::string_view S, bool Default) {
  bool b;
  return TryStrToBool(S, b) ? b : Default;
}

bool TryStrToFloat(std::string_view S, double& Value, const TFormatSettings& Settings) {
  size_t b = 0, e = S.size();
  while (b < e && IsSpace(S[b])) ++b;
  while (e > b && IsSpace(S[e - 1])) --e;
  // Rewrite into the plain form from_chars reads: [-]digits[.digits][e[sign]digits].
  std::string plain;
  size_t i = b;
  if (i < e && (S[i] == '+' || S[i] == '-')) {
    // from_chars accepts a leading minus but no plus, so a plus is skipped without being copied.
    if (S[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  bool point = false;
  for (; i < e; ++i) {
    char c = S[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      ++digits;
    } else if (c == Settings.DecimalSeparator && !point) {
      plain += '.';
      point = true;
    } else {
      break;
    }
  }
  // Counts digits on both sides of the separator, so ".5" and "5." pass this check, while "." or a
  // word such as "inf" fails.
  if (digits == 0) return false;
  if (i < e && (S[i] == 'e' || S[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < e && (S[i] == '+' || S[i] == '-')) plain += S[i++];
    int expDigits = 0;
    for (; i < e && S[i] >= '0' && S[i] <= '9'; ++i, ++expDigits) plain += S[i];
    // An "e" must be followed by at least one digit, so "1e" and "1e+" are rejected.
    if (expDigits == 0) return false;
  }
  if (i != e) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  // A number outside the range of double, such as 1e999, reports an error code here, so it fails
  // instead of becoming infinity.
  if (ec != std::errc() || end != plain.data() + plain.size()) return false;
  Value = v;
  return true;
}

bool TryStrToFloat(std::string_view S, double& Value) {
  return TryStrToFloat(S, Value, FormatSettings);
}

double StrToFloat(std::string_view S, const TFormatSettings& Settings) {
  double v;
  if (!TryStrToFloat(S, v, Settings)) {
    throw EConvertError("'" + ShortText(S) + "' is not a number");
  }
  return v;
}

double StrToFloat(std::string_view S) {
  return StrToFloat(S, FormatSettings);
}

double StrToFloatDef(std::string_view S, double Default) {
  double v;
  return TryStrToFloat(S, v) ? v : Default;
}

// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int64_t Round(double Value) {
  double r = std::nearbyint(Value);  // the default mode rounds half to even
  // Casting a double outside the int64_t range is undefined. The bound 9.2e18 lies a little below
  // 2^63, and results beyond it saturate. The negated test also catches NaN, which then yields the
  // lowest value.
  if (!(r > -9.2e18 && r < 9.2e18))
    return r > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

// Drops the fraction towards zero, so -2.7 gives -2. Large values and NaN are treated as in Round.
int64_t Trunc(double Value) {
  double r = std::trunc(Value);
  if (!(r > -9.2e18 && r < 9.2e18))
    return r > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

}  // namespace velmora
