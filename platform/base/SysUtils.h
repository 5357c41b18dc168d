#pragma once
// String and number conversions with the classic rules, text helpers and
// date/time basics. Text is UTF-8; case rules are ASCII; positions are 1-based.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

namespace velmora {

// Integers. StrToInt accepts leading blanks and tabs, an optional sign, then
// decimal digits or '$' / "0x" / "0X" followed by hex digits (hex gives the
// bit pattern: "$FFFFFFFF" is -1). Trailing characters, an empty text or a
// value outside the type's range raise EConvertError
// "'text' is not a valid integer value".
std::string IntToStr(int64_t Value);
std::string UIntToStr(uint64_t Value);
int StrToInt(std::string_view S);
int64_t StrToInt64(std::string_view S);
int StrToIntDef(std::string_view S, int Default);
int64_t StrToInt64Def(std::string_view S, int64_t Default);
bool TryStrToInt(std::string_view S, int& Value);
bool TryStrToInt64(std::string_view S, int64_t& Value);
// Upper-case hex, at least Digits digits ("IntToHex(255, 4)" = "00FF"). A
// 32-bit argument shows its 32-bit pattern (IntToHex(clBtnFace, 8) =
// "8000000F"), a 64-bit one its 64-bit pattern.
std::string IntToHex(uint64_t Value, int Digits = 1);
std::string IntToHex(int64_t Value, int Digits = 1);
std::string IntToHex(int Value, int Digits = 1);
std::string IntToHex(unsigned Value, int Digits = 1);

// Floats. StrToFloat reads an optional sign, digits with the decimal
// separator, an optional exponent (E or e), surrounded by spaces; it raises
// EConvertError "'text' is not a valid floating point value".
// FloatToStr writes the shortest general form of 15 significant digits.
std::string FloatToStr(double Value);
std::string FloatToStr(double Value, const TFormatSettings& Settings);
double StrToFloat(std::string_view S);
double StrToFloat(std::string_view S, const TFormatSettings& Settings);
double StrToFloatDef(std::string_view S, double Default);
bool TryStrToFloat(std::string_view S, double& Value);
bool TryStrToFloat(std::string_view S, double& Value, const TFormatSettings& Settings);

enum TFloatFormat : int { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// ffFixed: Digits decimals; ffNumber: with thousand separators; ffGeneral:
// Precision significant digits, shortest form; ffCurrency: CurrencyString and
// CurrencyFormat/NegCurrFormat with Digits decimals.
std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits,
                        const TFormatSettings& Settings);
// Format strings with up to three sections "positive;negative;zero", '0' and
// '#' digit placeholders, '.' decimal point, ',' thousand separator, E+/E-
// exponents, quoted literals; other characters are copied.
std::string FormatFloat(std::string_view Format, double Value);
std::string FormatFloat(std::string_view Format, double Value, const TFormatSettings& Settings);
// Rounds to nearest with ties to even (the classic Round).
int64_t Round(double Value);
int64_t Trunc(double Value);

// Booleans: "True"/"False" (UseBoolStrs) or "-1"/"0".
std::string BoolToStr(bool Value, bool UseBoolStrs = false);
// Accepts True/False (any case), or a number (0 = false).
bool StrToBool(std::string_view S);
bool TryStrToBool(std::string_view S, bool& Value);
bool StrToBoolDef(std::string_view S, bool Default);

// Text. Trim removes characters <= ' ' (spaces and control characters).
std::string Trim(std::string_view S);
std::string TrimLeft(std::string_view S);
std::string TrimRight(std::string_view S);
std::string UpperCase(std::string_view S);
std::string LowerCase(std::string_view S);
// Compare: < 0, 0, > 0. CompareText ignores ASCII case.
int CompareStr(std::string_view S1, std::string_view S2);
int CompareText(std::string_view S1, std::string_view S2);
bool SameText(std::string_view S1, std::string_view S2);
bool SameStr(std::string_view S1, std::string_view S2);
// Case rules beyond ASCII: letters of every script change case as the
// C library's Unicode tables say, but only where the UTF-8 length stays the
// same (so positions and lengths never move); invalid UTF-8 is kept as is.
std::string AnsiUpperCase(std::string_view S);
std::string AnsiLowerCase(std::string_view S);
int AnsiCompareText(std::string_view S1, std::string_view S2);
bool AnsiSameText(std::string_view S1, std::string_view S2);
// 1-based position of Substr in S, 0 when absent (an empty Substr gives 0).
int Pos(std::string_view Substr, std::string_view S, int Offset = 1);
// Count characters from the 1-based Index; clamped to the text.
std::string Copy(std::string_view S, int Index, int Count);
// Removes Count characters at the 1-based Index (clamped).
void Delete(std::string& S, int Index, int Count);
// Inserts Source before the 1-based Index (clamped).
void Insert(std::string_view Source, std::string& S, int Index);
std::string StringOfChar(char C, int Count);

enum TReplaceFlag : int { rfReplaceAll = 1, rfIgnoreCase = 2 };
// Flags: a combination of TReplaceFlag values.
std::string StringReplace(std::string_view S, std::string_view OldPattern, std::string_view NewPattern,
                          int Flags);
// 'text' with inner quotes doubled.
std::string QuotedStr(std::string_view S);
// A text for a message: whole when it is short, else its first Max bytes,
// "..." and its length, so that a long value never fills a message.
std::string ShortText(std::string_view S, size_t Max = 48);
std::string AnsiQuotedStr(std::string_view S, char Quote);
// Removes the surrounding quotes and undoubles inner ones; text that does not
// start with Quote is returned as is.
std::string AnsiDequotedStr(std::string_view S, char Quote);
bool StartsText(std::string_view SubText, std::string_view Text);
bool EndsText(std::string_view SubText, std::string_view Text);
bool StartsStr(std::string_view SubText, std::string_view Text);
bool EndsStr(std::string_view SubText, std::string_view Text);
// Splits at every Delimiter (empty fields kept).
std::vector<std::string> SplitString(std::string_view S, char Delimiter);
// Inserts ThousandSeparator into a run of digits ("1234567" -> "1,234,567").
std::string GroupDigitsText(std::string_view Digits, char Separator);

// printf-like formatting of the classic subset: %d %u %x %X %s %f %g %e %n
// %m %p %%, with flags '-', width, ".precision" and '*'. Arguments are typed
// (TVarRec-like). A mismatch or missing argument raises EConvertError
// "Format 'fmt' invalid or incompatible with argument".
class TFormatArg {
 public:
  TFormatArg(int v) : kind_(kInt), i_(v) {}
  TFormatArg(long v) : kind_(kInt), i_(v) {}
  TFormatArg(long long v) : kind_(kInt), i_(v) {}
  TFormatArg(unsigned v) : kind_(kInt), i_(v) {}
  TFormatArg(unsigned long v) : kind_(kInt), i_(static_cast<int64_t>(v)) {}
  TFormatArg(unsigned long long v) : kind_(kInt), i_(static_cast<int64_t>(v)) {}
  TFormatArg(double v) : kind_(kFloat), d_(v) {}
  TFormatArg(const char* v) : kind_(kString), s_(v ? v : "") {}
  TFormatArg(std::string_view v) : kind_(kString), s_(v) {}
  TFormatArg(const std::string& v) : kind_(kString), s_(v) {}
  TFormatArg(char v) : kind_(kString), s_(1, v) {}
  TFormatArg(const void* v) : kind_(kPointer), i_(static_cast<int64_t>(reinterpret_cast<intptr_t>(v))) {}

