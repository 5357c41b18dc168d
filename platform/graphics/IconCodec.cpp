#include "platform/graphics/IconCodec.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/PngCodec.h"

namespace velmora {
namespace {

constexpr size_t kHeaderBytes = 6;
constexpr size_t kEntryBytes = 16;
constexpr uint32_t kInfoHeaderBytes = 40;

uint16_t U16(const uint8_t* p) {
  return uint16_t(p[0] | p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Messages about one entry name it by its place in the directory, from 1.
struct TEntryContext {
  const String& Source;
  int Number;
  [[noreturn]] void Fail(const String& reason) const {
    RaiseInvalidGraphic(Source, "entry " + std::to_string(Number) + " " + reason);
  }
};

size_t RowBytes(int64_t width, int bitsPerPixel) {
  return size_t((width * bitsPerPixel + 31) / 32 * 4);
}

bool MaskBit(const uint8_t* row, int x) {
  return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

// The colour rows of a BMP entry as straight B, G, R, A, top-down.
void ReadColourRows(const uint8_t* rows, size_t stride, const uint8_t* palette, uint32_t colours, int width,
                    int height, int bitsPerPixel, std::vector<uint8_t>& out) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* s = rows + size_t(height - 1 - y) * stride;
    uint8_t* d = out.data() + size_t(y) * size_t(width) * 4;
    for (int x = 0; x < width; ++x, d += 4) {
      if (bitsPerPixel >= 24) {
        const uint8_t* p = s + size_t(x) * size_t(bitsPerPixel / 8);
        d[0] = p[0], d[1] = p[1], d[2] = p[2];
        d[3] = bitsPerPixel == 32 ? p[3] : 255;
        continue;
      }
      const int perByte = 8 / bitsPerPixel;
      const int shift = 8 - bitsPerPixel * (x % perByte + 1);
      const uint32_t index = (s[x / perByte] >> shift) & ((1u << bitsPerPixel) - 1);
      // An index past the palette paints black, as the palette's own end would.
      const uint8_t* c = index < colours ? palette + size_t(index) * 4 : nullptr;
      d[0] = c ? c[0] : 0, d[1] = c ? c[1] : 0, d[2] = c ? c[2] : 0;
      d[3] = 255;
    }
  }
}

TIconImage FromStraight(const std::vector<uint8_t>& bgra, int width, int height, int bitsPerPixel) {
  TIconImage image;
  image.Width = width;
  image.Height = height;
  image.BitsPerPixel = bitsPerPixel;
  image.Pixels.resize(size_t(width) * size_t(height));
  for (size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = PremultiplyBgra(&bgra[i * 4]);
  return image;
}

TIconImage DecodeBmpEntry(std::span<const uint8_t> d, const TEntryContext& e) {
  if (d.size() < kInfoHeaderBytes) e.Fail("is cut short inside its header");
  const uint32_t headerBytes = U32(&d[0]);
  if (headerBytes < kInfoHeaderBytes || headerBytes > 124)
    e.Fail("has a picture header of " + std::to_string(headerBytes) + " bytes, which icons do not use");
  if (headerBytes > d.size()) e.Fail("is cut short inside its header");
  const int32_t width = int32_t(U32(&d[4]));
  const int32_t rows = int32_t(U32(&d[8]));  // colour rows and mask rows
  const int bits = U16(&d[14]);
  const uint32_t compression = U32(&d[16]);
  const uint32_t used = U32(&d[32]);
  const int32_t height = rows / 2;
  if (width < 1 || width > kMaxIconSide || height < 1 || height > kMaxIconSide)
    e.Fail("is " + std::to_string(width) + " x " + std::to_string(height) + " pixels; icons are 1 to " +
           std::to_string(kMaxIconSide) + " pixels a side");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    e.Fail("has " + std::to_string(bits) + " bits per pixel; icons use 1, 4, 8, 24 or 32");
  if (compression != 0)
    e.Fail("is compressed (method " + std::to_string(compression) + "), which icons are not");
  uint32_t colours = 0;
  if (bits <= 8) {
    const uint32_t most = 1u << bits;
    colours = used ? used : most;
    if (colours > most)
      e.Fail("lists " + std::to_string(used) + " colours; a " + std::to_string(bits) +
             "-bit picture chooses among " + std::to_string(most));
  }
  const size_t xorStride = RowBytes(width, bits), andStride = RowBytes(width, 1);
  const uint64_t colourEnd =
      uint64_t(headerBytes) + uint64_t(colours) * 4 + uint64_t(xorStride) * uint64_t(height);
  const uint64_t maskEnd = colourEnd + uint64_t(andStride) * uint64_t(height);
  if (colourEnd > d.size()) e.Fail("is cut short inside its colour rows");
  const bool hasMask = maskEnd <= d.size();
  // 32-bit pictures carry their alpha; a writer may leave their mask out.
  if (!hasMask && bits != 32) e.Fail("is cut short inside its mask");

  std::vector<uint8_t> bgra(size_t(width) * size_t(height) * 4);
  const uint8_t* palette = d.data() + headerBytes;
  ReadColourRows(palette + size_t(colours) * 4, xorStride, palette, colours, width, height, bits, bgra);
  bool alphaGiven = false;
  if (bits == 32)
    for (size_t i = 3; i < bgra.size() && !alphaGiven; i += 4) alphaGiven = bgra[i] != 0;
  if (!alphaGiven) {
    const uint8_t* mask = d.data() + colourEnd;
    for (int y = 0; y < height; ++y) {
      uint8_t* p = bgra.data() + size_t(y) * size_t(width) * 4;
      const uint8_t* m = hasMask ? mask + size_t(height - 1 - y) * andStride : nullptr;
      for (int x = 0; x < width; ++x) p[size_t(x) * 4 + 3] = (m && MaskBit(m, x)) ? 0 : 255;
    }
  }
  return FromStraight(bgra, width, height, bits);
}

TIconImage DecodePngEntry(std::span<const uint8_t> d, const TEntryContext& e) {
  try {
    return DecodeIconPng(d, "");
  } catch (const EInvalidGraphic& x) {
    e.Fail("(PNG): " + x.Message());
  }
}

void CheckImage(const TIconImage& image, size_t number) {
  if (image.Width < 1 || image.Width > kMaxIconSide || image.Height < 1 || image.Height > kMaxIconSide)
    throw EInvalidGraphic("icon picture " + std::to_string(number) + " is " + std::to_string(image.Width) +
                          " x " + std::to_string(image.Height) + " pixels; icons are 1 to " +
                          std::to_string(kMaxIconSide) + " pixels a side");
  if (image.Pixels.size() != size_t(image.Width) * size_t(image.Height))
    throw EInvalidGraphic("icon picture " + std::to_string(number) + " has pixels missing");
}

std::vector<uint8_t> StraightRows(const TIconImage& image) {
  std::vector<uint8_t> bgra(image.Pixels.size() * 4);
  for (size_t i = 0; i < image.Pixels.size(); ++i) UnpremultiplyToBgra(image.Pixels[i], &bgra[i * 4]);
  return bgra;
}

std::vector<uint8_t> EncodeBmpEntry(const TIconImage& image) {
  const int w = image.Width, h = image.Height;
  const size_t andStride = RowBytes(w, 1);
  const std::vector<uint8_t> bgra = StraightRows(image);
  std::vector<uint8_t> out;
  out.reserve(kInfoHeaderBytes + bgra.size() + andStride * size_t(h));
  Put32(out, kInfoHeaderBytes);
  Put32(out, uint32_t(w));
  Put32(out, uint32_t(h * 2));
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // BI_RGB
  Put32(out, uint32_t(bgra.size() + andStride * size_t(h)));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution, colours used, colours important
  for (int y = h - 1; y >= 0; --y) {
    const uint8_t* row = bgra.data() + size_t(y) * size_t(w) * 4;
    out.insert(out.end(), row, row + size_t(w) * 4);
  }
  for (int y = h - 1; y >= 0; --y) {
    std::vector<uint8_t> mask(andStride, 0);
    const uint32_t* row = image.Row(y);
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) == 0) mask[size_t(x) >> 3] |= uint8_t(0x80 >> (x & 7));
    out.insert(out.end(), mask.begin(), mask.end());
  }
  return out;
}

}  // namespace

bool IsIcoData(std::span<const uint8_t> data) {
  return data.size() >= kHeaderBytes && U16(&data[0]) == 0 && U16(&data[2]) == 1;
}

TIconImage DecodeIconPng(std::span<const uint8_t> data, const String& sourceName) {
  const TBgraImage png = DecodePngBgra(data, sourceName, kMaxIconSide);
  if (png.Empty()) RaiseInvalidGraphic(sourceName, "the PNG picture has no pixels");
  return FromStraight(png.Pixels, png.Width, png.Height, 32);
}

std::vector<TIconImage> DecodeIco(std::span<const uint8_t> data, const String& sourceName) {
  if (data.empty()) RaiseInvalidGraphic(sourceName, "the file is empty");
  if (data.size() < kHeaderBytes)
    RaiseInvalidGraphic(sourceName, "the icon file is cut short inside its header");
  if (U16(&data[0]) != 0 || U16(&data[2]) != 1)
    RaiseInvalidGraphic(sourceName, U16(&data[0]) == 0 && U16(&data[2]) == 2
                                        ? "the file is a cursor, not an icon"
                                        : "no icon: the file does not start with an icon header");
  const int count = U16(&data[4]);
  if (count == 0) RaiseInvalidGraphic(sourceName, "the icon file holds no pictures");
  if (count > kMaxIconEntries)
    RaiseInvalidGraphic(sourceName, "the icon file lists " + std::to_string(count) +
                                        " pictures; icons hold at most " + std::to_string(kMaxIconEntries));
  const uint64_t directoryEnd = kHeaderBytes + uint64_t(count) * kEntryBytes;
  if (directoryEnd > data.size())
    RaiseInvalidGraphic(sourceName, "the icon file is cut short inside its directory");

  std::vector<TIconImage> images;
  images.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    const uint8_t* entry = &data[kHeaderBytes + size_t(i) * kEntryBytes];
    const TEntryContext e{sourceName, i + 1};
    const uint32_t size = U32(entry + 8), offset = U32(entry + 12);
    if (size == 0) e.Fail("has no data");
    if (offset < directoryEnd) e.Fail("overlaps the icon file's directory");
    if (uint64_t(offset) + size > data.size()) e.Fail("lies beyond the end of the file");
    const std::span<const uint8_t> d = data.subspan(offset, size);
    images.push_back(IsPngData(d) ? DecodePngEntry(d, e) : DecodeBmpEntry(d, e));
  }
  return images;
}

