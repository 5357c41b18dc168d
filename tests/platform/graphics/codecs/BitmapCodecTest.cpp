// The codecs' TBitmap side: BMP files into bitmaps (pf24bit storage, the
// file's format remembered), failures leaving the bitmap alone, writing
// from 24- and 32-bit bitmaps, PNG files of bitmaps.
#include <gtest/gtest.h>

#include "BmpFixtures.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

using test::BmpFileFields;
using test::BuildBmp;
using test::Rows;

// Bitmaps are filled with a byte pattern, sent through the BMP and PNG writers and readers, and
// compared pixel by pixel. The pattern depends on column, row and seed, wrapping at 256, so
// shifted rows or swapped channels would show. Pixels are compared as 0xRRGGBB and a fourth byte
// is left out, which lets 24-bit and 32-bit bitmaps be held against the same result.
void Paint(TBitmap& bmp, int seed) {
  for (int y = 0; y < bmp.Height(); ++y) {
    uint8_t* p = bmp.ScanLine(y);
    for (int x = 0; x < bmp.Width() * bmp.BytesPerPixel(); ++x) p[x] = uint8_t(x * 11 + y * 29 + seed);
  }
}

uint32_t Pixel(const TBitmap& bmp, int x, int y) {
  const uint8_t* p = bmp.ScanLine(y) + x * bmp.BytesPerPixel();
  return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

TEST(BitmapCodec, ReadBmpGivesTwentyFourBitPixelsAndMarksTheFileFormat) {
  struct Case {
    BmpFileFields Spec;
    TPixelFormat Format;
  };
  const Case cases[] = {
      {{.Width = 2, .Height = 1, .Bits = 8, .Palette = {0xFF0000, 0x00FF00}, .Pixels = Rows({{0, 1}})},
       pf8bit},
      {{.Width = 2, .Height = 1, .Bits = 16, .Pixels = Rows({{0, 0x7C, 0, 0}})}, pf15bit},
      {{.Width = 2,
        .Height = 1,
        .Bits = 16,
        .Compression = 3,
        .Masks = {0xF800, 0x07E0, 0x001F},
        .Pixels = Rows({{0, 0xF8, 0, 0}})},
       pf16bit},
      {{.Width = 2, .Height = 1, .Bits = 24, .Pixels = Rows({{0, 0, 0xFF, 0, 0, 0}})}, pf24bit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Format);
    TBitmap bmp;
    ReadBmp(BuildBmp(c.Spec), bmp, "t.bmp");
    EXPECT_EQ(bmp.PixelFormat(), c.Format);
    EXPECT_EQ(bmp.BytesPerPixel(), 3);
    ASSERT_EQ(bmp.Width(), 2);
    EXPECT_EQ(Pixel(bmp, 0, 0) >> 16, 0xFFu) << "red first pixel";
  }
}

TEST(BitmapCodec, DamagedFileLeavesTheBitmapAsItWas) {
  TBitmap bmp(3, 2);
  Paint(bmp, 5);
  const uint32_t before = Pixel(bmp, 2, 1);
  // The header is sound and promises 4 x 4 pixels, so the failure comes only when the pixels are
  // looked for. The bitmap must not have been resized or cleared by then.
  std::vector<uint8_t> file = BuildBmp({.Width = 4, .Height = 4, .Bits = 24});  // no pixels
  EXPECT_THROW(ReadBmp(file, bmp, "t.bmp"), EInvalidGraphic);
  EXPECT_EQ(bmp.Width(), 3);
  EXPECT_EQ(Pixel(bmp, 2, 1), before);
}

TEST(BitmapCodec, WriteReadRoundTripFrom24And32Bits) {
  for (TPixelFormat format : {pf24bit, pf32bit}) {
    TBitmap bmp(5, 3, format);
    Paint(bmp, 1);
    TBitmap back;
    ReadBmp(WriteBmp(bmp), back, "");
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(Pixel(back, x, y), Pixel(bmp, x, y)) << x << "," << y;
  }
}

TEST(BitmapCodec, StreamsGoThroughTheCodec) {
  TBitmap bmp(4, 4);
  Paint(bmp, 9);
  TMemoryStream stream;
  bmp.SaveToStream(stream);
  EXPECT_EQ(stream.Bytes(), WriteBmp(bmp));
  // Saving leaves the position at the end of the stream, so it has to be rewound before loading.
  stream.SetPosition(0);
  TBitmap back;
  back.LoadFromStream(stream);
  EXPECT_EQ(Pixel(back, 3, 3), Pixel(bmp, 3, 3));
}

TEST(BitmapCodec, EmptyBitmapWritesAnEmptyFile) {
  TBitmap empty;
  // Starts with a size of its own, so being empty afterwards proves that the read replaced it.
  TBitmap back(2, 2);
  ReadBmp(WriteBmp(empty), back, "");
  EXPECT_TRUE(back.Empty());
}

TEST(BitmapCodec, FilesWithoutColumnsOrRowsGiveEmptyBitmaps) {
  // Rows without columns (0 x 3) hold no pixels to copy; neither do
  // columns without rows (3 x 0).
  for (auto [w, h] : {std::pair{0, 3}, std::pair{3, 0}}) {
    TRgbImage image;
    image.Width = w;
    image.Height = h;
    TBitmap back(2, 2);
    ASSERT_NO_THROW(ReadBmp(EncodeBmp24(image), back, "")) << w << " x " << h;
    EXPECT_EQ(back.Width(), w);
    EXPECT_EQ(back.Height(), h);
    EXPECT_TRUE(back.Empty());
  }
}

TEST(BitmapCodec, PngOfABitmapRoundTrips) {
  for (TPixelFormat format : {pf24bit, pf32bit}) {
    TBitmap bmp(7, 2, format);
    Paint(bmp, 3);
    TBitmap back;
    LoadPngFromMemory(back, SavePngToMemory(bmp), "");
    // A 32-bit source comes back as pf24bit too: the fourth byte isn't kept.
    EXPECT_EQ(back.PixelFormat(), pf24bit);
    for (int x = 0; x < 7; ++x) EXPECT_EQ(Pixel(back, x, 1), Pixel(bmp, x, 1));
  }
}

}  // namespace
}  // namespace velmora
