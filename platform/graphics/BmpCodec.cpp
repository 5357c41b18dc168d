// BMP codec entry points: limits, errors, decoding and the 24-bit writer.
#include "platform/graphics/BmpCodec.h"

#include <cstring>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/graphics/BmpCodec_p.h"

namespace velmora {

// Turns BMP bytes into top-down 24-bit pixels and back. DecodeBmp has the headers parsed and the
// size checked before it allocates, then fills the image with the RLE or the uncompressed decoder.
// EncodeBmp24 builds the whole file in one zero-filled buffer, and failures go through
// RaiseInvalidGraphic.
void RaiseInvalidGraphic(const String& sourceName, const String& reason) {
  throw EInvalidGraphic(sourceName.empty() ? reason : sourceName + ": " + reason);
}

void CheckImageSize(int64_t width, int64_t height, const String& sourceName) {
  const String size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width < 0 || height < 0) RaiseInvalidGraphic(sourceName, "a picture cannot be " + size);
  if (width > kMaxImageSide || height > kMaxImageSide || width * height * 3 > kMaxImageBytes)
    RaiseInvalidGraphic(sourceName, "the picture is " + size + "; pictures are limited to " +
                                        std::to_string(kMaxImageSide) + " pixels a side and " +
                                        std::to_string(kMaxImageBytes >> 20) + " MB of pixels");
}

bool IsBmpData(std::span<const uint8_t> data) {
  return data.size() >= 2 && data[0] == 'B' && data[1] == 'M';
}

TBmpInfo ReadBmpInfo(std::span<const uint8_t> data, const String& sourceName) {
  return bmp::ParseLayout(data, sourceName).Info;
}

TRgbImage DecodeBmp(std::span<const uint8_t> data, const String& sourceName, TBmpInfo* info) {
  const bmp::Layout layout = bmp::ParseLayout(data, sourceName);
  const bool rle = layout.Compression == bmp::BI_RLE4 || layout.Compression == bmp::BI_RLE8;
  // The size of RLE data does not follow from width and height, so only uncompressed pixels can be
  // checked up front.
  if (!rle) bmp::CheckUncompressedSize(data, layout, sourceName);
  TRgbImage image;
  image.Width = layout.Info.Width;
  image.Height = layout.Info.Height;
  image.Pixels.resize(size_t(image.Width) * image.Height * 3);  // bounded by CheckImageSize
  if (rle)
    bmp::DecodeRle(data, layout, image, sourceName);
  else
    bmp::DecodeUncompressed(data, layout, image, sourceName);
  // Filled in only after decoding succeeded; on an exception the caller's info stays untouched.
  if (info) *info = layout.Info;
  return image;
}

namespace {

// Writes the low byte first, whatever the byte order of the machine.
void Put16(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const uint8_t* pixels, int width, int height, ptrdiff_t stride) {
  CheckImageSize(width, height, "");
  const size_t rowStride = (size_t(width) * 3 + 3) & ~size_t(3);
  const size_t dataSize = rowStride * size_t(height);
  const size_t offset = 14 + 40;
  std::vector<uint8_t> out(offset + dataSize, 0);
  uint8_t* p = out.data();
  p[0] = 'B';
  p[1] = 'M';
  Put32(p + 2, uint32_t(out.size()));
  Put32(p + 10, uint32_t(offset));
  Put32(p + 14, 40);
  Put32(p + 18, uint32_t(width));
  Put32(p + 22, uint32_t(height));  // positive: bottom-up rows
  Put16(p + 26, 1);                 // planes
  Put16(p + 28, 24);
  Put32(p + 34, uint32_t(dataSize));
  // Rows of no columns have nothing to copy (and may come without pixels).
  for (int y = 0; width > 0 && y < height; ++y) {
    const uint8_t* src = pixels + ptrdiff_t(height - 1 - y) * stride;
    std::memcpy(p + offset + size_t(y) * rowStride, src, size_t(width) * 3);
  }
  return out;
}

std::vector<uint8_t> EncodeBmp24(const TRgbImage& image) {
  return EncodeBmp24(image.Pixels.data(), image.Width, image.Height, ptrdiff_t(image.RowBytes()));
}

}  // namespace velmora
