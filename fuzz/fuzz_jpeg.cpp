// Feeds arbitrary bytes to the JPEG decoder, in colour and in grey: it must
// refuse or decode, never crash or end the process.
#include <cstddef>
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/graphics/TJPEGImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (bool grey : {false, true}) {
    try {
      velmora::DecodeJpeg({data, size}, grey, "fuzz.jpg");
    } catch (const velmora::EInvalidGraphic&) {
    }
  }
  return 0;
}
