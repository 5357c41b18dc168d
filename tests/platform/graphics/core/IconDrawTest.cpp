// Icons drawn over a DC: exact pixels at their own size and scaled, alpha
// over coloured bitmaps of 24 and 32 bits, the DC's clip and origin, and
// the default application icon for 0, a freed icon and an empty one.
#include <gtest/gtest.h>

#include "PixelTestUtil.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TIcon.h"

namespace velmora {
namespace {

using test::Px;

// A picture of premultiplied pixels, rows top-down.
TIconImage Picture(int w, int h, std::vector<uint32_t> pixels) {
  TIconImage image;
  image.Width = w;
  image.Height = h;
  image.Pixels = std::move(pixels);
  return image;
}

void Fill(TBitmap& b, int w, int h, TColor c, TPixelFormat format = pf24bit) {
  b.SetPixelFormat(format);
  b.SetSize(w, h);
  b.Canvas().Brush().SetColor(c);
  b.Canvas().FillRect({0, 0, w, h});
}

TEST(IconDraw, AlphaOverColouredBitmaps) {
  // Opaque red, none, half-covered blue, a quarter of white.
  TIcon icon;
  icon.SetImages({Picture(4, 1, {0xFFFF0000, 0x00000000, 0x80000080, 0x40404040})});
  for (TPixelFormat format : {pf24bit, pf32bit}) {
    TBitmap b;
    Fill(b, 6, 3, RGB(20, 200, 100), format);
    ASSERT_TRUE(DrawIconEx(b.Canvas().Handle(), 1, 1, icon.Handle(), 4, 1));
    EXPECT_EQ(Px(b, 0, 1), RGB(20, 200, 100)) << "outside";
    EXPECT_EQ(Px(b, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(Px(b, 2, 1), RGB(20, 200, 100)) << "transparent";
    // D' = S + D * (255 - 128) / 255, rounded: 20 -> 10, 200 -> 100, 100 -> 128 + 50.
    EXPECT_EQ(Px(b, 3, 1), RGB(10, 100, 178));
    // 64 + D * 191 / 255: 20 -> 79, 200 -> 214, 100 -> 139.
    EXPECT_EQ(Px(b, 4, 1), RGB(79, 214, 139));
    EXPECT_EQ(Px(b, 1, 0), RGB(20, 200, 100)) << "the row above stays";
    if (format == pf32bit) {
      EXPECT_EQ(b.ScanLine(1)[4 * 3 + 3], 255) << "the X byte stays opaque";
    }
  }
}

TEST(IconDraw, ScalesByAreaAverage) {
  // A 2 x 2 checker of opaque colours.
  const uint32_t r = 0xFFFF0000, g = 0xFF00FF00, bl = 0xFF0000FF, k = 0xFF000000;
  const TIconImage checker = Picture(2, 2, {r, g, bl, k});
  struct Case {
    int W, H;
    std::vector<uint32_t> Pixels;
  };
  const Case cases[] = {
      {2, 2, {r, g, bl, k}},
      {1, 1, {0xFF404040}},                          // the mean of the four, rounded: 255 / 4 -> 64
      {4, 2, {r, r, g, g, bl, bl, k, k}},            // enlarged: pixels repeat
      {3, 1, {0xFF800080, 0xFF404040, 0xFF008000}},  // the middle one straddles both columns
      {1, 2, {0xFF808000, 0xFF000080}},
  };
  for (const Case& c : cases) {
    const TIconImage out = ScaleIconImage(checker, c.W, c.H);
    EXPECT_EQ(out.Pixels, c.Pixels) << c.W << " x " << c.H;
  }
  // Shrinking keeps premultiplied colour at most its alpha.
  const TIconImage half = ScaleIconImage(Picture(2, 1, {0xFFFFFFFF, 0}), 1, 1);
  EXPECT_EQ(half.Pixels, (std::vector<uint32_t>{0x80808080}));
  EXPECT_TRUE(ScaleIconImage(checker, 0, 3).Empty());
  EXPECT_TRUE(ScaleIconImage(checker, kMaxIconDrawSide + 1, 3).Empty());
}

TEST(IconDraw, PicksTheNearestPictureThenScales) {
  // 16 x 16 all red and 32 x 32 all blue: 16 draws red, 30 draws scaled blue.
  TIcon icon;
  icon.SetImages({Picture(16, 16, std::vector<uint32_t>(256, 0xFFFF0000)),
                  Picture(32, 32, std::vector<uint32_t>(1024, 0xFF0000FF))});
  TBitmap b;
  Fill(b, 50, 40, clWhite);
  DrawIconEx(b.Canvas().Handle(), 0, 0, icon.Handle(), 16, 16);
  DrawIconEx(b.Canvas().Handle(), 0, 20, icon.Handle(), 18, 18);
  DrawIconEx(b.Canvas().Handle(), 20, 0, icon.Handle(), 28, 30);
  EXPECT_EQ(Px(b, 15, 15), clRed);
  EXPECT_EQ(Px(b, 16, 16), clWhite);
  EXPECT_EQ(Px(b, 17, 37), clRed) << "18 is nearer 16 than 32";
  EXPECT_EQ(Px(b, 47, 29), clBlue) << "28 x 30 is nearest 32 x 32";
  EXPECT_EQ(Px(b, 48, 29), clWhite);
}

TEST(IconDraw, KeepsToTheClipAndTheOrigin) {
  TIcon icon;
  icon.SetImages({Picture(4, 4, std::vector<uint32_t>(16, 0xFF0000FF))});
  TBitmap b;
  Fill(b, 10, 10, clWhite);
  HDC dc = b.Canvas().Handle();
  SetViewportOrgEx(dc, 2, 3);
  IntersectClipRect(dc, 0, 0, 2, 10);  // logical: only the icon's left half
  DrawIconEx(dc, 0, 0, icon.Handle(), 4, 4);
  SelectClipRgn(dc, nullptr);
  SetViewportOrgEx(dc, 0, 0);
  EXPECT_EQ(test::Grid(b, clBlue), test::Rows({
                                       "..........",
                                       "..........",
                                       "..........",
                                       "..##......",
                                       "..##......",
                                       "..##......",
                                       "..##......",
                                       "..........",
                                       "..........",
                                       "..........",
                                   }));
}

TEST(IconDraw, DefaultIconStandsInForNoPicture) {
  auto shot = [](HICON h) {
    TBitmap b;
    Fill(b, 20, 20, RGB(1, 2, 3));
    EXPECT_TRUE(DrawIconEx(b.Canvas().Handle(), 2, 2, h, 16, 16));
    std::vector<TColor> px;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) px.push_back(Px(b, x, y));
    return px;
  };
  const std::vector<TColor> standard = shot(0);
  EXPECT_EQ(shot(12345), standard) << "a handle no icon has";
  TIcon empty;
  EXPECT_EQ(shot(empty.Handle()), standard);
  HICON gone;
  {
    TIcon icon;
    icon.SetImages({Picture(1, 1, {0xFFFF0000})});
    gone = icon.Handle();
    EXPECT_EQ(IconFromHandle(gone), &icon);
    EXPECT_NE(shot(gone), standard);
  }
  EXPECT_EQ(IconFromHandle(gone), nullptr);
  EXPECT_EQ(shot(gone), standard) << "a freed icon's handle draws the default";
  TBitmap b;
  Fill(b, 4, 4, clWhite);
  EXPECT_FALSE(DrawIconEx(b.Canvas().Handle(), 0, 0, 0, 0, 16));
  EXPECT_FALSE(DrawIconEx(nullptr, 0, 0, 0, 16, 16));
}

}  // namespace
}  // namespace velmora
