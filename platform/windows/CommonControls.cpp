// The classes of the common controls, registered with the window system.
#include "platform/windows/CommCtrl_p.h"

namespace velmora::wnd {

LRESULT NotifyParent(HWND hwnd, UINT code) {
  NMHDR nm;
  nm.hwndFrom = hwnd;
  nm.idFrom = static_cast<uintptr_t>(GetDlgCtrlID(hwnd));
  nm.code = code;
  HWND parent = GetParent(hwnd);
  if (!parent || (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) == 0) return 0;
  return SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(nm.idFrom), reinterpret_cast<LPARAM>(&nm));
}

void SendDrawItem(HWND to, DRAWITEMSTRUCT& di) {
  const int saved = SaveDC(di.hDC);
  try {
    SendMessage(to, WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
  } catch (...) {
    RestoreDC(di.hDC, saved);
    throw;
  }
  RestoreDC(di.hDC, saved);
}

void RegisterCommonControlClasses() {
  struct TEntry {
    const char* Name;
    WNDPROC Proc;
    UINT Style;
  };
  for (const TEntry& e :
       {TEntry{kTabControlClass, TabControlProc, CS_DBLCLKS}, TEntry{kTrackBarClass, TrackBarProc, 0},
        TEntry{kStatusBarClass, StatusBarProc, CS_DBLCLKS}}) {
    WNDCLASS wc;
    wc.style = e.Style;
    wc.lpfnWndProc = e.Proc;
    wc.hbrBackground = clBtnFace;
    wc.lpszClassName = e.Name;
    RegisterClass(wc);
  }
}

}  // namespace velmora::wnd
