// BMP decoding of every depth and compression from hand-built files, the
// 24-bit writer, and the refusal of damaged files.
#include <gtest/gtest.h>

#include "BmpFixtures.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/BmpCodec.h"

namespace velmora {
namespace {

using test::BmpSpec;
using test::BuildBmp;
using test::Colors;
using test::Rows;
using Pixels = std::vector<uint32_t>;

constexpr uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;
constexpr uint32_t Y = 0xFFFF00, C = 0x00FFFF, M = 0xFF00FF;

TRgbImage Decode(const BmpSpec& spec, TBmpInfo* info = nullptr) {
  return DecodeBmp(BuildBmp(spec), "test.bmp", info);
}

TEST(BmpCodec, OneBitRowsAreBottomUpMostSignificantBitFirst) {
  BmpSpec s{.Width = 10, .Height = 2, .Bits = 1, .Palette = {R, B}};
  // Stored bottom row first; 10 pixels = 2 bytes, padded to 4.
  s.Pixels = Rows({{0b10110000, 0b01000000}, {0b01111111, 0b11000000}});
  TBmpInfo info;
  TRgbImage img = Decode(s, &info);
  EXPECT_EQ(info.BitsPerPixel, 1);
  EXPECT_FALSE(info.TopDown);
  EXPECT_EQ(Colors(img), (Pixels{R, B, B, B, B, B, B, B, B, B,  //
                                 B, R, B, B, R, R, R, R, R, B}));
}

TEST(BmpCodec, FourBitHighNibbleFirst) {
  BmpSpec s{.Width = 3, .Height = 1, .Bits = 4, .ColorsUsed = 4, .Palette = {K, R, G, B}};
  s.Pixels = Rows({{0x12, 0x30}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{R, G, B}));
}

TEST(BmpCodec, EightBitWithShortPalette) {
  BmpSpec s{.Width = 2, .Height = 2, .Bits = 8, .ColorsUsed = 3, .Palette = {Y, C, M}};
  s.Pixels = Rows({{0, 1}, {2, 0}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{M, Y, Y, C}));
}

TEST(BmpCodec, SixteenBitDefaultsTo555) {
  BmpSpec s{.Width = 3, .Height = 1, .Bits = 16};
  // 0x7C00 red, 0x03E0 green, 0x001F blue, 0x4210 = (16,16,16)
  s.Pixels = Rows({{0x00, 0x7C, 0xE0, 0x03, 0x10, 0x42}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{R, G, 0x848484}));
}

TEST(BmpCodec, SixteenBitFieldsAfterInfoHeader) {
  BmpSpec s{
      .Width = 3, .Height = 1, .Bits = 16, .Compression = 3, .Masks = {0xF800, 0x07E0, 0x001F}};  // 5-6-5
  s.Pixels = Rows({{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{R, G, B}));
}

TEST(BmpCodec, TwentyFourBitTopDown) {
  BmpSpec s{.Width = 2, .Height = -2, .Bits = 24};
  s.Pixels = Rows({{0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00}, {0xFF, 0x00, 0x00, 0x01, 0x02, 0x03}});
  TBmpInfo info;
  EXPECT_EQ(Colors(Decode(s, &info)), (Pixels{R, G, B, 0x030201}));
  EXPECT_TRUE(info.TopDown);
  EXPECT_EQ(info.Height, 2);
}

TEST(BmpCodec, ThirtyTwoBitIgnoresAlpha) {
  BmpSpec s{.Width = 2, .Height = 1, .Bits = 32};
  s.Pixels = {0x10, 0x20, 0x30, 0x80, 0xFF, 0xFF, 0xFF, 0x00};
  EXPECT_EQ(Colors(Decode(s)), (Pixels{0x302010, W}));
}

TEST(BmpCodec, ThirtyTwoBitFieldsInV4Header) {
  BmpSpec s{.HeaderSize = 108,
            .Width = 2,
            .Height = 1,
            .Bits = 32,
            .Compression = 3,
            .Masks = {0xFF000000, 0x00FF0000, 0x0000FF00}};
  s.Pixels = {0x00, 0x33, 0x22, 0x11, 0x00, 0x00, 0x00, 0xFF};
  EXPECT_EQ(Colors(Decode(s)), (Pixels{0x112233, R}));
}

TEST(BmpCodec, TenBitFieldsScaleDown) {
  BmpSpec s{.HeaderSize = 56,
            .Width = 1,
            .Height = 1,
            .Bits = 32,
            .Compression = 3,
            .Masks = {0x3FF00000, 0x000FFC00, 0x000003FF}};
  const uint32_t px = (0x3FFu << 20) | (0x200u << 10) | 0x004u;  // full, half, tiny
  s.Pixels = {uint8_t(px), uint8_t(px >> 8), uint8_t(px >> 16), uint8_t(px >> 24)};
  EXPECT_EQ(Colors(Decode(s)), (Pixels{0xFF8001}));
}

// Channels wider than 8 bits round to nearest: a 16-bit 0x00FF and a
// 10-bit 3 are nearer 1 than 0 (cutting to the top bits gives 0).
TEST(BmpCodec, WideFieldsRoundToNearest) {
  BmpSpec s{.HeaderSize = 56,
            .Width = 1,
            .Height = 1,
            .Bits = 32,
            .Compression = 3,
            .Masks = {0xFFFF0000, 0x0000FFC0, 0x0000003F}};
  const uint32_t px = (0x00FFu << 16) | (3u << 6) | 32u;
  s.Pixels = {uint8_t(px), uint8_t(px >> 8), uint8_t(px >> 16), uint8_t(px >> 24)};
  EXPECT_EQ(Colors(Decode(s)), (Pixels{0x010182}));
}

TEST(BmpCodec, CoreHeaderPaletteIsRgbTriples) {
  BmpSpec s{.HeaderSize = 12, .Width = 3, .Height = 1, .Bits = 8, .Palette = {R, G, B}};
  s.Pixels = Rows({{2, 1, 0}});
  // The core header has no colour count: the palette ends where the pixels start.
  EXPECT_EQ(Colors(Decode(s)), (Pixels{B, G, R}));
}

TEST(BmpCodec, CoreHeaderTwentyFourBit) {
  BmpSpec s{.HeaderSize = 12, .Width = 1, .Height = 2, .Bits = 24};
  s.Pixels = Rows({{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{0x060504, 0x030201}));
}

TEST(BmpCodec, V5HeaderTwentyFourBit) {
  BmpSpec s{.HeaderSize = 124, .Width = 1, .Height = 1, .Bits = 24};
  s.Pixels = Rows({{0xFF, 0x00, 0x00}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{B}));
}

TEST(BmpCodec, Rle8RunsAbsoluteDeltaAndLineEnds) {
  BmpSpec s{.Width = 5, .Height = 3, .Bits = 8, .Compression = 1, .Palette = {K, R, G, B}};
  s.Pixels = {
      2, 1,              // row 0 (bottom): R R
      0, 3, 2, 3, 1, 0,  // absolute G B R, padded to 16 bits
      0, 0,              // end of line
      0, 2, 2, 1,        // delta: right 2, up 1 (row 2 at x 2)
      2, 3,              // B B at x 2..3 of row 2
      0, 1,              // end of bitmap; row 1 and the rest stay index 0
  };
  EXPECT_EQ(Colors(Decode(s)), (Pixels{K, K, B, B, K,  //
                                       K, K, K, K, K,  //
                                       R, R, G, B, R}));
}

TEST(BmpCodec, Rle4AlternatesNibbles) {
  BmpSpec s{.Width = 5, .Height = 2, .Bits = 4, .Compression = 2, .Palette = {K, R, G, B}};
  s.Pixels = {
      5, 0x12,              // R G R G R
      0, 0,                 // end of line
      0, 3,    0x32, 0x10,  // absolute B G R (2 bytes, already even)
      0, 1,
  };
  EXPECT_EQ(Colors(Decode(s)), (Pixels{B, G, R, K, K,  //
                                       R, G, R, G, R}));
}

TEST(BmpCodec, RleWithoutFinalMarkerAfterLastRow) {
  BmpSpec s{.Width = 1, .Height = 1, .Bits = 8, .Compression = 1, .Palette = {K, R}};
  s.Pixels = {1, 1, 0, 0};
  EXPECT_EQ(Colors(Decode(s)), (Pixels{R}));
}

TEST(BmpCodec, ZeroWidthIsAnEmptyImage) {
  TRgbImage img = Decode({.Width = 0, .Height = 4, .Bits = 24});
  EXPECT_TRUE(img.Empty());
  EXPECT_EQ(img.Height, 4);
}

TEST(BmpCodec, Write24RoundTripsEveryPaddingWidth) {
  for (int w = 1; w <= 5; ++w) {
    TRgbImage img;
    img.Width = w;
    img.Height = 3;
    img.Pixels.resize(img.RowBytes() * 3);
    for (size_t i = 0; i < img.Pixels.size(); ++i) img.Pixels[i] = uint8_t(i * 37 + w);
    const std::vector<uint8_t> file = EncodeBmp24(img);
    EXPECT_EQ(file.size(), 54 + size_t((w * 3 + 3) & ~3) * 3);
    TBmpInfo info;
    TRgbImage back = DecodeBmp(file, "", &info);
    EXPECT_EQ(info.BitsPerPixel, 24);
    EXPECT_EQ(back.Width, w);
    EXPECT_EQ(back.Pixels, img.Pixels) << "width " << w;
  }
}

// Each damaged file is refused with its own reason, prefixed by the name.
struct BadCase {
  const char* Name;
  std::vector<uint8_t> Bytes;
  const char* Reason;
};

std::vector<uint8_t> Truncate(std::vector<uint8_t> v, size_t n) {
  v.resize(n);
  return v;
}

std::vector<BadCase> BadCases() {
  const BmpSpec ok24{
      .Width = 2, .Height = 2, .Bits = 24, .Pixels = Rows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}})};
  const BmpSpec rle{.Width = 2, .Height = 2, .Bits = 8, .Compression = 1, .Palette = {K, R}};
  auto with = [](BmpSpec s, auto change) {
    change(s);
    return BuildBmp(s);
  };
  return {
      {"empty", {}, "BMP file is empty"},
      {"magic", with(ok24, [](BmpSpec& s) { s.Magic[1] = 'N'; }), "not a BMP file (bad magic)"},
      {"short header", Truncate(BuildBmp(ok24), 30), "BMP header is truncated"},
      {"header size", with(ok24, [](BmpSpec& s) { s.HeaderSize = 41; }), "unsupported BMP header size 41"},
      {"offset", with(ok24, [](BmpSpec& s) { s.DataOffset = 100000; }), "BMP data offset is beyond file end"},
      {"offset in header", with(ok24, [](BmpSpec& s) { s.DataOffset = 20; }),
       "BMP data offset points into the header"},
      {"pixels short", Truncate(BuildBmp(ok24), 54 + 10), "BMP pixel data is truncated"},
      {"huge side", with(ok24, [](BmpSpec& s) { s.Width = 40000; }), "image size 40000 x 2 is too large"},
      {"huge area", with(ok24, [](BmpSpec& s) { s.Width = s.Height = 20000; }),
       "image size 20000 x 20000 is too large"},
      {"negative width", with(ok24, [](BmpSpec& s) { s.Width = -5; }), "image size -5 x 2 is invalid"},
      {"min height", with(ok24, [](BmpSpec& s) { s.Height = INT32_MIN; }),
       "image size 2 x 2147483648 is too large"},
      {"depth", with(ok24, [](BmpSpec& s) { s.Bits = 7; }), "BMP bit depth 7 does not suit its compression"},
      {"rle depth", with(rle, [](BmpSpec& s) { s.Bits = 24; }),
       "BMP bit depth 24 does not suit its compression"},
      {"compression", with(ok24, [](BmpSpec& s) { s.Compression = 9; }), "unknown BMP compression 9"},
      {"jpeg inside", with(ok24, [](BmpSpec& s) { s.Compression = 4; }),
       "BMP with embedded JPEG or PNG is not supported"},
      {"core depth", with(ok24, [](BmpSpec& s) { s.HeaderSize = 12, s.Bits = 16; }),
       "BMP bit depth 16 is not supported"},
      {"palette missing",
       BuildBmp({.Width = 1, .Height = 1, .Bits = 8, .Pixels = Rows({{0}}), .DataOffset = 54}),
       "BMP palette is missing"},
      {"index",
       BuildBmp(
           {.Width = 1, .Height = 1, .Bits = 8, .ColorsUsed = 2, .Palette = {R, G}, .Pixels = Rows({{2}})}),
       "BMP palette index 2 is out of range"},
      {"masks short", Truncate(BuildBmp({.Width = 1, .Height = 1, .Bits = 16, .Compression = 3}), 60),
       "BMP bit-field masks are truncated"},
      {"mask holes",
       BuildBmp({.Width = 1,
                 .Height = 1,
                 .Bits = 16,
                 .Compression = 3,
                 .Masks = {0xF00F, 0x07E0, 0x001F},
                 .Pixels = Rows({{0, 0}})}),
       "BMP bit-field mask is not contiguous"},
      {"mask wide",
       BuildBmp({.Width = 1,
                 .Height = 1,
                 .Bits = 16,
                 .Compression = 3,
                 .Masks = {0xF0000, 0x07E0, 0x001F},
                 .Pixels = Rows({{0, 0}})}),
       "BMP bit-field mask is wider than the pixel"},
      {"rle top-down",
       with(rle,
            [](BmpSpec& s) {
              s.Height = -2, s.Pixels = {0, 1};
            }),
       "top-down BMP cannot be RLE compressed"},
      {"rle run",
       with(rle,
            [](BmpSpec& s) {
              s.Pixels = {3, 1, 0, 1};
            }),
       "BMP RLE run passes the end of a row"},
      {"rle absolute", with(rle, [](BmpSpec& s) { s.Pixels = {0, 3, 1, 1, 1, 0}; }),
       "BMP RLE run passes the end of a row"},
      {"rle rows", with(rle, [](BmpSpec& s) { s.Pixels = {0, 0, 0, 0, 2, 1}; }),
       "BMP RLE data passes the end of the image"},
      {"rle delta x",
       with(rle,
            [](BmpSpec& s) {
              s.Pixels = {0, 2, 3, 0};
            }),
       "BMP RLE delta passes the end of a row"},
      {"rle delta y",
       with(rle,
            [](BmpSpec& s) {
              s.Pixels = {0, 2, 0, 3};
            }),
       "BMP RLE data passes the end of the image"},
      {"rle truncated",
       with(rle,
            [](BmpSpec& s) {
              s.Pixels = {2, 1, 0};
            }),
       "BMP RLE data is truncated"},
      {"rle absolute truncated",
       with(rle,
            [](BmpSpec& s) {
              s.Pixels = {0, 0, 0, 3, 1};
            }),
       "BMP RLE data is truncated"},
      {"rle index",
       with(rle,
            [](BmpSpec& s) {
              s.Pixels = {2, 5, 0, 1};
            }),
       "BMP palette index 5 is out of range"},
  };
}

TEST(BmpCodec, DamagedFilesAreRefusedWithTheReason) {
  for (const BadCase& c : BadCases()) {
    SCOPED_TRACE(c.Name);
    try {
      DecodeBmp(c.Bytes, "Options.dat/btn.bmp");
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), std::string("Options.dat/btn.bmp: ") + c.Reason);
    }
  }
}

TEST(BmpCodec, EveryTruncationOfAGoodFileIsRefusedOrDecoded) {
  // No prefix of a valid file may crash; shorter than the pixels is an error.
  const std::vector<uint8_t> file = BuildBmp({.Width = 3,
                                              .Height = 2,
                                              .Bits = 4,
                                              .Palette = {K, R, G, B},
                                              .Pixels = Rows({{0x12, 0x30}, {0x33, 0x10}})});
  for (size_t n = 0; n < file.size() - 2; ++n)
    EXPECT_THROW(DecodeBmp(std::span(file.data(), n), "t"), EInvalidGraphic) << n;
}

TEST(BmpCodec, MessageWithoutSourceIsJustTheReason) {
  try {
    DecodeBmp({}, "");
    FAIL();
  } catch (const EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "BMP file is empty");
  }
}

}  // namespace
}  // namespace velmora
