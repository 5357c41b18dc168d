#pragma once
// The built-in check glyphs, drawn pixel by pixel. Every picture keeps its
// bottom-left pixel in the key colour (magenta), which the controls treat as
// transparent.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::glyphgen {

struct TRgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgb;  // top row first, R, G, B per pixel
  void Set(int x, int y, uint32_t rgb);
  uint32_t Get(int x, int y) const;
};

// The eight glyph names: radio or check, checked or unchecked, normal or hot.
const std::vector<std::string>& GlyphNames();
// The picture of one name ("CCH"); empty for an unknown name.
TRgbImage MakeGlyph(const std::string& name);
// A bottom-up 24-bit BMP file of the picture.
std::vector<uint8_t> EncodeBmp24(const TRgbImage& image);

}  // namespace velmora::glyphgen
