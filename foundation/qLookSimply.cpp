// The broadcast routines.
#include "foundation/qLookSimply.h"

#include <unordered_map>

#include "foundation/qVclUtils.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"
#include "platform/controls/TWinControl.h"
#include "platform/windows/Windows.h"

namespace velmora {

namespace {

// Every receiver by the component it is.
std::unordered_map<const TComponent*, TqBroadcastReceiver*>& Receivers() {
  static auto* receivers = new std::unordered_map<const TComponent*, TqBroadcastReceiver*>;
  return *receivers;
}

}  // namespace

TqBroadcastReceiver::TqBroadcastReceiver(TComponent* self) : FSelf(self) {
  Receivers()[self] = this;
}

TqBroadcastReceiver::~TqBroadcastReceiver() {
  Receivers().erase(FSelf);
}

TqBroadcastReceiver* TqBroadcastReceiver::Of(const TComponent* component) {
  const auto& receivers = Receivers();
  const auto it = receivers.find(component);
  return it == receivers.end() ? nullptr : it->second;
}

namespace {

bool BeingBuiltOrFreed(const TComponent* c) {
  const TComponentState s = c->ComponentState();
  return s.Contains(csDestroying) || s.Contains(csLoading) || s.Contains(csReading);
}

void SendToWindow(TWinControl* control, TMessage& m) {
  m.Result = SendMessage(control->Handle(), m.Msg, m.WParam, m.LParam);
}

// What a component is to a broadcast: a receiver by the list of receivers,
// a control and a windowed one by the class registry's chain (a few hops).
void DeliverToOwned(TComponent* owned, TMessage& m) {
  auto* control = owned->InheritsFrom(TControl::StaticClass()) ? static_cast<TControl*>(owned) : nullptr;
  if (control && !CanPaintControl(control)) return;
  if (TqBroadcastReceiver* receiver = TqBroadcastReceiver::Of(owned)) {
    receiver->ReceiveBroadcast(m);
  } else if (control && control->InheritsFrom(TWinControl::StaticClass())) {
    SendToWindow(static_cast<TWinControl*>(control), m);
  } else if (control) {
    if (control->WindowProc) control->WindowProc(m);
  }
}

}  // namespace

void BroadcastToComponent(TComponent* component, uint32_t msg, intptr_t wParam, intptr_t lParam) {
  if (!component || component->IsDestroying()) return;
  try {
    TMessage m{msg, wParam, lParam, 0};
    if (TqBroadcastReceiver* receiver = TqBroadcastReceiver::Of(component)) {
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
