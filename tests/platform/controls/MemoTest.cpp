// The memo as a person uses it: lines typed and navigated by keys, the lines
// as a string list, word wrapping, scrolling by keys, wheel and the window's
// own scroll bars, and which keys stay with the memo.
#include <string>

#include "EditTestUtil.h"
#include "platform/base/Exceptions.h"
#include "platform/base/SysUtils.h"

namespace velmora::test {

class MemoTest : public ControlsTest {
 protected:
  TMemo* MakeMemo(TForm* form, int w = 200, int h = 100) {
    auto* m = new TMemo(form);
    m->SetParent(form);
    m->SetBounds(10, 10, w, h);
    return m;
  }
  TMemo* FocusedMemo(int w = 200, int h = 100) {
    form = MakeForm();
    TMemo* m = MakeMemo(form, w, h);
    form->Show();
    m->SetFocus();
    return m;
  }
  void Type(const std::string& script) { Play(session.Desktop(), script); }
  TForm* form = nullptr;
};

TEST_F(MemoTest, KeySequencesOverLines) {
  TMemo* m = FocusedMemo(300, 120);
  m->SetWordWrap(false);
  struct TStep {
    const char* Keys;
    const char* Text;
    int SelStart, SelLength, Caret;
  };
  // Digits have one width in the font, so columns line up.
  const TStep steps[] = {
      {"12345{Enter}12345678901{Enter}123", "12345\n12345678901\n123", 21, 0, 21},
      {"{Up}", "12345\n12345678901\n123", 9, 0, 9},  // the same column one line up
      {"{Up}", "12345\n12345678901\n123", 3, 0, 3},
      {"{End}{Down}", "12345\n12345678901\n123", 11, 0, 11},
      {"{Down}{Down}", "12345\n12345678901\n123", 21, 0, 21},  // the last line is shorter
      {"{C-Home}", "12345\n12345678901\n123", 0, 0, 0},
      {"{S-Down}{S-Right}", "12345\n12345678901\n123", 0, 7, 7},
      {"{Del}", "2345678901\n123", 0, 0, 0},
      {"{C-End}{Home}{BS}", "2345678901123", 10, 0, 10},  // Backspace at a line start joins the lines
      {"{C-z}", "2345678901\n123", 10, 1, 11},
  };
  for (const TStep& s : steps) {
    Type(s.Keys);
    EXPECT_EQ(m->Text(), s.Text) << "after " << s.Keys;
    EXPECT_EQ(m->SelStart(), s.SelStart) << "after " << s.Keys;
    EXPECT_EQ(m->SelLength(), s.SelLength) << "after " << s.Keys;
    EXPECT_EQ(m->CaretPos(), s.Caret) << "after " << s.Keys;
  }
}

TEST_F(MemoTest, LinesAsAStringList) {
  TMemo* m = FocusedMemo();
  TStrings* lines = m->Lines();
  EXPECT_EQ(lines->Count(), 0);
  // Each added line ends with a break, as in the classic memo.
  lines->Add("alpha");
  lines->Add("beta");
  EXPECT_EQ(m->Text(), "alpha\nbeta\n");
  lines->Insert(0, "zero");
  lines->Insert(3, "gamma");
  EXPECT_EQ(m->Text(), "zero\nalpha\nbeta\ngamma\n");
  lines->Delete(1);
  lines->SetStrings(0, "0");
  EXPECT_EQ(lines->Count(), 3);
  EXPECT_EQ(lines->Text(), "0\nbeta\ngamma\n");
  lines->Delete(2);
  EXPECT_EQ(m->Text(), "0\nbeta\n");
  m->SetText("no break at the end");
  lines->Add("added");
  EXPECT_EQ(m->Text(), "no break at the end\nadded");
  lines->Delete(1);
  EXPECT_EQ(m->Text(), "no break at the end");
  // A text ending with a line break has no empty last line in the list.
  m->SetText("a\nb\n");
  EXPECT_EQ(lines->Count(), 2);
  lines->Add("c");
  EXPECT_EQ(m->Text(), "a\nb\nc\n");
  // An index out of range raises the list error with the index.
  try {
    lines->Strings(7);
    FAIL() << "no error";
  } catch (const EStringListError& e) {
    EXPECT_NE(e.Message().find("line 7 "), String::npos) << e.Message();
  }
  EXPECT_THROW(lines->Delete(-1), EStringListError);
  EXPECT_THROW(lines->Insert(9, "x"), EStringListError);
  EXPECT_EQ(m->Text(), "a\nb\nc\n");
  lines->Clear();
  EXPECT_EQ(m->Text(), "");
  // CR LF from outside becomes one line break.
  lines->SetText("x\r\ny\rz");
  EXPECT_EQ(m->Text(), "x\ny\nz");
}

TEST_F(MemoTest, WordWrapShowsRowsAndKeepsTheText) {
  TMemo* m = FocusedMemo(120, 100);
  const std::string text = "the quick brown fox jumps over the lazy dog again and again";
  Type(text);
  EXPECT_EQ(m->Text(), text);
  const int rows = static_cast<int>(m->Perform(EM_GETLINECOUNT));
  EXPECT_GT(rows, 2);
  EXPECT_EQ(m->Lines()->Count(), 1);
  // Every row fits the formatting rectangle.
  for (int r = 0; r < rows; ++r) {
    String row;
    m->Perform(EM_GETLINE, r, reinterpret_cast<intptr_t>(&row));
    const int start = static_cast<int>(m->Perform(EM_LINEINDEX, r));
    EXPECT_LE(m->PosToPoint(start + static_cast<int>(TrimRight(row).size())).X, m->FormatRect().Right) << row;
  }
  // Home and End go to the row's ends; the caret at a wrap break shows at the
  // end of the row above.
  Type("{C-Home}{End}");
  const int end = m->CaretPos();
  EXPECT_EQ(m->Perform(EM_LINEINDEX, 1), end);
  TPoint caret;
  GetCaretPos(&caret);
  EXPECT_EQ(caret.Y, m->PosToPoint(0).Y);
  Type("{Home}");
  EXPECT_EQ(m->CaretPos(), 0);
  Type("{Down}");
  EXPECT_EQ(m->Perform(EM_LINEFROMCHAR, m->CaretPos()), 1);
  // Without wrapping the text is one row.
  m->SetWordWrap(false);
  EXPECT_EQ(m->Perform(EM_GETLINECOUNT), 1);
}

TEST_F(MemoTest, ScrollBarsFollowTheText) {
  form = MakeForm();
  TMemo* m = MakeMemo(form, 200, 80);
  m->SetScrollBars(ssVertical);
  form->Show();
  m->SetFocus();
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(m->Handle(), OBJID_VSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], STATE_SYSTEM_UNAVAILABLE);  // shown, but nothing to scroll
  for (int i = 1; i <= 30; ++i) Type("line " + std::to_string(i) + (i < 30 ? "{Enter}" : ""));
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(m->Handle(), SB_VERT, &si));
  const int vis = m->FormatRect().Height() / m->LineHeight();
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, 29);
  EXPECT_EQ(static_cast<int>(si.nPage), vis);
  EXPECT_EQ(si.nPos, 30 - vis);  // the caret on the last line is in view
  EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 30 - vis);
  ASSERT_TRUE(GetScrollBarInfo(m->Handle(), OBJID_VSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], 0u);
  // Keys, messages, the wheel and the bar's own arrow scroll.
  Type("{C-Home}");
  EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 0);
  m->Perform(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 1);
  m->Perform(WM_VSCROLL, ScrollWParam(SB_THUMBPOSITION, 7));
  EXPECT_EQ(GetScrollPos(m->Handle(), SB_VERT), 7);
  m->Perform(EM_LINESCROLL, 0, -3);
  EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 4);
  const TPoint inside = ScreenCenter(m);
  session.Desktop().Wheel(inside.X, inside.Y, -WHEEL_DELTA);
  EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 7);
  const TRect bar = sbi.rcScrollBar;
  session.Desktop().Click(bar.Left + bar.Width() / 2, bar.Bottom - 4);
  EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 8);
  // The caret scrolled out of sight comes back into view when it moves.
  Type("{C-Home}{Right}");
  EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 0);
  // Page Down moves the view and the caret by a page.
  Type("{PgDn}");
  EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), vis);
  EXPECT_EQ(m->Perform(EM_LINEFROMCHAR, m->CaretPos()), vis);
}

