// Timers under the virtual clock.
#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

struct TTick {
  uintptr_t Id;
  DWORD Time;
  bool operator==(const TTick&) const = default;
};
std::vector<TTick> gTicks;
// A window whose timer is to be killed from within its own tick; null for none.
HWND gKillOnTick = nullptr;

LRESULT TickProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_TIMER) {
    gTicks.push_back({static_cast<uintptr_t>(w), GetTickCount()});
    if (h == gKillOnTick) KillTimer(h, w);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

void ProcTick(HWND, UINT, uintptr_t id, DWORD) {
  gTicks.push_back({id, GetTickCount()});
}

class TimerTest : public WindowTest {
 protected:
  TimerTest() {
    gTicks.clear();
    gKillOnTick = nullptr;
    WNDCLASS wc;
    wc.lpfnWndProc = TickProc;
    wc.lpszClassName = "TestTicks";
    RegisterClass(wc);
    Wnd = CreateWindowEx(0, "TestTicks", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
    // The base for the expected times, which are exact because the tests move the virtual clock
    // themselves.
    T0 = GetTickCount();
  }
  HWND Wnd;
  DWORD T0;
};

TEST_F(TimerTest, DueTimersFireInDeadlineOrderThenCreationOrder) {
  SetTimer(Wnd, 1, 10);
  SetTimer(Wnd, 2, 25);
  // At 50 both are due together, and timer 1 goes first because it was set first.
  Desk->Advance(50);
  const std::vector<TTick> expected{{1, T0 + 10}, {1, T0 + 20}, {2, T0 + 25}, {1, T0 + 30},
                                    {1, T0 + 40}, {1, T0 + 50}, {2, T0 + 50}};
  EXPECT_EQ(gTicks, expected);
}

TEST_F(TimerTest, ALateTimerFiresOnceAndCountsOnFromNow) {
  SetTimer(Wnd, 7, 10);
  Desk->Jump(95);  // the program was busy for nine periods
  ASSERT_EQ(gTicks.size(), 1u);
  EXPECT_EQ(gTicks[0], (TTick{7, T0 + 95}));
  // The missed periods are dropped and the next is counted from 95, so 104 is still too early and
  // 105 is the moment.
  Desk->Advance(9);
  EXPECT_EQ(gTicks.size(), 1u);
  Desk->Advance(1);
  EXPECT_EQ(gTicks.size(), 2u);
  EXPECT_EQ(gTicks[1].Time, T0 + 105);
}

TEST_F(TimerTest, ZeroIntervalRunsEveryMillisecond) {
  // Zero counts as 1 ms: no tick without time passing, then one for each of three.
  SetTimer(Wnd, 3, 0);
  Desk->Advance(0);
  EXPECT_TRUE(gTicks.empty());
  Desk->Advance(3);
  EXPECT_EQ(gTicks.size(), 3u);
}

TEST_F(TimerTest, KillAndResetWork_AlsoFromInsideATick) {
  gKillOnTick = Wnd;
  SetTimer(Wnd, 4, 5);
  // Left alive, a 5 ms timer would tick six times here.
  Desk->Advance(30);
  EXPECT_EQ(gTicks.size(), 1u);
  gKillOnTick = nullptr;
  gTicks.clear();
  SetTimer(Wnd, 5, 10);
  Desk->Advance(6);
  SetTimer(Wnd, 5, 10);  // setting again restarts the period
  // Now 12 ms after the first call, past its deadline of 10, but the second call moved that to 16.
  Desk->Advance(6);
  EXPECT_TRUE(gTicks.empty());
  EXPECT_TRUE(KillTimer(Wnd, 5));
  EXPECT_FALSE(KillTimer(Wnd, 5));
  Desk->Advance(50);
  EXPECT_TRUE(gTicks.empty());
}

TEST_F(TimerTest, TimerProceduresAndWindowlessTimers) {
  const uintptr_t a = SetTimer(nullptr, 0, 10, ProcTick);
  const uintptr_t b = SetTimer(nullptr, 0, 10, ProcTick);
  EXPECT_NE(a, b);
  Desk->Advance(10);
  EXPECT_EQ(gTicks, (std::vector<TTick>{{a, T0 + 10}, {b, T0 + 10}}));
}

TEST_F(TimerTest, DestroyingTheWindowKillsItsTimers) {
  SetTimer(Wnd, 1, 10);
  DestroyWindow(Wnd);
  Desk->Advance(100);
  EXPECT_TRUE(gTicks.empty());
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(TimerTest, APostedTimerMessageCannotCallAnArbitraryProcedure) {
  const uintptr_t id = SetTimer(nullptr, 0, 10, ProcTick);
  // The message carries a valid procedure but an id that no timer has, so the procedure must not
  // run; the real timer still ticks once below.
  PostMessage(nullptr, WM_TIMER, id + 1, reinterpret_cast<LPARAM>(ProcTick));  // no such timer
  ProcessPendingMessages();
  EXPECT_TRUE(gTicks.empty());
  Desk->Advance(10);
  EXPECT_EQ(gTicks.size(), 1u);
}

}  // namespace
}  // namespace velmora::test
