#pragma once
// The common controls of the window system: the tab window
// ("SysTabControl32"), the track bar ("msctls_trackbar32") and the status
// bar ("msctls_statusbar32"). Each keeps what it shows, lays it out,
// answers its messages, handles the mouse and the keys and paints itself;
// the class library wraps them (TCustomTabControl, TTrackBar, TStatusBar)
// and the pack may paint over them while still asking their geometry.
#include "platform/windows/Windows.h"

namespace velmora {

// Pictures a control draws by index (an image list of the class library
// behind it); TCM_SETIMAGELIST passes one, the caller keeps it alive.
class IWindowImageList {
 public:
  virtual ~IWindowImageList() = default;
  virtual TSize ImageSize() const = 0;
  virtual int ImageCount() const = 0;
  virtual void DrawImage(HDC dc, int index, int x, int y, bool enabled) const = 0;
};
using HIMAGELIST = IWindowImageList*;

// Notifications from common controls (NMHDR::code).
constexpr UINT NM_FIRST = 0u;
constexpr UINT NM_CLICK = NM_FIRST - 2;

// WM_SETFONT / WM_GETFONT keep the font (not owned) a control draws with.

// ---- tab window -----------------------------------------------------------
inline const char* const kTabControlClass = "SysTabControl32";

constexpr DWORD TCS_SCROLLOPPOSITE = 0x0001;
constexpr DWORD TCS_BOTTOM = 0x0002;
constexpr DWORD TCS_RIGHT = 0x0002;
constexpr DWORD TCS_MULTISELECT = 0x0004;
constexpr DWORD TCS_FLATBUTTONS = 0x0008;
constexpr DWORD TCS_FORCEICONLEFT = 0x0010;
constexpr DWORD TCS_FORCELABELLEFT = 0x0020;
constexpr DWORD TCS_HOTTRACK = 0x0040;
constexpr DWORD TCS_VERTICAL = 0x0080;
constexpr DWORD TCS_TABS = 0x0000;
constexpr DWORD TCS_BUTTONS = 0x0100;
constexpr DWORD TCS_SINGLELINE = 0x0000;
constexpr DWORD TCS_MULTILINE = 0x0200;
constexpr DWORD TCS_FIXEDWIDTH = 0x0400;
constexpr DWORD TCS_RAGGEDRIGHT = 0x0800;
constexpr DWORD TCS_FOCUSONBUTTONDOWN = 0x1000;
constexpr DWORD TCS_OWNERDRAWFIXED = 0x2000;
constexpr DWORD TCS_TOOLTIPS = 0x4000;
constexpr DWORD TCS_FOCUSNEVER = 0x8000;

constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETIMAGELIST = TCM_FIRST + 2;
constexpr UINT TCM_SETIMAGELIST = TCM_FIRST + 3;  // LParam HIMAGELIST; answers the previous
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEM = TCM_FIRST + 5;     // WParam index, LParam TCITEM*
constexpr UINT TCM_SETITEM = TCM_FIRST + 6;     // WParam index, LParam const TCITEM*
constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;  // WParam index, LParam const TCITEM*; answers the index, -1
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;  // WParam index, LParam TRect* (client coordinates)
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;    // no notifications; answers the previous, -1
constexpr UINT TCM_HITTEST = TCM_FIRST + 13;      // LParam TCHITTESTINFO*; answers the index, -1
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;   // WParam 0: window -> display rectangle; 1: back
constexpr UINT TCM_SETITEMSIZE = TCM_FIRST + 41;  // LParam MakeLong(cx, cy); answers the previous
constexpr UINT TCM_SETPADDING = TCM_FIRST + 43;   // LParam MakeLong(cx, cy)
constexpr UINT TCM_GETROWCOUNT = TCM_FIRST + 44;
constexpr UINT TCM_GETCURFOCUS = TCM_FIRST + 47;
constexpr UINT TCM_SETCURFOCUS = TCM_FIRST + 48;
constexpr UINT TCM_SETMINTABWIDTH = TCM_FIRST + 49;

constexpr UINT TCN_FIRST = 0u - 550u;
constexpr UINT TCN_KEYDOWN = TCN_FIRST - 0;
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;  // a nonzero answer keeps the selection

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_RTLREADING = 0x0004;
constexpr UINT TCIF_PARAM = 0x0008;
constexpr UINT TCIF_STATE = 0x0010;
constexpr DWORD TCIS_BUTTONPRESSED = 0x0001;
constexpr DWORD TCIS_HIGHLIGHTED = 0x0002;

struct TCITEM {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  String pszText;
  int iImage = -1;
  LPARAM lParam = 0;
};

constexpr UINT TCHT_NOWHERE = 0x0001;
constexpr UINT TCHT_ONITEMICON = 0x0002;
constexpr UINT TCHT_ONITEMLABEL = 0x0004;
constexpr UINT TCHT_ONITEM = TCHT_ONITEMICON | TCHT_ONITEMLABEL;
struct TCHITTESTINFO {
  TPoint pt;  // client coordinates
  UINT flags = 0;
};

// Geometry of our tab window: tabs stand 2 pixels from the ends of the
// edge, each as long as its caption (and image) plus padding, or the fixed
// size; rows stack outwards from the page, the row of the selected tab next
// to it; the page's frame is 2 pixels, the display area 2 more inside.
constexpr int kTabEdgeGap = 2;
constexpr int kTabPageInset = 4;

// ---- track bar ------------------------------------------------------------
inline const char* const kTrackBarClass = "msctls_trackbar32";

constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_VERT = 0x0002;
constexpr DWORD TBS_HORZ = 0x0000;
constexpr DWORD TBS_TOP = 0x0004;
constexpr DWORD TBS_BOTTOM = 0x0000;
constexpr DWORD TBS_LEFT = 0x0004;
constexpr DWORD TBS_RIGHT = 0x0000;
constexpr DWORD TBS_BOTH = 0x0008;
constexpr DWORD TBS_NOTICKS = 0x0010;
constexpr DWORD TBS_ENABLESELRANGE = 0x0020;
constexpr DWORD TBS_FIXEDLENGTH = 0x0040;
constexpr DWORD TBS_NOTHUMB = 0x0080;
constexpr DWORD TBS_TOOLTIPS = 0x0100;
constexpr DWORD TBS_REVERSED = 0x0200;

constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_GETTIC = WM_USER + 3;
constexpr UINT TBM_SETTIC = WM_USER + 4;    // LParam the position of a manual tick
constexpr UINT TBM_SETPOS = WM_USER + 5;    // WParam redraw, LParam the position
constexpr UINT TBM_SETRANGE = WM_USER + 6;  // WParam redraw, LParam MakeLong(min, max)
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_CLEARTICS = WM_USER + 9;
// WParam redraw; LParam: the selection's start in the low 32 bits and its end
// in the high 32 bits (PointToLParam), so no value is cut to 16 bits.
constexpr UINT TBM_SETSEL = WM_USER + 10;
constexpr UINT TBM_SETSELSTART = WM_USER + 11;
constexpr UINT TBM_SETSELEND = WM_USER + 12;
constexpr UINT TBM_GETPTICS = WM_USER + 14;
constexpr UINT TBM_GETTICPOS = WM_USER + 15;
constexpr UINT TBM_GETNUMTICS = WM_USER + 16;  // both ends included; at least 2 when there is a range
constexpr UINT TBM_GETSELSTART = WM_USER + 17;
constexpr UINT TBM_GETSELEND = WM_USER + 18;
constexpr UINT TBM_CLEARSEL = WM_USER + 19;
constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
constexpr UINT TBM_GETLINESIZE = WM_USER + 24;
constexpr UINT TBM_GETTHUMBRECT = WM_USER + 25;    // LParam TRect*
constexpr UINT TBM_GETCHANNELRECT = WM_USER + 26;  // LParam TRect*; a vertical bar's comes transposed
constexpr UINT TBM_SETTHUMBLENGTH = WM_USER + 27;
constexpr UINT TBM_GETTHUMBLENGTH = WM_USER + 28;

// WM_HSCROLL / WM_VSCROLL codes of a track bar (LoWord of WParam; the
// position travels whole in the high 32 bits of WParam for TB_THUMBTRACK and
// TB_THUMBPOSITION); LParam the track bar's window.
constexpr int TB_LINEUP = 0;
constexpr int TB_LINEDOWN = 1;
constexpr int TB_PAGEUP = 2;
constexpr int TB_PAGEDOWN = 3;
constexpr int TB_THUMBPOSITION = 4;
constexpr int TB_THUMBTRACK = 5;
constexpr int TB_TOP = 6;
constexpr int TB_BOTTOM = 7;
constexpr int TB_ENDTRACK = 8;

// ---- status bar -----------------------------------------------------------
inline const char* const kStatusBarClass = "msctls_statusbar32";

constexpr DWORD SBARS_SIZEGRIP = 0x0100;
constexpr DWORD CCS_TOP = 0x0001;
constexpr DWORD CCS_NORESIZE = 0x0004;
constexpr DWORD CCS_NOPARENTALIGN = 0x0008;

constexpr UINT SB_SETTEXT = WM_USER + 1;  // WParam part | flags, LParam const char*
constexpr UINT SB_GETTEXT = WM_USER + 2;  // WParam part, LParam String*; answers MakeLong(length, flags)
constexpr UINT SB_GETTEXTLENGTH = WM_USER + 3;
constexpr UINT SB_SETPARTS = WM_USER + 4;    // WParam count (at most 128), LParam const int* right edges
constexpr UINT SB_GETPARTS = WM_USER + 6;    // WParam capacity, LParam int*; answers the count
constexpr UINT SB_GETBORDERS = WM_USER + 7;  // LParam int[3]: horizontal, vertical, between parts
constexpr UINT SB_SETMINHEIGHT = WM_USER + 8;
constexpr UINT SB_SIMPLE = WM_USER + 9;    // WParam nonzero: one simple part
constexpr UINT SB_GETRECT = WM_USER + 10;  // WParam part, LParam TRect*
constexpr UINT SB_ISSIMPLE = WM_USER + 14;
constexpr UINT SB_SETBKCOLOR = 0x2001;  // CCM_SETBKCOLOR

constexpr int SB_SIMPLEID = 255;  // the simple part's index
constexpr UINT SBT_NOBORDERS = 0x0100;
constexpr UINT SBT_POPOUT = 0x0200;
constexpr UINT SBT_RTLREADING = 0x0400;
constexpr UINT SBT_OWNERDRAW = 0x1000;
// The part's text: a leading tab centres it, two right-align it. Owner-drawn
// parts go to the parent as WM_DRAWITEM (CtlType ODT_STATIC, itemID the part,
// itemData the LParam given with SB_SETTEXT).
constexpr UINT ODT_STATIC = 5;
constexpr int kMaxStatusParts = 128;

}  // namespace velmora
