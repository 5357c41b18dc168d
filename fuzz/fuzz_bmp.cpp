// Feeds arbitrary bytes to the BMP decoder: it must refuse or decode, never
// crash, read out of bounds or allocate beyond the image limits.
#include <cstddef>
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/graphics/BmpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    velmora::TRgbImage image = velmora::DecodeBmp({data, size}, "fuzz.bmp");
    // What decodes must encode and decode again to the same pixels (checked
    // on smaller images, to keep the runs fast).
    if (!image.Empty() && image.Pixels.size() <= (size_t(1) << 22) &&
        velmora::DecodeBmp(velmora::EncodeBmp24(image), "").Pixels != image.Pixels)
      __builtin_trap();
  } catch (const velmora::EInvalidGraphic&) {
  }
  return 0;
}
