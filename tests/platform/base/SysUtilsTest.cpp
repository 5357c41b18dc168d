#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/SysUtils.h"

namespace velmora {
namespace {

// value counts only when ok is true.
struct IntCase {
  const char* text;
  bool ok;
  int value;
};

TEST(StrToInt, ClassicRules) {
  const IntCase cases[] = {
      {"0", true, 0},
      {"123", true, 123},
      {"-45", true, -45},
      {"+7", true, 7},
      {"  12", true, 12},
      {"\t-3", true, -3},
      {"$FF", true, 255},
      {"$ff", true, 255},
      {"0x10", true, 16},
      {"0X1a", true, 26},
      {"-$10", true, -16},
      {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$100000000", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"12 ", false, 0},
      {"1 2", false, 0},
      {"abc", false, 0},
      {"12a", false, 0},
      {"1.5", false, 0},
      {"--1", false, 0},
      {"$G", false, 0},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.text);
    int v = 99;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok);
    if (c.ok) {
      EXPECT_EQ(v, c.value);
      EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
      EXPECT_EQ(v, 99) << "a failed conversion leaves the value alone";
      EXPECT_EQ(StrToIntDef(c.text, -7), -7);
      try {
        StrToInt(c.text);
        ADD_FAILURE() << "no exception";
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + std::string(c.text) + "' is not a whole number");
      }
    }
  }
}

TEST(StrToInt, Int64Range) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  // The same bit-pattern rule at 64 bits: sixteen F digits are -1.
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(StrToInt64Def("x", 5), 5);
}

TEST(IntToText, DecimalAndHex) {
  EXPECT_EQ(IntToStr(-12), "-12");
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
  // The second argument is a minimum width: short values are padded with zeros, longer ones are
  // not cut.
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(0, 1), "0");
  EXPECT_EQ(IntToHex(0xABCDEF, 2), "ABCDEF");
  // A negative number shows all digits of its own type, eight for a 32-bit int and sixteen for
  // int64_t, whatever width was asked for.
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(int32_t{static_cast<int32_t>(0x8000000F)}, 8), "8000000F");
  EXPECT_EQ(IntToHex(int64_t{-1}, 2), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(size_t{255}, 1), "FF");
}

struct FloatCase {
  const char* text;
  bool ok;
  double value;
};

TEST(StrToFloat, UsesDecimalSeparator) {
  const FloatCase dot[] = {{"1.5", true, 1.5},  {"-0.25", true, -0.25},  {" 3 ", true, 3},
                           {"1e3", true, 1000}, {"2.5E-2", true, 0.025}, {".5", true, 0.5},
                           {"5.", true, 5},     {"1,5", false, 0},       {"", false, 0},
                           {"1e", false, 0},    {"abc", false, 0},       {"1.2.3", false, 0}};
  for (const FloatCase& c : dot) {
    SCOPED_TRACE(c.text);
    double v = 0;
    EXPECT_EQ(TryStrToFloat(c.text, v, TFormatSettings::Invariant()), c.ok);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value);
    }
  }
  TFormatSettingsOverride fs;
  fs->DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  try {
    StrToFloat("x1");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x1' is not a number");
  }
  EXPECT_EQ(StrToFloatDef("bad", 2.5), 2.5);
}

