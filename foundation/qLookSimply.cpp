// The broadcast routines.
#include "foundation/qLookSimply.h"

#include <array>
#include <typeinfo>

#include "foundation/qVclUtils.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"
#include "platform/controls/TWinControl.h"
#include "platform/windows/Windows.h"

namespace velmora {

namespace {

bool BeingBuiltOrFreed(const TComponent* c) {
  const TComponentState s = c->ComponentState();
  return s.Contains(csDestroying) || s.Contains(csLoading) || s.Contains(csReading);
}

void SendToWindow(TWinControl* control, TMessage& m) {
  m.Result = SendMessage(control->Handle(), m.Msg, m.WParam, m.LParam);
}

// What a dynamic type is to a broadcast. A failing cross cast to the
// receiver interface walks the whole class hierarchy, for every component
// of every form and every message; the answers are the same for every
// object of one dynamic type, so they are kept per type.
struct TDeliveryKind {
  const std::type_info* Type = nullptr;
  bool Receiver = false, Control = false, Windowed = false;
};

const TDeliveryKind& DeliveryKindOf(TComponent* c) {
  thread_local std::array<TDeliveryKind, 16> kinds;
  thread_local size_t next = 0;
  const std::type_info* type = &typeid(*c);
  for (const TDeliveryKind& k : kinds)
    if (k.Type == type) return k;
  TDeliveryKind& k = kinds[next];
  next = (next + 1) % kinds.size();
  k.Type = type;
  k.Receiver = dynamic_cast<TqBroadcastReceiver*>(c) != nullptr;
  k.Control = dynamic_cast<TControl*>(c) != nullptr;
  k.Windowed = dynamic_cast<TWinControl*>(c) != nullptr;
  return k;
}

void DeliverToOwned(TComponent* owned, TMessage& m) {
  const TDeliveryKind kind = DeliveryKindOf(owned);
  auto* control = kind.Control ? static_cast<TControl*>(owned) : nullptr;
  if (control && !CanPaintControl(control)) return;
  if (kind.Receiver) {
    dynamic_cast<TqBroadcastReceiver*>(owned)->ReceiveBroadcast(m);
  } else if (kind.Windowed) {
    SendToWindow(static_cast<TWinControl*>(owned), m);
  } else if (control) {
    if (control->WindowProc) control->WindowProc(m);
  }
}

}  // namespace

void BroadcastToComponent(TComponent* component, uint32_t msg, intptr_t wParam, intptr_t lParam) {
  if (!component || component->IsDestroying()) return;
  try {
    TMessage m{msg, wParam, lParam, 0};
    if (auto* receiver = dynamic_cast<TqBroadcastReceiver*>(component)) {
      receiver->ReceiveBroadcast(m);
    } else if (auto* windowed = dynamic_cast<TWinControl*>(component)) {
      SendToWindow(windowed, m);
      auto* form = dynamic_cast<TCustomForm*>(component);
      if (form && form->FormStyle() == fsMDIForm && form->ClientHandle())
        SendMessage(form->ClientHandle(), msg, wParam, lParam);
    }
    for (int i = 0; i < component->ComponentCount(); ++i) {
      TComponent* owned = component->Components(i);
      if (BeingBuiltOrFreed(owned)) break;
      TMessage each{msg, wParam, lParam, 0};
      DeliverToOwned(owned, each);
    }
  } catch (...) {
    // A failing control must not stop the others or the skin switch.
  }
}

void BroadcastToForms(uint32_t msg, intptr_t wParam, intptr_t lParam, bool designing) {
  if (designing) {
    if (!Screen) return;
    for (int i = 0; i < Screen->FormCount(); ++i) BroadcastToComponent(Screen->Forms(i), msg, wParam, lParam);
    return;
  }
  if (!Application) return;
  for (int i = 0; i < Application->ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TCustomForm*>(Application->Components(i)))
      BroadcastToComponent(form, msg, wParam, lParam);
}

}  // namespace velmora
