// Picture files chosen by their extension, and JPEG images tiled over a rectangle.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "graphics/qAlphaGraph.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/graphics/TPicture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using TBGR = std::array<uint8_t, 3>;  // bytes as stored: blue, green, red

// Steps 3 bytes per pixel, so it fits pf24bit bitmaps only. Nothing here checks x and y, so
// callers must pass coordinates inside the bitmap.
TBGR Px(const TBitmap& bmp, int x, int y) {
  const uint8_t* p = bmp.ScanLine(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

// A 4 x 2 picture: blue, green, red and grey 90 in the first row.
TRgbImage Sample() {
  TRgbImage img;
  img.Width = 4;
  img.Height = 2;
  // Row by row, three bytes per pixel: 4 * 2 * 3 = 24 values. Pixel (2, 0) starts at index 6 and
  // reads 0, 0, 255, which is red. The second row repeats 10, 20, 30, whose mean of 20 the grey
  // test relies on.
  img.Pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 90, 90, 90, 10, 20, 30, 10, 20, 30, 10, 20, 30, 10, 20, 30};
  return img;
}

class LoadPictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so tests of this fixture don't find one
    // another's files.
    dir_ = fs::temp_directory_path() /
           ("velmora-picture-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The stream is a temporary that dies at the end of its statement, so the file is flushed and
  // closed before the path is handed to the loader. Binary mode keeps the bytes free of newline
  // translation.
  String Write(const char* name, const std::vector<uint8_t>& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return p.string();
  }
  // A picture that already holds a 1 x 1 bitmap, to see what is kept.
  static void Preload(TPicture& pic) {
    // This bitmap is gone when the function returns, yet the test reads a width of 1 afterwards,
    // so it counts on the picture not pointing at this local.
    TBitmap old(1, 1, pf24bit);
    pic.SetGraphic(&old);
  }
  fs::path dir_;
};

TEST_F(LoadPictureFileTest, LowerCaseBmpExtensionLoadsA24BitBitmap) {
  TPicture pic;
  LoadPictureFile(&pic, Write("face.bmp", EncodeBmp24(Sample())), false);
  auto* bmp = dynamic_cast<TBitmap*>(pic.Graphic());
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(bmp->Width(), 4);
  EXPECT_EQ(bmp->PixelFormat(), pf24bit);
  EXPECT_EQ(Px(*bmp, 2, 0), (TBGR{0, 0, 255}));
}

TEST_F(LoadPictureFileTest, GreyFlagMakesBitmapsGrey) {
  TPicture pic;
  LoadPictureFile(&pic, Write("face.BMP", EncodeBmp24(Sample())), true);
  auto* bmp = dynamic_cast<TBitmap*>(pic.Graphic());
  ASSERT_NE(bmp, nullptr);
  // Blue 255, 0, 0 has the mean 255 / 3 = 85.
  EXPECT_EQ(Px(*bmp, 0, 0), (TBGR{85, 85, 85}));
  // (10 + 20 + 30) / 3 = 20.
  EXPECT_EQ(Px(*bmp, 0, 1), (TBGR{20, 20, 20}));
}

TEST_F(LoadPictureFileTest, JpegGetsTheGreyscaleOption) {
  const auto jpg = EncodeJpeg(Sample(), 90);
  for (const char* name : {"face.jpg", "face.JPEG"}) {
    TPicture pic;
    LoadPictureFile(&pic, Write(name, jpg), true);
    auto* jpeg = dynamic_cast<TJPEGImage*>(pic.Graphic());
    ASSERT_NE(jpeg, nullptr) << name;
    EXPECT_TRUE(jpeg->Grayscale());
    // JPEG is lossy, so no exact value is expected. Pixel (0, 0) was pure blue, so three equal
    // channels can only come from a grey decode.
    const TBGR p = Px(jpeg->Bitmap(), 0, 0);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
  }
}

TEST_F(LoadPictureFileTest, OtherExtensionsBrokenFilesAndMissingFiles) {
  TPicture pic;
  Preload(pic);
  // The bytes are a valid 4-pixel-wide BMP, so the extension alone decides here: had the content
  // been used, the width would be 4.
  LoadPictureFile(&pic, Write("face.png", EncodeBmp24(Sample())), false);
  ASSERT_NE(pic.Graphic(), nullptr);
  EXPECT_EQ(pic.Width(), 1) << "an unknown extension leaves the picture as it was";

  // The signature is right but the data stops after five bytes, so the failure comes while
  // reading, after the extension was accepted.
  LoadPictureFile(&pic, Write("broken.bmp", {'B', 'M', 1, 2, 3}), false);
  EXPECT_EQ(pic.Width(), 1) << "a broken file leaves the picture as it was";
  LoadPictureFile(&pic, Write("broken.jpg", {0xFF, 0xD8, 0xFF, 0}), false);
  EXPECT_EQ(pic.Width(), 1);

  LoadPictureFile(&pic, (dir_ / "missing.bmp").string(), false);
  EXPECT_TRUE(pic.Empty()) << "a missing file clears the picture";
  // There is no result to compare for a null picture; the call just has to return.
  LoadPictureFile(nullptr, (dir_ / "missing.bmp").string(), false);
}

TEST(TileImageJpeg, TilesMeetingTheRectangleAreDrawnClippedToIt) {
  TRgbImage img = Sample();
  auto data = EncodeJpeg(img, 100);
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(data, "sample.jpg");
  const TBitmap& decoded = jpeg.Bitmap();
  struct Case {
    TRect R;
    const char* What;
  };
  // The 4 x 2 image over a rectangle that cuts its last column and row, and
  // over one that is an exact multiple of it.
  for (const Case& c : {Case{Rect(1, 1, 6, 4), "cut"}, Case{Rect(2, 1, 10, 5), "exact"}}) {
    SCOPED_TRACE(c.What);
    TBitmap target(12, 7, pf24bit);
    TileImage(&target.Canvas(), c.R, &jpeg);
    for (int y = 0; y < target.Height(); ++y)
      for (int x = 0; x < target.Width(); ++x) {
        const bool inside = x >= c.R.Left && x < c.R.Right && y >= c.R.Top && y < c.R.Bottom;
        const TBGR expected = inside ? Px(decoded, (x - c.R.Left) % 4, (y - c.R.Top) % 2) : TBGR{0, 0, 0};
        ASSERT_EQ(Px(target, x, y), expected) << "at " << x << ", " << y;
      }
  }
}

TEST(TileImageJpeg, AClipOfTheCanvasStillHolds) {
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(EncodeJpeg(Sample(), 100), "sample.jpg");
  TBitmap target(12, 6, pf24bit);
  HDC dc = target.Canvas().Handle();
  IntersectClipRect(dc, 0, 0, 3, 6);
  TileImage(&target.Canvas(), Rect(0, 0, 12, 6), &jpeg);
  EXPECT_EQ(Px(target, 2, 1), Px(jpeg.Bitmap(), 2, 1));
  EXPECT_EQ(Px(target, 3, 1), (TBGR{0, 0, 0})) << "the canvas's own clip is kept";
  // The tiling leaves the canvas's clip as it found it.
  TRect box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, Rect(0, 0, 3, 6));
}

}  // namespace
}  // namespace velmora
