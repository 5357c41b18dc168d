#pragma once
// JPEG images over libjpeg-turbo.
//
// The codec functions work on bytes and 24-bit pixels (TRgbImage, see
// BmpCodec.h). Decoding always uses the integer slow transform with fancy
// upsampling, so pixels are the same on every machine; greyscale decoding
// takes the decoder's luminance and gives three equal channels. Damaged data
// raises EInvalidGraphic "<source>: JPEG error: <libjpeg's reason>"; data
// that libjpeg would only warn about (a truncated file, a bad Huffman code)
// is refused the same way rather than shown padded with grey.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/BmpCodec.h"

namespace velmora {

struct TJpegInfo {
  int Width = 0;
  int Height = 0;
  int Components = 0;  // 1 grey, 3 colour, 4 CMYK
};

// True when the bytes start with the JPEG start-of-image marker.
bool IsJpegData(std::span<const uint8_t> data);

// Reads the header only (size limits checked as for decoding).
TJpegInfo ReadJpegInfo(std::span<const uint8_t> data, const String& sourceName);

// Decodes the whole image (colour, grey or CMYK files) into B, G, R rows.
TRgbImage DecodeJpeg(std::span<const uint8_t> data, bool grayscale, const String& sourceName);

// Encodes B, G, R rows (top-down, `stride` bytes apart) with a quality of
// 1..100 (clamped); grayscale writes a one-channel file.
std::vector<uint8_t> EncodeJpeg(const uint8_t* pixels, int width, int height, ptrdiff_t stride, int quality,
                                bool grayscale);
std::vector<uint8_t> EncodeJpeg(const TRgbImage& image, int quality, bool grayscale = false);

}  // namespace velmora
