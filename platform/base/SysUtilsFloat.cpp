// Float to text: FloatToStr, FloatToStrF, FormatFloat. Fixed-point output
// rounds the exact binary value half away from zero at the last shown digit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// Holds a magnitude without sign or separators; callers add both, so one rounding serves fixed,
// number and currency output.
struct Digits {
  std::string Int;   // integer digits without leading zeros ("" for 0)
  std::string Frac;  // exactly the requested number of decimals
};

// |value| with `decimals` decimals, rounded half away from zero.
Digits FixedDigits(double value, int decimals) {
  // Large enough for the biggest double: 309 integer digits, the point, and 18 + 24 decimals, the
  // limit set by the clamp in FloatToStrF.
  char buf[512];
  // printf writes the exact binary value; 24 extra digits decide the rounding.
  std::snprintf(buf, sizeof buf, "%.*f", decimals + 24, std::fabs(value));
  std::string s = buf;
  size_t point = s.find('.');
  std::string intPart = s.substr(0, point);
  std::string frac = s.substr(point + 1);
  std::string kept = intPart + frac.substr(0, static_cast<size_t>(decimals));
  // The first dropped digit decides. 0.125 with 2 decimals drops a '5' and becomes 0.13, while
  // 1.005 is stored as 1.00499... and stays 1.00.
  if (frac[static_cast<size_t>(decimals)] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
    // All kept digits were 9 and are now 0, so the number gains a digit: 9.99 with 1 decimal goes
    // from "99" to "00" to "100", which splits into "10" and "0".
    if (i < 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[static_cast<size_t>(i)];
    }
  }
  Digits d;
  d.Frac = kept.substr(kept.size() - static_cast<size_t>(decimals));
  d.Int = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  size_t nz = d.Int.find_first_not_of('0');
  d.Int = nz == std::string::npos ? "" : d.Int.substr(nz);
  return d;
}

// Tells whether the rounded digits show nothing but zero, so that callers can drop the minus sign
// of a tiny negative value.
bool IsZeroDigits(const Digits& d) {
  return d.Int.empty() && d.Frac.find_first_not_of('0') == std::string::npos;
}

