#include <gtest/gtest.h>

#include "platform/base/FormatSettings.h"
#include "platform/base/SysUtils.h"

namespace velmora {
namespace {

// The single-digit minute, second and millisecond show whether the formatter pads with zeros.
TDateTime Fixed2024() {
  return EncodeDate(2024, 6, 15) + EncodeTime(14, 5, 9, 7);
}

// Replaces the clock behind Now for one test. The replacement holds for the whole process, so
// TearDown must remove it or later tests would run with the frozen time.
class FixedClock : public testing::Test {
 protected:
  void SetUp() override { SetNowFunction(&Fixed2024); }
  void TearDown() override { SetNowFunction(nullptr); }
};

TEST(Dates, EncodeDecodeAroundTheEpoch) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
  // Covers both ends of the range, 1 January of year 1 and 31 December 9999, as well as the day
  // before the epoch. 59 and 60 are 27 and 28 February 1900.
  for (TDateTime d : {-693593.0, -1.0, 0.0, 59.0, 60.0, 36526.0, 45000.0, 2958465.0}) {
    int y, m, day;
    DecodeDate(d, y, m, day);
    EXPECT_EQ(EncodeDate(y, m, day), d) << d;
  }
  int y, m, d;
  DecodeDate(EncodeDate(2024, 2, 29), y, m, d);
  // Packs the three fields into one number, so a single comparison covers them all: 2024 * 10000 +
  // 2 * 100 + 29.
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240229);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
}

TEST(Dates, CalendarRules) {
  EXPECT_TRUE(IsLeapYear(2000));
  // Divisible by 100 but not by 400, so not a leap year, unlike 2000.
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);  // a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 6, 16)), 1);   // a Sunday
  // This is day -5, where a plain % 7 would give a negative remainder in C++.
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 25)), 2);  // a Monday before the epoch
}

TEST(Dates, Times) {
  // The last millisecond of a day is not exact as a binary fraction, so decoding must neither lose
  // a millisecond nor roll over to 24:00.
  TDateTime t = EncodeTime(23, 59, 59, 999);
  int h, mi, s, ms;
  DecodeTime(t, h, mi, s, ms);
  EXPECT_EQ(h * 10000000 + mi * 100000 + s * 1000 + ms, 235959999);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST_F(FixedClock, FormatAndParseWithSettings) {
  TFormatSettings fs = TFormatSettings::Invariant();
  fs.ShortDateFormat = "dd/mm/yyyy";
  fs.DateSeparator = '.';
  TDateTime d = EncodeDate(2024, 3, 5);
  EXPECT_EQ(DateToStr(d, fs), "05.03.2024");
  EXPECT_EQ(FormatDateTime("d mmmm yy, dddd", d, fs), "5 March 24, Tuesday");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", Fixed2024(), fs), "2024-06-15 14:05:09.007");
  EXPECT_EQ(FormatDateTime("h:mm 'h'", Fixed2024(), fs), "14:05 h") << "m after h means minutes";
  EXPECT_EQ(fs.DateOrder(), doDMY);
  EXPECT_EQ(StrToDate("05.03.2024", fs), d);
  EXPECT_EQ(StrToDate("5.3.2024", fs), d);
  EXPECT_EQ(StrToDate("5/3/2024", fs), d);
  EXPECT_EQ(StrToDate("5.3", fs), d + (EncodeDate(2024, 1, 1) - EncodeDate(2024, 1, 1)))
      << "the current year";
  EXPECT_EQ(StrToDate("5.3.30", fs), EncodeDate(2030, 3, 5));
  EXPECT_EQ(StrToDate("5.3.90", fs), EncodeDate(1990, 3, 5));
  for (const char* bad : {"", "31.02.2024", "1.2.3.4", "x", "12345.1.1", "1..", "1.2.2024x"}) {
    SCOPED_TRACE(bad);
    TDateTime v;
    EXPECT_FALSE(TryStrToDate(bad, v, fs));
  }
  try {
    StrToDate("31.02.2024", fs);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'31.02.2024' cannot be read as a date");
  }
  fs.ShortDateFormat = "yyyy/mm/dd";
  EXPECT_EQ(StrToDate("2024.03.05", fs), d);
  fs.ShortDateFormat = "m/d/yyyy";
  EXPECT_EQ(StrToDate("3/5/2024", fs), d);
}

TEST_F(FixedClock, NowIsReplaceable) {
  EXPECT_EQ(Now(), Fixed2024());
  // Date drops the time of day that Now carries.
  EXPECT_EQ(Date(), EncodeDate(2024, 6, 15));
  EXPECT_EQ(CurrentYear(), 2024);
}

TEST(FormatSettings, OverrideRestores) {
  char before = FormatSettings.DecimalSeparator;
  {
    TFormatSettingsOverride fs;
    // Picks whichever character is not in use, so the setting really changes under any locale.
    fs->DecimalSeparator = before == ',' ? '.' : ',';
    EXPECT_NE(FormatSettings.DecimalSeparator, before);
    EXPECT_EQ(FloatToStr(0.5), std::string("0") + FormatSettings.DecimalSeparator + "5");
  }
  EXPECT_EQ(FormatSettings.DecimalSeparator, before);
}

TEST(FormatSettings, StrftimePatternsBecomeClassicFormats) {
  struct Case {
    const char* pattern;
    const char* format;
    char separator;
  } cases[] = {{"%d.%m.%Y", "dd/mm/yyyy", '.'}, {"%m/%d/%y", "mm/dd/yy", '/'},
               {"%Y-%m-%d", "yyyy/mm/dd", '-'}, {"%e %B %Y", "d mmmm yyyy", 0},
               {"%F", "yyyy/mm/dd", '-'},       {"%", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // Preset to a character no case expects, to prove that the function writes 0 when it finds no
    // separator.
    char separator = 'x';
    EXPECT_EQ(DateFormatFromStrftime(c.pattern, separator), c.format);
    EXPECT_EQ(separator, c.separator);
  }
  TFormatSettings fs = TFormatSettings::Invariant();
  char separator;
  fs.ShortDateFormat = DateFormatFromStrftime("%d.%m.%Y", separator);
  fs.DateSeparator = separator;
  EXPECT_EQ(DateToStr(EncodeDate(2024, 12, 1), fs), "01.12.2024");
}

TEST(FormatSettings, FromTheCLibraryLocale) {
  TFormatSettings c = TFormatSettings::FromLocale("C");
  EXPECT_EQ(c.DecimalSeparator, '.');
  EXPECT_EQ(c.LongMonthNames[0], "January");
  EXPECT_EQ(c.ShortDayNames[0], "Sun");
  // An unknown locale name gives the invariant settings and does not fail.
  TFormatSettings unknown = TFormatSettings::FromLocale("xx_NOWHERE.UTF-8");
  EXPECT_EQ(unknown.ShortDateFormat, TFormatSettings::Invariant().ShortDateFormat);
  // A real national locale, when the machine has one installed.
  TFormatSettings de = TFormatSettings::FromLocale("de_DE.UTF-8");
  // Without the German locale the decimal separator is not a comma, and these checks are skipped.
  if (de.DecimalSeparator == ',') {
    EXPECT_EQ(de.DateSeparator, '.');
    EXPECT_EQ(de.DateOrder(), doDMY);
    EXPECT_EQ(de.LongMonthNames[2], "M\xC3\xA4rz");
    // German weeks begin on Monday, so 0 means Monday here, whereas ShortDayNames starts with
    // Sunday.
    EXPECT_EQ(de.FirstDayOfWeek, 0);
  }
}

}  // namespace
}  // namespace velmora
