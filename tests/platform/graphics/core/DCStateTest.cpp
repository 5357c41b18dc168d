// Device context state: origins, clipping, SaveDC/RestoreDC, selection and the
// canvas staying in step with its DC.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/graphics/TCanvas.h"
#include "tests/platform/graphics/core/PixelTestUtil.h"

namespace velmora {
namespace {

using test::Grid;
using test::Px;
using test::Rows;

class DCState : public ::testing::Test {
 protected:
  void SetUp() override {
    test::White(bmp, 8, 6);
    dc = bmp.Canvas().Handle();
    black = CreateSolidBrush(clBlack);
  }
  void TearDown() override { DeleteObject(black); }
  void FillAll() { FillRect(dc, Rect(-100, -100, 100, 100), black); }
  std::string G() const { return Grid(bmp, clBlack); }
  TBitmap bmp;
  HDC dc = nullptr;
  HBRUSH black = nullptr;
};

TEST_F(DCState, ViewportOriginMovesDrawing) {
  TPoint old;
  SetViewportOrgEx(dc, 2, 1, &old);
  EXPECT_EQ(old, TPoint{});
  FillRect(dc, Rect(0, 0, 2, 2), black);
  OffsetViewportOrgEx(dc, 3, 0);
  SetPixel(dc, 0, 0, clBlack);
  TPoint now;
  GetViewportOrgEx(dc, &now);
  EXPECT_EQ(now, (TPoint{5, 1}));
  EXPECT_EQ(G(), Rows({"........", "..##.#..", "..##....", "........", "........", "........"}));
}

TEST_F(DCState, IntersectAndExcludeClipRectangles) {
  IntersectClipRect(dc, 1, 1, 7, 5);
  ExcludeClipRect(dc, 3, 2, 5, 4);
  FillAll();
  EXPECT_EQ(G(), Rows({"........", ".######.", ".##..##.", ".##..##.", ".######.", "........"}));
  TRect box;
  EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
  EXPECT_EQ(box, Rect(1, 1, 7, 5));
  EXPECT_FALSE(PtVisible(dc, 3, 2));
  EXPECT_TRUE(PtVisible(dc, 2, 2));
  // Clipping to an area off the surface leaves nothing to paint.
  EXPECT_EQ(IntersectClipRect(dc, 20, 20, 30, 30), NULLREGION);
  EXPECT_FALSE(RectVisible(dc, Rect(0, 0, 8, 6)));
}

TEST_F(DCState, ClipRegionIsInDeviceUnitsAndClipRectsLogical) {
  SetViewportOrgEx(dc, 2, 0);
  HRGN rgn = CreateRectRgn(0, 0, 4, 6);  // device pixels: columns 0..3
  SelectClipRgn(dc, rgn);
  DeleteObject(rgn);                   // the DC keeps its own copy
  IntersectClipRect(dc, 1, 0, 10, 6);  // logical: device columns 3 and up
  FillAll();
  EXPECT_EQ(G(), Rows({"...#....", "...#....", "...#....", "...#....", "...#....", "...#...."}));
  TRect box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, Rect(1, 0, 2, 6));  // logical
  SelectClipRgn(dc, nullptr);
  GetClipBox(dc, &box);
  EXPECT_EQ(box, Rect(-2, 0, 6, 6));  // the whole surface
}

TEST_F(DCState, SaveAndRestoreBringBackOriginClipAndObjects) {
  HPEN red = CreatePen(PS_SOLID, 1, clRed);
  HPEN old = SelectObject(dc, red);
  EXPECT_EQ(SaveDC(dc), 1);
  SetViewportOrgEx(dc, 3, 3);
  IntersectClipRect(dc, 0, 0, 1, 1);
  SelectObject(dc, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
  SetBkMode(dc, TRANSPARENT);
  EXPECT_EQ(SaveDC(dc), 2);
  SetViewportOrgEx(dc, 0, 0);
  EXPECT_TRUE(RestoreDC(dc, -1));
  FillAll();
  EXPECT_EQ(Px(bmp, 3, 3), clBlack);
  EXPECT_EQ(Px(bmp, 4, 3), clWhite);
  EXPECT_TRUE(RestoreDC(dc, 1));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetCurrentObject(dc, GdiKind::Pen), red);
  TPoint org;
  GetViewportOrgEx(dc, &org);
  EXPECT_EQ(org, TPoint{});
  test::White(bmp, 8, 6);
  FillAll();
  EXPECT_EQ(Px(bmp, 7, 5), clBlack);  // the clip is gone
  EXPECT_FALSE(RestoreDC(dc, 1));     // nothing saved any more
  SelectObject(dc, old);
  DeleteObject(red);
}

// What a restore brings back decides the clip: the user clip of the saved
// state (none, or one), within the system clip; and for a memory DC the
// bitmap it had, with that bitmap's bounds.
TEST_F(DCState, RestoreBringsBackTheClipOfTheSavedState) {
  struct Case {
    const char* name;
    bool clipBeforeSave;
    bool clipAfterSave;
    int paintedColumns;  // of 8, in the system clip's 6
  };
  const Case cases[] = {
      {"no clip either side", false, false, 6},
      {"clip set after the save", false, true, 6},
      {"clip removed after the save", true, false, 2},
      {"another clip after the save", true, true, 2},
  };
  for (const Case& k : cases) {
    std::vector<uint8_t> bits(8 * 2 * 4, 0);
    HRGN system = CreateRectRgn(0, 0, 6, 2);
    HDC win = CreateSurfaceDC({bits.data(), 8, 2, 32, 4}, {}, system);
    DeleteObject(system);
    HRGN two = CreateRectRgn(0, 0, 2, 2);
    if (k.clipBeforeSave) SelectClipRgn(win, two);
    HBRUSH red = CreateSolidBrush(clRed);
    FillRect(win, Rect(0, 0, 1, 1), red);  // the clip in use before the save
    SaveDC(win);
    if (k.clipAfterSave) IntersectClipRect(win, 7, 0, 8, 2);
    if (k.clipBeforeSave && !k.clipAfterSave) SelectClipRgn(win, nullptr);
    FillRect(win, Rect(0, 0, 8, 2), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RestoreDC(win, -1);
    FillRect(win, Rect(0, 0, 8, 2), red);
    DeleteObject(red);
    DeleteObject(two);
    DeleteDC(win);
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(bits[size_t(x) * 4 + 2] == 255, x < k.paintedColumns) << k.name << " column " << x;
  }
  // A memory DC gets its bitmap back, with that bitmap's bounds.
  TBitmap big(8, 2), small(2, 2);
  HDC mem = CreateCompatibleDC(nullptr);
  SelectObject(mem, big.Handle());
  FillRect(mem, Rect(0, 0, 1, 1), static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SaveDC(mem);
  SelectObject(mem, small.Handle());
  FillRect(mem, Rect(0, 0, 8, 2), static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RestoreDC(mem, -1);
  HBRUSH lime = CreateSolidBrush(clLime);
  FillRect(mem, Rect(0, 0, 8, 2), lime);
  DeleteObject(lime);
  DeleteDC(mem);
  EXPECT_EQ(Px(big, 7, 1), clLime);
  EXPECT_EQ(Px(small, 1, 1), clWhite);
}

// DCs are reused after DeleteDC: whatever the last one was left with, every
// new DC starts in the state of a new one.
TEST_F(DCState, NewDCsStartFreshWhateverEarlierOnesWereLeftWith) {
  HPEN pen = CreatePen(PS_SOLID, 3, clRed);
  HBRUSH brush = CreateSolidBrush(clRed);
  for (int round = 0; round < 3; ++round) {
    {
      auto source = std::make_unique<TBitmap>(4, 4);
      HDC mem = CreateCompatibleDC(nullptr);
      SelectObject(mem, source->Handle());
      SaveDC(mem);
      HRGN shape = CreateEllipticRgn(0, 0, 5, 4);
      HDC used = CreateSurfaceDC(bmp.Surface(), {2, 1}, shape);  // its system clip must not stay
      DeleteObject(shape);
      SelectObject(used, pen);
      SelectObject(used, brush);
      SetBkMode(used, TRANSPARENT);
      SetTextColor(used, clRed);
      SetViewportOrgEx(used, 3, 3);
      IntersectClipRect(used, 0, 0, 1, 1);
      SaveDC(used);
      DeleteDC(used);
      DeleteDC(mem);
    }  // the bitmap once selected dies after its DC: nothing refers to it any more
    HDC fresh = CreateSurfaceDC(bmp.Surface());
    HDC mem = CreateCompatibleDC(nullptr);
    for (HDC dc : {fresh, mem}) {
      EXPECT_EQ(GetBkMode(dc), OPAQUE);
      EXPECT_EQ(GetTextColor(dc), clBlack);
      EXPECT_EQ(GetCurrentObject(dc, GdiKind::Pen), GetStockObject(BLACK_PEN));
      EXPECT_EQ(GetCurrentObject(dc, GdiKind::Brush), GetStockObject(WHITE_BRUSH));
      EXPECT_EQ(GetCurrentObject(dc, GdiKind::Bitmap), nullptr);
      TPoint org{9, 9};
      GetViewportOrgEx(dc, &org);
      EXPECT_EQ(org, TPoint{});
      HRGN clip = CreateRectRgn(0, 0, 0, 0);
      EXPECT_EQ(GetClipRgn(dc, clip), 0);
      DeleteObject(clip);
      EXPECT_EQ(SaveDC(dc), 1);  // nothing saved before
    }
    EXPECT_EQ(GetDCDeviceOrigin(fresh), TPoint{});
    test::White(bmp, 8, 6);
    FillRect(fresh, Rect(0, 0, 8, 6), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(G(), Rows({"########", "########", "########", "########", "########", "########"}));
    DeleteDC(fresh);
    DeleteDC(mem);
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

// A window DC draws in its system clip within the surface, and within its
// own clip when it has one, whichever way the clip was set and given back.
TEST_F(DCState, AWindowDCDrawsInItsSystemClipAndItsOwnClip) {
  enum class User { None, Rect, SelectedThenRemoved, RestoredAway, Restored };
  const struct {
    const char* name;
    int system;  // 0 empty, 1 an ellipse on the surface, 2 a shape reaching off it, 3 none
    User user;
  } cases[] = {
      {"empty", 0, User::None},
      {"on the surface", 1, User::None},
      {"off the surface", 2, User::None},
      {"no system clip", 3, User::None},
      {"on the surface, a clip rectangle", 1, User::Rect},
      {"off the surface, a clip rectangle", 2, User::Rect},
      {"a clip selected and removed", 1, User::SelectedThenRemoved},
      {"a clip restored away", 2, User::RestoredAway},
      {"a clip restored", 1, User::Restored},
  };
  const TPoint origin{1, 1};
  const TRect userRect{0, 0, 3, 3};  // logical: surface pixels (1, 1) to (4, 4)
  for (const auto& k : cases) {
    HRGN system = k.system == 0   ? CreateRectRgn(0, 0, 0, 0)
                  : k.system == 1 ? CreateEllipticRgn(1, 0, 7, 6)
                  : k.system == 2 ? CreateRoundRectRgn(-3, 2, 12, 9, 4, 4)
                                  : nullptr;
    test::White(bmp, 8, 6);
    HDC win = CreateSurfaceDC(bmp.Surface(), origin, system);
    FillRect(win, Rect(0, 0, 1, 1), black);  // works out the clip before any change
    test::White(bmp, 8, 6);
    bool clipped = false;
    switch (k.user) {
      case User::None:
        break;
      case User::Rect:
        IntersectClipRect(win, userRect.Left, userRect.Top, userRect.Right, userRect.Bottom);
        clipped = true;
        break;
      case User::SelectedThenRemoved: {
        HRGN one = CreateRectRgn(0, 0, 1, 1);
        SelectClipRgn(win, one);
        DeleteObject(one);
        SelectClipRgn(win, nullptr);
        break;
      }
      case User::RestoredAway:
        SaveDC(win);
        IntersectClipRect(win, 0, 0, 1, 1);
        RestoreDC(win, -1);
        break;
      case User::Restored:
        IntersectClipRect(win, userRect.Left, userRect.Top, userRect.Right, userRect.Bottom);
        SaveDC(win);
        SelectClipRgn(win, nullptr);
        RestoreDC(win, -1);
        clipped = true;
        break;
    }
    FillRect(win, Rect(-10, -10, 20, 20), black);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        bool in = !system || PtInRegion(system, x, y);
        if (clipped) in = in && PtInRect(userRect, {x - origin.X, y - origin.Y});
        EXPECT_EQ(Px(bmp, x, y) == clBlack, in) << k.name << " at " << x << "," << y;
      }
    DeleteDC(win);
    if (system) DeleteObject(system);
  }
}

// A restore stops tracking the bitmaps of the states it drops, and only those:
// a bitmap that dies later still detaches from the states that hold it.
TEST_F(DCState, RestoreKeepsTrackOfTheBitmapsOfTheStatesThatStay) {
  for (int level : {1, -1}) {
    auto a = std::make_unique<TBitmap>(2, 2);
    auto b = std::make_unique<TBitmap>(3, 3);
    auto c = std::make_unique<TBitmap>(4, 4);
    HDC mem = CreateCompatibleDC(nullptr);
    SelectObject(mem, a->Handle());
    SaveDC(mem);  // 1: a
    SelectObject(mem, b->Handle());
    SaveDC(mem);  // 2: b
    SelectObject(mem, c->Handle());
    SaveDC(mem);  // 3: c
    SelectObject(mem, b->Handle());
    RestoreDC(mem, level == 1 ? 1 : -1);
    HBITMAP current = level == 1 ? a->Handle() : c->Handle();
    EXPECT_EQ(GetCurrentObject(mem, GdiKind::Bitmap), current) << level;
    // The dropped states' bitmaps go without touching the DC.
    if (level == 1) {
      b.reset();
      c.reset();
      EXPECT_EQ(GetCurrentObject(mem, GdiKind::Bitmap), a->Handle());
      a.reset();  // still selected: the DC lets go of it
      EXPECT_EQ(GetCurrentObject(mem, GdiKind::Bitmap), nullptr);
    } else {
      b.reset();  // saved at level 2: that state lets go of it
      c.reset();
      EXPECT_EQ(GetCurrentObject(mem, GdiKind::Bitmap), nullptr);
      RestoreDC(mem, -1);
      EXPECT_EQ(GetCurrentObject(mem, GdiKind::Bitmap), nullptr);
      RestoreDC(mem, -1);
      EXPECT_EQ(GetCurrentObject(mem, GdiKind::Bitmap), a->Handle());
      a.reset();
      EXPECT_EQ(GetCurrentObject(mem, GdiKind::Bitmap), nullptr);
    }
    EXPECT_FALSE(GetDCSurface(mem).IsValid());
    DeleteDC(mem);
  }
}

TEST_F(DCState, CanvasReselectsItsObjectsAfterARestore) {
  TCanvas& c = bmp.Canvas();
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(0, 0, 1, 1));
  SaveDC(dc);
  SelectObject(dc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  c.Brush().SetColor(clLime);  // the canvas selects its new brush
  c.Rectangle(1, 1, 3, 3);
  RestoreDC(dc, -1);  // the DC holds the red brush again
  c.Pen().SetStyle(psClear);
  c.Rectangle(4, 0, 5, 1);  // the canvas puts its lime brush back
  EXPECT_EQ(Px(bmp, 0, 0), clRed);
  EXPECT_EQ(Px(bmp, 4, 0), clLime);
}

TEST_F(DCState, StockObjectsAndDeleteObject) {
  EXPECT_NE(GetStockObject(NULL_BRUSH), nullptr);
  EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));  // stock objects stay
  EXPECT_EQ(GetStockObject(-1), nullptr);
  SelectObject(dc, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  SelectObject(dc, static_cast<HPEN>(GetStockObject(NULL_PEN)));
  Rectangle(dc, 0, 0, 8, 6);  // neither pen nor brush: nothing
  EXPECT_EQ(G(), Rows({"........", "........", "........", "........", "........", "........"}));
  // Deleting a selected object leaves the DC drawing with its values.
  HBRUSH b = CreateSolidBrush(clBlack);
  SelectObject(dc, b);
  DeleteObject(b);
  Rectangle(dc, 0, 0, 2, 1);
  EXPECT_EQ(Px(bmp, 1, 0), clBlack);
}

TEST_F(DCState, SystemColoursResolveWhenUsed) {
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  FillRect(dc, Rect(0, 0, 1, 1), face);
  EXPECT_EQ(Px(bmp, 0, 0), GetSysColor(COLOR_BTNFACE));
  const TColor old = GetSysColor(COLOR_BTNFACE);
  SetSysColor(COLOR_BTNFACE, clRed);
  FillRect(dc, Rect(0, 0, 1, 1), face);
  EXPECT_EQ(Px(bmp, 0, 0), clRed);
  SetSysColor(COLOR_BTNFACE, old);
}

TEST_F(DCState, MemoryDCWithoutBitmapDrawsNothingAndBitmapDeathDetaches) {
  HDC mem = CreateCompatibleDC(nullptr);
  EXPECT_TRUE(FillRect(mem, Rect(0, 0, 10, 10), black));
  EXPECT_EQ(GetPixel(mem, 0, 0), CLR_INVALID);
  {
    TBitmap temp(4, 4);
    SelectObject(mem, temp.Handle());
    FillRect(mem, Rect(0, 0, 10, 10), black);
    EXPECT_EQ(Px(temp, 3, 3), clBlack);
  }
  // The bitmap is gone: the DC has nothing selected and stays safe to use.
  EXPECT_FALSE(GetDCSurface(mem).IsValid());
  FillRect(mem, Rect(0, 0, 10, 10), black);
  HBITMAP own = CreateCompatibleBitmap(mem, 3, 2);
  SelectObject(mem, own);
  EXPECT_EQ(GetPixel(mem, 2, 1), clBlack);
  DeleteDC(mem);
  EXPECT_TRUE(DeleteObject(own));
}

TEST_F(DCState, ABitmapInSeveralDCsDetachesFromEachWhenItGoes) {
  auto other = std::make_unique<TBitmap>(2, 2);
  HDC dcs[3] = {CreateCompatibleDC(nullptr), CreateCompatibleDC(nullptr), CreateCompatibleDC(nullptr)};
  {
    TBitmap shared(4, 4);
    for (HDC dc : dcs) SelectObject(dc, shared.Handle());
    // The first DC to take it moves on; the two others still hold it.
    SelectObject(dcs[0], other->Handle());
    FillRect(dcs[2], Rect(0, 0, 4, 4), black);
    EXPECT_EQ(Px(shared, 3, 3), clBlack);
  }
  EXPECT_EQ(GetCurrentObject(dcs[0], GdiKind::Bitmap), other->Handle());
  EXPECT_EQ(GetCurrentObject(dcs[1], GdiKind::Bitmap), nullptr);
  EXPECT_EQ(GetCurrentObject(dcs[2], GdiKind::Bitmap), nullptr);
  other.reset();
  EXPECT_EQ(GetCurrentObject(dcs[0], GdiKind::Bitmap), nullptr);
  for (HDC dc : dcs) DeleteDC(dc);
}

TEST_F(DCState, ACanvasOwnedDCCannotBeDeletedByOthers) {
  EXPECT_FALSE(DeleteDC(dc));
  FillRect(dc, Rect(0, 0, 1, 1), black);  // still alive
  EXPECT_EQ(Px(bmp, 0, 0), clBlack);
}

TEST_F(DCState, ResizedBitmapKeepsItsCanvasWorking) {
  bmp.SetSize(20, 3);
  FillRect(dc, Rect(0, 0, 20, 3), black);
  EXPECT_EQ(Px(bmp, 19, 2), clBlack);
  TRect box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, Rect(0, 0, 20, 3));
}

}  // namespace
}  // namespace velmora
