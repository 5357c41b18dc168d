// The headless desktop on its own: composition, shapes, the virtual clock
// and injected input.
#include <gtest/gtest.h>

#include "platform/backend/HeadlessFixture.h"

namespace velmora {
namespace {

std::vector<uint32_t> Solid(int w, int h, uint32_t rgb) {
  return std::vector<uint32_t>(size_t(w) * h, rgb);
}

void PresentSolid(THeadlessBackend& b, TNativeWindow w, int width, int height, uint32_t rgb) {
  auto px = Solid(width, height, rgb);
  TSurface32 s{reinterpret_cast<uint8_t*>(px.data()), width, height, width * 4};
  b.Present(w, s, {0, 0, width, height});
}

TEST(HeadlessBackend, ComposesWindowsBottomToTopOverTheDesktop) {
  THeadlessFixture desk;
  desk->SetDesktopColor(0x102030);
  TNativeWindow a = desk->CreateNativeWindow(Bounds(10, 10, 50, 50), 0);
  TNativeWindow b = desk->CreateNativeWindow(Bounds(40, 40, 50, 50), 0);
  PresentSolid(*desk.operator->(), a, 50, 50, 0xFF0000);
  PresentSolid(*desk.operator->(), b, 50, 50, 0x00FF00);
  EXPECT_EQ(desk->DesktopPixel(20, 20), 0x102030u);  // hidden windows do not show
  desk->ShowNativeWindow(a, true, false);
  desk->ShowNativeWindow(b, true, false);
  EXPECT_EQ(desk->DesktopPixel(20, 20), 0xFF0000u);
  EXPECT_EQ(desk->DesktopPixel(45, 45), 0x00FF00u);
  desk->RaiseNativeWindow(a);
  EXPECT_EQ(desk->DesktopPixel(45, 45), 0xFF0000u);
  EXPECT_EQ(desk->NativeWindowAt({45, 45}), a);
  // A shape lets the desktop and the window below show through.
  desk->SetNativeShape(a, {Rect(0, 0, 10, 10)});
  EXPECT_EQ(desk->DesktopPixel(45, 45), 0x00FF00u);
  EXPECT_EQ(desk->DesktopPixel(30, 30), 0x102030u);
  EXPECT_EQ(desk->NativeWindowAt({30, 30}), 0u);
  EXPECT_EQ(desk->NativeWindowAt({15, 15}), a);
  desk->DestroyNativeWindow(a);
  EXPECT_EQ(desk->DesktopPixel(15, 15), 0x102030u);
}

TEST(HeadlessBackend, PresentCopiesOnlyTheDirtyRectangle) {
  THeadlessFixture desk;
  TNativeWindow a = desk->CreateNativeWindow(Bounds(0, 0, 4, 4), 0);
  desk->ShowNativeWindow(a, true, false);
  PresentSolid(*desk.operator->(), a, 4, 4, 0x111111);
  auto px = Solid(4, 4, 0x222222);
  TSurface32 s{reinterpret_cast<uint8_t*>(px.data()), 4, 4, 16};
  desk->Present(a, s, Rect(1, 1, 2, 2));
  const TPixelImage shot = desk->ScreenshotWindow(a);
  EXPECT_EQ(shot.Pixel(1, 1), 0x222222u);
  EXPECT_EQ(shot.Pixel(2, 2), 0x111111u);
  EXPECT_EQ(desk->PresentCount(), 2);
}

TEST(HeadlessBackend, PresentRectsCopiesEachRectangleInOnePresent) {
  THeadlessFixture desk;
  TNativeWindow a = desk->CreateNativeWindow(Bounds(0, 0, 6, 6), 0);
  desk->ShowNativeWindow(a, true, false);
  PresentSolid(*desk.operator->(), a, 6, 6, 0x111111);
  auto px = Solid(6, 6, 0x222222);
  TSurface32 s{reinterpret_cast<uint8_t*>(px.data()), 6, 6, 24};
  // Overlapping and reaching outside the window are both fine.
  desk->PresentRects(a, s, {Rect(0, 0, 2, 1), Rect(1, 0, 3, 1), Rect(4, 4, 9, 9)});
  const TPixelImage shot = desk->ScreenshotWindow(a);
  const struct {
    int X, Y;
    uint32_t Expected;
  } cases[] = {{0, 0, 0x222222}, {2, 0, 0x222222}, {3, 0, 0x111111}, {0, 1, 0x111111},
               {3, 3, 0x111111}, {4, 4, 0x222222}, {5, 5, 0x222222}, {3, 5, 0x111111}};
  for (const auto& c : cases) EXPECT_EQ(shot.Pixel(c.X, c.Y), c.Expected) << c.X << "," << c.Y;
  EXPECT_EQ(desk->PresentCount(), 2);
}

// An attached surface is read when a picture is asked for: the presented
// box shows it as it is then, the rest keeps what was copied before, and
// taking the surface back (before its pixels go) keeps what it showed.
TEST(HeadlessBackend, PresentsFromAnAttachedSurfaceAreReadWhenAskedFor) {
  THeadlessFixture desk;
  TNativeWindow a = desk->CreateNativeWindow(Bounds(0, 0, 4, 4), 0);
  desk->ShowNativeWindow(a, true, false);
  PresentSolid(*desk.operator->(), a, 4, 4, 0x111111);
  auto px = Solid(4, 4, 0x222222);
  TSurface32 s{reinterpret_cast<uint8_t*>(px.data()), 4, 4, 16};
  desk->AttachSurface(a, &s);
  desk->Present(a, s, Rect(0, 0, 2, 2));
  px[0] = 0x333333;  // drawn after the present, before anyone looks
  EXPECT_EQ(desk->DesktopPixel(0, 0), 0x333333u);
  EXPECT_EQ(desk->DesktopPixel(1, 1), 0x222222u);
  EXPECT_EQ(desk->DesktopPixel(2, 2), 0x111111u);  // never presented from it
  px[5] = 0x444444;                                // after the picture was taken, not presented again
  EXPECT_EQ(desk->ScreenshotWindow(a).Pixel(1, 1), 0x222222u);
  desk->Present(a, s, Rect(1, 1, 2, 2));
  desk->AttachSurface(a, nullptr);
  px.assign(px.size(), 0x555555);  // the pixels the surface had are gone
  const TPixelImage shot = desk->ScreenshotWindow(a);
  EXPECT_EQ(shot.Pixel(1, 1), 0x444444u);
  EXPECT_EQ(shot.Pixel(0, 0), 0x333333u);
  EXPECT_EQ(shot.Pixel(3, 3), 0x111111u);
  // Another surface than the attached one is copied at once, as ever.
  desk->AttachSurface(a, &s);
  PresentSolid(*desk.operator->(), a, 4, 4, 0x666666);
  EXPECT_EQ(desk->DesktopPixel(3, 3), 0x666666u);
  EXPECT_EQ(desk->PresentCount(), 4);
}

TEST(HeadlessBackend, TheClockMovesOnlyWhenTold_StoppingAtDeadlines) {
  THeadlessFixture desk;
  const int64_t t0 = desk->Now();
  std::vector<int64_t> deadlines{t0 + 5, t0 + 12};
  std::vector<int64_t> pumped;
  desk->SetDeadlineQuery([&] { return deadlines.empty() ? int64_t(-1) : deadlines.front(); });
  desk->SetPump([&] {
    pumped.push_back(desk->Now());
    if (!deadlines.empty() && deadlines.front() <= desk->Now()) deadlines.erase(deadlines.begin());
  });
  EXPECT_EQ(desk->Now(), t0);
  desk->Advance(20);
  EXPECT_EQ(desk->Now(), t0 + 20);
  EXPECT_EQ(pumped, (std::vector<int64_t>{t0 + 5, t0 + 12, t0 + 20}));
}

TEST(HeadlessBackend, InjectedInputBecomesEventsWithTheShiftState) {
  THeadlessFixture desk;
  desk->KeyDown(0x10);  // shift
  desk->Click(5, 6);
  desk->TypeText("é");
  std::vector<TBackendEvent> evs;
  TBackendEvent ev;
  while (desk->PollEvent(ev)) evs.push_back(ev);
  ASSERT_EQ(evs.size(), 5u);  // key, move, down, up, text
  EXPECT_EQ(evs[0].Kind, TBackendEventKind::KeyDown);
  EXPECT_EQ(evs[1].Kind, TBackendEventKind::MouseMove);
  EXPECT_EQ(evs[2].Kind, TBackendEventKind::MouseDown);
  EXPECT_EQ(evs[2].ScreenPos, Point(5, 6));
  EXPECT_TRUE(evs[2].Modifiers & kModShift);
  EXPECT_EQ(evs[3].Kind, TBackendEventKind::MouseUp);
  EXPECT_EQ(evs[4].Kind, TBackendEventKind::TextInput);
  EXPECT_EQ(evs[4].Text, "é");
  EXPECT_FALSE(desk->WaitEvent(ev, -1));  // nothing more can come
}

TEST(HeadlessBackend, AnIdleScriptPlaysTheUser) {
  THeadlessFixture desk;
  int calls = 0;
  desk->SetIdleScript([&] {
    if (calls++) return false;
    desk->KeyDown(0x1B);
    return true;
  });
  TBackendEvent ev;
  ASSERT_TRUE(desk->WaitEvent(ev, -1));
  EXPECT_EQ(ev.Key, 0x1B);
  EXPECT_FALSE(desk->WaitEvent(ev, -1));
}

}  // namespace
}  // namespace velmora

#include "platform/base/Clipboard.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

TEST(HeadlessBackend, ScreenshotsBecomeBitmapsAndTheClipboardFollowsTheBackend) {
  THeadlessFixture desk;
  desk->SetDesktopColor(0x123456);
  auto bmp = ToBitmap(desk->ScreenshotDesktop());
  ASSERT_EQ(bmp->Width(), 800);
  const uint8_t* row = bmp->ScanLine(10);
  EXPECT_EQ(row[0], 0x56);  // blue, green, red
  EXPECT_EQ(row[1], 0x34);
  EXPECT_EQ(row[2], 0x12);
  Clipboard().SetAsText("copied");
  EXPECT_EQ(desk->GetClipboardText(), "copied");
  desk->SetClipboardText("from the desktop");
  EXPECT_EQ(Clipboard().AsText(), "from the desktop");
}

}  // namespace
}  // namespace velmora
