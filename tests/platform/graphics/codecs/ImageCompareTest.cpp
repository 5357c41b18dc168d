// Golden-image comparison: the first differing pixel, the error and diff
// pictures, missing references and the update switch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/graphics/ImageCompare.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Every channel byte gets the same value, so a v of 10 gives a picture of #0A0A0A that the tests
// then alter byte by byte.
TRgbImage Flat(int w, int h, uint8_t v) {
  TRgbImage img;
  img.Width = w;
  img.Height = h;
  img.Pixels.assign(img.RowBytes() * h, v);
  return img;
}

TEST(ImageCompare, ReportsTheFirstDifferingPixel) {
  TRgbImage a = Flat(4, 3, 10), b = Flat(4, 3, 10);
  EXPECT_TRUE(CompareImages(a, b).Same);
  uint8_t* p = b.Row(1) + 3 * 2;
  p[0] = 0x00, p[1] = 0xFF, p[2] = 0x00;
  b.Row(2)[0] = 0;
  const TImageDiff d = CompareImages(a, b);
  EXPECT_FALSE(d.Same);
  EXPECT_EQ(d.DifferentPixels, 2);
  EXPECT_EQ(d.First, (TPoint{2, 1}));
  EXPECT_EQ(d.Bounds, (TRect{0, 1, 3, 3}));
  EXPECT_EQ(d.Describe(),
            "2 pixels differ, first at (2, 1): expected #0A0A0A, actual #00FF00; all within (0, 1)-(3, 3)");
  EXPECT_EQ(CompareImages(a, Flat(5, 3, 10)).Describe(), "size 5 x 3 differs from 4 x 3");
}

TEST(ImageCompare, DiffMarksDifferencesRed) {
  TRgbImage a = Flat(2, 1, 0), b = Flat(2, 1, 0);
  // Byte 3 is the blue channel of pixel 1. A difference of a single step must already give full
  // red in the diff.
  b.Row(0)[3] = 1;
  const TRgbImage diff = MakeDiffImage(a, b);
  EXPECT_EQ(diff.Row(0)[5], 255);  // red at x 1
  EXPECT_EQ(diff.Row(0)[3], 0);
  EXPECT_EQ(diff.Row(0)[0], diff.Row(0)[2]);  // grey at x 0
}

TEST(ImageCompare, DiffFramesTheChangedPixelsInBlue) {
  TRgbImage a = Flat(12, 10, 0), b = Flat(12, 10, 0);
  b.Row(5)[3 * 6] = 1;
  const TRgbImage diff = MakeDiffImage(a, b);
  const auto blue = [&](int x, int y) {
    const uint8_t* p = diff.Row(y) + 3 * x;
    return p[0] == 255 && p[1] == 0 && p[2] == 0;
  };
  // Two pixels out from (6, 5) on every side, and nothing nearer.
  for (int i = 4; i <= 8; ++i) {
    EXPECT_TRUE(blue(i, 3) && blue(i, 7) && blue(4, i - 1) && blue(8, i - 1)) << i;
  }
  EXPECT_FALSE(blue(5, 5));
  EXPECT_FALSE(blue(6, 4));
  EXPECT_EQ(diff.Row(5)[3 * 6 + 2], 255);  // the changed pixel stays red
}

class GoldenTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time apart. The folder is only
  // removed here, not created, so the first match has to create it together with "sub". An
  // inherited update variable would turn comparisons into rewrites, hence the unsetenv.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora_golden_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    ref_ = (dir_ / "sub" / "pic.png").string();
    unsetenv("VELMORA_UPDATE_IMAGES");
  }
  void TearDown() override {
    unsetenv("VELMORA_UPDATE_IMAGES");
    fs::remove_all(dir_);
  }
  fs::path dir_;
  String ref_;
};

TEST_F(GoldenTest, MissingReferenceIsCreatedThenMatched) {
  TBitmap bmp(3, 2);
  TGoldenResult r = MatchGoldenImage(bmp, ref_);
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(r.Message, "created missing reference " + ref_);
  EXPECT_TRUE(fs::exists(ref_));
  r = MatchGoldenImage(bmp, ref_);
  EXPECT_TRUE(r.Ok) << r.Message;
}

