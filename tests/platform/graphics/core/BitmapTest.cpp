// TBitmap: storage, resizing, limits, pixel formats, copies, transparency and streams.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/graphics/TCanvas.h"
#include "tests/platform/graphics/core/PixelTestUtil.h"

namespace velmora {
namespace {

using test::Px;

// Red carries the column, green the row and blue stays 77, so the expected literals can be worked
// out: pixel (2, 1) is RGB(25, 25, 77). No channel is ever 0, so a painted pixel cannot be
// mistaken for the black fill of a resize.
void Paint(TBitmap& b) {  // a distinct colour per pixel
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.Canvas().SetPixels(x, y, RGB(10 * x + 5, 20 * y + 5, 77));
}

TEST(Bitmap, DefaultAllocatesNothing) {
  TBitmap b;
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.PixelFormat(), pf24bit);
  EXPECT_FALSE(b.Surface().IsValid());
  EXPECT_THROW(b.ScanLine(0), EInvalidGraphic);
}

TEST(Bitmap, RowsAreFourByteAlignedTopRowFirst) {
  TBitmap b(5, 3);
  // Five pixels take 15 bytes, rounded up to 16. The positive distance between rows 0 and 1 shows
  // that rows run downwards in memory.
  EXPECT_EQ(b.Stride(), 16);
  EXPECT_EQ(b.ScanLine(1) - b.ScanLine(0), 16);
  b.Canvas().SetPixels(0, 0, RGB(1, 2, 3));
  const uint8_t* row = b.ScanLine(0);
  EXPECT_EQ(row[0], 3);  // blue, green, red
  EXPECT_EQ(row[1], 2);
  EXPECT_EQ(row[2], 1);
  EXPECT_THROW(b.ScanLine(3), EInvalidGraphic);
  EXPECT_THROW(b.ScanLine(-1), EInvalidGraphic);
}

TEST(Bitmap, ResizeKeepsTheOverlapAndFillsBlack) {
  TBitmap b(4, 3);
  Paint(b);
  b.SetSize(6, 2);
  // Wider but lower: the overlap is columns 0 to 3 of rows 0 and 1, and columns 4 and 5 are new.
  EXPECT_EQ(Px(b, 3, 1), RGB(35, 25, 77));
  EXPECT_EQ(Px(b, 0, 0), RGB(5, 5, 77));
  EXPECT_EQ(Px(b, 4, 0), clBlack);
  EXPECT_EQ(Px(b, 5, 1), clBlack);
  // Now narrower but higher, so rows 2 to 4 are new. A zero side afterwards gives an empty bitmap,
  // not an exception.
  b.SetSize(2, 5);
  EXPECT_EQ(Px(b, 1, 1), RGB(15, 25, 77));
  EXPECT_EQ(Px(b, 1, 4), clBlack);
  b.SetSize(0, 5);
  EXPECT_TRUE(b.Empty());
}

TEST(Bitmap, AbsurdSizesAreRefusedBeforeAllocating) {
  TBitmap b(3, 3);
  Paint(b);
  EXPECT_THROW(b.SetSize(-1, 3), EInvalidGraphic);
  // One row of 40000 pixels needs just 120,000 bytes, so here the length of the side is refused,
  // not the memory.
  EXPECT_THROW(b.SetSize(40000, 1), EOutOfResources);
  EXPECT_THROW(b.SetSize(20000, 20000), EOutOfResources);  // 1.2 GB of pixels
  // A refused size leaves both the old dimensions and the old pixels in place.
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(Px(b, 2, 2), RGB(25, 45, 77));
}

TEST(Bitmap, PixelFormatsConvert) {
  TBitmap b(3, 2);
  Paint(b);
  b.SetPixelFormat(pf32bit);
  EXPECT_EQ(b.BytesPerPixel(), 4);
  // The stride is 12 in both formats here, as 3 * 3 = 9 is rounded up to 12. BytesPerPixel is what
  // tells them apart.
  EXPECT_EQ(b.Stride(), 12);
  EXPECT_EQ(Px(b, 2, 1), RGB(25, 25, 77));
  b.SetPixelFormat(pf24bit);
  EXPECT_EQ(b.BytesPerPixel(), 3);
  EXPECT_EQ(Px(b, 2, 1), RGB(25, 25, 77));
  b.SetPixelFormat(pf1bit);  // reduced to black and white, reported as 1 bit
  EXPECT_EQ(b.PixelFormat(), pf1bit);
  EXPECT_EQ(Px(b, 0, 0), clBlack);
  // Going back to 24 bits does not bring the colours back: the reduction has already changed the
  // stored pixels.
  b.SetPixelFormat(pf24bit);
  EXPECT_EQ(Px(b, 0, 0), clBlack);

  TBitmap c(1, 1);
  c.Canvas().SetPixels(0, 0, RGB(0x13, 0x57, 0x9B));
  // Red 0x13 keeps its top five bits, 2, and returns as 2 * 8 + 0 = 0x10. Green 0x57 keeps six
  // bits, 21, and returns as 84 + 1 = 0x55. Blue 0x9B keeps 19 and returns as 152 + 4 = 0x9C.
  c.SetPixelFormat(pf16bit);
  EXPECT_EQ(Px(c, 0, 0), RGB(0x10, 0x55, 0x9C));  // 5-6-5 with the top bits repeated
  c.MarkPixelFormat(pf8bit);                      // records only
  EXPECT_EQ(c.PixelFormat(), pf8bit);
  EXPECT_EQ(Px(c, 0, 0), RGB(0x10, 0x55, 0x9C));
  EXPECT_THROW(c.SetPixelFormat(pfCustom), EInvalidGraphic);
}

TEST(Bitmap, AssignIsADeepCopy) {
  TBitmap a(3, 3), b;
  Paint(a);
  a.SetTransparentColor(clFuchsia);
  b.Assign(a);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.TransparentColor(), clFuchsia);
  b.Canvas().SetPixels(1, 1, clRed);
  EXPECT_EQ(Px(a, 1, 1), RGB(15, 25, 77));
  EXPECT_EQ(Px(b, 1, 1), clRed);
  // Assigning null empties the bitmap and does not throw.
  b.Assign(static_cast<const TPersistent*>(nullptr));
  EXPECT_TRUE(b.Empty());
}

