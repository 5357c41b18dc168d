#pragma once
// The pictures of one skin, drawn from a few colours and shapes.
#include <string>

#include "tools/skingen/Art.h"

namespace velmora::skingen {

// A form's window around its client: the title, the frame, the title
// buttons and the menu line; index 0 is the inactive form, 1 the active one.
struct TWindowLook {
  TColor TitleTop[2], TitleBottom[2];  // the title's face, a gentle shade from top to bottom
  TColor TitleText[2];
  TColor Outline[2];                    // the window's one-pixel outline
  TColor Separator[2];                  // the line between the title and what lies below
  TColor Sheen = 0;                     // a light line along the top of a glassy title ...
  int SheenWeight = 0;                  // ... and its weight (0: none)
  int Radius = 6;                       // rounding of the title's top corners
  TColor Glyph;                         // the title buttons' glyphs
  TColor Plate;                         // laid over the title under a hot or pressed button ...
  int HotWeight, DownWeight;            // ... with these weights
  TColor Close, CloseDown, CloseGlyph;  // the close button when hot and pressed
  bool RoundPlates = false;             // circles behind the buttons instead of rounded squares
  bool ButtonShelf = false;             // a glass shelf behind the title buttons (TITLEBAR)
  TColor MenuRule;                      // under the menu line
  TColor MenuHot, MenuHotText;          // a selected menu item
};

// Scroll bars (normal, hot, pressed) and editors.
struct TPartsLook {
  TColor Track[3];  // the track; pressed is the part being paged through
  TColor Thumb[3];
  int ThumbWidth[3];  // across the bar
  TColor Arrow[3];
  TColor ArrowPlate[3];  // behind an arrow (normal: none)
  TColor EditFace, EditFocusFace;
  TColor EditOutline[3];  // normal, hot, focused
  int EditRadius = 2;
};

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
  TWindowLook Win;
  TPartsLook Parts;
};

// Border masks: 3 states of 3x3 cells of cw x ch (image 9cw x 6ch).
TArt ButtonBorder(const TLook& look, int cw, int ch, int radius);
TArt FlatBorder(const TLook& look, int cw, int ch, bool sunken);
TArt TabBorder(const TLook& look, bool active);
TArt FilledBorder(const TLook& look, int cw, int ch, TColor top, TColor bottom);

// Glyph masks: 3 states of sw x sh (image 3sw x 2sh).
TArt CheckGlyph(const TLook& look, bool radio, bool checked);
TArt SliderThumb(const TLook& look, bool vertical);
TArt GripGlyph(const TLook& look, int sw, int sh);

// The form background picture.
TArt BackgroundPicture(const TLook& look, int size);

}  // namespace velmora::skingen
