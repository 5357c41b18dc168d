// The committed sample files (made by tests/data/images/make_images.py)
// decode: the fuzz seeds stay valid starting points.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Exceptions.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path());
  return out;
}

TEST(CodecFiles, BmpSeedsDecode) {
  const auto files = FilesIn(fs::path(VELMORA_SOURCE_DIR) / "fuzz/corpus/bmp");
  // The lower bound matters because the loop below would pass without checking anything if the
  // folder were empty. Raise it when seeds are added.
  EXPECT_GE(files.size(), 9u);
  for (const fs::path& f : files) EXPECT_FALSE(DecodeBmp(ReadImageFile(f.string()), f.string()).Empty()) << f;
}

TEST(CodecFiles, JpegSeedsDecodeToFlatGrey) {
  const auto files = FilesIn(fs::path(VELMORA_SOURCE_DIR) / "fuzz/corpus/jpeg");
  EXPECT_GE(files.size(), 3u);
  for (const fs::path& f : files) {
    const TRgbImage img = DecodeJpeg(ReadImageFile(f.string()), false, f.string());
    ASSERT_FALSE(img.Empty()) << f;
    // ASSERT leaves the test at the first wrong byte, so a bad file gives one message instead of
    // one per channel byte. The files after it are then not checked in that run.
    for (uint8_t v : img.Pixels) ASSERT_EQ(v, 128) << f;
  }
}

TEST(CodecFiles, TestImagesHaveTheirSizes) {
  const fs::path dir = fs::path(VELMORA_TEST_DATA) / "images";
  EXPECT_EQ(DecodeBmp(ReadImageFile((dir / "rgb2x2.bmp").string()), "").Width, 2);
  EXPECT_EQ(DecodeJpeg(ReadImageFile((dir / "colour16.jpg").string()), false, "").Width, 16);
  EXPECT_EQ(ReadJpegInfo(ReadImageFile((dir / "grey8x8.jpg").string()), "").Components, 1);
}

TEST(CodecFiles, MissingFileNamesTheFile) {
  try {
    ReadImageFile("/nonexistent/x.bmp");
    FAIL();
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), "/nonexistent/x.bmp: the file does not exist");
  }
}

}  // namespace
}  // namespace velmora
