// Our windows on real X desktops: under openbox, without a window manager
// and under twm, the demo's windows behave as the desktop's own. Focus and
// activation follow the window manager (no exchange of the activation, clicks
// delivered), keys go to the window that was dragged, windows size within
// their form's limits, a first click on an inactive window arrives, a modal
// dialog stays above its owner with the focus, positions do not creep, a
// skinned title drags its window and its skinned buttons maximise, restore
// and close it, and the present path suits the machine. Each test skips with its reason where
// Xvfb or the window manager is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

#include "XSession.h"

namespace velmora::test {
namespace {

constexpr int kWait = 10000;  // ms for anything the desktop should do at once

class Desktop : public ::testing::TestWithParam<TWm> {
 protected:
  void SetUp() override {
    x = std::make_unique<TXSession>(GetParam());
    if (!x->Ready()) GTEST_SKIP() << "no X session with " << WmName(GetParam()) << ": " << x->Reason();
    demo = StartDemo(*x);
    ASSERT_TRUE(demo->Started());
    ASSERT_TRUE(ButtonPoint(*demo, "button GalleryButton", &galleryButton.first, &galleryButton.second))
        << demo->Output();
    main = x->WaitWindow("Velmora demo", kWait);
    ASSERT_NE(main, 0u) << demo->Output();
    ASSERT_TRUE(demo->WaitLine("active Velmora demo", Deadline(), nullptr)) << demo->Output();
  }
  void TearDown() override {
    if (demo) demo->Stop();
  }
  static Clock::time_point Deadline() { return Clock::now() + std::chrono::milliseconds(kWait); }
  bool Ewmh() const { return GetParam() == TWm::Openbox; }

  // Opens the gallery from the main form and waits until it is the active window.
  unsigned long OpenGallery() {
    const int before = demo->CountLines("active Velmora gallery");
    if (!x->Click(galleryButton.first, galleryButton.second)) return 0;
    if (!demo->WaitMoreLines("active Velmora gallery", before, kWait)) return 0;
    return x->WaitWindow("Velmora gallery", kWait);
  }
  // The last line printed that starts with `prefix`.
  std::string LastLine(const std::string& prefix) {
    demo->CountLines(prefix);
    std::istringstream lines(demo->Output());
    std::string line, last;
    while (std::getline(lines, line))
      if (line.rfind(prefix, 0) == 0) last = line;
    return last;
  }
  // Waits until the window's geometry satisfies `ok`.
  bool WaitGeometry(unsigned long id, const std::function<bool(const TXSession::TGeometry&)>& ok) {
    return WaitFor(
        [&] {
          auto g = x->Geometry(id);
          return g && ok(*g);
        },
        kWait);
  }

