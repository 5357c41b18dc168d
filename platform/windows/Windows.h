#pragma once
// The window system: handles, classes and procedures, messages and the queue,
// timers, focus, activation, capture, geometry and z-order, invalidation and
// painting, the default window procedure with its non-client area, system
// metrics and colours, MDI. One GUI thread; nothing here is thread-safe.
//
// Every top-level window owns a 32-bit surface; child windows paint into it
// through device contexts whose origin and clip come from the window tree.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/base/Colors.h"
#include "platform/base/Types.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/Icons.h"
#include "platform/graphics/Region.h"
#include "platform/windows/Messages.h"

namespace velmora {

// ---- Basic types ----------------------------------------------------------
// A window handle is a checked id: every function looks it up, and a handle
// whose window is gone (ids are never reused) fails safely (0, false, empty).
struct HWND__;
using HWND = HWND__*;
using WPARAM = intptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using UINT = uint32_t;
using DWORD = uint32_t;
using ATOM = uint16_t;
using HCURSOR = intptr_t;  // a cursor id (IDC_*)

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, uintptr_t, DWORD);

inline HWND HwndFromInt(intptr_t v) {
  return reinterpret_cast<HWND>(v);
}
inline intptr_t HwndToInt(HWND h) {
  return reinterpret_cast<intptr_t>(h);
}

// Special handles of SetWindowPos and friends.
inline const HWND HWND_TOP = HwndFromInt(0);
inline const HWND HWND_BOTTOM = HwndFromInt(1);
inline const HWND HWND_TOPMOST = HwndFromInt(-1);
inline const HWND HWND_NOTOPMOST = HwndFromInt(-2);
inline const HWND HWND_BROADCAST = HwndFromInt(0xFFFF);

// ---- Styles ---------------------------------------------------------------
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_CAPTION = 0x00C00000;  // WS_BORDER | WS_DLGFRAME
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_SIZEBOX = WS_THICKFRAME;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_CHILDWINDOW = WS_CHILD;

constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_MDICHILD = 0x00000040;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_CONTEXTHELP = 0x00000400;
constexpr DWORD WS_EX_RIGHT = 0x00001000;
constexpr DWORD WS_EX_RTLREADING = 0x00002000;
constexpr DWORD WS_EX_LEFTSCROLLBAR = 0x00004000;
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
constexpr DWORD WS_EX_STATICEDGE = 0x00020000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
constexpr DWORD WS_EX_LAYERED = 0x00080000;
constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_GLOBALCLASS = 0x4000;
constexpr UINT CS_DROPSHADOW = 0x00020000;

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// GetWindowLongPtr indices.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;  // the next window below in z-order
constexpr UINT GW_HWNDPREV = 3;  // the next window above
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;  // the topmost child
constexpr UINT GA_PARENT = 1;
constexpr UINT GA_ROOT = 2;
constexpr UINT GA_ROOTOWNER = 3;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr UINT SWP_NOSENDCHANGING = 0x0400;
constexpr UINT SWP_DEFERERASE = 0x2000;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// GetDCEx flags.
constexpr DWORD DCX_WINDOW = 0x00000001;
constexpr DWORD DCX_CACHE = 0x00000002;
constexpr DWORD DCX_PARENTCLIP = 0x00000020;
constexpr DWORD DCX_CLIPSIBLINGS = 0x00000010;
constexpr DWORD DCX_CLIPCHILDREN = 0x00000008;
constexpr DWORD DCX_EXCLUDERGN = 0x00000040;
constexpr DWORD DCX_INTERSECTRGN = 0x00000080;
constexpr DWORD DCX_LOCKWINDOWUPDATE = 0x00000400;

// PeekMessage flags.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// TrackMouseEvent flags.
constexpr DWORD TME_HOVER = 0x00000001;
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_NONCLIENT = 0x00000010;
constexpr DWORD TME_CANCEL = 0x80000000;
constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;  // 400 ms

// GetScrollBarInfo objects.
constexpr int OBJID_HSCROLL = -6;
constexpr int OBJID_VSCROLL = -5;
constexpr int OBJID_CLIENT = -4;

// GetWindowRgn results are the region complexities of Region.h (ERROR ...).

