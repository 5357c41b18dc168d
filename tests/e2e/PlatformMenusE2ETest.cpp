// The demo's page of platform controls in real windows under Xvfb, without a
// window manager and under openbox: a menu of the menu line opened with the
// mouse and an item chosen from its popup window, the popup menu opened with
// a right click and an item chosen, and a page tab switched. The demo reports
// each command as it arrives. Skipped only when no X session can start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "XSession.h"

namespace velmora::test {
namespace {

// Numbers printed after a prefix ("l t r b", "x y").
std::vector<int> Numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> v;
  for (int n; in >> n;) v.push_back(n);
  return v;
}

class PlatformMenusE2E : public ::testing::TestWithParam<TWm> {
 protected:
  void SetUp() override {
    x = std::make_unique<TXSession>(GetParam());
    if (!x->Ready()) GTEST_SKIP() << "no X session with " << WmName(GetParam()) << ": " << x->Reason();
  }
  bool RightClick(int px, int py) {
    return x->Do({"xdotool", "mousemove", "--sync", std::to_string(px), std::to_string(py), "click", "3"});
  }
  std::unique_ptr<TXSession> x;
};

TEST_P(PlatformMenusE2E, MenuLinePopupMenuAndTabsInRealWindows) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  auto demo = StartDemo(*x);
  ASSERT_TRUE(demo->Started());
  int bx = 0, by = 0;
  ASSERT_TRUE(ButtonPoint(*demo, "button PlatformButton", &bx, &by)) << demo->Output();
  ASSERT_NE(x->WaitWindow("Velmora demo", 10000), 0u);
  ASSERT_TRUE(demo->WaitLine("active Velmora demo", deadline, nullptr)) << demo->Output();
  ASSERT_TRUE(x->Click(bx, by));
  ASSERT_NE(x->WaitWindow("Velmora platform controls: menus and more", 10000), 0u);
  // Where the page lies once it is shown and active, as the demo reports it.
  ASSERT_TRUE(demo->WaitLine("active Velmora platform controls: menus and more", deadline, nullptr))
      << demo->Output();
  std::string view, tab, spot, done;
  ASSERT_TRUE(demo->WaitLine("menu-item View1 ", deadline, &view)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("page-tab TrackSheet ", deadline, &tab)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("popup-spot ", deadline, &spot)) << demo->Output();

  // View on the menu line: its popup window opens below the item; its first
  // item (18 pixels high inside a 3-pixel frame) is chosen.
  const std::vector<int> item = Numbers(view);
  ASSERT_EQ(item.size(), 4u);
  ASSERT_TRUE(x->Click((item[0] + item[2]) / 2, (item[1] + item[3]) / 2));
  ASSERT_TRUE(demo->WaitLine("menu-open View1", deadline, nullptr)) << demo->Output();
  ASSERT_TRUE(x->Click(item[0] + 24, item[3] + 3 + 9));
  EXPECT_TRUE(demo->WaitLine("menu-command FlatButtons1", deadline, &done)) << demo->Output();

  // A right click opens the popup menu at the pointer; its first item is chosen.
  const std::vector<int> at = Numbers(spot);
  ASSERT_EQ(at.size(), 2u);
  ASSERT_TRUE(RightClick(at[0], at[1]));
  ASSERT_TRUE(demo->WaitLine("popup-open ", deadline, nullptr)) << demo->Output();
  ASSERT_TRUE(x->Click(at[0] + 24, at[1] + 3 + 9));
  EXPECT_TRUE(demo->WaitLine("popup-command Copy1", deadline, &done)) << demo->Output();

  // A click on a page tab switches the page.
  const std::vector<int> t = Numbers(tab);
  ASSERT_EQ(t.size(), 2u);
  ASSERT_TRUE(x->Click(t[0], t[1]));
  EXPECT_TRUE(demo->WaitLine("tab-changed TrackSheet", deadline, &done)) << demo->Output();
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlatformMenusE2E, ::testing::Values(TWm::None, TWm::Openbox),
                         [](const auto& info) { return info.param == TWm::None ? "NoWm" : "Openbox"; });

// Without a display the demo writes the page's picture too.
TEST(PlatformMenusHeadless, HeadlessRunWritesThePage) {
  const std::string dir =
      std::filesystem::temp_directory_path() / ("velmora-platform-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  TChild demo({VELMORA_DEMO_PATH, "--headless-out", dir}, {{"VELMORA_BACKEND", "headless"}}, true);
  ASSERT_TRUE(demo.Started());
  EXPECT_EQ(demo.WaitExit(Clock::now() + std::chrono::seconds(20)), 0) << demo.Output();
  const std::string path = dir + "/platform-menus.png";
  EXPECT_NE(demo.Output().find(path), std::string::npos) << demo.Output();
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmora::test
