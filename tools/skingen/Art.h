#pragma once
// Drawing the skins' mask images: a picture with one opacity per pixel
// (0 shows the picture, 255 keeps what lies below), written as a BMP whose
// bottom half holds the opacity as grey.
#include <cstdint>
#include <vector>

#include "platform/base/Colors.h"

namespace velmora::skingen {

constexpr TColor kMagenta = 0xFF00FF;
// A border mask pixel of this colour at full see-through opacity leaves
// every pixel below exactly as it was; magenta would lose a step of green
// (and is cut out of regions).
constexpr TColor kClear = 0xFFFFFF;

constexpr TColor Rgb(int r, int g, int b) {
  return static_cast<TColor>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
// Mixes a towards b by t/256 per channel.
TColor Mix(TColor a, TColor b, int t);

// Shapes measured in sixteenths of a pixel (pixel x spans 16x .. 16x + 16),
// sampled 8 x 8 per pixel, so that curves and slanted strokes come out
// smooth and upright edges on whole pixels crisp, in integers only.
constexpr int kSub = 16;
struct TShape {
  enum TKind { skRoundRect, skSegment, skRing, skTriangle } Kind = skRoundRect;
  // Round rectangle: X0, Y0 .. X1, Y1 with corner radius R (a disc when the
  // radius is half the size). Segment: from (X0, Y0) to (X1, Y1), every
  // point within R of it. Ring: around the centre (X0, Y0), between the
  // radii R - W and R, in the half-plane Nx * dx + Ny * dy >= 0 (all of it
  // when Nx = Ny = 0). Triangle: the corners (X0, Y0), (X1, Y1), (X2, Y2).
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, R = 0, W = 0, Nx = 0, Ny = 0;
  bool Contains(int x, int y) const;
  // The pixels the shape may touch: x0 .. x1, y0 .. y1 exclusive.
  void Bounds(int& x0, int& y0, int& x1, int& y1) const;
};
TShape RoundRect(int x0, int y0, int x1, int y1, int r);
TShape Segment(int x0, int y0, int x1, int y1, int halfWidth);
TShape Ring(int cx, int cy, int r, int width, int nx = 0, int ny = 0);
TShape Triangle(int x0, int y0, int x1, int y1, int x2, int y2);

class TArt {
 public:
  TArt(int width, int height, TColor color = kMagenta, uint8_t opacity = 255);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }

  void Set(int x, int y, TColor color, uint8_t opacity);
  TColor ColorAt(int x, int y) const;
  uint8_t OpacityAt(int x, int y) const;
  // Rectangles exclusive at right and bottom, clipped to the picture.
  void Fill(int x0, int y0, int x1, int y1, TColor color, uint8_t opacity = 0);
  void Frame(int x0, int y0, int x1, int y1, TColor color, uint8_t opacity = 0);
  // A vertical blend from top to bottom colour over the rectangle.
  void FillVertical(int x0, int y0, int x1, int y1, TColor top, TColor bottom, uint8_t opacity = 0);
  // A disc of radius r (in pixels, centre at cx, cy in half pixels).
  void Disc(int cx2, int cy2, int r, TColor color, uint8_t opacity = 0);
  void Line(int x0, int y0, int x1, int y1, TColor color, int thickness = 1);
  // The corners of a rectangle outside a radius-r rounding get color/opacity.
  void CutCorners(int x0, int y0, int x1, int y1, int r, TColor color, uint8_t opacity);

  // Lays color over the pixel with the weight 0..255 (0 keeps the pixel,
  // 255 replaces it): the picture and its opacity mix as a painter would
  // show them over any background.
  void Over(int x, int y, TColor color, int weight);
  // Lays a sub-pixel shape (see TShape) over the picture, each pixel by the
  // share of its samples inside, times alpha (0..255).
  // With a hole: only where the shape is and the hole is not (a frame).
  void Paint(const TShape& shape, TColor color, int alpha = 255, const TShape* hole = nullptr);
  // Whole pixels only: those at least half inside the shape.
  void PaintCrisp(const TShape& shape, TColor color);
  // Of the 64 samples of pixel (x, y), how many lie in the shape (and not
  // in the hole).
  static int Coverage(const TShape& shape, int x, int y, const TShape* hole = nullptr);

  // The mask image: picture on top, opacity (grey) below, 24-bit BMP data.
  std::vector<uint8_t> MaskBmp() const;
  // The picture alone as a JPEG file.
  std::vector<uint8_t> PictureJpeg(int quality) const;

 private:
  int FWidth, FHeight;
  std::vector<TColor> FColor;
  std::vector<uint8_t> FOpacity;
};

}  // namespace velmora::skingen