  std::unique_ptr<TXSession> x;
  std::unique_ptr<TChild> demo;
  std::pair<int, int> galleryButton;
  unsigned long main = 0;
};

// A point on a window's caption, away from its buttons.
std::pair<int, int> CaptionPoint(const TXSession::TGeometry& g) {
  return {g.X + 120, g.Y + 12};
}

}  // namespace

// Opening a second window leaves the activation where the desktop put it: no
// exchange between the two windows (the window manager's active window changes
// a few times at most, and so does ours), and clicks in the new window arrive.
TEST_P(Desktop, ActivationSettlesAndClicksArrive) {
  const unsigned long gallery = OpenGallery();
  ASSERT_NE(gallery, 0u) << demo->Output();
  const int activations = demo->CountLines("active ");
  if (Ewmh()) {
    // One second of the window manager's active window, a line per change.
    TChild watch({"timeout", "1", "xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"},
                 {{"DISPLAY", x->Display()}}, true);
    watch.WaitExit(Clock::now() + std::chrono::seconds(5));
    int changes = 0;
    std::istringstream lines(watch.Output());
    std::string line;
    while (std::getline(lines, line)) ++changes;
    EXPECT_LT(changes, 10) << watch.Output();
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // time for an exchange to show
  }
  EXPECT_LE(demo->CountLines("active "), activations + 1) << demo->Output();
  EXPECT_EQ(LastLine("active "), "active Velmora gallery") << demo->Output();

  int nx = 0, ny = 0;
  ASSERT_TRUE(ButtonPoint(*demo, "dialog-button Nightfall", &nx, &ny)) << demo->Output();
  ASSERT_TRUE(x->Click(nx, ny));
  ASSERT_TRUE(demo->WaitLine("gallery-skin Nightfall", Deadline(), nullptr)) << demo->Output();
  int ox = 0, oy = 0;
  ASSERT_TRUE(ButtonPoint(*demo, "dialog-button OK", &ox, &oy)) << demo->Output();
  ASSERT_TRUE(x->Click(ox, oy));
  EXPECT_TRUE(demo->WaitLine("clicked OK", Deadline(), nullptr)) << demo->Output();
  // The native windows are still those first mapped: nothing re-created them.
  EXPECT_EQ(x->FindWindow("Velmora demo"), main);
  EXPECT_EQ(x->FindWindow("Velmora gallery"), gallery);
}

// Dragged by its caption the gallery moves (by the window manager, or by our
// own loop where there is none) and becomes the active window: Escape then
// reaches the gallery's Cancel button, not the main form's.
TEST_P(Desktop, KeysGoToTheDraggedWindow) {
  const unsigned long gallery = OpenGallery();
  ASSERT_NE(gallery, 0u) << demo->Output();
  // The main form becomes active first, by a click on its client area.
  auto mainAt = x->Geometry(main);
  ASSERT_TRUE(mainAt);
  const int before = demo->CountLines("active Velmora demo");
  ASSERT_TRUE(x->Click(mainAt->X + mainAt->Width - 30, mainAt->Y + mainAt->Height - 20));
  ASSERT_TRUE(demo->WaitMoreLines("active Velmora demo", before, kWait)) << demo->Output();

  auto start = x->Geometry(gallery);
  ASSERT_TRUE(start);
  const auto [cx, cy] = CaptionPoint(*start);
  const int activeBefore = demo->CountLines("active Velmora gallery");
  ASSERT_TRUE(x->Drag(cx, cy, 60, 40));
  EXPECT_TRUE(WaitGeometry(gallery, [&](const auto& g) {
    return g.X == start->X + 60 && g.Y == start->Y + 40;
  })) << "the gallery did not follow the drag";
  ASSERT_TRUE(demo->WaitMoreLines("active Velmora gallery", activeBefore, kWait)) << demo->Output();
  if (Ewmh()) {
    EXPECT_TRUE(WaitFor([&] { return x->FocusWindow() == gallery; }, kWait));
  }

  ASSERT_TRUE(x->Key("Escape"));
  EXPECT_TRUE(demo->WaitLine("clicked Cancel", Deadline(), nullptr)) << demo->Output();
  EXPECT_EQ(demo->CountLines("clicked CloseButton"), 0) << demo->Output();
  EXPECT_TRUE(demo->Running());
}

// The gallery is sizable within its limits (no equal minimum and maximum);
// its corner sizes it, by the window manager or by our own loop. The main
// form, of fixed size, tells the desktop so.
TEST_P(Desktop, WindowsSizeWithinTheirLimits) {
  const std::string fixed = x->Property(main, "WM_NORMAL_HINTS");
  EXPECT_NE(fixed.find("minimum size: 576 by 249"), std::string::npos) << fixed;
  EXPECT_NE(fixed.find("maximum size: 576 by 249"), std::string::npos) << fixed;

  const unsigned long gallery = OpenGallery();
  ASSERT_NE(gallery, 0u) << demo->Output();
  const std::string hints = x->Property(gallery, "WM_NORMAL_HINTS");
  EXPECT_NE(hints.find("minimum size: 112 by 27"), std::string::npos) << hints;
  EXPECT_EQ(hints.find("maximum size: 660 by 420"), std::string::npos) << hints;
  if (Ewmh()) {
    const std::string actions = x->Property(gallery, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_NE(actions.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << actions;
  }
  auto start = x->Geometry(gallery);
  ASSERT_TRUE(start);
  ASSERT_TRUE(x->Drag(start->X + start->Width - 2, start->Y + start->Height - 2, 50, 30));
  EXPECT_TRUE(WaitGeometry(gallery, [&](const auto& g) {
    return g.Width == start->Width + 50 && g.Height == start->Height + 30 && g.X == start->X;
  })) << "the corner drag did not size the gallery";
}

// The first click on an inactive window is delivered after it activates it,
// also when the pointer moves a little while the button is down: with the
// gallery just opened and active, one press, move and release on the main
// form's Close button ends the demo.
TEST_P(Desktop, FirstClickOnAnInactiveWindowArrives) {
  ASSERT_NE(OpenGallery(), 0u) << demo->Output();
  int cx = 0, cy = 0;
  ASSERT_TRUE(ButtonPoint(*demo, "button CloseButton", &cx, &cy));
  ASSERT_TRUE(x->Drag(cx, cy, 4, 3));
  EXPECT_TRUE(demo->WaitLine("clicked CloseButton", Deadline(), nullptr)) << demo->Output();
  EXPECT_EQ(demo->WaitExit(Deadline()), 0) << demo->Output();
}

// A modal dialog is transient for its owner and modal; a click on the owner
// leaves it above the owner and with the focus.
TEST_P(Desktop, ModalDialogStaysAboveItsOwner) {
  int ax = 0, ay = 0;
  ASSERT_TRUE(ButtonPoint(*demo, "button AskButton", &ax, &ay));
  ASSERT_TRUE(x->Click(ax, ay));
  int yx = 0, yy = 0;
  ASSERT_TRUE(ButtonPoint(*demo, "dialog-button YesButton", &yx, &yy)) << demo->Output();
  const unsigned long dialog = x->WaitWindow("Confirm", kWait);
  ASSERT_NE(dialog, 0u);
  std::ostringstream owner;
  owner << std::hex << "0x" << main;
  const std::string transient = x->Property(dialog, "WM_TRANSIENT_FOR");
  EXPECT_NE(transient.find(owner.str()), std::string::npos) << transient;
  if (Ewmh()) {
    const std::string state = x->Property(dialog, "_NET_WM_STATE");
    EXPECT_NE(state.find("_NET_WM_STATE_MODAL"), std::string::npos) << state;
  }
  ASSERT_TRUE(WaitFor([&] { return x->FocusWindow() == dialog; }, kWait))
      << "focus " << x->FocusWindow() << ", dialog " << dialog << ", owner " << main;

  // A click on the owner, away from the dialog.
  auto mainAt = x->Geometry(main);
  ASSERT_TRUE(mainAt);
  ASSERT_TRUE(x->Click(mainAt->X + 30, mainAt->Y + 40));
  ASSERT_TRUE(x->Click(mainAt->X + 30, mainAt->Y + 40));
  EXPECT_TRUE(WaitFor(
      [&] {
        auto stack = x->Stacking();
        auto d = std::find(stack.begin(), stack.end(), dialog),
             m = std::find(stack.begin(), stack.end(), main);
        return d != stack.end() && m != stack.end() && d > m && x->FocusWindow() == dialog;
      },
      kWait))
      << "focus " << x->FocusWindow() << ", dialog " << dialog;
  EXPECT_EQ(LastLine("active "), "active Confirm") << demo->Output();
  ASSERT_TRUE(x->Click(yx, yy));
  EXPECT_TRUE(WaitFor([&] { return x->FindWindow("Confirm") == 0; }, kWait));
}

// Forms whose windows their first Show makes appear where they are placed,
// and the native window is where the form believes it is: the main form and
// the platform page centred on the screen, the gallery where it was designed.
TEST_P(Desktop, FormsAppearWhereTheyArePlaced) {
  // The bounds the demo printed for the form of this caption when it became active.
  auto formBounds = [&](const std::string& caption) -> std::optional<TXSession::TGeometry> {
    demo->CountLines("form-bounds ");  // reads what the demo printed so far
    std::istringstream in(demo->Output());
    std::optional<TXSession::TGeometry> found;
    for (std::string line; std::getline(in, line);) {
      TXSession::TGeometry g;
      std::istringstream fields(line);
      std::string word, title;
      if (fields >> word >> g.X >> g.Y >> g.Width >> g.Height && word == "form-bounds" &&
          std::getline(fields >> std::ws, title) && title == caption)
        found = g;
    }
    return found;
  };
  auto same = [](const TXSession::TGeometry& a, const TXSession::TGeometry& b) {
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
  };
  auto centred = [](int w, int h) { return TXSession::TGeometry{(1024 - w) / 2, (768 - h) / 2, w, h}; };
  auto check = [&](unsigned long id, const std::string& caption, const TXSession::TGeometry& expected) {
    SCOPED_TRACE(caption);
    const auto ours = formBounds(caption);
    ASSERT_TRUE(ours) << demo->Output();
    EXPECT_TRUE(same(*ours, expected))
        << "placed at " << ours->X << "," << ours->Y << " " << ours->Width << "x" << ours->Height;
    EXPECT_TRUE(WaitGeometry(id, [&](const auto& g) { return same(g, *ours); }))
        << "the window lies elsewhere than its form says";
  };
  check(main, "Velmora demo", centred(576, 249));
  const unsigned long gallery = OpenGallery();
  ASSERT_NE(gallery, 0u) << demo->Output();
  check(gallery, "Velmora gallery", {40, 40, 660, 420});
  // A click on the main form's uncovered corner brings it above the gallery.
  auto mainAt = x->Geometry(main);
  ASSERT_TRUE(mainAt);
  const int mainActive = demo->CountLines("active Velmora demo");
  ASSERT_TRUE(x->Click(mainAt->X + mainAt->Width - 30, mainAt->Y + mainAt->Height - 20));
  ASSERT_TRUE(demo->WaitMoreLines("active Velmora demo", mainActive, kWait)) << demo->Output();
  int px = 0, py = 0;
  ASSERT_TRUE(ButtonPoint(*demo, "button PlatformButton", &px, &py)) << demo->Output();
  const int before = demo->CountLines("active Velmora platform controls: menus and more");
  ASSERT_TRUE(x->Click(px, py));
  ASSERT_TRUE(demo->WaitMoreLines("active Velmora platform controls: menus and more", before, kWait))
      << demo->Output();
  const unsigned long page = x->WaitWindow("Velmora platform controls: menus and more", kWait);
  ASSERT_NE(page, 0u) << demo->Output();
  check(page, "Velmora platform controls: menus and more", centred(640, 480));
}

// The gallery's frame and title are the skin's: its caption drags the window
// (through the window manager where there is one), its skinned maximise
// button maximises and restores it, its skinned close button closes it. The
// demo prints each title button's place from the window's top-right corner.
TEST_P(Desktop, SkinnedTitleDragsMaximisesRestoresAndCloses) {
  const unsigned long gallery = OpenGallery();
  ASSERT_NE(gallery, 0u) << demo->Output();
  std::string maxAt, closeAt;
  ASSERT_TRUE(demo->WaitLine("title-button Maximize ", Deadline(), &maxAt)) << demo->Output();
  ASSERT_TRUE(demo->WaitLine("title-button Close ", Deadline(), &closeAt)) << demo->Output();
  auto titleButton = [](const TXSession::TGeometry& g, const std::string& at) {
    std::istringstream in(at);
    int fromRight = 0, y = 0;
    in >> fromRight >> y;
    return std::pair<int, int>{g.X + g.Width - fromRight, g.Y + y};
  };
  const auto start = x->Geometry(gallery);
  ASSERT_TRUE(start);
  ASSERT_TRUE(x->Drag(start->X + 250, start->Y + 11, 60, 40));
  EXPECT_TRUE(WaitGeometry(gallery, [&](const auto& g) {
    return g.X == start->X + 60 && g.Y == start->Y + 40;
  })) << demo->Output();
  const auto moved = x->Geometry(gallery);
  ASSERT_TRUE(moved);
  const auto [mx, my] = titleButton(*moved, maxAt);
  ASSERT_TRUE(x->Click(mx, my));
  EXPECT_TRUE(WaitGeometry(gallery, [&](const auto& g) { return g.Width > start->Width + 100; }))
      << demo->Output();
  const auto maximised = x->Geometry(gallery);
  ASSERT_TRUE(maximised);
  const auto [rx, ry] = titleButton(*maximised, maxAt);
  ASSERT_TRUE(x->Click(rx, ry));
  EXPECT_TRUE(WaitGeometry(gallery, [&](const auto& g) {
    return g.X == moved->X && g.Y == moved->Y && g.Width == start->Width && g.Height == start->Height;
  })) << demo->Output();
  const auto restored = x->Geometry(gallery);
  ASSERT_TRUE(restored);
  const auto [cx, cy] = titleButton(*restored, closeAt);
  ASSERT_TRUE(x->Click(cx, cy));
  EXPECT_TRUE(WaitFor([&] { return x->FindWindow("Velmora gallery") == 0; }, kWait)) << demo->Output();
}

// A quick click on the skinned caption leaves the gallery where it is, even
// as the pointer moves on (a window manager asked to move it on the press
// must not wait for a release that has already come). A double click
// maximises it into the work area, another brings it back where it was;
// with a window manager the two presses reach it only as the starts of two
// moves.
TEST_P(Desktop, ClicksOnTheSkinnedTitleMaximiseAndRestoreWithoutMovingIt) {
  const unsigned long gallery = OpenGallery();
  ASSERT_NE(gallery, 0u) << demo->Output();
  const auto start = x->Geometry(gallery);
  ASSERT_TRUE(start);
  const auto [qx, qy] = CaptionPoint(*start);
  ASSERT_TRUE(x->Do({"xdotool", "mousemove", "--sync", std::to_string(qx + 40), std::to_string(qy), "sleep",
                     "0.1", "click", "1", "sleep", "0.2", "mousemove", std::to_string(qx + 200),
                     std::to_string(qy + 150), "sleep", "0.3"}));
  const auto after = x->Geometry(gallery);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->X, start->X);
  EXPECT_EQ(after->Y, start->Y);
  auto doubleClick = [&](const TXSession::TGeometry& g) {
    const auto [cx, cy] = CaptionPoint(g);
    return x->Do({"xdotool", "mousemove", "--sync", std::to_string(cx), std::to_string(cy), "sleep", "0.1",
                  "click", "--repeat", "2", "--delay", "80", "1"});
  };
  ASSERT_TRUE(doubleClick(*start));
  EXPECT_TRUE(WaitGeometry(gallery, [&](const auto& g) { return g.Width > start->Width + 100; }))
      << demo->Output();
  const auto maximised = x->Geometry(gallery);
  ASSERT_TRUE(maximised);
  ASSERT_TRUE(doubleClick(*maximised));
  EXPECT_TRUE(WaitGeometry(gallery, [&](const auto& g) {
    return g.X == start->X && g.Y == start->Y && g.Width == start->Width && g.Height == start->Height;
  })) << demo->Output();
}

INSTANTIATE_TEST_SUITE_P(Desktops, Desktop, ::testing::Values(TWm::None, TWm::Openbox),
                         [](const auto& info) { return info.param == TWm::None ? "NoWm" : "Openbox"; });

// Under twm, which places a window's frame where its client was asked to go,
// positions stay put: after the window appears and after it is dragged.
class DesktopTwm : public Desktop {};

TEST_P(DesktopTwm, PositionsDoNotCreep) {
  auto first = x->Geometry(main);
  ASSERT_TRUE(first);
  // A window that creeps moves by the title height on every move event: a
  // few of them would show within this time.
  auto steady = [&](const TXSession::TGeometry& at) {
    for (int i = 0; i < 5; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      auto now = x->Geometry(main);
      if (!now || now->X != at.X || now->Y != at.Y) return false;
    }
    return true;
  };
  EXPECT_TRUE(steady(*first));
  const auto [cx, cy] = CaptionPoint(*first);
  ASSERT_TRUE(x->Drag(cx, cy, 30, 20));
  EXPECT_TRUE(
      WaitGeometry(main, [&](const auto& g) { return g.X == first->X + 30 && g.Y == first->Y + 20; }));
  auto moved = x->Geometry(main);
  ASSERT_TRUE(moved);
  EXPECT_TRUE(steady(*moved));
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopTwm, ::testing::Values(TWm::Twm),
                         [](const auto&) { return std::string("Twm"); });

// Without a graphics processor the windows present through the X server's
// own images rather than software GL.
TEST(DesktopPresent, PathSuitsTheMachine) {
  TXSession x(TWm::None);
  if (!x.Ready()) GTEST_SKIP() << "no X session: " << x.Reason();
  auto demo = StartDemo(x);
  std::string backend;
  ASSERT_TRUE(demo->WaitLine("backend ", Clock::now() + std::chrono::seconds(10), &backend))
      << demo->Output();
  std::error_code ec;
  bool gpu = false;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) gpu = gpu || !e.path().empty();
  if (!gpu) {
    EXPECT_NE(backend.find("present=framebuffer"), std::string::npos) << backend;
  }
  EXPECT_NE(backend.find("driver=x11"), std::string::npos) << backend;
}

}  // namespace velmora::test
