// Picture data as form data holds it ([n] [class name] [file stream]) and a
// graphic's own data: either a clear EInvalidGraphic or a graphic whose
// data, written again, reads back to the same size.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/base/Exceptions.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/graphics/TPicture.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  try {
    std::unique_ptr<TGraphic> graphic = ReadPictureData(bytes, "fuzz");
    // An empty graphic writes no data, which reads as no graphic.
    if (graphic && !graphic->Empty()) {
      const TBytes again = WritePictureData(graphic.get());
      std::unique_ptr<TGraphic> copy = ReadPictureData(again, "");
      if (!copy || copy->Width() != graphic->Width() || copy->Height() != graphic->Height()) __builtin_trap();
    }
  } catch (const EInvalidGraphic&) {
  } catch (const EOutOfResources&) {
  }
  // The same bytes as a bitmap's and a JPEG image's own data.
  for (int kind = 0; kind < 2; ++kind) {
    try {
      std::unique_ptr<TGraphic> g;
      if (kind == 0)
        g = std::make_unique<TBitmap>();
      else
        g = std::make_unique<TJPEGImage>();
      ReadGraphicData(*g, bytes, "fuzz");
    } catch (const EInvalidGraphic&) {
    } catch (const EOutOfResources&) {
    }
  }
  return 0;
}