  enum Kind { kInt, kFloat, kString, kPointer };
  Kind kind_;
  int64_t i_ = 0;
  double d_ = 0;
  std::string s_;
};
std::string Format(std::string_view Fmt, const std::vector<TFormatArg>& Args);
std::string Format(std::string_view Fmt, const std::vector<TFormatArg>& Args,
                   const TFormatSettings& Settings);
template <class... A>
std::string Fmt(std::string_view fmt, A&&... args) {
  return Format(fmt, std::vector<TFormatArg>{TFormatArg(std::forward<A>(args))...});
}

// Dates and times. TDateTime counts days since 1899-12-30; the fraction is
// the time of day. Invalid dates raise EConvertError.
using TDateTime = double;
constexpr TDateTime NoDate = 0;

bool IsLeapYear(int Year);
int DaysInMonth(int Year, int Month);
bool IsValidDate(int Year, int Month, int Day);
// Raises EConvertError "Invalid argument to date encode".
TDateTime EncodeDate(int Year, int Month, int Day);
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date);
void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day);
// Raises EConvertError "Invalid argument to time encode".
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time);
void DecodeTime(TDateTime Time, int& Hour, int& Min, int& Sec, int& MSec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime Date);
TDateTime Date();  // today, no time part
TDateTime Time();  // the time of day
TDateTime Now();
// The clock the three above read; tests may replace it (nullptr: the system clock).
using TNowFunction = TDateTime (*)();
void SetNowFunction(TNowFunction Fn);
int CurrentYear();

// Format tokens: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// am/pm ampm, '/' = DateSeparator, ':' = TimeSeparator, "..." and '...'
// literals; c = ShortDateFormat + LongTimeFormat; m after h is minutes.
std::string FormatDateTime(std::string_view Fmt, TDateTime DateTime);
std::string FormatDateTime(std::string_view Fmt, TDateTime DateTime, const TFormatSettings& Settings);
std::string DateToStr(TDateTime Date);
std::string DateToStr(TDateTime Date, const TFormatSettings& Settings);
std::string TimeToStr(TDateTime Time);
std::string DateTimeToStr(TDateTime DateTime);
// Reads day, month and year in the order of ShortDateFormat, separated by
// DateSeparator (or any of '/', '-', '.', ' '); a missing year is the current
// one; two-digit years follow TwoDigitYearCenturyWindow. Raises
// EConvertError "'text' is not a valid date".
TDateTime StrToDate(std::string_view S);
TDateTime StrToDate(std::string_view S, const TFormatSettings& Settings);
bool TryStrToDate(std::string_view S, TDateTime& Value);
bool TryStrToDate(std::string_view S, TDateTime& Value, const TFormatSettings& Settings);
TDateTime StrToDateDef(std::string_view S, TDateTime Default);

// The system's error text for an errno value.
std::string SysErrorMessage(int ErrorCode);

}  // namespace velmora
