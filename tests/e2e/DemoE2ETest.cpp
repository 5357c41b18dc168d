// The demo as a user meets it: started with the SDL backend on an Xvfb
// display, its "Ask" button clicked through the X server, the confirmation
// answered with Yes, the demo closed with its Close button; then the answer
// it reports and the picture it leaves are checked. Skipped only when Xvfb
// cannot start. Every process started here is stopped again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/PngCodec.h"

namespace velmora::test {
namespace {

using Clock = std::chrono::steady_clock;

// A child process with its stdout in a pipe; stopped when it goes out of scope.
class TChild {
 public:
  TChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
         bool captureOut) {
    int fds[2] = {-1, -1};
    if (captureOut && pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
      int devnull = open("/dev/null", O_RDWR);
      dup2(captureOut ? fds[1] : devnull, 1);
      dup2(devnull, 2);
      if (captureOut) {
        close(fds[0]);
        close(fds[1]);
      }
      std::vector<char*> args;
      for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    if (captureOut) {
      close(fds[1]);
      out_ = fds[0];
    }
  }
  ~TChild() {
    Stop();
    if (out_ >= 0) close(out_);
  }
  bool Started() const { return pid_ > 0; }
  bool Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      pid_ = 0;
      return false;
    }
    return true;
  }
  // Waits for the exit until the deadline; answers the exit code or -2.
  int WaitExit(Clock::time_point deadline) {
    while (Running() && Clock::now() < deadline) {
      ReadAvailable(20);
    }
    ReadAvailable(0);
    return pid_ > 0 ? -2 : exitCode_;
  }
  void Stop() {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 50 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (Running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
  }
  // Reads what the child printed, waiting up to `ms`.
  void ReadAvailable(int ms) {
    if (out_ < 0) return;
    pollfd p{out_, POLLIN, 0};
    while (poll(&p, 1, ms) > 0 && (p.revents & (POLLIN | POLLHUP))) {
      char buf[4096];
      ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) break;
      text_.append(buf, static_cast<size_t>(n));
      ms = 0;
    }
  }
  // Waits until a line starts with `prefix`; answers the rest of it.
  bool WaitLine(const std::string& prefix, Clock::time_point deadline, std::string* rest) {
    for (;;) {
      std::istringstream lines(text_);
      std::string line;
      while (std::getline(lines, line))
        if (line.rfind(prefix, 0) == 0) {
          *rest = line.substr(prefix.size());
          return true;
        }
      if (Clock::now() >= deadline || !Running()) {
        ReadAvailable(0);
        if (Clock::now() >= deadline) return false;
        if (!Running() && text_.find(prefix) == std::string::npos) return false;
      }
      ReadAvailable(50);
    }
  }
  const std::string& Output() const { return text_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int exitCode_ = -1;
  std::string text_;
};

bool RunTool(const std::vector<std::string>& argv, const std::string& display) {
  TChild tool(argv, {{"DISPLAY", display}}, false);
  return tool.Started() && tool.WaitExit(Clock::now() + std::chrono::seconds(5)) == 0;
}

bool ClickAt(const std::string& display, const std::string& xy) {
  std::istringstream in(xy);
  int x = 0, y = 0;
  in >> x >> y;
  return RunTool({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"},
                 display);
}

// Waits (bounded) until a visible window has exactly this title.
bool WaitWindow(const std::string& display, const std::string& title) {
  bool found =
      RunTool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, display);
  // Mapped is not yet drawn and listening: a moment for the first events.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  return found;
}

}  // namespace

// Our own Xvfb on a free display; empty Display() when none could start.
struct TXServer {
  std::unique_ptr<TChild> Process;
  std::string Display;
  TXServer() {
    for (int n = 91; n < 120 && Display.empty(); ++n) {
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
      auto x = std::make_unique<TChild>(std::vector<std::string>{"Xvfb", ":" + std::to_string(n), "-screen",
                                                                 "0", "1024x768x24", "-nolisten", "tcp"},
                                        std::map<std::string, std::string>{}, false);
      auto deadline = Clock::now() + std::chrono::seconds(5);
      while (x->Running() && !std::filesystem::exists(socket) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (x->Running() && std::filesystem::exists(socket)) {
        Display = ":" + std::to_string(n);
        Process = std::move(x);
      }
    }
  }
};

// Under the address sanitizer the demo's own leak check stays off: the display
// libraries below SDL keep allocations to the end; our code's leaks are
// checked by the unit tests.
std::string DemoAsanOptions() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return std::string(asan ? asan : "") + ":detect_leaks=0";
}