TEST(FloatToStr, ShortestGeneralForm) {
  TFormatSettingsOverride fs(TFormatSettings::Invariant());
  EXPECT_EQ(FloatToStr(0), "0");
  EXPECT_EQ(FloatToStr(1.5), "1.5");
  EXPECT_EQ(FloatToStr(-2), "-2");
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  // At most 15 significant digits are written, which also hides the binary error of 0.1.
  EXPECT_EQ(FloatToStr(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(FloatToStr(123456789012345.0), "123456789012345");
  // Exponent form begins at 1E15, where the integer part needs 16 digits, and on the small side
  // below 0.0001.
  EXPECT_EQ(FloatToStr(1e15), "1E15");
  EXPECT_EQ(FloatToStr(0.0001), "0.0001");
  EXPECT_EQ(FloatToStr(0.00001), "1E-5");
  EXPECT_EQ(FloatToStr(1.25e-10), "1.25E-10");
  fs->DecimalSeparator = ',';
  EXPECT_EQ(FloatToStr(2.5), "2,5");
}

TEST(FloatFormatting, FixedNumberCurrency) {
  TFormatSettings fs = TFormatSettings::Invariant();
  EXPECT_EQ(FloatToStrF(2.345, ffFixed, 15, 2, fs), "2.35");  // 2.345 is stored as 2.34500000000000019...
  EXPECT_EQ(FloatToStrF(0.125, ffFixed, 15, 2, fs), "0.13");  // exact tie: away from zero
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ(FloatToStrF(-0.001, ffFixed, 15, 2, fs), "0.00");
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 15, 2, fs), "1,234,567.89");
  // The initial negative format uses brackets; format 1 below puts a minus sign before the
  // currency symbol.
  EXPECT_EQ(FloatToStrF(-5, ffCurrency, 15, 2, fs), "($5.00)");
  fs.NegCurrFormat = 1;
  EXPECT_EQ(FloatToStrF(-5, ffCurrency, 15, 2, fs), "-$5.00");
  fs.CurrencyString = "EUR";
  // Format 3 places the currency text after the number, separated by a space.
  fs.CurrencyFormat = 3;
  EXPECT_EQ(FloatToStrF(12.5, ffCurrency, 15, 2, fs), "12.50 EUR");
}

// Up to three sections, split by semicolons, serve positive, negative and zero values. A negative
// section supplies its own sign, so "0.00;(0.00)" turns -2 into (2.00), whereas a single section
// gets a minus added. An optional # drops missing digits together with the blank between them, so
// 5 has no leading space.
TEST(FormatFloat, Sections) {
  TFormatSettings fs = TFormatSettings::Invariant();
  struct Case {
    const char* format;
    double value;
    const char* expected;
  } cases[] = {
      {"0.00", 3.14159, "3.14"},
      {"#.##", 3.1, "3.1"},
      {"#.##", 0.5, ".5"},
      {"0", 2.5, "3"},
      {"000", 7, "007"},
      {"#,##0.00", 1234567.8, "1,234,567.80"},
      {"#,##0", 12, "12"},
      {"### ##0.00", 1234.5, "1 234.50"},
      {"### ##0.00", 5, "5.00"},
      {"### ##0.00;-### ##0.00;0", -1234.5, "-1 234.50"},
      {"### ##0.00;-### ##0.00;0", 0, "0"},
      {"0.00;(0.00)", -2, "(2.00)"},
      {"0.00", -2, "-2.00"},
      {"0.00", -0.001, "0.00"},
      {"\"Total: \"0", 42, "Total: 42"},
      {"0.00E+00", 12345, "1.23E+04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatFloat(c.format, c.value, fs), c.expected);
  }
}

// Ties go to the even neighbour, so 2.5 becomes 2. FormatFloat with "0" gives 3 for the same
// value, so the two are not interchangeable.
TEST(Round, HalfToEven) {
  EXPECT_EQ(Round(0.5), 0);
  EXPECT_EQ(Round(1.5), 2);
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(2.6), 3);
  // Cuts toward zero, not down to -3.
  EXPECT_EQ(Trunc(-2.7), -2);
}

TEST(Booleans, Text) {
  // True is written as -1 unless words are requested; reading accepts both forms.
  EXPECT_EQ(BoolToStr(true), "-1");
  EXPECT_EQ(BoolToStr(false, true), "False");
  EXPECT_TRUE(StrToBool("true"));
  EXPECT_TRUE(StrToBool("-1"));
  EXPECT_FALSE(StrToBool("0"));
  EXPECT_THROW(StrToBool("maybe"), EConvertError);
}

