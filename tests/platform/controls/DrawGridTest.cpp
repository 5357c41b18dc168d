// The draw grid as a person and its owner meet it: every cell in view drawn
// with its rectangle and state (and the grid's font each time), the current
// cell moved by keys and mouse only where the selection test allows it, block
// selection, scrolling when the cells do not fit, and the bare layout a
// calendar uses.
#include <map>
#include <string>
#include <vector>

#include "EditTestUtil.h"
#include "platform/base/Exceptions.h"

namespace velmora::test {

class TProbeGrid : public TDrawGrid {
 public:
  using TDrawGrid::MoveColRow;
  using TDrawGrid::TDrawGrid;
};

class DrawGridTest : public ControlsTest {
 protected:
  TProbeGrid* MakeGrid(int w = 330, int h = 130) {
    form = MakeForm();
    form->SetBounds(100, 100, 500, 400);
    auto* g = new TProbeGrid(form);
    g->SetParent(form);
    g->SetBounds(10, 10, w, h);
    return g;
  }
  void ClickCell(TDrawGrid* g, int col, int row, bool shift = false) {
    const TRect r = g->CellRect(col, row);
    const TPoint p = g->ClientToScreen({r.Left + r.Width() / 2, r.Top + r.Height() / 2});
    session.Desktop().Advance(600);
    if (shift) session.Desktop().KeyDown(VK_SHIFT);
    session.Desktop().Click(p.X, p.Y);
    if (shift) session.Desktop().KeyUp(VK_SHIFT);
  }
  TForm* form = nullptr;
};

TEST_F(DrawGridTest, EveryCellInViewIsDrawnWithItsStateAndTheGridsFont) {
  TProbeGrid* g = MakeGrid(400, 200);
  g->Font().SetColor(clNavy);
  struct TCall {
    TRect Rect;
    TGridDrawState State;
    TColor FontColor;
  };
  std::map<std::pair<int, int>, TCall> calls;
  g->OnDrawCell = [&](TObject*, int c, int r, TRect rect, TGridDrawState s) {
    calls[{c, r}] = {rect, s, g->Canvas()->Font().Color()};
    g->Canvas()->Font().SetColor(clRed);  // must not reach the next cell
  };
  form->Show();
  g->SetFocus();
  session.Flush();
  EXPECT_EQ(calls.size(), 25u);  // 5 x 5 cells of 64 x 24 fit
  EXPECT_EQ(calls[std::make_pair(0, 0)].Rect, (TRect{0, 0, 64, 24}));
  EXPECT_EQ(calls[std::make_pair(2, 3)].Rect, (TRect{2 * 65, 3 * 25, 2 * 65 + 64, 3 * 25 + 24}));
  EXPECT_EQ(calls[std::make_pair(2, 3)].Rect, g->CellRect(2, 3));
  EXPECT_TRUE(calls[std::make_pair(0, 2)].State.Contains(gdFixed));
  EXPECT_TRUE(calls[std::make_pair(3, 0)].State.Contains(gdFixed));
  EXPECT_TRUE(calls[std::make_pair(1, 1)].State.Contains(gdFocused));
  EXPECT_TRUE(calls[std::make_pair(1, 1)].State.Contains(gdSelected));
  EXPECT_EQ(calls[std::make_pair(2, 2)].State, TGridDrawState{});
  EXPECT_EQ(calls[std::make_pair(1, 1)].FontColor, clNavy);
  EXPECT_EQ(calls[std::make_pair(2, 2)].FontColor, clNavy);
  EXPECT_EQ(calls[std::make_pair(3, 3)].FontColor, clNavy);
  // A cell's width and height can be its own.
  g->SetColWidths(1, 100);
  g->SetRowHeights(2, 40);
  EXPECT_EQ(g->CellRect(2, 2), (TRect{65 + 101, 50, 65 + 101 + 64, 90}));
  EXPECT_THROW(g->ColWidths(9), EListError);
  int col = 0, row = 0;
  ASSERT_TRUE(g->MouseToCell(65 + 101 + 5, 60, col, row));
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 2);
}

TEST_F(DrawGridTest, TheSelectionTestCanVetoAMove) {
  TProbeGrid* g = MakeGrid(400, 200);
  std::vector<std::pair<int, int>> asked;
  g->OnSelectCell = [&](TObject*, int c, int r, bool& can) {
    asked.push_back({c, r});
    can = !(c == 2 && r == 2);
  };
  int clicks = 0;
  g->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  g->SetFocus();
  ClickCell(g, 2, 2);
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(clicks, 0);
  ClickCell(g, 3, 2);
  EXPECT_EQ(g->Col(), 3);
  EXPECT_EQ(clicks, 1);
  // The arrow key asks too: moving left into the vetoed cell stays put.
  Play(session.Desktop(), "{Left}");
  EXPECT_EQ(g->Col(), 3);
  Play(session.Desktop(), "{Up}{Left}{Left}");
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(asked.back(), (std::pair<int, int>{1, 1}));
  // Fixed cells are never chosen.
  ClickCell(g, 0, 3);
  EXPECT_EQ(g->Col(), 1);
  // A double click reaches OnDblClick.
  int doubles = 0;
  g->OnDblClick = [&](TObject*) { ++doubles; };
  const TRect r = g->CellRect(3, 3);
  const TPoint p = g->ClientToScreen({r.Left + 5, r.Top + 5});
  session.Desktop().Advance(600);
  session.Desktop().DoubleClick(p.X, p.Y);
  EXPECT_EQ(doubles, 1);
}

