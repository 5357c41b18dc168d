#pragma once
// Menus of the window system: menu objects (HMENU) holding items, the menu
// line of a top-level window (laid out with its non-client area), popup
// menus as top-level windows of their own, and the modal loop that tracks
// them with the mouse and the keyboard. The system menu of a window is an
// ordinary popup menu whose commands arrive as WM_SYSCOMMAND.
//
// A menu object lives until DestroyMenu (or the reset of the window system);
// a window never destroys the menu bar it shows, only its system menu.
// Handles are checked ids: a stale HMENU fails safely.
//
// Messages the loop sends to the owner window: WM_ENTERMENULOOP (WParam 1
// for TrackPopupMenu), WM_INITMENU (the menu bar), WM_INITMENUPOPUP
// (WParam the popup, LoWord(LParam) its position in the parent, HiWord 1 for
// the system menu) before each popup opens, WM_MENUSELECT whenever the hot
// item changes (WParam MakeLong(id or position, flags), LParam the menu;
// 0xFFFF flags and LParam 0 when the menu closes), WM_MEASUREITEM and
// WM_DRAWITEM (CtlType ODT_MENU, itemID the command id, hwndItem the HMENU)
// for owner-drawn items, WM_MENUCHAR for a letter no item answers, and
// WM_EXITMENULOOP. The chosen command is posted after the loop: WM_COMMAND
// (LoWord(WParam) = id, LParam 0), or WM_SYSCOMMAND from the system menu.
#include <vector>

#include "platform/windows/ControlMessages.h"
#include "platform/windows/Windows.h"

namespace velmora {

struct HMENU__;
using HMENU = HMENU__*;

inline HMENU HmenuFromInt(intptr_t v) {
  return reinterpret_cast<HMENU>(v);
}
inline intptr_t HmenuToInt(HMENU m) {
  return reinterpret_cast<intptr_t>(m);
}

// AppendMenu / InsertMenu flags (MF_) and item types and states (MFT_, MFS_).
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_RIGHTJUSTIFY = 0x4000;
constexpr UINT MF_MOUSESELECT = 0x8000;

constexpr UINT MFT_STRING = 0x0000;
constexpr UINT MFT_MENUBARBREAK = 0x0020;
constexpr UINT MFT_MENUBREAK = 0x0040;
constexpr UINT MFT_OWNERDRAW = 0x0100;
constexpr UINT MFT_RADIOCHECK = 0x0200;
constexpr UINT MFT_SEPARATOR = 0x0800;
constexpr UINT MFT_RIGHTJUSTIFY = 0x4000;

constexpr UINT MFS_ENABLED = 0x0000;
constexpr UINT MFS_GRAYED = 0x0003;
constexpr UINT MFS_DISABLED = MFS_GRAYED;
constexpr UINT MFS_CHECKED = 0x0008;
constexpr UINT MFS_HILITE = 0x0080;
constexpr UINT MFS_DEFAULT = 0x1000;

// MENUITEMINFO masks.
constexpr UINT MIIM_STATE = 0x0001;
constexpr UINT MIIM_ID = 0x0002;
constexpr UINT MIIM_SUBMENU = 0x0004;
constexpr UINT MIIM_TYPE = 0x0010;  // type and text together
constexpr UINT MIIM_DATA = 0x0020;
constexpr UINT MIIM_STRING = 0x0040;
constexpr UINT MIIM_FTYPE = 0x0100;

struct MENUITEMINFO {
  UINT fMask = 0;
  UINT fType = MFT_STRING;
  UINT fState = 0;
  UINT wID = 0;
  HMENU hSubMenu = nullptr;
  uintptr_t dwItemData = 0;
  // The caption: '&' marks the accelerator, a tab starts the shortcut text
  // shown at the right ("&Open\tCtrl+O"). Owner-drawn items keep it too, for
  // their accelerators.
  String dwTypeData;
};

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

// WM_MENUCHAR answers: HiWord the action, LoWord the item position.
constexpr int MNC_IGNORE = 0;
constexpr int MNC_CLOSE = 1;
constexpr int MNC_EXECUTE = 2;
constexpr int MNC_SELECT = 3;

// The window class of popup menu windows.
inline const char* const kPopupMenuClass = "#32768";
// How long the pointer rests on an item before its sub-menu opens (or the
// sub-menu of another item closes).
constexpr UINT kMenuShowDelay = 400;

HMENU CreateMenu();       // a menu bar
HMENU CreatePopupMenu();  // a drop-down or context menu
// Destroys the menu and, recursively, the sub-menus it holds.
bool DestroyMenu(HMENU menu);
bool IsMenu(HMENU menu);

// MF_POPUP: idOrSubMenu is the sub-menu's HMENU; MF_SEPARATOR: text is ignored.
bool AppendMenu(HMENU menu, UINT flags, uintptr_t idOrSubMenu, const String& text);
bool InsertMenu(HMENU menu, UINT position, UINT flags, uintptr_t idOrSubMenu, const String& text);
bool InsertMenuItem(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO* info);
bool SetMenuItemInfo(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO* info);
bool GetMenuItemInfo(HMENU menu, UINT item, bool byPosition, MENUITEMINFO* info);
// RemoveMenu keeps a sub-menu alive; DeleteMenu destroys it.
bool RemoveMenu(HMENU menu, UINT position, UINT flags);
bool DeleteMenu(HMENU menu, UINT position, UINT flags);
int GetMenuItemCount(HMENU menu);              // -1 for a bad handle
UINT GetMenuItemID(HMENU menu, int position);  // 0xFFFFFFFF for a sub-menu or a bad position
HMENU GetSubMenu(HMENU menu, int position);
// MF_CHECKED, MF_GRAYED, MF_HILITE ... of the item; 0xFFFFFFFF when it is not there.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Answers the previous MF_CHECKED state, 0xFFFFFFFF when the item is not there.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
bool CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// Answers the previous MF_GRAYED state, -1 when the item is not there.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
bool SetMenuDefaultItem(HMENU menu, UINT item, bool byPosition);
// The default item's id (or position); 0xFFFFFFFF when there is none.
UINT GetMenuDefaultItem(HMENU menu, bool byPosition);
// The menu (or any menu below it) that holds the command, and its position there.
HMENU FindMenuCommand(HMENU menu, UINT id, int* position);

// The menu line of a top-level window: shown below the caption in rows that
// wrap as the window narrows; SetMenu(hwnd, nullptr) removes it.
bool SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
// The items changed: they are measured again and the line repainted (the
// client area follows when the number of rows changed).
bool DrawMenuBar(HWND hwnd);
bool HiliteMenuItem(HWND hwnd, HMENU menu, UINT item, UINT flags);
// The rectangle of an item on the screen: of the menu line of hwnd, or of a
// popup of that menu that is open now.
bool GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, TRect* screen);
// The position of the item under a screen point, -1 when none.
int MenuItemFromPoint(HWND hwnd, HMENU menu, TPoint screen);

