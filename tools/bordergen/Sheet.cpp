/*
 * Draws the six border masks as rows of one 24-bit bitmap, each row a label followed by three
 * sizes in three states. MakeSheet first adds up the row sizes to fix the bitmap's extent, then
 * walks the same rows again to paint. Both passes rely on the same size table and margins, so a
 * change to the spacing in one must be made in the other.
 */
#include "tools/bordergen/Sheet.h"

#include <algorithm>
#include <string>

#include "graphics/qGraphUtils.h"
#include "platform/graphics/TCanvas.h"

namespace velmora::bordergen {

namespace {

constexpr int kMargin = 12;
constexpr int kLabelWidth = 64;
constexpr TColor kPaper = 0xE8E8E8;  // light grey behind the masks

// Three sizes per mask: about two cells, a button and a panel.
std::array<TSize, 3> SizesFor(int number) {
  if (number == 6) return {TSize{90, 40}, TSize{180, 64}, TSize{300, 96}};
  if (number == 5) return {TSize{14, 12}, TSize{64, 32}, TSize{120, 64}};
  return {TSize{18, 16}, TSize{64, 32}, TSize{120, 64}};
}

int RowHeight(int number) {
  int h = 0;
  for (TSize s : SizesFor(number)) h = std::max(h, s.cy);
  return h;
}

// Mirrors the x steps of the painting loop. Mask 6 gives 64 + 318 + 588 + 948 = 1918, the widest
// row.
int RowWidth(int number) {
  int w = kLabelWidth;
  for (TSize s : SizesFor(number)) w += 3 * (s.cx + kMargin) + kMargin;
  return w;
}

}  // namespace

std::unique_ptr<TBitmap> MakeSheet(const TMaskSet& masks) {
  int width = 0, height = kMargin;
  for (int n = 1; n <= 6; ++n) {
    width = std::max(width, RowWidth(n) + kMargin);
    // Five rows of 64 and one of 96, each with a margin, make 12 + 5 * 76 + 108 = 500.
    height += RowHeight(n) + kMargin;
  }
  auto sheet = std::make_unique<TBitmap>(width, height, pf24bit);
  TCanvas& c = sheet->Canvas();
  c.Brush().SetColor(kPaper);
  c.FillRect(Rect(0, 0, width, height));
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(clBlack);
  int y = kMargin;
  for (int n = 1; n <= 6; ++n) {
    c.TextOut(kMargin, y, "BORD" + std::to_string(n));
    int x = kLabelWidth;
    // Each size once per state: normal, hot, pressed; a wider gap between sizes.
    for (TSize s : SizesFor(n)) {
      for (int state = 0; state < 3; ++state) {
        PaintBordersMask(sheet.get(), masks[size_t(n - 1)].get(), state, Bounds(x, y, s.cx, s.cy), true);
        x += s.cx + kMargin;
      }
      x += kMargin;
    }
    y += RowHeight(n) + kMargin;
  }
  return sheet;
}

}  // namespace velmora::bordergen
