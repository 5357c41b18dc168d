// DrawText over hostile text: any bytes, any flags, any rectangle, never a
// crash or a write outside the bitmap.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/graphics/DC.h"
#include "platform/graphics/TBitmap.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 12) return 0;
  uint32_t format;
  int16_t rect[4];
  std::memcpy(&format, data, 4);
  std::memcpy(rect, data + 4, 8);
  std::string_view text(reinterpret_cast<const char*>(data + 12), size - 12);
  if (text.size() > 4096) text = text.substr(0, 4096);

  static TBitmap* bitmap = [] {
    auto* b = new TBitmap;
    b->SetSize(64, 32);
    return b;
  }();
  TRect r{rect[0], rect[1], rect[2], rect[3]};
  DrawText(bitmap->DCHandle(), text, &r, format);
  return 0;
}
