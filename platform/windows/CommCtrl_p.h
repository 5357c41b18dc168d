#pragma once
// What the common controls keep per window, found by the window's handle.
#include <memory>
#include <unordered_map>

#include "platform/windows/CommCtrl.h"
#include "platform/windows/Menus.h"
#include "platform/windows/Wnd_p.h"

namespace velmora::wnd {

// The state of each window of one control class: made with the window's
// first message, dropped with WM_NCDESTROY (and, should a window go without
// it, the next time a window is made).
template <class T>
class TWindowStates {
 public:
  T* Get(HWND h) {
    const uintptr_t id = reinterpret_cast<uintptr_t>(h);
    auto it = FMap.find(id);
    if (it != FMap.end()) return it->second.get();
    if (!Find(h)) return nullptr;
    for (auto k = FMap.begin(); k != FMap.end();)
      k = Find(reinterpret_cast<HWND>(k->first)) ? std::next(k) : FMap.erase(k);
    return FMap.emplace(id, std::make_unique<T>()).first->second.get();
  }
  void Drop(HWND h) { FMap.erase(reinterpret_cast<uintptr_t>(h)); }

 private:
  std::unordered_map<uintptr_t, std::unique_ptr<T>> FMap;
};

// The class procedures, registered with the system classes.
LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TrackBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT StatusBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void RegisterCommonControlClasses();

// WM_PAINT of a control: into the DC given in WParam (a parent painting it),
// else between BeginPaint and EndPaint, which end also when painting raises.
template <class Fn>
LRESULT PaintControl(HWND h, WPARAM wp, Fn&& paint) {
  if (wp) {
    paint(reinterpret_cast<HDC>(wp));
    return 0;
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  try {
    if (dc) paint(dc);
  } catch (...) {
    EndPaint(h, &ps);
    throw;
  }
  EndPaint(h, &ps);
  return 0;
}

// Asks `to` to draw an item (WM_DRAWITEM); the DC's state is kept whatever
// the drawing leaves in it, also when it raises.
void SendDrawItem(HWND to, DRAWITEMSTRUCT& di);

// Sends a notification (WM_NOTIFY) of hwnd to its parent; answers the result.
LRESULT NotifyParent(HWND hwnd, UINT code);

}  // namespace velmora::wnd
