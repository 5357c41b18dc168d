// Random sequences of window operations and input, some of them made from
// inside handlers (destroying the window being painted or clicked): nothing
// may crash or leak windows, under the sanitizers too.
#include <random>

#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

// Both pointers refer to locals of the running test, so that Mischief, a plain function, draws
// from the same seeded sequence and picks from the same windows. They hold only until the end of
// the test's loop.
std::mt19937* gRng = nullptr;
std::vector<HWND>* gAll = nullptr;

// May return null, or a window that has died since the list was last swept.
HWND Pick() {
  if (gAll->empty()) return nullptr;
  return (*gAll)[(*gRng)() % gAll->size()];
}

// Now and then a handler destroys, moves or hides some window, itself included.
LRESULT Mischief(HWND h, UINT m, WPARAM w, LPARAM l) {
  // The message is tested first, so only these four draw a number, and about one in seven of them
  // acts.
  if ((m == WM_PAINT || m == WM_LBUTTONDOWN || m == WM_TIMER || m == WM_SIZE) && (*gRng)() % 7 == 0) {
    switch ((*gRng)() % 4) {
      case 0:
        DestroyWindow((*gRng)() % 2 ? h : Pick());
        break;
      case 1:
        MoveWindow(Pick(), int((*gRng)() % 300), int((*gRng)() % 300), 40, 40, true);
        break;
      case 2:
        ShowWindow(Pick(), (*gRng)() % 2 ? SW_HIDE : SW_SHOW);
        break;
      default:
        SetFocus(Pick());
        break;
    }
  }
  // Runs even if the window has just destroyed itself, so painting goes on with a dead handle,
  // which is one of the cases under test.
  return FillProc(h, m, w, l);
}

class RandomOpsTest : public WindowTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomOpsTest, NeverBreakTheWindowSystem) {
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = Mischief;
  wc.lpszClassName = "TestMischief";
  RegisterClass(wc);
  std::mt19937 rng(GetParam());
  std::vector<HWND> all;
  gRng = &rng;
  gAll = &all;
  int peak = 0;
  for (int step = 0; step < 3000; ++step) {
    // Windows also die inside handlers or with their parents, unseen by this list, so each step
    // begins by dropping dead handles.
    all.erase(std::remove_if(all.begin(), all.end(), [](HWND h) { return !IsWindow(h); }), all.end());
    const int op = int(rng() % 14);
    HWND target = Pick();
    const int x = int(rng() % 600), y = int(rng() % 400);
    switch (op) {
      case 0:
      case 1: {
        const bool child = target && rng() % 3 != 0;
        const DWORD style = child ? (WS_CHILD | WS_VISIBLE | (rng() % 2 ? WS_CLIPSIBLINGS : 0) |
                                     (rng() % 3 == 0 ? WS_BORDER | WS_VSCROLL : 0))
                                  : (rng() % 2 ? WS_OVERLAPPEDWINDOW | WS_VISIBLE : WS_POPUP | WS_VISIBLE);
        HWND h = CreateWindowEx(0, "TestMischief", "w", style, x % 300, y % 200, 20 + int(rng() % 200),
                                20 + int(rng() % 150), child ? target : nullptr, 0, nullptr);
        // Listed only after creation returns, so handlers that run during it cannot pick the new
        // window.
        if (h) {
          SetWindowLongPtr(h, GWLP_USERDATA, TColor(rng() & 0xFFFFFF));
          all.push_back(h);
        }
        break;
      }
      case 2:
        DestroyWindow(target);
        break;
      case 3:
        MoveWindow(target, x % 300, y % 300, 10 + x % 200, 10 + y % 200, true);
        break;
      case 4:
        InvalidateRect(target, nullptr, rng() % 2);
        break;
      case 5:
        // Sides of 1 to 50 pixels, so the region is not empty; about one time in three it is taken
        // off.
        SetWindowRgn(target, rng() % 3 ? CreateRectRgn(0, 0, x % 50 + 1, y % 50 + 1) : nullptr, true);
        break;
      case 6:
        Desk->Click(x, y);
        break;
      case 7:
        Desk->Drag(x, y, int(rng() % 600), int(rng() % 400), 3);
        break;
      case 8:
        SetTimer(target, rng() % 3, rng() % 20);
        break;
      case 9:
        Desk->Advance(int(rng() % 40));
        break;
      case 10:
        ShowWindow(target, int(rng() % 11));
        break;
      case 11:
        SendMessage(target, WM_SYSCOMMAND, (rng() % 2 ? SC_MAXIMIZE : SC_RESTORE));
        break;
      case 12:
        Desk->TypeText("a\t\r");
        break;
      default:
        // The new parent may be the target itself or one of its own descendants.
        SetParent(target, rng() % 2 ? Pick() : nullptr);
        break;
    }
    ProcessPendingMessages();
    peak = std::max(peak, WindowCount());
  }
  EXPECT_GE(peak, 10);  // the run did build up window trees
  gRng = nullptr;
  gAll = nullptr;
  ResetWindowSystem();
  EXPECT_EQ(WindowCount(), 0);
}

// Fixed seeds, so a failing run can be repeated.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomOpsTest, ::testing::Values(12345u, 1u, 2u, 3u, 4u, 5u));

}  // namespace
}  // namespace velmora::test
