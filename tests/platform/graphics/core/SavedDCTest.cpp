// A saved DC state comes back when its saver goes, also when the code in
// between raises or saved more states of its own; Restore brings it back early.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/graphics/SavedDC.h"
#include "platform/graphics/TCanvas.h"
#include "tests/platform/graphics/core/PixelTestUtil.h"

namespace velmora {
namespace {

using test::Grid;
using test::Rows;

class SavedDC : public ::testing::Test {
 protected:
  void SetUp() override {
    test::White(bmp, 6, 2);
    dc = bmp.Canvas().Handle();
  }
  // Fills everything the DC lets through, from its origin.
  void FillAll() { FillRect(dc, Rect(-10, -10, 10, 10), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); }
  TBitmap bmp;
  HDC dc = nullptr;
};

TEST_F(SavedDC, StateComesBackAtTheEndOfTheScopeAndWhenItRaises) {
  {
    TSavedDC saved(dc);
    EXPECT_TRUE(saved.Saved());
    IntersectClipRect(dc, 0, 0, 1, 1);
    SaveDC(dc);  // a save of the code in between, never restored by it
    SetViewportOrgEx(dc, 4, 0);
  }
  try {
    TSavedDC saved(dc);
    IntersectClipRect(dc, 0, 0, 1, 1);
    throw std::runtime_error("paint failed");
  } catch (const std::runtime_error&) {
  }
  FillAll();
  EXPECT_EQ(Grid(bmp, clBlack), Rows({"######", "######"}));
}

TEST_F(SavedDC, RestoreComesEarlyAndOnce) {
  TSavedDC outer(dc);
  IntersectClipRect(dc, 0, 0, 3, 2);
  {
    TSavedDC inner(dc);
    IntersectClipRect(dc, 0, 0, 1, 1);
    inner.Restore();
    EXPECT_FALSE(inner.Saved());
    FillAll();  // the outer clip only
    IntersectClipRect(dc, 0, 0, 2, 2);
  }
  // The inner saver had nothing left to restore: the clip set after its Restore stays.
  test::White(bmp, 6, 2);
  FillAll();
  EXPECT_EQ(Grid(bmp, clBlack), Rows({"##....", "##...."}));
  outer.Restore();
  FillAll();
  EXPECT_EQ(Grid(bmp, clBlack), Rows({"######", "######"}));
}

TEST_F(SavedDC, NoDCNothingSaved) {
  TSavedDC none(nullptr);
  EXPECT_FALSE(none.Saved());
  none.Restore();
}

// A bitmap's handle goes only when no DC holds it, selected or in a saved
// state: a DC drawing after a release never reaches the released pixels.
TEST(BitmapHandle, IsReleasedOnlyWhenNoDCHoldsIt) {
  TBitmap b, idle;
  test::White(b, 3, 1);
  test::White(idle, 3, 1);
  HDC dc = CreateCompatibleDC(nullptr);
  auto fill = [&] { FillRect(dc, Rect(0, 0, 3, 1), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); };
  SelectObject(dc, b.Handle());
  b.ReleaseHandle();
  SaveDC(dc);
  SelectObject(dc, idle.Handle());
  b.ReleaseHandle();  // still in the saved state
  RestoreDC(dc, -1);
  fill();
  EXPECT_EQ(Grid(b, clBlack), Rows({"###"}));
  test::White(b, 3, 1);
  SelectObject(dc, idle.Handle());
  b.ReleaseHandle();
  fill();
  EXPECT_EQ(Grid(b, clBlack), Rows({"..."}));
  EXPECT_EQ(Grid(idle, clBlack), Rows({"###"}));
  SelectObject(dc, b.Handle());  // a new handle, drawn through as the first
  test::White(b, 3, 1);
  fill();
  EXPECT_EQ(Grid(b, clBlack), Rows({"###"}));
  DeleteDC(dc);
}

}  // namespace
}  // namespace velmora
