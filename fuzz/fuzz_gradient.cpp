// Gradient data strings from skin files: the parser must either fill the
// array or raise EConvertError, and painting whatever it produced must stay
// inside a small bitmap's pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/qGradient.h"
#include "platform/base/Exceptions.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the rectangle; the rest is the text.
  const uint8_t shape = size > 0 ? data[0] : 0;
  std::string text(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  TqGradArray arr;
  try {
    ParseGradientData(text, arr);
  } catch (const EConvertError&) {
    // Groups before the bad field are filled; the array is still paintable.
  }
  constexpr int w = 13, h = 9;
  constexpr ptrdiff_t stride = 40;  // w * 3 rounded up to 4 bytes
  std::vector<uint8_t> pixels(size_t(stride) * h + 16, 0xA5);
  TqPixelView24 view{pixels.data(), stride, w, h};
  TRect r{int(shape & 3) - 1, int((shape >> 2) & 3) - 1, w + 1 - int((shape >> 4) & 7),
          h + 1 - int((shape >> 6) & 3)};
  PaintGradient(view, r, arr);
  // The guard bytes after the last row stay untouched.
  for (size_t i = size_t(stride) * h; i < pixels.size(); ++i)
    if (pixels[i] != 0xA5) __builtin_trap();
  return 0;
}
