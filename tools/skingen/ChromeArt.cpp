// The shapes of the window, scroll bar and editor pictures.
#include "tools/skingen/ChromeArt.h"

#include <algorithm>

namespace velmora::skingen {

namespace {

constexpr int kStates = 3;

// Pixel coordinates in shape units, and the same from half pixels.
constexpr int Px(int x) {
  return x * kSub;
}
constexpr int Half(int x2) {
  return x2 * kSub / 2;
}

// The window part of state s: 0 inactive, 1 (and 2) active.
int Active(int s) {
  return s == 0 ? 0 : 1;
}

// A rounded corner of a window or a frame: the square of radius r at
// (x0, y0), rounded towards the outside (sx, sy = -1 left / up, +1 right /
// down). Pixels mostly outside the rounding take `outside`; the rest keep
// what lies below (see-through; with keep, what the picture holds there)
// with the outline along the curve.
void RoundCorner(TArt& art, int x0, int y0, int r, int sx, int sy, TColor outline, TColor outside,
                 bool keep = false) {
  // The circle's centre lies r pixels in from both outer edges.
  const int cx = sx < 0 ? x0 + r : x0, cy = sy < 0 ? y0 + r : y0;
  const TShape disc = RoundRect(Px(cx - r), Px(cy - r), Px(cx + r), Px(cy + r), Px(r));
  const TShape inner = RoundRect(Px(cx - r + 1), Px(cy - r + 1), Px(cx + r - 1), Px(cy + r - 1), Px(r - 1));
  for (int j = 0; j < r; ++j)
    for (int i = 0; i < r; ++i) {
      const int x = x0 + i, y = y0 + j;
      const int in = TArt::Coverage(disc, x, y), ring = TArt::Coverage(disc, x, y, &inner);
      if (in < 32) {
        art.Set(x, y, outside, 255);
        continue;
      }
      if (!keep) art.Set(x, y, kClear, 255);
      // The share of the pixel's inside part that is the outline.
      art.Over(x, y, outline, std::min(255, ring * 255 / in));
    }
}

// The one-pixel outline along the top and both sides of a state picture
// of w x h at x0, its top corners rounded by r.
void TitleOutline(TArt& art, int x0, int w, int h, int r, TColor outline, TColor outside) {
  art.Fill(x0, 0, x0 + w, 1, outline);
  art.Fill(x0, 0, x0 + 1, h, outline);
  art.Fill(x0 + w - 1, 0, x0 + w, h, outline);
  if (r <= 1) return;
  RoundCorner(art, x0, 0, r, -1, -1, outline, outside);
  RoundCorner(art, x0 + w - r, 0, r, 1, -1, outline, outside);
}

}  // namespace

TArt WindowFrame(const TLook& look) {
  const int w = 12, h = 12;  // cells of 4 x 4: the frame's width
  TArt art(kStates * w, h, kClear, 255);
  for (int s = 0; s < kStates; ++s) art.Frame(s * w, 0, s * w + w, h, look.Win.Outline[Active(s)]);
  return art;
}

TArt TitleBorder(const TLook& look) {
  // Cells of 8 x 8: a title of 23 rows takes rows 0 .. 14 and 16 .. 23 of
  // the picture, a minimised one of 24 rows all of them.
  const int w = 24, h = 24;
  const TWindowLook& win = look.Win;
  TArt art(kStates * w, h, kClear, 255);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * w, a = Active(s);
    if (win.SheenWeight > 0)
      for (int x = x0 + 1; x < x0 + w - 1; ++x) art.Over(x, 1, win.Sheen, win.SheenWeight);
    art.Fill(x0, h - 1, x0 + w, h, win.Separator[a]);
    // Magenta corners are cut out of the window's region.
    TitleOutline(art, x0, w, h, win.Radius, win.Outline[a], kMagenta);
  }
  return art;
}

TArt ButtonShelf(const TLook& look) {
  // Painted over the title's right end, as wide as the buttons and two
  // cell columns more: a soft edge left of them, and a right column that
  // repeats the title's corner, which it covers.
  const int w = 24, h = 24;
  const TWindowLook& win = look.Win;
  TArt art(kStates * w, h, kClear, 255);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * w, a = Active(s);
    // Darker glass from a soft edge four pixels into the left column.
    for (int x = x0 + 4; x < x0 + w; ++x) {
      const int ramp = std::min(4, x - x0 - 3);
      for (int y = 1; y < h - 1; ++y) art.Over(x, y, 0, 14 * ramp);
    }
    for (int y = 2; y < h - 2; ++y) art.Over(x0 + 3, y, win.Sheen, win.SheenWeight / 2);
    for (int x = x0 + 4; x < x0 + w - 1; ++x) art.Over(x, 1, win.Sheen, win.SheenWeight);
    art.Fill(x0, h - 1, x0 + w, h, win.Separator[a]);
    // The title's outline, over the right column only (see-through corner:
    // the region is cut along the title's own picture).
    art.Fill(x0, 0, x0 + w, 1, win.Outline[a]);
    art.Fill(x0 + w - 1, 0, x0 + w, h, win.Outline[a]);
    if (win.Radius > 1)
      RoundCorner(art, x0 + w - win.Radius, 0, win.Radius, 1, -1, win.Outline[a], kClear, true);
  }
  return art;
}

