#pragma once
// General routines of the pack: integer and rectangle helpers, word
// extraction from delimited text, files and folders, and the pack's message
// boxes. Texts are byte strings with 1-based positions.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/qConst.h"
#include "platform/base/Types.h"
#include "platform/windows/Messages.h"

namespace velmora {

class TImageList;

// Integers and rectangles.
constexpr int IntMax(int a, int b) noexcept {
  return a > b ? a : b;
}
constexpr int IntMin(int a, int b) noexcept {
  return a < b ? a : b;
}
// The low bound is tested first, so it wins when the bounds are crossed.
constexpr int ClampInt(int value, int low, int high) noexcept {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}
constexpr bool IsInRange(int value, int low, int high) noexcept {
  return low <= value && value <= high;
}
inline void SwapInt(int& a, int& b) noexcept {
  std::swap(a, b);
}
constexpr int RectWidth(const TRect& r) noexcept {
  return r.Right - r.Left;
}
constexpr int RectHeight(const TRect& r) noexcept {
  return r.Bottom - r.Top;
}
constexpr TPoint OffsetPoint(TPoint p, int dx, int dy) noexcept {
  return {p.X + dx, p.Y + dy};
}
constexpr int PickInt(bool condition, int a, int b) noexcept {
  return condition ? a : b;
}
inline String PickStr(bool condition, const String& a, const String& b) {
  return condition ? a : b;
}
inline TImageList* PickImageList(bool condition, TImageList* a, TImageList* b) noexcept {
  return condition ? a : b;
}

// The transparency of two see-through layers laid on each other:
// t2 + t1 * (100 - t2) / 100, rounded to nearest with ties to even.
// Arguments above 100 count as 100.
TPercent SumTransparency(int t1, int t2) noexcept;

// A message record with each value in its own field.
TMessage MakeMessage(uint32_t msg, intptr_t wparam, intptr_t lparam, intptr_t result = 0) noexcept;

// Words. A token is a maximal run of characters outside the delimiter set.
int TokenCount(std::string_view text, const TqCharSet& delimiters);
// Position (1-based) of the first character of the n-th token; 0 when there are fewer.
int TokenStart(int n, std::string_view text, const TqCharSet& delimiters);
// The n-th token (1-based); empty when it does not exist.
String TokenAt(int n, std::string_view text, const TqCharSet& delimiters);
// True when some token equals the word exactly (case-sensitive).
bool HasToken(std::string_view word, std::string_view text, const TqCharSet& delimiters);
// Copies from pos (1-based) up to the next delimiter or the end, and moves pos
// past that one delimiter. A pos beyond the text gives an empty field.
String NextField(std::string_view text, int& pos, const TqCharSet& delimiters);

// Only the space character is trimmed.
String TrimLeftSpaces(std::string_view text);
String TrimRightSpaces(std::string_view text);
String TrimSpaces(std::string_view text);
String RemoveChar(std::string_view text, char c);
// Every occurrence replaced, scanning only the rest of the text after each
// replacement. An empty find text changes nothing.
String ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
String RepeatChar(char c, int count);
// True when every character is one of the blank characters (true for an empty text).
bool IsBlankText(std::string_view text, const TqCharSet& blanks);
bool ContainsAnyChar(std::string_view text, const TqCharSet& chars);
// True when every character is a digit, '+', '-', 'E', 'e' or the locale
// decimal separator and the whole text converts to a floating-point number.
bool IsNumberText(std::string_view text, double* value = nullptr);
// Inserts the locale thousand separator into the integer part when useSeparators
// is set; sign, decimal part and exponent stay as they are.
String GroupDigits(std::string_view numberText, bool useSeparators);

// Files and folders. Both '\' and '/' separate.
// Folder of the running executable, ending with its separator.
String AppFolder();
String WithTrailingBackslash(std::string_view path);
bool FolderExists(std::string_view path);
// False for an empty name or one holding any of < > " [ ] |.
bool IsValidFileName(std::string_view name);
// Rebuild a path component by component from the names the file system holds;
// a component that cannot be found becomes empty.
String LongPathName(std::string_view path);
String ShortPathName(std::string_view path);

// The pack's message boxes, modal, through the platform's dialog service.
void ShowWarning(const String& text);
void ShowAlert();  // ShowWarning("Alert!")
void ShowError(const String& text);
// True only when Yes was chosen.
bool AskConfirmation(const String& text);

}  // namespace velmora
