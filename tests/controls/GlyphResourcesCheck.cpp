// The built-in check glyphs compiled into the program are byte for byte
// what the glyph generator draws, and keep their key colour bottom-left.
#include <gtest/gtest.h>

#include "resources/Resources.h"
#include "tools/glyphgen/GlyphArt.h"

namespace velmora::test {

TEST(GlyphResources, GeneratorReproducesTheCompiledGlyphs) {
  for (const std::string& name : glyphgen::GlyphNames()) {
    const auto resource = FindResource(name);
    const std::vector<uint8_t> drawn = glyphgen::EncodeBmp24(glyphgen::MakeGlyph(name));
    ASSERT_FALSE(resource.empty()) << name;
    EXPECT_TRUE(std::equal(resource.begin(), resource.end(), drawn.begin(), drawn.end())) << name;
  }
}

TEST(GlyphResources, SizesAndKeyColour) {
  for (const std::string& name : glyphgen::GlyphNames()) {
    const glyphgen::TRgbImage img = glyphgen::MakeGlyph(name);
    const int side = name[0] == 'R' ? 14 : 16;
    EXPECT_EQ(img.Width, side) << name;
    EXPECT_EQ(img.Height, side) << name;
    EXPECT_EQ(img.Get(0, img.Height - 1), 0xFF00FFu) << name;
  }
  // Checked and unchecked, normal and hot all differ.
  EXPECT_NE(glyphgen::MakeGlyph("CCC").Rgb, glyphgen::MakeGlyph("CUC").Rgb);
  EXPECT_NE(glyphgen::MakeGlyph("CCC").Rgb, glyphgen::MakeGlyph("CCH").Rgb);
  EXPECT_NE(glyphgen::MakeGlyph("RCC").Rgb, glyphgen::MakeGlyph("RUC").Rgb);
  EXPECT_TRUE(glyphgen::MakeGlyph("XYZ").Rgb.empty());
}

}  // namespace velmora::test
