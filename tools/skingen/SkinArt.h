#pragma once
// The pictures of one skin, drawn from a few colours and shapes.
#include <string>

#include "tools/skingen/Art.h"

namespace velmora::skingen {

// The colours and shapes one look is made of.
struct TLook {
  std::string Name;
  TColor Face, FaceHot, FaceDown;     // control faces, normal / hot / pressed
  TColor Outer, OuterHot, OuterDown;  // outer frame line per state
  TColor Light, Dark;                 // inner bevel lines
  TColor Accent;                      // selection, progress, hot marks
  TColor Text, HotText;               // captions (disabled ones fade toward the face)
  TColor AccentText;                  // captions on the accent (a selected menu item)
  TColor Link, LinkHot;               // web labels on the form
  TColor Window, WindowText;          // editors
  TColor FormBack, TitleTop, TitleBottom, TitleText;
  TColor InactiveTitleText;           // on the paler title of an inactive form
  TColor Glyph, GlyphHot;             // arrows, check marks and grip ridges
  int Radius = 2;                     // rounding of button corners
  bool HalfCorners = false;           // corners half see-through instead of cut
  bool Background = false;            // a JPEG picture behind the forms
  TColor PictureA = 0, PictureB = 0;  // its two colours
};

// Border masks: 3 states of 3x3 cells of cw x ch (image 9cw x 6ch).
TArt ButtonBorder(const TLook& look, int cw, int ch, int radius);
TArt FlatBorder(const TLook& look, int cw, int ch, bool sunken);
TArt TabBorder(const TLook& look, bool active);
TArt FilledBorder(const TLook& look, int cw, int ch, TColor top, TColor bottom);
// Nothing in the normal state; the hot and pressed states as FilledBorder.
TArt HighlightBorder(const TLook& look, int cw, int ch, TColor top, TColor bottom);
TArt TitleBorder(const TLook& look, int cw, int ch);

// Glyph masks: 3 states of sw x sh (image 3sw x 2sh).
enum TArrow { arLeft, arRight, arUp, arDown };
TArt ArrowGlyph(const TLook& look, int sw, int sh, TArrow direction);
TArt CheckGlyph(const TLook& look, bool radio, bool checked);
TArt SliderThumb(const TLook& look, bool vertical);
TArt GripGlyph(const TLook& look, int sw, int sh);
enum TCaptionIcon { ciMin, ciMax, ciNorm, ciClose, ciHelp };
TArt CaptionButton(const TLook& look, TCaptionIcon icon);

// The form background picture.
TArt BackgroundPicture(const TLook& look, int size);

}  // namespace velmora::skingen
