#pragma once
// The pictures of a form's window (title, frame, title buttons, menu line),
// of the scroll bar's parts and of the editors' frames.
//
// Sizes follow the window's geometry: a title of caption plus frame height
// (19 + 4 = 23 pixels, 24 when minimised), title buttons of 21 x 21 (the
// state size of the close button's picture sets the button size), a
// four-pixel frame, scroll bars 16 pixels across, editor frames three
// pixels wide. State 0 of a window part is the inactive form, 1 the active
// one; state 0 of a control part is normal, 1 hot, 2 pressed (or focused).
#include "tools/skingen/SkinArt.h"

namespace velmora::skingen {

constexpr int kTitleButton = 21;

// Border masks.
TArt WindowFrame(const TLook& look);  // the frame around the whole window (FORM)
TArt TitleBorder(const TLook& look);  // outline, rounded top corners, separator (FORMTITLE)
TArt ButtonShelf(const TLook& look);  // the glass behind the title buttons (TITLEBAR)
TArt MenuLineBorder(const TLook& look);
TArt MenuHighlight(const TLook& look);  // a selected menu item: a rounded plate
TArt EditorBorder(const TLook& look);   // state 2: focused
TArt ScrollButtonPlate(const TLook& look);
TArt ScrollTrackShade(const TLook& look);  // darkens the part of the track being paged
TArt ScrollThumb(const TLook& look, bool vertical);

// Glyph masks.
enum TTitleIcon { tiMin, tiMax, tiNorm, tiClose, tiHelp };
TArt TitleButton(const TLook& look, TTitleIcon icon);
enum TArrow { arLeft, arRight, arUp, arDown };
TArt ScrollArrow(const TLook& look, TArrow direction);
TArt ComboChevron(const TLook& look);

}  // namespace velmora::skingen
