// BMP headers: file header, core / info / V4 / V5 headers, masks, palette.
// Every size and offset is checked here, in 64 bits, so that the pixel
// decoders can trust the layout.
#include <bit>
#include <string>

#include "platform/graphics/BmpCodec_p.h"

namespace velmora::bmp {
namespace {

// Reads the headers of a BMP file into a Layout: size, bit depth, compression, channel masks,
// palette, data offset and row stride. ParseLayout works from the front of the file and checks
// that bytes exist before it reads them, since later steps rely on the earlier limits. The helpers
// build the channels, match bit depth with compression and copy the palette; any failure raises
// EInvalidGraphic.
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;

bool IsKnownHeaderSize(uint32_t size) {
  switch (size) {
    case 12:   // OS/2 core header
    case 40:   // BITMAPINFOHEADER
    case 52:   // with RGB masks
    case 56:   // with RGBA masks
    case 64:   // OS/2 2.x (only its first 40 bytes matter here)
    case 108:  // V4
    case 124:  // V5
      return true;
    default:
      return false;
  }
}

// A mask must be one run of set bits; an empty mask gives a channel of 0.
Channel MakeChannel(uint32_t mask, int bitsPerPixel, const String& sourceName) {
  Channel c;
  if (mask == 0) return c;
  if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0)
    RaiseInvalidGraphic(sourceName, "a BMP colour mask has bits beyond the " + std::to_string(bitsPerPixel) +
                                        " bits of a pixel");
  c.Mask = mask;
  c.Shift = std::countr_zero(mask);
  c.Bits = std::popcount(mask);
  if ((mask >> c.Shift) != (c.Bits == 32 ? 0xFFFFFFFFu : (1u << c.Bits) - 1))
    RaiseInvalidGraphic(sourceName, "a BMP colour mask has a gap between its bits");
  return c;
}

void SetDefaultMasks(Layout& l, const String& sourceName) {
  if (l.Info.BitsPerPixel == 16) {  // 5-5-5
    l.Red = MakeChannel(0x7C00, 16, sourceName);
    l.Green = MakeChannel(0x03E0, 16, sourceName);
    l.Blue = MakeChannel(0x001F, 16, sourceName);
  } else if (l.Info.BitsPerPixel == 32) {
    l.Red = MakeChannel(0x00FF0000, 32, sourceName);
    l.Green = MakeChannel(0x0000FF00, 32, sourceName);
    l.Blue = MakeChannel(0x000000FF, 32, sourceName);
  }
}

void CheckBitsForCompression(const Layout& l, const String& sourceName) {
  const int bpp = l.Info.BitsPerPixel;
  bool ok = false;
  switch (l.Compression) {
    case BI_RGB:
      ok = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
      break;
    case BI_RLE8:
      ok = bpp == 8;
      break;
    case BI_RLE4:
      ok = bpp == 4;
      break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
      ok = bpp == 16 || bpp == 32;
      break;
    case BI_JPEG:
    case BI_PNG:
      RaiseInvalidGraphic(sourceName, "a BMP file that wraps a JPEG or PNG picture is not read");
    default:
      RaiseInvalidGraphic(sourceName,
                          "BMP compression method " + std::to_string(l.Compression) + " is unknown");
  }
  if (!ok)
    RaiseInvalidGraphic(sourceName, "a BMP picture of " + std::to_string(bpp) +
                                        " bits a pixel cannot use compression method " +
                                        std::to_string(l.Compression));
}

// Reads the palette of `declared` entries of `entrySize` bytes at `start`,
// no further than the pixel data (some writers store a shorter palette).
void ReadPalette(std::span<const uint8_t> data, Layout& l, size_t start, size_t entrySize, uint32_t declared,
                 const String& sourceName) {
  const uint32_t full = 1u << l.Info.BitsPerPixel;
  uint64_t count = declared == 0 || declared > full ? full : declared;
  if (l.DataOffset >= start) count = std::min<uint64_t>(count, (l.DataOffset - start) / entrySize);
  if (start + count * entrySize > data.size())
    RaiseInvalidGraphic(sourceName, "the BMP file ends inside its colour table");
  if (count == 0)
    RaiseInvalidGraphic(sourceName, "a BMP picture of " + std::to_string(l.Info.BitsPerPixel) +
                                        " bits a pixel has no colour table");
  for (uint64_t i = 0; i < count; ++i) {
    const uint8_t* p = data.data() + start + i * entrySize;
    l.Colors.Bgr[i * 3 + 0] = p[0];
    l.Colors.Bgr[i * 3 + 1] = p[1];
    l.Colors.Bgr[i * 3 + 2] = p[2];
  }
  l.Colors.Count = int(count);
}

}  // namespace

