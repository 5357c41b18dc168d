// Form data from outside must never crash: the parser either raises EReadError
// or gives a tree whose canonical text reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/streaming/FormTree.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    String once = WriteFormText(ParseFormText(text));
    String twice = WriteFormText(ParseFormText(once));
    if (once != twice) std::abort();
  } catch (const EReadError&) {
  }
  return 0;
}