TEST_F(MemoTest, HorizontalScrollingWithoutWrap) {
  form = MakeForm();
  TMemo* m = MakeMemo(form, 100, 60);
  m->SetWordWrap(false);
  m->SetScrollBars(ssBoth);
  form->Show();
  m->SetFocus();
  Type("a line much wider than the memo is{Enter}short");
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(m->Handle(), SB_HORZ, &si));
  EXPECT_GT(si.nMax, m->FormatRect().Width());
  EXPECT_EQ(static_cast<int>(si.nPage), m->FormatRect().Width());
  EXPECT_EQ(si.nPos, 0);  // the caret on "short" is in view
  Type("{Up}{End}");
  ASSERT_TRUE(GetScrollInfo(m->Handle(), SB_HORZ, &si));
  EXPECT_GT(si.nPos, 0);
  TPoint caret;
  GetCaretPos(&caret);
  EXPECT_LT(caret.X, m->FormatRect().Right + 1);
  m->Perform(WM_HSCROLL, SB_LEFT);
  EXPECT_EQ(GetScrollPos(m->Handle(), SB_HORZ), 0);
}

TEST_F(MemoTest, EnterAndTabGoWhereTheMemoSays) {
  form = MakeForm();
  TMemo* m = MakeMemo(form);
  TButton* ok = MakeButton(form, 10, 150, "OK");
  ok->SetDefault(true);
  int clicks = 0;
  ok->OnClick = [&](TObject*) { ++clicks; };
  auto* next = new TEdit(form);
  next->SetParent(form);
  next->SetBounds(100, 150, 80, 21);
  form->Show();
  m->SetFocus();
  Type("a{Enter}b");
  EXPECT_EQ(m->Text(), "a\nb");
  EXPECT_EQ(clicks, 0);
  // Without WantReturns Enter presses the default button; Ctrl+Enter breaks the line.
  m->SetWantReturns(false);
  Type("{Enter}");
  EXPECT_EQ(clicks, 1);
  Type("{C-Enter}c");
  EXPECT_EQ(m->Text(), "a\nb\nc");
  // Tab moves on unless the memo wants tabs.
  m->SetWantReturns(true);
  Type("{Tab}");
  EXPECT_FALSE(m->Focused());
  m->SetFocus();
  m->SetWantTabs(true);
  Type("{C-End}{Tab}d");
  EXPECT_TRUE(m->Focused());
  EXPECT_EQ(m->Text(), "a\nb\nc\td");
}

TEST_F(MemoTest, MouseSelectsAcrossLines) {
  TMemo* m = FocusedMemo(200, 100);
  m->SetText("one\ntwo\nthree");
  auto at = [&](int pos) { return m->ClientToScreen(m->PosToPoint(pos)); };
  const TPoint a = at(1), b = at(10);
  session.Desktop().Drag(a.X + 1, a.Y + 3, b.X + 1, b.Y + 3);
  EXPECT_EQ(m->SelStart(), 1);
  EXPECT_EQ(m->SelLength(), 9);
  EXPECT_EQ(m->SelText(), "ne\ntwo\nth");
}

}  // namespace velmora::test
