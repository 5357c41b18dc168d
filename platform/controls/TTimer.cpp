/*
 * Runs each timer as a window-system timer without a window, so ticks come through the message
 * loop and Tick finds the object by id in a shared map. Setters, Loaded and the destructor go
 * through UpdateTimer, which keeps FId and the map in step.
 */
#include "platform/controls/TTimer.h"

#include <unordered_map>

#include "platform/base/Properties.h"
#include "platform/windows/Windows.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TTimer, Publish::Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true),
                       Publish::Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000),
                       Publish::Event("OnTimer", &TTimer::OnTimer))

namespace {
std::unordered_map<uintptr_t, TTimer*>& Timers() {
  static std::unordered_map<uintptr_t, TTimer*> map;
  return map;
}

void Tick(HWND, UINT, uintptr_t id, DWORD) {
  auto it = Timers().find(id);
  if (it == Timers().end()) return;
  // Looked up again on every tick: a timer freed by its own handler is gone
  // from the map and nothing touches it afterwards.
  it->second->OnTimerTick();
}
}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  UpdateTimer();
}

TTimer::~TTimer() {
  // With FEnabled cleared, UpdateTimer can stop and unmap the timer but not start one.
  FEnabled = false;
  UpdateTimer();
}

void TTimer::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned v) {
  if (FInterval == v) return;
  FInterval = v;
  UpdateTimer();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

// Stops before it starts, so a changed interval counts from zero.
void TTimer::UpdateTimer() {
  if (FId) {
    KillTimer(nullptr, FId);
    Timers().erase(FId);
    FId = 0;
  }
  if (!FEnabled || FInterval == 0 || IsDestroying() || IsDesigning()) return;
  // Without a window the system picks the id, hence the map.
  FId = SetTimer(nullptr, 0, FInterval, &Tick);
  if (FId) Timers()[FId] = this;
}

void TTimer::OnTimerTick() {
  Timer();
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

}  // namespace velmora