TEST(TextHelpers, TrimCaseCompare) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x "), "  x");
  EXPECT_EQ(UpperCase("abc\xC3\xA4z"), "ABC\xC3\xA4Z");  // ASCII only: UTF-8 bytes untouched
  EXPECT_EQ(LowerCase("ÄBC"), "Äbc");
  EXPECT_TRUE(SameText("TqButton", "TQBUTTON"));
  EXPECT_FALSE(SameText("a", "ab"));
  // Without case, a sorts before b. CompareStr compares the codes, and lower-case a (97) comes
  // after upper-case B (66), so the sign flips.
  EXPECT_LT(CompareText("apple", "Banana"), 0);
  EXPECT_GT(CompareStr("apple", "Banana"), 0);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
}

TEST(TextHelpers, UnicodeCaseKeepsLengths) {
  // The literal is split after \x9F because the following e would otherwise be read as another hex
  // digit of the escape.
  EXPECT_EQ(AnsiUpperCase("stra\xC3\x9F"
                          "e \xC3\xA4 \xD0\xBA\xD0\xBD\xD0\xBE\xD0\xBF\xD0\xBA\xD0\xB0"),
            "STRA\xC3\x9F"
            "E \xC3\x84 \xD0\x9A\xD0\x9D\xD0\x9E\xD0\x9F\xD0\x9A\xD0\x90")
      << "sharp s has no single upper letter and stays";
  EXPECT_EQ(AnsiLowerCase("\xC3\x84"
                          "BC"),
            "\xC3\xA4"
            "bc");
  EXPECT_EQ(AnsiUpperCase("bad \xFF\xC3 tail"), "BAD \xFF\xC3 TAIL") << "invalid UTF-8 is kept";
  // The last two are letters whose other case takes fewer bytes in UTF-8: dotless i would shrink
  // from two to one, capital sharp s from three to two. They must keep their byte length.
  for (const char* s : {"", "x\xE2\x82\xAC", "\xC4\xB1", "\xE1\xBA\x9E"}) {
    EXPECT_EQ(AnsiUpperCase(s).size(), std::string(s).size()) << s;
    EXPECT_EQ(AnsiLowerCase(s).size(), std::string(s).size()) << s;
  }
  EXPECT_TRUE(AnsiSameText("\xD0\x9A\xD0\xBD\xD0\xBE\xD0\xBF\xD0\xBA\xD0\xB0",
                           "\xD0\xBA\xD0\x9D\xD0\x9E\xD0\x9F\xD0\x9A\xD0\x90"));
  EXPECT_LT(AnsiCompareText("a", "B"), 0);
}

TEST(TextHelpers, OneBasedPositions) {
  EXPECT_EQ(Pos("b", "abcb"), 2);
  // The start position is one-based and the result still counts from the beginning of the string,
  // so 0 is free to mean not found.
  EXPECT_EQ(Pos("b", "abcb", 3), 4);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Copy("Hello", 2, 3), "ell");
  // A start below 1 is treated as 1 without shortening the count. A count running past the end is
  // clipped, and a negative one gives an empty string.
  EXPECT_EQ(Copy("Hello", 0, 2), "He");
  EXPECT_EQ(Copy("Hello", 4, 100), "lo");
  EXPECT_EQ(Copy("Hello", 6, 1), "");
  EXPECT_EQ(Copy("Hello", 2, -1), "");
  std::string s = "Hello";
  Delete(s, 2, 2);
  EXPECT_EQ(s, "Hlo");
  // A position beyond the end appends.
  Insert("XY", s, 100);
  EXPECT_EQ(s, "HloXY");
}

TEST(TextHelpers, ReplaceAndQuote) {
  // Matching is case-sensitive unless rfIgnoreCase is given, so the capital X stays.
  EXPECT_EQ(StringReplace("aXbxc", "x", "-", rfReplaceAll), "aXb-c");
  EXPECT_EQ(StringReplace("aXbxc", "x", "-", rfReplaceAll | rfIgnoreCase), "a-b-c");
  // Without rfReplaceAll only the first match is replaced.
  EXPECT_EQ(StringReplace("aaa", "a", "b", 0), "baa");
  EXPECT_EQ(StringReplace("aa", "a", "aa", rfReplaceAll), "aaaa");  // no rescanning of the replacement
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
  EXPECT_EQ(AnsiDequotedStr("'it''s'", '\''), "it's");
  // Text without surrounding quotes comes back unchanged.
  EXPECT_EQ(AnsiDequotedStr("plain", '\''), "plain");
}