std::string SpecialValue(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

// The general format: Precision significant digits, trailing zeros removed,
// scientific when the exponent is beyond the precision or below -4.
std::string General(double value, int precision, const TFormatSettings& fs) {
  if (!std::isfinite(value)) return SpecialValue(value);
  precision = std::clamp(precision, 1, 18);
  if (value == 0) return "0";
  char buf[64];
  // Scientific output rounds to the wanted digits and gives the exponent after rounding, so 9.99
  // with precision 2 arrives as 1.0e+01 and needs no carry here.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
  std::string s = buf;
  size_t e = s.find('e');
  int exponent = std::stoi(s.substr(e + 1));
  std::string digits;
  for (size_t i = 0; i < e; ++i) {
    if (s[i] != '.') digits += s[i];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  // With precision 15, 1e15 has exponent 15 and becomes "1E15", while 1e14 is still written out in
  // full.
  if (exponent >= precision || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) out += fs.DecimalSeparator + digits.substr(1);
    out += "E" + std::string(exponent < 0 ? "-" : "") + std::to_string(std::abs(exponent));
    return out;
  }
  if (exponent < 0) {
    out += "0";
    out += fs.DecimalSeparator;
    // Exponent -4 puts three zeros after the separator: 0.00012 has digits "12" and gives
    // "0.00012".
    out += std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    return out;
  }
  size_t intLen = static_cast<size_t>(exponent) + 1;
  // Puts back the integer zeros that were stripped with the trailing ones: 1200 has digits "12"
  // and intLen 4, so two zeros are added.
  if (digits.size() <= intLen) return out + digits + std::string(intLen - digits.size(), '0');
  return out + digits.substr(0, intLen) + fs.DecimalSeparator + digits.substr(intLen);
}

std::string FixedText(const Digits& d, bool group, const TFormatSettings& fs) {
  // Int is empty for values below 1, and a leading "0" is still shown.
  std::string i = d.Int.empty() ? "0" : d.Int;
  if (group && fs.ThousandSeparator) i = GroupDigitsText(i, fs.ThousandSeparator);
  if (d.Frac.empty()) return i;
  return i + fs.DecimalSeparator + d.Frac;
}

std::string CurrencyText(double value, int digits, const TFormatSettings& fs) {
  Digits d = FixedDigits(value, digits);
  std::string n = FixedText(d, true, fs);
  const std::string& c = fs.CurrencyString;
  // The sign is judged after rounding: -0.001 with 2 decimals takes the positive layout. n never
  // carries a sign, so the negative layouts below place it themselves.
  if (value >= 0 || IsZeroDigits(d)) {
    switch (fs.CurrencyFormat) {
      case 1:
        return n + c;
      case 2:
        return c + " " + n;
      case 3:
        return n + " " + c;
      default:
        return c + n;
    }
  }
  switch (fs.NegCurrFormat) {
    case 1:
      return "-" + c + n;
    case 2:
      return c + "-" + n;
    case 3:
      return c + n + "-";
    case 4:
      return "(" + n + c + ")";
    case 5:
      return "-" + n + c;
    case 6:
      return n + "-" + c;
    case 7:
      return n + c + "-";
    case 8:
      return "-" + n + " " + c;
    case 9:
      return "-" + c + " " + n;
    case 10:
      return n + " " + c + "-";
    case 11:
      return c + " " + n + "-";
    case 12:
      return c + " -" + n;
    case 13:
      return n + "- " + c;
    case 14:
      return "(" + c + " " + n + ")";
    case 15:
      return "(" + n + " " + c + ")";
    default:
      return "(" + c + n + ")";
  }
}

}  // namespace

std::string FloatToStr(double Value, const TFormatSettings& Settings) {
  return General(Value, 15, Settings);
}
std::string FloatToStr(double Value) {
  return FloatToStr(Value, FormatSettings);
}

std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits,
                        const TFormatSettings& Settings) {
  // Must come before the formatting below, since FixedDigits expects a decimal point that "inf"
  // and "nan" lack.
  if (!std::isfinite(Value)) return SpecialValue(Value);
  Digits = std::clamp(Digits, 0, 18);
  switch (Format) {
    case ffFixed:
    case ffNumber: {
      // The parameter Digits hides the struct of the same name here, hence auto.
      auto d = FixedDigits(Value, Digits);
      std::string sign = (Value < 0 && !IsZeroDigits(d)) ? "-" : "";
      return sign + FixedText(d, Format == ffNumber, Settings);
    }
    case ffCurrency:
      return CurrencyText(Value, Digits, Settings);
    case ffExponent: {
      char buf[64];
      // Value keeps its sign here, so the mantissa text already includes any minus.
      std::snprintf(buf, sizeof buf, "%.*E", std::clamp(Precision, 1, 18) - 1, Value);
      std::string s = buf;
      size_t e = s.find('E');
      std::string mant = s.substr(0, e);
      for (char& c : mant) {
        if (c == '.') c = Settings.DecimalSeparator;
      }
      int exponent = std::stoi(s.substr(e + 1));
      std::string ex = std::to_string(std::abs(exponent));
      // Digits is the minimum exponent length here: 1234.5 with Precision 5 and Digits 3 gives
      // "1.2345E+003".
      if (static_cast<int>(ex.size()) < Digits) ex.insert(0, static_cast<size_t>(Digits) - ex.size(), '0');
      return mant + "E" + (exponent < 0 ? "-" : "+") + ex;
    }
    default:
      return General(Value, Precision, Settings);
  }
}

std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
  return FloatToStrF(Value, Format, Precision, Digits, FormatSettings);
}

}  // namespace velmora
