#pragma once
// Where a skinned form's parts lie, in window coordinates. The platform
// keeps laying the non-client area out as usual (frame, caption, menu rows);
// the skin is painted over exactly that geometry, so every figure here is
// read again from the system metrics when it is used.
//
//   +-FW-------------------------------------------------------+
//   |[icon] caption text           [help][min][max][close]     |  CAP, buttons BTW x BTH
//   | menu line: N rows of MH, and one line under them          |
//   |  client                                                   |
//   +-----------------------------------------------------------+
//
// Title buttons stand in slots counted from the right: slot k starts at
// W - FW - k * (BTW + 1); buttons and caption share the centre line
// (FH + CAP) / 2.
#include "platform/base/Types.h"

namespace velmora {

// The system metrics the frame is laid out by.
struct TqFrameMetrics {
  int FW = 4, FH = 4;          // SM_CXFRAME, SM_CYFRAME
  int CAP = 19;                // SM_CYCAPTION
  int MenuRow = 18;            // SM_CYMENU - 1
  int IconW = 16, IconH = 16;  // SM_CXSMICON, SM_CYSMICON
  static TqFrameMetrics Current();
};

// The default size of a title button when the skin has no close image.
inline constexpr int kDefaultTitleButtonSize = 21;

struct TqFormGeometry {
  TqFrameMetrics M;
  int W = 0, H = 0;                            // the outer size
  bool Bordered = true;                        // BorderStyle is not bsNone
  int MenuRows = 0;                            // N: rows of the menu line the window shows, 0 without one
  int ButtonWidth = kDefaultTitleButtonSize;   // BTW
  int ButtonHeight = kDefaultTitleButtonSize;  // BTH

  int B() const { return Bordered ? 1 : 0; }
  bool MenuLineVisible() const { return MenuRows > 0; }
  int ML() const { return MenuLineVisible() ? 1 : 0; }
  // The height of one menu row, 0 without a menu line.
  int MH() const { return MenuLineVisible() ? M.MenuRow : 0; }
  int CaptionBottom() const { return M.FH + M.CAP; }
  // Left of the client area, and the top of the menu rows' end.
  int ClientOffsetX() const { return B() * M.FW; }
  int ClientOffsetY() const { return B() * CaptionBottom() + MH() * MenuRows * ML(); }
  // The height of the top band the non-client paint copies first.
  int TopBorderHeight() const { return B() * (CaptionBottom() + MH() * MenuRows * ML()) + 1; }
  // The client area as the platform lays it out: the menu line ends with a
  // line of its own below its rows.
  TRect Client() const;
  // The menu line, rows and its closing line (empty without one).
  TRect MenuLine() const;
  // The strip of the caption: the frame's top and the caption.
  TRect TitleStrip() const { return {0, 0, W, CaptionBottom()}; }
  TRect IconRect() const { return {M.FW, M.FH, M.FW + M.IconW, M.FH + M.IconH}; }
  // The title buttons' common top and bottom.
  int ButtonTop() const { return (CaptionBottom() - ButtonHeight) / 2; }
  int SlotLeft(int slot) const { return W - M.FW - slot * (ButtonWidth + 1); }
  // A button standing in the slot; empty for slot 0 (none).
  TRect SlotRect(int slot) const;
  // Whether a window point lies in a slot's zone: from its left to the
  // next slot's left, both ends included, over the button's rows, both
  // ends included.
  bool InSlotZone(int slot, TPoint p) const;
  bool InButtonRows(TPoint p) const { return p.Y >= ButtonTop() && p.Y <= ButtonTop() + ButtonHeight; }
};

// Which slot each title button takes (0: none) and how many buttons the
// caption leaves room for.
struct TqTitleSlots {
  int Close = 0, Max = 0, Min = 0, Help = 0;
  int VisibleCount = 0;  // VisibleButtonCount
};

// What the slots are laid out from.
struct TqTitleSlotInput {
  bool SystemMenu = true;   // biSystemMenu among the provider's icons
  bool MinMaxShown = true;  // the border style has a minimise and a maximise button
  bool Help = false;        // biHelp among the provider's icons
  bool CloseImage = true, MaxImage = true, MinImage = true, HelpImage = true;
};

// Close takes slot 1 when its image exists; maximise slot 2 when shown and
// drawn; minimise and help the next free slots, when shown and drawn.
TqTitleSlots LayTitleSlots(const TqTitleSlotInput& in);

}  // namespace velmora