// Cursor ids.
constexpr HCURSOR IDC_ARROW = 32512;
constexpr HCURSOR IDC_IBEAM = 32513;
constexpr HCURSOR IDC_WAIT = 32514;
constexpr HCURSOR IDC_CROSS = 32515;
constexpr HCURSOR IDC_UPARROW = 32516;
constexpr HCURSOR IDC_SIZENWSE = 32642;
constexpr HCURSOR IDC_SIZENESW = 32643;
constexpr HCURSOR IDC_SIZEWE = 32644;
constexpr HCURSOR IDC_SIZENS = 32645;
constexpr HCURSOR IDC_SIZEALL = 32646;
constexpr HCURSOR IDC_NO = 32648;
constexpr HCURSOR IDC_HAND = 32649;
constexpr HCURSOR IDC_APPSTARTING = 32650;
constexpr HCURSOR IDC_HELP = 32651;

// ---- System metrics (GetSystemMetrics) ------------------------------------
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXMINTRACK = 34;
constexpr int SM_CYMINTRACK = 35;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_CYSMCAPTION = 51;
constexpr int SM_CXSMSIZE = 52;
constexpr int SM_CYSMSIZE = 53;
constexpr int SM_CXMENUSIZE = 54;
constexpr int SM_CYMENUSIZE = 55;
constexpr int SM_CXMINIMIZED = 57;
constexpr int SM_CYMINIMIZED = 58;
constexpr int SM_CXMAXTRACK = 59;
constexpr int SM_CYMAXTRACK = 60;
constexpr int SM_CXMAXIMIZED = 61;
constexpr int SM_CYMAXIMIZED = 62;
constexpr int SM_CXDRAG = 68;
constexpr int SM_CYDRAG = 69;
constexpr int SM_CXMENUCHECK = 71;
constexpr int SM_CYMENUCHECK = 72;
constexpr int SM_MOUSEWHEELPRESENT = 75;
constexpr int SM_CXVIRTUALSCREEN = 78;
constexpr int SM_CYVIRTUALSCREEN = 79;
constexpr int SM_CXFIXEDFRAME = SM_CXDLGFRAME;
constexpr int SM_CYFIXEDFRAME = SM_CYDLGFRAME;
constexpr int SM_CXSIZEFRAME = SM_CXFRAME;
constexpr int SM_CYSIZEFRAME = SM_CYFRAME;
constexpr int SM_COUNT = 100;

// ---- Records --------------------------------------------------------------
struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HCURSOR hCursor = IDC_ARROW;
  HICON hIcon = 0;
  // The colour DefWindowProc erases with (TColor; system colours allowed);
  // clNone (0x1FFFFFFF) = no background, WM_ERASEBKGND erases nothing.
  int32_t hbrBackground = 0x1FFFFFFF;
  String lpszClassName;
};

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  intptr_t hMenu = 0;  // the child id for child windows
  HWND hwndParent = nullptr;
  int cy = 0, cx = 0, y = 0, x = 0;
  DWORD style = 0;
  String lpszName;
  String lpszClass;
  DWORD dwExStyle = 0;
};

struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int x = 0, y = 0, cx = 0, cy = 0;
  UINT flags = 0;
};

// WM_NCCALCSIZE with WParam true: rgrc[0] holds the new window rectangle in
// parent client coordinates and becomes the client rectangle.
struct NCCALCSIZE_PARAMS {
  TRect rgrc[3];
  WINDOWPOS* lppos = nullptr;
};

struct MINMAXINFO {
  TPoint ptReserved;
  TPoint ptMaxSize;
  TPoint ptMaxPosition;
  TPoint ptMinTrackSize;
  TPoint ptMaxTrackSize;
};

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  bool fErase = false;
  TRect rcPaint;
};

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  TPoint pt;
};

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

struct SCROLLBARINFO {
  TRect rcScrollBar;  // screen coordinates
  int dxyLineButton = 0;
  int xyThumbTop = 0;
  int xyThumbBottom = 0;
  DWORD rgstate[6] = {};  // [0] the bar: STATE_SYSTEM_INVISIBLE / _UNAVAILABLE
};

struct TRACKMOUSEEVENT {
  DWORD dwFlags = 0;
  HWND hwndTrack = nullptr;
  DWORD dwHoverTime = 0;
};

// WM_STYLECHANGING / WM_STYLECHANGED (WParam GWL_STYLE or GWL_EXSTYLE);
// a handler of WM_STYLECHANGING may change styleNew.
struct STYLESTRUCT {
  DWORD styleOld = 0;
  DWORD styleNew = 0;
};

struct NMHDR {
  HWND hwndFrom = nullptr;
  uintptr_t idFrom = 0;
  UINT code = 0;
};

