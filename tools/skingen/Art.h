#pragma once
// Drawing the skins' mask images: a picture with one opacity per pixel
// (0 shows the picture, 255 keeps what lies below), written as a BMP whose
// bottom half holds the opacity as grey.
#include <cstdint>
#include <vector>

#include "platform/base/Colors.h"

namespace velmora::skingen {

constexpr TColor kMagenta = 0xFF00FF;

constexpr TColor Rgb(int r, int g, int b) {
  return static_cast<TColor>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
// Mixes a towards b by t/256 per channel.
TColor Mix(TColor a, TColor b, int t);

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
