// The skin generator reproduces the shipped skins, and its pictures follow
// the mask layouts: sizes, cut corners, half see-through corners; the
// window's parts fit together, and every part the painters look up is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "../skin/SkinTestUtil.h"
#include "graphics/qGraphUtils.h"
#include "platform/graphics/TBitmap.h"
#include "tools/skingen/SkinGen.h"
#include "tools/velmora-skin/SkinTool.h"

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
  // Title buttons of 21 x 21; title cells of 8 x 8 (23 rows, 24 minimised);
  // the frame's cells of 4; scroll buttons, arrows and sliders for bars 16
  // across, the track's shade of cells of 16; editor frames of 5-pixel cells
  // (3 reach the window).
  const Size sizes[] = {
      {"Button.bmp", 135, 48},      {"Panel.bmp", 135, 90},       {"ArrowLeft.bmp", 27, 16},
      {"ArrowDown.bmp", 27, 16},    {"CheckOn.bmp", 48, 36},      {"RadioOff.bmp", 48, 36},
      {"BiconClose.bmp", 63, 42},   {"BiconMin.bmp", 63, 42},     {"BiconMax.bmp", 63, 42},
      {"BiconNorm.bmp", 63, 42},    {"BiconHelp.bmp", 63, 42},    {"Title.bmp", 72, 48},
      {"FormFrame.bmp", 36, 24},    {"MenuLine.bmp", 36, 24},     {"MenuItem.bmp", 45, 30},
      {"Edit.bmp", 45, 30},         {"Editor.bmp", 45, 30},       {"ComboArrow.bmp", 39, 24},
      {"ScrollBtn.bmp", 45, 30},    {"ScrollPaged.bmp", 144, 96}, {"ScrollThumbH.bmp", 54, 48},
      {"ScrollThumbV.bmp", 72, 36}, {"SliderH.bmp", 33, 40},      {"SliderV.bmp", 60, 22}};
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

TColor PixelAt(const TBitmap& b, int x, int y) {
  const uint8_t* p = b.ScanLine(y) + 3 * x;
  return RGB(p[2], p[1], p[0]);
}

// The window's outline runs on unbroken from the title down the frame, in
// each state; the title's top corners are cut out of the region, the same
// on both sides, and nothing below them.
TEST(SkinGenTest, TheTitleAndTheFrameMeet) {
  for (const std::string& skin : skingen::ShippedSkinNames()) {
    const auto files = skingen::GenerateSkin(skin);
    const auto title = Decode(files, "Title.bmp"), frame = Decode(files, "FormFrame.bmp");
    for (int state = 0; state < 3; ++state) {
      const int tx = state * 24, fx = state * 12;
      EXPECT_EQ(PixelAt(*title, tx, 12), PixelAt(*frame, fx, 6)) << skin << " left, state " << state;
      EXPECT_EQ(PixelAt(*title, tx + 23, 12), PixelAt(*frame, fx + 11, 6))
          << skin << " right, state " << state;
      EXPECT_EQ(OpacityAt(*title, tx, 12), 0);
      EXPECT_EQ(OpacityAt(*title, tx + 12, 12), 255) << "the title's face shows through the middle";
    }
    TAOR cuts;
    CollectCornerRects(cuts, title.get(), 300);
    ASSERT_FALSE(cuts.empty()) << skin;
    int left = 0, right = 0;
    for (const TRect& r : cuts) {
      EXPECT_LT(r.Top, 8) << skin << ": only the top corners are cut";
      (r.Left == 0 ? left : right) += r.Width();
      if (r.Left != 0) {
        EXPECT_EQ(r.Right, 300) << skin;
      }
    }
    EXPECT_EQ(left, right) << skin;
  }
}

