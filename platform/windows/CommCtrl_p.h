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

// Sends a notification (WM_NOTIFY) of hwnd to its parent; answers the result.
LRESULT NotifyParent(HWND hwnd, UINT code);

}  // namespace velmora::wnd
