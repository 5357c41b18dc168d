#pragma once
// A class's message handlers: a table from message number to member function,
// laid out when the program is compiled (a number listed twice does not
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

// Every message passes through a table, most of them unlisted, so a look-up
// is one multiplication: the message number times a factor, its top bits
// the slot, where at most one listed message lands. The factor is searched
// for when the table is compiled, among scrambled odd numbers; with eight
// slots a message, one of the first few places them apart.
template <class T, size_t N>
class TMessageTable {
  static_assert(N > 0 && N < 255, "a table lists 1 to 254 messages");

 public:
  consteval explicit TMessageTable(const TMessageHandler<T> (&handlers)[N]) {
    for (size_t i = 0; i < N; ++i) {
      FHandlers[i] = handlers[i];
      for (size_t j = 0; j < i; ++j)
        if (handlers[j].Msg == handlers[i].Msg) throw "a message is listed twice";
    }
    for (uint32_t tries = 0; tries < 10000; ++tries)
      if (Place(Scrambled(tries) | 1)) return;
    throw "no factor places these messages apart";
  }
  // Calls the handler listed for m.Msg and answers true; false when there is none.
  bool Dispatch(T& self, TMessage& m) const {
    const uint8_t at = FSlots[Slot(FFactor, m.Msg)];
    if (at == kEmpty || FHandlers[at].Msg != m.Msg) return false;
    (self.*(FHandlers[at].Handler))(m);
    return true;
  }

 private:
  static constexpr uint8_t kEmpty = 0xFF;
  static constexpr int Bits() {
    int bits = 5;
    while ((size_t(1) << bits) < 8 * N) ++bits;
    return bits;
  }
  static constexpr int kBits = Bits();
  static constexpr size_t Slot(uint32_t factor, uint32_t msg) { return (msg * factor) >> (32 - kBits); }
  // A well-mixed number for each n (a common 32-bit finaliser).
  static constexpr uint32_t Scrambled(uint32_t n) {
    uint32_t x = n + 0x9E3779B9u;
    x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
    x = (x ^ (x >> 13)) * 0xC2B2AE35u;
    return x ^ (x >> 16);
  }

  // Lays the handlers out with this factor; false when two meet in one slot.
  constexpr bool Place(uint32_t factor) {
    FSlots.fill(kEmpty);
    for (size_t i = 0; i < N; ++i) {
      uint8_t& slot = FSlots[Slot(factor, FHandlers[i].Msg)];
      if (slot != kEmpty) return false;
      slot = static_cast<uint8_t>(i);
    }
    FFactor = factor;
    return true;
  }

  uint32_t FFactor = 0;
  std::array<uint8_t, size_t(1) << kBits> FSlots{};
  std::array<TMessageHandler<T>, N> FHandlers{};
};

template <class T, size_t N>
consteval TMessageTable<T, N> MakeMessageTable(const TMessageHandler<T> (&handlers)[N]) {
  return TMessageTable<T, N>(handlers);
}

}  // namespace velmora
