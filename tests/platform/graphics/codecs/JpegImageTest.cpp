// TJPEGImage: loading validates, the greyscale option re-decodes, bitmaps
// convert both ways, drawing paints the decoded pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora {
namespace {

// Left half red, right half blue.
TBitmap* MakeHalves(TBitmap& bmp, int w = 16, int h = 16) {
  bmp.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = bmp.ScanLine(y) + 3 * x;
      p[0] = x < w / 2 ? 0 : 255;
      p[1] = 0;
      p[2] = x < w / 2 ? 255 : 0;
    }
  // This is the address of the caller's own bitmap, so there is nothing to delete. Returning it
  // lets the call be nested inside an Assign.
  return &bmp;
}

// The bytes come from TJPEGImage's own compression at its default settings, so a fault in
// assigning a bitmap makes the loading tests fail too.
std::vector<uint8_t> HalvesJpeg() {
  TBitmap bmp;
  TJPEGImage jpg;
  jpg.Assign(*MakeHalves(bmp));
  return jpg.Data();
}

// Points at the B, G, R bytes of a pixel inside the bitmap's own buffer. The factor 3 holds only
// for 24-bit bitmaps; a 32-bit one would need 4.
const uint8_t* At(const TBitmap& bmp, int x, int y) {
  return bmp.ScanLine(y) + 3 * x;
}

TEST(JpegImage, LoadReadsSizeAndDecodes) {
  TJPEGImage jpg;
  int changes = 0;
  // The handler is set before loading so that the count covers the load itself, which must notify
  // exactly once.
  jpg.OnChange = [&](TObject*) { ++changes; };
  jpg.LoadFromBytes(HalvesJpeg(), "h.jpg");
  EXPECT_EQ(jpg.Width(), 16);
  EXPECT_EQ(jpg.Height(), 16);
  EXPECT_FALSE(jpg.Empty());
  EXPECT_EQ(changes, 1);
  EXPECT_GT(At(jpg.Bitmap(), 2, 8)[2], 200);   // red
  EXPECT_GT(At(jpg.Bitmap(), 13, 8)[0], 200);  // blue
}

TEST(JpegImage, GrayscaleSetAfterLoadingRedecodes) {
  TJPEGImage jpg;
  jpg.LoadFromBytes(HalvesJpeg(), "");
  jpg.SetGrayscale(true);
  const TBitmap& grey = jpg.Bitmap();
  ASSERT_EQ(grey.Width(), 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const uint8_t* p = At(grey, x, y);
      ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << x << "," << y;
    }
  // Red must come back here, so the greyscale option may not overwrite the colour data that was
  // loaded; each switch decodes from it again.
  jpg.SetGrayscale(false);
  EXPECT_GT(At(jpg.Bitmap(), 2, 8)[2], 200);
}

TEST(JpegImage, DamagedDataRaisesAndKeepsTheImage) {
  TJPEGImage jpg;
  const std::vector<uint8_t> good = HalvesJpeg();
  jpg.LoadFromBytes(good, "");
  std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
  try {
    jpg.LoadFromBytes(cut, "skin/back.jpg");
    FAIL();
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), "skin/back.jpg: the JPEG file ends before its picture does");
  }
  EXPECT_EQ(jpg.Data(), good);
  EXPECT_EQ(jpg.Width(), 16);
}

TEST(JpegImage, StreamRoundTripAndFileErrorsNameTheFile) {
  TJPEGImage jpg;
  jpg.LoadFromBytes(HalvesJpeg(), "");
  TMemoryStream stream;
  jpg.SaveToStream(stream);
  EXPECT_EQ(stream.Bytes(), jpg.Data());
  stream.SetPosition(0);
  TJPEGImage back;
  back.LoadFromStream(stream);
  EXPECT_EQ(back.Width(), 16);

  const std::string path = (std::filesystem::temp_directory_path() / "velmora_codecs_bad.jpg").string();
  WriteImageFile(path, std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0x00});
  try {
    back.LoadFromFile(path);
    FAIL();
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), path + ": the JPEG file ends before its picture does");
  }
  std::filesystem::remove(path);
}

