#pragma once
// The icon file codec: ICO bytes <-> premultiplied icon pictures.
//
//   header     reserved (0), type (1 = icon), count            3 x 16 bits
//   directory  count entries of 16 bytes: width, height (0 = 256), colours,
//              reserved, planes, bits per pixel, data size, data offset
//   data       per entry: a PNG file, or a BMP info header (height counting
//              the colour rows and the mask rows), the palette, the colour
//              rows and a 1-bit AND mask, both bottom-up
//
// Reading takes 1, 4, 8, 24 and 32 bits per pixel (BI_RGB) and PNG entries.
// 32-bit entries carry their own alpha unless all of it is 0, in which case
// the mask decides, as it does for the other depths (mask bit set =
// transparent). Writing stores every picture as 32 bits with its mask, and
// 256-pixel pictures as PNG, as current desktops expect.
//
// Bad input never crashes and never allocates hugely: at most kMaxIconEntries
// entries, sides of 1..kMaxIconSide, every size and offset checked in 64 bits
// against the data before anything is read; a failure raises EInvalidGraphic
// "<source>: <reason>" ("app.ico: entry 2 lies beyond the end of the file").
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Types.h"
#include "platform/graphics/Icons.h"

namespace velmora {

inline constexpr int kMaxIconEntries = 64;

// The ICO header: reserved 0, type 1.
bool IsIcoData(std::span<const uint8_t> data);

// Every picture of the file, in the file's order.
std::vector<TIconImage> DecodeIco(std::span<const uint8_t> data, const String& sourceName);
// A PNG file as a one-picture icon (sides limited as for ICO entries).
TIconImage DecodeIconPng(std::span<const uint8_t> data, const String& sourceName);

// An ICO file of the pictures (1..kMaxIconEntries, sides 1..kMaxIconSide;
// anything else raises EInvalidGraphic).
std::vector<uint8_t> EncodeIco(const std::vector<TIconImage>& images);

}  // namespace velmora
