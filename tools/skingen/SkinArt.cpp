// The shapes of the skin pictures.
#include "tools/skingen/SkinArt.h"

namespace velmora::skingen {

namespace {

// Draws the skin pictures from the colours of a TLook. Apart from BackgroundPicture, which makes
// one tile, every function lays three equal cells side by side, for normal, hot and pressed, and
// offsets its drawing by the state number times the cell width. Within a cell the large areas come
// first, then frames and details, because later drawing replaces both colour and opacity. Opacity
// 255 leaves the control's own painting visible, 0 covers it, and values between let part of it
// through.
constexpr int kStates = 3;

// The corner treatment of a look: cut out (magenta, see-through) or, for
// glassy looks, half see-through in the frame colour.
void Corners(TArt& art, const TLook& look, int x0, int y0, int x1, int y1, int radius, TColor frame) {
  if (look.HalfCorners)
    art.CutCorners(x0, y0, x1, y1, radius, frame, 128);
  else
    art.CutCorners(x0, y0, x1, y1, radius, kMagenta, 255);
}

TColor StateOf(int state, TColor normal, TColor hot, TColor down) {
  return state == 0 ? normal : state == 1 ? hot : down;
}

}  // namespace

// With cw = 15 and ch = 8 a state is 45 x 24 pixels and the picture 135 x 24, so the hot state
// starts at x = 45. The face has opacity 255, so the mask itself contributes just the outline, the
// bevel and the corners.
TArt ButtonBorder(const TLook& look, int cw, int ch, int radius) {
  const int w = 3 * cw, h = 3 * ch;
  TArt art(kStates * w, h, look.Face, 255);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * w;
    const TColor outer = StateOf(s, look.Outer, look.OuterHot, look.OuterDown);
    art.Fill(x0, 0, x0 + w, h, StateOf(s, look.Face, look.FaceHot, look.FaceDown), 255);
    art.Frame(x0, 0, x0 + w, h, outer);
    // Pressed buttons swap the bevel lines.
    const TColor light = s == 2 ? look.Dark : look.Light, dark = s == 2 ? look.Light : look.Dark;
    art.Fill(x0 + 1, 1, x0 + w - 1, 2, light, 64);
    art.Fill(x0 + 1, 1, x0 + 2, h - 1, light, 64);
    // The dark lines follow the light ones and so own the two pixels where they meet, at bottom
    // left and top right.
    art.Fill(x0 + 1, h - 2, x0 + w - 1, h - 1, dark, 64);
    art.Fill(x0 + w - 2, 1, x0 + w - 1, h - 1, dark, 64);
    // Must come after the frame, whose corner pixels it replaces.
    Corners(art, look, x0, 0, x0 + w, h, radius, outer);
  }
  return art;
}

TArt FlatBorder(const TLook& look, int cw, int ch, bool sunken) {
  const int w = 3 * cw, h = 3 * ch;
  TArt art(kStates * w, h, look.Window, 255);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * w;
    const TColor outer = StateOf(s, look.Outer, look.OuterHot, look.OuterDown);
    art.Frame(x0, 0, x0 + w, h, outer);
    art.Frame(x0 + 1, 1, x0 + w - 1, h - 1, sunken ? look.Dark : look.Light, 96);
  }
  return art;
}

TArt TabBorder(const TLook& look, bool active) {
  const int cw = 15, ch = 8, w = 3 * cw, h = 3 * ch;
  TArt art(kStates * w, h, look.Face, 255);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * w;
    const TColor face = active ? look.Window : StateOf(s, look.Face, look.FaceHot, look.FaceDown);
    const TColor outer = active ? look.Accent : StateOf(s, look.Outer, look.OuterHot, look.OuterDown);
    // An active tab covers what is below with the Window colour; an inactive one lets the
    // control's own face through.
    art.Fill(x0, 0, x0 + w, h, face, active ? 0 : 255);
    art.Frame(x0, 0, x0 + w, h + 1, outer);  // open at the bottom, towards the page
    art.Fill(x0 + 1, 1, x0 + w - 1, 3, active ? look.Accent : look.Light, 0);
    // The rectangle is extended downwards by the rounding's radius, so the lower two corners fall
    // below the picture and Set drops them. With Radius 3 the rounding is 4 and they would land on
    // rows 24 to 27, while the picture ends at row 23.
    Corners(art, look, x0, 0, x0 + w, h + look.Radius + 1, look.Radius + 1, outer);
  }
  return art;
}

