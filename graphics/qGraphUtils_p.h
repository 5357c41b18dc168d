#pragma once
// Internal helpers shared by the qGraphUtils source files.
#include <cstdint>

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

}  // namespace velmora
