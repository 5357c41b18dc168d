#pragma once
// Internal state of the menus: the menu objects, the measured menu line and
// the loop tracking an open menu.
#include <memory>
#include <unordered_map>

#include "platform/windows/Menus.h"
#include "platform/windows/Wnd_p.h"

namespace velmora::wnd {

struct TMenuEntry {
  UINT Type = MFT_STRING;
  UINT State = 0;
  UINT Id = 0;
  HMENU Sub = nullptr;
  uintptr_t Data = 0;
  String Text;
  bool Separator() const { return Type & MFT_SEPARATOR; }
  bool Disabled() const { return State & MFS_GRAYED; }
};

struct TMenuRec {
  uintptr_t Id = 0;
  bool Popup = false;
  HWND SystemOf = nullptr;  // the window whose system menu this is
  std::vector<TMenuEntry> Items;
  // The measured items of the menu line (caption widths) or of a popup
  // (item sizes); valid while Measured holds, forgotten by every change.
  bool Measured = false;
  std::vector<TSize> Sizes;
  HMENU Handle() const { return reinterpret_cast<HMENU>(Id); }
};

TMenuRec* FindMenu(HMENU m);
// Any change of a menu's items: its measures go, the windows showing it hear.
void MenuChanged(TMenuRec* m);
void ResetMenus();
void ResetMenuTracking();
// A window goes: its system menu goes with it, the loop lets it go.
void ForgetMenusOf(HWND hwnd);

// ---- the menu line
// The number of rows the menu line of w takes at window width W with a frame
// that thick (0 without a menu).
int MenuBarRowsAt(const TWnd* w, int W, int frame);
// The item rectangles of the menu line, in window coordinates.
std::vector<TRect> MenuBarItemRects(const TWnd* w);
void PaintMenuBar(TWnd* w, HDC windowDC, const TRect& line);
// The item of the menu line under a point in window coordinates, -1 when none.
int MenuBarItemAt(const TWnd* w, TPoint windowPt);
// The default font of menus and the bold one of default items.
HFONT MenuFont(bool bold);

// The sizes of a menu's items (of the menu line: the captions' widths),
// asked of the owner for owner-drawn items; measured once per change.
const std::vector<TSize>& MenuItemSizes(TMenuRec* m, HWND owner, bool menuBar);

// ---- popups
// The item rectangles of a popup in its client coordinates.
std::vector<TRect> PopupItemRects(TMenuRec* m, HWND owner, TSize* client);
void RegisterMenuClass();
int PopupFrame();  // the width of a popup window's frame
void PaintPopupItems(HDC dc, HMENU menu, HWND owner, const std::vector<TRect>& rects, int hot);
// One item of the menu line or of a popup: an owner-drawn item is sent to its
// owner, any other takes the common look.
void DrawMenuEntry(HDC dc, HMENU menu, int position, const TMenuEntry& e, const TRect& rect, UINT odsState,
                   HWND owner, bool menuBar);

// ---- the loop
bool MenuTracking();
// Input while a menu tracks; each answers whether the menu took it.
bool MenuMouseInput(UINT msg, TPoint screen);
bool MenuKeyInput(int vk, bool down);
bool MenuTextInput(uint32_t codePoint);
void MenuFocusLost();
// The menu line of hwnd starts tracking: from a press on an item, from the
// keyboard with the first item hot (ch 0), or with the item whose accelerator is ch.
void TrackMenuBarMouse(HWND hwnd, TPoint screen);
void TrackMenuBarKey(HWND hwnd, uint32_t ch);
// The system menu of hwnd opens at a screen point.
void TrackSystemMenu(HWND hwnd, TPoint screen, bool fromKeyboard);
// The hot item and open popups as the popup window w shows them.
void PaintPopupWindow(HWND hwnd, HDC dc);
int MenuBarHotItem(const TWnd* w);  // -1 when the loop does not show w's line

// Alt pressed and released alone enters the menu line.
bool AltTapped();
void NoteKeyForAlt(int vk, bool down);

}  // namespace velmora::wnd
