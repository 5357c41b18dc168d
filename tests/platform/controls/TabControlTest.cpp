// Tab and page controls: tab rows on each edge with the page area beside
// them, rows that wrap with the selected one next to the page, switching by
// clicks and keys (refused when OnChanging says so), owner drawing, form data.
#include "ControlsTestUtil.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {
namespace {

class TabControlTest : public ControlsTest {
 protected:
  TPageControl* MakePages(int count, TTabPosition position = tpTop) {
    form = MakeForm();
    auto* pc = new TPageControl(form);
    pc->SetParent(form);
    pc->SetBounds(10, 10, 360, 240);
    pc->SetTabPosition(position);
    for (int i = 0; i < count; ++i) {
      auto* sheet = new TTabSheet(form);
      sheet->SetPageControl(pc);
      sheet->SetCaption("Page " + IntToStr(i + 1));
      sheets.push_back(sheet);
    }
    form->Show();
    session.Flush();
    return pc;
  }
  void ClickTab(TCustomTabControl* tc, int i) {
    TRect r = tc->TabRect(i);
    TPoint p = ScreenAt(tc, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    session.Desktop().Click(p.X, p.Y);
  }
  TForm* form = nullptr;
  std::vector<TTabSheet*> sheets;
};

TEST_F(TabControlTest, TabRowsOnEachEdgeLeaveThePageBesideThem) {
  struct TCase {
    TTabPosition Position;
    bool Vertical;
  };
  for (TCase c : {TCase{tpTop, false}, TCase{tpBottom, false}, TCase{tpLeft, true}, TCase{tpRight, true}}) {
    SCOPED_TRACE(static_cast<int>(c.Position));
    sheets.clear();
    TPageControl* pc = MakePages(3, c.Position);
    const TRect first = pc->TabRect(0), second = pc->TabRect(1), client = pc->ClientRect();
    // The first tab starts near the start of the edge; one row shares its line.
    EXPECT_LT(c.Vertical ? first.Top : first.Left, 4);
    if (c.Vertical) {
      EXPECT_EQ(second.Left, first.Left);
      EXPECT_EQ(second.Top, first.Bottom);
    } else {
      EXPECT_EQ(second.Top, first.Top);
      EXPECT_EQ(second.Left, first.Right);
    }
    // The page area lies inside the page's frame, beside the tabs.
    const TRect d = pc->DisplayRect();
    const int inset = kTabPageInset;
    switch (c.Position) {
      case tpTop:
        EXPECT_EQ(d, Rect(inset, first.Bottom + inset, client.Right - inset, client.Bottom - inset));
        break;
      case tpBottom:
        EXPECT_EQ(d, Rect(inset, inset, client.Right - inset, first.Top - inset));
        break;
      case tpLeft:
        EXPECT_EQ(d, Rect(first.Right + inset, inset, client.Right - inset, client.Bottom - inset));
        break;
      case tpRight:
        EXPECT_EQ(d, Rect(inset, inset, first.Left - inset, client.Bottom - inset));
        break;
    }
    // The active sheet fills the page area; the others are hidden.
    EXPECT_EQ(pc->ActivePage(), sheets[0]);
    EXPECT_EQ(sheets[0]->BoundsRect(), d);
    EXPECT_TRUE(sheets[0]->Visible());
    EXPECT_FALSE(sheets[1]->Visible());
    // TCM_ADJUSTRECT goes both ways.
    TRect back = d;
    SendMessage(pc->Handle(), TCM_ADJUSTRECT, 1, reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(back, client);
    delete form;
  }
}

TEST_F(TabControlTest, RowsWrapAndTheSelectedRowMovesNextToThePage) {
  TPageControl* pc = MakePages(12);
  pc->SetMultiLine(true);
  pc->SetWidth(200);
  session.Flush();
  ASSERT_GE(pc->RowCount(), 2);
  const TRect d = pc->DisplayRect();
  // The selected tab's row is the one next to the page frame.
  EXPECT_EQ(pc->TabRect(0).Bottom + kTabPageInset, d.Top);
  // Each row starts at the edge's start.
  int rowStarts = 0;
  for (int i = 0; i < 12; ++i)
    if (pc->TabRect(i).Left < 4) ++rowStarts;
  EXPECT_EQ(rowStarts, pc->RowCount());
  // A tab of the outer row, clicked: its row comes to the page.
  int outer = 11;
  ASSERT_LT(pc->TabRect(outer).Bottom, pc->TabRect(0).Bottom);
  ClickTab(pc, outer);
  EXPECT_EQ(pc->ActivePage(), sheets[11]);
  EXPECT_EQ(pc->TabRect(outer).Bottom + kTabPageInset, pc->DisplayRect().Top);
  EXPECT_GT(pc->TabRect(0).Top, -1);
  EXPECT_LT(pc->TabRect(0).Bottom, pc->TabRect(outer).Bottom);
  // The page area shrinks by the rows above it.
  EXPECT_EQ(sheets[11]->BoundsRect(), pc->DisplayRect());
}

TEST_F(TabControlTest, ClicksAndKeysSwitchPagesUnlessRefused) {
  TPageControl* pc = MakePages(3);
  auto* inside = MakeButton(sheets[0], 10, 10, "Inside");
  (void)inside;
  int changes = 0;
  bool allow = true;
  pc->OnChange = [&](TObject*) { ++changes; };
  pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
  ClickTab(pc, 2);
  EXPECT_EQ(pc->ActivePage(), sheets[2]);
  EXPECT_TRUE(sheets[2]->Visible());
  EXPECT_FALSE(sheets[0]->Visible());
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(pc->Focused());
  // The arrows on the focused tab row.
  session.Desktop().KeyPress(VK_LEFT);
  EXPECT_EQ(pc->ActivePage(), sheets[1]);
  EXPECT_EQ(changes, 2);
  // Refused: nothing moves.
  allow = false;
  ClickTab(pc, 0);
  session.Desktop().KeyPress(VK_RIGHT);
  EXPECT_EQ(pc->ActivePage(), sheets[1]);
  EXPECT_EQ(changes, 2);
  allow = true;
  // Ctrl+Tab and Ctrl+Shift+Tab from a control on a page, wrapping.
  pc->SetActivePage(sheets[0]);
  inside->SetFocus();
  session.Desktop().KeyDown(VK_CONTROL);
  session.Desktop().KeyPress(VK_TAB);
  EXPECT_EQ(pc->ActivePage(), sheets[1]);
  session.Desktop().KeyDown(VK_SHIFT);
  session.Desktop().KeyPress(VK_TAB);
  session.Desktop().KeyPress(VK_TAB);
  session.Desktop().KeyUp(VK_SHIFT);
  session.Desktop().KeyUp(VK_CONTROL);
  EXPECT_EQ(pc->ActivePage(), sheets[2]);
  // A hidden tab is skipped.
  sheets[0]->SetTabVisible(false);
  EXPECT_EQ(pc->Tabs()->Count(), 2);
  pc->SelectNextPage(true);
  EXPECT_EQ(pc->ActivePage(), sheets[1]);
}

TEST_F(TabControlTest, TabControlOwnerDrawAndScrolledRow) {
  TForm* f = MakeForm();
  auto* tc = new TTabControl(f);
  tc->SetParent(f);
  tc->SetBounds(10, 10, 150, 100);
  for (int i = 0; i < 8; ++i) tc->Tabs()->Add("Tab " + IntToStr(i));
  std::vector<std::pair<int, bool>> drawn;
  tc->SetOwnerDraw(true);
  tc->OnDrawTab = [&](TCustomTabControl*, int i, const TRect&, bool active) {
    drawn.emplace_back(i, active);
  };
  f->Show();
  session.Flush();
  EXPECT_EQ(tc->TabIndex(), 0);
  // Only the tabs that fit show; the others wait behind the arrows.
  ASSERT_FALSE(drawn.empty());
  EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), std::make_pair(1, false)) != drawn.end());
  EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), std::make_pair(0, true)) != drawn.end());
  EXPECT_TRUE(tc->TabRect(7).IsEmpty());
  // The right arrow scrolls the row by a tab.
  const TPoint arrow = ScreenAt(tc, tc->Width() - 8, 8);
  session.Desktop().Click(arrow.X, arrow.Y);
  session.Flush();
  EXPECT_TRUE(tc->TabRect(0).IsEmpty());
  EXPECT_LT(tc->TabRect(1).Left, 4);
  EXPECT_EQ(tc->TabIndex(), 0);  // scrolling selects nothing
  // The tabs are kept across a new window.
  tc->SetTabIndex(3);
  tc->SetTabPosition(tpBottom);
  EXPECT_EQ(tc->TabIndex(), 3);
  EXPECT_EQ(SendMessage(tc->Handle(), TCM_GETITEMCOUNT), 8);
  EXPECT_GT(tc->TabRect(3).Top, tc->DisplayRect().Bottom);
}

