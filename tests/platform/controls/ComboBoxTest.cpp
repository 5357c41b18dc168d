// The combo box as a person uses it: the drop-down opened, chosen from and
// closed by mouse and by keys, a press elsewhere closing it, the wheel,
// typing into its edit, the list styles, owner drawing and the
// notifications its parent hears.
#include <string>
#include <vector>

#include "EditTestUtil.h"

namespace velmora::test {

class ComboBoxTest : public ControlsTest {
 protected:
  TComboBox* MakeCombo(TComboBoxStyle style = csDropDown, int items = 5) {
    form = MakeForm();
    auto* c = new TComboBox(form);
    c->SetParent(form);
    c->SetBounds(20, 20, 150, 21);
    c->SetStyle(style);
    for (int i = 0; i < items; ++i) c->Items()->Add(Fruit(i));
    return c;
  }
  static std::string Fruit(int i) {
    static const char* f[] = {"apple", "banana", "cherry", "date", "elderberry", "fig", "grape", "kiwi"};
    return i < 8 ? f[i] : "fruit " + std::to_string(i);
  }
  void ClickAt(TPoint screen) {
    session.Desktop().Advance(600);  // never a double click
    session.Desktop().Click(screen.X, screen.Y);
  }
  void ClickButton(TComboBox* c) {
    const TRect b = c->ButtonRect();
    ClickAt(c->ClientToScreen({b.Left + b.Width() / 2, b.Top + b.Height() / 2}));
  }
  // A point on item i of the open drop-down list, on the screen.
  TPoint ListItem(TComboBox* c, int i) {
    TCustomListBox* list = c->ListControl();
    const TRect r = list->ItemRect(i);
    return list->ClientToScreen({r.Left + 10, r.Top + r.Height() / 2});
  }
  void Type(const std::string& s) { Play(session.Desktop(), s); }
  TForm* form = nullptr;
};

TEST_F(ComboBoxTest, DropDownByMouseIsATopLevelPopupThatChooses) {
  TComboBox* c = MakeCombo();
  std::vector<std::string> log;
  c->OnDropDown = [&](TObject*) { log.push_back("dropdown"); };
  c->OnCloseUp = [&](TObject*) { log.push_back(c->DroppedDown() ? "closeup-open" : "closeup"); };
  c->OnSelect = [&](TObject*) { log.push_back("select " + c->Text()); };
  form->Show();
  ClickButton(c);
  ASSERT_TRUE(c->DroppedDown());
  EXPECT_TRUE(c->Focused());
  const HWND list = c->ListHandle();
  ASSERT_TRUE(IsWindowVisible(list));
  EXPECT_EQ(GetParent(list), nullptr);  // a window of its own, not a child of the form
  TRect lr, cr;
  GetWindowRect(list, &lr);
  GetWindowRect(c->Handle(), &cr);
  EXPECT_EQ(lr.Top, cr.Bottom);
  EXPECT_EQ(lr.Left, cr.Left);
  EXPECT_EQ(lr.Width(), cr.Width());
  // The item under the pointer is highlighted as it moves.
  const TPoint p = ListItem(c, 2);
  session.Desktop().MouseMove(p.X, p.Y);
  EXPECT_EQ(c->ListControl()->ItemIndex(), 2);
  EXPECT_EQ(c->ItemIndex(), -1);
  ClickAt(p);
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_EQ(c->ItemIndex(), 2);
  EXPECT_EQ(c->Text(), "cherry");
  EXPECT_EQ(log, (std::vector<std::string>{"dropdown", "select cherry", "closeup"}));
}

TEST_F(ComboBoxTest, APressElsewhereClosesWithoutAChoice) {
  TComboBox* c = MakeCombo();
  TButton* other = MakeButton(form, 20, 200, "Other");
  int otherClicks = 0;
  other->OnClick = [&](TObject*) { ++otherClicks; };
  c->SetItemIndex(1);
  form->Show();
  ClickButton(c);
  ASSERT_TRUE(c->DroppedDown());
  const TPoint hover = ListItem(c, 4);
  session.Desktop().MouseMove(hover.X, hover.Y);
  Click(other);
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_EQ(c->ItemIndex(), 1);
  EXPECT_EQ(c->Text(), "banana");
  EXPECT_EQ(otherClicks, 0);  // the press that closed the list went nowhere else
  // The button opens and closes the list in turn.
  ClickButton(c);
  EXPECT_TRUE(c->DroppedDown());
  ClickButton(c);
  EXPECT_FALSE(c->DroppedDown());
}

TEST_F(ComboBoxTest, DropDownByKeys) {
  TComboBox* c = MakeCombo();
  int changes = 0;
  c->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  c->SetFocus();
  EXPECT_TRUE(c->Focused());
  EXPECT_EQ(form->ActiveControl(), c);
  // Closed, the arrows change the choice.
  Type("{Down}{Down}");
  EXPECT_EQ(c->Text(), "banana");
  EXPECT_EQ(changes, 2);
  // Alt+Down opens; arrows move in the list; Enter chooses.
  Type("{A-Down}");
  ASSERT_TRUE(c->DroppedDown());
  Type("{Down}{Down}");
  EXPECT_EQ(c->Text(), "banana");
  Type("{Enter}");
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_EQ(c->Text(), "date");
  EXPECT_EQ(changes, 3);
  // F4 opens; Escape closes without a change.
  Type("{F4}{Up}{Up}{Up}");
  ASSERT_TRUE(c->DroppedDown());
  Type("{Esc}");
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_EQ(c->Text(), "date");
  EXPECT_EQ(changes, 3);
  // Escape and Enter reach the form again once the list is closed.
  TButton* ok = MakeButton(form, 20, 200, "OK");
  ok->SetDefault(true);
  int clicks = 0;
  ok->OnClick = [&](TObject*) { ++clicks; };
  c->SetFocus();
  Type("{Enter}");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ComboBoxTest, WheelChangesTheChoiceOrScrollsTheOpenList) {
  TComboBox* c = MakeCombo(csDropDownList, 30);
  c->SetDropDownCount(8);
  form->Show();
  c->SetFocus();
  const TPoint p = ScreenCenter(c);
  session.Desktop().Wheel(p.X, p.Y, -WHEEL_DELTA);
  session.Desktop().Wheel(p.X, p.Y, -WHEEL_DELTA);
  EXPECT_EQ(c->ItemIndex(), 1);
  session.Desktop().Wheel(p.X, p.Y, WHEEL_DELTA);
  EXPECT_EQ(c->ItemIndex(), 0);
  ClickButton(c);
  ASSERT_TRUE(c->DroppedDown());
  EXPECT_EQ(c->ListControl()->VisibleCount(), 8);
  const TPoint inList = ListItem(c, 3);
  session.Desktop().Wheel(inList.X, inList.Y, -WHEEL_DELTA);
  EXPECT_EQ(c->ListControl()->TopIndex(), 3);
  EXPECT_TRUE(c->DroppedDown());
  EXPECT_EQ(c->ItemIndex(), 0);
}

TEST_F(ComboBoxTest, TypingIntoTheEdit) {
  TComboBox* c = MakeCombo();
  int changes = 0;
  c->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  c->SetFocus();
  Type("dat");
  EXPECT_EQ(c->Text(), "dat");
  EXPECT_EQ(c->ItemIndex(), -1);
  Type("e");
  EXPECT_EQ(c->ItemIndex(), 3);  // the text of an item chooses it
  EXPECT_EQ(changes, 4);
  c->SetText("program");
  EXPECT_EQ(changes, 4);  // the program's text raises nothing
  EXPECT_EQ(c->EditControl()->Text(), "program");
  // The edit's keys reach the combo's OnKeyDown first.
  std::vector<int> keys;
  c->OnKeyDown = [&](TObject*, int& k, TShiftState) { keys.push_back(k); };
  Type("{Home}");
  EXPECT_EQ(keys, std::vector<int>{VK_HOME});
  c->SetMaxLength(4);
  Type("{End}{BS}{BS}{BS}{BS}{BS}{BS}{BS}123456");
  EXPECT_EQ(c->Text(), "1234");
}

TEST_F(ComboBoxTest, ListStylesShowAndSearchTheItems) {
  TComboBox* c = MakeCombo(csDropDownList, 8);
  form->Show();
  EXPECT_EQ(c->EditControl(), nullptr);
  c->SetFocus();
  EXPECT_TRUE(c->Focused());
  Type("g");
  EXPECT_EQ(c->Text(), "grape");
  session.Desktop().Advance(1100);
  Type("b");
  EXPECT_EQ(c->ItemIndex(), 1);
  c->SetText("fig");
  EXPECT_EQ(c->ItemIndex(), 5);
  c->SetText("no such fruit");
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(c->Text(), "");
  // A click anywhere on it opens the list.
  Click(c);
  EXPECT_TRUE(c->DroppedDown());
  Type("{Esc}");
  // The chosen item is drawn highlighted while focused.
  Type("{Down}");
  session.Flush();
  const TRect t = c->TextRect();
  TPixelImage shot = CaptureWindow(c->Handle());
  EXPECT_EQ(shot.Pixel(t.Right - 4, t.Top + 3), Rgb(clHighlight));
}

TEST_F(ComboBoxTest, OwnerDrawFixedDrawsTheEditPartAndTheItems) {
  TComboBox* c = MakeCombo(csOwnerDrawFixed, 6);
  struct TCall {
    int Index;
    bool Edit;
  };
  std::vector<TCall> calls;
  int parentRequests = 0;
  auto saved = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_DRAWITEM && reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam)->CtlType == ODT_COMBOBOX)
      ++parentRequests;
    saved(m);
  };
  c->OnDrawItem = [&](TWinControl* ctl, int index, TRect r, TOwnerDrawState s) {
    EXPECT_EQ(ctl, c);
    calls.push_back({index, s.Contains(odComboBoxEdit)});
    c->Canvas()->FillRect(r);
  };
  form->Show();
  session.Flush();
  // Nothing chosen: the edit part comes as index -1, which the class fills itself.
  EXPECT_TRUE(calls.empty());
  EXPECT_GT(parentRequests, 0);
  c->SetItemIndex(3);
  session.Flush();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().Index, 3);
  EXPECT_TRUE(calls.back().Edit);
  calls.clear();
  ClickButton(c);
  session.Flush();
  int items = 0;
  for (const TCall& call : calls) items += !call.Edit;
  EXPECT_EQ(items, 6);
  form->WindowProc = saved;
}

