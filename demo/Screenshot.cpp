#include "demo/Screenshot.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/OwnedRgn.h"
#include "platform/graphics/PngCodec.h"

namespace velmora {

namespace {

constexpr uint32_t kCutAway = 0xFFFFFF;

void WhitenOutsideRegion(HWND hwnd, TPixelImage& image) {
  TOwnedRgn region(0, 0, 0, 0);
  if (GetWindowRgn(hwnd, region.Get()) == ERROR) return;  // no region: the whole window shows
  std::vector<uint8_t> shown(static_cast<size_t>(image.Width) * image.Height, 0);
  for (const TRect& r : GetRegionRects(region.Get())) {
    const int left = std::max(0, r.Left), right = std::min(image.Width, r.Right);
    for (int y = std::max(0, r.Top); y < std::min(image.Height, r.Bottom); ++y)
      if (left < right) std::fill_n(shown.begin() + ptrdiff_t(y) * image.Width + left, right - left, 1);
  }
  for (size_t i = 0; i < shown.size(); ++i)
    if (!shown[i]) image.Pixels[i] = kCutAway;
}

}  // namespace

TPixelImage WindowPicture(HWND hwnd) {
  FlushWindowSurfaces();
  TPixelImage image = CaptureWindow(hwnd);
  WhitenOutsideRegion(hwnd, image);
  return image;
}

void WriteWindowPng(HWND hwnd, const String& fileName) {
  const TPixelImage image = WindowPicture(hwnd);
  // 0x00RRGGBB words are B, G, R, X bytes in memory.
  auto png = EncodePng(reinterpret_cast<const uint8_t*>(image.Pixels.data()), image.Width, image.Height,
                       static_cast<ptrdiff_t>(image.Width) * 4, 4);
  WriteImageFile(fileName, png);
}

}  // namespace velmora
