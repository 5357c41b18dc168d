// Integer-only drawing, so that every machine writes the same bytes.
#include "tools/skingen/Art.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora::skingen {

namespace {

// Turns integer coordinates into two row-major arrays, colour and opacity, and then into encoded
// image bytes. The shape methods end in Set, which clips to the picture and overwrites instead of
// blending, so the order of drawing decides what shows. Shapes are measured in half pixels and
// blends in 256ths, which keeps all of it in whole numbers. MaskBmp and PictureJpeg read the
// finished arrays without changing them.
int Channel(TColor c, int shift) {
  return (c >> shift) & 255;
}

}  // namespace

// Division truncates towards zero, so a half blend depends on direction: 0 to 255 at t = 128 gives
// 127, but 255 to 0 gives 128. At t = 256 the result is exactly b. Keep t within 0 to 256, since
// Rgb masks to eight bits and a channel outside the range would wrap.
TColor Mix(TColor a, TColor b, int t) {
  auto mix = [&](int shift) { return Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * t / 256; };
  return Rgb(mix(0), mix(8), mix(16));
}

TArt::TArt(int width, int height, TColor color, uint8_t opacity)
    : FWidth(width),
      FHeight(height),
      FColor(static_cast<size_t>(width) * height, color),
      FOpacity(static_cast<size_t>(width) * height, opacity) {}

void TArt::Set(int x, int y, TColor color, uint8_t opacity) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
  const size_t i = static_cast<size_t>(y) * FWidth + x;
  FColor[i] = color;
  FOpacity[i] = opacity;
}

// Unlike Set this does no clipping, so x and y must lie inside the picture.
TColor TArt::ColorAt(int x, int y) const {
  return FColor[static_cast<size_t>(y) * FWidth + x];
}

uint8_t TArt::OpacityAt(int x, int y) const {
  return FOpacity[static_cast<size_t>(y) * FWidth + x];
}

void TArt::Fill(int x0, int y0, int x1, int y1, TColor color, uint8_t opacity) {
  for (int y = std::max(y0, 0); y < std::min(y1, FHeight); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, FWidth); ++x) Set(x, y, color, opacity);
}

void TArt::Frame(int x0, int y0, int x1, int y1, TColor color, uint8_t opacity) {
  Fill(x0, y0, x1, y0 + 1, color, opacity);
  Fill(x0, y1 - 1, x1, y1, color, opacity);
  Fill(x0, y0, x0 + 1, y1, color, opacity);
  Fill(x1 - 1, y0, x1, y1, color, opacity);
}

void TArt::FillVertical(int x0, int y0, int x1, int y1, TColor top, TColor bottom, uint8_t opacity) {
  // Counting steps instead of rows lets the last row reach t = 256, the pure bottom colour. The
  // minimum of 1 prevents a division by zero for a single row, which gets the top colour.
  const int h = std::max(1, y1 - y0 - 1);
  for (int y = y0; y < y1; ++y) Fill(x0, y, x1, y + 1, Mix(top, bottom, (y - y0) * 256 / h), opacity);
}

void TArt::Disc(int cx2, int cy2, int r, TColor color, uint8_t opacity) {
  // Pixel centres at (2x + 1, 2y + 1) in half pixels.
  const int r2 = 4 * r * r;
  for (int y = 0; y < FHeight; ++y)
    for (int x = 0; x < FWidth; ++x) {
      const int dx = 2 * x + 1 - cx2, dy = 2 * y + 1 - cy2;
      if (dx * dx + dy * dy <= r2) Set(x, y, color, opacity);
    }
}

void TArt::Line(int x0, int y0, int x1, int y1, TColor color, int thickness) {
  // Bresenham's walk with dy held negative. Both ends are drawn, and the thickness grows right and
  // down from each point.
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Fill(x0, y0, x0 + thickness, y0 + thickness, color, 0);
    if (x0 == x1 && y0 == y1) break;
    // Doubled once before both tests, because the first one changes err and a diagonal step must
    // pass both on the old value.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void TArt::CutCorners(int x0, int y0, int x1, int y1, int r, TColor color, uint8_t opacity) {
  if (r <= 0) return;
  const int r2 = 4 * r * r;
  for (int j = 0; j < r; ++j)
    for (int i = 0; i < r; ++i) {
      // Distance of the pixel centre from the rounding's centre, half pixels.
      const int dx = 2 * (r - i) - 1, dy = 2 * (r - j) - 1;
      // With r = 2 the outermost pixel has 9 + 9 = 18 > 16 and is cut, while its neighbour has 1 +
      // 9 = 10 and stays. A radius of 1 cuts nothing.
      if (dx * dx + dy * dy <= r2) continue;
      Set(x0 + i, y0 + j, color, opacity);
      Set(x1 - 1 - i, y0 + j, color, opacity);
      Set(x0 + i, y1 - 1 - j, color, opacity);
      Set(x1 - 1 - i, y1 - 1 - j, color, opacity);
    }
}

std::vector<uint8_t> TArt::MaskBmp() const {
  TRgbImage image;
  image.Width = FWidth;
  image.Height = 2 * FHeight;
  image.Pixels.resize(image.RowBytes() * image.Height);
  for (int y = 0; y < FHeight; ++y) {
    uint8_t* top = image.Row(y);
    uint8_t* bottom = image.Row(y + FHeight);
    for (int x = 0; x < FWidth; ++x) {
      const TColor c = ColorAt(x, y);
      // Blue goes first: a TColor keeps red in its low byte, the reverse of the order written
      // here.
      top[3 * x] = static_cast<uint8_t>(Channel(c, 16));
      top[3 * x + 1] = static_cast<uint8_t>(Channel(c, 8));
      top[3 * x + 2] = static_cast<uint8_t>(Channel(c, 0));
      bottom[3 * x] = bottom[3 * x + 1] = bottom[3 * x + 2] = OpacityAt(x, y);
    }
  }
  return EncodeBmp24(image);
}

std::vector<uint8_t> TArt::PictureJpeg(int quality) const {
  TRgbImage image;
  image.Width = FWidth;
  image.Height = FHeight;
  image.Pixels.resize(image.RowBytes() * image.Height);
  for (int y = 0; y < FHeight; ++y)
    for (int x = 0; x < FWidth; ++x) {
      // Only the colour is read; opacity has no place in this output.
      const TColor c = ColorAt(x, y);
      uint8_t* p = image.Row(y) + 3 * x;
      p[0] = static_cast<uint8_t>(Channel(c, 16));
      p[1] = static_cast<uint8_t>(Channel(c, 8));
      p[2] = static_cast<uint8_t>(Channel(c, 0));
    }
  return EncodeJpeg(image, quality);
}

}  // namespace velmora::skingen
