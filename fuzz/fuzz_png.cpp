// Feeds arbitrary bytes to the PNG reader: it must refuse or decode, never
// crash, and what decodes must write and read again to the same pixels.
#include <cstddef>
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/graphics/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const velmora::TRgbImage image = velmora::DecodePng({data, size}, "fuzz.png");
    if (!image.Empty() && image.Pixels.size() <= (size_t(1) << 20) &&
        velmora::DecodePng(velmora::EncodePng(image), "").Pixels != image.Pixels)
      __builtin_trap();
  } catch (const velmora::EInvalidGraphic&) {
  } catch (const velmora::EOutOfResources&) {
  }
  return 0;
}
