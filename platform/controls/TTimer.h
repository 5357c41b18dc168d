#pragma once
// TTimer: raises OnTimer every Interval milliseconds while Enabled, through
// the message loop. An Interval of 0 disables it. Freeing the timer inside its
// own OnTimer is safe.
#include <cstdint>

#include "platform/base/Events.h"
#include "platform/base/TComponent.h"

namespace velmora {

class TTimer : public TComponent {
  VELMORA_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  unsigned Interval() const { return FInterval; }
  void SetInterval(unsigned v);
  // Whether a window-system timer is running now.
  bool Running() const { return FId != 0; }

  TNotifyEvent OnTimer;

  void Loaded() override;
  // The window system's tick (called through the timer procedure).
  void OnTimerTick();

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();
  bool FEnabled = true;
  unsigned FInterval = 1000;
  uintptr_t FId = 0;
};

}  // namespace velmora