Layout ParseLayout(std::span<const uint8_t> data, const String& sourceName) {
  if (data.empty()) RaiseInvalidGraphic(sourceName, "the file is empty");
  if (data.size() < 2 || data[0] != 'B' || data[1] != 'M')
    RaiseInvalidGraphic(sourceName, "no BMP picture: the file does not start with \"BM\"");
  if (data.size() < kFileHeaderSize + 4)
    RaiseInvalidGraphic(sourceName, "the BMP file ends inside its header");

  Layout l;
  const uint8_t* h = data.data() + kFileHeaderSize;
  const uint32_t headerSize = U32(h);
  if (!IsKnownHeaderSize(headerSize))
    RaiseInvalidGraphic(sourceName,
                        "a BMP header of " + std::to_string(headerSize) + " bytes is of no known kind");
  if (kFileHeaderSize + uint64_t(headerSize) > data.size())
    RaiseInvalidGraphic(sourceName, "the BMP file ends inside its header");
  const size_t headerEnd = kFileHeaderSize + headerSize;

  l.DataOffset = U32(data.data() + 10);
  if (l.DataOffset > data.size() || l.DataOffset < headerEnd)
    RaiseInvalidGraphic(sourceName, "the BMP pixels are said to start at byte " +
                                        std::to_string(l.DataOffset) + ", " +
                                        (l.DataOffset < headerEnd ? "inside the header" : "past the end") +
                                        " of a file of " + std::to_string(data.size()) + " bytes");

  int64_t width = 0, height = 0;
  uint32_t colorsUsed = 0;
  if (headerSize == kCoreHeaderSize) {
    width = U16(h + 4);
    height = U16(h + 6);
    l.Info.BitsPerPixel = U16(h + 10);
    if (l.Info.BitsPerPixel != 1 && l.Info.BitsPerPixel != 4 && l.Info.BitsPerPixel != 8 &&
        l.Info.BitsPerPixel != 24)
      RaiseInvalidGraphic(sourceName, "a BMP core header allows 1, 4, 8 or 24 bits a pixel, not " +
                                          std::to_string(l.Info.BitsPerPixel));
  } else {
    width = I32(h + 4);
    height = I32(h + 8);
    l.Info.BitsPerPixel = U16(h + 14);
    l.Compression = U32(h + 16);
    colorsUsed = U32(h + 32);
    if (headerSize == 64 && l.Compression > BI_RLE4)  // OS/2 2.x: Huffman, RLE24
      RaiseInvalidGraphic(sourceName,
                          "OS/2 BMP compression method " + std::to_string(l.Compression) + " is not read");
    CheckBitsForCompression(l, sourceName);
  }
  if (height < 0) {
    l.Info.TopDown = true;
    height = -height;  // INT32_MIN becomes 2^31: refused by the size check
  }
  CheckImageSize(width, height, sourceName);
  if (l.Info.TopDown && (l.Compression == BI_RLE4 || l.Compression == BI_RLE8))
    RaiseInvalidGraphic(sourceName, "BMP rows stored top down cannot be run-length compressed");
  l.Info.Width = int(width);
  l.Info.Height = int(height);

  size_t paletteStart = headerEnd;
  if (l.Compression == BI_BITFIELDS || l.Compression == BI_ALPHABITFIELDS) {
    const uint8_t* masks = h + 40;
    if (headerSize == 40) {  // the masks follow the header
      const size_t maskBytes = l.Compression == BI_ALPHABITFIELDS ? 16 : 12;
      if (headerEnd + maskBytes > data.size() || headerEnd + maskBytes > l.DataOffset)
        RaiseInvalidGraphic(sourceName, "the BMP file ends inside its colour masks");
      masks = data.data() + headerEnd;
      paletteStart += maskBytes;
    }
    l.Red = MakeChannel(U32(masks), l.Info.BitsPerPixel, sourceName);
    l.Green = MakeChannel(U32(masks + 4), l.Info.BitsPerPixel, sourceName);
    l.Blue = MakeChannel(U32(masks + 8), l.Info.BitsPerPixel, sourceName);
  } else {
    SetDefaultMasks(l, sourceName);
  }

  l.Info.Rgb555 =
      l.Info.BitsPerPixel == 16 && l.Red.Mask == 0x7C00 && l.Green.Mask == 0x03E0 && l.Blue.Mask == 0x001F;
  if (l.Info.BitsPerPixel <= 8) {
    const size_t entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
    ReadPalette(data, l, paletteStart, entrySize, colorsUsed, sourceName);
  }
  l.RowStride = size_t((uint64_t(l.Info.Width) * l.Info.BitsPerPixel + 31) / 32 * 4);
  return l;
}

}  // namespace velmora::bmp
