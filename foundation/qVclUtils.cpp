// Routines on controls that need nothing but the class library.
#include "foundation/qVclUtils.h"

#include "foundation/qMessages.h"
#include "foundation/qUtils.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/DC.h"

namespace velmora {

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

int KindOf(TObject* control) {
  if (const auto* holder = dynamic_cast<const IqKindHolder*>(control)) return holder->Kind();
  if (const auto* holder = dynamic_cast<const IqKindHolder*>(StyleOf(control))) return holder->Kind();
  return kind::None;
}

bool IsTabSheet(const TControl* control) {
  // A tab sheet lies on its page control and keeps its kind itself (its skin
  // binding is a bare one), so the control alone answers, without a message.
  // This sits on the path of every cache rebuild, and a failing cross cast
  // costs more than the whole test used to: a control without a parent (a
  // form) is ruled out before it.
  if (control == nullptr || control->Parent() == nullptr) return false;
  const auto* holder = dynamic_cast<const IqKindHolder*>(control);
  return holder != nullptr && holder->Kind() == kind::TabSheet;
}

bool IsLabel(TObject* control) {
  return dynamic_cast<const TCustomLabel*>(control) != nullptr || KindOf(control) == kind::Label;
}

TCustomForm* OwnerForm(const TComponent* component) {
  // The component itself counts: a form's form is itself.
  for (auto* c = const_cast<TComponent*>(component); c != nullptr; c = c->Owner())
    if (auto* form = dynamic_cast<TCustomForm*>(c)) return form;
  return nullptr;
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

uint32_t TextFlags(const TControl* control, TAlignment alignment) {
  static constexpr uint32_t kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};  // by TAlignment
  const int a = static_cast<int>(alignment);
  const uint32_t align = a >= 0 && a <= 2 ? kAlign[a] : DT_LEFT;
  // FIXME: right-to-left reading joins here (DT_RTLREADING and mirrored
  // alignment) once controls carry a reading order.
  (void)control;
  return align | DT_VCENTER | DT_EXPANDTABS;
}

}  // namespace velmora
