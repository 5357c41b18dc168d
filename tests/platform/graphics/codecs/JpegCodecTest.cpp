// The JPEG codec: images encoded here with libjpeg decode to the right size
// and about the right colours; greyscale gives equal channels; damaged data
// is refused.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora {
namespace {

// Left half red, right half blue, a green bottom band: large flat areas so
// that the colours survive compression.
TRgbImage TestPicture(int w = 32, int h = 16) {
  TRgbImage img;
  img.Width = w;
  img.Height = h;
  img.Pixels.resize(img.RowBytes() * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.Row(y) + 3 * x;
      // At the default height of 16 the band covers rows 12 to 15. It is tested before the halves
      // in each channel, so the green runs across the full width.
      const bool band = y >= h * 3 / 4;
      p[0] = band ? 0 : (x < w / 2 ? 0 : 255);
      p[1] = band ? 255 : 0;
      p[2] = band ? 0 : (x < w / 2 ? 255 : 0);
    }
  return img;
}

// JPEG is lossy, so each channel may stray from its target by the tolerance. The colour arguments
// follow the byte order in memory, blue first: pure red is 0, 0, 255.
void ExpectNear(const TRgbImage& img, int x, int y, int b, int g, int r, int tolerance = 24) {
  const uint8_t* p = img.Row(y) + 3 * x;
  EXPECT_NEAR(p[0], b, tolerance) << "blue at " << x << "," << y;
  EXPECT_NEAR(p[1], g, tolerance) << "green at " << x << "," << y;
  EXPECT_NEAR(p[2], r, tolerance) << "red at " << x << "," << y;
}

TEST(JpegCodec, DecodesSizeAndColours) {
  const std::vector<uint8_t> file = EncodeJpeg(TestPicture(), 95);
  ASSERT_TRUE(IsJpegData(file));
  const TJpegInfo info = ReadJpegInfo(file, "t.jpg");
  EXPECT_EQ(info.Width, 32);
  EXPECT_EQ(info.Height, 16);
  EXPECT_EQ(info.Components, 3);
  const TRgbImage img = DecodeJpeg(file, false, "t.jpg");
  ASSERT_EQ(img.Width, 32);
  ASSERT_EQ(img.Height, 16);
  // The red and blue samples lie well away from the border at x 16, where compression mixes the
  // two colours.
  ExpectNear(img, 4, 3, 0, 0, 255);    // red
  ExpectNear(img, 28, 3, 255, 0, 0);   // blue
  ExpectNear(img, 16, 14, 0, 255, 0);  // green band
}

TEST(JpegCodec, DecodingIsRepeatable) {
  const std::vector<uint8_t> file = EncodeJpeg(TestPicture(), 50);
  EXPECT_EQ(DecodeJpeg(file, false, "").Pixels, DecodeJpeg(file, false, "").Pixels);
}

TEST(JpegCodec, GrayscaleOptionGivesEqualChannelsOfTheLuminance) {
  const std::vector<uint8_t> file = EncodeJpeg(TestPicture(), 95);
  const TRgbImage img = DecodeJpeg(file, true, "t.jpg");
  ASSERT_EQ(img.Width, 32);
  for (int y = 0; y < img.Height; ++y)
    for (int x = 0; x < img.Width; ++x) {
      const uint8_t* p = img.Row(y) + 3 * x;
      ASSERT_EQ(p[0], p[1]);
      ASSERT_EQ(p[1], p[2]);
    }
  // Luminance of red is about 0.299 * 255, of green about 0.587 * 255.
  EXPECT_NEAR(img.Row(3)[3 * 4], 76, 12);
  EXPECT_NEAR(img.Row(14)[3 * 16], 150, 12);
}

TEST(JpegCodec, GreyFileDecodesToEqualChannels) {
  // The third argument makes the file itself hold one component. The decoder's greyscale flag
  // stays false below, so the equal channels come from expanding that component to B, G, R.
  const std::vector<uint8_t> file = EncodeJpeg(TestPicture(), 90, true);
  EXPECT_EQ(ReadJpegInfo(file, "").Components, 1);
  const TRgbImage img = DecodeJpeg(file, false, "");
  const uint8_t* p = img.Row(14) + 3 * 16;
  EXPECT_EQ(p[0], p[2]);
  EXPECT_NEAR(p[1], 150, 12);
}

TEST(JpegCodec, QualityChangesTheSize) {
  TRgbImage noisy = TestPicture(64, 64);
  // The fixed seed keeps the noise the same from run to run. The mask limits the XOR to the low
  // six bits, so the shapes survive while the added fine detail costs bytes that a low quality
  // setting discards.
  std::srand(7);
  for (uint8_t& b : noisy.Pixels) b = uint8_t(b ^ (std::rand() & 0x3F));
  EXPECT_LT(EncodeJpeg(noisy, 10).size(), EncodeJpeg(noisy, 95).size());
}

TEST(JpegCodec, DamagedDataIsRefusedWithTheFileAndReason) {
  const std::vector<uint8_t> good = EncodeJpeg(TestPicture(), 90);
  struct Case {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Reason;
  };
  std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> noImage(good.begin(), good.begin() + 2);
  std::vector<uint8_t> garbled = good;
  for (size_t i = garbled.size() / 2; i < garbled.size() - 2; ++i) garbled[i] = 0xA5;
  const Case cases[] = {
      {"empty", {}, "the file is empty"},
      {"not jpeg", {'B', 'M', 0, 0, 0}, "no JPEG picture: the file does not start with a JPEG start marker"},
      {"truncated", truncated, "the JPEG file ends before its picture does"},
      {"marker only", noImage, "the JPEG file holds no picture"},
      {"garbled", garbled, "the JPEG picture data is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      DecodeJpeg(c.Bytes, false, "skin/back.jpg");
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), std::string("skin/back.jpg: ") + c.Reason);
    }
  }
}

TEST(JpegCodec, EveryTruncationIsRefused) {
  const std::vector<uint8_t> good = EncodeJpeg(TestPicture(16, 16), 80);
  // The last two bytes are the end-of-image marker: a file that lacks only
  // that is whole; anything shorter loses image data.
  for (size_t n = 0; n + 2 < good.size(); n += 7)
    EXPECT_THROW(DecodeJpeg(std::span(good.data(), n), false, ""), EInvalidGraphic) << n;
  // The loop moves in steps of 7 and can miss the longest length that must fail. It is checked
  // here by itself, right next to the first length that is accepted.
  EXPECT_THROW(DecodeJpeg(std::span(good.data(), good.size() - 3), false, ""), EInvalidGraphic);
  EXPECT_EQ(DecodeJpeg(std::span(good.data(), good.size() - 2), false, "").Width, 16);
}

TEST(JpegCodec, AbsurdDimensionsAreRefusedBeforeDecoding) {
  std::vector<uint8_t> file = EncodeJpeg(TestPicture(16, 16), 80);
  // Patch the frame header (FFC0: length, precision, height, width).
  for (size_t i = 0; i + 8 < file.size(); ++i)
    if (file[i] == 0xFF && file[i + 1] == 0xC0) {
      file[i + 5] = 0x9C;  // height 40000
      file[i + 6] = 0x40;
      break;
    }
  try {
    ReadJpegInfo(file, "big.jpg");
    FAIL();
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(),
              "big.jpg: the picture is 16 x 40000 pixels; pictures are limited to 32768 pixels a side and "
              "512 MB of pixels");
  }
}

}  // namespace
}  // namespace velmora