TArt MenuLineBorder(const TLook& look) {
  // Cells of 4 x 4; the rule runs between the window's outlines.
  const int w = 12, h = 12;
  TArt art(kStates * w, h, kClear, 255);
  for (int s = 0; s < kStates; ++s) art.Fill(s * w + 1, h - 1, s * w + w - 1, h, look.Win.MenuRule);
  return art;
}

TArt MenuHighlight(const TLook& look) {
  const int w = 15, h = 15;  // cells of 5 x 5
  TArt art(kStates * w, h, kClear, 255);
  for (int s = 1; s < kStates; ++s)
    art.Paint(RoundRect(Px(s * w + 2), Px(1), Px(s * w + w - 2), Px(h - 1), Px(3)), look.Win.MenuHot);
  return art;
}

TArt EditorBorder(const TLook& look) {
  // Cells of 5 x 5; only the outer three pixels reach the window.
  const int w = 15, h = 15, r = look.Parts.EditRadius;
  TArt art(kStates * w, h, kClear, 255);
  const TColor* outline = look.Parts.EditOutline;
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * w;
    const TShape outer = RoundRect(Px(x0), 0, Px(x0 + w), Px(h), Px(r));
    const TShape inner = RoundRect(Px(x0 + 1), Px(1), Px(x0 + w - 1), Px(h - 1), Px(std::max(r - 1, 0)));
    art.Paint(outer, outline[s], 255, &inner);
    // Focused: a second line inside, a little lighter.
    if (s == 2) {
      const TShape inner2 = RoundRect(Px(x0 + 2), Px(2), Px(x0 + w - 2), Px(h - 2), Px(std::max(r - 2, 0)));
      art.Paint(inner, outline[2], 150, &inner2);
    }
    for (int y = 0; y < h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (TArt::Coverage(outer, x, y) < 32) art.Set(x, y, kMagenta, 255);
  }
  return art;
}

TArt ScrollButtonPlate(const TLook& look) {
  // Cells of 5 x 5 over a button of 16 x 16: a plate two pixels in.
  const int w = 15, h = 15;
  TArt art(kStates * w, h, kClear, 255);
  for (int s = 1; s < kStates; ++s)
    art.Paint(RoundRect(Px(s * w + 2), Px(2), Px(s * w + w - 2), Px(h - 2), Px(3)), look.Parts.ArrowPlate[s]);
  return art;
}

TArt ScrollTrackShade(const TLook& look) {
  // One colour throughout, so any cell size paints the same pixels; cells
  // of 16 keep the nine-slice to its corners and two long edge runs on a
  // track up to 31 across, and to tiles of 16 along it, where cells of one
  // pixel would make a tile of every pixel.
  constexpr int cell = 16;
  TArt art(kStates * 3 * cell, 3 * cell, kClear, 255);
  art.Fill(2 * 3 * cell, 0, kStates * 3 * cell, 3 * cell, look.Parts.Track[2]);
  return art;
}

TArt ScrollThumb(const TLook& look, bool vertical) {
  // Along the bar: caps of 6 pixels, a middle that repeats. Across: two
  // cells of 8 cover a bar 16 wide; the middle cell (for wider bars)
  // repeats the pill's middle line.
  const int along = 18, across = 16;
  TArt art(vertical ? kStates * 3 * 8 : kStates * along, vertical ? along : 3 * 8, kClear, 255);
  for (int s = 0; s < kStates; ++s) {
    TArt pill(along, across, kClear, 255);
    const int t = look.Parts.ThumbWidth[s], top = (across - t) / 2;
    pill.Paint(RoundRect(Px(1), Px(top), Px(along - 1), Px(top + t), Half(t)), look.Parts.Thumb[s]);
    for (int u = 0; u < along; ++u)
      for (int v = 0; v < 3 * 8; ++v) {
        const int from = v < 8 ? v : v < 16 ? 7 : v - 8;  // the picture's row (column) of the pill
        const int x = vertical ? s * 24 + v : s * along + u, y = vertical ? u : v;
        art.Set(x, y, pill.ColorAt(u, from), pill.OpacityAt(u, from));
      }
  }
  return art;
}

