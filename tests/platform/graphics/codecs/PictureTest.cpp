// TPicture: files by content and extension, the bitmap on demand (keeping a
// JPEG's picture), change events, assignment, and the form data layouts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/Exceptions.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/graphics/TPicture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const String kImages = String(VELMORA_TEST_DATA) + "/images/";

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing a folder. It must
    // exist before File writes into it.
    dir_ = fs::temp_directory_path() / ("velmora_picture_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes bytes to a file in the temporary folder and returns its path.
  String File(const String& name, std::span<const uint8_t> bytes) {
    const String path = (dir_ / name).string();
    WriteImageFile(path, bytes);
    return path;
  }

  fs::path dir_;
};

TEST_F(PictureTest, LoadsBmpAndJpegByExtension) {
  TPicture pic;
  pic.LoadFromFile(kImages + "rgb2x2.bmp");
  ASSERT_NE(dynamic_cast<TBitmap*>(pic.Graphic()), nullptr);
  EXPECT_EQ(pic.Width(), 2);
  pic.LoadFromFile(kImages + "colour16.jpg");
  ASSERT_NE(dynamic_cast<TJPEGImage*>(pic.Graphic()), nullptr);
  EXPECT_EQ(pic.Height(), 16);
}

TEST_F(PictureTest, ContentDecidesOverTheExtension) {
  TPicture pic;
  pic.LoadFromFile(File("really_a_jpeg.bmp", ReadImageFile(kImages + "grey8x8.jpg")));
  EXPECT_NE(dynamic_cast<TJPEGImage*>(pic.Graphic()), nullptr);
  // Here content and extension agree, so this shows only that an upper-case extension does no
  // harm.
  pic.LoadFromFile(File("UPPER.BMP", ReadImageFile(kImages + "pal4.bmp")));
  EXPECT_NE(dynamic_cast<TBitmap*>(pic.Graphic()), nullptr);
}

TEST_F(PictureTest, UnloadableFilesRaiseAndKeepThePicture) {
  TPicture pic;
  pic.LoadFromFile(kImages + "rgb2x2.bmp");
  const TGraphic* before = pic.Graphic();
  const std::vector<uint8_t> junk{1, 2, 3, 4};
  struct Case {
    String Path;
    String Message;
  };
  const Case cases[] = {
      {File("x.png", junk), "x.png: unknown picture file extension (.png)"},
      {File("x", junk), "x: unknown picture file extension (none)"},
      {File("bad.bmp", junk), "bad.bmp: no BMP picture: the file does not start with \"BM\""},
      {File("empty.jpg", {}), "empty.jpg: the file is empty"},
      {(dir_ / "missing.bmp").string(), "missing.bmp: the file does not exist"},
  };
  for (const Case& c : cases) {
    try {
      pic.LoadFromFile(c.Path);
      ADD_FAILURE() << c.Path;
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), (dir_ / c.Message).string());
    }
    EXPECT_EQ(pic.Graphic(), before);
  }
}

TEST_F(PictureTest, BitmapOfAJpegPictureKeepsItsPixels) {
  TPicture pic;
  pic.LoadFromFile(kImages + "colour16.jpg");
  TBitmap& bmp = pic.Bitmap();
  // Asking for the bitmap swaps the picture's graphic from the JPEG to a bitmap. A Graphic pointer
  // taken before the call no longer denotes the current graphic.
  EXPECT_EQ(pic.Graphic(), &bmp);
  ASSERT_EQ(bmp.Width(), 16);
  // Byte 7 is the green channel of pixel 2, as 7 = 3 * 2 + 1.
  EXPECT_EQ(bmp.ScanLine(5)[7], 128);  // the sample file is flat grey

  TPicture empty;
  // On an empty picture the call creates an empty bitmap and keeps it as the graphic, so merely
  // reading Bitmap changes the picture.
  EXPECT_TRUE(empty.Bitmap().Empty());
  EXPECT_NE(empty.Graphic(), nullptr);
}

TEST_F(PictureTest, OnChangeFollowsTheGraphic) {
  TPicture pic;
  int changes = 0;
  pic.OnChange = [&](TObject* sender) {
    // The sender must be the picture, even when the change was made to the graphic inside it.
    EXPECT_EQ(sender, &pic);
    ++changes;
  };
  pic.LoadFromFile(kImages + "rgb2x2.bmp");
  EXPECT_EQ(changes, 1);
  pic.Bitmap().SetSize(5, 5);
  // Resizing may notify more than once, so only a lower bound is checked. The count is then saved
  // so that clearing the picture can be held to exactly one more event.
  EXPECT_GE(changes, 2);
  const int afterResize = changes;
  pic.Assign(nullptr);
  EXPECT_EQ(changes, afterResize + 1);
  EXPECT_EQ(pic.Graphic(), nullptr);
  EXPECT_EQ(pic.Width(), 0);
}

