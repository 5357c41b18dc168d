#include "tools/icongen/IconArt.h"

#include <algorithm>
#include <cmath>

namespace velmora::icongen {
namespace {

// Geometry on a 16-unit square; a picture of side s scales it by s / 16.
constexpr double kUnits = 16.0;
constexpr int kSamples = 8;  // per pixel and axis: 64 samples give smooth edges

struct TRgba {
  double R = 0, G = 0, B = 0, A = 0;  // straight colour, 0..1
};

// Over: straight colours, a over b.
TRgba Over(const TRgba& a, const TRgba& b) {
  const double alpha = a.A + b.A * (1 - a.A);
  if (alpha <= 0) return {};
  auto mix = [&](double x, double y) { return (x * a.A + y * b.A * (1 - a.A)) / alpha; };
  return {mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B), alpha};
}

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

// Signed distance to the rounded tile [0, 16]^2 with corner radius r
// (negative inside).
double TileDistance(double x, double y, double r) {
  const double qx = std::abs(x - kUnits / 2) - (kUnits / 2 - r),
               qy = std::abs(y - kUnits / 2) - (kUnits / 2 - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The V: two strokes meeting at the bottom. Small pictures get thicker
// strokes so that they stay bold at one pixel's resolution.
struct TStrokes {
  double HalfWidth;
  bool Inside(double x, double y) const {
    const double left = SegmentDistance(x, y, 4.1, 4.0, 8.0, 12.0);
    const double right = SegmentDistance(x, y, 11.9, 4.0, 8.0, 12.0);
    return std::min(left, right) <= HalfWidth;
  }
};

TRgba Sample(double x, double y, double unitsPerPixel, const TStrokes& v) {
  const double radius = 3.2;
  const double d = TileDistance(x, y, radius);
  if (d > 0) return {};
  // The tile: indigo from a lighter top to a deeper bottom, a thin darker
  // rim that keeps it apart from light title bars, a faint light line just
  // inside the top edge.
  const double t = y / kUnits;
  TRgba c{Lerp(0.43, 0.20, t), Lerp(0.38, 0.15, t), Lerp(0.97, 0.68, t), 1};
  const double rim = std::max(unitsPerPixel, 0.35);
  if (d > -rim)
    c = Over({0.10, 0.06, 0.36, 0.85}, c);
  else if (y < 1.6 && d > -rim * 2.2)
    c = Over({1, 1, 1, 0.25}, c);
  // The V's shadow, down and to the right, then the V.
  const double shift = std::max(unitsPerPixel, 0.45);
  if (v.Inside(x - shift * 0.5, y - shift)) c = Over({0.05, 0.02, 0.25, 0.45}, c);
  if (v.Inside(x, y)) c = Over({1, 1, 1, 1}, c);
  return c;
}

uint32_t Premultiplied(const TRgba& c) {
  auto byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  const uint32_t a = byte(c.A);
  auto channel = [&](double v) { return std::min(a, byte(v * c.A)); };
  return a << 24 | channel(c.R) << 16 | channel(c.G) << 8 | channel(c.B);
}

}  // namespace

const std::vector<int>& IconSizes() {
  static const std::vector<int> sizes{16, 24, 32, 48, 256};
  return sizes;
}

TIconImage DrawVelmoraIcon(int side) {
  const double unitsPerPixel = kUnits / side;
  const TStrokes v{side <= 16 ? 1.2 : side <= 24 ? 1.12 : 1.02};
  TIconImage image;
  image.Width = image.Height = side;
  image.Pixels.resize(size_t(side) * size_t(side));
  for (int py = 0; py < side; ++py)
    for (int px = 0; px < side; ++px) {
      // Averaged premultiplied, as a pixel covering the samples would be.
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (px + (sx + 0.5) / kSamples) * unitsPerPixel;
          const double y = (py + (sy + 0.5) / kSamples) * unitsPerPixel;
          const TRgba c = Sample(x, y, unitsPerPixel, v);
          r += c.R * c.A, g += c.G * c.A, b += c.B * c.A, a += c.A;
        }
      const double n = kSamples * kSamples;
      const TRgba mean = a > 0 ? TRgba{r / a, g / a, b / a, a / n} : TRgba{};
      image.Pixels[size_t(py) * size_t(side) + size_t(px)] = Premultiplied(mean);
    }
  return image;
}

std::vector<TIconImage> VelmoraIcon() {
  std::vector<TIconImage> images;
  for (int side : IconSizes()) images.push_back(DrawVelmoraIcon(side));
  return images;
}

}  // namespace velmora::icongen