TArt TitleButton(const TLook& look, TTitleIcon icon) {
  const int n = kTitleButton;
  const TWindowLook& win = look.Win;
  TArt art(kStates * n, n);
  for (int s = 0; s < kStates; ++s) {
    const int x0 = s * n;
    const bool close = icon == tiClose;
    // The plate: none while normal; a shade of the title, or red to close.
    if (s > 0) {
      const TShape plate = win.RoundPlates
                               ? RoundRect(Half(2 * x0 + 3), Half(3), Half(2 * x0 + 39), Half(39), Half(18))
                               : RoundRect(Px(x0 + 1), Px(1), Px(x0 + n - 1), Px(n - 1), Px(4));
      if (close)
        art.Paint(plate, s == 1 ? win.Close : win.CloseDown);
      else
        art.Paint(plate, win.Plate, s == 1 ? win.HotWeight : win.DownWeight);
    }
    const TColor ink = close && s > 0 ? win.CloseGlyph : win.Glyph;
    // Glyphs of one-pixel lines on whole pixels, within 6 .. 14 both ways.
    auto box = [&](int l, int t, int r, int b) {
      const TShape inside = RoundRect(Px(x0 + l + 1), Px(t + 1), Px(x0 + r - 1), Px(b - 1), 0);
      art.Paint(RoundRect(Px(x0 + l), Px(t), Px(x0 + r), Px(b), 0), ink, 255, &inside);
    };
    switch (icon) {
      case tiMin:
        art.Fill(x0 + 6, 10, x0 + 15, 11, ink);
        break;
      case tiMax:
        box(6, 6, 15, 15);
        break;
      case tiNorm: {
        // The window behind shows only where the front one does not cover it.
        TArt back(n, n, kClear, 255);
        back.Fill(8, 6, 15, 7, ink), back.Fill(14, 6, 15, 13, ink);
        back.Fill(8, 6, 9, 8, ink), back.Fill(13, 12, 15, 13, ink);
        for (int y = 0; y < n; ++y)
          for (int x = 0; x < n; ++x)
            if (back.OpacityAt(x, y) == 0) art.Over(x0 + x, y, ink, 255);
        box(6, 8, 13, 15);
        break;
      }
      case tiClose: {
        const int hw = 9;  // half the stroke, in sixteenths
        art.Paint(Segment(Half(2 * x0 + 13), Half(13), Half(2 * x0 + 29), Half(29), hw), ink);
        art.Paint(Segment(Half(2 * x0 + 29), Half(13), Half(2 * x0 + 13), Half(29), hw), ink);
        break;
      }
      case tiHelp: {
        // An arc over the top, a stroke down to the middle, a dot.
        art.Paint(Ring(Half(2 * x0 + 21), Px(9), Half(7), Px(1), 0, -1), ink);
        art.Paint(Segment(Half(2 * x0 + 27), Px(9), Half(2 * x0 + 21), Half(23), 8), ink);
        art.Fill(x0 + 10, 11, x0 + 11, 13, ink);
        art.Fill(x0 + 10, 14, x0 + 11, 15, ink);
        break;
      }
    }
  }
  return art;
}

TArt ScrollArrow(const TLook& look, TArrow direction) {
  // States of 9 x 8, drawn at (3, 4) of a 16 x 16 button: a triangle of
  // rows 1, 3, 5 and 7 pixels long on whole pixels, the two ends of each
  // row lighter so that its slopes look smooth.
  const int w = 9, h = 8;
  TArt art(kStates * w, h);
  for (int s = 0; s < kStates; ++s)
    for (int i = 0; i < 4; ++i)        // from the point to the base
      for (int k = -i; k <= i; ++k) {  // along the row
        const int weight = i > 0 && (k == -i || k == i) ? 110 : 255;
        const int across = 4 + k;  // centre column (row) of the picture
        int x = 0, y = 0;
        switch (direction) {
          case arUp:
            x = across, y = 2 + i;
            break;
          case arDown:
            x = across, y = 5 - i;
            break;
          case arLeft:
            x = 3 + i, y = across - 1;
            break;
          case arRight:
            x = 6 - i, y = across - 1;
            break;
        }
        art.Over(s * w + x, y, look.Parts.Arrow[s], weight);
      }
  return art;
}

TArt ComboChevron(const TLook& look) {
  // States of 13 x 12: a chevron nine pixels wide and five deep in the
  // middle, of strokes two pixels wide on whole pixels.
  const int w = 13, h = 12;
  TArt art(kStates * w, h);
  for (int s = 0; s < kStates; ++s)
    for (int i = 0; i < 5; ++i) {
      const int x0 = s * w, y = 4 + i;
      const TColor ink = look.Parts.Arrow[s];
      art.Fill(x0 + 1 + i, y, x0 + 3 + i, y + 1, ink);
      art.Fill(x0 + 10 - i, y, x0 + 12 - i, y + 1, ink);
    }
  return art;
}

}  // namespace velmora::skingen
