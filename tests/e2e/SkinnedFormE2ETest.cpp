// A skinned form in a real window: the demo's gallery, whose frame and title
// are the skin's, on an Xvfb display without a window manager and under
// openbox. Its caption drags the window (through the window manager where
// there is one), its skinned maximise button maximises and restores, and its
// skinned close button closes it. Skipped only when Xvfb cannot start.
#include <gtest/gtest.h>

#include <sstream>

#include "XSession.h"

namespace velmora::test {
namespace {

constexpr int kWait = 10000;

Clock::time_point Deadline() {
  return Clock::now() + std::chrono::milliseconds(kWait);
}

class SkinnedFormE2E : public ::testing::TestWithParam<TWm> {
 protected:
  void SetUp() override {
    x = std::make_unique<TXSession>(GetParam());
    if (!x->Ready()) GTEST_SKIP() << "no X session with " << WmName(GetParam()) << ": " << x->Reason();
  }
  // A title button's place on the screen, from the window's top-right corner.
  std::pair<int, int> TitleButton(const TXSession::TGeometry& g, const std::string& line) {
    std::istringstream in(line);
    int fromRight = 0, y = 0;
    in >> fromRight >> y;
    return {g.X + g.Width - fromRight, g.Y + y};
  }
  bool WaitGeometry(unsigned long id, const std::function<bool(const TXSession::TGeometry&)>& ok) {
    return WaitFor(
        [&] {
          auto g = x->Geometry(id);
          return g && ok(*g);
        },
        kWait);
  }
  std::unique_ptr<TXSession> x;
};

}  // namespace

TEST_P(SkinnedFormE2E, TitleDragsAndItsButtonsMaximiseRestoreAndClose) {
  auto demo = StartDemo(*x);
  ASSERT_TRUE(demo->Started());
  int gx = 0, gy = 0;
  ASSERT_TRUE(ButtonPoint(*demo, "button GalleryButton", &gx, &gy)) << demo->Output();
  ASSERT_NE(x->WaitWindow("Velmora demo", kWait), 0u) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("active Velmora demo", Deadline(), nullptr)) << demo->Output();
  ASSERT_TRUE(x->Click(gx, gy));
  ASSERT_TRUE(demo->WaitLine("active Velmora gallery", Deadline(), nullptr)) << demo->Output();
  std::string maxAt, closeAt;
  ASSERT_TRUE(demo->WaitLine("title-button Maximize ", Deadline(), &maxAt)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("title-button Close ", Deadline(), &closeAt)) << demo->Output();
  const unsigned long id = x->WaitWindow("Velmora gallery", kWait);
  ASSERT_NE(id, 0u);
  auto start = x->Geometry(id);
  ASSERT_TRUE(start);
  const TXSession::TGeometry g0 = *start;

  // The caption drags the window.
  ASSERT_TRUE(x->Drag(g0.X + 250, g0.Y + 11, 60, 40));
  EXPECT_TRUE(WaitGeometry(id, [&](const auto& g) { return g.X == g0.X + 60 && g.Y == g0.Y + 40; }))
      << "now at " << x->Geometry(id)->X << "," << x->Geometry(id)->Y << "\n"
      << demo->Output();
  auto moved = x->Geometry(id);
  ASSERT_TRUE(moved);

  // The skinned maximise button fills the screen, the same slot restores.
  auto [mx, my] = TitleButton(*moved, maxAt);
  ASSERT_TRUE(x->Click(mx, my));
  EXPECT_TRUE(WaitGeometry(id, [&](const auto& g) { return g.Width > g0.Width + 100; })) << demo->Output();
  auto maximised = x->Geometry(id);
  ASSERT_TRUE(maximised);
  auto [rx, ry] = TitleButton(*maximised, maxAt);
  ASSERT_TRUE(x->Click(rx, ry));
  EXPECT_TRUE(WaitGeometry(id, [&](const auto& g) {
    return g.Width == g0.Width && g.Height == g0.Height && g.X == moved->X && g.Y == moved->Y;
  })) << demo->Output();

  // The skinned close button closes it.
  auto restored = x->Geometry(id);
  ASSERT_TRUE(restored);
  auto [cx, cy] = TitleButton(*restored, closeAt);
  ASSERT_TRUE(x->Click(cx, cy));
  EXPECT_TRUE(WaitFor([&] { return x->FindWindow("Velmora gallery") == 0; }, kWait)) << demo->Output();
  demo->Stop();
}

INSTANTIATE_TEST_SUITE_P(Desktops, SkinnedFormE2E, ::testing::Values(TWm::None, TWm::Openbox),
                         [](const auto& info) { return info.param == TWm::None ? "NoWm" : "Openbox"; });

}  // namespace velmora::test
