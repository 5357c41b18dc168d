#pragma once
// Builds BMP file bytes field by field, so that each test shows exactly the
// file it decodes (including the damaged ones).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/BmpCodec.h"

// Each case names only the header fields it sets (designated initialisers);
// the rest keep their defaults, which GCC would otherwise warn about.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace velmora::test {

// The header fields, colour table, colour masks and pixel rows of one BMP
// file, as BuildBmp writes them.
struct BmpFileFields {
  uint32_t HeaderSize = 40;  // 12 = OS/2 core header
  int32_t Width = 0;
  int32_t Height = 0;  // negative: top-down
  uint16_t Bits = 24;
  uint32_t Compression = 0;
  uint32_t ColorsUsed = 0;
  std::vector<uint32_t> Palette;  // 0xRRGGBB, written as B, G, R(, 0)
  std::vector<uint32_t> Masks;    // after a 40-byte header, else inside it
  std::vector<uint8_t> Pixels;    // pixel data as stored
  std::optional<uint32_t> DataOffset;
  char Magic[2] = {'B', 'M'};
};

std::vector<uint8_t> BuildBmp(const BmpFileFields& fields);

// Pads each stored row to 4 bytes and concatenates them.
std::vector<uint8_t> Rows(const std::vector<std::vector<uint8_t>>& rows);

// The decoded image as 0xRRGGBB values, top row first.
std::vector<uint32_t> Colors(const TRgbImage& image);

}  // namespace velmora::test
