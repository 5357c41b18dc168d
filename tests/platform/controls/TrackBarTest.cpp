// The track bar as a person moves it: the thumb follows a drag pixel for
// pixel, a press on the channel pages towards the pointer and repeats while
// held, the keys step; ticks and selection are what the bar reports.
#include "ControlsTestUtil.h"
#include "platform/base/Properties.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {
namespace {

class TrackBarTest : public ControlsTest {
 protected:
  TTrackBar* MakeBar(TTrackBarOrientation o = trHorizontal) {
    form = MakeForm();
    auto* bar = new TTrackBar(form);
    bar->SetName("Bar1");
    bar->SetParent(form);
    if (o == trVertical) {
      bar->SetOrientation(trVertical);
      bar->SetBounds(20, 20, 45, 200);
    } else {
      bar->SetBounds(20, 20, 200, 45);
    }
    bar->OnChange = [this](TObject*) { ++changes; };
    form->Show();
    session.Flush();
    return bar;
  }
  TRect Thumb(TTrackBar* b) {
    TRect r;
    SendMessage(b->Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r;
  }
  TRect Channel(TTrackBar* b) {
    TRect r;
    SendMessage(b->Handle(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r;
  }
  TForm* form = nullptr;
  int changes = 0;
};

TEST_F(TrackBarTest, TheThumbFollowsADragExactly) {
  TTrackBar* bar = MakeBar();
  // One position per pixel of the thumb's travel.
  const int travel = Channel(bar).Width() - Thumb(bar).Width();
  bar->SetMax(travel);
  changes = 0;
  const TRect t = Thumb(bar);
  const TPoint grab = ScreenAt(bar, t.Left + 3, t.Top + t.Height() / 2);
  session.Desktop().MouseDown(grab.X, grab.Y);
  for (int dx : {1, 7, 30, 31, 100, 55}) {
    session.Desktop().MouseMove(grab.X + dx, grab.Y + 5);  // off the line does not matter
    EXPECT_EQ(bar->Position(), dx);
    EXPECT_EQ(Thumb(bar).Left, t.Left + dx);
  }
  // Past the end it stays at the end.
  session.Desktop().MouseMove(grab.X + 1000, grab.Y);
  EXPECT_EQ(bar->Position(), travel);
  session.Desktop().MouseUp(grab.X + 1000, grab.Y);
  EXPECT_EQ(changes, 7);
  // With a coarser range the thumb takes the nearest position.
  bar->SetMax(10);
  bar->SetPosition(0);
  const TRect t0 = Thumb(bar);
  const TPoint g0 = ScreenAt(bar, t0.Left + 2, t0.Top + 2);
  session.Desktop().Drag(g0.X, g0.Y, g0.X + travel * 3 / 10 + 1, g0.Y, 3);
  EXPECT_EQ(bar->Position(), 3);
}

TEST_F(TrackBarTest, APressOnTheChannelPagesTowardsThePointerWhileHeld) {
  TTrackBar* bar = MakeBar();
  bar->SetMax(100);
  bar->SetPageSize(10);
  const TRect ch = Channel(bar);
  const TPoint far = ScreenAt(bar, ch.Right - 3, ch.Top + 1);
  session.Desktop().MouseDown(far.X, far.Y);
  EXPECT_EQ(bar->Position(), 10);  // one page at once
  session.Desktop().Advance(399);
  EXPECT_EQ(bar->Position(), 10);
  session.Desktop().Advance(1);  // then it repeats
  EXPECT_EQ(bar->Position(), 20);
  session.Desktop().Advance(100);
  EXPECT_EQ(bar->Position(), 30);
  session.Desktop().Advance(2000);  // and stops at the pointer
  EXPECT_GE(bar->Position(), 90);
  EXPECT_TRUE(Thumb(bar).Contains({ch.Right - 3, Thumb(bar).Top + 1}));
  session.Desktop().MouseUp(far.X, far.Y);
  const int stopped = bar->Position();
  session.Desktop().Advance(1000);
  EXPECT_EQ(bar->Position(), stopped);
  // An empty range never moves.
  bar->SetMin(5);
  bar->SetMax(5);
  session.Desktop().Click(far.X, far.Y);
  EXPECT_EQ(bar->Position(), 5);
}

TEST_F(TrackBarTest, KeysStepByLinesPagesAndToTheEnds) {
  for (TTrackBarOrientation o : {trHorizontal, trVertical}) {
    SCOPED_TRACE(static_cast<int>(o));
    TTrackBar* bar = MakeBar(o);
    bar->SetMax(50);
    bar->SetLineSize(2);
    bar->SetPageSize(10);
    bar->SetFocus();
    struct TStep {
      int Key;
      int Expected;
    };
    const int forward = o == trHorizontal ? VK_RIGHT : VK_DOWN;
    const int back = o == trHorizontal ? VK_LEFT : VK_UP;
    for (TStep s : {TStep{forward, 2}, TStep{forward, 4}, TStep{VK_NEXT, 14}, TStep{back, 12},
                    TStep{VK_PRIOR, 2}, TStep{VK_PRIOR, 0}, TStep{VK_END, 50}, TStep{VK_HOME, 0}}) {
      session.Desktop().KeyPress(s.Key);
      EXPECT_EQ(bar->Position(), s.Expected);
    }
    delete form;
  }
}

TEST_F(TrackBarTest, TicksSelectionAndAVerticalChannel) {
  TTrackBar* bar = MakeBar();
  bar->SetMax(20);
  bar->SetFrequency(5);
  // Both ends count: 0, 5, 10, 15, 20.
  EXPECT_EQ(SendMessage(bar->Handle(), TBM_GETNUMTICS), 5);
  bar->SetTickStyle(tsManual);
  bar->SetTick(7);
  EXPECT_EQ(SendMessage(bar->Handle(), TBM_GETNUMTICS), 3);
  bar->SetTickStyle(tsNone);
  EXPECT_EQ(SendMessage(bar->Handle(), TBM_GETNUMTICS), 0);
  // A selection travels whole, beyond 16 bits.
  bar->SetMax(200000);
  bar->SetSelStart(70000);
  bar->SetSelEnd(150000);
  EXPECT_EQ(SendMessage(bar->Handle(), TBM_GETSELSTART), 70000);
  EXPECT_EQ(SendMessage(bar->Handle(), TBM_GETSELEND), 150000);
  // A vertical bar's channel comes back along its length first.
  delete form;
  TTrackBar* v = MakeBar(trVertical);
  const TRect ch = Channel(v);
  EXPECT_GT(ch.Width(), ch.Height());
  EXPECT_EQ(ch.Width(), v->Height() - 16);
  // Kept across a new window, and written with the form.
  v->SetMax(80);
  v->SetMin(13);
  v->SetPosition(32);
  v->SetTickMarks(tmBoth);
  EXPECT_EQ(v->Position(), 32);
  const String text = WriteComponentToText(form);
  EXPECT_NE(text.find("Max = 80"), String::npos);
  EXPECT_NE(text.find("Position = 32"), String::npos);
  EXPECT_LT(text.find("Max = 80"), text.find("Position = 32"));
}

}  // namespace
}  // namespace velmora::test
