#pragma once
// A class's message handlers: a table from message number to member function,
// sorted when the program is compiled (a number listed twice does not
// compile). A control's Dispatch asks its own table first and hands what the
// table does not list to its ancestor's Dispatch, which does the same, down
// to DefaultHandler. A handler that wants the ancestor's answer too calls the
// ancestor's Dispatch itself, before or after its own work:
//
//   void TMyControl::Dispatch(TMessage& m) {
//     static constexpr auto kHandlers = MakeMessageTable<TMyControl>({
//         {WM_SETFOCUS, &TMyControl::WMSetFocus},
//         {CM_ENABLEDCHANGED, &TMyControl::CMEnabledChanged},
//     });
//     if (!kHandlers.Dispatch(*this, m)) TCustomControl::Dispatch(m);
//   }
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/windows/Messages.h"

namespace velmora {

template <class T>
struct TMessageHandler {
  uint32_t Msg = 0;
  void (T::*Handler)(TMessage&) = nullptr;
};

template <class T, size_t N>
class TMessageTable {
 public:
  consteval explicit TMessageTable(const TMessageHandler<T> (&handlers)[N]) {
    std::copy(handlers, handlers + N, FHandlers.begin());
    std::sort(FHandlers.begin(), FHandlers.end(), [](const auto& a, const auto& b) { return a.Msg < b.Msg; });
    for (size_t i = 1; i < N; ++i)
      if (FHandlers[i].Msg == FHandlers[i - 1].Msg) throw "a message is listed twice";
  }
  // Calls the handler listed for m.Msg and answers true; false when there is none.
  bool Dispatch(T& self, TMessage& m) const {
    const auto it = std::lower_bound(FHandlers.begin(), FHandlers.end(), m.Msg,
                                     [](const TMessageHandler<T>& h, uint32_t msg) { return h.Msg < msg; });
    if (it == FHandlers.end() || it->Msg != m.Msg) return false;
    (self.*(it->Handler))(m);
    return true;
  }

 private:
  std::array<TMessageHandler<T>, N> FHandlers{};
};

template <class T, size_t N>
consteval TMessageTable<T, N> MakeMessageTable(const TMessageHandler<T> (&handlers)[N]) {
  return TMessageTable<T, N>(handlers);
}

}  // namespace velmora
