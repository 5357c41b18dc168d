// Dates: TDateTime is days since 1899-12-30 plus the time as a fraction.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

constexpr int64_t kEpochDay = 693594;  // DayNumber of 1899-12-30, TDateTime 0

// Days since 0001-01-01 (day 1) in the proleptic Gregorian calendar.
int64_t DayNumber(int y, int m, int d) {
  static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int64_t yy = y - 1;
  // The divisions count the leap days of the years before y. The leap day of y itself is added
  // below, once February is past.
  int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + before[m - 1] + d;
  if (m > 2 && IsLeapYear(y)) ++days;
  return days;
}

// Null means the system clock. Date, Time and CurrentYear follow this setting too, since they go
// through Now.
TNowFunction gNow = nullptr;

TDateTime SystemNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  time_t secs = ts.tv_sec;
  localtime_r(&secs, &local);
  TDateTime d = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  // tm_sec can be 60 in a leap second, which EncodeTime would reject with an exception, so it is
  // held at 59.
  return d + EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                        static_cast<int>(ts.tv_nsec / 1000000));
}

}  // namespace

bool IsLeapYear(int Year) {
  return (Year % 4 == 0) && (Year % 100 != 0 || Year % 400 == 0);
}

int DaysInMonth(int Year, int Month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Month < 1 || Month > 12) return 0;
  return days[Month - 1] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
}

bool IsValidDate(int Year, int Month, int Day) {
  return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 &&
         Day <= DaysInMonth(Year, Month);
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date) {
  if (!IsValidDate(Year, Month, Day)) return false;
  Date = static_cast<double>(DayNumber(Year, Month, Day) - kEpochDay);
  return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
  TDateTime d;
  if (!TryEncodeDate(Year, Month, Day, d))
    throw EConvertError(IntToStr(Year) + "-" + IntToStr(Month) + "-" + IntToStr(Day) +
                        " is no day of the calendar");
  return d;
}

void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day) {
  // Truncates towards zero, and DecodeTime takes the fraction without its sign, so -1.25 is
  // 1899-12-29 at 06:00.
  int64_t days = static_cast<int64_t>(std::trunc(Date)) + kEpochDay;  // day 1 = 0001-01-01
  // A date outside years 1 to 9999 gives zero for all three parts and no exception.
  if (days < 1 || days > DayNumber(9999, 12, 31)) {
    Year = Month = Day = 0;
    return;
  }
  // Civil-from-days over 400-year cycles.
  int64_t n = days - 1;
  int64_t y400 = n / 146097;
  n %= 146097;
  // The last day of a 400-year cycle gives 146096 / 36524 = 4; the cap keeps it in the fourth
  // century.
  int64_t y100 = std::min<int64_t>(n / 36524, 3);
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n %= 1461;
  // The same cap for the last day of a leap year: 1460 / 365 = 4 becomes 3, leaving n = 365, the
  // 366th day.
  int64_t y1 = std::min<int64_t>(n / 365, 3);
  n -= y1 * 365;
  Year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  // n is now the zero-based day of the year; whole months are taken off until the rest fits.
  Month = 1;
  while (n >= DaysInMonth(Year, Month)) n -= DaysInMonth(Year, Month++);
  Day = static_cast<int>(n) + 1;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time) {
  if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
    return false;
  // Milliseconds as a fraction of a day: 06:00 is 21600000 / 86400000 = 0.25.
  Time = (((Hour * 60.0 + Min) * 60.0 + Sec) * 1000.0 + MSec) / 86400000.0;
  return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
  TDateTime t;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, t))
    throw EConvertError(IntToStr(Hour) + ":" + IntToStr(Min) + ":" + IntToStr(Sec) + "." + IntToStr(MSec) +
                        " is no time of day");
  return t;
}

void DecodeTime(TDateTime Time, int& Hour, int& Min, int& Sec, int& MSec) {
  double frac = std::fabs(Time - std::trunc(Time));
  int64_t ms = static_cast<int64_t>(std::llround(frac * 86400000.0));
  // Rounding can reach a full day; the limit gives 23:59:59.999 instead of hour 24.
  if (ms >= 86400000) ms = 86399999;
  Hour = static_cast<int>(ms / 3600000);
  Min = static_cast<int>(ms / 60000 % 60);
  Sec = static_cast<int>(ms / 1000 % 60);
  MSec = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime Date) {
  // 1899-12-30 (day 0) was a Saturday.
  int64_t d = static_cast<int64_t>(std::trunc(Date));
  // Sunday is 1 and Saturday 7. Adding 7 is needed because % keeps the sign: for d = -1, -2
  // becomes 5 and the result is 6, Friday.
  return static_cast<int>(((d - 1) % 7 + 7) % 7) + 1;
}

TDateTime Now() {
  return gNow ? gNow() : SystemNow();
}
TDateTime Date() {
  return std::trunc(Now());
}
TDateTime Time() {
  // Reads the clock once, so both terms below belong to the same moment.
  TDateTime n = Now();
  return n - std::trunc(n);
}
void SetNowFunction(TNowFunction Fn) {
  gNow = Fn;
}

int CurrentYear() {
  int y, m, d;
  DecodeDate(Now(), y, m, d);
  return y;
}

}  // namespace velmora