// Owner draw.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_TAB = 101;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_DEFAULT = 0x0020;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;
constexpr UINT ODS_HOTLIGHT = 0x0040;
constexpr UINT ODS_NOACCEL = 0x0100;
struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  TRect rcItem;
  uintptr_t itemData = 0;
};
struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  uintptr_t itemData = 0;
};

// MDI.
struct CLIENTCREATESTRUCT {
  intptr_t hWindowMenu = 0;
  UINT idFirstChild = 0;
};
struct MDICREATESTRUCT {
  String szClass;
  String szTitle;
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT, cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
  DWORD style = 0;
  LPARAM lParam = 0;
};
constexpr UINT MDITILE_VERTICAL = 0;
constexpr UINT MDITILE_HORIZONTAL = 1;

// Files dropped on a window (WM_DROPFILES WParam).
struct DropFilesObject;
using HDROP = DropFilesObject*;

// ---- Classes and windows --------------------------------------------------
// Registers a class; false when the name is taken. Names compare without case.
bool RegisterClass(const WNDCLASS& wc);
bool UnregisterClass(const String& className);
bool GetClassInfo(const String& className, WNDCLASS* wc);
String GetClassName(HWND hwnd);
// The class registered for every window that names no class of its own.
inline const char* const kDefaultWindowClass = "VelmoraWindow";

HWND CreateWindowEx(DWORD exStyle, const String& className, const String& windowName, DWORD style, int x,
                    int y, int width, int height, HWND parent, intptr_t menuOrId, void* createParams);
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);
bool IsWindowVisible(HWND hwnd);  // the window and all its ancestors are visible
bool IsWindowEnabled(HWND hwnd);
bool EnableWindow(HWND hwnd, bool enable);  // answers whether it was disabled before
bool ShowWindow(HWND hwnd, int cmd);        // answers whether it was visible before
bool IsIconic(HWND hwnd);
bool IsZoomed(HWND hwnd);
bool IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);  // the parent of a child, the owner of a top-level window
// Moves a window under a new parent (null: it becomes a top-level window with
// a native window of its own; a top-level window given a parent becomes a
// child). Coordinates keep their numbers in the new parent.
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND parent);  // parent null: the topmost top-level window
HWND GetDesktopWindow();  // null: the desktop is no window of ours; null means the screen in MapWindowPoints
std::vector<HWND> GetChildWindows(HWND parent);  // direct children, bottom to top
std::vector<HWND> GetTopLevelWindows();          // bottom to top

intptr_t GetWindowLongPtr(HWND hwnd, int index);
// Answers the previous value. GWLP_WNDPROC replaces the window's procedure;
// GWL_STYLE/GWL_EXSTYLE store the bits between WM_STYLECHANGING and
// WM_STYLECHANGED (SetWindowPos with SWP_FRAMECHANGED recomputes the frame).
intptr_t SetWindowLongPtr(HWND hwnd, int index, intptr_t value);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
bool SetWindowText(HWND hwnd, const String& text);  // sends WM_SETTEXT
String GetWindowText(HWND hwnd);                    // asks WM_GETTEXTLENGTH and WM_GETTEXT
int GetWindowTextLength(HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);

// The class library's object behind a window (null: none; not owned), kept
// by the window so that no table is needed to find it.
void SetWindowObject(HWND hwnd, void* object);
void* GetWindowObject(HWND hwnd);

// Named values attached to a window (removed with it).
bool SetProp(HWND hwnd, const String& name, intptr_t value);
intptr_t GetProp(HWND hwnd, const String& name);
intptr_t RemoveProp(HWND hwnd, const String& name);

// ---- Messages -------------------------------------------------------------
// Synchronous: calls the window's current procedure and answers its result.
// An exception raised by the procedure travels back to the caller. A stale
// handle answers 0. HWND_BROADCAST sends to every top-level window.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);
// Waits for a message (input, posted, timer, paint); false on WM_QUIT.
// On the headless desktop "waiting" with nothing to come also ends the loop:
// GetMessage answers false as if WM_QUIT had arrived.
bool GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
bool PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
bool TranslateMessage(const MSG* msg);  // WM_KEYDOWN of a control character -> WM_CHAR
LRESULT DispatchMessage(const MSG* msg);
bool WaitMessage();
DWORD GetMessageTime();
TPoint GetMessagePos();
UINT RegisterWindowMessage(const String& name);
// Processes everything pending (input, posted messages, due timers, paints)
// without waiting; the headless desktop runs it after every injected event.
void ProcessPendingMessages();
// The loop that ProcessPendingMessages runs; the class library installs its
// own (hints, key previews, dialog keys). Null restores the default.
using TMessagePump = void (*)();
void SetMessagePump(TMessagePump pump);

