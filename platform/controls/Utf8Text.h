#pragma once
// UTF-8 helpers of the text controls: positions are byte offsets that never
// fall inside a character, and text from outside (the clipboard, form data,
// messages) is made valid before it is stored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::utf8 {

// The length of the well-formed sequence at s[i], or 0 when it is malformed
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate,
// a value above U+10FFFF).
size_t SequenceLength(std::string_view s, size_t i);
// The text with every malformed sequence replaced by U+FFFD.
std::string Sanitize(std::string_view s);
// The next and previous character boundary (clamped to the text).
size_t Next(std::string_view s, size_t pos);
size_t Prev(std::string_view s, size_t pos);
// The code point at pos (malformed: U+FFFD) and its encoding.
char32_t At(std::string_view s, size_t pos);
std::string Encode(char32_t cp);
// Characters (code points) in the text, and the bytes of its first n characters.
size_t Count(std::string_view s);
size_t BytesOfChars(std::string_view s, size_t chars);

}  // namespace velmora::utf8
