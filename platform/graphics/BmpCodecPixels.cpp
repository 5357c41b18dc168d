// BMP pixel data: uncompressed rows of every depth and the two RLE forms.
// Rows are converted one scan line at a time straight into the 24-bit
// output; nothing is allocated per pixel.
#include <cstring>
#include <string>

#include "platform/graphics/BmpCodec_p.h"

namespace velmora::bmp {
namespace {

// Stored row `r` (file order) is output row y.
int OutputRow(const Layout& l, int r) {
  return l.Info.TopDown ? r : l.Info.Height - 1 - r;
}

void PutIndex(const Layout& l, uint8_t* dst, uint32_t index, const String& sourceName) {
  if (index >= uint32_t(l.Colors.Count))
    RaiseInvalidGraphic(sourceName, "a BMP pixel names colour " + std::to_string(index) +
                                        ", but the colour table holds " + std::to_string(l.Colors.Count));
  const uint8_t* c = &l.Colors.Bgr[index * 3];
  dst[0] = c[0];
  dst[1] = c[1];
  dst[2] = c[2];
}

void DecodeIndexedRow(const Layout& l, const uint8_t* src, uint8_t* dst, const String& sourceName) {
  const int bpp = l.Info.BitsPerPixel;
  const int perByte = 8 / bpp;
  const uint32_t mask = (1u << bpp) - 1;
  const int width = l.Info.Width;  // read once: the stores below could alias it
  for (int x = 0; x < width; ++x, dst += 3) {
    const int shift = 8 - bpp * (x % perByte + 1);  // most significant bits first
    PutIndex(l, dst, (src[x / perByte] >> shift) & mask, sourceName);
  }
}

void DecodeMaskedRow(const Layout& l, const uint8_t* src, uint8_t* dst) {
  const int bytes = l.Info.BitsPerPixel / 8;
  const int width = l.Info.Width;  // read once: the stores below could alias it
  for (int x = 0; x < width; ++x, src += bytes, dst += 3) {
    const uint32_t pixel = bytes == 2 ? U16(src) : U32(src);
    dst[0] = l.Blue.Scale(pixel);
    dst[1] = l.Green.Scale(pixel);
    dst[2] = l.Red.Scale(pixel);
  }
}

void DecodeRow(const Layout& l, const uint8_t* src, uint8_t* dst, const String& sourceName) {
  switch (l.Info.BitsPerPixel) {
    case 24:  // the output's own layout
      std::memcpy(dst, src, size_t(l.Info.Width) * 3);
      break;
    case 16:
    case 32:
      DecodeMaskedRow(l, src, dst);
      break;
    default:
      DecodeIndexedRow(l, src, dst, sourceName);
      break;
  }
}

// RLE decodes straight into the output; pixels skipped by the delta and
// end-of-line escapes keep the colour of palette entry 0.
class RleDecoder {
 public:
  RleDecoder(std::span<const uint8_t> data, const Layout& l, TRgbImage& out, const String& sourceName)
      : data_(data), pos_(l.DataOffset), l_(l), out_(out), name_(sourceName) {}

  void Run() {
    const bool four = l_.Compression == BI_RLE4;
    while (true) {
      if (y_ >= l_.Info.Height && pos_ + 2 > data_.size()) return;  // complete, marker omitted
      const uint8_t count = Byte();
      const uint8_t value = Byte();
      if (count > 0) {
        Fill(count, value, four);
      } else if (value == 0) {  // end of line
        x_ = 0;
        ++y_;
      } else if (value == 1) {  // end of bitmap
        return;
      } else if (value == 2) {  // delta
        const uint8_t dx = Byte();
        const uint8_t dy = Byte();
        x_ += dx;
        y_ += dy;
        if (x_ > l_.Info.Width) Fail("a jump in the BMP run-length data leaves its row");
        if (y_ > l_.Info.Height || (y_ == l_.Info.Height && x_ > 0))
          Fail("the BMP run-length data goes on below the last row");
      } else {
        Absolute(value, four);
      }
    }
  }

 private:
  [[noreturn]] void Fail(const char* reason) { RaiseInvalidGraphic(name_, reason); }

  uint8_t Byte() {
    if (pos_ >= data_.size()) Fail("the BMP file ends inside its run-length data");
    return data_[pos_++];
  }

  uint8_t* Target(int count) {
    if (y_ >= l_.Info.Height) Fail("the BMP run-length data goes on below the last row");
    if (x_ + count > l_.Info.Width) Fail("a run of the BMP run-length data reaches past its row");
    // Rows are stored bottom-up: the first stored row is the last output row.
    uint8_t* dst = out_.Row(l_.Info.Height - 1 - y_) + size_t(x_) * 3;
    x_ += count;
    return dst;
  }

  void Fill(int count, uint8_t value, bool four) {
    uint8_t* dst = Target(count);
    for (int i = 0; i < count; ++i, dst += 3)
      PutIndex(l_, dst, four ? ((i & 1) ? value & 0x0F : value >> 4) : value, name_);
  }

  void Absolute(int count, bool four) {
    const size_t bytes = four ? (size_t(count) + 1) / 2 : size_t(count);
    if (pos_ + bytes > data_.size()) Fail("the BMP file ends inside its run-length data");
    uint8_t* dst = Target(count);
    const uint8_t* src = data_.data() + pos_;
    for (int i = 0; i < count; ++i, dst += 3)
      PutIndex(l_, dst, four ? ((i & 1) ? src[i / 2] & 0x0F : src[i / 2] >> 4) : src[i], name_);
    pos_ += bytes + (bytes & 1);  // absolute runs are padded to 16 bits
  }

  std::span<const uint8_t> data_;
  size_t pos_;
  const Layout& l_;
  TRgbImage& out_;
  const String& name_;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace

void CheckUncompressedSize(std::span<const uint8_t> data, const Layout& l, const String& sourceName) {
  if (l.Info.Width == 0 || l.Info.Height == 0) return;
  // The last row may lack its padding; every byte of every pixel must be there.
  const uint64_t lastRow = (uint64_t(l.Info.Width) * l.Info.BitsPerPixel + 7) / 8;
  const uint64_t needed = uint64_t(l.Info.Height - 1) * l.RowStride + lastRow;
  if (data.size() - l.DataOffset < needed)
    RaiseInvalidGraphic(
        sourceName, "the BMP file ends inside its pixel rows: " + std::to_string(data.size() - l.DataOffset) +
                        " of " + std::to_string(needed) + " bytes are there");
}

void DecodeUncompressed(std::span<const uint8_t> data, const Layout& l, TRgbImage& out,
                        const String& sourceName) {
  if (l.Info.Width == 0 || l.Info.Height == 0) return;
  CheckUncompressedSize(data, l, sourceName);
  const uint8_t* src = data.data() + l.DataOffset;
  for (int r = 0; r < l.Info.Height; ++r, src += l.RowStride)
    DecodeRow(l, src, out.Row(OutputRow(l, r)), sourceName);
}

void DecodeRle(std::span<const uint8_t> data, const Layout& l, TRgbImage& out, const String& sourceName) {
  if (l.Info.Width == 0 || l.Info.Height == 0) return;
  for (size_t i = 0; i < out.Pixels.size(); i += 3) std::memcpy(&out.Pixels[i], &l.Colors.Bgr[0], 3);
  RleDecoder(data, l, out, sourceName).Run();
}

}  // namespace velmora::bmp
