// The list box as a person uses it: clicks, drags, keys and type-ahead,
// the selection modes, the wheel and the scroll bar, and owner drawing with
// the measure and draw requests going through the parent.
#include <string>
#include <vector>

#include "EditTestUtil.h"
#include "platform/base/Exceptions.h"

namespace velmora::test {

class ListBoxTest : public ControlsTest {
 protected:
  TListBox* MakeList(int items, int h = 100) {
    form = MakeForm();
    auto* l = new TListBox(form);
    l->SetParent(form);
    l->SetBounds(10, 10, 150, h);
    for (int i = 0; i < items; ++i) l->Items()->Add(Names(i));
    return l;
  }
  static std::string Names(int i) {
    static const char* names[] = {"alpha", "beta", "gamma", "delta", "epsilon", "bravo", "zeta", "eta"};
    return i < 8 ? names[i] : "item " + std::to_string(i);
  }
  void ClickItem(TListBox* l, int index, int keys = 0) {
    const TRect r = l->ItemRect(index);
    const TPoint p = l->ClientToScreen({r.Left + 20, r.Top + r.Height() / 2});
    for (int k : {VK_SHIFT, VK_CONTROL})
      if (keys == k) session.Desktop().KeyDown(k);
    session.Desktop().Advance(600);  // never a double click
    session.Desktop().Click(p.X, p.Y);
    for (int k : {VK_SHIFT, VK_CONTROL})
      if (keys == k) session.Desktop().KeyUp(k);
  }
  TForm* form = nullptr;
};

TEST_F(ListBoxTest, ClicksAndKeysChooseAndTellOnClick) {
  TListBox* l = MakeList(8);
  int clicks = 0;
  l->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  ClickItem(l, 2);
  EXPECT_TRUE(l->Focused());
  EXPECT_EQ(l->ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  ClickItem(l, 2);  // the same item again: nothing changed
  EXPECT_EQ(clicks, 1);
  struct TStep {
    const char* Keys;
    int Index;
  };
  // Page Down moves by the items in view but one.
  const int page = l->VisibleCount() - 1;
  const TStep steps[] = {{"{Down}", 3}, {"{Up}{Up}", 1}, {"{End}", 7}, {"{Home}", 0}, {"{PgDn}", page},
                         {"b", 1},      {"b", 5},        {"z", 6},     {"{Down}", 7}};
  for (const TStep& s : steps) {
    session.Desktop().Advance(1100);  // type-ahead starts afresh
    Play(session.Desktop(), s.Keys);
    EXPECT_EQ(l->ItemIndex(), s.Index) << s.Keys;
  }
  // Letters typed quickly search by the whole prefix.
  session.Desktop().Advance(1100);
  Play(session.Desktop(), "de");
  EXPECT_EQ(l->ItemIndex(), 3);
  const int byUser = clicks;
  EXPECT_GT(byUser, 8);
  // The program's changes raise no OnClick; values outside the items are ignored.
  l->SetItemIndex(4);
  l->SetItemIndex(99);
  l->SetItemIndex(-5);
  EXPECT_EQ(l->ItemIndex(), 4);
  EXPECT_EQ(clicks, byUser);
  l->SetItemIndex(-1);
  EXPECT_EQ(l->ItemIndex(), -1);
}

TEST_F(ListBoxTest, IndexesOutOfRangeRaiseTheListError) {
  TListBox* l = MakeList(3);
  try {
    l->Items()->Strings(3);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_NE(e.Message().find("line 3 "), String::npos) << e.Message();
  }
  try {
    l->Selected(-2);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_NE(e.Message().find("item -2 "), String::npos) << e.Message();
  }
  EXPECT_THROW(l->ItemRect(7), EListError);
  EXPECT_THROW(l->Items()->Delete(3), EListError);
  EXPECT_EQ(l->Perform(LB_GETTEXTLEN, 9), LB_ERR);
  EXPECT_EQ(l->Count(), 3);
}

TEST_F(ListBoxTest, ExtendedAndMultipleSelection) {
  TListBox* l = MakeList(8);
  l->SetMultiSelect(true);
  form->Show();
  ClickItem(l, 1);
  ClickItem(l, 4, VK_SHIFT);
  EXPECT_EQ(l->SelCount(), 4);
  ClickItem(l, 2, VK_CONTROL);
  EXPECT_EQ(l->SelCount(), 3);
  EXPECT_FALSE(l->Selected(2));
  EXPECT_TRUE(l->Selected(4));
  ClickItem(l, 4);
  EXPECT_EQ(l->SelCount(), 1);
  Play(session.Desktop(), "{S-Down}{S-Down}");
  EXPECT_EQ(l->SelCount(), 3);
  EXPECT_EQ(l->ItemIndex(), 6);
  // Without ExtendedSelect each click toggles and the space bar too.
  l->SetExtendedSelect(false);
  l->ClearSelection();
  ClickItem(l, 0);
  ClickItem(l, 3);
  ClickItem(l, 0);
  EXPECT_EQ(l->SelCount(), 1);
  EXPECT_TRUE(l->Selected(3));
  Play(session.Desktop(), "{Space}");  // toggles the focused item, 0
  EXPECT_TRUE(l->Selected(0));
  EXPECT_EQ(l->SelCount(), 2);
  l->SelectAll();
  EXPECT_EQ(l->SelCount(), 8);
}

TEST_F(ListBoxTest, DraggingMovesTheSelectionAndScrolls) {
  TListBox* l = MakeList(50, 60);
  form->Show();
  const TRect a = l->ItemRect(1), b = l->ItemRect(3);
  const TPoint pa = l->ClientToScreen({20, a.Top + 2}), pb = l->ClientToScreen({20, b.Top + 2});
  session.Desktop().Drag(pa.X, pa.Y, pb.X, pb.Y);
  EXPECT_EQ(l->ItemIndex(), 3);
  // Held below the list, the selection goes on down and the list scrolls.
  const TPoint below = l->ClientToScreen({20, l->ClientHeight() + 10});
  session.Desktop().MouseDown(pb.X, pb.Y);
  session.Desktop().MouseMove(below.X, below.Y);
  session.Desktop().Advance(500);
  session.Desktop().MouseUp(below.X, below.Y);
  EXPECT_GT(l->ItemIndex(), 10);
  EXPECT_GT(l->TopIndex(), 0);
  EXPECT_GE(l->ItemIndex(), l->TopIndex());
  EXPECT_LT(l->ItemIndex(), l->TopIndex() + l->VisibleCount());
}

TEST_F(ListBoxTest, ScrollBarWheelAndTopIndex) {
  TListBox* l = MakeList(5, 100);
  form->Show();
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(l->Handle(), OBJID_VSCROLL, &sbi));
  EXPECT_TRUE(sbi.rgstate[0] & STATE_SYSTEM_INVISIBLE);  // everything fits
  for (int i = 5; i < 40; ++i) l->Items()->Add(Names(i));
  ASSERT_TRUE(GetScrollBarInfo(l->Handle(), OBJID_VSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], 0u);
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  GetScrollInfo(l->Handle(), SB_VERT, &si);
  EXPECT_EQ(si.nMax, 39);
  EXPECT_EQ(static_cast<int>(si.nPage), l->VisibleCount());
  const TPoint p = ScreenCenter(l);
  session.Desktop().Wheel(p.X, p.Y, -WHEEL_DELTA);
  EXPECT_EQ(l->TopIndex(), 3);
  l->Perform(WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(l->TopIndex(), 3 + l->VisibleCount());
  l->Perform(WM_VSCROLL, ScrollWParam(SB_THUMBPOSITION, 38));
  EXPECT_EQ(l->TopIndex(), 40 - l->VisibleCount());  // never past the last page
  // Choosing an item by keys brings it into view.
  l->SetFocus();
  Play(session.Desktop(), "{Home}");
  EXPECT_EQ(l->TopIndex(), 0);
}

TEST_F(ListBoxTest, OwnerDrawFixedAsksTheParentForVisibleItemsOnly) {
  TListBox* l = MakeList(0, 60);
  l->SetStyle(lbOwnerDrawFixed);
  l->SetItemHeight(20);
  for (int i = 0; i < 100; ++i) l->Items()->Add(Names(i));
  int parentRequests = 0;
  auto saved = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_DRAWITEM) ++parentRequests;
    saved(m);
  };
  std::vector<int> drawn;
  std::vector<TOwnerDrawState> states;
  l->OnDrawItem = [&](TWinControl* c, int index, TRect r, TOwnerDrawState state) {
    EXPECT_EQ(c, l);
    EXPECT_EQ(r.Height(), 20);
    drawn.push_back(index);
    states.push_back(state);
    static_cast<TListBox*>(c)->Canvas()->FillRect(r);
  };
  form->Show();
  session.Flush();
  const int visible = (l->ClientHeight() + 19) / 20;
  EXPECT_EQ(static_cast<int>(drawn.size()), visible);
  EXPECT_EQ(parentRequests, visible);
  drawn.clear();
  states.clear();
  l->SetFocus();
  Play(session.Desktop(), "{Down}");
  session.Flush();
  ASSERT_FALSE(drawn.empty());
  bool sawFocusedSelected = false;
  for (size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i] == 0) sawFocusedSelected = states[i].Contains(odSelected) && states[i].Contains(odFocused);
  EXPECT_TRUE(sawFocusedSelected);
  form->WindowProc = saved;
}

