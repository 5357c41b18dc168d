#pragma once
// The looks the painters take: plain values resolved before painting, so the
// painters never read the skin tables and the same code paints a skin
// section and a control's own style properties.
//
//   TqBackgroundLook  image, gradient and colour mixed by their shares, laid
//                     over the parent's background by a transparency
//   TqItemLook        a background with a border mask over it (or a bevel)
//   TqBevelLook       a soft line bevel
//   TqTextLook        a font colour with one-pixel contours
//
// A look holds one state's values (normal or hot). Pointers in a look are
// not owned: a look resolved from the skin tables (skin/qSectionPaint.h)
// points into them and stays valid until the next skin switch; a look built
// from a control's properties points into its style object. Whoever keeps a
// look resolves it again when either changes.
//
// The painters: PaintBackgroundLook (qAlphaGraph.h), PaintItemLook,
// PaintItemLookToDC, PaintSmallItemLook, PaintBevelLook and DrawTextLook
// (qGraphUtils.h).
#include <array>

#include "foundation/qConst.h"
#include "platform/base/Colors.h"

namespace velmora {

class TBitmap;
class TGraphic;

struct TqBackgroundLook {
  TColor Color = 0;      // may be a system colour; the painter resolves it
  int Transparency = 0;  // percent of the parent's background showing through,
                         // 0 = opaque; values outside 0..100 count as the nearest end
  int GradientPercent = 0;
  const TqGradArray* Gradient = nullptr;  // null or empty: the colour instead
  int ImagePercent = 0;
  TGraphic* Image = nullptr;  // a TBitmap or TJPEGImage tiled; null: the colour instead
};

// A line bevel (DrawBevel).
struct TqBevelLook {
  TColor FirstColor = 0;   // light lines (top and left when raised); resolved by the painter
  TColor SecondColor = 0;  // dark lines
  int Kind = -1;           // DrawBevel's kind: 0 raised, 1 lowered, 2 and 3 flat; -1 none
  bool Soft = true;        // the lines fade toward the base colour from a white or black outer one
  int Width = 0;
  TColor BaseColor = 0;  // the face the soft lines fade toward
  bool Hot = false;      // hot bevels of width 2 and more get two standard frames inside
};

// The line bevel that draws a control bevel style: none draws nothing, the
// soft styles fade toward the face, the hard ones are plain lines in the
// border colours. A value past the last style is none.
struct TqBevelKind {
  int Kind = -1;
  bool Soft = true;
};
constexpr TqBevelKind BevelKindOf(TqControlBevel Style) noexcept {
  switch (Style) {
    case cbRaisedSoft:
      return {0, true};
    case cbLoweredSoft:
      return {1, true};
    case cbRaisedHard:
      return {0, false};
    case cbLoweredHard:
      return {1, false};
    default:
      return {-1, true};
  }
}

struct TqItemLook {
  TqBackgroundLook Background;
  // Painted nine-slice over the background; PaintSmallItemLook also cuts the
  // window region along its transparent colour. Null: PaintSmallItemLook
  // draws the bevel instead.
  TBitmap* BorderMask = nullptr;
  TColor BorderTransparentColor = SkinTransparentColor;
  TqBevelLook Bevel;
};

struct TqTextLook {
  TColor FontColor = clBlack;
  // Drawn one pixel left, up, right and down (in that order) before the
  // text; -1 = no contour on that side.
  std::array<TColor, 4> Contours = {TColor(-1), TColor(-1), TColor(-1), TColor(-1)};
};

}  // namespace velmora
