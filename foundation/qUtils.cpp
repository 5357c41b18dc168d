// Integer and message-record routines of qUtils.
#include "foundation/qUtils.h"

#include <cmath>

namespace velmora {

TPercent SumTransparency(int t1, int t2) noexcept {
  const double a = ClampInt(t1, 0, 100);
  const double b = ClampInt(t2, 0, 100);
  // nearbyint rounds in the default mode: to nearest, ties to even.
  const double sum = std::nearbyint(b + a * (100.0 - b) / 100.0);
  return static_cast<TPercent>(ClampInt(static_cast<int>(sum), 0, 100));
}

TMessage MakeMessage(uint32_t msg, intptr_t wparam, intptr_t lparam, intptr_t result) noexcept {
  TMessage m{};
  m.Msg = msg;
  m.WParam = wparam;
  m.LParam = lparam;
  m.Result = result;
  return m;
}

}  // namespace velmora