TEST_F(ComboBoxTest, OwnerDrawVariableMeasuresItsItems) {
  TComboBox* c = MakeCombo(csOwnerDrawVariable, 0);
  std::vector<int> measured;
  c->OnMeasureItem = [&](TWinControl*, int i, int& h) {
    measured.push_back(i);
    h = 12 + 4 * i;
  };
  for (int i = 0; i < 4; ++i) c->Items()->Add(Fruit(i));
  EXPECT_EQ(measured, (std::vector<int>{0, 1, 2, 3}));
  form->Show();
  ClickButton(c);
  ASSERT_TRUE(c->DroppedDown());
  TRect lr;
  GetWindowRect(c->ListHandle(), &lr);
  EXPECT_EQ(lr.Height(), 2 + 12 + 16 + 20 + 24);
  EXPECT_EQ(c->ListControl()->ItemRect(2).Height(), 20);
}

TEST_F(ComboBoxTest, SimpleStyleShowsItsList) {
  TComboBox* c = MakeCombo(csSimple, 5);
  c->SetBounds(20, 20, 150, 120);
  form->Show();
  TCustomListBox* list = c->ListControl();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list->Handle()));
  EXPECT_EQ(GetParent(list->Handle()), c->Handle());
  const TRect r = list->ItemRect(3);
  ClickAt(list->ClientToScreen({r.Left + 10, r.Top + 3}));
  EXPECT_EQ(c->Text(), "date");
  EXPECT_FALSE(c->DroppedDown());
}

