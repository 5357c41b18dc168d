#include "demo/Screenshot.h"

#include "platform/graphics/PngCodec.h"

namespace velmora {

void WriteWindowPng(HWND hwnd, const String& fileName) {
  FlushWindowSurfaces();
  TPixelImage image = CaptureWindow(hwnd);
  // 0x00RRGGBB words are B, G, R, X bytes in memory.
  auto png = EncodePng(reinterpret_cast<const uint8_t*>(image.Pixels.data()), image.Width, image.Height,
                       static_cast<ptrdiff_t>(image.Width) * 4, 4);
  WriteImageFile(fileName, png);
}

}  // namespace velmora