// Dialog navigation: Tab / Shift+Tab move the focus among WS_TABSTOP
// descendants of `dialog` (wrapping, skipping hidden and disabled ones),
// Enter presses the default button (DM_GETDEFID: HiWord DC_HASDEFID, LoWord
// the id; else the first child answering DLGC_DEFPUSHBUTTON) with
// WM_COMMAND(id, BN_CLICKED), Escape sends WM_COMMAND(IDCANCEL). A control
// whose WM_GETDLGCODE asks for the key keeps it. Answers true when it used msg.
bool IsDialogMessage(HWND dialog, MSG* msg);
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous);
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// ---- Timers ---------------------------------------------------------------
// Millisecond resolution. WM_TIMER is posted (at most one pending per timer)
// when the deadline passes; a timer that fell behind fires once and its next
// deadline is counted from now. An interval of 0 fires at every pass of the
// loop. With a TIMERPROC, DispatchMessage calls the procedure. With hwnd
// null the answer is a new id.
uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT elapseMs, TIMERPROC proc = nullptr);
bool KillTimer(HWND hwnd, uintptr_t id);
DWORD GetTickCount();
int64_t GetTickCount64();

// ---- Focus, activation, capture, keyboard state ---------------------------
// WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new; activates the
// new window's top-level window first. Answers the previous focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND GetForegroundWindow();
bool SetForegroundWindow(HWND hwnd);
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();
bool TrackMouseEvent(TRACKMOUSEEVENT* tme);
// The high bit (negative) when the key is down; bit 0 toggles (Caps Lock).
int16_t GetKeyState(int vk);
int16_t GetAsyncKeyState(int vk);
bool GetCursorPos(TPoint* pt);
bool SetCursorPos(int x, int y);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
HCURSOR LoadCursor(intptr_t instance, HCURSOR id);
UINT GetDoubleClickTime();

// ---- Geometry and z-order -------------------------------------------------
// Window rectangles of children are in their parent's client coordinates
// internally; GetWindowRect answers screen coordinates.
bool GetWindowRect(HWND hwnd, TRect* rect);
bool GetClientRect(HWND hwnd, TRect* rect);  // (0, 0, client width, client height)
bool ClientToScreen(HWND hwnd, TPoint* pt);
bool ScreenToClient(HWND hwnd, TPoint* pt);
int MapWindowPoints(HWND from, HWND to, TPoint* pts, int count);  // null = the screen
// Sends WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, then WM_SIZE
// when the size changed and WM_MOVE when the position changed.
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint);
bool BringWindowToTop(HWND hwnd);
// The deepest visible window under a screen point; disabled children give
// the point to their parent, HTTRANSPARENT passes it to what lies beneath.
HWND WindowFromPoint(TPoint screen);
HWND ChildWindowFromPoint(HWND parent, TPoint client);
bool AdjustWindowRectEx(TRect* rect, DWORD style, bool menu, DWORD exStyle);
// The window's client rectangle inside its window rectangle (window coordinates).
bool GetClientRectInWindow(HWND hwnd, TRect* rect);
// Scrolls the client: children move by (dx, dy) and the client is
// invalidated (pixels are repainted, not copied). With `scroll` only that
// part is invalidated and the children stay.
bool ScrollWindow(HWND hwnd, int dx, int dy, const TRect* scroll, const TRect* clip);
// The menu line of a top-level window: rows x (SM_CYMENU - 1) + 1 pixels
// below the caption, answering HTMENU; the class library paints its items
// (the default painting fills it with clMenu). 0 rows removes it.
bool SetMenuBarRows(HWND hwnd, int rows);
int GetMenuBarRows(HWND hwnd);
bool GetMenuBarRect(HWND hwnd, TRect* windowCoords);
// Where a window stands: its state (SW_SHOWNORMAL, SW_SHOWMAXIMIZED,
// SW_SHOWMINIMIZED, SW_HIDE) and its restored bounds (parent coordinates).
struct WINDOWPLACEMENT {
  UINT flags = 0;
  UINT showCmd = SW_SHOWNORMAL;
  TPoint ptMinPosition;
  TPoint ptMaxPosition;
  TRect rcNormalPosition;
};
bool GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* wp);
// Sets the restored bounds, then shows the window in the given state.
bool SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* wp);
// Restored bounds of a maximised or minimised window (parent coordinates).
bool GetRestoredRect(HWND hwnd, TRect* rect);