TEST_F(TabControlTest, FormDataReadsPagesAndTheActiveOne) {
  constexpr const char* text = R"(object PagesForm: TForm
  Caption = 'Pages'
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    ActivePage = TabSheet2
    TabPosition = tpLeft
    object TabSheet1: TTabSheet
      Caption = 'One'
    end
    object TabSheet2: TTabSheet
      Caption = 'Two'
      object Button1: TButton
        Left = 8
        Top = 8
        Width = 75
        Height = 25
        Caption = 'Hello'
      end
    end
  end
end
)";
  auto* f = Construct<TForm>(nullptr);
  f->ReadFormData(text);
  auto* pc = dynamic_cast<TPageControl*>(f->FindComponent("PageControl1"));
  ASSERT_NE(pc, nullptr);
  ASSERT_EQ(pc->PageCount(), 2);
  EXPECT_EQ(pc->ActivePage(), f->FindComponent("TabSheet2"));
  EXPECT_EQ(pc->Tabs()->Strings(1), "Two");
  EXPECT_EQ(pc->TabIndex(), 1);
  EXPECT_EQ(pc->TabPosition(), tpLeft);
  f->Show();
  session.Flush();
  EXPECT_TRUE(pc->Pages(1)->Visible());
  EXPECT_FALSE(pc->Pages(0)->Visible());
  const String written = WriteComponentToText(f);
  EXPECT_NE(written.find("ActivePage = TabSheet2"), String::npos);
  EXPECT_LT(written.find("object TabSheet1"), written.find("object TabSheet2"));
  EXPECT_EQ(written.find("PageIndex"), String::npos);
  delete f;
}

}  // namespace
}  // namespace velmora::test
