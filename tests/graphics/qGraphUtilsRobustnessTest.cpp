// Every painting routine over bitmaps of a few pixels with rectangles and
// points anywhere in the int range, masks of odd sizes and bad states: the
// routines clip, never touch memory outside a bitmap (checked under the
// sanitizers), never raise, and return promptly.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "graphics/qGraphUtils.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/TCanvas.h"
#include "tests/graphics/qGraphUtilsTestUtil.h"

namespace velmora {
namespace {

using namespace testutil;

// Drawn independently for each edge, so inverted and empty rectangles are as likely as ordered
// ones. The extremes also make a plain right minus left overflow: INT_MAX - (-7) does not fit in
// an int.
const std::vector<int> kCoords = {INT_MIN, -1000000000, -7, -1, 0, 1, 2, 5, 9, 1000000000, INT_MAX};

// No pixel, region or corner list is compared here; a round passes when each call returns without
// a crash or sanitizer report. The fixed seed repeats the draws, so a failing round can be run
// again.
TEST(Robustness, MaskRoutinesClipEveryRectangle) {
  std::mt19937 rng(99);
  auto pick = [&] { return kCoords[rng() % kCoords.size()]; };
  auto byte = [&] { return uint8_t(rng()); };
  for (int round = 0; round < 400; ++round) {
    const int mw = 1 + int(rng() % 30), mh = 1 + int(rng() % 13);
    // Heights run from 1 to 13 and MakeMask halves them: a height of 1 gives no picture row, and
    // 13 fills rows 0..5 and 6..11 but leaves row 12 unset.
    auto mask = MakeMask(
        mw, mh,
        [&](int, int) {
          return rng() % 4 ? TBGR{byte(), byte(), byte()} : kMagenta;
        },
        [&](int, int) { return byte(); });
    auto dst = Solid(1 + int(rng() % 9), 1 + int(rng() % 9), Gray(1));
    const TRect a = Rect(pick(), pick(), pick(), pick()), b = Rect(pick(), pick(), pick(), pick());
    const TPoint p = Point(pick(), pick());
    // Gives -1..3, so both sides of the three states 0..2 are tried.
    const int state = int(rng() % 5) - 1;
    // Made anew each round because the region calls cut it, and deleted at the end of the round so
    // that handles do not pile up.
    HRGN rgn = CreateRectRgn(0, 0, 9, 9);
    DrawMaskPart(a, b, dst.get(), mask.get());
    DrawMaskPartRegion(a, b, dst.get(), SkinTransparentColor, rgn, mask.get());
    PaintBordersMask(dst.get(), mask.get(), state, a, true);
    PaintBordersMaskRegion(dst.get(), mask.get(), state, true, SkinTransparentColor, rgn);
    // The tile routines take the source before the target, hence b, a. A one-pixel tile over a
    // target from INT_MIN to INT_MAX would take about four billion steps if the loop were not
    // clipped first.
    TileMaskPartH(dst.get(), mask.get(), b, a);
    TileMaskPartV(dst.get(), mask.get(), b, a);
    DrawMaskCell(dst.get(), mask.get(), state, b, p);
    PaintBlendGlyph(dst.get(), mask.get(), p, 1 + int(rng() % 2), SkinTransparentColor, state);
    DrawGlyphMask(dst.get(), mask.get(), p, SkinTransparentColor, state);
    DrawGlyphOver(dst.get(), p.X, p.Y, clFuchsia, 0.5, b, mask.get());
    CopyRectWithKeyColor(dst.get(), mask.get(), p.X, clFuchsia, b, p.Y);
    CopyWithKeyColor(dst.get(), mask.get(), p.X, clFuchsia, p.Y);
    BlendByMaskBitmap(dst.get(), mask.get(), mask.get(), a);
    TAOR corners;
    CollectCornerRects(corners, mask.get(), p.X);
    DeleteObject(rgn);
  }
}

TEST(Robustness, BevelsShadowsAndFadesClipEveryRectangle) {
  std::mt19937 rng(7);
  auto pick = [&] { return kCoords[rng() % kCoords.size()]; };
  for (int round = 0; round < 150; ++round) {
    auto bmp = Solid(1 + int(rng() % 12), 1 + int(rng() % 12), Gray(50));
    auto src = Solid(1 + int(rng() % 12), 1 + int(rng() % 12), Gray(90));
    // Edges from -10 to 19 against bitmaps of 1 to 12 pixels, so many of these rectangles cross a
    // border instead of missing the bitmap altogether.
    const TRect small =
        Rect(int(rng() % 30) - 10, int(rng() % 30) - 10, int(rng() % 30) - 10, int(rng() % 30) - 10);
    const TRect any = Rect(pick(), pick(), pick(), pick());
    const int width = int(rng() % 6) - 1;
    PaintSoftBevel(bmp.get(), any, width, rng() & 1, int(rng() % 6));
    PaintSoftBevel(bmp.get(), small, int(rng() % 9), rng() & 1, int(rng() % 6));
    // The level runs from -10 to 109, past both ends of the percentage.
    FadeRect(bmp.get(), any, int(rng() % 120) - 10, pick(), pick(), clBlack);
    PaintFocusRect(&bmp->Canvas(), any);
    DrawBevel(bmp->Canvas().Handle(), clRed, clBlue, rng() & 1, int(rng() % 5), width, small, clWhite);
    DrawCheckMark(&bmp->Canvas(), small, rng() & 1, clRed);
    PaintShadow(&src->Canvas(), small, bmp->Canvas().Handle(), int(rng() % 5), rng() & 1, pick(), clBlack,
                int(rng() % 120) - 10, Point(int(rng() % 20) - 10, int(rng() % 20) - 10));
    TintBitmap(bmp.get(), clRed, clFuchsia, 3.0);
    TRect frame = any;
    // DrawBevelRect changes this variable, so it needs a copy of its own. A positive start such as
    // 5 or INT_MAX must be used up by the time the call returns, while a negative one already
    // meets the check.
    int frameWidth = pick();
    DrawBevelRect(bmp->Canvas().Handle(), frame, clRed, frameWidth, clBlue);
    EXPECT_LE(frameWidth, 0);
    DrawBevel(bmp->Canvas().Handle(), clRed, clBlue, rng() & 1, int(rng() % 5), pick(), any, clWhite);
  }
}

}  // namespace
}  // namespace velmora
