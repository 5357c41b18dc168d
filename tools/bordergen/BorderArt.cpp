// Pixel designs of the predefined border masks. Every design is a function
// of a pixel's distance from the state picture's outer edge (and of the side
// it is nearest to), so edge cells are uniform along their run and tile
// without seams; all features lie within the outer cells.
#include "tools/bordergen/BorderArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmora::bordergen {

namespace {

// A picture pixel and its opacity (0 shows the picture, 255 keeps the
// destination).
struct TPx {
  uint8_t R, G, B, A;
};
constexpr TPx kClear{128, 128, 128, 255};
constexpr TPx kKey{255, 0, 255, 255};  // magenta: cut from window regions

struct TRgb {
  uint8_t R, G, B;
};
TPx Solid(TRgb c, int opacity = 0) {
  return {c.R, c.G, c.B, uint8_t(std::clamp(opacity, 0, 255))};
}
TRgb Mix(TRgb a, TRgb b, double t) {
  auto m = [t](int x, int y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {m(a.R, b.R), m(a.G, b.G), m(a.B, b.B)};
}

// Where a pixel lies in its state picture.
struct TGeo {
  int X, Y, W, H;
  int Left() const { return X; }
  int Right() const { return W - 1 - X; }
  int Top() const { return Y; }
  int Bottom() const { return H - 1 - Y; }
  int Depth() const { return std::min({Left(), Right(), Top(), Bottom()}); }
  // Nearest to the left or top side (ties go there): the lit sides.
  bool Lead() const { return std::min(Left(), Top()) <= std::min(Right(), Bottom()); }
  // Distance of the pixel centre from the outline of a rectangle whose
  // corners (all four, or the top two only) are rounded with radius rad;
  // negative outside.
  double RoundedDepth(double rad, bool topOnly) const {
    const double px = X + 0.5, py = Y + 0.5;
    const bool leftZone = px<rad, rightZone = px> W - rad;
    const bool topZone = py < rad, bottomZone = !topOnly && py > H - rad;
    if ((leftZone || rightZone) && (topZone || bottomZone)) {
      const double cx = leftZone ? rad : W - rad, cy = topZone ? rad : H - rad;
      return rad - std::hypot(px - cx, py - cy);
    }
    return Depth() + 0.5;
  }
};

// The opacity of an outline pixel at depth e: opaque from half a pixel in,
// fading out toward the outline.
int EdgeOpacity(double e) {
  return e >= 0.5 ? 0 : int(std::lround(255 * (0.5 - e) * 2));
}

// 1: flat one-pixel frame.
TPx FlatFrame(int state, const TGeo& g) {
  static const TRgb line[3] = {{112, 112, 112}, {51, 119, 204}, {24, 64, 128}};
  if (g.Depth() == 0) return Solid(line[state]);
  if (state == 1 && g.Depth() == 1) return Solid({153, 192, 240}, 160);  // hot: a faint inner glow
  return kClear;
}

// Two lines per side: the outer and the inner line of the lit and the shaded sides.
struct TBevelColors {
  TRgb LeadOuter, LeadInner, TrailOuter, TrailInner;
};
TPx Bevel(const TBevelColors& c, const TGeo& g) {
  const int d = g.Depth();
  if (d > 1) return kClear;
  if (g.Lead()) return Solid(d == 0 ? c.LeadOuter : c.LeadInner);
  return Solid(d == 0 ? c.TrailOuter : c.TrailInner);
}

// 2: raised 3-D frame; hot warms the light, pressed sinks in.
TPx RaisedFrame(int state, const TGeo& g) {
  static const TBevelColors looks[3] = {{{255, 255, 255}, {227, 227, 227}, {64, 64, 64}, {128, 128, 128}},
                                        {{255, 255, 255}, {255, 236, 190}, {72, 56, 24}, {168, 128, 48}},
                                        {{64, 64, 64}, {128, 128, 128}, {255, 255, 255}, {227, 227, 227}}};
  return Bevel(looks[state], g);
}

// 3: sunken 3-D frame; hot shows a blue inner line, pressed sinks deeper.
TPx SunkenFrame(int state, const TGeo& g) {
  static const TBevelColors looks[3] = {{{128, 128, 128}, {64, 64, 64}, {255, 255, 255}, {212, 208, 200}},
                                        {{96, 112, 144}, {40, 80, 160}, {255, 255, 255}, {180, 200, 236}},
                                        {{96, 96, 96}, {32, 32, 32}, {240, 240, 240}, {160, 160, 160}}};
  return Bevel(looks[state], g);
}

// 4: rounded frame with a soft inner shade and transparent corners.
TPx RoundedFrame(int state, const TGeo& g) {
  static const TRgb frame[3] = {{90, 110, 140}, {40, 120, 220}, {20, 60, 120}};
  static const TRgb shade[3] = {{255, 255, 255}, {200, 228, 255}, {0, 0, 0}};
  const double e = g.RoundedDepth(6.0, false);
  if (e <= 0) return kKey;
  if (e < 1.5) return Solid(frame[state], EdgeOpacity(e));
  if (e < 5.5) return Solid(shade[state], 120 + int(std::lround((e - 1.5) * 30)));
  return kClear;
}

// 5: thin double line.
TPx DoubleLine(int state, const TGeo& g) {
  static const TRgb outer[3] = {{96, 96, 96}, {0, 90, 200}, {0, 50, 120}};
  static const TRgb inner[3] = {{160, 160, 160}, {100, 160, 230}, {0, 90, 200}};
  switch (g.Depth()) {
    case 0:
      return Solid(outer[state]);
    case 2:
      return Solid(inner[state]);
    default:
      return kClear;
  }
}

// 6: a caption bar one cell high with rounded top corners, over a frame of
// three pixels; pressed looks inactive (grey).
TPx CaptionBar(int state, const TGeo& g, int cellHeight) {
  static const TRgb top[3] = {{10, 36, 106}, {30, 80, 170}, {110, 110, 110}};
  static const TRgb bottom[3] = {{166, 202, 240}, {200, 226, 255}, {200, 200, 200}};
  static const TRgb outline[3] = {{0, 20, 70}, {10, 50, 130}, {70, 70, 70}};
  const double e = g.RoundedDepth(7.0, true);
  if (e <= 0) return kKey;
  if (e < 1.5) return Solid(outline[state], EdgeOpacity(e));
  if (g.Y < cellHeight) return Solid(Mix(top[state], bottom[state], double(g.Y) / (cellHeight - 1)));
  if (g.Depth() < 3) return Solid(Mix(top[state], bottom[state], 0.35));
  return kClear;
}

TPx Design(int number, int state, const TGeo& g, int cellHeight) {
  switch (number) {
    case 1:
      return FlatFrame(state, g);
    case 2:
      return RaisedFrame(state, g);
    case 3:
      return SunkenFrame(state, g);
    case 4:
      return RoundedFrame(state, g);
    case 5:
      return DoubleLine(state, g);
    default:
      return CaptionBar(state, g, cellHeight);
  }
}

}  // namespace

TMaskSize BorderMaskSize(int number) {
  if (number < 1 || number > 6) throw std::out_of_range("border mask number must be 1..6");
  if (number == 5) return {54, 36};
  if (number == 6) return {450, 96};
  return {90, 60};
}

TRgbImage MakeBorderMask(int number) {
  const TMaskSize size = BorderMaskSize(number);
  TRgbImage img;
  img.Width = size.Width;
  img.Height = size.Height;
  img.Pixels.assign(img.RowBytes() * size_t(img.Height), 0);
  const int pw = size.Width / 3, ph = size.Height / 2, cellHeight = size.Height / 6;
  for (int state = 0; state < 3; ++state) {
    for (int y = 0; y < ph; ++y) {
      for (int x = 0; x < pw; ++x) {
        const TPx p = Design(number, state, TGeo{x, y, pw, ph}, cellHeight);
        uint8_t* pic = img.Row(y) + size_t(state * pw + x) * 3;
        uint8_t* op = img.Row(y + ph) + size_t(state * pw + x) * 3;
        pic[0] = p.B, pic[1] = p.G, pic[2] = p.R;
        op[0] = op[1] = op[2] = p.A;
      }
    }
  }
  return img;
}

}  // namespace velmora::bordergen
