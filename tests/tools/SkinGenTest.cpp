// The skin generator reproduces the shipped skins, and its pictures follow
// the mask layouts: sizes, cut corners, half see-through corners.
#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/TBitmap.h"
#include "tools/skingen/SkinGen.h"

namespace velmora::test {

namespace {

TEST(SkinGenTest, ReproducesTheShippedSkinsByteForByte) {
  const auto differing = skingen::CheckAll(VELMORA_SOURCE_DIR);
  // The streamed operands are evaluated only when the expectation fails, so front() is reached
  // only with at least one entry in the list.
  EXPECT_TRUE(differing.empty()) << differing.size() << " files differ, first " << differing.front()
                                 << "; run: skingen " << VELMORA_SOURCE_DIR;
}

// Picks the generated file whose path equals name and loads it. With no match the bitmap comes
// back as constructed, not as null, so a missing file shows in the callers' expectations.
std::unique_ptr<TBitmap> Decode(const std::vector<skingen::TGeneratedFile>& files, const std::string& name) {
  auto bmp = std::make_unique<TBitmap>();
  for (const auto& f : files)
    if (f.Path == name) bmp->LoadFromBytes(f.Bytes, name);
  return bmp;
}

// Opacity of a picture pixel: the blue byte of the bottom half.
int OpacityAt(const TBitmap& mask, int x, int y) {
  // Pixels are stored B, G, R, so 3 * x is the blue byte. In the 48-row button mask, y = 23 reads
  // row 47, the last one.
  return mask.ScanLine(y + mask.Height() / 2)[3 * x];
}

TEST(SkinGenTest, MasksFollowTheirLayouts) {
  struct Size {
    const char* File;
    int W, H;
  };
  // These are whole file sizes. Button.bmp holds three states of 45 pixels side by side, and its
  // 48 rows are 24 of picture over 24 of opacity.
  const Size sizes[] = {{"Button.bmp", 135, 48}, {"Panel.bmp", 135, 90},   {"ArrowLeft.bmp", 27, 16},
                        {"CheckOn.bmp", 48, 36}, {"RadioOff.bmp", 48, 36}, {"BiconClose.bmp", 63, 42},
                        {"Edit.bmp", 45, 30},    {"SliderH.bmp", 33, 40},  {"SliderV.bmp", 60, 22}};
  for (const std::string& skin : skingen::ShippedSkinNames()) {
    const auto files = skingen::GenerateSkin(skin);
    for (const Size& s : sizes) {
      const auto bmp = Decode(files, s.File);
      EXPECT_EQ(bmp->Width(), s.W) << skin << "/" << s.File;
      EXPECT_EQ(bmp->Height(), s.H) << skin << "/" << s.File;
    }
  }
}

TEST(SkinGenTest, TransSkinCornersAreHalfSeeThrough) {
  const auto transMask = Decode(skingen::GenerateSkin("TransSkin01"), "Button.bmp");
  const auto dayMask = Decode(skingen::GenerateSkin("Daylight"), "Button.bmp");
  const TBitmap& trans = *transMask;
  const TBitmap& day = *dayMask;
  for (int state = 0; state < 3; ++state) {
    // Left column of this state: 0, 45 or 90. Adding 44 and row 23 gives the state's bottom right
    // corner.
    const int x0 = state * 45;
    EXPECT_EQ(OpacityAt(trans, x0, 0), 128) << state;
    EXPECT_EQ(OpacityAt(trans, x0 + 44, 23), 128) << state;
    // Joins the B, G, R bytes into 0xRRGGBB to compare the corner with magenta.
    EXPECT_NE(trans.ScanLine(0)[3 * x0 + 2] * 65536 + trans.ScanLine(0)[3 * x0 + 1] * 256 +
                  trans.ScanLine(0)[3 * x0],
              0xFF00FF)
        << "not cut out of the region";
    EXPECT_EQ(OpacityAt(day, x0, 0), 255);
    const uint8_t* p = day.ScanLine(0) + 3 * x0;
    EXPECT_TRUE(p[0] == 255 && p[1] == 0 && p[2] == 255) << "cut out: magenta";
    // Column 22 is the middle of the 45, clear of the corners; row 12 is halfway down the 24
    // picture rows.
    EXPECT_EQ(OpacityAt(day, x0 + 22, 0), 0) << "the edge is opaque";
    EXPECT_EQ(OpacityAt(day, x0 + 22, 12), 255) << "the centre shows the face";
  }
}

}  // namespace

}  // namespace velmora::test