// All three states come out alike and fully opaque. The outline is the bottom colour taken halfway
// to Dark.
TArt FilledBorder(const TLook& look, int cw, int ch, TColor top, TColor bottom) {
  const int w = 3 * cw, h = 3 * ch;
  TArt art(kStates * w, h, top, 0);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * w;
    art.FillVertical(x0, 0, x0 + w, h, top, bottom);
    art.Frame(x0, 0, x0 + w, h, Mix(bottom, look.Dark, 128));
  }
  return art;
}

TArt CheckGlyph(const TLook& look, bool radio, bool checked) {
  const int sw = 16, sh = 18;
  TArt art(kStates * sw, sh);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * sw, y0 = 1;
    // The box keeps its face in every state; the frame and the mark tell
    // the states apart.
    const TColor frame = StateOf(s, look.Outer, look.OuterHot, look.OuterDown);
    const TColor face = look.Window;
    const TColor mark = s == 0 ? look.Glyph : look.GlyphHot;
    if (radio) {
      art.Disc(2 * x0 + 16, 2 * y0 + 14, 7, frame);
      art.Disc(2 * x0 + 16, 2 * y0 + 14, 6, face);
      if (checked) art.Disc(2 * x0 + 16, 2 * y0 + 14, 3, mark);
    } else {
      art.Fill(x0 + 1, y0, x0 + 15, y0 + 14, face);
      art.Frame(x0 + 1, y0, x0 + 15, y0 + 14, frame);
      if (checked) {
        art.Line(x0 + 4, y0 + 6, x0 + 6, y0 + 9, mark, 2);
        art.Line(x0 + 6, y0 + 9, x0 + 11, y0 + 3, mark, 2);
      }
    }
  }
  return art;
}

TArt SliderThumb(const TLook& look, bool vertical) {
  const int sw = vertical ? 20 : 11, sh = vertical ? 11 : 20;
  TArt art(kStates * sw, sh);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * sw;
    const TColor outer = StateOf(s, look.Outer, look.OuterHot, look.OuterDown);
    art.FillVertical(x0, 0, x0 + sw, sh, StateOf(s, look.FaceHot, look.Window, look.FaceDown), look.Face);
    art.Frame(x0, 0, x0 + sw, sh, outer);
    // Calls CutCorners directly, so the thumb's corners are cut even for a look with HalfCorners.
    // Radius 2 removes one pixel at each corner.
    art.CutCorners(x0, 0, x0 + sw, sh, 2, kMagenta, 255);
    // Three ridges across the thumb.
    for (int i = -1; i <= 1; ++i) {
      // The ridges sit 3 pixels apart around the middle: at 7, 10 and 13 along the 20-pixel side,
      // from 3 to 7 across the 11-pixel side.
      if (vertical)
        art.Fill(x0 + sw / 2 + 3 * i, 3, x0 + sw / 2 + 3 * i + 1, sh - 3, look.Dark);
      else
        art.Fill(x0 + 3, sh / 2 + 3 * i, x0 + sw - 3, sh / 2 + 3 * i + 1, look.Dark);
    }
  }
  return art;
}

TArt GripGlyph(const TLook& look, int sw, int sh) {
  TArt art(kStates * sw, sh);
  for (int s = 0; s < kStates; ++s)
    for (int y = 1; y + 1 < sh; y += 3)
      for (int x = 1; x + 1 < sw; x += 3)
        if (x + y >= sw - 1) {
          // A highlight and, below right of it, the ridge in the glyph colour.
          art.Fill(s * sw + x, y, s * sw + x + 1, y + 1, look.Light);
          art.Fill(s * sw + x + 1, y + 1, s * sw + x + 2, y + 2, look.Glyph);
        }
  return art;
}

TArt BackgroundPicture(const TLook& look, int size) {
  TArt art(size, size, look.PictureA, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Soft diagonal bands that tile seamlessly, with a faint dot lattice.
      const int d = (x + y) % size;
      // Rises from 0 to 256 at the middle of the band and falls again. With size 96, d = 24 gives
      // 128 and d = 48 gives 256. Halved in the next line, it takes the colour at most midway to
      // PictureB. The dots repeat every 16 pixels, so size must be a multiple of 16 for them to
      // tile.
      const int t = d < size / 2 ? d * 512 / size : (size - d) * 512 / size;
      TColor c = Mix(look.PictureA, look.PictureB, t / 2);
      if (x % 16 == 8 && y % 16 == 8) c = Mix(c, look.PictureB, 200);
      art.Set(x, y, c, 0);
    }
  return art;
}

}  // namespace velmora::skingen
