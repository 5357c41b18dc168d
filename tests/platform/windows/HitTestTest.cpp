// The window under a point among many children, against a plain search
// written here over the public calls: the same window for every point, also
// after children move, hide, change shape, restack or go.
#include <random>

#include "WindowTestUtil.h"

namespace velmora::test {
namespace {

bool InWindowShape(HWND h, TPoint screen) {
  TRect r;
  GetWindowRect(h, &r);
  if (!r.Contains(screen)) return false;
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  const bool shaped = GetWindowRgn(h, rgn) != ERROR;
  const bool in = !shaped || PtInRegion(rgn, screen.X - r.Left, screen.Y - r.Top);
  DeleteObject(rgn);
  return in;
}

// Top to bottom through the children whose client holds the point (these
// windows have no frames: the client is the window).
HWND PlainDeepest(HWND w, TPoint screen) {
  for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (IsWindowVisible(c) && IsWindowEnabled(c) && InWindowShape(c, screen)) return PlainDeepest(c, screen);
  return w;
}

class HitTestTest : public WindowTest {
 public:
  HWND Top = MakeTop(50, 40, 400, 300, WS_POPUP | WS_VISIBLE, "TestFill");
  std::mt19937 Rng{2024};
  std::vector<HWND> Kids;
  int Random(int n) { return int(Rng() % unsigned(n)); }
  // Mostly small children, some large, some reaching out of the client or
  // lying wholly outside it, some empty.
  TRect RandomBounds() {
    switch (Random(8)) {
      case 0:
        return Bounds(Random(400) - 100, Random(300) - 80, Random(300), Random(200));
      case 1:
        return Bounds(420 + Random(50), Random(300), 30, 30);
      case 2:
        return Bounds(Random(400), Random(300), 0, Random(20));
      default:
        return Bounds(Random(390), Random(290), 5 + Random(40), 5 + Random(40));
    }
  }
  void CheckEveryFewPixels(const char* stage) {
    int wrong = 0;
    for (int y = 30; y < 350; y += 3)
      for (int x = 40; x < 460; x += 3) {
        const TPoint p{x, y};
        const HWND expected = InWindowShape(Top, p) ? PlainDeepest(Top, p) : nullptr;
        wrong += WindowFromPoint(p) != expected;
      }
    EXPECT_EQ(wrong, 0) << stage;
  }
};

TEST_F(HitTestTest, ManyChildrenAnswerAsAPlainSearchDoes) {
  for (int i = 0; i < 300; ++i) {
    const TRect b = RandomBounds();
    HWND k = MakeChild(Top, b.Left, b.Top, b.Width(), b.Height(), clRed);
    if (Random(10) == 0) ShowWindow(k, SW_HIDE);
    if (Random(10) == 0) EnableWindow(k, false);
    if (Random(8) == 0) SetWindowRgn(k, CreateEllipticRgn(0, 0, b.Width(), b.Height()), false);
    Kids.push_back(k);
  }
  // A few children hold many children of their own.
  for (int i = 0; i < 3; ++i) {
    HWND holder = MakeChild(Top, 20 + i * 120, 150, 110, 110, clBlue);
    for (int j = 0; j < 40; ++j) MakeChild(holder, (j % 8) * 14, (j / 8) * 22, 12 + Random(6), 20, clLime);
  }
  CheckEveryFewPixels("as made");
  for (int i = 0; i < 40; ++i) {
    const TRect b = RandomBounds();
    MoveWindow(Kids[size_t(Random(int(Kids.size())))], b.Left, b.Top, b.Width(), b.Height(), false);
  }
  CheckEveryFewPixels("moved");
  for (int i = 0; i < 30; ++i) {
    HWND k = Kids[size_t(Random(int(Kids.size())))];
    switch (Random(4)) {
      case 0:
        ShowWindow(k, IsWindowVisible(k) ? SW_HIDE : SW_SHOW);
        break;
      case 1:
        EnableWindow(k, !IsWindowEnabled(k));
        break;
      case 2:
        SetWindowPos(k, Random(2) ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        break;
      default:
        SetWindowRgn(k, Random(2) ? nullptr : CreateRectRgn(0, 0, 10, 10), false);
        break;
    }
  }
  CheckEveryFewPixels("changed");
  for (int i = 0; i < 100; ++i) DestroyWindow(Kids[size_t(i * 3)]);
  CheckEveryFewPixels("after destroying a third");
}

}  // namespace
}  // namespace velmora::test
