// FormatFloat: "positive;negative;zero" sections with '0' and '#' digit
// placeholders, '.' (decimal separator), ',' (digit grouping), E+/E-
// exponents and quoted literals. Literal characters between the integer
// placeholders are kept once a digit stands before them ("### ##0.00" gives
// "1 234.50" and "5.00").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// Splits at ';' outside quotes. The quotes stay in the parts because Analyse and Render interpret
// them again. The result has at least one part, so parts[0] exists even for an empty format.
std::vector<std::string> Sections(std::string_view fmt) {
  std::vector<std::string> parts(1);
  char quote = 0;
  for (char c : fmt) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      parts.emplace_back();
      continue;
    }
    parts.back() += c;
  }
  return parts;
}

// What Analyse learns from one section; "#,##0.0#" gives intPlaces 4, minInt 1, fracPlaces 2,
// minFrac 1 and grouping.
struct Layout {
  int intPlaces = 0;   // placeholders before the point
  int minInt = 0;      // from the first '0' before the point
  int fracPlaces = 0;  // placeholders after the point
  int minFrac = 0;     // up to the last '0' after the point
  bool point = false;
  bool grouping = false;
  bool exponent = false;
  int expDigits = 0;
  bool anyPlaceholder = false;
};

// Counts placeholders without producing text. It must recognise quotes and exponents just as
// Render does, or the counts would not match the placeholders Render meets.
Layout Analyse(const std::string& s) {
  Layout l;
  char quote = 0;
  bool seenZeroInt = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (l.exponent) {
      // After the exponent mark only zeros count, as the minimum number of exponent digits.
      if (c == '0') ++l.expDigits;
    } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
      l.exponent = true;
      ++i;
    } else if (c == '0' || c == '#') {
      l.anyPlaceholder = true;
      if (l.point) {
        ++l.fracPlaces;
        // Every place up to the last '0' is mandatory, so "0.0#0#" has minFrac 3 and fracPlaces 4.
        if (c == '0') l.minFrac = l.fracPlaces;
      } else {
        ++l.intPlaces;
        if (c == '0') seenZeroInt = true;
        // Once a '0' was seen, each later placeholder is mandatory too: "#0##" gives minInt 3.
        if (seenZeroInt) ++l.minInt;
      }
    } else if (c == '.' && !l.point) {
      l.point = true;
    } else if (c == ',' && !l.point) {
      l.grouping = true;
    }
  }
  return l;
}

