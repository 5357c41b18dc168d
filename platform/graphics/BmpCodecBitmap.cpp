// The BMP codec's TBitmap side: decoded images into bitmaps and back.
#include <cstring>

#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

// Carries decoded images into a TBitmap and bitmap pixels back to the codec. Reading decodes into
// a separate image first, then stores it as 24-bit and marks the bitmap with the file's own
// format. Writing passes 3-byte rows straight to the encoder and converts other layouts first.
TPixelFormat FormatOf(const TBmpInfo& info) {
  switch (info.BitsPerPixel) {
    case 1:
      return pf1bit;
    case 4:
      return pf4bit;
    case 8:
      return pf8bit;
    case 16:
      return info.Rgb555 ? pf15bit : pf16bit;
    default:
      return pf24bit;
  }
}

}  // namespace

void AssignRgbImage(TBitmap& into, const TRgbImage& image) {
  // Emptying first keeps the format change from converting the old pixels.
  into.SetSize(0, 0);
  into.SetPixelFormat(pf24bit);
  into.SetSize(image.Width, image.Height);
  // A picture of no columns has rows but no pixels to copy (and no scan lines).
  if (!image.Empty())
    for (int y = 0; y < image.Height; ++y) std::memcpy(into.ScanLine(y), image.Row(y), image.RowBytes());
  into.PixelsChanged();
}

TRgbImage RgbImageFromBitmap(const TBitmap& bitmap) {
  TRgbImage image;
  image.Width = bitmap.Width();
  image.Height = bitmap.Height();
  image.Pixels.resize(image.RowBytes() * size_t(image.Height));
  const int bpp = bitmap.BytesPerPixel();
  for (int y = 0; y < image.Height; ++y) {
    const uint8_t* src = bitmap.ScanLine(y);
    uint8_t* dst = image.Row(y);
    if (bpp == 3) {
      std::memcpy(dst, src, image.RowBytes());
      continue;
    }
    // With 4 bytes per pixel the step skips the fourth byte, so only blue, green and red are
    // copied.
    for (int x = 0; x < image.Width; ++x, src += bpp, dst += 3) {
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
    }
  }
  return image;
}

int ReadBmp(std::span<const uint8_t> data, TBitmap& into, const String& sourceName) {
  TBmpInfo info;
  const TRgbImage image = DecodeBmp(data, sourceName, &info);
  AssignRgbImage(into, image);
  // Must follow AssignRgbImage, which sets pf24bit and would overwrite the mark.
  into.MarkPixelFormat(FormatOf(info));
  return info.BitsPerPixel;
}

std::vector<uint8_t> WriteBmp(const TBitmap& bitmap) {
  // Avoids asking an empty bitmap for a scan line; the result is the 54 header bytes alone.
  if (bitmap.Empty()) return EncodeBmp24(nullptr, 0, 0, 0);
  if (bitmap.BytesPerPixel() == 3)
    return EncodeBmp24(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.Stride());
  return EncodeBmp24(RgbImageFromBitmap(bitmap));
}

}  // namespace velmora
