// Edit masks and the text put through them: any mask compiles, and whatever
// text comes (form data, the clipboard, typing) formats into an edit text of
// exactly one character per position, whose Text formats again into one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/controls/EditMask.h"
#include "platform/controls/Utf8Text.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The mask up to the first NUL, the text after it.
  const std::string all(reinterpret_cast<const char*>(data), size);
  const size_t cut = all.find('\0');
  const std::string mask = all.substr(0, cut);
  const std::string text = cut == std::string::npos ? std::string() : all.substr(cut + 1);
  const TEditMask m(mask, '.', ':');
  const std::string edit = m.EditTextOf(utf8::Sanitize(text));
  if (utf8::Count(edit) != static_cast<size_t>(m.Count())) std::abort();
  if (m.Empty()) return 0;
  const std::string back = m.TextOf(edit);
  if (utf8::Count(m.EditTextOf(back)) != static_cast<size_t>(m.Count())) std::abort();
  (void)m.FirstMissing(edit);
  for (int pos = 0; pos < m.Count(); ++pos) (void)m.Fits(pos, utf8::At(edit, utf8::BytesOfChars(edit, pos)));
  return 0;
}
