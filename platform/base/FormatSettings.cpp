// FormatSettings from the C library's locale, read through a private locale
// object (newlocale / nl_langinfo_l) so the program's global locale is never
// changed.
#include "platform/base/FormatSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

namespace velmora {

// Translates a strftime date pattern: "%d.%m.%Y" gives "dd/mm/yyyy" with '.' as DateSeparator. In
// the result '/' stands for the separator, whichever character it is. DateSeparator becomes 0 when
// the pattern has none, and unknown specifiers are dropped.
std::string DateFormatFromStrftime(const std::string& Pattern, char& DateSeparator) {
  std::string out;
  char separator = 0;
  for (size_t i = 0; i < Pattern.size(); ++i) {
    char c = Pattern[i];
    if (c != '%') {
      // The first literal other than a space is taken as the separator; different literals after
      // it are copied unchanged.
      if (!separator && c != ' ') separator = c;
      out += (c == separator) ? '/' : c;
      continue;
    }
    if (++i >= Pattern.size()) break;
    char f = Pattern[i];
    // Modifiers are skipped, so "%-d" and "%Od" translate like "%d".
    if (f == 'E' || f == 'O' || f == '-') {
      if (++i >= Pattern.size()) break;
      f = Pattern[i];
    }
    switch (f) {
      case 'd':
        out += "dd";
        break;
      case 'e':
        out += "d";
        break;
      case 'm':
        out += "mm";
        break;
      case 'y':
        out += "yy";
        break;
      case 'Y':
        out += "yyyy";
        break;
      case 'b':
      case 'h':
        out += "mmm";
        break;
      case 'B':
        out += "mmmm";
        break;
      case 'a':
        out += "ddd";
        break;
      case 'A':
        out += "dddd";
        break;
      case 'D':
        out += "mm/dd/yy";
        // The expanded forms contain separators of their own, which count only if none came
        // earlier.
        if (!separator) separator = '/';
        break;
      case 'F':
        out += "yyyy/mm/dd";
        if (!separator) separator = '-';
        break;
      default:
        break;
    }
  }
  DateSeparator = separator;
  return out;
}

namespace {

// Copies the text, because the C library's string belongs to the locale object and must not be
// used after freelocale.
std::string Info(locale_t loc, nl_item item) {
  const char* s = nl_langinfo_l(item, loc);
  return s ? s : "";
}

// A one-byte separator; multi-byte ones (a narrow no-break space) become
// `multi`, empty ones `fallback`.
char SingleChar(const std::string& s, char fallback, char multi) {
  if (s.empty()) return fallback;
  // The range test rejects a lone byte from an 8-bit character set, such as 0xA0, which would not
  // be valid UTF-8 by itself.
  if (s.size() == 1 && static_cast<unsigned char>(s[0]) < 0x80) return s[0];
  return multi;
}

void ConvertDateFormat(const std::string& pattern, TFormatSettings& fs) {
  char separator = 0;
  std::string out = DateFormatFromStrftime(pattern, separator);
  // A pattern without both day and month is ignored, leaving format and separator as they were.
  if (out.find('d') != std::string::npos && out.find('m') != std::string::npos) {
    fs.ShortDateFormat = out;
    if (separator) fs.DateSeparator = separator;
  }
}

// Needs fs.TimeSeparator to be set already: with '.', "%H.%M.%S" becomes "hh:nn:ss". Unhandled
// specifiers are dropped, so "%r" alone gives an empty string.
std::string ConvertTimeFormat(const std::string& pattern, TFormatSettings& fs) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c != '%') {
      if (c == fs.TimeSeparator) {
        out += ':';
      } else {
        out += c;
      }
      continue;
    }
    if (++i >= pattern.size()) break;
    switch (pattern[i]) {
      case 'H':
        out += "hh";
        break;
      case 'I':
        out += "hh";
        break;
      case 'M':
        // Minutes are "nn" because "mm" is the month in the date formats.
        out += "nn";
        break;
      case 'S':
        out += "ss";
        break;
      case 'p':
        out += "ampm";
        break;
      case 'T':
        out += "hh:nn:ss";
        break;
      case 'R':
        out += "hh:nn";
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace

// Initialised before ordinary start-up code of other files, which may read it.
__attribute__((init_priority(200))) TFormatSettings FormatSettings = TFormatSettings::FromLocale();

// The first day, month or year letter decides: "dd/mm/yyyy" gives doDMY. Setting bit 0x20 makes
// ASCII letters lower case, and a format with none of the three counts as doMDY.
TDateOrder TFormatSettings::DateOrder() const {
  for (char c : ShortDateFormat) {
    char l = static_cast<char>(c | 0x20);
    if (l == 'd') return doDMY;
    if (l == 'm') return doMDY;
    if (l == 'y') return doYMD;
  }
  return doMDY;
}

TFormatSettings TFormatSettings::Invariant() {
  return TFormatSettings();
}

// Starts from the defaults and overwrites what the locale supplies, so an unknown locale name
// simply returns the defaults. An empty name selects the locale from the environment.
TFormatSettings TFormatSettings::FromLocale(const std::string& LocaleName) {
  TFormatSettings fs;
  locale_t loc = newlocale(LC_ALL_MASK, LocaleName.c_str(), static_cast<locale_t>(0));
  if (!loc) return fs;
  // The C locale (and C.UTF-8) keeps the invariant defaults.
  if (Info(loc, D_FMT) == "%m/%d/%y" && Info(loc, THOUSEP).empty()) {
    freelocale(loc);
    return fs;
  }
  fs.DecimalSeparator = SingleChar(Info(loc, RADIXCHAR), '.', '.');
  // Depends on DecimalSeparator from the line above, so that the fallback differs from it: '.'
  // beside a decimal comma, otherwise ','. A multi-byte separator becomes a plain space.
  fs.ThousandSeparator = SingleChar(Info(loc, THOUSEP), fs.DecimalSeparator == ',' ? '.' : ',', ' ');
  std::string currency = Info(loc, CRNCYSTR);
  if (!currency.empty()) {
    // '-' before the amount, '+' after, '.' in place of the decimal point.
    bool after = currency[0] == '+';
    // The first character only marks the position. "+€" with a separating space gives
    // CurrencyString "€", CurrencyFormat 3 and NegCurrFormat 8.
    fs.CurrencyString = currency.substr(1);
    int sepBySpace = *nl_langinfo_l(__P_SEP_BY_SPACE, loc);
    fs.CurrencyFormat = (after ? 1 : 0) + (sepBySpace == 1 ? 2 : 0);
    fs.NegCurrFormat = after ? (sepBySpace == 1 ? 8 : 5) : (sepBySpace == 1 ? 9 : 1);
    int frac = *nl_langinfo_l(__FRAC_DIGITS, loc);
    // A locale that leaves the count unspecified reports CHAR_MAX, which this range test rejects.
    if (frac >= 0 && frac <= 4) fs.CurrencyDecimals = frac;
  }
  std::string timeSep = Info(loc, T_FMT);
  for (size_t i = 0; i + 1 < timeSep.size(); ++i) {
    // Takes the character right after a specifier: "%H:%M:%S" gives ':'. "%T" has nothing after
    // it, so the default stays.
    if (timeSep[i] == '%' && i + 2 < timeSep.size() && timeSep[i + 2] != '%') {
      fs.TimeSeparator = timeSep[i + 2];
      break;
    }
  }
  ConvertDateFormat(Info(loc, D_FMT), fs);
  // Must follow the search for TimeSeparator above, which ConvertTimeFormat compares against.
  std::string longTime = ConvertTimeFormat(Info(loc, T_FMT), fs);
  if (!longTime.empty()) fs.LongTimeFormat = longTime;
  // Unlike the month and day names, these are assigned even when empty, as in many locales with a
  // 24-hour clock.
  fs.TimeAMString = Info(loc, AM_STR);
  fs.TimePMString = Info(loc, PM_STR);
  for (int i = 0; i < 12; ++i) {
    std::string l = Info(loc, static_cast<nl_item>(MON_1 + i));
    std::string s = Info(loc, static_cast<nl_item>(ABMON_1 + i));
    if (!l.empty()) fs.LongMonthNames[static_cast<size_t>(i)] = l;
    if (!s.empty()) fs.ShortMonthNames[static_cast<size_t>(i)] = s;
  }
  for (int i = 0; i < 7; ++i) {
    std::string l = Info(loc, static_cast<nl_item>(DAY_1 + i));
    std::string s = Info(loc, static_cast<nl_item>(ABDAY_1 + i));
    if (!l.empty()) fs.LongDayNames[static_cast<size_t>(i)] = l;
    if (!s.empty()) fs.ShortDayNames[static_cast<size_t>(i)] = s;
  }
  // glibc counts the first weekday from Sunday = 1.
  int first = *nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, loc);
  // Shifts to Monday = 0: Sunday (1) gives 6 and Monday (2) gives 0.
  if (first >= 1 && first <= 7) fs.FirstDayOfWeek = (first + 5) % 7;
  freelocale(loc);
  return fs;
}

// Replaces the whole global object, so changes the program made to single fields are lost.
void GetFormatSettings() {
  FormatSettings = TFormatSettings::FromLocale();
}

}  // namespace velmora