TEST(Format, ClassicSubset) {
  TFormatSettingsOverride fs(TFormatSettings::Invariant());
  EXPECT_EQ(Fmt("%d items", 3), "3 items");
  EXPECT_EQ(Fmt("%s property out of range", std::string("TqTrackBar")), "TqTrackBar property out of range");
  EXPECT_EQ(Fmt("Value must be between %d and %d", 0, 100), "Value must be between 0 and 100");
  // For hexadecimal the precision is a minimum number of digits, filled with zeros.
  EXPECT_EQ(Fmt("%.8x", 0xBEEF), "0000BEEF");
  EXPECT_EQ(Fmt("%x", -1), "FFFFFFFF");
  // Without a precision %f writes two decimals, not the six of C's printf.
  EXPECT_EQ(Fmt("%f", 1.5), "1.50");
  EXPECT_EQ(Fmt("%.3f", 2.0), "2.000");
  EXPECT_EQ(Fmt("%g", 0.5), "0.5");
  EXPECT_EQ(Fmt("%u", 7u), "7");
  EXPECT_EQ(Fmt("100%%"), "100%");
  // For strings the precision is a maximum length and the minus sign aligns to the left.
  EXPECT_EQ(Fmt("[%5d|%-5s|%.2s]", 42, "ab", "xyz"), "[   42|ab   |xy]");
  // Arguments can be picked by a zero-based index before the colon.
  EXPECT_EQ(Fmt("%1:s %0:s", "a", "b"), "b a");
  // The star takes the width from the argument list, ahead of the value itself.
  EXPECT_EQ(Fmt("%*d", 4, 7), "   7");
  // Wrong argument type, too few arguments, unknown conversion and a lone percent sign all raise
  // the same exception.
  EXPECT_THROW(Fmt("%d", "text"), EConvertError);
  EXPECT_THROW(Fmt("%d %d", 1), EConvertError);
  EXPECT_THROW(Fmt("%q", 1), EConvertError);
  EXPECT_THROW(Fmt("50%"), EConvertError);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(Conversions, OddInputNeverCrashes) {
  TFormatSettings fs = TFormatSettings::Invariant();
  // Empty sections, unclosed quotes, an exponent without digits and formats hundreds of characters
  // long.
  const std::string formats[] = {"",
                                 ";",
                                 ";;;",
                                 "\"",
                                 "'",
                                 "E+",
                                 "0E+",
                                 "#,##0.0" + std::string(500, '0'),
                                 std::string(300, '0'),
                                 "0.##E-0000",
                                 ".",
                                 ",",
                                 "0;",
                                 ";0"};
  // Covers negative zero, values near the limits of double and the smallest positive one, 5e-324.
  const double values[] = {0, -0.0, 1e308, -1e308, 5e-324, 123.456, -7};
  for (const std::string& f : formats) {
    for (double v : values) EXPECT_NO_THROW(FormatFloat(f, v, fs)) << f;
  }
  for (const char* f : {"%", "%5", "%.", "%-", "%*", "%1:", "%99:d", "%.500f", "%100000d"}) {
    // Either a result or EConvertError is acceptable; any other exception escapes and fails the
    // test.
    try {
      Fmt(f, 1.5);
    } catch (const EConvertError&) {
    }
  }
  // Missing parts, negative parts, and a day and month of zero must all be refused without an
  // exception.
  for (const char* s : {"", "/", "1/", "99999/1/1", "-1/2/3", "1/2/-3", "0/0/0"}) {
    TDateTime d;
    EXPECT_FALSE(TryStrToDate(s, d, fs)) << s;
  }
}

}  // namespace
}  // namespace velmora
