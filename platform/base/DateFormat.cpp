// FormatDateTime and the date parsing of StrToDate.
#include <cmath>

#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// Handles ASCII letters only and ignores the locale; adding 32 turns 'M' (77) into 'm' (109).
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Counts the repeats of the character at i, ignoring case, so "yyYY" is one run of 4. Needs i <
// f.size().
size_t RunLength(std::string_view f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && Lower(f[i + n]) == Lower(f[i])) ++n;
  return n;
}

std::string Two(int v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

// Walks the format once and appends to out. Quoted text and am/pm markers are taken first; after
// that a run of one letter is a single field whose length picks its style. depth counts nested
// expansions of the formats held in fs.
void FormatInto(std::string& out, std::string_view f, TDateTime dt, const TFormatSettings& fs, int depth) {
  int y, mo, d, h, mi, s, ms;
  DecodeDate(dt, y, mo, d);
  DecodeTime(dt, h, mi, s, ms);
  // Tells minutes from months for the letter m. An hour field sets it, separators leave it set,
  // and y, m or d clears it: at 14:05 in March, "hh:mm mm" gives "14:05 03".
  bool afterHour = false;
  for (size_t i = 0; i < f.size();) {
    char c = f[i];
    char l = Lower(c);
    if (c == '"' || c == '\'') {
      size_t end = f.find(c, i + 1);
      // An unclosed quote runs to the end of the format; i then becomes size + 1, which still ends
      // the loop.
      if (end == std::string_view::npos) end = f.size();
      out.append(f.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    // Tested before the switch, which would copy the a literally and read the m as a month. Only
    // the two spellings listed match.
    if (l == 'a' && (f.substr(i, 4) == "ampm" || f.substr(i, 4) == "AMPM")) {
      out += h < 12 ? fs.TimeAMString : fs.TimePMString;
      i += 4;
      continue;
    }
    if (l == 'a' && (f.substr(i, 5) == "am/pm" || f.substr(i, 5) == "AM/PM")) {
      out += h < 12 ? "am" : "pm";
      // Replaces the two small letters just appended with capitals.
      if (c == 'A') out = out.substr(0, out.size() - 2) + (h < 12 ? "AM" : "PM");
      i += 5;
      continue;
    }
    size_t n = RunLength(f, i);
    switch (l) {
      case 'y':
        // For 2005, one or two letters give "05" and three or more give "2005".
        out += n <= 2 ? Two(y % 100) : std::to_string(y);
        afterHour = false;
        break;
      case 'm':
        if (afterHour && n <= 2) {
          out += n == 1 ? std::to_string(mi) : Two(mi);
        } else if (n == 1) {
          out += std::to_string(mo);
        } else if (n == 2) {
          out += Two(mo);
        } else if (n == 3) {
          out += fs.ShortMonthNames[static_cast<size_t>(mo - 1)];
        } else {
          out += fs.LongMonthNames[static_cast<size_t>(mo - 1)];
        }
        afterHour = false;
        break;
      case 'd':
        if (n == 1) {
          out += std::to_string(d);
        } else if (n == 2) {
          out += Two(d);
        } else if (n == 3) {
          // DayOfWeek counts from 1 for Sunday, so index 0 of the name arrays must be Sunday.
          out += fs.ShortDayNames[static_cast<size_t>(DayOfWeek(dt) - 1)];
        } else if (n == 4) {
          out += fs.LongDayNames[static_cast<size_t>(DayOfWeek(dt) - 1)];
        } else if (depth < 2) {
          // The depth limit keeps a settings format that itself contains c or a long run of d from
          // recursing without end.
          FormatInto(out, n == 5 ? fs.ShortDateFormat : fs.LongDateFormat, dt, fs, depth + 1);
        }
        afterHour = false;
        break;
      case 'h':
        out += n == 1 ? std::to_string(h) : Two(h);
        afterHour = true;
        break;
      case 'n':
        out += n == 1 ? std::to_string(mi) : Two(mi);
        break;
      case 's':
        out += n == 1 ? std::to_string(s) : Two(s);
        break;
      case 'z':
        // 7 ms is "007" for zzz but "7" for z or zz.
        out += n >= 3 ? (ms < 10 ? "00" : ms < 100 ? "0" : "") + std::to_string(ms) : std::to_string(ms);
        break;
      case 'c':
        if (depth < 2) {
          FormatInto(out, fs.ShortDateFormat, dt, fs, depth + 1);
          // A value with no fraction is midnight and prints as a date alone: 2.0 has no time part,
          // 2.5 does.
          if (dt != std::trunc(dt)) {
            out += ' ';
            FormatInto(out, fs.LongTimeFormat, dt, fs, depth + 1);
          }
        }
        break;
      case '/':
        out.append(n, fs.DateSeparator);
        break;
      case ':':
        out.append(n, fs.TimeSeparator);
        break;
      default:
        out.append(n, c);
        break;
    }
    i += n;
  }
}

}  // namespace

std::string FormatDateTime(std::string_view Fmt, TDateTime DateTime, const TFormatSettings& Settings) {
  std::string out;
  FormatInto(out, Fmt.empty() ? std::string_view("c") : Fmt, DateTime, Settings, 0);
  return out;
}

std::string FormatDateTime(std::string_view Fmt, TDateTime DateTime) {
  return FormatDateTime(Fmt, DateTime, FormatSettings);
}

std::string DateToStr(TDateTime Date, const TFormatSettings& Settings) {
  return FormatDateTime(Settings.ShortDateFormat, Date, Settings);
}
std::string DateToStr(TDateTime Date) {
  return DateToStr(Date, FormatSettings);
}
std::string TimeToStr(TDateTime Time) {
  return FormatDateTime(FormatSettings.LongTimeFormat, Time);
}
std::string DateTimeToStr(TDateTime DateTime) {
  return FormatDateTime("c", DateTime);
}

// Collects two or three numbers first, then lets the date order of fs decide which is day, month
// and year. Value is written only by a successful TryEncodeDate, so a failure leaves it unchanged.
bool TryStrToDate(std::string_view S, TDateTime& Value, const TFormatSettings& fs) {
  // Up to three numbers separated by the date separator or common ones.
  int numbers[3] = {0, 0, 0};
  // The lengths matter for the year: "0005" means year 5, while "05" goes through the century
  // window.
  int digits[3] = {0, 0, 0};
  int count = 0;
  size_t i = 0;
  auto isSep = [&](char c) { return c == fs.DateSeparator || c == '/' || c == '-' || c == '.' || c == ' '; };
  while (i < S.size() && S[i] == ' ') ++i;
  while (i < S.size()) {
    if (count == 3) return false;
    if (S[i] < '0' || S[i] > '9') return false;
    int v = 0, n = 0;
    while (i < S.size() && S[i] >= '0' && S[i] <= '9') {
      // Four digits at most, which also keeps v from overflowing.
      if (++n > 4) return false;
      v = v * 10 + (S[i++] - '0');
    }
    numbers[count] = v;
    digits[count++] = n;
    // One separator between numbers, spaces allowed around it.
    size_t before = i;
    while (i < S.size() && S[i] == ' ') ++i;
    // Takes a single separator, so in "1//2" the second slash fails the digit test of the next
    // round.
    if (i < S.size() && S[i] != ' ' && isSep(S[i])) ++i;
    while (i < S.size() && S[i] == ' ') ++i;
    // Nothing was skipped, so the number runs straight into a foreign character, as in "12x".
    if (i == before && i < S.size()) return false;
  }
  if (count < 2) return false;
  int y = 0, m = 0, d = 0, yDigits = 0;
  TDateOrder order = fs.DateOrder();
  if (count == 2) {
    // Day and month only: the current year.
    if (order == doDMY) {
      d = numbers[0];
      m = numbers[1];
    } else {
      m = numbers[0];
      d = numbers[1];
    }
    y = CurrentYear();
    yDigits = 4;
  } else if (order == doDMY) {
    d = numbers[0], m = numbers[1], y = numbers[2], yDigits = digits[2];
  } else if (order == doMDY) {
    m = numbers[0], d = numbers[1], y = numbers[2], yDigits = digits[2];
  } else {
    y = numbers[0], m = numbers[1], d = numbers[2], yDigits = digits[0];
  }
  if (yDigits <= 2) {
    // Two-digit years fall into the century window around the current year.
    int current = CurrentYear();
    int base = current - fs.TwoDigitYearCenturyWindow;
    // With current year 2024 and a window of 50, base is 1974: 80 becomes 1980, while 30 becomes
    // 1930, lies before base and moves on to 2030.
    y += (base / 100) * 100;
    // A window of 0 skips the shift and keeps the year in the current century.
    if (fs.TwoDigitYearCenturyWindow > 0 && y < base) y += 100;
  }
  return TryEncodeDate(y, m, d, Value);
}

bool TryStrToDate(std::string_view S, TDateTime& Value) {
  return TryStrToDate(S, Value, FormatSettings);
}

TDateTime StrToDate(std::string_view S, const TFormatSettings& Settings) {
  TDateTime d;
  if (!TryStrToDate(S, d, Settings)) throw EConvertError("'" + std::string(S) + "' cannot be read as a date");
  return d;
}
TDateTime StrToDate(std::string_view S) {
  return StrToDate(S, FormatSettings);
}

TDateTime StrToDateDef(std::string_view S, TDateTime Default) {
  TDateTime d;
  return TryStrToDate(S, d) ? d : Default;
}

}  // namespace velmora