// The window's system menu (Restore, Move, Size, Minimize, Maximize, a
// separator and Close with Alt+F4), made on first use and updated to the
// window's state whenever it opens. revert: back to the standard items.
HMENU GetSystemMenu(HWND hwnd, bool revert);

// Shows the popup at the screen point and tracks it until the user chooses
// or cancels; answers the chosen id with TPM_RETURNCMD (0 when none), else
// whether an item was chosen, whose command is then posted to owner. Fails
// (0) while another menu is tracking.
int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const TRect* ignored);
// Ends the menu being tracked, as Escape pressed until nothing is open.
bool EndMenu();

// What the menu loop shows now, for tests and the class library.
struct TMenuTrackState {
  bool Active = false;
  HWND Owner = nullptr;
  bool MenuBar = false;       // tracking the menu line of Owner
  bool SystemMenu = false;    // the system menu is the root popup
  int BarItem = -1;           // the hot item of the menu line
  std::vector<HMENU> Popups;  // open popups, the outermost first
  std::vector<HWND> Windows;  // their windows
  std::vector<int> Hot;       // the hot position in each popup, -1 when none
};
bool GetMenuTrackState(TMenuTrackState* state);

// The common look of a menu item, for owner-drawn items that keep it: the
// background (highlighted when ODS_SELECTED), the check mark or bullet, the
// caption with its accelerator, the shortcut text at the right and the arrow
// of a sub-menu. textLeft is where the caption starts (space for a glyph).
void DrawMenuItemFace(HDC dc, HMENU menu, int position, const TRect& rect, UINT odsState, bool menuBar,
                      int textLeft = -1);
// The size the common look needs for an item of a popup (width without the
// frame) or of the menu line (the measured width of its caption).
TSize MeasureMenuItemFace(HDC dc, HMENU menu, int position, bool menuBar);
// Where the caption of a popup item starts in the common look.
int MenuTextLeft();

}  // namespace velmora