std::vector<uint8_t> EncodeIco(const std::vector<TIconImage>& images) {
  if (images.empty() || images.size() > size_t(kMaxIconEntries))
    throw EInvalidGraphic("an icon file holds 1 to " + std::to_string(kMaxIconEntries) + " pictures, not " +
                          std::to_string(images.size()));
  std::vector<std::vector<uint8_t>> blobs;
  for (size_t i = 0; i < images.size(); ++i) {
    const TIconImage& image = images[i];
    CheckImage(image, i + 1);
    if (image.Width == kMaxIconSide || image.Height == kMaxIconSide) {
      const std::vector<uint8_t> bgra = StraightRows(image);
      blobs.push_back(EncodePngBgra(bgra.data(), image.Width, image.Height, ptrdiff_t(image.Width) * 4));
    } else {
      blobs.push_back(EncodeBmpEntry(image));
    }
  }
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, uint32_t(images.size()));
  uint32_t offset = uint32_t(kHeaderBytes + images.size() * kEntryBytes);
  for (size_t i = 0; i < images.size(); ++i) {
    out.push_back(uint8_t(images[i].Width & 0xFF));  // 256 is stored as 0
    out.push_back(uint8_t(images[i].Height & 0xFF));
    out.push_back(0);  // colours: none (not a palette picture)
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, uint32_t(blobs[i].size()));
    Put32(out, offset);
    offset += uint32_t(blobs[i].size());
  }
  for (const auto& b : blobs) out.insert(out.end(), b.begin(), b.end());
  return out;
}

}  // namespace velmora
