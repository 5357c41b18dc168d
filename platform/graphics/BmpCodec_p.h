#pragma once
// Internal declarations shared by the BMP codec's source files.
#include <array>
#include <cstdint>
#include <span>

#include "platform/graphics/BmpCodec.h"

namespace velmora::bmp {

// Little-endian reads; callers have checked the bounds.
inline uint16_t U16(const uint8_t* p) {
  return uint16_t(p[0] | (p[1] << 8));
}
inline uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline int32_t I32(const uint8_t* p) {
  return int32_t(U32(p));
}

enum Compression : uint32_t {
  BI_RGB = 0,
  BI_RLE8 = 1,
  BI_RLE4 = 2,
  BI_BITFIELDS = 3,
  BI_JPEG = 4,
  BI_PNG = 5,
  BI_ALPHABITFIELDS = 6,
};

// One colour channel of a bit-field pixel: (pixel & Mask) >> Shift gives a
// value of Bits bits, scaled to 0..255 and rounded to nearest, whether the
// channel is narrower or wider than 8 bits (a 10- or 16-bit channel is not
// cut to its top 8 bits).
struct Channel {
  uint32_t Mask = 0;
  int Shift = 0;
  int Bits = 0;

  uint8_t Scale(uint32_t pixel) const {
    if (Bits == 0) return 0;
    const uint32_t v = (pixel & Mask) >> Shift;
    if (Bits == 8) return uint8_t(v);
    const uint64_t max = Bits == 32 ? 0xFFFFFFFFull : (uint64_t(1) << Bits) - 1;
    return uint8_t((uint64_t(v) * 255 + max / 2) / max);
  }
};

struct Palette {
  std::array<uint8_t, 256 * 3> Bgr{};  // B, G, R per entry
  int Count = 0;
};

// Everything the headers said, validated: the pixel decoders trust it.
struct Layout {
  TBmpInfo Info;
  uint32_t Compression = BI_RGB;
  Channel Red, Green, Blue;  // for 16 and 32 bits per pixel
  Palette Colors;            // for 1, 4 and 8 bits per pixel
  size_t DataOffset = 0;     // start of the pixel data in the file
  size_t RowStride = 0;      // uncompressed rows, padded to 4 bytes
};

// Parses and validates the headers (sizes, offsets, masks, palette).
Layout ParseLayout(std::span<const uint8_t> data, const String& sourceName);

// Raises when uncompressed pixel data is shorter than the image needs
// (called before the output is allocated).
void CheckUncompressedSize(std::span<const uint8_t> data, const Layout& layout, const String& sourceName);

// Pixel decoders: fill `out` (already sized) from data[layout.DataOffset..].
void DecodeUncompressed(std::span<const uint8_t> data, const Layout& layout, TRgbImage& out,
                        const String& sourceName);
void DecodeRle(std::span<const uint8_t> data, const Layout& layout, TRgbImage& out, const String& sourceName);

}  // namespace velmora::bmp
