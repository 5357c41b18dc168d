#pragma once
// A scripted user for modal loops on the headless desktop: each time the
// program waits for input, the next step runs (it looks at what the screen
// shows now and acts: a move, a click, a key, the clock). When the steps are
// done the program finds nothing more to wait for.
#include <functional>
#include <vector>

#include "platform/backend/HeadlessBackend.h"

namespace velmora::test {

class TUserScript {
 public:
  explicit TUserScript(THeadlessBackend& desktop) : FDesktop(desktop) {
    desktop.SetIdleScript([this] { return Next(); });
  }
  ~TUserScript() { FDesktop.SetIdleScript(nullptr); }
  TUserScript(const TUserScript&) = delete;
  TUserScript& operator=(const TUserScript&) = delete;

  // A step must act (inject input or move the clock), or the wait it
  // answers finds nothing.
  TUserScript& Then(std::function<void()> step) {
    FSteps.push_back(std::move(step));
    return *this;
  }
  size_t StepsRun() const { return FNext; }
  size_t StepCount() const { return FSteps.size(); }

 private:
  bool Next() {
    if (FNext >= FSteps.size()) return false;
    FSteps[FNext++]();
    return true;
  }
  THeadlessBackend& FDesktop;
  std::vector<std::function<void()>> FSteps;
  size_t FNext = 0;
};

}  // namespace velmora::test
