#pragma once
// The BMP codec: BMP file bytes <-> 24-bit pixels.
//
// Reads 1, 4, 8, 16, 24 and 32 bits per pixel; BI_RGB, BI_RLE4, BI_RLE8 and
// BI_BITFIELDS (any contiguous masks); bottom-up and top-down rows; the OS/2
// core header (12 bytes, RGB triples in the palette) and the info headers of
// 40, 52, 56, 108 (V4) and 124 (V5) bytes. Writes 24 bits per pixel, BI_RGB,
// bottom-up. Everything decodes to the working format: rows of 3-byte
// blue-green-red pixels.
//
// Bad input never crashes and never allocates hugely: sizes are checked in
// 64 bits against the limits below before any buffer exists, and every
// failure raises EInvalidGraphic "<source>: <reason>", for example
// "btn.bmp: the BMP file ends inside its colour table".
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Types.h"

namespace velmora {

class TBitmap;

// Refused before allocating: a side above kMaxImageSide pixels, or a
// decoded 24-bit buffer above kMaxImageBytes.
inline constexpr int64_t kMaxImageSide = 32768;
inline constexpr int64_t kMaxImageBytes = int64_t(512) << 20;

// A decoded picture in the working layout: rows top-down, Width * 3 bytes
// each (no padding), pixels B, G, R. The neutral hand-over between the
// decoders (BMP, JPEG, PNG) and TBitmap.
struct TRgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;

  bool Empty() const { return Width <= 0 || Height <= 0; }
  size_t RowBytes() const { return size_t(Width) * 3; }
  uint8_t* Row(int y) { return Pixels.data() + size_t(y) * RowBytes(); }
  const uint8_t* Row(int y) const { return Pixels.data() + size_t(y) * RowBytes(); }
};

// What the file said about itself, beside the pixels.
struct TBmpInfo {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;  // as stored: 1, 4, 8, 16, 24 or 32
  bool TopDown = false;
  bool Rgb555 = false;  // 16 bits per pixel with 5-5-5 masks
};

// Raises EInvalidGraphic with "<sourceName>: <reason>" (just the reason when
// the name is empty). Shared by every codec so messages look alike.
[[noreturn]] void RaiseInvalidGraphic(const String& sourceName, const String& reason);

// Checks a width and height against the limits (64-bit arithmetic); raises
// EInvalidGraphic "the picture is W x H pixels; pictures are limited to ..."
// or "a picture cannot be W x H pixels" (a negative side).
void CheckImageSize(int64_t width, int64_t height, const String& sourceName);

// True when the bytes start with the "BM" magic.
bool IsBmpData(std::span<const uint8_t> data);

// Reads only the headers (validated as DecodeBmp validates them).
TBmpInfo ReadBmpInfo(std::span<const uint8_t> data, const String& sourceName);

// Decodes a whole BMP file image. A zero width or height gives an empty
// image; an empty span or any damage raises EInvalidGraphic.
TRgbImage DecodeBmp(std::span<const uint8_t> data, const String& sourceName, TBmpInfo* info = nullptr);

// Encodes 24-bit pixels (rows top-down, `stride` bytes apart, B, G, R) as
// a BMP file: 24 bits per pixel, BI_RGB, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> EncodeBmp24(const uint8_t* pixels, int width, int height, ptrdiff_t stride);
std::vector<uint8_t> EncodeBmp24(const TRgbImage& image);

// The TBitmap side, used by TBitmap::LoadFromStream/SaveToStream. ReadBmp
// replaces the bitmap's size and pixels only after the whole file decoded,
// so a damaged file leaves the bitmap as it was. The pixels are always
// stored 24-bit; a file of 1, 4, 8 or 16 bits per pixel marks the bitmap
// with that format (pf1bit, pf4bit, pf8bit, pf15bit for 5-5-5, pf16bit
// for other masks), so that asking for pf24bit later changes nothing. 24-
// and 32-bit files give pf24bit (alpha is dropped). Returns the file's bits
// per pixel. WriteBmp stores a 24-bit file (an empty bitmap gives a valid
// 0 x 0 file).
int ReadBmp(std::span<const uint8_t> data, TBitmap& into, const String& sourceName);
std::vector<uint8_t> WriteBmp(const TBitmap& bitmap);

// Moves a decoded image into a bitmap (pf24bit, same size) and back.
void AssignRgbImage(TBitmap& into, const TRgbImage& image);
TRgbImage RgbImageFromBitmap(const TBitmap& bitmap);

}  // namespace velmora