TEST(JpegImage, AssignToBitmapGivesDecodedTwentyFourBitPixels) {
  TJPEGImage jpg;
  jpg.LoadFromBytes(HalvesJpeg(), "");
  // The bitmap starts with another size and pixel format, so the checks show that Assign replaces
  // both.
  TBitmap bmp(2, 2, pf32bit);
  bmp.Assign(&jpg);
  EXPECT_EQ(bmp.PixelFormat(), pf24bit);
  EXPECT_EQ(bmp.Width(), 16);
  EXPECT_GT(At(bmp, 2, 8)[2], 200);
}

TEST(JpegImage, AssignFromBitmapCompressesWithTheOptions) {
  TBitmap bmp;
  MakeHalves(bmp, 32, 32);
  TJPEGImage jpg;
  // The options have to be set before Assign, because that is where the bitmap is compressed. The
  // single component checked below shows that this one reached the encoder.
  jpg.SetGrayscale(true);
  // A quality above the range is clamped to 100, not refused.
  jpg.SetCompressionQuality(500);
  EXPECT_EQ(jpg.CompressionQuality(), 100);
  jpg.Assign(&bmp);
  EXPECT_EQ(jpg.Width(), 32);
  EXPECT_EQ(ReadJpegInfo(jpg.Data(), "").Components, 1);
  const uint8_t* p = At(jpg.Bitmap(), 3, 3);
  EXPECT_EQ(p[0], p[2]);

  TJPEGImage copy;
  copy.Assign(&jpg);
  EXPECT_EQ(copy.Data(), jpg.Data());
  EXPECT_TRUE(copy.Grayscale());
  EXPECT_THROW(copy.SetWidth(3), EInvalidGraphicOperation);
}

TEST(JpegImage, DrawPaintsTheDecodedPixels) {
  TJPEGImage jpg;
  jpg.LoadFromBytes(HalvesJpeg(), "");
  TBitmap target(20, 20);
  // Target pixel (4, 10) shows image pixel (2, 8), and (15, 10) shows (13, 8). The image covers 2
  // to 17 in both directions, so (0, 0) and (19, 19) stay outside it.
  target.Canvas().Draw(2, 2, jpg);
  EXPECT_GT(At(target, 4, 10)[2], 200);   // red, offset by 2
  EXPECT_GT(At(target, 15, 10)[0], 200);  // blue
  EXPECT_EQ(At(target, 0, 0)[2], 0);      // untouched black
  EXPECT_EQ(At(target, 19, 19)[0], 0);
}

TEST(JpegImage, DataPropertyIsTheFileStream) {
  TJPEGImage jpg;
  jpg.LoadData(HalvesJpeg());
  EXPECT_EQ(jpg.Width(), 16);
  // HalvesJpeg compresses anew on each call, so this comparison also relies on equal input giving
  // equal bytes.
  EXPECT_EQ(jpg.SaveData(), HalvesJpeg());
  const TPropInfo* prop = TJPEGImage::StaticClass()->FindProp("Data");
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->Kind, pkBinary);
  // Empty data clears the image without raising, whereas DecodeJpeg refuses empty input.
  jpg.LoadData({});
  EXPECT_TRUE(jpg.Empty());
}

TEST(JpegImage, EmptyImageDrawsNothingAndSavesNothing) {
  TJPEGImage jpg;
  EXPECT_TRUE(jpg.Empty());
  EXPECT_TRUE(jpg.Bitmap().Empty());
  TBitmap target(4, 4);
  // There is no check on the pixels here; the point is that drawing an empty image returns without
  // raising.
  target.Canvas().Draw(0, 0, jpg);
  TMemoryStream stream;
  jpg.SaveToStream(stream);
  EXPECT_EQ(stream.Size(), 0);
}

}  // namespace
}  // namespace velmora
