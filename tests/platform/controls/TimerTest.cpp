// TTimer under the virtual clock: it fires every Interval while enabled, not
// at all with Interval 0, and can be freed inside its own OnTimer.
#include "ControlsTestUtil.h"

namespace velmora::test {

// The tests drive timers by hand: they set an interval, advance the session's virtual desktop
// clock and count handler calls in a local variable, so no real time passes. Timers are created
// with Application as their owner, and one test deletes its timer earlier, from inside the
// handler.
class TimerTest : public ControlsTest {};

TEST_F(TimerTest, FiresEveryIntervalWhileEnabled) {
  auto* timer = new TTimer(Application);
  int ticks = 0;
  timer->OnTimer = [&](TObject*) { ++ticks; };
  timer->SetInterval(100);
  session.Desktop().Advance(99);
  EXPECT_EQ(ticks, 0);
  session.Desktop().Advance(1);
  EXPECT_EQ(ticks, 1);
  // The clock goes from 100 to 350, which covers the ticks due at 200 and 300 and stops short of
  // 400.
  session.Desktop().Advance(250);
  EXPECT_EQ(ticks, 3);
  timer->SetEnabled(false);
  session.Desktop().Advance(500);
  EXPECT_EQ(ticks, 3);
  timer->SetEnabled(true);
  session.Desktop().Advance(100);
  EXPECT_EQ(ticks, 4);
}

TEST_F(TimerTest, IntervalZeroDisables) {
  auto* timer = new TTimer(Application);
  int ticks = 0;
  timer->OnTimer = [&](TObject*) { ++ticks; };
  timer->SetInterval(0);
  EXPECT_FALSE(timer->Running());
  session.Desktop().Advance(1000);
  EXPECT_EQ(ticks, 0);
  timer->SetInterval(10);
  EXPECT_TRUE(timer->Running());
  session.Desktop().Advance(10);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, FreedInsideItsOwnHandler) {
  auto* timer = new TTimer(Application);
  int ticks = 0;
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject* sender) {
    ++ticks;
    delete static_cast<TTimer*>(sender);
  };
  // Ten intervals pass, but the handler deleted its timer on the first tick, so the count stays at
  // 1.
  session.Desktop().Advance(100);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, ExceptionInOnTimerShowsErrorOnceAndTimerGoesOn) {
  auto* timer = new TTimer(Application);
  int ticks = 0;
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject*) {
    // The increment comes before the throw, so the failing tick is counted too: 10, 20 and 30 give
    // three ticks and one message.
    if (++ticks == 1) throw Exception("tick failed");
  };
  session.Desktop().Advance(30);
  EXPECT_EQ(ticks, 3);
  ASSERT_EQ(session.Dialogs().Messages.size(), 1u);
  EXPECT_EQ(session.Dialogs().Messages[0].Text, "tick failed");
}

}  // namespace velmora::test