TEST_F(GoldenTest, MismatchWritesErrorAndDiffPictures) {
  TBitmap bmp(3, 2);
  ASSERT_TRUE(MatchGoldenImage(bmp, ref_).Ok);
  // Byte 2 is the red channel of pixel (0, 1), and 200 is 0xC8, which gives the #C80000 in the
  // message.
  bmp.ScanLine(1)[2] = 200;
  const TGoldenResult r = MatchGoldenImage(bmp, ref_);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Message.find("1 pixel differs, first at (0, 1): expected #000000, actual #C80000"),
            String::npos)
      << r.Message;
  // Both names derive from the reference: pic.png gives pic_err.png and pic_diff.png beside it.
  // The error picture holds the actual image, as the 200 read back below shows.
  const String err = (dir_ / "sub" / "pic_err.png").string(), diff = (dir_ / "sub" / "pic_diff.png").string();
  ASSERT_TRUE(fs::exists(err));
  ASSERT_TRUE(fs::exists(diff));
  EXPECT_EQ(DecodePng(ReadImageFile(err), "").Row(1)[2], 200);

  // Once the picture matches again the leftovers go.
  bmp.ScanLine(1)[2] = 0;
  EXPECT_TRUE(MatchGoldenImage(bmp, ref_).Ok);
  EXPECT_FALSE(fs::exists(err));
  EXPECT_FALSE(fs::exists(diff));
}

TEST_F(GoldenTest, UpdateSwitchRewritesTheReference) {
  TBitmap bmp(2, 2);
  ASSERT_TRUE(MatchGoldenImage(bmp, ref_).Ok);
  bmp.ScanLine(0)[0] = 9;
  setenv("VELMORA_UPDATE_IMAGES", "1", 1);
  const TGoldenResult r = MatchGoldenImage(bmp, ref_);
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(r.Message, "rewrote reference " + ref_);
  // With the switch off again, the match can succeed only if the file on disk was really replaced;
  // the old reference still had 0 in the changed byte.
  unsetenv("VELMORA_UPDATE_IMAGES");
  EXPECT_TRUE(MatchGoldenImage(bmp, ref_).Ok);
}

TEST_F(GoldenTest, AFailureFolderGetsTheReferenceTheActualPictureAndTheDiff) {
  const String folder = (dir_ / "out").string();
  const TGoldenOptions options{folder, {}, false};
  TBitmap bmp(3, 2);
  ASSERT_TRUE(MatchGoldenImage(bmp, ref_, options).Ok);
  bmp.ScanLine(0)[0] = 7;
  const TGoldenResult r = MatchGoldenImage(bmp, ref_, options);
  EXPECT_FALSE(r.Ok);
  for (const char* name : {"pic_ref.png", "pic_err.png", "pic_diff.png"}) {
    EXPECT_TRUE(fs::exists(dir_ / "out" / name)) << name;
    EXPECT_NE(r.Message.find((dir_ / "out" / name).string()), String::npos) << r.Message;
  }
  EXPECT_FALSE(fs::exists(dir_ / "sub" / "pic_err.png"));
  EXPECT_EQ(DecodePng(ReadImageFile((dir_ / "out" / "pic_ref.png").string()), "").Row(0)[0], 0);
  EXPECT_EQ(DecodePng(ReadImageFile((dir_ / "out" / "pic_err.png").string()), "").Row(0)[0], 7);
  bmp.ScanLine(0)[0] = 0;
  EXPECT_TRUE(MatchGoldenImage(bmp, ref_, options).Ok);
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
}

TEST_F(GoldenTest, ARequiredReferenceThatIsMissingFailsUnlessTheImagesAreRebuilt) {
  const TGoldenOptions options{(dir_ / "out").string(), "other", true};
  TBitmap bmp(2, 2);
  const TGoldenResult r = MatchGoldenImage(bmp, ref_, options);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Message.find("no reference " + ref_), String::npos) << r.Message;
  EXPECT_FALSE(fs::exists(ref_));
  EXPECT_TRUE(fs::exists(dir_ / "out" / "other_err.png"));
  setenv("VELMORA_UPDATE_IMAGES", "1", 1);
  EXPECT_TRUE(MatchGoldenImage(bmp, ref_, options).Ok);
  unsetenv("VELMORA_UPDATE_IMAGES");
  EXPECT_TRUE(fs::exists(ref_));
  EXPECT_TRUE(MatchGoldenImage(bmp, ref_, options).Ok);
}

}  // namespace
}  // namespace velmora
