// PNG: written pixels read back exactly, 32-bit rows drop their filler,
// damaged data is refused.
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/graphics/PngCodec.h"

namespace velmora {
namespace {

TRgbImage Ramp(int w, int h) {
  TRgbImage img;
  img.Width = w;
  img.Height = h;
  img.Pixels.resize(img.RowBytes() * h);
  for (size_t i = 0; i < img.Pixels.size(); ++i) img.Pixels[i] = uint8_t(i * 7 + i / 5);
  return img;
}

TEST(PngCodec, RoundTripIsExact) {
  for (int w : {1, 3, 17}) {
    const TRgbImage img = Ramp(w, 5);
    const std::vector<uint8_t> file = EncodePng(img);
    ASSERT_TRUE(IsPngData(file));
    const TRgbImage back = DecodePng(file, "t.png");
    EXPECT_EQ(back.Width, w);
    EXPECT_EQ(back.Height, 5);
    EXPECT_EQ(back.Pixels, img.Pixels) << "width " << w;
  }
}

TEST(PngCodec, SameImageGivesSameBytes) {
  EXPECT_EQ(EncodePng(Ramp(9, 9)), EncodePng(Ramp(9, 9)));
}

TEST(PngCodec, FourBytePixelsDropTheFiller) {
  const uint8_t bgrx[] = {1, 2, 3, 99, 4, 5, 6, 99};
  const TRgbImage back = DecodePng(EncodePng(bgrx, 2, 1, 8, 4), "");
  EXPECT_EQ(back.Pixels, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST(PngCodec, DamagedDataIsRefused) {
  const std::vector<uint8_t> good = EncodePng(Ramp(8, 8));
  std::vector<uint8_t> badCrc = good;
  badCrc[20] ^= 0xFF;  // inside the IHDR chunk
  // After the signature (8 bytes) and IHDR (25), an empty chunk whose name
  // is no letters: the message must not show those bytes.
  std::vector<uint8_t> oddChunk = good;
  const uint8_t odd[] = {0, 0, 0, 0, 0x01, 0x9A, 0x7F, 0x20, 0xDE, 0xAD, 0xBE, 0xEF};
  oddChunk.insert(oddChunk.begin() + 33, std::begin(odd), std::end(odd));
  std::vector<uint8_t> lastChunkCut(good.begin(), good.end() - 12);  // IEND gone
  struct Case {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Message;
  };
  const Case cases[] = {
      {"empty", {}, "shot.png: the file is empty"},
      {"signature",
       {'B', 'M', 1, 2, 3, 4, 5, 6, 7},
       "shot.png: no PNG picture: the file does not start with the PNG signature"},
      {"chunk cut", std::vector<uint8_t>(good.begin(), good.begin() + good.size() - 20),
       "shot.png: a PNG chunk is longer than the rest of the file"},
      {"crc", badCrc, "shot.png: the IHDR chunk fails its checksum"},
      {"odd chunk name", oddChunk, "shot.png: a PNG chunk has an invalid name"},
      {"no end", lastChunkCut, "shot.png: the PNG file is cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      DecodePng(c.Bytes, "shot.png");
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), c.Message);
      EXPECT_EQ(e.Message().find_first_of("[]"), std::string::npos) << "no bytes of the file";
    }
  }
}

// Files of other colour types (made by tests/data/images/make_images.py)
// expand to 8-bit B, G, R; alpha is dropped.
TEST(PngCodec, ReadsGreyPaletteAndSixteenBitFiles) {
  const String dir = String(VELMORA_TEST_DATA) + "/images/";
  struct Case {
    const char* File;
    std::vector<uint8_t> Pixels;
  };
  const Case cases[] = {
      // 4-bit grey 0, 15, 8 scaled by 17
      {"grey4.png", {0, 0, 0, 255, 255, 255, 136, 136, 136}},
      // palette blue, red (the transparent red keeps its colour)
      {"palette.png", {255, 0, 0, 0, 0, 255}},
      // 16-bit samples keep their high bytes
      {"rgba16.png", {0x9A, 0x56, 0x12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    EXPECT_EQ(DecodePng(ReadImageFile(dir + c.File), c.File).Pixels, c.Pixels);
  }
}

TEST(PngCodec, EveryTruncationIsRefused) {
  const std::vector<uint8_t> good = EncodePng(Ramp(4, 4));
  for (size_t n = 0; n < good.size(); ++n)
    EXPECT_THROW(DecodePng(std::span(good.data(), n), ""), EInvalidGraphic) << n;
}

}  // namespace
}  // namespace velmora
