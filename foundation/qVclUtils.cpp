// Routines on controls that need nothing but the class library.
#include "foundation/qVclUtils.h"

#include "foundation/qMessages.h"
#include "foundation/qUtils.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/DC.h"

namespace velmora {

namespace {

// Labels are the pack's classes, above this layer: they are recognised by
// their class record, whose parent chain the registry keeps.
bool IsLabel(const TControl* control) {
  for (TClass cls = control->ClassType(); cls != nullptr; cls = cls->Parent)
    if (cls->Name == "TqCustomLabel" || cls->Name == "TCustomLabel") return true;
  return false;
}

}  // namespace

bool CanPaintControl(const TComponent* component) {
  const auto* control = dynamic_cast<const TControl*>(component);
  if (control == nullptr) return false;
  if (control->ControlState().Contains(csCreating)) return false;
  const TComponentState state = control->ComponentState();
  if (state.Contains(csLoading) || state.Contains(csDestroying)) return false;
  return control->Parent() != nullptr;
}

TObject* StyleOf(TObject* control) {
  auto* c = dynamic_cast<TControl*>(control);
  if (c == nullptr || !c->WindowProc) return nullptr;
  // Straight through the window procedure: no window handle is made.
  TMessage m = MakeMessage(QM_QUERYSTYLE, 0, 0, 0);
  c->WindowProc(m);
  return reinterpret_cast<TObject*>(m.LParam);
}

int StyleKindOf(TObject* control) {
  auto* c = dynamic_cast<TControl*>(control);
  if (c == nullptr || !c->WindowProc) return 0;
  TMessage m = MakeMessage(QM_QUERYSTYLE, 0, 0, 0);
  c->WindowProc(m);
  return static_cast<int>(m.WParam);
}

void SetBGChanged(TControl* control, bool changed) {
  if (control != nullptr) control->Perform(QM_SETBGCHANGED, 0, changed ? -1 : 0);
}

void RepaintChildLabels(TWinControl* container) {
  if (container == nullptr) return;
  for (int i = 0; i < container->ControlCount(); ++i) {
    TControl* child = container->Controls(i);
    if (IsLabel(child) && CanPaintControl(child)) child->Repaint();
  }
}

uint32_t TextFlags(const TControl* control, int alignment) {
  // Alignment ordinals: 0 left, 1 right, 2 centre.
  static constexpr uint32_t kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  const uint32_t align = alignment >= 0 && alignment <= 2 ? kAlign[alignment] : DT_LEFT;
  // FIXME: right-to-left reading joins here (DT_RTLREADING and mirrored
  // alignment) once controls carry a reading order.
  (void)control;
  return align | DT_VCENTER | DT_EXPANDTABS;
}

}  // namespace velmora