TEST_F(ListBoxTest, OwnerDrawVariableMeasuresEachItem) {
  TListBox* l = MakeList(0, 100);
  l->SetStyle(lbOwnerDrawVariable);
  std::vector<int> measured;
  l->OnMeasureItem = [&](TWinControl*, int index, int& h) {
    measured.push_back(index);
    h = 10 + index * 5;
  };
  for (int i = 0; i < 6; ++i) l->Items()->Add(Names(i));
  EXPECT_EQ(measured, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  form->Show();
  EXPECT_EQ(l->ItemRect(0).Height(), 10);
  EXPECT_EQ(l->ItemRect(3), (TRect{0, 10 + 15 + 20, l->ClientWidth(), 10 + 15 + 20 + 25}));
  // 10 + 15 + 20 + 25 + 30 = 100: five whole items fit.
  EXPECT_EQ(l->VisibleCount(), std::min(5, l->ClientHeight() >= 100 ? 5 : 4));
  EXPECT_EQ(l->ItemAtPos({5, 12}, true), 1);
}

TEST_F(ListBoxTest, SortedAddsInOrderAndSelectionIsPainted) {
  TListBox* l = MakeList(0);
  l->SetSorted(true);
  for (const char* s : {"pear", "Apple", "fig", "banana"}) l->Items()->Add(s);
  EXPECT_EQ(l->Items()->CommaText(), "Apple,banana,fig,pear");
  form->Show();
  l->SetItemIndex(2);
  session.Flush();
  const TRect r = l->ItemRect(2);
  TPixelImage shot = CaptureWindow(l->Handle());
  TRect inWindow;
  GetClientRectInWindow(l->Handle(), &inWindow);
  EXPECT_EQ(shot.Pixel(inWindow.Left + r.Right - 5, inWindow.Top + r.Top + 1), Rgb(clHighlight));
  EXPECT_EQ(shot.Pixel(inWindow.Left + r.Right - 5, inWindow.Top + r.Bottom + 1), Rgb(clWindow));
}

}  // namespace velmora::test
