#pragma once
// Broadcasting a message of the pack to every form and the components the
// forms own (skin switches, repaints, manager settings). The forms come from
// the class library's own lists (the application's components, or the
// screen's forms when designing), and a component is reached by its window,
// its window procedure or the receiver interface below; nothing here knows a
// skin or a style, so the skin manager and the controls managers above both
// use it.
#include <cstdint>

#include "platform/windows/Messages.h"

namespace velmora {

class TComponent;

// A component that is not reached by a window send (a form skin provider, a
// hint manager, a menu manager) or that must pass a broadcast on to more
// than its own window (a scroll box with a size grip) takes it here. A
// receiver names the component it is when it is made, and broadcasts find
// it by that component among the ones a form owns.
class TqBroadcastReceiver {
 public:
  explicit TqBroadcastReceiver(TComponent* self);
  virtual ~TqBroadcastReceiver();
  TqBroadcastReceiver(const TqBroadcastReceiver&) = delete;
  TqBroadcastReceiver& operator=(const TqBroadcastReceiver&) = delete;
  virtual void ReceiveBroadcast(TMessage& message) = 0;
  // The receiver a component is, or null.
  static TqBroadcastReceiver* Of(const TComponent* component);

 private:
  TComponent* FSelf;
};

// Sends the message to the component's window (made if needed), and to the
// MDI client of an MDI parent form; then to each component it owns, in
// order: stops at the first one being destroyed, loaded or read; skips
// controls that CanPaintControl rejects; receivers take it through
// ReceiveBroadcast, windowed controls by a send to their window, other
// controls through their window procedure. Errors are swallowed. Nothing
// happens for a component that is being destroyed.
void BroadcastToComponent(TComponent* component, uint32_t msg, intptr_t wParam = 0, intptr_t lParam = 0);

// BroadcastToComponent for every form of the application (every form the
// screen lists when designing is true), one form after the other.
void BroadcastToForms(uint32_t msg, intptr_t wParam = 0, intptr_t lParam = 0, bool designing = false);

}  // namespace velmora
