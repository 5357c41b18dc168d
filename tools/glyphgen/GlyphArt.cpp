/*
 * Draws the check box and radio button pictures from fixed geometry and turns them into BMP bytes.
 * MakeGlyph reads kind, check state and hot state from the three letters of a name and calls the
 * matching drawing function, which fills a top-down RGB picture through Set. EncodeBmp24 reads it
 * back through Get and writes the rows in file order. The output depends on the input alone, so
 * the same name gives the same bytes.
 */
#include "tools/glyphgen/GlyphArt.h"

#include <cmath>

namespace velmora::glyphgen {

namespace {

constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kFrame = 0x4A5A6E;     // normal outline
constexpr uint32_t kFrameHot = 0x2F6FC0;  // hot outline
constexpr uint32_t kFace = 0xFFFFFF;      // inside, normal
constexpr uint32_t kFaceHot = 0xE6F0FC;   // inside, hot
constexpr uint32_t kShade = 0xD5DBE3;     // inner lower shading
constexpr uint32_t kMark = 0x1E2A38;      // check mark and dot
constexpr uint32_t kMarkHot = 0x1F4F9A;

struct TStyle {
  uint32_t Frame, Face, Mark;
};

TStyle StyleOf(bool hot) {
  return hot ? TStyle{kFrameHot, kFaceHot, kMarkHot} : TStyle{kFrame, kFace, kMark};
}

// 16 x 16: a 13 x 13 box from (1, 1), a check mark of two strokes.
TRgbImage CheckGlyph(bool checked, bool hot) {
  TRgbImage img{16, 16, std::vector<uint8_t>(16 * 16 * 3)};
  TStyle s = StyleOf(hot);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) img.Set(x, y, kKey);
  for (int y = 1; y <= 13; ++y)
    for (int x = 1; x <= 13; ++x) {
      bool edge = x == 1 || x == 13 || y == 1 || y == 13;
      // Shades the lower right corner of the inside: (12, 9) adds up to 21 and is shaded, (10, 10)
      // to 20 and keeps the face colour.
      uint32_t inner = (x + y > 20) ? kShade : s.Face;
      img.Set(x, y, edge ? s.Frame : inner);
    }
  if (checked) {
    // Short stroke down-right from (4, 7), long stroke up-right to (11, 4);
    // each two pixels thick.
    const int pts[][2] = {{4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 7}, {9, 6}, {10, 5}, {11, 4}};
    // The pixel below each point gives the second row of thickness. The lowest one is (6, 10), so
    // the mark stays clear of the frame at 13.
    for (const auto& p : pts) {
      img.Set(p[0], p[1], s.Mark);
      img.Set(p[0], p[1] + 1, s.Mark);
    }
  }
  return img;
}

// 14 x 14: a ring of radius 6 around (6.5, 6.5), a dot of radius 2.6.
TRgbImage RadioGlyph(bool checked, bool hot) {
  TRgbImage img{14, 14, std::vector<uint8_t>(14 * 14 * 3)};
  TStyle s = StyleOf(hot);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) {
      // The centre lies between pixels 6 and 7, which keeps the ring symmetric in an even-sized
      // picture.
      double dx = x - 6.5, dy = y - 6.5;
      double d = std::sqrt(dx * dx + dy * dy);
      uint32_t c = kKey;
      // Pixel (6, 1) is about 5.5 from the centre and belongs to the ring; (6, 0) is about 6.5
      // away and stays in the key colour.
      if (d <= 6.3) c = d > 5.2 ? s.Frame : (x + y > 17 ? kShade : s.Face);
      if (checked && d <= 2.6) c = s.Mark;
      img.Set(x, y, c);
    }
  return img;
}

// Low byte first, as BMP headers require; Put32 builds on this with the low half first.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

void TRgbImage::Set(int x, int y, uint32_t rgb) {
  // The index is not checked, so x and y must lie inside the picture. In a 16-wide one, (2, 1)
  // starts at byte 54.
  size_t i = (static_cast<size_t>(y) * Width + x) * 3;
  Rgb[i] = uint8_t(rgb >> 16);
  Rgb[i + 1] = uint8_t(rgb >> 8);
  Rgb[i + 2] = uint8_t(rgb);
}

uint32_t TRgbImage::Get(int x, int y) const {
  size_t i = (static_cast<size_t>(y) * Width + x) * 3;
  return (uint32_t(Rgb[i]) << 16) | (uint32_t(Rgb[i + 1]) << 8) | Rgb[i + 2];
}

const std::vector<std::string>& GlyphNames() {
  static const std::vector<std::string> names = {"RCC", "RUC", "RCH", "RUH", "CCC", "CUC", "CCH", "CUH"};
  return names;
}

TRgbImage MakeGlyph(const std::string& name) {
  if (name.size() != 3) return {};
  bool checked = name[1] == 'C', hot = name[2] == 'H';
  if (name[0] == 'R') return RadioGlyph(checked, hot);
  if (name[0] == 'C') return CheckGlyph(checked, hot);
  return {};
}

std::vector<uint8_t> EncodeBmp24(const TRgbImage& image) {
  // BMP rows are padded to a multiple of four bytes: 14 pixels take 42 bytes and a stride of 44,
  // 16 pixels exactly 48.
  const uint32_t stride = (static_cast<uint32_t>(image.Width) * 3 + 3) & ~3u;
  const uint32_t pixels = stride * static_cast<uint32_t>(image.Height);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // The headers take 14 + 40 = 54 bytes, which is also the pixel offset written below. A 14 x 14
  // glyph has 616 pixel bytes, 670 in all.
  Put32(out, 54 + pixels);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);  // BITMAPINFOHEADER
  Put32(out, static_cast<uint32_t>(image.Width));
  Put32(out, static_cast<uint32_t>(image.Height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, pixels);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // The positive height in the header means bottom row first, so the rows are written in reverse.
  for (int y = image.Height - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width; ++x) {
      uint32_t c = image.Get(x, y);
      out.push_back(uint8_t(c));
      out.push_back(uint8_t(c >> 8));
      out.push_back(uint8_t(c >> 16));
    }
    for (uint32_t pad = static_cast<uint32_t>(image.Width) * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace velmora::glyphgen
