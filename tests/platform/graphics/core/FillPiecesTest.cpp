// Plain fills through a clip of many thin pieces, as a form erasing the gaps
// between its child windows: narrow pieces are written pixel by pixel, wide
// ones row by row, and both must give exactly the pixels the clip allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/graphics/TCanvas.h"

namespace velmora {
namespace {

constexpr int kW = 96, kH = 40;

// A clip like a client area minus child windows: columns of every width from
// 1 to 13 pixels between the holes, each hole missing its corner pixels.
HRGN GapRegion() {
  HRGN region = CreateRectRgn(0, 0, kW, kH);
  int x = 1;
  for (int gap = 1; x < kW; ++gap) {
    const int right = std::min(kW, x + 5);
    HRGN hole = CreateRectRgn(x + 1, 3, right, kH - 2);
    HRGN inner = CreateRectRgn(x, 4, right, kH - 3);  // the hole with its corners
    CombineRgn(hole, hole, inner, RGN_OR);
    CombineRgn(region, region, hole, RGN_DIFF);
    DeleteObject(hole);
    DeleteObject(inner);
    x = right + gap % 14;
  }
  return region;
}

struct TSurfaceCase {
  const char* Name;
  int Bpp;
};

class FillPieces : public ::testing::TestWithParam<TSurfaceCase> {};

TEST_P(FillPieces, FillWritesExactlyTheClippedPixels) {
  const int bpp = GetParam().Bpp;
  std::vector<uint8_t> bits(size_t(kW) * kH * bpp, 0x11);
  TSurface s{bits.data(), kW, kH, kW * bpp, bpp};
  HRGN clip = GapRegion();
  HDC dc = CreateSurfaceDC(s, {}, clip);
  HBRUSH brush = CreateSolidBrush(RGB(0x20, 0x40, 0x60));
  FillRect(dc, TRect{-5, -5, kW + 5, kH + 5}, brush);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint8_t* p = bits.data() + (size_t(y) * kW + x) * bpp;
      const bool inside = PtInRegion(clip, x, y);
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      ASSERT_EQ(p[0], inside ? 0x60 : 0x11);
      ASSERT_EQ(p[1], inside ? 0x40 : 0x11);
      ASSERT_EQ(p[2], inside ? 0x20 : 0x11);
      if (bpp == 4) {
        ASSERT_EQ(p[3], inside ? 0xFF : 0x11);
      }
    }
  DeleteObject(brush);
  DeleteDC(dc);
  DeleteObject(clip);
}

INSTANTIATE_TEST_SUITE_P(Depths, FillPieces,
                         ::testing::Values(TSurfaceCase{"Bits24", 3}, TSurfaceCase{"Bits32", 4}),
                         [](const ::testing::TestParamInfo<TSurfaceCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace velmora
