// Dialog navigation: Tab order, the default button and Escape.
#include <functional>

#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {
namespace {

// Descendants of `dlg` in tab order: creation order, parents before their children.
void Collect(TWnd* w, std::vector<TWnd*>& out) {
  for (TWnd* c : w->Children) {
    out.push_back(c);
    // A child without WS_EX_CONTROLPARENT is listed itself, but the controls inside it are not.
    if (c->ExStyle & WS_EX_CONTROLPARENT) Collect(c, out);
  }
}

bool TabStop(const TWnd* w) {
  return (w->Style & WS_TABSTOP) && IsReallyVisible(w) && w->Enabled();
}

bool IsDescendantOrSelf(HWND dlg, HWND h) {
  return h == dlg || IsChild(dlg, h);
}

HWND DefaultButton(HWND dlg) {
  const LRESULT def = SendMessage(dlg, DM_GETDEFID);
  // A dialog that reports a default id settles the matter, even if no control has that id; the
  // scan below is for dialogs that report none.
  if (HiWord(def) == DC_HASDEFID) return GetDlgItem(dlg, LoWord(def));
  TWnd* d = Find(dlg);
  if (!d) return nullptr;
  std::vector<TWnd*> all;
  Collect(d, all);
  for (TWnd* c : all)
    if (IsReallyVisible(c) && c->Enabled() && (SendMessage(c->Handle(), WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON))
      return c->Handle();
  return nullptr;
}

void Press(HWND dlg, HWND button, int fallbackId) {
  // Without a button the command still goes out, with the fallback id and a null handle.
  const int id = button ? GetDlgCtrlID(button) : fallbackId;
  SendMessage(dlg, WM_COMMAND, MakeLong(id, BN_CLICKED), HwndToInt(button));
}

}  // namespace
}  // namespace wnd

using namespace wnd;

HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous) {
  TWnd* d = Find(dialog);
  if (!d) return nullptr;
  std::vector<TWnd*> all;
  Collect(d, all);
  if (all.empty()) return nullptr;
  int start = -1;
  for (int i = 0; i < static_cast<int>(all.size()); ++i)
    if (all[i]->Handle() == control) start = i;
  const int n = static_cast<int>(all.size());
  // An unknown control starts one place outside the range: forwards, n - 1 plus one step wraps to
  // the first entry; backwards, 0 minus one step wraps to the last.
  if (start < 0) start = previous ? 0 : n - 1;
  // Step n comes back to the start, so a sole tab stop is returned as its own successor.
  for (int step = 1; step <= n; ++step) {
    // The second modulo is for negative remainders: with n = 4, start 0 and one step back, -1 % 4
    // is -1, and (-1 + 4) % 4 is 3.
    const int i = ((start + (previous ? -step : step)) % n + n) % n;
    if (TabStop(all[i])) return all[i]->Handle();
  }
  return control;
}

bool IsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !Find(dialog) || !msg->hwnd || !IsDescendantOrSelf(dialog, msg->hwnd)) return false;
  if (msg->message != WM_KEYDOWN && msg->message != WM_CHAR) return false;
  const int key = static_cast<int>(msg->wParam);
  const bool keyDown = msg->message == WM_KEYDOWN;
  // WM_CHAR carries a character, not a key code, so tab, carriage return and escape are mapped to
  // their keys; other characters become 0 and are left to the caller.
  const int vk = keyDown ? key : key == 9 ? VK_TAB : key == 13 ? VK_RETURN : key == 27 ? VK_ESCAPE : 0;
  if (vk != VK_TAB && vk != VK_RETURN && vk != VK_ESCAPE) return false;
  HWND focus = GetFocus();
  // The focused control is asked first, because it may want the key for itself, as a multi-line
  // edit wants Enter.
  const LRESULT code = focus && IsDescendantOrSelf(dialog, focus)
                           ? SendMessage(focus, WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(msg))
                           : 0;
  if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
  if (vk == VK_TAB && (code & DLGC_WANTTAB)) return false;
  if (!keyDown) return true;  // the character of a key the dialog used
  switch (vk) {
    case VK_TAB: {
      HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0);
      if (next && next != focus) SetFocus(next);
      return true;
    }
    case VK_RETURN: {
      HWND button = nullptr;
      // A focused push button takes Enter ahead of the dialog's default button.
      if (focus && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        button = focus;
      else
        button = DefaultButton(dialog);
      // A disabled button swallows Enter: nothing is sent, yet the message counts as handled. With
      // no button at all, IDOK is sent.
      if (!button || IsWindowEnabled(button)) Press(dialog, button, IDOK);
      return true;
    }
    default:
      // Escape sends IDCANCEL even when the dialog has no control with that id.
      Press(dialog, GetDlgItem(dialog, IDCANCEL), IDCANCEL);
      return true;
  }
}

}  // namespace velmora
