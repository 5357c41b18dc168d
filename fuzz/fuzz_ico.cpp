// Feeds arbitrary bytes to the icon reader: it must refuse or decode, never
// crash; what decodes must write and read again to the same pixels, and
// draw at its own size and scaled.
#include <cstddef>
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/graphics/IconCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TIcon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  try {
    TIcon icon;
    icon.LoadFromBytes({data, size}, "fuzz.ico");
    const std::vector<TIconImage> back = DecodeIco(EncodeIco(icon.Images()), "");
    if (back.size() != icon.Images().size()) __builtin_trap();
    for (size_t i = 0; i < back.size(); ++i)
      if (back[i].Pixels != icon.Images()[i].Pixels) __builtin_trap();
    TBitmap target(40, 40);
    for (int side : {16, 7, 40}) DrawIconEx(target.Canvas().Handle(), 0, 0, icon.Handle(), side, side);
  } catch (const EInvalidGraphic&) {
  } catch (const EOutOfResources&) {
  }
  return 0;
}
