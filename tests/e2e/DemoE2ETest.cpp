// The demo as a user meets it: started with the SDL backend on an Xvfb
// display, its "Ask" button clicked through the X server, the confirmation
// answered with Yes, the demo closed with its Close button; then the answer
// it reports and the picture it leaves are checked. Skipped only when Xvfb
// cannot start. Every process started here is stopped again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "XSession.h"
#include "platform/graphics/PngCodec.h"

namespace velmora::test {
namespace {

bool ClickAt(const TXSession& x, const std::string& xy) {
  std::istringstream in(xy);
  int px = 0, py = 0;
  in >> px >> py;
  return x.Click(px, py);
}

// Waits (bounded) until a visible window has exactly this title.
bool WaitWindow(const TXSession& x, const std::string& title) {
  return x.WaitWindow(title, 10000) != 0;
}

}  // namespace

// Each test runs on a desktop without a window manager and under openbox.
class DemoE2E : public ::testing::TestWithParam<TWm> {
 protected:
  void SetUp() override {
    x = std::make_unique<TXSession>(GetParam());
    if (!x->Ready()) GTEST_SKIP() << "no X session with " << WmName(GetParam()) << ": " << x->Reason();
  }
  std::unique_ptr<TXSession> x;
};

TEST_P(DemoE2E, AskButtonConfirmationAndClose) {
  std::string dir = std::filesystem::temp_directory_path() / ("velmora-e2e-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string shot = dir + "/demo-exit.png";
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  auto demo = StartDemo(*x, {{"VELMORA_SCREENSHOT_ON_EXIT", shot}});
  ASSERT_TRUE(demo->Started());
  std::string ask, close, yes;
  ASSERT_TRUE(demo->WaitLine("button AskButton ", deadline, &ask)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("button CloseButton ", deadline, &close)) << demo->Output();
  // The positions are known before the X server has mapped the window: wait for it.
  ASSERT_TRUE(WaitWindow(*x, "Velmora demo"));
  ASSERT_TRUE(demo->WaitLine("active Velmora demo", deadline, nullptr)) << demo->Output();
  ASSERT_TRUE(ClickAt(*x, ask));
  ASSERT_TRUE(demo->WaitLine("dialog-button YesButton ", deadline, &yes)) << demo->Output();
  ASSERT_TRUE(WaitWindow(*x, "Confirm"));
  ASSERT_TRUE(ClickAt(*x, yes));
  // The answer is in the label once the dialog is gone and the form is active again.
  ASSERT_TRUE(demo->WaitMoreLines("active Velmora demo", 1, 10000)) << demo->Output();
  ASSERT_TRUE(ClickAt(*x, close));
  EXPECT_EQ(demo->WaitExit(deadline), 0) << demo->Output();
  EXPECT_NE(demo->Output().find("answer: Yes"), std::string::npos) << demo->Output();

  // The picture the demo left: the form, with the answer's text in dark pixels.
  TRgbImage image = DecodePng(ReadImageFile(shot), shot);
  EXPECT_EQ(image.Width, 576);
  EXPECT_EQ(image.Height, 249);
  // The label lies below the caption and the menu line.
  int dark = 0;
  for (int py = 74; py < 119 && py < image.Height; ++py)
    for (int px = 16; px < 200 && px < image.Width; ++px) {
      const uint8_t* p = image.Row(py) + px * 3;
      if (p[0] < 0x60 && p[1] < 0x60 && p[2] < 0x60) ++dark;
    }
  EXPECT_GT(dark, 20);
  std::filesystem::remove_all(dir);
}

// The gallery opened from the demo in a real window and switched to the dark
// skin by a click on its selector; the demo closed from its own form, which
// the gallery does not cover; the gallery's last picture shows the dark
// skin's form colour.
TEST_P(DemoE2E, GallerySwitchesSkinInARealWindow) {
  std::string dir = std::filesystem::temp_directory_path() / ("velmora-gallery-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string shot = dir + "/gallery.png";
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  auto demo = StartDemo(*x, {{"VELMORA_GALLERY_SHOT", shot}});
  ASSERT_TRUE(demo->Started());
  std::string open, close, nightfall;
  ASSERT_TRUE(demo->WaitLine("button GalleryButton ", deadline, &open)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("button CloseButton ", deadline, &close)) << demo->Output();
  ASSERT_TRUE(WaitWindow(*x, "Velmora demo"));
  ASSERT_TRUE(ClickAt(*x, open));
  ASSERT_TRUE(demo->WaitLine("dialog-button Nightfall ", deadline, &nightfall)) << demo->Output();
  ASSERT_TRUE(WaitWindow(*x, "Velmora gallery"));
  ASSERT_TRUE(ClickAt(*x, nightfall));
  ASSERT_TRUE(demo->WaitLine("gallery-skin Nightfall", deadline, nullptr)) << demo->Output();
  ASSERT_TRUE(ClickAt(*x, close));
  EXPECT_EQ(demo->WaitExit(deadline), 0) << demo->Output();

  TRgbImage image = DecodePng(ReadImageFile(shot), shot);
  ASSERT_EQ(image.Width, 660);
  ASSERT_EQ(image.Height, 420);
  // The dark skin's form face low in the client area.
  const uint8_t* back = image.Row(390) + 600 * 3;
  EXPECT_LT(back[0] + back[1] + back[2], 3 * 0x70);
  std::filesystem::remove_all(dir);
}

// What the X server shows of the gallery's frame follows its skin: the
// internal skin's navy title reaching up to the window's top, the dark skin's
// title and edge once it is chosen, and with skinning off the platform's own
// frame: a light band above a navy caption.
TEST_P(DemoE2E, TheGallerysFrameOnTheScreenFollowsTheSkin) {
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  auto demo = StartDemo(*x);
  ASSERT_TRUE(demo->Started());
  std::string open, nightfall, none;
  ASSERT_TRUE(demo->WaitLine("button GalleryButton ", deadline, &open)) << demo->Output();
  ASSERT_TRUE(WaitWindow(*x, "Velmora demo"));
  ASSERT_TRUE(ClickAt(*x, open));
  ASSERT_TRUE(demo->WaitLine("dialog-button Nightfall ", deadline, &nightfall)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("dialog-button No skin ", deadline, &none)) << demo->Output();
  const unsigned long gallery = x->WaitWindow("Velmora gallery", 10000);
  ASSERT_NE(gallery, 0u);
  const auto g = x->Geometry(gallery);
  ASSERT_TRUE(g);
  struct TRgb {
    int R = -1, G = -1, B = -1;
  };
  auto at = [&](int wx, int wy) {
    const auto c = x->ScreenPixel(g->X + wx, g->Y + wy);
    return c ? TRgb{int(*c >> 16), int((*c >> 8) & 0xFF), int(*c & 0xFF)} : TRgb{};
  };
  auto dark = [](TRgb c) { return c.R >= 0 && c.R + c.G + c.B < 3 * 0x50; };
  auto light = [](TRgb c) { return c.R + c.G + c.B > 3 * 0xB0; };
  auto navy = [](TRgb c) { return c.B >= 0x60 && c.R >= 0 && c.R < 0x40; };
  // The title's top band, the caption and the left edge, as the screen shows them.
  auto shown = [&] {
    std::ostringstream out;
    for (const TRgb c : {at(300, 2), at(300, 8), at(1, 200)}) out << " " << c.R << "," << c.G << "," << c.B;
    return out.str();
  };
  EXPECT_TRUE(WaitFor([&] { return navy(at(300, 2)) && navy(at(300, 8)); }, 10000)) << shown();
  ASSERT_TRUE(ClickAt(*x, nightfall));
  EXPECT_TRUE(WaitFor([&] { return dark(at(300, 2)) && dark(at(300, 8)) && dark(at(1, 200)); }, 10000))
      << shown();
  ASSERT_TRUE(ClickAt(*x, none));
  EXPECT_TRUE(WaitFor([&] { return light(at(300, 2)) && navy(at(300, 8)) && light(at(1, 200)); }, 10000))
      << shown();
  demo->Stop();
}

INSTANTIATE_TEST_SUITE_P(Desktops, DemoE2E, ::testing::Values(TWm::None, TWm::Openbox),
                         [](const auto& info) { return info.param == TWm::None ? "NoWm" : "Openbox"; });

}  // namespace velmora::test

namespace velmora::test {

// Without a display the demo renders its form on the headless desktop and
// writes the picture where it is told.
TEST(DemoHeadless, RunWritesThePicture) {
  std::string dir = std::filesystem::temp_directory_path() / ("velmora-headless-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  TChild demo({VELMORA_DEMO_PATH, "--headless-out", dir}, {{"VELMORA_BACKEND", "headless"}}, true);
  ASSERT_TRUE(demo.Started());
  EXPECT_EQ(demo.WaitExit(Clock::now() + std::chrono::seconds(20)), 0) << demo.Output();
  std::string path = dir + "/demo.png";
  EXPECT_NE(demo.Output().find(path), std::string::npos) << demo.Output();
  TRgbImage image = DecodePng(ReadImageFile(path), path);
  EXPECT_EQ(image.Width, 576);
  EXPECT_EQ(image.Height, 249);
  // Then the gallery and the demo form, whole windows, once per skin and once
  // with skinning off.
  for (const char* skin : {"Daylight", "Nightfall", "TransSkin01", "Neutral__internal_", "none"})
    for (const char* form : {"gallery-", "demo-"}) {
      const std::string picture = dir + "/" + form + skin + ".png";
      EXPECT_TRUE(std::filesystem::exists(picture)) << picture << "\n" << demo.Output();
    }
  // The shipped skins round the gallery's upper corners: what the window's
  // region cuts away is white in the picture, the title beside it is not.
  for (const char* skin : {"Daylight", "Nightfall", "TransSkin01"}) {
    const std::string picture = dir + "/gallery-" + skin + ".png";
    TRgbImage image = DecodePng(ReadImageFile(picture), picture);
    ASSERT_GT(image.Width, 300);
    auto white = [&](int x, int y) {
      const uint8_t* p = image.Row(y) + x * 3;
      return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF;
    };
    EXPECT_TRUE(white(0, 0) && white(image.Width - 1, 0)) << picture;
    EXPECT_FALSE(white(image.Width / 2, 8)) << picture;
  }
  EXPECT_TRUE(std::filesystem::exists(dir + "/platform-edits.png")) << demo.Output();
  std::filesystem::remove_all(dir);
}

// A skin folder that fails to load is reported by name, and the pictures of
// the other skins are still written; the exit status says one failed.
TEST(DemoHeadless, AFailingSkinIsReportedAndTheOthersGoOn) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("velmora-headless-skins-" + std::to_string(getpid()));
  fs::remove_all(dir);
  for (const char* name : {"Aurora", "Broken", "Cobalt"}) {
    fs::create_directories(dir / "skins" / name);
    std::ofstream(dir / "skins" / name / "Options.dat")
        << (std::string(name) == "Broken" ? "[SCROLLBTNBOTTOM]\nGLYPHMASK=bad.bmp\n" : "[FORM]\n");
  }
  std::ofstream(dir / "skins" / "Broken" / "bad.bmp") << "not a picture";
  fs::create_directories(dir / "out");
  TChild demo(
      {VELMORA_DEMO_PATH, "--skins", (dir / "skins").string(), "--headless-out", (dir / "out").string()},
      {{"VELMORA_BACKEND", "headless"}}, true);
  ASSERT_TRUE(demo.Started());
  EXPECT_EQ(demo.WaitExit(Clock::now() + std::chrono::seconds(20)), 1) << demo.Output();
  EXPECT_NE(demo.Output().find("skin Broken: "), std::string::npos) << demo.Output();
  for (const char* picture :
       {"demo", "gallery-Neutral__internal_", "gallery-Aurora", "gallery-Cobalt", "gallery-none"})
    EXPECT_TRUE(fs::exists(dir / "out" / (std::string(picture) + ".png"))) << picture << "\n"
                                                                           << demo.Output();
  EXPECT_FALSE(fs::exists(dir / "out" / "gallery-Broken.png"));
  fs::remove_all(dir);
}

}  // namespace velmora::test

namespace velmora::test {

// The platform page in a real window: a click into the name edit, the End
// key and typed text through the X server's keyboard, then the fruit combo's
// drop-down opened by its button (a popup window of its own) and an item
// chosen with the mouse; the demo, closed from its own form (which the page
// does not cover), reports what the controls hold.
TEST_P(DemoE2E, PlatformEditTypingAndComboDropDown) {
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  auto demo = StartDemo(*x);
  ASSERT_TRUE(demo->Started());
  std::string open, close, edit, button, item;
  ASSERT_TRUE(demo->WaitLine("button PlatformEditsButton ", deadline, &open)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("button CloseButton ", deadline, &close)) << demo->Output();
  ASSERT_TRUE(WaitWindow(*x, "Velmora demo"));
  ASSERT_TRUE(demo->WaitLine("active Velmora demo", deadline, nullptr)) << demo->Output();
  ASSERT_TRUE(ClickAt(*x, open));
  ASSERT_TRUE(demo->WaitLine("edits-control NameEdit ", deadline, &edit)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("edits-combo-button FruitCombo ", deadline, &button)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("edits-combo-item FruitCombo 4 ", deadline, &item)) << demo->Output();
  ASSERT_TRUE(WaitWindow(*x, "Velmora platform controls: editing"));
  ASSERT_TRUE(demo->WaitLine("active Velmora platform controls: editing", deadline, nullptr))
      << demo->Output();
  ASSERT_TRUE(ClickAt(*x, edit));
  ASSERT_TRUE(x->Key("End"));
  ASSERT_TRUE(x->Do({"xdotool", "type", "--delay", "30", " 1815"}));
  ASSERT_TRUE(ClickAt(*x, button));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the popup maps
  ASSERT_TRUE(ClickAt(*x, item));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(ClickAt(*x, close));
  EXPECT_EQ(demo->WaitExit(deadline), 0) << demo->Output();
  EXPECT_NE(demo->Output().find("edits-state NameEdit=Ada Lovelace 1815 FruitCombo=Elderberry"),
            std::string::npos)
      << demo->Output();
}

}  // namespace velmora::test
