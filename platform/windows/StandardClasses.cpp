// The window classes of the standard controls: "EDIT", "LISTBOX" and
// "COMBOBOX". Their class procedures answer what a window of the class is
// (the keys it wants, its cursor); the editing, the items and the drop-down
// live in the class library's controls, which subclass these classes and keep
// their state in the object, so that re-creating a window loses nothing.
#include "platform/windows/ControlMessages.h"
#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {

namespace {

LRESULT EditClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (GetWindowLongPtr(hwnd, GWL_STYLE) & ES_MULTILINE) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETCURSOR:
      if (static_cast<int16_t>(LoWord(lParam)) == HTCLIENT && HwndFromInt(wParam) == hwnd) {
        SetCursor(IDC_IBEAM);
        return 1;
      }
      break;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT ListBoxClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETDLGCODE) return DLGC_WANTARROWS | DLGC_WANTCHARS;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT ComboBoxClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETDLGCODE) return DLGC_WANTARROWS | DLGC_WANTCHARS;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

void RegisterOne(const char* name, WNDPROC proc, UINT style) {
  WNDCLASS wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hbrBackground = clWindow;
  wc.lpszClassName = name;
  RegisterClass(wc);
}

}  // namespace

void RegisterStandardControlClasses() {
  RegisterOne(kEditClass, EditClassProc, CS_DBLCLKS);
  RegisterOne(kListBoxClass, ListBoxClassProc, CS_DBLCLKS);
  RegisterOne(kComboBoxClass, ComboBoxClassProc, CS_DBLCLKS);
}

}  // namespace wnd
}  // namespace velmora
