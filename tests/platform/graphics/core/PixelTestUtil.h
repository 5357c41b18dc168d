#pragma once
// Helpers for pixel tests: read pixels back and draw a bitmap as a text grid.
#include <string>

#include "platform/graphics/TBitmap.h"

namespace velmora::test {

inline TColor Px(const TBitmap& b, int x, int y) {
  const uint8_t* p = b.ScanLine(y) + x * b.BytesPerPixel();
  return RGB(p[2], p[1], p[0]);
}

// One line per row: '#' where the pixel has colour c, '.' elsewhere.
inline std::string Grid(const TBitmap& b, TColor c) {
  std::string out;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) out += Px(b, x, y) == c ? '#' : '.';
    out += '\n';
  }
  return out;
}

// Joins rows into the Grid form.
inline std::string Rows(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* r : rows) {
    out += r;
    out += '\n';
  }
  return out;
}

// A white 24-bit bitmap of w x h.
inline void White(TBitmap& b, int w, int h) {
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y) std::fill(b.ScanLine(y), b.ScanLine(y) + w * b.BytesPerPixel(), 255);
}

}  // namespace velmora::test
