// Image lists cut strips into images, keep masked pixels transparent when
// drawn, grey disabled images and give each image back as a bitmap.
#include <gtest/gtest.h>

#include "platform/controls/TImageList.h"
#include "platform/graphics/TCanvas.h"

namespace velmora::test {

namespace {

// A strip of `count` 4 x 4 images; image i is filled with colours[i], and its
// top-left pixel is magenta.
std::unique_ptr<TBitmap> Strip(const std::vector<TColor>& colours) {
  auto b = std::make_unique<TBitmap>(4 * static_cast<int>(colours.size()), 4, pf24bit);
  for (size_t i = 0; i < colours.size(); ++i) {
    b->Canvas().Brush().SetColor(colours[i]);
    b->Canvas().FillRect(Bounds(4 * static_cast<int>(i), 0, 4, 4));
    b->Canvas().SetPixels(4 * static_cast<int>(i), 0, clFuchsia);
  }
  return b;
}

TColor PixelAt(TBitmap& b, int x, int y) {
  const uint8_t* p = b.ScanLine(y) + x * 3;
  return RGB(p[2], p[1], p[0]);
}

}  // namespace

TEST(TImageListTest, StripIsCutIntoImagesOfTheListWidth) {
  TImageList list(nullptr);
  list.SetWidth(4);
  list.SetHeight(4);
  auto strip = Strip({clRed, clLime, clBlue});
  EXPECT_EQ(list.Add(strip.get()), 0);
  EXPECT_EQ(list.Count(), 3);
  TBitmap out;
  ASSERT_TRUE(list.GetBitmap(2, &out));
  EXPECT_EQ(out.Width(), 4);
  EXPECT_EQ(PixelAt(out, 2, 2), clBlue);
  EXPECT_FALSE(list.GetBitmap(3, &out));
  // A size change empties the list.
  list.SetWidth(8);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Add(nullptr), -1);
}

TEST(TImageListTest, MaskedImageLeavesItsKeyPixelsAlone) {
  TImageList list(nullptr);
  list.SetWidth(4);
  list.SetHeight(4);
  auto strip = Strip({clRed});
  list.AddMasked(strip.get(), clFuchsia);
  TBitmap target(10, 10, pf24bit);
  target.Canvas().Brush().SetColor(clYellow);
  target.Canvas().FillRect({0, 0, 10, 10});
  list.Draw(target.Canvas(), 2, 3, 0);
  EXPECT_EQ(PixelAt(target, 2, 3), clYellow);  // the key pixel
  EXPECT_EQ(PixelAt(target, 3, 3), clRed);
  EXPECT_EQ(PixelAt(target, 6, 3), clYellow);  // outside the image
  // Disabled: grey, still masked.
  list.Draw(target.Canvas(), 2, 3, 0, false);
  TColor grey = PixelAt(target, 3, 4);
  EXPECT_EQ(GetRValue(grey), GetGValue(grey));
  EXPECT_EQ(GetGValue(grey), GetBValue(grey));
  EXPECT_EQ(PixelAt(target, 2, 3), clYellow);
}

TEST(TImageListTest, GetBitmapPutsTheBackgroundUnderMaskedPixels) {
  TImageList list(nullptr);
  list.SetWidth(4);
  list.SetHeight(4);
  auto strip = Strip({clRed});
  list.AddMasked(strip.get(), clFuchsia);
  TBitmap out;
  list.GetBitmap(0, &out);
  EXPECT_EQ(PixelAt(out, 0, 0), clFuchsia);  // no background: the key stays
  list.SetBkColor(clWhite);
  list.GetBitmap(0, &out);
  EXPECT_EQ(PixelAt(out, 0, 0), clWhite);
  EXPECT_EQ(PixelAt(out, 1, 0), clRed);
}

TEST(TImageListTest, ChangesAreAnnounced) {
  TImageList list(nullptr);
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  auto strip = Strip({clRed, clRed, clRed, clRed});
  list.Add(strip.get());  // 16 wide: one image
  EXPECT_EQ(list.Count(), 1);
  list.Delete(0);
  list.Delete(5);
  EXPECT_EQ(changes, 2);
}

}  // namespace velmora::test
