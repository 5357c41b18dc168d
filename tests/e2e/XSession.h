#pragma once
// What the end-to-end tests need of a real X session: child processes, an
// Xvfb server of their own with a window manager (openbox, twm) or none,
// started without a race, and the X tools that look at it and drive it
// (xdotool, xprop, xwininfo). Every wait is on a condition with a deadline.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

using Clock = std::chrono::steady_clock;

// Waits until `done` answers true or `ms` pass, asking every 20 ms.
bool WaitFor(const std::function<bool()>& done, int ms);

// A child process with its stdout in a pipe; stopped when it goes out of scope.
class TChild {
 public:
  TChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
         bool captureOut);
  ~TChild();
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;
  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  bool Running();
  // Waits for the exit until the deadline; answers the exit code or -2.
  int WaitExit(Clock::time_point deadline);
  void Stop();
  // Reads what the child printed, waiting up to `ms`.
  void ReadAvailable(int ms);
  // Waits until a line starts with `prefix`; answers the rest of the first such line.
  bool WaitLine(const std::string& prefix, Clock::time_point deadline, std::string* rest);
  // Lines starting with `prefix` printed so far.
  int CountLines(const std::string& prefix);
  // Waits until more than `count` lines start with `prefix`.
  bool WaitMoreLines(const std::string& prefix, int count, int ms);
  const std::string& Output() const { return text_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int exitCode_ = -1;
  std::string text_;
};

enum class TWm { None, Openbox, Twm };
const char* WmName(TWm wm);

// An Xvfb server on a free display, with the window manager asked for
// running and ready. Ready() is false with a reason when it cannot be had.
class TXSession {
 public:
  explicit TXSession(TWm wm);
  ~TXSession();
  bool Ready() const { return !display_.empty() && reason_.empty(); }
  const std::string& Reason() const { return reason_; }
  const std::string& Display() const { return display_; }
  TWm Wm() const { return wm_; }

  // Runs an X tool on this display; answers its output, or nullopt when it
  // failed or took more than `ms`.
  std::optional<std::string> Tool(const std::vector<std::string>& argv, int ms = 5000) const;
  bool Do(const std::vector<std::string>& argv) const { return Tool(argv).has_value(); }

  // The visible client window with exactly this title, or 0.
  unsigned long FindWindow(const std::string& title) const;
  unsigned long WaitWindow(const std::string& title, int ms) const;
  struct TGeometry {
    int X = 0, Y = 0, Width = 0, Height = 0;
  };
  std::optional<TGeometry> Geometry(unsigned long id) const;
  std::string Property(unsigned long id, const std::string& name) const;  // xprop's line, "" when none
  std::string RootProperty(const std::string& name) const;
  unsigned long FocusWindow() const;  // xdotool getwindowfocus
  // Our windows from the bottom of the stack to the top (root's children,
  // or the window manager's stacking list when it keeps one).
  std::vector<unsigned long> Stacking() const;

  // What the X server shows at a point of the screen (0xRRGGBB), nullopt
  // when it cannot be read.
  std::optional<uint32_t> ScreenPixel(int x, int y) const;

  bool Click(int x, int y) const;
  // Presses at (x, y), moves by (dx, dy) in steps, releases.
  bool Drag(int x, int y, int dx, int dy) const;
  bool Key(const std::string& key) const;

 private:
  TWm wm_;
  std::string display_, reason_;
  std::unique_ptr<TChild> server_, manager_;
};

// What the X server on `display` shows at a screen point (0xRRGGBB), nullopt
// when it cannot be read (XPixel.cpp: Xlib's names stay out of the tests).
std::optional<uint32_t> ReadScreenPixel(const std::string& display, int x, int y);

// Under the address sanitizer the demo's own leak check stays off: the display
// libraries below SDL keep allocations to the end; our code's leaks are
// checked by the unit tests.
std::string DemoAsanOptions();

// The demo on a session, printing what it does (VELMORA_E2E).
std::unique_ptr<TChild> StartDemo(const TXSession& x, const std::map<std::string, std::string>& env = {},
                                  const std::vector<std::string>& args = {});
// The screen point printed for a button ("button NAME x y").
bool ButtonPoint(TChild& demo, const std::string& prefix, int* x, int* y, int ms = 15000);

}  // namespace velmora::test
