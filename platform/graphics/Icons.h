#pragma once
// Icon handles and their drawing. An HICON names a TIcon (a checked id: a
// handle whose icon is gone fails safely); 0 names the platform's default
// application icon, which is also drawn for an icon without pictures.
//
// Icon pixels are premultiplied: a picture holds 32-bit values
// A << 24 | R << 16 | G << 8 | B (bytes B, G, R, A in memory), each colour
// already multiplied by A / 255, so scaling and drawing need no divisions and
// a fully transparent pixel is 0.
#include <cstdint>
#include <vector>

#include "platform/graphics/DC.h"

namespace velmora {

using HICON = intptr_t;  // 0 = the default application icon

class TIcon;

// Icons hold pictures of at most this many pixels a side.
inline constexpr int kMaxIconSide = 256;
// DrawIconEx draws at most this many pixels a side.
inline constexpr int kMaxIconDrawSide = 1024;

// One picture of an icon, premultiplied (see above), rows top-down.
struct TIconImage {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 32;  // what the file stored (1, 4, 8, 24 or 32): the deeper wins among equal sizes
  std::vector<uint32_t> Pixels;

  bool Empty() const { return Width <= 0 || Height <= 0; }
  uint32_t* Row(int y) { return Pixels.data() + size_t(y) * size_t(Width); }
  const uint32_t* Row(int y) const { return Pixels.data() + size_t(y) * size_t(Width); }
  bool operator==(const TIconImage&) const = default;
};

// round(a * b / 255) for a, b in 0..255, exactly.
inline uint32_t MulDiv255(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Straight B, G, R, A bytes <-> a premultiplied pixel. Unpremultiplying
// rounds to nearest, so premultiplying the result gives the pixel back.
uint32_t PremultiplyBgra(const uint8_t* p);
void UnpremultiplyToBgra(uint32_t pixel, uint8_t* out);

// The picture resampled to width x height (1..kMaxIconDrawSide) by area
// averaging: every destination pixel takes the mean of the source area it
// covers, which is the source itself at the same size and a clean box
// filter when shrinking; enlarging repeats pixels with blended seams.
TIconImage ScaleIconImage(const TIconImage& image, int width, int height);

// The icon a handle names, or null (0, or an icon that is gone).
const TIcon* IconFromHandle(HICON icon);

// Draws the icon's picture nearest the size asked, scaled to width x height,
// over what the DC holds (alpha blended), inside the DC's clip. The default
// application icon stands in for 0, a stale handle and an icon without
// pictures. False when nothing could be drawn (no DC, an empty or too large
// size).
bool DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height);

// Composites a premultiplied picture at (x, y) of the DC, one to one.
void DrawIconImage(HDC dc, int x, int y, const TIconImage& image);

}  // namespace velmora
