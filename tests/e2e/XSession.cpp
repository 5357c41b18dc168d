#include "XSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace velmora::test {

bool WaitFor(const std::function<bool()>& done, int ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// ---- child processes

TChild::TChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               bool captureOut) {
  int fds[2] = {-1, -1};
  if (captureOut && pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(captureOut ? fds[1] : devnull, 1);
    // The demo's errors join its output, so a failing test shows them.
    dup2(captureOut ? fds[1] : devnull, 2);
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

TChild::~TChild() {
  Stop();
  if (out_ >= 0) close(out_);
}

bool TChild::Running() {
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

int TChild::WaitExit(Clock::time_point deadline) {
  while (Running() && Clock::now() < deadline) ReadAvailable(20);
  ReadAvailable(0);
  return pid_ > 0 ? -2 : exitCode_;
}

void TChild::Stop() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  for (int i = 0; i < 50 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (Running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
}

void TChild::ReadAvailable(int ms) {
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

bool TChild::WaitLine(const std::string& prefix, Clock::time_point deadline, std::string* rest) {
  for (;;) {
    std::istringstream lines(text_);
    std::string line;
    while (std::getline(lines, line))
      if (line.rfind(prefix, 0) == 0) {
        if (rest) *rest = line.substr(prefix.size());
        return true;
      }
    if (Clock::now() >= deadline) return false;
    if (!Running()) {
      ReadAvailable(0);
      if (text_.find(prefix) == std::string::npos) return false;
      continue;
    }
    ReadAvailable(50);
  }
}

int TChild::CountLines(const std::string& prefix) {
  ReadAvailable(0);
  std::istringstream lines(text_);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) n += line.rfind(prefix, 0) == 0;
  return n;
}

bool TChild::WaitMoreLines(const std::string& prefix, int count, int ms) {
  return WaitFor([&] { return CountLines(prefix) > count; }, ms);
}

// ---- the X session

const char* WmName(TWm wm) {
  switch (wm) {
    case TWm::Openbox:
      return "openbox";
    case TWm::Twm:
      return "twm";
    default:
      return "no window manager";
  }
}

namespace {

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

unsigned long ParseId(const std::string& text) {
  try {
    return std::stoul(text, nullptr, 0);
  } catch (...) {
    return 0;
  }
}

// The value after `key` on the line of xwininfo's output that has it.
std::optional<int> Field(const std::string& text, const std::string& key) {
  const size_t at = text.find(key);
  if (at == std::string::npos) return std::nullopt;
  try {
    return std::stoi(text.substr(at + key.size()));
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

TXSession::TXSession(TWm wm) : wm_(wm) {
  for (const char* tool : {"Xvfb", "xdotool", "xprop", "xwininfo", "xdpyinfo"})
    if (!OnPath(tool)) {
      reason_ = std::string(tool) + " is not installed";
      return;
    }
  const char* wmProgram = wm == TWm::Openbox ? "openbox" : wm == TWm::Twm ? "twm" : nullptr;
  if (wmProgram && !OnPath(wmProgram)) {
    reason_ = std::string(wmProgram) + " is not installed";
    return;
  }
  for (int n = 91; n < 140 && display_.empty(); ++n) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
    auto x = std::make_unique<TChild>(std::vector<std::string>{"Xvfb", ":" + std::to_string(n), "-screen",
                                                               "0", "1024x768x24", "-nolisten", "tcp"},
                                      std::map<std::string, std::string>{}, false);
    display_ = ":" + std::to_string(n);
    // Ready once it holds the display (its lock names it) and a client can talk to it.
    auto ours = [&] {
      std::ifstream in(lock);
      long pid = 0;
      return in >> pid && pid == x->Pid();
    };
    if (WaitFor([&] { return !x->Running() || (ours() && Tool({"xdpyinfo"}, 2000).has_value()); }, 5000) &&
        x->Running()) {
      server_ = std::move(x);
    } else {
      display_.clear();  // taken by a server that started meanwhile, or broken: try the next
    }
  }
  if (display_.empty()) {
    reason_ = "Xvfb cannot start (no free display)";
    return;
  }
  const std::map<std::string, std::string> env{{"DISPLAY", display_}};
  if (wm == TWm::Openbox) {
    // openbox names itself on the root before it handles events; a window
    // mapped in that gap can hang. Its start-up command runs once it does.
    const std::string ready = (std::filesystem::temp_directory_path() /
                               ("velmora-openbox-" + std::to_string(getpid()) + display_.substr(1)))
                                  .string();
    std::filesystem::remove(ready);
    manager_ = std::make_unique<TChild>(
        std::vector<std::string>{"openbox", "--sm-disable", "--startup", "touch " + ready}, env, false);
    if (!WaitFor([&] { return std::filesystem::exists(ready); }, 10000)) reason_ = "openbox did not start";
    std::filesystem::remove(ready);
  } else if (wm == TWm::Twm) {
    manager_ = std::make_unique<TChild>(std::vector<std::string>{"twm"}, env, false);
    // twm has made its own windows once it manages the screen.
    auto hasChildren = [&] {
      auto out = Tool({"xwininfo", "-root", "-children"});
      return out && out->find("child") != std::string::npos && out->find(" 0 children") == std::string::npos;
    };
    if (!WaitFor(hasChildren, 10000)) reason_ = "twm did not start";
  }
}

TXSession::~TXSession() {
  manager_.reset();
  server_.reset();
}

std::optional<std::string> TXSession::Tool(const std::vector<std::string>& argv, int ms) const {
  TChild tool(argv, {{"DISPLAY", display_}}, true);
  if (!tool.Started()) return std::nullopt;
  if (tool.WaitExit(Clock::now() + std::chrono::milliseconds(ms)) != 0) return std::nullopt;
  return tool.Output();
}

unsigned long TXSession::FindWindow(const std::string& title) const {
  auto out = Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
  return out ? ParseId(*out) : 0;
}

unsigned long TXSession::WaitWindow(const std::string& title, int ms) const {
  unsigned long id = 0;
  WaitFor([&] { return (id = FindWindow(title)) != 0; }, ms);
  return id;
}

std::optional<TXSession::TGeometry> TXSession::Geometry(unsigned long id) const {
  auto out = Tool({"xwininfo", "-id", std::to_string(id)});
  if (!out) return std::nullopt;
  auto x = Field(*out, "Absolute upper-left X:"), y = Field(*out, "Absolute upper-left Y:");
  auto w = Field(*out, "Width:"), h = Field(*out, "Height:");
  if (!x || !y || !w || !h) return std::nullopt;
  return TGeometry{*x, *y, *w, *h};
}

std::string TXSession::Property(unsigned long id, const std::string& name) const {
  auto out = Tool({"xprop", "-id", std::to_string(id), name});
  if (!out || out->find("not found") != std::string::npos || out->find("no such atom") != std::string::npos)
    return "";
  return *out;
}

std::string TXSession::RootProperty(const std::string& name) const {
  auto out = Tool({"xprop", "-root", name});
  if (!out || out->find("not found") != std::string::npos || out->find("no such atom") != std::string::npos)
    return "";
  return *out;
}

unsigned long TXSession::FocusWindow() const {
  auto out = Tool({"xdotool", "getwindowfocus"});
  return out ? ParseId(*out) : 0;
}

std::vector<unsigned long> TXSession::Stacking() const {
  std::vector<unsigned long> ids;
  std::string list = RootProperty("_NET_CLIENT_LIST_STACKING");
  if (!list.empty()) {
    for (size_t at = list.find("0x"); at != std::string::npos; at = list.find("0x", at + 2))
      ids.push_back(ParseId(list.substr(at)));
    return ids;
  }
  // Without one, the root's own children: xwininfo lists the top first.
  auto out = Tool({"xwininfo", "-root", "-children"});
  if (!out) return ids;
  std::istringstream lines(*out);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t at = line.find("0x");
    if (at != std::string::npos && line.find("\"") != std::string::npos)
      ids.insert(ids.begin(), ParseId(line.substr(at)));
  }
  return ids;
}

std::optional<uint32_t> TXSession::ScreenPixel(int x, int y) const {
  return ReadScreenPixel(display_, x, y);
}

bool TXSession::Click(int x, int y) const {
  // xdotool's --sync waits for a motion event, which never comes when the
  // pointer is already there.
  auto at = Tool({"xdotool", "getmouselocation"});
  if (at && at->find("x:" + std::to_string(x) + " y:" + std::to_string(y) + " ") != std::string::npos)
    return Do({"xdotool", "click", "1"});
  return Do({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
}

bool TXSession::Drag(int x, int y, int dx, int dy) const {
  // A person's drag: press, a pause for the desktop to take it, moves in
  // steps, release.
  if (!Do({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "sleep", "0.05"})) return false;
  std::vector<std::string> argv{"xdotool", "mousedown", "1", "sleep", "0.15"};
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i) {
    const int px = x + dx * i / kSteps, py = y + dy * i / kSteps;
    for (const std::string& a : {std::string("mousemove"), std::to_string(px), std::to_string(py),
                                 std::string("sleep"), std::string("0.05")})
      argv.push_back(a);
  }
  for (const char* a : {"sleep", "0.1", "mouseup", "1"}) argv.push_back(a);
  return Do(argv);
}

bool TXSession::Key(const std::string& key) const {
  return Do({"xdotool", "key", key});
}

// ---- the demo

std::string DemoAsanOptions() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return std::string(asan ? asan : "") + ":detect_leaks=0";
}

std::unique_ptr<TChild> StartDemo(const TXSession& x, const std::map<std::string, std::string>& env,
                                  const std::vector<std::string>& args) {
  std::map<std::string, std::string> all{{"DISPLAY", x.Display()},
                                         {"VELMORA_BACKEND", "sdl"},
                                         {"VELMORA_E2E", "1"},
                                         {"ASAN_OPTIONS", DemoAsanOptions()}};
  for (auto& [k, v] : env) all[k] = v;
  // VELMORA_E2E_DEMO runs another build of the demo (an older one, to see a fault).
  const char* other = std::getenv("VELMORA_E2E_DEMO");
  std::vector<std::string> argv{other ? other : VELMORA_DEMO_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return std::make_unique<TChild>(argv, all, true);
}

bool ButtonPoint(TChild& demo, const std::string& prefix, int* x, int* y, int ms) {
  std::string rest;
  if (!demo.WaitLine(prefix + " ", Clock::now() + std::chrono::milliseconds(ms), &rest)) return false;
  std::istringstream in(rest);
  return static_cast<bool>(in >> *x >> *y);
}

}  // namespace velmora::test
