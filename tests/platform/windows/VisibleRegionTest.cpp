// What a window keeps of its visible region between paints: its box when it
// is one rectangle, nothing more when it is the window's own region where
// the window stands, a region of its own only when something hides a part
// of a shaped window. Each form clips a paint to the same pixels.
#include "WindowTestUtil.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/windows/Wnd_p.h"

namespace velmora::test {
namespace {

class VisibleRegionTest : public WindowTest {
 protected:
  HWND Top = MakeTop(100, 100, 200, 150, WS_POPUP | WS_VISIBLE, "TestFill");
  VisibleRegionTest() { SetWindowLongPtr(Top, GWLP_USERDATA, clWhite); }
  uint32_t At(int x, int y) {
    ProcessPendingMessages();
    return CaptureWindow(Top).Pixel(x, y);
  }
  static const wnd::TWnd& Kept(HWND h) { return *wnd::Find(h); }
};

TEST_F(VisibleRegionTest, EachFormKeepsOnlyWhatItNeeds) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  HWND plain = MakeChild(Top, 10, 10, 30, 30, clRed, style);
  HWND shaped = MakeChild(Top, 60, 10, 40, 40, clRed, style);
  // A diamond-ish shape: two offset bands.
  TOwnedRgn shape(0, 0, 20, 20);
  shape.Union(TRect{20, 20, 40, 40});
  SetWindowRgn(shaped, shape.Release(), true);
  EXPECT_EQ(At(15, 15), Rgb(clRed));
  EXPECT_EQ(Kept(plain).VisKind, SIMPLEREGION);
  EXPECT_FALSE(Kept(plain).VisCache) << "a rectangle is kept as its box";
  EXPECT_EQ(Kept(shaped).VisKind, COMPLEXREGION);
  EXPECT_TRUE(Kept(shaped).VisIsShape);
  EXPECT_FALSE(Kept(shaped).VisCache) << "the window's own region is not kept twice";
  EXPECT_EQ(At(65, 15), Rgb(clRed));
  EXPECT_EQ(At(95, 15), Rgb(clWhite)) << "outside the shape";
  EXPECT_EQ(At(95, 45), Rgb(clRed));

  // A sibling over a part of the shape: the rest is a region of its own.
  HWND over = MakeChild(Top, 55, 5, 12, 12, clLime, style);
  SetWindowPos(over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowLongPtr(shaped, GWLP_USERDATA, clBlue);
  InvalidateRect(shaped, nullptr, false);
  EXPECT_EQ(At(70, 20), Rgb(clBlue));
  EXPECT_EQ(At(62, 12), Rgb(clLime)) << "under the sibling";
  EXPECT_EQ(At(95, 15), Rgb(clWhite));
  EXPECT_FALSE(Kept(shaped).VisIsShape);
  EXPECT_TRUE(Kept(shaped).VisCache);

  // The sibling gone and the window moved: its own region again, where it stands now.
  DestroyWindow(over);
  SetWindowPos(shaped, nullptr, 120, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetWindowLongPtr(shaped, GWLP_USERDATA, clYellow);
  InvalidateRect(shaped, nullptr, false);
  EXPECT_EQ(At(125, 65), Rgb(clYellow));
  EXPECT_EQ(At(155, 95), Rgb(clYellow));
  EXPECT_EQ(At(155, 65), Rgb(clWhite));
  EXPECT_TRUE(Kept(shaped).VisIsShape);
  EXPECT_FALSE(Kept(shaped).VisCache);
  // A DC taken outside a paint clips to the same shape.
  HDC dc = GetDC(shaped);
  HBRUSH b = CreateSolidBrush(clFuchsia);
  FillRect(dc, {0, 0, 40, 40}, b);
  DeleteObject(b);
  ReleaseDC(shaped, dc);
  EXPECT_EQ(At(125, 65), Rgb(clFuchsia));
  EXPECT_EQ(At(155, 95), Rgb(clFuchsia));
  EXPECT_EQ(At(155, 65), Rgb(clWhite));
}

}  // namespace
}  // namespace velmora::test
