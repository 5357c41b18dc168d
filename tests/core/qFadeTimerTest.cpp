// Fades under the virtual clock: the blend level of every frame, the end
// state, a one-step fade, and the shortest interval.
#include "CoreTestControls.h"
#include "graphics/qAlphaGraphMath.h"

namespace velmora::test {

namespace {

constexpr TColor kNormal = 0x204060;  // R 0x60, G 0x40, B 0x20
// R 0x80, G 0xA0, B 0xC0. Each channel differs from its kNormal counterpart, so a blend step moves
// all three.
constexpr TColor kHot = 0xC0A080;

}  // namespace

// The expected levels equal 255 * (n - step) / n with the product taken first: step 1 of 5 gives
// 255 * 4 / 5 = 204, where dividing first would give 0. Zero iterations count as finished, level
// 0.
TEST(FadeLevel, ProductFirstSoTheLastStepIsTheNewPicture) {
  struct Case {
    int step, n, level;
  } cases[] = {{1, 5, 204}, {2, 5, 153}, {3, 5, 102}, {4, 5, 51}, {5, 5, 0}, {0, 5, 255},
               {1, 1, 0},   {1, 3, 170}, {2, 3, 85},  {3, 3, 0},  {1, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(TFadeTimer::FadeLevel(c.step, c.n), c.level) << c.step << "/" << c.n;
}

class FadeTest : public CoreTest {
 protected:
  TqTestButton* MakeButton(int iterations, int interval) {
    auto* b = new TqTestButton(form);
    b->SetParent(form);
    b->SetBounds(20, 20, 40, 16);
    TqActiveBGStyle* s = b->qLook();
    s->Painting()->SetColor(kNormal);
    s->HotStyle()->HotPainting()->SetColor(kHot);
    s->BtnEffects()->Fading()->SetIterations(TPercent(iterations));
    s->BtnEffects()->Fading()->SetIntervalIn(TPercent(interval));
    s->BtnEffects()->Fading()->SetIntervalOut(TPercent(interval));
    s->SetSoftControl(false);
    // Paints the button in kNormal before any mouse move, so a fade has a settled old picture to
    // start from.
    session.Flush();
    return b;
  }
  void Enter(TControl* c) {
    const TPoint p = c->ClientToScreen({c->Width() / 2, c->Height() / 2});
    session.Desktop().MouseMove(p.X, p.Y);
  }
  // The form's corner is at (100, 100), so (5, 5) lies outside both the button and the form.
  void Leave() { session.Desktop().MouseMove(5, 5); }
  // The expected frame colour: the old picture keeps level / 256.
  static uint32_t Blend(TColor from, TColor to, int level) {
    const uint32_t a = RGBOf(from), b = RGBOf(to);
    uint32_t out = 0;
    // Blends blue, green and red separately, at shifts 0, 8 and 16. At level 204, red goes from 96
    // towards 128 and reaches about 102.
    for (int shift = 0; shift <= 16; shift += 8)
      out |= uint32_t(BlendChannel256((a >> shift) & 0xFF, (b >> shift) & 0xFF, unsigned(level))) << shift;
    return out;
  }
};

TEST_F(FadeTest, FadeInShowsEveryBlendStepThenTheHotPicture) {
  TqTestButton* b = MakeButton(5, 5);
  EXPECT_EQ(ScreenPixel(b, 5, 5), RGBOf(kNormal));
  Enter(b);
  ASSERT_EQ(b->FadeTimer()->Direction(), fdIn);
  EXPECT_EQ(b->FadeTimer()->Interval(), 5u);
  for (int step = 1; step <= 5; ++step) {
    // One interval is one timer tick, and so one frame.
    session.Desktop().Advance(5);
    EXPECT_EQ(ScreenPixel(b, 5, 5), Blend(kNormal, kHot, TFadeTimer::FadeLevel(step, 5))) << "step " << step;
  }
  // The step moves on after each frame is drawn, so five frames leave it at 6.
  EXPECT_EQ(b->FadeStep(), 6);
  const int rebuilds = b->CacheRebuilds;
  session.Desktop().Advance(5);  // past the last step: stop and repaint
  EXPECT_EQ(b->FadeTimer()->Direction(), fdNone);
  EXPECT_FALSE(b->FadeTimer()->Enabled());
  // The step is brought back to the last valid one, where a fade out would begin.
  EXPECT_EQ(b->FadeStep(), 5);
  // Paint leaves the cache alone while a direction is set, so the counted rebuild comes only once
  // the fade has stopped.
  EXPECT_EQ(b->CacheRebuilds, rebuilds + 1);
  EXPECT_EQ(ScreenPixel(b, 5, 5), RGBOf(kHot));
}

TEST_F(FadeTest, FadeOutRunsTheStepsBackDown) {
  TqTestButton* b = MakeButton(4, 3);
  Enter(b);
  // Four frames and the stopping tick need 5 * 3 = 15 ms, so 60 ms is ample.
  session.Desktop().Advance(60);
  ASSERT_EQ(b->FadeTimer()->Direction(), fdNone);
  ASSERT_EQ(b->FadeStep(), 4);
  Leave();
  ASSERT_EQ(b->FadeTimer()->Direction(), fdOut);
  // The saved picture is the hot one, the cache the normal one.
  for (int step = 4; step >= 0; --step) {
    session.Desktop().Advance(3);
    // The colours stay in fade-in order while the step falls: step 4 has level 0, all kHot, and
    // step 0 has level 255, almost all kNormal. That makes five frames, and the tick after them
    // settles on the exact colour.
    EXPECT_EQ(ScreenPixel(b, 5, 5), Blend(kNormal, kHot, TFadeTimer::FadeLevel(step, 4))) << "step " << step;
  }
  session.Desktop().Advance(3);
  EXPECT_EQ(b->FadeTimer()->Direction(), fdNone);
  EXPECT_EQ(b->FadeStep(), 0);
  EXPECT_EQ(ScreenPixel(b, 5, 5), RGBOf(kNormal));
}

TEST_F(FadeTest, OneIterationShowsOneFrameAndStops) {
  TqTestButton* b = MakeButton(1, 5);
  Enter(b);
  session.Desktop().Advance(5);
  EXPECT_EQ(ScreenPixel(b, 5, 5), RGBOf(kHot));
  // The single frame has level 0 and already shows kHot, but the fade ends only on the next tick.
  EXPECT_EQ(b->FadeTimer()->Direction(), fdIn);
  session.Desktop().Advance(5);
  EXPECT_EQ(b->FadeTimer()->Direction(), fdNone);
  EXPECT_EQ(ScreenPixel(b, 5, 5), RGBOf(kHot));
}

TEST_F(FadeTest, ZeroIntervalRunsAtOneMillisecond) {
  TqTestButton* b = MakeButton(3, 0);
  Enter(b);
  EXPECT_EQ(b->FadeTimer()->Interval(), 1u);
  EXPECT_TRUE(b->FadeTimer()->Enabled());
  // Three frames and the stopping tick take 4 ms at the raised interval of 1.
  session.Desktop().Advance(10);
  EXPECT_EQ(b->FadeTimer()->Direction(), fdNone);
  EXPECT_EQ(ScreenPixel(b, 5, 5), RGBOf(kHot));
}

TEST_F(FadeTest, ZeroIterationsEndAtOnceInTheNewState) {
  TqTestButton* b = MakeButton(0, 5);
  Enter(b);
  session.Desktop().Advance(5);
  EXPECT_EQ(b->FadeTimer()->Direction(), fdNone);
  EXPECT_EQ(ScreenPixel(b, 5, 5), RGBOf(kHot));
}

TEST_F(FadeTest, FadingOffInvalidatesInstead) {
  TqTestButton* b = MakeButton(5, 5);
  b->qLook()->BtnEffects()->Fading()->SetEnabled(false);
  // Settles any repaint caused by switching fading off, so the next one comes from the hover.
  session.Flush();
  Enter(b);
  EXPECT_EQ(b->FadeTimer()->Direction(), fdNone);
  // No clock advance is needed: the flush inside ScreenPixel runs the pending paint, which
  // rebuilds in the hot colour.
  EXPECT_EQ(ScreenPixel(b, 5, 5), RGBOf(kHot));
}

}  // namespace velmora::test
