#pragma once
// PNG over libpng: writing (screenshots, pictures for the docs, golden
// images of tests) and reading (golden images, icons). Written files are 8-bit
// RGB, non-interlaced, with fixed compression settings, so the same pixels
// give the same bytes. Reading accepts every PNG colour type and depth and
// gives 24-bit pixels: palettes and grey are expanded, 16-bit samples cut
// to 8, alpha dropped. Damaged data raises EInvalidGraphic
// "<source>: <reason>" ("shot.png: the IDAT chunk fails its checksum");
// sizes are limited as for BMP.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/BmpCodec.h"

namespace velmora {

class TBitmap;

bool IsPngData(std::span<const uint8_t> data);

// B, G, R (bytesPerPixel 3) or B, G, R, X (4) rows, top-down, `stride`
// bytes apart.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, ptrdiff_t stride,
                               int bytesPerPixel = 3);
std::vector<uint8_t> EncodePng(const TRgbImage& image);
TRgbImage DecodePng(std::span<const uint8_t> data, const String& sourceName);

// Pictures with straight (not premultiplied) alpha, for icons: rows
// top-down, Width * 4 bytes each, pixels B, G, R, A. Reading gives opaque
// pixels (A = 255) for a PNG without alpha; writing stores 8-bit RGBA.
struct TBgraImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;

  bool Empty() const { return Width <= 0 || Height <= 0; }
  size_t RowBytes() const { return size_t(Width) * 4; }
  uint8_t* Row(int y) { return Pixels.data() + size_t(y) * RowBytes(); }
  const uint8_t* Row(int y) const { return Pixels.data() + size_t(y) * RowBytes(); }
};
std::vector<uint8_t> EncodePngBgra(const uint8_t* pixels, int width, int height, ptrdiff_t stride);
// A side above maxSide is refused before any pixel is read.
TBgraImage DecodePngBgra(std::span<const uint8_t> data, const String& sourceName,
                         int maxSide = int(kMaxImageSide));

// Files. Reading a missing or unreadable file raises EInvalidGraphic
// "<file>: the file does not exist" or "<file>: the file cannot be read:
// <reason>"; writing raises EFCreateError or EWriteError with the reason.
std::vector<uint8_t> ReadImageFile(const String& fileName);
void WriteImageFile(const String& fileName, std::span<const uint8_t> bytes);

// The TBitmap side (pf24bit and pf32bit bitmaps are written as they are;
// other formats through their 24-bit pixels).
std::vector<uint8_t> SavePngToMemory(const TBitmap& bitmap);
void SavePng(const TBitmap& bitmap, const String& fileName);
void LoadPngFromMemory(TBitmap& into, std::span<const uint8_t> data, const String& sourceName);
void LoadPng(TBitmap& into, const String& fileName);

}  // namespace velmora
