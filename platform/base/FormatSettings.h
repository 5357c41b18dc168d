#pragma once
// Locale settings for number, currency and date conversions. The global
// FormatSettings is filled from the C library's locale of the environment
// (LC_ALL / LC_NUMERIC / LC_TIME / LC_MONETARY) when the program starts;
// tests install their own with TFormatSettingsOverride.
#include <array>
#include <string>

namespace velmora {

enum TDateOrder : int { doMDY, doDMY, doYMD };

struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';  // a multi-byte locale separator becomes ' '
  std::string CurrencyString = "$";
  int CurrencyFormat = 0;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  int NegCurrFormat = 0;   // 0 "($1)", 1 "-$1", ... 15 "(1 $)" (the classic 16 forms)
  int CurrencyDecimals = 2;
  char DateSeparator = '/';
  char TimeSeparator = ':';
  char ListSeparator = ',';
  std::string ShortDateFormat = "M/d/yyyy";  // d, dd, m, mm, mmm, mmmm, yy, yyyy; '/' = DateSeparator
  std::string LongDateFormat = "dddd, mmmm d, yyyy";
  std::string ShortTimeFormat = "h:nn";
  std::string LongTimeFormat = "h:nn:ss";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> LongMonthNames{"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
  // Index 0 = Sunday, as DayOfWeek 1 = Sunday.
  std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  int FirstDayOfWeek = 6;  // 0 = Monday ... 6 = Sunday
  int TwoDigitYearCenturyWindow = 50;

  // The order of day, month and year in ShortDateFormat.
  TDateOrder DateOrder() const;

  // The built-in defaults above (the "C" locale).
  static TFormatSettings Invariant();
  // From a named C library locale ("" = the environment's, "de_DE.UTF-8");
  // falls back to Invariant() for anything the locale does not provide.
  static TFormatSettings FromLocale(const std::string& LocaleName = "");
};

// The settings every conversion uses by default.
extern TFormatSettings FormatSettings;

// A strftime date pattern ("%d.%m.%Y") as a classic format ("dd/mm/yyyy"),
// with the separator it used ('.'); '/' in the result stands for it.
std::string DateFormatFromStrftime(const std::string& Pattern, char& DateSeparator);

// Reads FormatSettings from the environment's locale again (WM_WININICHANGE).
void GetFormatSettings();

// Installs settings for its lifetime and restores the previous ones:
//   TFormatSettingsOverride fs;  fs->DecimalSeparator = ',';
class TFormatSettingsOverride {
 public:
  TFormatSettingsOverride() : saved_(FormatSettings) {}
  explicit TFormatSettingsOverride(const TFormatSettings& Settings) : saved_(FormatSettings) {
    FormatSettings = Settings;
  }
  ~TFormatSettingsOverride() { FormatSettings = saved_; }
  TFormatSettingsOverride(const TFormatSettingsOverride&) = delete;
  TFormatSettingsOverride& operator=(const TFormatSettingsOverride&) = delete;
  TFormatSettings* operator->() { return &FormatSettings; }
  TFormatSettings& operator*() { return FormatSettings; }

 private:
  TFormatSettings saved_;
};

}  // namespace velmora
