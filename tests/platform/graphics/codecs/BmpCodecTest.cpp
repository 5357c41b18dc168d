// BMP decoding of every depth and compression from hand-built files, the
// 24-bit writer, and the refusal of damaged files.
#include <gtest/gtest.h>

#include "BmpFixtures.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/BmpCodec.h"

namespace velmora {
namespace {

using test::BmpFileFields;
using test::BuildBmp;
using test::Colors;
using test::Rows;
using Pixels = std::vector<uint32_t>;

// Small BMP files are built from a description, decoded and compared with the expected colours.
// BmpSpec holds the header fields, palette and stored pixel bytes, BuildBmp turns it into a file,
// and Colors lists the decoded image from the top row down as 0xRRGGBB. Stored rows normally run
// the other way, so expected lists often look reversed against the input. Later tests write files
// and read them back, then damage good files and check the exact reason for the refusal.
constexpr uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;
constexpr uint32_t Y = 0xFFFF00, C = 0x00FFFF, M = 0xFF00FF;

TRgbImage Decode(const BmpFileFields& fields, TBmpInfo* info = nullptr) {
  return DecodeBmp(BuildBmp(fields), "test.bmp", info);
}

TEST(BmpCodec, OneBitRowsAreBottomUpMostSignificantBitFirst) {
  BmpFileFields s{.Width = 10, .Height = 2, .Bits = 1, .Palette = {R, B}};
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
  BmpFileFields s{.Width = 3, .Height = 1, .Bits = 4, .ColorsUsed = 4, .Palette = {K, R, G, B}};
  s.Pixels = Rows({{0x12, 0x30}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{R, G, B}));
}

TEST(BmpCodec, EightBitWithShortPalette) {
  BmpFileFields s{.Width = 2, .Height = 2, .Bits = 8, .ColorsUsed = 3, .Palette = {Y, C, M}};
  s.Pixels = Rows({{0, 1}, {2, 0}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{M, Y, Y, C}));
}

TEST(BmpCodec, SixteenBitDefaultsTo555) {
  BmpFileFields s{.Width = 3, .Height = 1, .Bits = 16};
  // 0x7C00 red, 0x03E0 green, 0x001F blue, 0x4210 = (16,16,16)
  s.Pixels = Rows({{0x00, 0x7C, 0xE0, 0x03, 0x10, 0x42}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{R, G, 0x848484}));
}

TEST(BmpCodec, SixteenBitFieldsAfterInfoHeader) {
  BmpFileFields s{
      .Width = 3, .Height = 1, .Bits = 16, .Compression = 3, .Masks = {0xF800, 0x07E0, 0x001F}};  // 5-6-5
  s.Pixels = Rows({{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{R, G, B}));
}

TEST(BmpCodec, TwentyFourBitTopDown) {
  BmpFileFields s{.Width = 2, .Height = -2, .Bits = 24};
  s.Pixels = Rows({{0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00}, {0xFF, 0x00, 0x00, 0x01, 0x02, 0x03}});
  TBmpInfo info;
  EXPECT_EQ(Colors(Decode(s, &info)), (Pixels{R, G, B, 0x030201}));
  EXPECT_TRUE(info.TopDown);
  EXPECT_EQ(info.Height, 2);
}

TEST(BmpCodec, ThirtyTwoBitIgnoresAlpha) {
  BmpFileFields s{.Width = 2, .Height = 1, .Bits = 32};
  s.Pixels = {0x10, 0x20, 0x30, 0x80, 0xFF, 0xFF, 0xFF, 0x00};
  EXPECT_EQ(Colors(Decode(s)), (Pixels{0x302010, W}));
}

TEST(BmpCodec, ThirtyTwoBitFieldsInV4Header) {
  BmpFileFields s{.HeaderSize = 108,
                  .Width = 2,
                  .Height = 1,
                  .Bits = 32,
                  .Compression = 3,
                  .Masks = {0xFF000000, 0x00FF0000, 0x0000FF00}};
  s.Pixels = {0x00, 0x33, 0x22, 0x11, 0x00, 0x00, 0x00, 0xFF};
  EXPECT_EQ(Colors(Decode(s)), (Pixels{0x112233, R}));
}

TEST(BmpCodec, TenBitFieldsScaleDown) {
  BmpFileFields s{.HeaderSize = 56,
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
  BmpFileFields s{.HeaderSize = 56,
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
  BmpFileFields s{.HeaderSize = 12, .Width = 3, .Height = 1, .Bits = 8, .Palette = {R, G, B}};
  s.Pixels = Rows({{2, 1, 0}});
  // The core header has no colour count: the palette ends where the pixels start.
  EXPECT_EQ(Colors(Decode(s)), (Pixels{B, G, R}));
}

TEST(BmpCodec, CoreHeaderTwentyFourBit) {
  BmpFileFields s{.HeaderSize = 12, .Width = 1, .Height = 2, .Bits = 24};
  s.Pixels = Rows({{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{0x060504, 0x030201}));
}

TEST(BmpCodec, V5HeaderTwentyFourBit) {
  BmpFileFields s{.HeaderSize = 124, .Width = 1, .Height = 1, .Bits = 24};
  s.Pixels = Rows({{0xFF, 0x00, 0x00}});
  EXPECT_EQ(Colors(Decode(s)), (Pixels{B}));
}

TEST(BmpCodec, Rle8RunsAbsoluteDeltaAndLineEnds) {
  BmpFileFields s{.Width = 5, .Height = 3, .Bits = 8, .Compression = 1, .Palette = {K, R, G, B}};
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
  BmpFileFields s{.Width = 5, .Height = 2, .Bits = 4, .Compression = 2, .Palette = {K, R, G, B}};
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
  BmpFileFields s{.Width = 1, .Height = 1, .Bits = 8, .Compression = 1, .Palette = {K, R}};
  s.Pixels = {1, 1, 0, 0};
  EXPECT_EQ(Colors(Decode(s)), (Pixels{R}));
}

TEST(BmpCodec, ZeroWidthIsAnEmptyImage) {
  // No pixel bytes are given, because a width of 0 needs none. The height from the header is still
  // reported.
  TRgbImage img = Decode({.Width = 0, .Height = 4, .Bits = 24});
  EXPECT_TRUE(img.Empty());
  EXPECT_EQ(img.Height, 4);
}

TEST(BmpCodec, Write24RoundTripsEveryPaddingWidth) {
  // The widths 1 to 5 make rows of 3, 6, 9, 12 and 15 bytes, which need 1, 2, 3, 0 and 1 bytes of
  // padding, so every possible amount occurs.
  for (int w = 1; w <= 5; ++w) {
    TRgbImage img;
    img.Width = w;
    img.Height = 3;
    img.Pixels.resize(img.RowBytes() * 3);
    for (size_t i = 0; i < img.Pixels.size(); ++i) img.Pixels[i] = uint8_t(i * 37 + w);
    const std::vector<uint8_t> file = EncodeBmp24(img);
    // 54 is the 14-byte file header plus the 40-byte info header. The rest is three rows, each
    // rounded up to a multiple of 4; width 3 gives 54 + 12 * 3 = 90.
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
  // Shown in the test output to tell which case failed; it takes no part in the comparison.
  const char* Name;
  std::vector<uint8_t> Bytes;
  // The message without the source name, which the test puts in front before comparing.
  const char* Reason;
};

// Works on its own copy, so the caller's bytes stay whole. n must not exceed the size, because
// resize would then add zero bytes instead of cutting.
std::vector<uint8_t> Truncate(std::vector<uint8_t> v, size_t n) {
  v.resize(n);
  return v;
}

std::vector<BadCase> BadCases() {
  const BmpFileFields ok24{
      .Width = 2, .Height = 2, .Bits = 24, .Pixels = Rows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}})};
  const BmpFileFields rle{.Width = 2, .Height = 2, .Bits = 8, .Compression = 1, .Palette = {K, R}};
  auto with = [](BmpFileFields s, auto change) {
    change(s);
    return BuildBmp(s);
  };
  return {
      {"empty", {}, "the file is empty"},
      {"magic", with(ok24, [](BmpFileFields& s) { s.Magic[1] = 'N'; }),
       "no BMP picture: the file does not start with \"BM\""},
      {"short header", Truncate(BuildBmp(ok24), 30), "the BMP file ends inside its header"},
      {"header size", with(ok24, [](BmpFileFields& s) { s.HeaderSize = 41; }),
       "a BMP header of 41 bytes is of no known kind"},
      {"offset", with(ok24, [](BmpFileFields& s) { s.DataOffset = 100000; }),
       "the BMP pixels are said to start at byte 100000, past the end of a file of 70 bytes"},
      {"offset in header", with(ok24, [](BmpFileFields& s) { s.DataOffset = 20; }),
       "the BMP pixels are said to start at byte 20, inside the header of a file of 70 bytes"},
      {"pixels short", Truncate(BuildBmp(ok24), 54 + 10),
       "the BMP file ends inside its pixel rows: 10 of 14 bytes are there"},
      {"huge side", with(ok24, [](BmpFileFields& s) { s.Width = 40000; }),
       "the picture is 40000 x 2 pixels; pictures are limited to 32768 pixels a side and 512 MB of pixels"},
      {"huge area", with(ok24, [](BmpFileFields& s) { s.Width = s.Height = 20000; }),
       "the picture is 20000 x 20000 pixels; pictures are limited to 32768 pixels a side and 512 MB of "
       "pixels"},
      {"negative width", with(ok24, [](BmpFileFields& s) { s.Width = -5; }),
       "a picture cannot be -5 x 2 pixels"},
      {"min height", with(ok24, [](BmpFileFields& s) { s.Height = INT32_MIN; }),
       "the picture is 2 x 2147483648 pixels; pictures are limited to 32768 pixels a side and 512 MB of "
       "pixels"},
      {"depth", with(ok24, [](BmpFileFields& s) { s.Bits = 7; }),
       "a BMP picture of 7 bits a pixel cannot use compression method 0"},
      {"rle depth", with(rle, [](BmpFileFields& s) { s.Bits = 24; }),
       "a BMP picture of 24 bits a pixel cannot use compression method 1"},
      {"compression", with(ok24, [](BmpFileFields& s) { s.Compression = 9; }),
       "BMP compression method 9 is unknown"},
      {"jpeg inside", with(ok24, [](BmpFileFields& s) { s.Compression = 4; }),
       "a BMP file that wraps a JPEG or PNG picture is not read"},
      {"core depth", with(ok24, [](BmpFileFields& s) { s.HeaderSize = 12, s.Bits = 16; }),
       "a BMP core header allows 1, 4, 8 or 24 bits a pixel, not 16"},
      {"palette missing",
       BuildBmp({.Width = 1, .Height = 1, .Bits = 8, .Pixels = Rows({{0}}), .DataOffset = 54}),
       "a BMP picture of 8 bits a pixel has no colour table"},
      {"index",
       BuildBmp(
           {.Width = 1, .Height = 1, .Bits = 8, .ColorsUsed = 2, .Palette = {R, G}, .Pixels = Rows({{2}})}),
       "a BMP pixel names colour 2, but the colour table holds 2"},
      {"masks short", Truncate(BuildBmp({.Width = 1, .Height = 1, .Bits = 16, .Compression = 3}), 60),
       "the BMP file ends inside its colour masks"},
      {"mask holes",
       BuildBmp({.Width = 1,
                 .Height = 1,
                 .Bits = 16,
                 .Compression = 3,
                 .Masks = {0xF00F, 0x07E0, 0x001F},
                 .Pixels = Rows({{0, 0}})}),
       "a BMP colour mask has a gap between its bits"},
      {"mask wide",
       BuildBmp({.Width = 1,
                 .Height = 1,
                 .Bits = 16,
                 .Compression = 3,
                 .Masks = {0xF0000, 0x07E0, 0x001F},
                 .Pixels = Rows({{0, 0}})}),
       "a BMP colour mask has bits beyond the 16 bits of a pixel"},
      {"rle top-down",
       with(rle,
            [](BmpFileFields& s) {
              s.Height = -2, s.Pixels = {0, 1};
            }),
       "BMP rows stored top down cannot be run-length compressed"},
      {"rle run",
       with(rle,
            [](BmpFileFields& s) {
              s.Pixels = {3, 1, 0, 1};
            }),
       "a run of the BMP run-length data reaches past its row"},
      {"rle absolute", with(rle, [](BmpFileFields& s) { s.Pixels = {0, 3, 1, 1, 1, 0}; }),
       "a run of the BMP run-length data reaches past its row"},
      {"rle rows", with(rle, [](BmpFileFields& s) { s.Pixels = {0, 0, 0, 0, 2, 1}; }),
       "the BMP run-length data goes on below the last row"},
      {"rle delta x",
       with(rle,
            [](BmpFileFields& s) {
              s.Pixels = {0, 2, 3, 0};
            }),
       "a jump in the BMP run-length data leaves its row"},
      {"rle delta y",
       with(rle,
            [](BmpFileFields& s) {
              s.Pixels = {0, 2, 0, 3};
            }),
       "the BMP run-length data goes on below the last row"},
      {"rle truncated",
       with(rle,
            [](BmpFileFields& s) {
              s.Pixels = {2, 1, 0};
            }),
       "the BMP file ends inside its run-length data"},
      {"rle absolute truncated",
       with(rle,
            [](BmpFileFields& s) {
              s.Pixels = {0, 0, 0, 3, 1};
            }),
       "the BMP file ends inside its run-length data"},
      {"rle index",
       with(rle,
            [](BmpFileFields& s) {
              s.Pixels = {2, 5, 0, 1};
            }),
       "a BMP pixel names colour 5, but the colour table holds 2"},
  };
}

TEST(BmpCodec, DamagedFilesAreRefusedWithTheReason) {
  for (const BadCase& c : BadCases()) {
    SCOPED_TRACE(c.Name);
    try {
      DecodeBmp(c.Bytes, "Options.dat/btn.bmp");
      // Reached only if nothing was thrown. ADD_FAILURE doesn't end the test, so the remaining
      // cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
      // The whole text is compared, so changing the wording of a decoder message means changing
      // the table too.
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
  // The last row has 2 bytes of pixels and 2 of padding. The loop ends at size - 3, where a pixel
  // byte is still missing; lengths that lack only padding are left out, as they aren't expected to
  // throw.
  for (size_t n = 0; n < file.size() - 2; ++n)
    EXPECT_THROW(DecodeBmp(std::span(file.data(), n), "t"), EInvalidGraphic) << n;
}

TEST(BmpCodec, MessageWithoutSourceIsJustTheReason) {
  try {
    DecodeBmp({}, "");
    FAIL();
  } catch (const EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "the file is empty");
  }
}

}  // namespace
}  // namespace velmora
