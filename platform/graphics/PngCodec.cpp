// The PNG codec's TBitmap side.
#include "platform/graphics/PngCodec.h"

#include "platform/graphics/TBitmap.h"

namespace velmora {

// Carries pictures between TBitmap and the PNG codec. Rows of 3 or 4 bytes a pixel are encoded
// straight from the bitmap's memory, and other depths go through an RGB image; loading decodes
// completely before it assigns, so a failed decode never reaches the bitmap.
std::vector<uint8_t> SavePngToMemory(const TBitmap& bitmap) {
  if (bitmap.Empty()) return EncodePng(nullptr, 0, 0, 0);  // raises: PNG has no empty images
  const int bpp = bitmap.BytesPerPixel();
  if (bpp == 3 || bpp == 4)
    return EncodePng(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.Stride(), bpp);
  return EncodePng(RgbImageFromBitmap(bitmap));
}

void SavePng(const TBitmap& bitmap, const String& fileName) {
  WriteImageFile(fileName, SavePngToMemory(bitmap));
}

void LoadPngFromMemory(TBitmap& into, std::span<const uint8_t> data, const String& sourceName) {
  AssignRgbImage(into, DecodePng(data, sourceName));
}

void LoadPng(TBitmap& into, const String& fileName) {
  LoadPngFromMemory(into, ReadImageFile(fileName), fileName);
}

}  // namespace velmora