TEST_F(ComboBoxTest, TheParentHearsTheNotifications) {
  TComboBox* c = MakeCombo();
  std::vector<int> codes;
  bool closedWhenToldSo = false;
  auto saved = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_COMMAND && HwndFromInt(m.LParam) == c->HandleValue()) {
      codes.push_back(HiWord(m.WParam));
      if (HiWord(m.WParam) == CBN_CLOSEUP) closedWhenToldSo = !c->DroppedDown();
    }
    saved(m);
  };
  form->Show();
  ClickButton(c);
  ClickAt(ListItem(c, 1));
  c->SetFocus();
  Type("x");
  EXPECT_EQ(codes,
            (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, CBN_EDITCHANGE}));
  EXPECT_TRUE(closedWhenToldSo);
  // The messages work too.
  EXPECT_EQ(c->Perform(CB_GETCOUNT), 5);
  EXPECT_EQ(c->Perform(CB_GETCURSEL), -1);  // "bananax" is no item
  c->Perform(CB_SETCURSEL, 4);
  EXPECT_EQ(c->Text(), "elderberry");
  String text;
  c->Perform(CB_GETLBTEXT, 0, reinterpret_cast<intptr_t>(&text));
  EXPECT_EQ(text, "apple");
  EXPECT_EQ(c->Perform(CB_FINDSTRINGEXACT, -1, reinterpret_cast<intptr_t>("CHERRY")), 2);
  form->WindowProc = saved;
}

TEST_F(ComboBoxTest, TheListClosesWhenTheFocusLeaves) {
  TComboBox* c = MakeCombo();
  TButton* other = MakeButton(form, 20, 200, "Other");
  form->Show();
  c->SetFocus();
  Type("{F4}");
  ASSERT_TRUE(c->DroppedDown());
  other->SetFocus();
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_FALSE(IsWindowVisible(c->ListHandle()));
}

}  // namespace velmora::test

namespace velmora::test {

TEST_F(ComboBoxTest, StyleChangesAndDestructionKeepTheItemsInTouch) {
  TComboBox* c = MakeCombo(csDropDown, 3);
  form->Show();
  c->SetStyle(csDropDownList);
  c->SetItemIndex(2);
  c->Items()->Insert(0, "avocado");
  EXPECT_EQ(c->ItemIndex(), 3);  // the choice follows its item
  EXPECT_EQ(c->Text(), "cherry");
  c->SetStyle(csSimple);
  c->Items()->Delete(0);  // the combo still hears its items after its list was made anew
  EXPECT_EQ(c->ItemIndex(), 2);
  EXPECT_EQ(c->ListControl()->Count(), 3);
  c->SetStyle(csDropDown);
  c->SetFocus();
  Type("{F4}");
  ASSERT_TRUE(c->DroppedDown());
  delete c;  // while the list is open
  EXPECT_EQ(GetCapture(), nullptr);
  session.Flush();
}

}  // namespace velmora::test