// ---- Painting -------------------------------------------------------------
bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase);  // client coordinates; null = all
bool InvalidateRgn(HWND hwnd, HRGN rgn, bool erase);
bool ValidateRect(HWND hwnd, const TRect* rect);
bool ValidateRgn(HWND hwnd, HRGN rgn);
bool GetUpdateRect(HWND hwnd, TRect* rect, bool erase);
int GetUpdateRgn(HWND hwnd, HRGN rgn, bool erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
bool EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);        // client area, clipped to the visible region
HDC GetWindowDC(HWND hwnd);  // the whole window, origin at its top-left corner
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
int ReleaseDC(HWND hwnd, HDC dc);
bool RedrawWindow(HWND hwnd, const TRect* rect, HRGN rgn, UINT flags);
bool UpdateWindow(HWND hwnd);  // paints now what is invalid in the window and its children
bool LockWindowUpdate(HWND hwnd);
// The window takes `rgn` over (window coordinates); null restores the full window.
int SetWindowRgn(HWND hwnd, HRGN rgn, bool redraw);
// Copies the window's region into `rgn`; ERROR when it has none.
int GetWindowRgn(HWND hwnd, HRGN rgn);
// Presents every surface whose pixels changed (the loop does it when idle).
void FlushWindowSurfaces();
// The top-level window's surface (tests, the backend); null for a child.
const TSurface32* GetWindowSurface(HWND topLevel);

// ---- Non-client scroll bars ----------------------------------------------
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* si, bool redraw);
bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* si);
int SetScrollPos(HWND hwnd, int bar, int pos, bool redraw);
int GetScrollPos(HWND hwnd, int bar);
bool SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, bool redraw);
bool GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
bool ShowScrollBar(HWND hwnd, int bar, bool show);
bool EnableScrollBar(HWND hwnd, int bar, UINT arrows);
bool GetScrollBarInfo(HWND hwnd, int object, SCROLLBARINFO* info);

// ---- Metrics, colours, screen --------------------------------------------
int GetSystemMetrics(int index);
// Tests and settings change metrics at run time; the next layout uses them.
void SetSystemMetric(int index, int value);
void ResetSystemMetrics();
// GetSysColor(index) and ColorToRGB come from platform/base/Colors.h.
// Changes system colours and broadcasts WM_SYSCOLORCHANGE to the top-level windows.
bool SetSysColors(int count, const int* indices, const COLORREF* values);
TRect GetWorkArea();
// The desktop picture (our windows over the desktop colour) of a screen rectangle.
TPixelImage CaptureScreen(const TRect& screenRect);
// One window's pixels as they are on its surface (window coordinates).
TPixelImage CaptureWindow(HWND hwnd);

// ---- Clipboard and dropped files -----------------------------------------
String GetClipboardText();
void SetClipboardText(const String& text);
void DragAcceptFiles(HWND hwnd, bool accept);
// index 0xFFFFFFFF answers the count through the return value.
UINT DragQueryFile(HDROP drop, UINT index, String* file);
bool DragQueryPoint(HDROP drop, TPoint* clientPt);
void DragFinish(HDROP drop);

// ---- Caret ----------------------------------------------------------------
bool CreateCaret(HWND hwnd, int width, int height);
bool DestroyCaret();
bool SetCaretPos(int x, int y);
bool GetCaretPos(TPoint* pt);
bool ShowCaret(HWND hwnd);
bool HideCaret(HWND hwnd);
UINT GetCaretBlinkTime();

// ---- MDI ------------------------------------------------------------------
// The "MDICLIENT" class: CreateWindowEx with a CLIENTCREATESTRUCT* as
// createParams. Children are created with WM_MDICREATE (LParam =
// MDICREATESTRUCT*, answers the child HWND) and handled by DefMDIChildProc.
inline const char* const kMdiClientClass = "MDICLIENT";
LRESULT DefFrameProc(HWND frame, HWND mdiClient, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefMDIChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// ---- Whole-system state ---------------------------------------------------
// Destroys every window and timer, empties the queue and restores metrics and
// colours. The headless fixture calls it between tests.
void ResetWindowSystem();
int WindowCount();

}  // namespace velmora
