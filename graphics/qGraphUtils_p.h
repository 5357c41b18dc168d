#pragma once
// Internal helpers shared by the qGraphUtils source files.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"

namespace velmora {

// The scan lines of a bitmap as a 24-bit view. A bitmap that holds 24-bit
// pixels under another recorded format (a 4- or 8-bit BMP file) is switched
// to pf24bit first, which loses nothing; 32-bit bitmaps give an empty view.
TqPixelView24 WorkView24(TBitmap* Bmp) noexcept;

// Pixel address inside a view (no checks).
inline uint8_t* PixelAt(const TqPixelView24& v, int x, int y) noexcept {
  return v.Row(y) + ptrdiff_t(x) * 3;
}

// True when the pixel's bytes B, G, R are the colour's.
inline bool SamePixel(const uint8_t* p, TqRGB c) noexcept {
  return p[0] == c.B && p[1] == c.G && p[2] == c.R;
}

inline void PutPixel(uint8_t* p, TqRGB c) noexcept {
  p[0] = c.B;
  p[1] = c.G;
  p[2] = c.R;
}

// A byte from a floating-point value: rounded half to even, clamped 0..255.
inline uint8_t RoundToByte(double x) noexcept {
  int v = RoundHalfEven(x);
  return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Right - Left and Bottom - Top without overflow, for rectangles from anywhere.
inline int64_t Extent(int from, int to) noexcept {
  return int64_t(to) - from;
}

// True when a 64-bit value fits an int.
inline bool FitsInt(int64_t v) noexcept {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The tiles of a run starting at `from`: whole cells while they start before
// `fullEnd`, then one cut tile ending at `lastEnd` when anything is left.
// Only tiles meeting [clipLo, clipHi) are visited, so a huge rectangle over a
// small bitmap costs only what is visible.
template <class F>
void ForEachTile(int64_t from, int64_t fullEnd, int64_t lastEnd, int64_t cell, int64_t clipLo, int64_t clipHi,
                 F visit) {
  const int64_t n = fullEnd > from ? (fullEnd - from + cell - 1) / cell : 0;
  const int64_t i0 = clipLo > from ? std::min(n, (clipLo - from) / cell) : 0;
  const int64_t i1 = clipHi > from ? std::min(n, (clipHi - from + cell - 1) / cell) : 0;
  for (int64_t i = i0; i < i1; ++i) visit(int(from + i * cell), int(from + (i + 1) * cell));
  const int64_t x = from + n * cell;
  if (x < lastEnd && x < clipHi && lastEnd > clipLo) visit(int(x), int(lastEnd));
}

}  // namespace velmora
