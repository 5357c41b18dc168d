#include "platform/controls/EditLayout.h"

#include <algorithm>

#include "platform/controls/Utf8Text.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

TEditLayout::TEditLayout() {
  SetFont(TFont());
}

bool TEditLayout::SetFont(const TFont& font) {
  TFontFace* face = FindFontFace(font.Log());
  if (face == FFace) return false;
  FFace = face;
  const TFontMetrics& m = face->Metrics();
  FLineHeight = std::max(1, m.Height);
  FTabWidth = std::max(1, 8 * std::max(1, m.AveCharWidth));
  FPasswordAdvance = FPasswordChar ? face->Glyph(static_cast<unsigned char>(FPasswordChar)).Advance : 0;
  return true;
}

bool TEditLayout::SetPasswordChar(char c) {
  if (c == FPasswordChar) return false;
  FPasswordChar = c;
  FPasswordAdvance = c ? FFace->Glyph(static_cast<unsigned char>(c)).Advance : 0;
  return true;
}

bool TEditLayout::SetWrapWidth(int width) {
  width = std::max(0, width);
  if (width == FWrapWidth) return false;
  FWrapWidth = width;
  return true;
}

int TEditLayout::Advance(char32_t cp, int x) const {
  if (FPasswordChar) return FPasswordAdvance;
  if (cp == '\t') return FTabWidth - x % FTabWidth;
  return FFace->Glyph(cp).Advance;
}

int TEditLayout::XOf(std::string_view row, size_t col) const {
  col = std::min(col, row.size());
  int x = 0;
  for (size_t p = 0; p < col;) {
    const char32_t cp = utf8::At(row, p);
    x += Advance(cp, x);
    p = utf8::Next(row, p);
  }
  return x;
}

size_t TEditLayout::ColOfX(std::string_view row, int x) const {
  int at = 0;
  for (size_t p = 0; p < row.size();) {
    const int adv = Advance(utf8::At(row, p), at);
    if (x < at + (adv + 1) / 2) return p;
    at += adv;
    p = utf8::Next(row, p);
  }
  return row.size();
}

void TEditLayout::Layout(TTextLine& line) const {
  line.Breaks.clear();
  const std::string_view s = line.Text;
  if (FWrapWidth <= 0) {
    line.Width = Width(s);
    return;
  }
  // Rows end after the last space that fits; a word wider than the row is
  // cut where it reaches the edge. Spaces may hang past the edge.
  line.Width = 0;
  size_t rowStart = 0, lastSpace = 0, p = 0;
  int x = 0;
  while (p < s.size()) {
    const char32_t cp = utf8::At(s, p);
    const int adv = Advance(cp, x);
    const bool space = cp == ' ' || cp == '\t';
    if (!space && x + adv > FWrapWidth && p > rowStart) {
      const size_t brk = lastSpace > rowStart ? lastSpace : p;
      line.Breaks.push_back(static_cast<uint32_t>(brk));
      rowStart = p = brk;
      x = 0;
      continue;
    }
    x += adv;
    p = utf8::Next(s, p);
    if (space) lastSpace = p;
  }
}

}  // namespace velmora