TEST_F(DrawGridTest, KeysAndDragsSelectBlocks) {
  TProbeGrid* g = MakeGrid(400, 200);
  form->Show();
  g->SetFocus();
  Play(session.Desktop(), "{S-Right}{S-Down}{S-Down}");
  EXPECT_EQ(g->Selection(), (TGridRect{1, 1, 2, 3}));
  Play(session.Desktop(), "{Right}");
  EXPECT_EQ(g->Selection(), (TGridRect{3, 3, 3, 3}));
  Play(session.Desktop(), "{C-Home}");
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(g->Row(), 1);
  Play(session.Desktop(), "{End}");
  EXPECT_EQ(g->Col(), 4);
  // A drag from one cell to another selects the block between.
  const TRect a = g->CellRect(1, 1), b = g->CellRect(3, 2);
  const TPoint pa = g->ClientToScreen({a.Left + 3, a.Top + 3}),
               pb = g->ClientToScreen({b.Left + 3, b.Top + 3});
  session.Desktop().Advance(600);
  session.Desktop().Drag(pa.X, pa.Y, pb.X, pb.Y);
  EXPECT_EQ(g->Selection(), (TGridRect{1, 1, 3, 2}));
  // Without goRangeSelect the selection is the current cell only.
  g->SetOptions(g->Options() - TGridOptions{goRangeSelect});
  Play(session.Desktop(), "{S-Down}");
  EXPECT_EQ(g->Selection(), (TGridRect{3, 3, 3, 3}));
}

TEST_F(DrawGridTest, CellsBeyondTheClientScroll) {
  TProbeGrid* g = MakeGrid(200, 120);
  g->SetColCount(20);
  g->SetRowCount(30);
  int topLeft = 0;
  g->OnTopLeftChanged = [&](TObject*) { ++topLeft; };
  form->Show();
  g->SetFocus();
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(g->Handle(), OBJID_VSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], 0u);
  ASSERT_TRUE(GetScrollBarInfo(g->Handle(), OBJID_HSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], 0u);
  g->Perform(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(g->TopRow(), 2);
  EXPECT_EQ(topLeft, 1);
  g->Perform(WM_VSCROLL, SB_TOP);
  // Keys that leave the view bring the cell into it.
  for (int i = 0; i < 10; ++i) Play(session.Desktop(), "{Down}");
  EXPECT_EQ(g->Row(), 11);
  EXPECT_GE(11, g->TopRow());
  EXPECT_LT(11, g->TopRow() + g->VisibleRowCount());
  Play(session.Desktop(), "{C-End}");
  EXPECT_EQ(g->Col(), 19);
  EXPECT_EQ(g->Row(), 29);
  EXPECT_FALSE(g->CellRect(19, 29).IsEmpty());
  EXPECT_TRUE(g->CellRect(1, 1).IsEmpty());
  // The wheel scrolls the grid under the pointer.
  const int top = g->TopRow();
  const TPoint p = ScreenCenter(g);
  session.Desktop().Wheel(p.X, p.Y, WHEEL_DELTA);
  EXPECT_EQ(g->TopRow(), top - 1);
  // The current cell can move without scrolling into view.
  g->MoveColRow(1, 1, true, false);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->TopRow(), top - 1);
}

TEST_F(DrawGridTest, TheBareLayoutOfACalendar) {
  TProbeGrid* g = MakeGrid(7 * 30, 7 * 20);
  g->SetBorderStyle(bsNone);
  g->SetCtl3D(false);
  g->SetFixedCols(0);
  g->SetFixedRows(1);
  g->SetColCount(7);
  g->SetRowCount(7);
  g->SetScrollBars(ssNone);
  g->SetOptions({});
  g->SetDefaultColWidth(30);
  g->SetDefaultRowHeight(20);
  int drawn = 0;
  g->OnDrawCell = [&](TObject*, int, int, TRect, TGridDrawState) { ++drawn; };
  form->Show();
  session.Flush();
  EXPECT_EQ(drawn, 49);
  EXPECT_EQ(g->ClientWidth(), 210);
  EXPECT_EQ(g->CellRect(1, 0).Left, g->CellRect(0, 0).Right);  // no lines between cells
  EXPECT_EQ(g->CellRect(6, 6), (TRect{180, 120, 210, 140}));
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(g->Handle(), OBJID_VSCROLL, &sbi));
  EXPECT_TRUE(sbi.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  g->SetCol(0);
  EXPECT_EQ(g->Col(), 0);
}

}  // namespace velmora::test
