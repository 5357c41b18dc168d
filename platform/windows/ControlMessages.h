#pragma once
// The messages, notifications and style bits of the standard edit, list box
// and combo box windows, with their classic numbers. Positions in edits are
// byte offsets into UTF-8 text (never inside a character); a line break in a
// multi-line edit is one byte ('\n').
#include <cstdint>

namespace velmora {

// ---- Edit -----------------------------------------------------------------
constexpr uint32_t EM_GETSEL = 0x00B0;      // WParam/LParam: DWORD* start and end (or null); Result MakeLong
constexpr uint32_t EM_SETSEL = 0x00B1;      // WParam start, LParam end; start -1 removes the selection
constexpr uint32_t EM_GETRECT = 0x00B2;     // LParam TRect*: the formatting rectangle
constexpr uint32_t EM_SETRECT = 0x00B3;     // LParam TRect* (null: the default), redraws
constexpr uint32_t EM_SETRECTNP = 0x00B4;   // the same without redrawing
constexpr uint32_t EM_SCROLL = 0x00B5;      // WParam SB_LINEUP ... SB_PAGEDOWN
constexpr uint32_t EM_LINESCROLL = 0x00B6;  // WParam characters to the right, LParam lines down
constexpr uint32_t EM_SCROLLCARET = 0x00B7;
constexpr uint32_t EM_GETMODIFY = 0x00B8;
constexpr uint32_t EM_SETMODIFY = 0x00B9;
constexpr uint32_t EM_GETLINECOUNT = 0x00BA;
constexpr uint32_t EM_LINEINDEX = 0x00BB;  // WParam line (-1: the caret's): its first position
constexpr uint32_t EM_GETTHUMB = 0x00BE;
constexpr uint32_t EM_LINELENGTH = 0x00C1;  // WParam a position: the length of its line
constexpr uint32_t EM_REPLACESEL = 0x00C2;  // WParam can undo, LParam const char*
constexpr uint32_t EM_GETLINE = 0x00C4;     // WParam line, LParam String*
constexpr uint32_t EM_LIMITTEXT = 0x00C5;   // WParam characters (0: no limit)
constexpr uint32_t EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr uint32_t EM_CANUNDO = 0x00C6;
constexpr uint32_t EM_UNDO = 0x00C7;
constexpr uint32_t EM_LINEFROMCHAR = 0x00C9;  // WParam a position (-1: the selection's start)
constexpr uint32_t EM_SETPASSWORDCHAR = 0x00CC;
constexpr uint32_t EM_EMPTYUNDOBUFFER = 0x00CD;
constexpr uint32_t EM_GETFIRSTVISIBLELINE = 0x00CE;
constexpr uint32_t EM_SETREADONLY = 0x00CF;
constexpr uint32_t EM_GETPASSWORDCHAR = 0x00D2;
constexpr uint32_t EM_SETMARGINS = 0x00D3;  // WParam EC_ flags, LParam MakeLong(left, right)
constexpr uint32_t EM_GETMARGINS = 0x00D4;
constexpr uint32_t EM_GETLIMITTEXT = 0x00D5;
constexpr uint32_t EM_POSFROMCHAR = 0x00D6;  // WParam a position: PointToLParam of its client point
constexpr uint32_t EM_CHARFROMPOS = 0x00D7;  // LParam PointToLParam(x, y): the nearest position

constexpr intptr_t EC_LEFTMARGIN = 0x0001;
constexpr intptr_t EC_RIGHTMARGIN = 0x0002;
constexpr intptr_t EC_USEFONTINFO = 0xFFFF;

// Edit notifications (WM_COMMAND high word; EN_CHANGE and EN_UPDATE are in Messages.h).
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_MAXTEXT = 0x0501;
constexpr int EN_HSCROLL = 0x0601;
constexpr int EN_VSCROLL = 0x0602;

// Edit styles.
constexpr uint32_t ES_LEFT = 0x0000;
constexpr uint32_t ES_CENTER = 0x0001;
constexpr uint32_t ES_RIGHT = 0x0002;
constexpr uint32_t ES_MULTILINE = 0x0004;
constexpr uint32_t ES_UPPERCASE = 0x0008;
constexpr uint32_t ES_LOWERCASE = 0x0010;
constexpr uint32_t ES_PASSWORD = 0x0020;
constexpr uint32_t ES_AUTOVSCROLL = 0x0040;
constexpr uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr uint32_t ES_NOHIDESEL = 0x0100;
constexpr uint32_t ES_OEMCONVERT = 0x0400;
constexpr uint32_t ES_READONLY = 0x0800;
constexpr uint32_t ES_WANTRETURN = 0x1000;
constexpr uint32_t ES_NUMBER = 0x2000;

// ---- List box -------------------------------------------------------------
constexpr uint32_t LB_ADDSTRING = 0x0180;  // LParam const char*: answers the index
constexpr uint32_t LB_INSERTSTRING = 0x0181;
constexpr uint32_t LB_DELETESTRING = 0x0182;
constexpr uint32_t LB_RESETCONTENT = 0x0184;
constexpr uint32_t LB_SETSEL = 0x0185;  // WParam select, LParam index (-1: all)
constexpr uint32_t LB_SETCURSEL = 0x0186;
constexpr uint32_t LB_GETSEL = 0x0187;
constexpr uint32_t LB_GETCURSEL = 0x0188;
constexpr uint32_t LB_GETTEXT = 0x0189;  // WParam index, LParam String*
constexpr uint32_t LB_GETTEXTLEN = 0x018A;
constexpr uint32_t LB_GETCOUNT = 0x018B;
constexpr uint32_t LB_SELECTSTRING = 0x018C;
constexpr uint32_t LB_GETTOPINDEX = 0x018E;
constexpr uint32_t LB_FINDSTRING = 0x018F;  // WParam start (-1: from the top), LParam prefix
constexpr uint32_t LB_GETSELCOUNT = 0x0190;
constexpr uint32_t LB_GETHORIZONTALEXTENT = 0x0193;
constexpr uint32_t LB_SETHORIZONTALEXTENT = 0x0194;
constexpr uint32_t LB_SETTOPINDEX = 0x0197;
constexpr uint32_t LB_GETITEMRECT = 0x0198;  // WParam index, LParam TRect*
constexpr uint32_t LB_GETITEMDATA = 0x0199;
constexpr uint32_t LB_SETITEMDATA = 0x019A;
constexpr uint32_t LB_SELITEMRANGE = 0x019B;  // WParam select, LParam MakeLong(first, last)
constexpr uint32_t LB_SETANCHORINDEX = 0x019C;
constexpr uint32_t LB_GETANCHORINDEX = 0x019D;
constexpr uint32_t LB_SETCARETINDEX = 0x019E;
constexpr uint32_t LB_GETCARETINDEX = 0x019F;
constexpr uint32_t LB_SETITEMHEIGHT = 0x01A0;
constexpr uint32_t LB_GETITEMHEIGHT = 0x01A1;
constexpr uint32_t LB_FINDSTRINGEXACT = 0x01A2;
constexpr uint32_t LB_ITEMFROMPOINT = 0x01A9;  // LParam PointToLParam: the index, -1 outside
constexpr intptr_t LB_ERR = -1;

constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int LBN_SELCANCEL = 3;
constexpr int LBN_SETFOCUS = 4;
constexpr int LBN_KILLFOCUS = 5;

constexpr uint32_t LBS_NOTIFY = 0x0001;
constexpr uint32_t LBS_SORT = 0x0002;
constexpr uint32_t LBS_MULTIPLESEL = 0x0008;
constexpr uint32_t LBS_OWNERDRAWFIXED = 0x0010;
constexpr uint32_t LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr uint32_t LBS_HASSTRINGS = 0x0040;
constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr uint32_t LBS_MULTICOLUMN = 0x0200;
constexpr uint32_t LBS_EXTENDEDSEL = 0x0800;
constexpr uint32_t LBS_DISABLENOSCROLL = 0x1000;

// ---- Combo box ------------------------------------------------------------
constexpr uint32_t CB_GETEDITSEL = 0x0140;
constexpr uint32_t CB_LIMITTEXT = 0x0141;
constexpr uint32_t CB_SETEDITSEL = 0x0142;  // LParam MakeLong(start, end)
constexpr uint32_t CB_ADDSTRING = 0x0143;
constexpr uint32_t CB_DELETESTRING = 0x0144;
constexpr uint32_t CB_GETCOUNT = 0x0146;
constexpr uint32_t CB_GETCURSEL = 0x0147;
constexpr uint32_t CB_GETLBTEXT = 0x0148;  // WParam index, LParam String*
constexpr uint32_t CB_GETLBTEXTLEN = 0x0149;
constexpr uint32_t CB_INSERTSTRING = 0x014A;
constexpr uint32_t CB_RESETCONTENT = 0x014B;
constexpr uint32_t CB_FINDSTRING = 0x014C;
constexpr uint32_t CB_SELECTSTRING = 0x014D;
constexpr uint32_t CB_SETCURSEL = 0x014E;
constexpr uint32_t CB_SHOWDROPDOWN = 0x014F;
constexpr uint32_t CB_GETITEMDATA = 0x0150;
constexpr uint32_t CB_SETITEMDATA = 0x0151;
constexpr uint32_t CB_GETDROPPEDCONTROLRECT = 0x0152;
constexpr uint32_t CB_SETITEMHEIGHT = 0x0153;  // WParam -1: the edit part
constexpr uint32_t CB_GETITEMHEIGHT = 0x0154;
constexpr uint32_t CB_GETDROPPEDSTATE = 0x0157;
constexpr uint32_t CB_FINDSTRINGEXACT = 0x0158;
constexpr uint32_t CB_GETTOPINDEX = 0x015B;
constexpr uint32_t CB_SETTOPINDEX = 0x015C;
constexpr uint32_t CB_GETDROPPEDWIDTH = 0x015F;
constexpr uint32_t CB_SETDROPPEDWIDTH = 0x0160;
constexpr intptr_t CB_ERR = -1;

constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_SETFOCUS = 3;
constexpr int CBN_KILLFOCUS = 4;
constexpr int CBN_EDITCHANGE = 5;
constexpr int CBN_EDITUPDATE = 6;
constexpr int CBN_DROPDOWN = 7;
constexpr int CBN_CLOSEUP = 8;
constexpr int CBN_SELENDOK = 9;
constexpr int CBN_SELENDCANCEL = 10;

constexpr uint32_t CBS_SIMPLE = 0x0001;
constexpr uint32_t CBS_DROPDOWN = 0x0002;
constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;
constexpr uint32_t CBS_OWNERDRAWFIXED = 0x0010;
constexpr uint32_t CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr uint32_t CBS_AUTOHSCROLL = 0x0040;
constexpr uint32_t CBS_SORT = 0x0100;
constexpr uint32_t CBS_HASSTRINGS = 0x0200;
constexpr uint32_t CBS_NOINTEGRALHEIGHT = 0x0400;

// Owner-draw actions (DRAWITEMSTRUCT::itemAction).
constexpr uint32_t ODA_DRAWENTIRE = 0x0001;
constexpr uint32_t ODA_SELECT = 0x0002;
constexpr uint32_t ODA_FOCUS = 0x0004;

// The window classes of the standard controls.
inline const char* const kEditClass = "EDIT";
inline const char* const kListBoxClass = "LISTBOX";
inline const char* const kComboBoxClass = "COMBOBOX";

}  // namespace velmora