TEST_F(PictureTest, AssignCopiesTheGraphic) {
  TPicture a, b;
  a.LoadFromFile(kImages + "colour16.jpg");
  b.Assign(&a);
  // The copy must be an object of its own with equal bytes. The static_casts below rely on
  // colour16.jpg having loaded as a TJPEGImage.
  ASSERT_NE(b.Graphic(), a.Graphic());
  EXPECT_EQ(static_cast<TJPEGImage*>(b.Graphic())->Data(), static_cast<TJPEGImage*>(a.Graphic())->Data());

  TBitmap bmp(3, 1);
  b.Assign(&bmp);
  EXPECT_NE(dynamic_cast<TBitmap*>(b.Graphic()), nullptr);
  EXPECT_EQ(b.Width(), 3);

  TBitmap out;
  out.Assign(&a);  // a picture assigns its graphic
  EXPECT_EQ(out.Width(), 16);
}

TEST_F(PictureTest, SaveToFileWritesTheGraphicsFormat) {
  TPicture pic;
  pic.LoadFromFile(kImages + "colour16.jpg");
  const String path = (dir_ / "out.jpg").string();
  pic.SaveToFile(path);
  // The saved file must equal the stored JPEG data byte for byte, so saving may not compress the
  // picture a second time and lose quality.
  EXPECT_EQ(ReadImageFile(path), static_cast<TJPEGImage*>(pic.Graphic())->Data());
}

TEST(PictureData, RoundTripsBitmapsAndJpegs) {
  TPicture pic;
  pic.LoadFromFile(kImages + "pal4.bmp");
  const TBytes data = pic.Data();
  ASSERT_GT(data.size(), 8u);
  // The layout is one length byte, the class name, then the graphic's own file bytes. "TBitmap"
  // has 7 letters and fills bytes 1 to 7, so the BMP starts at byte 8 with its 'B'. "TJPEGImage"
  // has 10 and ends before byte 11.
  EXPECT_EQ(data[0], 7);
  EXPECT_EQ(String(data.begin() + 1, data.begin() + 8), "TBitmap");
  EXPECT_EQ(data[8], 'B');
  TPicture back;
  back.SetData(data);
  EXPECT_EQ(back.Width(), 3);

  pic.LoadFromFile(kImages + "colour16.jpg");
  const TBytes jpegData = pic.Data();
  EXPECT_EQ(String(jpegData.begin() + 1, jpegData.begin() + 11), "TJPEGImage");
  back.SetData(jpegData);
  EXPECT_NE(dynamic_cast<TJPEGImage*>(back.Graphic()), nullptr);
  EXPECT_EQ(back.Width(), 16);
}

TEST(PictureData, EmptyPicturesStoreNothing) {
  TPicture pic;
  EXPECT_TRUE(pic.Data().empty());
  EXPECT_EQ(ReadPictureData(TBytes{}), nullptr);
  // A single zero byte is a class name of length 0. It counts as no picture and gives null instead
  // of raising.
  EXPECT_EQ(ReadPictureData(TBytes{0}), nullptr);
}

TEST(PictureData, LengthPrefixedStreamsAreAccepted) {
  const TBytes bmp = ReadImageFile(kImages + "rgb2x2.bmp");
  TBytes data{7, 'T', 'B', 'i', 't', 'm', 'a', 'p'};
  const uint32_t n = uint32_t(bmp.size());
  // This layout has a 4-byte size, low byte first, between the class name and the file bytes; a
  // size of 70 is stored as 70, 0, 0, 0. The reader must accept it as well as the layout without a
  // size.
  data.insert(data.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)});
  data.insert(data.end(), bmp.begin(), bmp.end());
  EXPECT_EQ(ReadPictureData(data)->Width(), 2);

  TBitmap plain;
  // Skipping 8 bytes drops the length byte and the 7 letters, so this stream starts at the size
  // field. The target's class is already known here and needs no name.
  ReadGraphicData(plain, TBytes(data.begin() + 8, data.end()));
  EXPECT_EQ(plain.Width(), 2);
}

TEST(PictureData, BadDataRaises) {
  struct Case {
    TBytes Bytes;
    const char* Message;
  };
  const Case cases[] = {
      {{9, 'T', 'B'}, "Form1.Image: picture data has no class name"},
      {{4, 'T', 'F', 'o', 'o', 'B', 'M'}, "Form1.Image: unknown graphic class TFoo"},
      {{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 'X', 'Y'},
       "Form1.Image: no BMP picture: the file does not start with \"BM\""},
  };
  for (const Case& c : cases) {
    try {
      ReadPictureData(c.Bytes, "Form1.Image");
      ADD_FAILURE() << c.Message;
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST(PictureData, GraphicClassesByNameAndFile) {
  // Class names are matched without regard to case, and an unknown name gives null instead of
  // raising.
  EXPECT_EQ(FindGraphicClass("tjpegimage")->ClassName, "TJPEGImage");
  EXPECT_EQ(FindGraphicClass("TPngImage"), nullptr);
  // With no content to inspect, the extension alone has to pick the class.
  const TBytes none;
  EXPECT_EQ(GraphicClassForFile("a.JPEG", none)->ClassName, "TJPEGImage");
  EXPECT_EQ(GraphicClassForFile("a.bmp", none)->ClassName, "TBitmap");
  EXPECT_EQ(GraphicClassForFile("a.gif", none), nullptr);
}

}  // namespace
}  // namespace velmora
