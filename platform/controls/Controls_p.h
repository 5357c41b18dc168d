#pragma once
// Shared internals of the control layer: the mouse bookkeeping and the window
// binding, which the control, window and application files all touch.
#include "platform/controls/TWinControl.h"

namespace velmora::detail {

// The deepest enabled control under a screen point, windowed or not.
TControl* ControlAtScreen(TPoint screen);
// Makes `target` the control under the pointer, sending CM_MOUSELEAVE to the
// old one and CM_MOUSEENTER to the new one.
void SetMouseControl(TControl* target);
// Forgets the control under the pointer without telling it (a fresh desktop).
void SetMouseControlQuietly(TControl* target);
// Forgets a control that goes away (mouse, capture, hint bookkeeping).
void ForgetControl(TControl* control);

// Window <-> control binding.
void BindWindow(HWND hwnd, TWinControl* control);
void UnbindWindow(HWND hwnd);

// A message whose point travels in LParam, as a point.
inline TPoint MessagePoint(const TMessage& m) {
  return {GetXLParam(m.LParam), GetYLParam(m.LParam)};
}
inline bool IsMouseMessage(uint32_t msg) {
  return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && msg != WM_MOUSEWHEEL && msg != WM_MOUSEHWHEEL;
}

}  // namespace velmora::detail
