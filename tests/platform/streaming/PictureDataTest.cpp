// The picture data layout: [n] [class name] [file stream], refused when the
// name does not fit or is not an identifier.
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/streaming/PictureData.h"

namespace velmora {
namespace {

TEST(PictureData, EncodesAndDecodes) {
  std::vector<uint8_t> file{'B', 'M', 0, 1};
  std::vector<uint8_t> data = EncodePictureData("TBitmap", file);
  EXPECT_EQ(data, (std::vector<uint8_t>{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 'B', 'M', 0, 1}));
  TPictureData back = DecodePictureData(data);
  EXPECT_EQ(back.ClassName, "TBitmap");
  EXPECT_EQ(back.Data, file);
}

TEST(PictureData, EmptyPictureHasNoData) {
  EXPECT_TRUE(EncodePictureData("", {}).empty());
  EXPECT_TRUE(DecodePictureData({}).ClassName.empty());
  EXPECT_TRUE(DecodePictureData(std::vector<uint8_t>{0}).ClassName.empty());
}

TEST(PictureData, MalformedBlocksAreRefused) {
  const std::vector<std::vector<uint8_t>> bad = {
      {9, 'T', 'B'},            // name runs past the end
      {3, '1', 'A', 'B', 'x'},  // not an identifier
      {2, 'T', ' '},
      {0, 'B', 'M'},  // data without a class name
  };
  for (const auto& b : bad) EXPECT_THROW(DecodePictureData(b), EReadError);
  EXPECT_THROW(EncodePictureData(String(256, 'T'), {}), EWriteError);
  EXPECT_THROW(EncodePictureData("T Bitmap", {}), EWriteError);
}

}  // namespace
}  // namespace velmora
