#pragma once
// Message numbers and the constants that travel in messages. Window-system
// messages keep their classic numbers; the class library's notifications sit
// at CM_BASE (0xB000) and reflected notifications at CN_BASE (0xBC00) plus the
// window message. The range 0xA000..0xA464 belongs to the pack and is never
// used here.
#include <cstdint>

namespace velmora {

// A message record. Parameters are pointer-sized so that object references
// and whole 32-bit positions travel in them.
struct TMessage {
  uint32_t Msg = 0;
  intptr_t WParam = 0;
  intptr_t LParam = 0;
  // Starts at 0, so a record that no handler writes to reports 0.
  intptr_t Result = 0;
};

// Packing helpers. MakeLong/LoWord/HiWord pack two 16-bit words (WParam of
// WM_COMMAND, scroll codes). Points and sizes in LParam (mouse messages,
// WM_NCHITTEST, WM_MOVE, WM_SIZE) travel whole: x in the low 32 bits, y in
// the high 32 bits. Read them with GetXLParam/GetYLParam, never HiWord.
inline uint16_t LoWord(intptr_t v) {
  return static_cast<uint16_t>(v & 0xFFFF);
}
inline uint16_t HiWord(intptr_t v) {
  return static_cast<uint16_t>((v >> 16) & 0xFFFF);
}
inline intptr_t MakeLong(int lo, int hi) {
  return static_cast<intptr_t>(static_cast<uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
static_assert(sizeof(intptr_t) >= 8, "points travel as two 32-bit halves");
inline intptr_t PointToLParam(int x, int y) {
  return static_cast<intptr_t>(static_cast<uint64_t>(static_cast<uint32_t>(x)) |
                               (static_cast<uint64_t>(static_cast<uint32_t>(y)) << 32));
}
inline int GetXLParam(intptr_t lp) {
  return static_cast<int32_t>(static_cast<uint64_t>(lp) & 0xFFFFFFFFu);
}
inline int GetYLParam(intptr_t lp) {
  return static_cast<int32_t>(static_cast<uint64_t>(lp) >> 32);
}
// WM_HSCROLL and WM_VSCROLL carry the scroll code in the low word of WParam
// and the position whole in its high 32 bits: a 16-bit word would lose every
// position past 65535 (a list of a million items, a tall scroll box).
inline intptr_t ScrollWParam(int code, int pos) {
  return static_cast<intptr_t>(static_cast<uint64_t>(code & 0xFFFF) |
                               (static_cast<uint64_t>(static_cast<uint32_t>(pos)) << 32));
}
inline int ScrollCodeOf(intptr_t wp) {
  return static_cast<int>(static_cast<uint64_t>(wp) & 0xFFFF);
}
inline int ScrollPosOf(intptr_t wp) {
  return static_cast<int32_t>(static_cast<uint64_t>(wp) >> 32);
}

// ---- Window messages ------------------------------------------------------
constexpr uint32_t WM_NULL = 0x0000;
constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_MOVE = 0x0003;
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_SETFOCUS = 0x0007;
constexpr uint32_t WM_KILLFOCUS = 0x0008;
constexpr uint32_t WM_ENABLE = 0x000A;
constexpr uint32_t WM_SETREDRAW = 0x000B;
constexpr uint32_t WM_SETTEXT = 0x000C;
constexpr uint32_t WM_GETTEXT = 0x000D;
constexpr uint32_t WM_GETTEXTLENGTH = 0x000E;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ERASEBKGND = 0x0014;
constexpr uint32_t WM_SYSCOLORCHANGE = 0x0015;
constexpr uint32_t WM_SHOWWINDOW = 0x0018;
constexpr uint32_t WM_WININICHANGE = 0x001A;
constexpr uint32_t WM_SETTINGCHANGE = WM_WININICHANGE;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_FONTCHANGE = 0x001D;
constexpr uint32_t WM_CANCELMODE = 0x001F;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_MOUSEACTIVATE = 0x0021;
constexpr uint32_t WM_CHILDACTIVATE = 0x0022;
constexpr uint32_t WM_GETMINMAXINFO = 0x0024;
constexpr uint32_t WM_DRAWITEM = 0x002B;
constexpr uint32_t WM_MEASUREITEM = 0x002C;
constexpr uint32_t WM_DELETEITEM = 0x002D;
constexpr uint32_t WM_SETFONT = 0x0030;
constexpr uint32_t WM_GETFONT = 0x0031;
constexpr uint32_t WM_WINDOWPOSCHANGING = 0x0046;
constexpr uint32_t WM_WINDOWPOSCHANGED = 0x0047;
constexpr uint32_t WM_NOTIFY = 0x004E;
constexpr uint32_t WM_HELP = 0x0053;
constexpr uint32_t WM_NOTIFYFORMAT = 0x0055;
constexpr uint32_t WM_CONTEXTMENU = 0x007B;
constexpr uint32_t WM_STYLECHANGING = 0x007C;
constexpr uint32_t WM_STYLECHANGED = 0x007D;
constexpr uint32_t WM_GETICON = 0x007F;
constexpr uint32_t WM_SETICON = 0x0080;
// WM_SETICON / WM_GETICON WParam: which of the window's two icons.
constexpr intptr_t ICON_SMALL = 0;   // the title bar's
constexpr intptr_t ICON_BIG = 1;     // the task bar's and the window list's
constexpr intptr_t ICON_SMALL2 = 2;  // WM_GETICON: the small icon, else the big one
constexpr uint32_t WM_NCCREATE = 0x0081;
constexpr uint32_t WM_NCDESTROY = 0x0082;
constexpr uint32_t WM_NCCALCSIZE = 0x0083;
// LParam is a point in screen coordinates and the result is one of the HT codes. Caption tracking
// sends it on each mouse step to learn whether the pointer is still on the button.
constexpr uint32_t WM_NCHITTEST = 0x0084;
constexpr uint32_t WM_NCPAINT = 0x0085;
constexpr uint32_t WM_NCACTIVATE = 0x0086;
constexpr uint32_t WM_GETDLGCODE = 0x0087;
// The non-client mouse messages run parallel to the client ones, 0x160 lower: WM_NCLBUTTONDOWN
// 0x00A1 against WM_LBUTTONDOWN 0x0201. They lie outside WM_MOUSEFIRST..WM_MOUSELAST, so a filter
// on that range misses them.
constexpr uint32_t WM_NCMOUSEMOVE = 0x00A0;
constexpr uint32_t WM_NCLBUTTONDOWN = 0x00A1;
constexpr uint32_t WM_NCLBUTTONUP = 0x00A2;
constexpr uint32_t WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr uint32_t WM_NCRBUTTONDOWN = 0x00A4;
constexpr uint32_t WM_NCRBUTTONUP = 0x00A5;
constexpr uint32_t WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr uint32_t WM_NCMBUTTONDOWN = 0x00A7;
constexpr uint32_t WM_NCMBUTTONUP = 0x00A8;
constexpr uint32_t WM_NCMBUTTONDBLCLK = 0x00A9;
// A range bound, not a message of its own: WM_KEYFIRST and WM_KEYLAST are inclusive limits for
// filters, and the first equals WM_KEYDOWN.
constexpr uint32_t WM_KEYFIRST = 0x0100;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_DEADCHAR = 0x0103;
// The system-key variants are the plain key messages plus 4: WM_KEYDOWN 0x0100 and WM_SYSKEYDOWN
// 0x0104, WM_CHAR 0x0102 and WM_SYSCHAR 0x0106.
constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr uint32_t WM_SYSKEYUP = 0x0105;
constexpr uint32_t WM_SYSCHAR = 0x0106;
constexpr uint32_t WM_KEYLAST = 0x0109;
constexpr uint32_t WM_INITDIALOG = 0x0110;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr uint32_t WM_TIMER = 0x0113;
// WParam packs an SB code in the low word and the thumb position in the high word, which leaves 16
// bits for the position.
constexpr uint32_t WM_HSCROLL = 0x0114;
constexpr uint32_t WM_VSCROLL = 0x0115;
constexpr uint32_t WM_INITMENU = 0x0116;
constexpr uint32_t WM_INITMENUPOPUP = 0x0117;
constexpr uint32_t WM_MENUSELECT = 0x011F;
constexpr uint32_t WM_MENUCHAR = 0x0120;
constexpr uint32_t WM_ENTERIDLE = 0x0121;
constexpr uint32_t WM_CTLCOLORMSGBOX = 0x0132;
constexpr uint32_t WM_CTLCOLOREDIT = 0x0133;
constexpr uint32_t WM_CTLCOLORLISTBOX = 0x0134;
constexpr uint32_t WM_CTLCOLORBTN = 0x0135;
constexpr uint32_t WM_CTLCOLORDLG = 0x0136;
constexpr uint32_t WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr uint32_t WM_CTLCOLORSTATIC = 0x0138;
constexpr uint32_t WM_MOUSEFIRST = 0x0200;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
// Down, up and double-click follow each other for left, right and middle, so (msg -
// WM_LBUTTONDOWN) / 3 gives the button and the remainder the action: WM_MBUTTONUP is 7 above, so
// button 2, action 1.
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;
constexpr uint32_t WM_MBUTTONDBLCLK = 0x0209;
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
constexpr uint32_t WM_MOUSEHWHEEL = 0x020E;
constexpr uint32_t WM_MOUSELAST = 0x020E;
constexpr uint32_t WM_PARENTNOTIFY = 0x0210;
constexpr uint32_t WM_ENTERMENULOOP = 0x0211;
constexpr uint32_t WM_EXITMENULOOP = 0x0212;
// WParam is the WMSZ edge and LParam points to the proposed rectangle. The size loop applies what
// the handler leaves there without clamping it again.
constexpr uint32_t WM_SIZING = 0x0214;
constexpr uint32_t WM_CAPTURECHANGED = 0x0215;
constexpr uint32_t WM_MOVING = 0x0216;
constexpr uint32_t WM_MDICREATE = 0x0220;
constexpr uint32_t WM_MDIDESTROY = 0x0221;
// Means two things. Sent to the client, WParam names the child to activate; sent to a child,
// WParam is the child losing activation and LParam the one gaining it, so the child compares both
// with itself.
constexpr uint32_t WM_MDIACTIVATE = 0x0222;
constexpr uint32_t WM_MDIRESTORE = 0x0223;
// WParam is the child to start from, 0 for the active one; a nonzero LParam walks the other way.
constexpr uint32_t WM_MDINEXT = 0x0224;
constexpr uint32_t WM_MDIMAXIMIZE = 0x0225;
constexpr uint32_t WM_MDITILE = 0x0226;
constexpr uint32_t WM_MDICASCADE = 0x0227;
constexpr uint32_t WM_MDIICONARRANGE = 0x0228;
constexpr uint32_t WM_MDIGETACTIVE = 0x0229;
constexpr uint32_t WM_MDISETMENU = 0x0230;
// Opens a move or size loop; WM_EXITSIZEMOVE closes it, also after a cancel, unless the window has
// gone by then.
constexpr uint32_t WM_ENTERSIZEMOVE = 0x0231;
constexpr uint32_t WM_EXITSIZEMOVE = 0x0232;
constexpr uint32_t WM_DROPFILES = 0x0233;
constexpr uint32_t WM_MDIREFRESHMENU = 0x0234;
constexpr uint32_t WM_NCMOUSEHOVER = 0x02A0;
constexpr uint32_t WM_MOUSEHOVER = 0x02A1;
constexpr uint32_t WM_NCMOUSELEAVE = 0x02A2;
constexpr uint32_t WM_MOUSELEAVE = 0x02A3;
constexpr uint32_t WM_CUT = 0x0300;
constexpr uint32_t WM_COPY = 0x0301;
constexpr uint32_t WM_PASTE = 0x0302;
constexpr uint32_t WM_CLEAR = 0x0303;
constexpr uint32_t WM_UNDO = 0x0304;
constexpr uint32_t WM_PRINT = 0x0317;
constexpr uint32_t WM_PRINTCLIENT = 0x0318;
// From here up to WM_APP each window class assigns its own meanings, so the same number differs
// between classes; DM_GETDEFID below is such a use.
constexpr uint32_t WM_USER = 0x0400;
// Offsets of 0x3000 and more from WM_APP run into the CM block: 0x8000 + 0x3000 = 0xB000.
constexpr uint32_t WM_APP = 0x8000;
// Numbers handed out by RegisterWindowMessage lie in [0xC000, 0xFFFF].
constexpr uint32_t WM_REGISTERED_FIRST = 0xC000;

// Dialog manager.
constexpr uint32_t DM_GETDEFID = WM_USER + 0;
constexpr uint32_t DM_SETDEFID = WM_USER + 1;
// Goes in the high word of the DM_GETDEFID result, so that a default id of 0 differs from having
// no default.
constexpr intptr_t DC_HASDEFID = 0x534B;

// ---- Class-library notifications (CM_) -----------------------------------
constexpr uint32_t CM_BASE = 0xB000;
// The offsets are consecutive; a new notification takes the next free one after the last entry,
// since two equal numbers would reach the same handler.
constexpr uint32_t CM_ACTIVATE = CM_BASE + 0;
constexpr uint32_t CM_DEACTIVATE = CM_BASE + 1;
constexpr uint32_t CM_GOTFOCUS = CM_BASE + 2;
constexpr uint32_t CM_LOSTFOCUS = CM_BASE + 3;
constexpr uint32_t CM_CANCELMODE = CM_BASE + 4;
constexpr uint32_t CM_DIALOGKEY = CM_BASE + 5;
constexpr uint32_t CM_DIALOGCHAR = CM_BASE + 6;
constexpr uint32_t CM_FOCUSCHANGED = CM_BASE + 7;
constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr uint32_t CM_HITTEST = CM_BASE + 10;
constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 11;
constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr uint32_t CM_COLORCHANGED = CM_BASE + 13;
constexpr uint32_t CM_FONTCHANGED = CM_BASE + 14;
constexpr uint32_t CM_CURSORCHANGED = CM_BASE + 15;
constexpr uint32_t CM_CTL3DCHANGED = CM_BASE + 16;
constexpr uint32_t CM_PARENTCTL3DCHANGED = CM_BASE + 17;
constexpr uint32_t CM_TEXTCHANGED = CM_BASE + 18;
constexpr uint32_t CM_MOUSEENTER = CM_BASE + 19;
constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 20;
constexpr uint32_t CM_MENUCHANGED = CM_BASE + 21;
constexpr uint32_t CM_APPKEYDOWN = CM_BASE + 22;
constexpr uint32_t CM_APPSYSCOMMAND = CM_BASE + 23;
constexpr uint32_t CM_BUTTONPRESSED = CM_BASE + 24;
constexpr uint32_t CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr uint32_t CM_ENTER = CM_BASE + 26;
constexpr uint32_t CM_EXIT = CM_BASE + 27;
constexpr uint32_t CM_DESIGNHITTEST = CM_BASE + 28;
constexpr uint32_t CM_ICONCHANGED = CM_BASE + 29;
constexpr uint32_t CM_WANTSPECIALKEY = CM_BASE + 30;
constexpr uint32_t CM_INVOKEHELP = CM_BASE + 31;
constexpr uint32_t CM_WINDOWHOOK = CM_BASE + 32;
constexpr uint32_t CM_RELEASE = CM_BASE + 33;
constexpr uint32_t CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr uint32_t CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
// Separate numbers from the WM messages of similar name: CM_SYSCOLORCHANGE is 0xB024,
// WM_SYSCOLORCHANGE 0x0015. Handling one does not handle the other.
constexpr uint32_t CM_SYSCOLORCHANGE = CM_BASE + 36;
constexpr uint32_t CM_WININICHANGE = CM_BASE + 37;
constexpr uint32_t CM_FONTCHANGE = CM_BASE + 38;
constexpr uint32_t CM_TIMECHANGE = CM_BASE + 39;
constexpr uint32_t CM_TABSTOPCHANGED = CM_BASE + 40;
constexpr uint32_t CM_UIACTIVATE = CM_BASE + 41;
constexpr uint32_t CM_UIDEACTIVATE = CM_BASE + 42;
constexpr uint32_t CM_DOCWINDOWACTIVATE = CM_BASE + 43;
constexpr uint32_t CM_CONTROLLISTCHANGE = CM_BASE + 44;
constexpr uint32_t CM_GETDATALINK = CM_BASE + 45;
constexpr uint32_t CM_CHILDKEY = CM_BASE + 46;
constexpr uint32_t CM_DRAG = CM_BASE + 47;
constexpr uint32_t CM_HINTSHOW = CM_BASE + 48;
constexpr uint32_t CM_DIALOGHANDLE = CM_BASE + 49;
constexpr uint32_t CM_ISTOOLCONTROL = CM_BASE + 50;
constexpr uint32_t CM_RECREATEWND = CM_BASE + 51;
constexpr uint32_t CM_INVALIDATE = CM_BASE + 52;
constexpr uint32_t CM_SYSFONTCHANGED = CM_BASE + 53;
constexpr uint32_t CM_CONTROLCHANGE = CM_BASE + 54;
constexpr uint32_t CM_CHANGED = CM_BASE + 55;
constexpr uint32_t CM_DOCKCLIENT = CM_BASE + 56;
constexpr uint32_t CM_UNDOCKCLIENT = CM_BASE + 57;
constexpr uint32_t CM_FLOAT = CM_BASE + 58;
constexpr uint32_t CM_BORDERCHANGED = CM_BASE + 59;
constexpr uint32_t CM_BIDIMODECHANGED = CM_BASE + 60;
constexpr uint32_t CM_PARENTBIDIMODECHANGED = CM_BASE + 61;
constexpr uint32_t CM_ALLCHILDRENFLIPPED = CM_BASE + 62;
constexpr uint32_t CM_ACTIONUPDATE = CM_BASE + 63;
constexpr uint32_t CM_ACTIONEXECUTE = CM_BASE + 64;
constexpr uint32_t CM_HINTSHOWPAUSE = CM_BASE + 65;
constexpr uint32_t CM_DOCKNOTIFICATION = CM_BASE + 66;
constexpr uint32_t CM_MOUSEWHEEL = CM_BASE + 67;
constexpr uint32_t CM_ISSHORTCUT = CM_BASE + 68;
constexpr uint32_t CM_INVALIDATEDOCKHOST = CM_BASE + 69;
constexpr uint32_t CM_SETACTIVECONTROL = CM_BASE + 70;
constexpr uint32_t CM_POPUPHWNDDESTROY = CM_BASE + 71;
constexpr uint32_t CM_CREATEPOPUP = CM_BASE + 72;
constexpr uint32_t CM_DESTROYHANDLE = CM_BASE + 73;
constexpr uint32_t CM_MOUSEACTIVATE = CM_BASE + 74;
constexpr uint32_t CM_CONTROLLISTCHANGING = CM_BASE + 75;
constexpr uint32_t CM_BUFFEREDPRINTCLIENT = CM_BASE + 76;
constexpr uint32_t CM_UNTHEMECONTROL = CM_BASE + 77;
constexpr uint32_t CM_DOUBLEBUFFEREDCHANGED = CM_BASE + 78;
constexpr uint32_t CM_PARENTDOUBLEBUFFEREDCHANGED = CM_BASE + 79;
constexpr uint32_t CM_STYLECHANGED = CM_BASE + 80;
constexpr uint32_t CM_BORDERSTYLECHANGED = CM_BASE + 81;
constexpr uint32_t CM_LAST = CM_BASE + 0x3FF;

// ---- Reflected notifications (CN_ = CN_BASE + the window message) ---------
constexpr uint32_t CN_BASE = 0xBC00;
// The raw offset stands for a window message that has no WM constant above.
constexpr uint32_t CN_CHARTOITEM = CN_BASE + 0x002F;
// 0xBC00 + 0x0111 = 0xBD11; subtracting CN_BASE gives the window message back. Only messages below
// WM_USER fit, because CN_BASE + 0x0400 is 0xC000, where registered messages begin.
constexpr uint32_t CN_COMMAND = CN_BASE + WM_COMMAND;
constexpr uint32_t CN_COMPAREITEM = CN_BASE + 0x0039;
constexpr uint32_t CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
constexpr uint32_t CN_CTLCOLORDLG = CN_BASE + WM_CTLCOLORDLG;
constexpr uint32_t CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
constexpr uint32_t CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX;
constexpr uint32_t CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX;
constexpr uint32_t CN_CTLCOLORSCROLLBAR = CN_BASE + WM_CTLCOLORSCROLLBAR;
constexpr uint32_t CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;
constexpr uint32_t CN_DELETEITEM = CN_BASE + WM_DELETEITEM;
constexpr uint32_t CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
constexpr uint32_t CN_HSCROLL = CN_BASE + WM_HSCROLL;
constexpr uint32_t CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
constexpr uint32_t CN_PARENTNOTIFY = CN_BASE + WM_PARENTNOTIFY;
constexpr uint32_t CN_VKEYTOITEM = CN_BASE + 0x002E;
constexpr uint32_t CN_VSCROLL = CN_BASE + WM_VSCROLL;
constexpr uint32_t CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr uint32_t CN_KEYUP = CN_BASE + WM_KEYUP;
constexpr uint32_t CN_CHAR = CN_BASE + WM_CHAR;
constexpr uint32_t CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
constexpr uint32_t CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
constexpr uint32_t CN_NOTIFY = CN_BASE + WM_NOTIFY;

// ---- Hit-test codes (WM_NCHITTEST results) --------------------------------
constexpr int HTERROR = -2;
constexpr int HTTRANSPARENT = -1;
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;
constexpr int HTCAPTION = 2;
constexpr int HTSYSMENU = 3;
constexpr int HTGROWBOX = 4;
// HTSIZE, HTREDUCE and HTZOOM are second names for codes in this list; a switch may use one name
// of each pair.
constexpr int HTSIZE = HTGROWBOX;
constexpr int HTMENU = 5;
constexpr int HTHSCROLL = 6;
constexpr int HTVSCROLL = 7;
constexpr int HTMINBUTTON = 8;
constexpr int HTREDUCE = HTMINBUTTON;
constexpr int HTMAXBUTTON = 9;
constexpr int HTZOOM = HTMAXBUTTON;
// These eight codes have the order of the WMSZ edges, 9 higher: HTLEFT 10 and WMSZ_LEFT 1,
// HTBOTTOMRIGHT 17 and WMSZ_BOTTOMRIGHT 8.
constexpr int HTLEFT = 10;
constexpr int HTRIGHT = 11;
constexpr int HTTOP = 12;
constexpr int HTTOPLEFT = 13;
constexpr int HTTOPRIGHT = 14;
constexpr int HTBOTTOM = 15;
constexpr int HTBOTTOMLEFT = 16;
constexpr int HTBOTTOMRIGHT = 17;
constexpr int HTBORDER = 18;
constexpr int HTOBJECT = 19;
constexpr int HTCLOSE = 20;
constexpr int HTHELP = 21;

// ---- System commands (WM_SYSCOMMAND WParam; the low four bits are free) ---
constexpr intptr_t SC_SIZE = 0xF000;
constexpr intptr_t SC_MOVE = 0xF010;
constexpr intptr_t SC_DRAGMOVE = 0xF012;  // move with the mouse from the caption
constexpr intptr_t SC_MINIMIZE = 0xF020;
constexpr intptr_t SC_MAXIMIZE = 0xF030;
// Compare after masking WParam with 0xFFF0, as DefMDIChildProc does for this command; SC_DRAGMOVE
// 0xF012 likewise masks to SC_MOVE 0xF010.
constexpr intptr_t SC_NEXTWINDOW = 0xF040;
constexpr intptr_t SC_PREVWINDOW = 0xF050;
constexpr intptr_t SC_CLOSE = 0xF060;
constexpr intptr_t SC_VSCROLL = 0xF070;
constexpr intptr_t SC_HSCROLL = 0xF080;
constexpr intptr_t SC_MOUSEMENU = 0xF090;
constexpr intptr_t SC_KEYMENU = 0xF100;
constexpr intptr_t SC_RESTORE = 0xF120;
constexpr intptr_t SC_TASKLIST = 0xF130;
constexpr intptr_t SC_CONTEXTHELP = 0xF180;
// SC_SIZE + WMSZ_* starts a mouse size loop on that edge.
constexpr intptr_t WMSZ_LEFT = 1;
constexpr intptr_t WMSZ_RIGHT = 2;
constexpr intptr_t WMSZ_TOP = 3;
constexpr intptr_t WMSZ_TOPLEFT = 4;
constexpr intptr_t WMSZ_TOPRIGHT = 5;
constexpr intptr_t WMSZ_BOTTOM = 6;
constexpr intptr_t WMSZ_BOTTOMLEFT = 7;
// The largest edge still fits the low four bits: SC_SIZE + 8 is 0xF008, which masks back to
// SC_SIZE. Keyboard sizing uses this edge.
constexpr intptr_t WMSZ_BOTTOMRIGHT = 8;

// WM_SIZE WParam.
constexpr intptr_t SIZE_RESTORED = 0;
constexpr intptr_t SIZE_MINIMIZED = 1;
constexpr intptr_t SIZE_MAXIMIZED = 2;

// WM_ACTIVATE low word.
constexpr intptr_t WA_INACTIVE = 0;
constexpr intptr_t WA_ACTIVE = 1;
constexpr intptr_t WA_CLICKACTIVE = 2;

// WM_MOUSEACTIVATE results.
constexpr intptr_t MA_ACTIVATE = 1;
constexpr intptr_t MA_ACTIVATEANDEAT = 2;
constexpr intptr_t MA_NOACTIVATE = 3;
constexpr intptr_t MA_NOACTIVATEANDEAT = 4;

// WM_GETDLGCODE results.
constexpr intptr_t DLGC_WANTARROWS = 0x0001;
constexpr intptr_t DLGC_WANTTAB = 0x0002;
constexpr intptr_t DLGC_WANTALLKEYS = 0x0004;
// The same bit as DLGC_WANTALLKEYS, so a reader cannot tell the two apart.
constexpr intptr_t DLGC_WANTMESSAGE = 0x0004;
constexpr intptr_t DLGC_HASSETSEL = 0x0008;
constexpr intptr_t DLGC_DEFPUSHBUTTON = 0x0010;
constexpr intptr_t DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr intptr_t DLGC_RADIOBUTTON = 0x0040;
constexpr intptr_t DLGC_WANTCHARS = 0x0080;
constexpr intptr_t DLGC_STATIC = 0x0100;
constexpr intptr_t DLGC_BUTTON = 0x2000;

// Mouse key-state flags in WParam of mouse messages.
constexpr intptr_t MK_LBUTTON = 0x0001;
constexpr intptr_t MK_RBUTTON = 0x0002;
constexpr intptr_t MK_SHIFT = 0x0004;
constexpr intptr_t MK_CONTROL = 0x0008;
constexpr intptr_t MK_MBUTTON = 0x0010;
// One wheel notch. Finer wheels report smaller steps, so receivers add them up until a full notch
// is reached.
constexpr int WHEEL_DELTA = 120;

// Scroll bars.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;
constexpr int SB_LINEUP = 0;
// The horizontal names repeat the vertical numbers; the direction comes from the message, so one
// handler such as OnScroll serves both bars.
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;
constexpr uint32_t SIF_RANGE = 0x0001;
constexpr uint32_t SIF_PAGE = 0x0002;
constexpr uint32_t SIF_POS = 0x0004;
constexpr uint32_t SIF_DISABLENOSCROLL = 0x0008;
constexpr uint32_t SIF_TRACKPOS = 0x0010;
// Equals 0x17: it leaves out SIF_DISABLENOSCROLL, which is an option for setting and not a field
// to read.
constexpr uint32_t SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
constexpr uint32_t ESB_ENABLE_BOTH = 0;
constexpr uint32_t ESB_DISABLE_BOTH = 3;
constexpr uint32_t STATE_SYSTEM_UNAVAILABLE = 0x0001;
constexpr uint32_t STATE_SYSTEM_PRESSED = 0x0008;
constexpr uint32_t STATE_SYSTEM_INVISIBLE = 0x8000;
constexpr uint32_t STATE_SYSTEM_OFFSCREEN = 0x10000;

// Notifications carried in WM_COMMAND's high word.
constexpr int BN_CLICKED = 0;
constexpr int EN_CHANGE = 0x0300;
constexpr int EN_UPDATE = 0x0400;

// ---- Virtual keys ---------------------------------------------------------
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_CANCEL = 0x03;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_CLEAR = 0x0C;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
// VK_MENU is the Alt key; VK_PRIOR and VK_NEXT below are Page Up and Page Down.
constexpr int VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
// Virtual keys are not characters: 0x25 is also the code of '%', and VK_DELETE equals '.'. Text
// comes from WM_CHAR.
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_SNAPSHOT = 0x2C;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_HELP = 0x2F;
// '0'..'9' and 'A'..'Z' are their ASCII codes.
constexpr int VK_LWIN = 0x5B;
constexpr int VK_RWIN = 0x5C;
constexpr int VK_APPS = 0x5D;
// Only the ends are named; the digit is vk - VK_NUMPAD0, so 0x65 is 5.
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_NUMPAD9 = 0x69;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SEPARATOR = 0x6C;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
// F1 to F12 are consecutive, so the number is vk - VK_F1 + 1: 0x74 gives 5.
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
// The sided codes come in left-right pairs in the order of VK_SHIFT, VK_CONTROL and VK_MENU, so
// VK_SHIFT + (vk - VK_LSHIFT) / 2 gives the general key: VK_RCONTROL gives 0x11.
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;
// The characters on the numbered OEM keys depend on the keyboard layout.
constexpr int VK_OEM_1 = 0xBA;
constexpr int VK_OEM_PLUS = 0xBB;
constexpr int VK_OEM_COMMA = 0xBC;
constexpr int VK_OEM_MINUS = 0xBD;
constexpr int VK_OEM_PERIOD = 0xBE;
constexpr int VK_OEM_2 = 0xBF;
constexpr int VK_OEM_3 = 0xC0;
constexpr int VK_OEM_4 = 0xDB;
constexpr int VK_OEM_5 = 0xDC;
constexpr int VK_OEM_6 = 0xDD;
constexpr int VK_OEM_7 = 0xDE;

// Bit 29 of a key message's LParam: Alt was down (WM_SYSKEYDOWN); bit 30:
// the key was down before (auto-repeat); bit 31: release.
constexpr intptr_t KF_ALTDOWN_BIT = intptr_t(1) << 29;
constexpr intptr_t KF_REPEAT_BIT = intptr_t(1) << 30;
// The 1 is widened to intptr_t before the shift; with a 32-bit int this bit would be the sign and
// the mask would spread into the upper half.
constexpr intptr_t KF_UP_BIT = intptr_t(1) << 31;

}  // namespace velmora