// A title button shows only its glyph until it is hot; hot and pressed lay
// a plate under it, the close button's one opaque.
TEST(SkinGenTest, TitleButtonsGainAPlateWhenHot) {
  for (const std::string& skin : skingen::ShippedSkinNames()) {
    const auto files = skingen::GenerateSkin(skin);
    for (const char* icon :
         {"BiconMin.bmp", "BiconMax.bmp", "BiconNorm.bmp", "BiconClose.bmp", "BiconHelp.bmp"}) {
      const auto b = Decode(files, icon);
      // A point beside the glyph, on the plate.
      EXPECT_EQ(OpacityAt(*b, 3, 10), 255) << skin << "/" << icon << " normal";
      const int hot = OpacityAt(*b, 21 + 3, 10), down = OpacityAt(*b, 42 + 3, 10);
      EXPECT_LT(hot, 255) << skin << "/" << icon;
      EXPECT_LT(down, 255) << skin << "/" << icon;
      if (std::string(icon) == "BiconClose.bmp") {
        EXPECT_EQ(hot, 0) << skin;
      }
      // The glyph itself: mostly opaque pixels in the middle.
      int glyph[3] = {0, 0, 0};
      for (int s = 0; s < 3; ++s)
        for (int x = 0; x < 21; ++x)
          for (int y = 6; y < 15; ++y) glyph[s] += OpacityAt(*b, 21 * s + x, y) < 128;
      for (int st = 0; st < 3; ++st) EXPECT_GT(glyph[st], 6) << skin << "/" << icon << " state " << st;
    }
  }
}

// The vertical slider is the horizontal one turned: pixel (x, y) of a state
// of one is (y, x) of the other.
TEST(SkinGenTest, TheVerticalSliderIsTheHorizontalTurned) {
  for (const std::string& skin : skingen::ShippedSkinNames()) {
    const auto files = skingen::GenerateSkin(skin);
    const auto h = Decode(files, "ScrollThumbH.bmp"), v = Decode(files, "ScrollThumbV.bmp");
    for (int s = 0; s < 3; ++s)
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 18; ++x) {
          ASSERT_EQ(PixelAt(*h, 18 * s + x, y), PixelAt(*v, 24 * s + y, x))
              << skin << " " << s << " " << x << "," << y;
          ASSERT_EQ(OpacityAt(*h, 18 * s + x, y), OpacityAt(*v, 24 * s + y, x));
        }
  }
}

// The track's shade leaves the track as it is while normal and hot and
// covers it in one colour while pressed, over any size of track; a track
// 17 across paints in corners and two edge runs, not in a tile per pixel.
TEST(SkinGenTest, TheTrackShadeIsOneColourInFewTiles) {
  for (const std::string& skin : skingen::ShippedSkinNames()) {
    const auto mask = Decode(skingen::GenerateSkin(skin), "ScrollPaged.bmp");
    ASSERT_FALSE(mask->Empty()) << skin;
    const TColor pressed = PixelAt(*mask, mask->Width() - 1, 0);
    for (int across : {2, 3, 8, 16, 17, 31, 40})
      for (int along : {2, 5, 16, 17, 33, 134, 300})
        for (bool vertical : {false, true}) {
          const int w = vertical ? across : along, h = vertical ? along : across;
          for (int state = 0; state < 3; ++state) {
            TBitmap dst(w, h, pf24bit);
            for (int y = 0; y < h; ++y)
              for (int x = 0; x < w; ++x) {
                uint8_t* p = dst.ScanLine(y) + 3 * x;
                p[0] = uint8_t(7 * x), p[1] = uint8_t(11 * y), p[2] = uint8_t(x + y);
              }
            PaintBordersMask(&dst, mask.get(), state, Rect(0, 0, w, h), true);
            int differing = 0;
            for (int y = 0; y < h; ++y)
              for (int x = 0; x < w; ++x) {
                const TColor below = RGB(uint8_t(x + y), uint8_t(11 * y), uint8_t(7 * x));
                differing += PixelAt(dst, x, y) != (state == 2 ? pressed : below);
              }
            ASSERT_EQ(differing, 0) << skin << " " << w << "x" << h << " state " << state;
          }
        }
    const auto parts = BordersMaskParts(mask->Width(), mask->Height(), 2, Rect(0, 0, 134, 17), true);
    EXPECT_LE(parts.size(), 4u + 2u * (134u / unsigned(mask->Width() / 9) + 1u)) << skin;
    for (const TqMaskPart& p : parts) EXPECT_NE(p.Kind, mpCentre) << skin;
  }
}