// Formats the magnitude only; FormatFloat decides about the minus sign. The number is first
// rounded and cut into digit strings, then the section is walked and its placeholders are filled
// from them.
std::string Render(const std::string& s, const Layout& layout, double value, const TFormatSettings& fs) {
  // Beyond 30 decimals a double has no digits left to show.
  Layout l = layout;
  l.fracPlaces = std::min(l.fracPlaces, 30);
  l.minFrac = std::min(l.minFrac, 30);
  double v = std::fabs(value);
  int exp10 = 0;
  if (l.exponent && v != 0) {
    int lead = std::max(l.intPlaces, 1);
    // Scales so that as many digits stand before the point as there are integer placeholders:
    // 12345 gives 1.2345 and exponent 4 with "0.00E+00", but 12.345 and exponent 3 with "00.0E+0".
    exp10 = static_cast<int>(std::floor(std::log10(v))) - (lead - 1);
    v /= std::pow(10.0, exp10);
    // Rounding may carry into a new digit.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", l.fracPlaces, v);
    // 9999 with "0.00E+00" scales to 9.999, which would round to 10.00; raising the exponent gives
    // 1.00E+04 instead.
    if (std::strtod(buf, nullptr) >= std::pow(10.0, lead)) {
      ++exp10;
      v /= 10;
    }
  }
  // The largest double has 309 integer digits; with the point and at most 30 + 24 decimals that is
  // 364 characters, so the cap on fracPlaces above is what keeps the text within the buffer.
  char buf[512];
  // The 24 extra decimals leave the rounding to the code below, which rounds halves away from
  // zero: 0.125 with two decimals becomes 0.13, where printf alone gives 0.12.
  std::snprintf(buf, sizeof buf, "%.*f", l.fracPlaces + 24, v);
  std::string all = buf;
  size_t point = all.find('.');
  std::string intDigits = all.substr(0, point);
  std::string frac = all.substr(point + 1);
  std::string kept = intDigits + frac.substr(0, static_cast<size_t>(l.fracPlaces));
  if (frac[static_cast<size_t>(l.fracPlaces)] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      // All digits were nines, so the number gets one longer: 9.96875 with one decimal keeps "99",
      // turns into "00" and then "100", which is 10.0.
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[static_cast<size_t>(i)];
    }
  }
  // Split from the right, because a carry may have lengthened the integer part.
  std::string fracDigits = kept.substr(kept.size() - static_cast<size_t>(l.fracPlaces));
  intDigits = kept.substr(0, kept.size() - static_cast<size_t>(l.fracPlaces));
  size_t nz = intDigits.find_first_not_of('0');
  // Without a '0' placeholder the integer part of 0.5 is empty, so "#.##" shows ".5"; minInt puts
  // the zero back for "0.##".
  intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);
  if (static_cast<int>(intDigits.size()) < l.minInt) {
    intDigits.insert(0, static_cast<size_t>(l.minInt) - intDigits.size(), '0');
  }
  while (static_cast<int>(fracDigits.size()) > l.minFrac && fracDigits.back() == '0') fracDigits.pop_back();
  // Grouping comes after the zero padding, so padded zeros are grouped as well.
  if (l.grouping) intDigits = GroupDigitsText(intDigits, fs.ThousandSeparator);

  std::string out;
  char quote = 0;
  int intSeen = 0;
  size_t fracAt = 0;
  bool inFrac = false, digitOut = false, expDone = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        out += c;
      }
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (!expDone && (c == 'E' || c == 'e') && i + 1 < s.size() &&
               (s[i + 1] == '+' || s[i + 1] == '-')) {
      std::string e = std::to_string(std::abs(exp10));
      if (static_cast<int>(e.size()) < l.expDigits)
        e.insert(0, static_cast<size_t>(l.expDigits) - e.size(), '0');
      out += c;
      // A negative exponent shows its sign with both forms; a positive one shows '+' only after
      // "E+".
      if (exp10 < 0) {
        out += '-';
      } else if (s[i + 1] == '+') {
        out += '+';
      }
      out += e;
      ++i;
      while (i + 1 < s.size() && s[i + 1] == '0') ++i;
      expDone = true;
    } else if ((c == '0' || c == '#') && !inFrac) {
      ++intSeen;
      if (l.grouping) {
        // With grouping the whole integer part goes out at the first placeholder and the others
        // print nothing.
        if (intSeen == 1) out += intDigits;
        digitOut = digitOut || !intDigits.empty();
        continue;
      }
      // The k-th placeholder from the right holds digit k; the first one also
      // takes every digit beyond the placeholders.
      int fromRight = l.intPlaces - intSeen;
      int n = static_cast<int>(intDigits.size());
      if (intSeen == 1 && n > l.intPlaces) {
        // For 1234 with "00" the first placeholder takes "123" and the second takes "4".
        out += intDigits.substr(0, static_cast<size_t>(n - l.intPlaces + 1));
        digitOut = true;
      } else if (fromRight < n) {
        out += intDigits[static_cast<size_t>(n - 1 - fromRight)];
        digitOut = true;
      }
    } else if (c == '.' && !inFrac) {
      inFrac = true;
      // No separator when all optional decimals were dropped: 5 with "0.##" gives "5".
      if (!fracDigits.empty()) out += fs.DecimalSeparator;
    } else if ((c == '0' || c == '#') && inFrac) {
      if (fracAt < fracDigits.size()) out += fracDigits[fracAt];
      ++fracAt;
    } else if (c == ',' && !inFrac) {
      // the grouping flag, not a literal
    } else if (!inFrac && intSeen > 0 && intSeen < l.intPlaces && !digitOut) {
      // a literal inside the integer placeholders before any digit: dropped
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string FormatFloat(std::string_view Format, double Value, const TFormatSettings& Settings) {
  // Infinities and NaN have no digits to lay out, so they bypass the format.
  if (!std::isfinite(Value)) return std::isnan(Value) ? "NAN" : (Value < 0 ? "-INF" : "INF");
  std::vector<std::string> parts = Sections(Format);
  if (Format.empty()) return FloatToStr(Value, Settings);
  std::string section = parts[0];
  bool addMinus = Value < 0;
  // The negative section supplies its own sign: -1.5 with "0.0;(0.0)" gives "(1.5)". An empty one
  // falls back to the first section with a minus in front.
  if (Value < 0 && parts.size() >= 2 && !parts[1].empty()) {
    section = parts[1];
    addMinus = false;
  }
  Layout l = Analyse(section);
  // A section of literals only is printed as it stands, without a minus. It must return before the
  // zero test, which would take text without digits for a zero.
  if (!l.anyPlaceholder && !l.exponent) {
    if (Value == 0 && parts.size() >= 3) return Render(parts[2], Analyse(parts[2]), 0, Settings);
    return Render(section, l, Value, Settings);
  }
  std::string text = Render(section, l, Value, Settings);
  // A value that shows as zero uses the zero section and has no sign.
  std::string probe = Render(parts[0], Analyse(parts[0]), Value, Settings);
  // The first section decides, even for negative values: -0.001 with "0.00" shows no digit from 1
  // to 9 and comes out as "0.00", not "-0.00".
  bool showsZero = probe.find_first_of("123456789") == std::string::npos;
  if (showsZero) {
    if (parts.size() >= 3 && !parts[2].empty()) return Render(parts[2], Analyse(parts[2]), 0, Settings);
    return probe;
  }
  return addMinus ? "-" + text : text;
}

// Uses the global settings as they are at the time of the call.
std::string FormatFloat(std::string_view Format, double Value) {
  return FormatFloat(Format, Value, FormatSettings);
}

}  // namespace velmora
