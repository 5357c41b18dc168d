// The pointer's bookkeeping: which control it is over (CM_MOUSEENTER and
// CM_MOUSELEAVE to the deepest enabled control, windowed or not) and which
// window-less control holds the mouse for its parent window.
#include "platform/controls/Controls_p.h"
#include "platform/controls/TApplication.h"

namespace velmora {

namespace {
TControl* gMouseControl = nullptr;
TControl* gCaptureControl = nullptr;
}  // namespace

TControl* GetCaptureControl() {
  return gCaptureControl;
}
void SetCaptureControl(TControl* control) {
  gCaptureControl = control;
}
TControl* GetMouseControl() {
  return gMouseControl;
}

namespace detail {

TControl* ControlAtScreen(TPoint screen) {
  // The nearest window up the tree that belongs to a control (an inner
  // window of a control has none of its own); never past a top-level window.
  TWinControl* w = nullptr;
  for (HWND h = WindowFromPoint(screen); h; h = GetParent(h)) {
    w = FindWinControl(h);
    if (w || !(GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) break;
  }
  // A disabled control passes the pointer to its nearest enabled parent.
  while (w && !w->Enabled()) w = w->Parent();
  if (!w || !w->HandleAllocated()) return w;
  TControl* child = w->ControlAtPos(w->ScreenToClient(screen));
  return child ? child : w;
}

void SetMouseControl(TControl* target) {
  if (target == gMouseControl) return;
  TControl* old = gMouseControl;
  gMouseControl = target;
  if (old) old->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<intptr_t>(old));
  // A leave handler may have moved things around: enter only what is still current.
  if (target && gMouseControl == target)
    target->Perform(CM_MOUSEENTER, 0, reinterpret_cast<intptr_t>(target));
}

void SetMouseControlQuietly(TControl* target) {
  gMouseControl = target;
}

void ForgetControl(TControl* control) {
  if (gMouseControl == control) gMouseControl = nullptr;
  if (gCaptureControl == control) {
    gCaptureControl = nullptr;
    ReleaseCapture();
  }
  if (Application) Application->ForgetControl(control);
}

}  // namespace detail
}  // namespace velmora