// Every section the form's window, the scroll bar and the editors look up
// by name is in each skin, with the images they paint.
TEST(SkinGenTest, EveryPartThePaintersLookUpIsThere) {
  struct Need {
    const char* Section;
    const char* Key;  // an image the section must have, itself or from its parent
  };
  const Need needs[] = {
      {"FORM", "BORDERSMASK"},
      {"FORM", "BICONCLOSE"},
      {"FORM", "BICONMIN"},
      {"FORM", "BICONMAX"},
      {"FORM", "BICONNORM"},
      {"FORM", "BICONHELP"},
      {"FORMTITLE", "BORDERSMASK"},
      {"MENULINE", "BORDERSMASK"},
      {"MENUITEM", "BORDERSMASK"},
      {"MAINMENU", "BORDERSMASK"},
      {"SCROLLBTNLEFT", "GLYPHMASK"},
      {"SCROLLBTNRIGHT", "GLYPHMASK"},
      {"SCROLLBTNTOP", "GLYPHMASK"},
      {"SCROLLBTNBOTTOM", "GLYPHMASK"},
      {"SCROLLBAR1H", "BORDERSMASK"},
      {"SCROLLBAR2H", "BORDERSMASK"},
      {"SCROLLBAR1V", "BORDERSMASK"},
      {"SCROLLBAR2V", "BORDERSMASK"},
      {"SCROLLSLIDERH", "BORDERSMASK"},
      {"SCROLLSLIDERV", "BORDERSMASK"},
      {"TqEdit", "BORDERSMASK"},
      {"TqMaskEdit", "BORDERSMASK"},
      {"TqMemo", "BORDERSMASK"},
      {"TqListBox", "BORDERSMASK"},
      {"TqComboBox", "BORDERSMASK"},
      {"TqComboBox", "GLYPHMASK"},
  };
  for (const std::string& skin : skingen::ShippedSkinNames()) {
    const auto files = skingen::GenerateSkin(skin);
    const std::string options(files.front().Bytes.begin(), files.front().Bytes.end());
    // Sections and their keys, with the parent each names.
    auto sectionText = [&](const std::string& name) -> std::string {
      const size_t at = options.find("[" + name + "]\r\n");
      if (at == std::string::npos) return {};
      const size_t end = options.find("\r\n[", at);
      return options.substr(at, end == std::string::npos ? std::string::npos : end - at);
    };
    // The value of a key written in a section's text, empty when it is not.
    auto value = [](const std::string& text, const std::string& key) -> std::string {
      const size_t at = text.find("\n" + key + "=");
      if (at == std::string::npos) return {};
      const size_t from = at + key.size() + 2;
      return text.substr(from, text.find('\r', from) - from);
    };
    for (const Need& n : needs) {
      std::string name = n.Section, found;
      for (int depth = 0; depth < 8 && !name.empty() && found.empty(); ++depth) {
        const std::string text = sectionText(name);
        ASSERT_FALSE(text.empty()) << skin << ": no [" << name << "]";
        found = value(text, n.Key);
        name = value(text, "ParentClassName");
      }
      EXPECT_FALSE(found.empty()) << skin << ": [" << n.Section << "] " << n.Key;
    }
  }
}

// The internal skin's look passes the checker as the folder skins do.
TEST(SkinGenTest, TheInternalSkinsLookPassesTheChecker) {
  TScratchFolder folder;
  for (const auto& f : skingen::GenerateSkin(skingen::kNeutralLook))
    folder.Write("Neutral/" + f.Path, f.Bytes);
  std::ostringstream out, err;
  EXPECT_EQ(RunSkinTool({"check", folder.PathOf("Neutral")}, out, err), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("0 error(s), 0 warning(s)"), std::string::npos) << out.str() << err.str();
}

// A file left in a shipped skin folder from an earlier look is reported.
TEST(SkinGenTest, CheckReportsFilesItDoesNotDraw) {
  TScratchFolder root;
  skingen::WriteAll(root.Path());
  EXPECT_TRUE(skingen::CheckAll(root.Path()).empty());
  root.Write("skins/Daylight/Old.bmp", std::string("x"));
  const auto differing = skingen::CheckAll(root.Path());
  ASSERT_EQ(differing.size(), 1u);
  EXPECT_NE(differing[0].find("skins/Daylight/Old.bmp"), std::string::npos);
  skingen::WriteAll(root.Path());
  EXPECT_FALSE(std::filesystem::exists(root.PathOf("skins/Daylight/Old.bmp")));
}

}  // namespace

}  // namespace velmora::test
