// A full repaint of a 1280 x 800 form presented to a real window: with its
// controls (a grid of buttons and labels), and bare (what the present itself
// costs). The SDL backend runs on the display in DISPLAY, or on an Xvfb
// server of its own when there is none; without either the benchmarks are
// skipped. The label names the present path the backend chose (compare
// with SDL_FRAMEBUFFER_ACCELERATION=1, SDL's software GL on a machine
// without a graphics processor).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/backend/Backend.h"
#include "platform/controls/Controls.h"

namespace velmora {
namespace {

// An Xvfb server for the run when there is no display; stopped at exit.
pid_t gServer = 0;

void StopServer() {
  if (gServer > 0) {
    kill(gServer, SIGTERM);
    waitpid(gServer, nullptr, 0);
    gServer = 0;
  }
}

bool StartServer() {
  for (int n = 150; n < 180; ++n) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      continue;
    const std::string display = ":" + std::to_string(n);
    pid_t pid = fork();
    if (pid == 0) {
      execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid < 0) return false;
    for (int i = 0; i < 250 && !std::filesystem::exists(socket); ++i) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) return false;  // no Xvfb, or it failed
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!std::filesystem::exists(socket)) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return false;
    }
    gServer = pid;
    std::atexit(StopServer);
    setenv("DISPLAY", display.c_str(), 1);
    return true;
  }
  return false;
}

// The SDL backend on a display, made once; false when there is none.
bool RealDisplay() {
  static const bool ready = [] {
    if (!std::getenv("DISPLAY") && !StartServer()) return false;
    auto sdl = CreateSdlBackend();
    if (!sdl) return false;
    SetBackend(std::move(sdl));
    Application->Initialize();
    return true;
  }();
  return ready;
}

TForm* MakeForm(bool controls) {
  auto* form = new TForm(Application);
  form->SetPosition(poDesigned);
  form->SetBorderStyle(bsSingle);
  form->SetBounds(0, 0, 1280, 800);
  form->SetCaption(controls ? "Repaint with controls" : "Bare repaint");
  if (controls)
    for (int row = 0; row < 24; ++row)
      for (int col = 0; col < 12; ++col) {
        TControl* c = nullptr;
        if ((row + col) % 3 == 0) {
          c = new TLabel(form);
        } else {
          c = new TButton(form);
        }
        c->SetParent(form);
        c->SetBounds(12 + col * 104, 12 + row * 31, 96, 25);
        c->SetCaption("Item " + std::to_string(row * 12 + col));
      }
  form->Show();
  ProcessPendingMessages();
  return form;
}

void BM_RepaintPresented(benchmark::State& state) {
  if (!RealDisplay()) {
    state.SkipWithError("no display and no Xvfb: nothing to present to");
    return;
  }
  TForm* form = MakeForm(state.range(0) != 0);
  const HWND h = form->Handle();
  for (auto _ : state) {
    InvalidateRect(h, nullptr, true);
    UpdateWindow(h);
    FlushWindowSurfaces();
  }
  state.SetLabel(Backend().Describe());
  delete form;
  ProcessPendingMessages();
}
BENCHMARK(BM_RepaintPresented)->ArgName("controls")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
