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

TShape RoundRect(int x0, int y0, int x1, int y1, int r) {
  TShape s;
  s.Kind = TShape::skRoundRect, s.X0 = x0, s.Y0 = y0, s.X1 = x1, s.Y1 = y1, s.R = r;
  return s;
}

TShape Segment(int x0, int y0, int x1, int y1, int halfWidth) {
  TShape s;
  s.Kind = TShape::skSegment, s.X0 = x0, s.Y0 = y0, s.X1 = x1, s.Y1 = y1, s.R = halfWidth;
  return s;
}

TShape Ring(int cx, int cy, int r, int width, int nx, int ny) {
  TShape s;
  s.Kind = TShape::skRing, s.X0 = cx, s.Y0 = cy, s.R = r, s.W = width, s.Nx = nx, s.Ny = ny;
  return s;
}

TShape Triangle(int x0, int y0, int x1, int y1, int x2, int y2) {
  TShape s;
  s.Kind = TShape::skTriangle, s.X0 = x0, s.Y0 = y0, s.X1 = x1, s.Y1 = y1, s.X2 = x2, s.Y2 = y2;
  return s;
}

bool TShape::Contains(int x, int y) const {
  switch (Kind) {
    case skRoundRect: {
      if (x < X0 || x >= X1 || y < Y0 || y >= Y1) return false;
      // Distance from the nearest point of the rectangle shrunk by R.
      const int64_t dx = x < X0 + R ? X0 + R - x : x > X1 - R ? x - (X1 - R) : 0;
      const int64_t dy = y < Y0 + R ? Y0 + R - y : y > Y1 - R ? y - (Y1 - R) : 0;
      return dx * dx + dy * dy <= int64_t(R) * R;
    }
    case skSegment: {
      const int64_t dx = X1 - X0, dy = Y1 - Y0, px = x - X0, py = y - Y0;
      const int64_t len2 = dx * dx + dy * dy, dot = px * dx + py * dy, r2 = int64_t(R) * R;
      if (len2 == 0 || dot <= 0) return px * px + py * py <= r2;
      if (dot >= len2) {
        const int64_t qx = x - X1, qy = y - Y1;
        return qx * qx + qy * qy <= r2;
      }
      // |p|^2 - dot^2 / len2 <= r^2, without the division.
      return (px * px + py * py) * len2 - dot * dot <= r2 * len2;
    }
    case skRing: {
      const int64_t dx = x - X0, dy = y - Y0, d2 = dx * dx + dy * dy;
      const int64_t inner = R - W;
      if (d2 > int64_t(R) * R || d2 < inner * inner) return false;
      return Nx * dx + Ny * dy >= 0;
    }
    case skTriangle: {
      // On the same side of all three edges, whichever way round they run.
      auto side = [&](int ax, int ay, int bx, int by) {
        return int64_t(bx - ax) * (y - ay) - int64_t(by - ay) * (x - ax);
      };
      const int64_t a = side(X0, Y0, X1, Y1), b = side(X1, Y1, X2, Y2), c = side(X2, Y2, X0, Y0);
      return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
    }
  }
  return false;
}

void TShape::Bounds(int& x0, int& y0, int& x1, int& y1) const {
  auto lo = [](int v) { return (v >= 0 ? v : v - (kSub - 1)) / kSub; };
  auto hi = [&](int v) { return lo(v) + 1; };
  if (Kind == skRoundRect) {
    x0 = lo(X0), y0 = lo(Y0), x1 = hi(X1), y1 = hi(Y1);
  } else if (Kind == skSegment) {
    x0 = lo(std::min(X0, X1) - R), y0 = lo(std::min(Y0, Y1) - R);
    x1 = hi(std::max(X0, X1) + R), y1 = hi(std::max(Y0, Y1) + R);
  } else if (Kind == skRing) {
    x0 = lo(X0 - R), y0 = lo(Y0 - R), x1 = hi(X0 + R), y1 = hi(Y0 + R);
  } else {
    x0 = lo(std::min({X0, X1, X2})), y0 = lo(std::min({Y0, Y1, Y2}));
    x1 = hi(std::max({X0, X1, X2})), y1 = hi(std::max({Y0, Y1, Y2}));
  }
}

void TArt::Over(int x, int y, TColor color, int weight) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight || weight <= 0) return;
  const size_t i = static_cast<size_t>(y) * FWidth + x;
  // Weights of the picture: what is there and what comes on top.
  const int below = (255 - FOpacity[i]) * (255 - weight) / 255;
  const int total = std::min(255, weight + below);
  auto channel = [&](int shift) {
    return total == 0
               ? 0
               : (Channel(color, shift) * weight + Channel(FColor[i], shift) * below + total / 2) / total;
  };
  FColor[i] = Rgb(channel(0), channel(8), channel(16));
  FOpacity[i] = static_cast<uint8_t>(255 - total);
}

int TArt::Coverage(const TShape& shape, int x, int y, const TShape* hole) {
  int inside = 0;
  // Sample points at the middle of each 2 x 2 block of sixteenths.
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const int sx = kSub * x + 2 * i + 1, sy = kSub * y + 2 * j + 1;
      inside += shape.Contains(sx, sy) && !(hole && hole->Contains(sx, sy));
    }
  return inside;
}

void TArt::PaintCrisp(const TShape& shape, TColor color) {
  int x0, y0, x1, y1;
  shape.Bounds(x0, y0, x1, y1);
  for (int y = std::max(y0, 0); y < std::min(y1, FHeight); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, FWidth); ++x)
      if (Coverage(shape, x, y) >= 32) Set(x, y, color, 0);
}

void TArt::Paint(const TShape& shape, TColor color, int alpha, const TShape* hole) {
  int x0, y0, x1, y1;
  shape.Bounds(x0, y0, x1, y1);
  for (int y = std::max(y0, 0); y < std::min(y1, FHeight); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, FWidth); ++x)
      Over(x, y, color, Coverage(shape, x, y, hole) * alpha / 64);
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