TEST(Bitmap, TransparentColourAutoAndFixed) {
  TBitmap b(2, 2);
  b.Canvas().SetPixels(0, 1, clLime);
  EXPECT_EQ(b.TransparentMode(), tmAuto);
  EXPECT_EQ(b.TransparentColor(), clLime);  // the bottom-left pixel
  b.SetTransparentColor(clFuchsia);
  EXPECT_EQ(b.TransparentMode(), tmFixed);
  EXPECT_EQ(b.TransparentColor(), clFuchsia);
  // Back in automatic mode the colour is read from the pixel again, and the fixed one no longer
  // counts.
  b.SetTransparentMode(tmAuto);
  EXPECT_EQ(b.TransparentColor(), clLime);
}

TEST(Bitmap, OnChangeFires) {
  TBitmap b;
  int changes = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  b.SetSize(2, 2);
  b.SetSize(2, 2);  // unchanged: no event
  EXPECT_EQ(changes, 1);
  b.Canvas().FillRect(Rect(0, 0, 1, 1));  // drawing changes the picture too
  EXPECT_EQ(changes, 2);
}

TEST(Bitmap, StreamRoundTrip) {
  TBitmap a(5, 3);
  Paint(a);
  TMemoryStream s;
  a.SaveToStream(s);
  // Saving leaves the position at the end, so the stream must be rewound before it is read.
  s.SetPosition(0);
  TBitmap b;
  b.LoadFromStream(s);
  ASSERT_EQ(b.Width(), 5);
  ASSERT_EQ(b.Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Px(b, x, y), Px(a, x, y));
  // Loading consumes exactly what saving wrote, so other data could follow in the same stream.
  EXPECT_EQ(s.Position(), s.Size());
}

TEST(Bitmap, LoadFromBytesNamesTheSource) {
  TBitmap a(2, 2);
  Paint(a);
  const TBytes bytes = a.SaveData();
  TBitmap b;
  b.LoadFromBytes(bytes, "BORD1");
  EXPECT_EQ(Px(b, 1, 1), Px(a, 1, 1));
  // The signature is right but the header is cut short.
  const uint8_t junk[] = {'B', 'M', 1, 2, 3};
  try {
    b.LoadFromBytes(junk, "BORD1");
    FAIL() << "no exception";
  } catch (const EInvalidGraphic& e) {
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the source name.
    EXPECT_EQ(e.Message().rfind("BORD1", 0), 0u) << e.Message();
  }
  EXPECT_EQ(b.Width(), 2);
}

TEST(Bitmap, BadFilesNameTheFileAndLeaveTheBitmap) {
  TBitmap b(2, 2);
  const std::string missing = "/nonexistent-folder/none.bmp";
  try {
    b.LoadFromFile(missing);
    FAIL() << "no exception";
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(e.Message().find(missing), std::string::npos) << e.Message();
  }
  // Opening for writing and closing at once leaves a file of zero bytes.
  const std::string empty = (std::filesystem::temp_directory_path() / "velmora-pgfx-empty.bmp").string();
  std::fclose(std::fopen(empty.c_str(), "wb"));
  EXPECT_THROW(b.LoadFromFile(empty), EInvalidGraphic);
  std::remove(empty.c_str());
  TMemoryStream junk;
  junk.WriteBuffer("BMjunkjunkjunk", 14);
  junk.SetPosition(0);
  EXPECT_THROW(b.LoadFromStream(junk), EInvalidGraphic);
  // The bitmap keeps its size after all three failed loads.
  EXPECT_EQ(b.Width(), 2);
}

}  // namespace
}  // namespace velmora
