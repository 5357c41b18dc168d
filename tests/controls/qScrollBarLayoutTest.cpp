// The scroll bar's geometry as plain arithmetic: buttons at both ends, the
// slider's length from the page, its centre from the position, the track
// split at that centre, and the position under a point as the inverse.
#include <gtest/gtest.h>

#include <limits>

#include "controls/qScrollBar.h"

namespace velmora::test {
namespace {

TqScrollBarMetrics Horizontal(int w, int min, int max, int page, int pos) {
  TqScrollBarMetrics m;
  m.Width = w;
  m.Height = 16;
  m.Min = min;
  m.Max = max;
  m.PageSize = page;
  m.Position = pos;
  return m;
}

TEST(qScrollBarLayout, HorizontalTable) {
  // Width 200, buttons 16: track 168.
  struct Case {
    int min, max, page, pos;
    int slider, center;
  };
  const Case cases[] = {
      {0, 100, 0, 0, 14, 16 + 7},            // no page: the shortest slider
      {0, 100, 0, 100, 14, 16 + 7 + 154},    // at the end
      {0, 100, 0, 50, 14, 16 + 7 + 77},      // (168 - 14) / 100 * 50
      {0, 100, 0, 33, 14, 16 + 7 + 51},      // 50.82 rounds to 51
      {0, 100, 20, 0, 28, 16 + 14},          // 168 / 120 * 20 = 28
      {0, 100, 100, 50, 84, 16 + 42 + 42},   // 168 / 200 * 100
      {0, 10000, 1, 5000, 14, 16 + 7 + 77},  // a tiny page keeps 14
      {20, 120, 0, 20, 14, 16 + 7},          // the range's start ...
      {20, 120, 0, 120, 14, 16 + 7 + 154},   // ... and its end
      {-50, 50, 0, 0, 14, 16 + 7 + 77},      // negative bounds
  };
  for (const Case& c : cases) {
    const TqScrollBarLayout l = LayOutScrollBar(Horizontal(200, c.min, c.max, c.page, c.pos));
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " page " << c.page << " pos " << c.pos);
    EXPECT_EQ(l.ButtonSize, 16);
    EXPECT_EQ(l.TrackSize, 168);
    EXPECT_EQ(l.SliderSize, c.slider);
    EXPECT_EQ(l.SliderCenter, c.center);
    EXPECT_EQ(l.FirstButton, (TRect{0, 0, 16, 16}));
    EXPECT_EQ(l.SecondButton, (TRect{184, 0, 200, 16}));
    EXPECT_EQ(l.FirstButtonPaint, l.FirstButton);
    EXPECT_EQ(l.SecondButtonPaint, l.SecondButton);
    EXPECT_EQ(l.FirstTrack, (TRect{0, 0, c.center, 16}));
    EXPECT_EQ(l.SecondTrack, (TRect{c.center, 0, 200, 16}));
    const int s = c.center - c.slider / 2;
    EXPECT_EQ(l.Slider, (TRect{s, 0, s + c.slider, 16}));
  }
}

TEST(qScrollBarLayout, VerticalRunsDownTheHeight) {
  TqScrollBarMetrics m = Horizontal(0, 0, 100, 0, 100);
  m.Vertical = true;
  m.Width = 17;
  m.Height = 150;
  m.ButtonSize = 16;
  const TqScrollBarLayout l = LayOutScrollBar(m);
  EXPECT_EQ(l.TrackSize, 118);
  EXPECT_EQ(l.FirstButton, (TRect{0, 0, 17, 16}));
  EXPECT_EQ(l.SecondButton, (TRect{0, 134, 17, 150}));
  EXPECT_EQ(l.SliderCenter, 16 + 7 + 104);
  EXPECT_EQ(l.Slider, (TRect{0, 120, 17, 134}));
  EXPECT_EQ(l.FirstTrack, (TRect{0, 0, 17, 127}));
  EXPECT_EQ(l.SecondTrack, (TRect{0, 127, 17, 150}));
}

TEST(qScrollBarLayout, NoSliderWhenDisabledEmptyOrCramped) {
  // Disabled: split in the middle, no slider.
  TqScrollBarMetrics m = Horizontal(200, 0, 100, 0, 30);
  m.Enabled = false;
  TqScrollBarLayout l = LayOutScrollBar(m);
  EXPECT_EQ(l.SliderCenter, 100);
  EXPECT_TRUE(l.Slider.IsEmpty());
  EXPECT_EQ(ScrollPositionAt(m, l, 150), 0);
  // Max = Min is an empty range: the track starts the second part at 0 and
  // nothing can be hit as a slider (it would lie over the first button).
  for (int max : {5, 4}) {
    m = Horizontal(200, 5, max, 0, max);
    l = LayOutScrollBar(m);
    EXPECT_EQ(l.SliderCenter, 0) << max;
    EXPECT_TRUE(l.Slider.IsEmpty()) << max;
    EXPECT_TRUE(l.FirstTrack.IsEmpty()) << max;
    EXPECT_EQ(l.SecondTrack, (TRect{0, 0, 200, 16})) << max;
    EXPECT_EQ(ScrollPositionAt(m, l, 150), max) << max;
  }
  // A track shorter than the shortest slider shows none.
  m = Horizontal(40, 0, 100, 0, 50);
  l = LayOutScrollBar(m);
  EXPECT_EQ(l.TrackSize, 8);
  EXPECT_TRUE(l.Slider.IsEmpty());
  EXPECT_EQ(l.SliderCenter, 16 + 7);
  EXPECT_EQ(ScrollPositionAt(m, l, 30), 50);
  // Exactly as long: the slider fills the track and stays.
  m = Horizontal(46, 0, 100, 0, 50);
  l = LayOutScrollBar(m);
  EXPECT_EQ(l.Slider, (TRect{16, 0, 30, 16}));
  EXPECT_EQ(ScrollPositionAt(m, l, 40), 50);
}

TEST(qScrollBarLayout, StretchedButtonsArePaintedLongerAndHitAsUsual) {
  TqScrollBarMetrics m = Horizontal(200, 0, 100, 0, 0);
  m.FirstButtonPaintLength = 24;
  m.SecondButtonPaintLength = 10;  // shorter than the button: the button's length
  TqScrollBarLayout l = LayOutScrollBar(m);
  EXPECT_EQ(l.FirstButtonPaint, (TRect{0, 0, 24, 16}));
  EXPECT_EQ(l.SecondButtonPaint, (TRect{184, 0, 200, 16}));
  EXPECT_EQ(l.FirstButton, (TRect{0, 0, 16, 16}));
  m.Vertical = true;
  m.Width = 16;
  m.Height = 100;
  m.SecondButtonPaintLength = 30;
  l = LayOutScrollBar(m);
  EXPECT_EQ(l.FirstButtonPaint, (TRect{0, 0, 16, 24}));
  EXPECT_EQ(l.SecondButtonPaint, (TRect{0, 70, 16, 100}));
  EXPECT_EQ(l.SecondButton, (TRect{0, 84, 16, 100}));
}

TEST(qScrollBarLayout, PositionUnderThePointerIsTheInverse) {
  for (int page : {0, 7, 40})
    for (int pos = 0; pos <= 100; ++pos) {
      const TqScrollBarMetrics m = Horizontal(200, 0, 100, page, pos);
      const TqScrollBarLayout l = LayOutScrollBar(m);
      // The centre maps back to the position within one track pixel's worth.
      const int back = ScrollPositionAt(m, l, l.SliderCenter);
      const double unit = 100.0 / (l.TrackSize - l.SliderSize);
      EXPECT_LE(std::abs(back - pos), unit) << page << " " << pos;
    }
  // Beyond the track the value leaves the range (the setter clamps it).
  const TqScrollBarMetrics m = Horizontal(200, 0, 100, 0, 0);
  const TqScrollBarLayout l = LayOutScrollBar(m);
  EXPECT_LT(ScrollPositionAt(m, l, 0), 0);
  EXPECT_GT(ScrollPositionAt(m, l, 199), 100);
}

TEST(qScrollBarLayout, WholePositionsOverTheFullRange) {
  constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  TqScrollBarMetrics m = Horizontal(200, lo, hi, 0, hi);
  TqScrollBarLayout l = LayOutScrollBar(m);
  EXPECT_EQ(l.Slider.Right, 184);
  m.Position = lo;
  l = LayOutScrollBar(m);
  EXPECT_EQ(l.Slider.Left, 16);
  m.Position = 0;
  l = LayOutScrollBar(m);
  EXPECT_EQ(l.SliderCenter, 16 + 7 + 77);
  // Far outside the track the answer is the nearest 32-bit value.
  EXPECT_EQ(ScrollPositionAt(m, l, -100000), lo);
  EXPECT_EQ(ScrollPositionAt(m, l, 100000), hi);
  // A huge page never overflows the slider's length.
  m = Horizontal(200, 0, 10, hi, 0);
  EXPECT_EQ(LayOutScrollBar(m).SliderSize, 168);
}

TEST(qScrollBarLayout, ScrollMessagesCarryTheWholePosition) {
  for (int pos : {0, 1, 65535, 65536, 100000, -1, -70000, std::numeric_limits<int>::min(),
                  std::numeric_limits<int>::max()}) {
    const intptr_t w = ScrollMessageWParam(SB_THUMBPOSITION, pos);
    EXPECT_EQ(LoWord(w), SB_THUMBPOSITION);
    EXPECT_EQ(ScrollMessagePosition(w), pos);
  }
}

}  // namespace
}  // namespace velmora::test
