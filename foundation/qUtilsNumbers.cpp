// Number texts of qUtils, with the locale's separators.
#include "foundation/qUtils.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool IsNumberText(std::string_view text, double* value) {
  const char decimal = FormatSettings.DecimalSeparator;
  for (char c : text)
    if (!IsDigit(c) && c != '+' && c != '-' && c != 'E' && c != 'e' && c != decimal) return false;
  double v = 0;
  if (!TryStrToFloat(text, v)) return false;
  if (value) *value = v;
  return true;
}

String GroupDigits(std::string_view numberText, bool useSeparators) {
  if (!useSeparators) return String(numberText);
  std::size_t start = 0;
  if (start < numberText.size() && (numberText[start] == '+' || numberText[start] == '-')) ++start;
  std::size_t end = start;
  while (end < numberText.size() && IsDigit(numberText[end])) ++end;

  const std::string_view digits = numberText.substr(start, end - start);
  const char separator = FormatSettings.ThousandSeparator;
  String out(numberText.substr(0, start));
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before every digit that starts a group of three
    // counted from the right, never before the first digit.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(separator);
    out.push_back(digits[i]);
  }
  out.append(numberText.substr(end));
  return out;
}

}  // namespace velmora