TEST(DemoE2E, AskButtonConfirmationAndClose) {
  TXServer x;
  const std::string& display = x.Display;
  if (display.empty())
    GTEST_SKIP() << "Xvfb cannot start (no free display or no Xvfb), so there is no X server to drive";

  std::string dir = std::filesystem::temp_directory_path() / ("velmora-e2e-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string shot = dir + "/demo-exit.png";
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  TChild demo({VELMORA_DEMO_PATH},
              {{"DISPLAY", display},
               {"VELMORA_BACKEND", "sdl"},
               {"VELMORA_E2E", "1"},
               {"VELMORA_SCREENSHOT_ON_EXIT", shot},
               {"ASAN_OPTIONS", DemoAsanOptions()}},
              true);
  ASSERT_TRUE(demo.Started());
  std::string ask, close, yes;
  ASSERT_TRUE(demo.WaitLine("button AskButton ", deadline, &ask)) << demo.Output();
  ASSERT_TRUE(demo.WaitLine("button CloseButton ", deadline, &close)) << demo.Output();
  // The positions are known before the X server has mapped the window: wait for it.
  ASSERT_TRUE(WaitWindow(display, "Velmora demo"));
  ASSERT_TRUE(ClickAt(display, ask));
  ASSERT_TRUE(demo.WaitLine("dialog-button YesButton ", deadline, &yes)) << demo.Output();
  ASSERT_TRUE(WaitWindow(display, "Confirm"));
  ASSERT_TRUE(ClickAt(display, yes));
  // The answer is in the label once the dialog is gone; then Close ends the demo.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(ClickAt(display, close));
  EXPECT_EQ(demo.WaitExit(deadline), 0) << demo.Output();
  EXPECT_NE(demo.Output().find("answer: Yes"), std::string::npos) << demo.Output();

  // The picture the demo left: the form, with the answer's text in dark pixels.
  TRgbImage image = DecodePng(ReadImageFile(shot), shot);
  EXPECT_EQ(image.Width, 576);
  EXPECT_EQ(image.Height, 230);
  int dark = 0;
  for (int y = 55; y < 100 && y < image.Height; ++y)
    for (int x = 16; x < 200 && x < image.Width; ++x) {
      const uint8_t* p = image.Row(y) + x * 3;
      if (p[0] < 0x60 && p[1] < 0x60 && p[2] < 0x60) ++dark;
    }
  EXPECT_GT(dark, 20);
  std::filesystem::remove_all(dir);
}

// The gallery opened from the demo in a real window and switched to the dark
// skin by a click on its selector; the demo closed from its own form, which
// the gallery does not cover; the gallery's last picture shows the dark
// skin's form colour.
TEST(DemoE2E, GallerySwitchesSkinInARealWindow) {
  TXServer x;
  const std::string& display = x.Display;
  if (display.empty())
    GTEST_SKIP() << "Xvfb cannot start (no free display or no Xvfb), so there is no X server to drive";
  std::string dir = std::filesystem::temp_directory_path() / ("velmora-gallery-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string shot = dir + "/gallery.png";
  const auto deadline = Clock::now() + std::chrono::seconds(25);
  TChild demo({VELMORA_DEMO_PATH},
              {{"DISPLAY", display},
               {"VELMORA_BACKEND", "sdl"},
               {"VELMORA_E2E", "1"},
               {"VELMORA_GALLERY_SHOT", shot},
               {"ASAN_OPTIONS", DemoAsanOptions()}},
              true);
  ASSERT_TRUE(demo.Started());
  std::string open, close, nightfall;
  ASSERT_TRUE(demo.WaitLine("button GalleryButton ", deadline, &open)) << demo.Output();
  ASSERT_TRUE(demo.WaitLine("button CloseButton ", deadline, &close)) << demo.Output();
  ASSERT_TRUE(WaitWindow(display, "Velmora demo"));
  ASSERT_TRUE(ClickAt(display, open));
  ASSERT_TRUE(demo.WaitLine("dialog-button Nightfall ", deadline, &nightfall)) << demo.Output();
  ASSERT_TRUE(WaitWindow(display, "Velmora gallery"));
  ASSERT_TRUE(ClickAt(display, nightfall));
  std::string selected;
  ASSERT_TRUE(demo.WaitLine("gallery-skin Nightfall", deadline, &selected)) << demo.Output();
  ASSERT_TRUE(ClickAt(display, close));
  EXPECT_EQ(demo.WaitExit(deadline), 0) << demo.Output();

  TRgbImage image = DecodePng(ReadImageFile(shot), shot);
  ASSERT_EQ(image.Width, 660);
  ASSERT_EQ(image.Height, 420);
  // Blue, green, red of the dark skin's form colour, low in the client area.
  const uint8_t* back = image.Row(400) + 600 * 3;
  EXPECT_EQ(back[0], 0x38);
  EXPECT_EQ(back[1], 0x31);
  EXPECT_EQ(back[2], 0x2E);
  std::filesystem::remove_all(dir);
}
}  // namespace velmora::test

namespace velmora::test {

// Without a display the demo renders its form on the headless desktop and
// writes the picture where it is told.
TEST(DemoE2E, HeadlessRunWritesThePicture) {
  std::string dir = std::filesystem::temp_directory_path() / ("velmora-headless-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  TChild demo({VELMORA_DEMO_PATH, "--headless-out", dir}, {{"VELMORA_BACKEND", "headless"}}, true);
  ASSERT_TRUE(demo.Started());
  EXPECT_EQ(demo.WaitExit(Clock::now() + std::chrono::seconds(20)), 0) << demo.Output();
  std::string path = dir + "/demo.png";
  EXPECT_NE(demo.Output().find(path), std::string::npos) << demo.Output();
  TRgbImage image = DecodePng(ReadImageFile(path), path);
  EXPECT_EQ(image.Width, 576);
  EXPECT_EQ(image.Height, 230);
  // Then the gallery once per skin, and once with skinning off.
  for (const char* skin : {"Daylight", "Nightfall", "TransSkin01", "Neutral__internal_", "none"}) {
    std::string gallery = dir + "/gallery-" + skin + ".png";
    EXPECT_TRUE(std::filesystem::exists(gallery)) << gallery << "\n" << demo.Output();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace velmora::test
