// The single-line edit as a person uses it: typing, moving and selecting by
// keys and mouse, the clipboard, undo, limits, and what the window system
// sees of it (caret, notifications, messages).
#include <string>
#include <vector>

#include "EditTestUtil.h"
#include "platform/base/Clipboard.h"

namespace velmora::test {

class EditTest : public ControlsTest {
 protected:
  TEdit* MakeEdit(TForm* form, int x = 10, int y = 10, int w = 200) {
    auto* e = new TEdit(form);
    e->SetParent(form);
    e->SetBounds(x, y, w, 21);
    return e;
  }
  TEdit* FocusedEdit() {
    TForm* form = MakeForm();
    TEdit* e = MakeEdit(form);
    form->Show();
    e->SetFocus();
    return e;
  }
  void Type(const std::string& script) { Play(session.Desktop(), script); }
};

struct TKeyStep {
  const char* Keys;
  const char* Text;
  int SelStart, SelLength, Caret;
};

void RunSteps(EditTest* t, TCustomEdit* e, const std::vector<TKeyStep>& steps, THeadlessBackend& desk) {
  (void)t;
  for (const TKeyStep& s : steps) {
    Play(desk, s.Keys);
    EXPECT_EQ(e->Text(), s.Text) << "after " << s.Keys;
    EXPECT_EQ(e->SelStart(), s.SelStart) << "after " << s.Keys;
    EXPECT_EQ(e->SelLength(), s.SelLength) << "after " << s.Keys;
    EXPECT_EQ(e->CaretPos(), s.Caret) << "after " << s.Keys;
  }
}

TEST_F(EditTest, KeySequences) {
  TEdit* e = FocusedEdit();
  RunSteps(this, e,
           {
               {"abc", "abc", 3, 0, 3},
               {"{Left}{Left}X", "aXbc", 2, 0, 2},
               {"{S-End}", "aXbc", 2, 2, 4},
               {"Y", "aXY", 3, 0, 3},
               {"{Home}{S-Right}{S-Right}", "aXY", 0, 2, 2},
               {"{BS}", "Y", 0, 0, 0},
               {"{C-z}", "aXY", 0, 2, 2},  // the deleted text comes back selected
               {"{End} hello world", "aXY hello world", 15, 0, 15},
               {"{C-Left}", "aXY hello world", 10, 0, 10},
               {"{C-S-Left}", "aXY hello world", 4, 6, 4},
               {"{Right}", "aXY hello world", 10, 0, 10},  // a selection collapses to its side
               {"{C-BS}", "aXY world", 4, 0, 4},
               {"{C-Del}", "aXY ", 4, 0, 4},
               {"{C-a}", "aXY ", 0, 4, 4},
               {"{Ins}Z", "Z", 1, 0, 1},
               {"{Home}Q", "Q", 1, 0, 1},  // overwrite: Q replaces Z
               {"{Ins}{Home}W", "WQ", 1, 0, 1},
               {"{S-Home}{S-End}", "WQ", 1, 1, 2},
           },
           session.Desktop());
}

TEST_F(EditTest, CharactersAreWholeCodePoints) {
  TEdit* e = FocusedEdit();
  RunSteps(this, e,
           {
               {"a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9\xE2\x82\xAC", 6, 0, 6},  // a, e acute, euro
               {"{Left}", "a\xC3\xA9\xE2\x82\xAC", 3, 0, 3},
               {"{BS}", "a\xE2\x82\xAC", 1, 0, 1},
               {"{S-Right}", "a\xE2\x82\xAC", 1, 3, 4},
               {"\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80", 5, 0, 5},  // a typed emoji replaces the selection
           },
           session.Desktop());
  // Positions inside a character snap to its start.
  e->SetSelStart(3);
  EXPECT_EQ(e->SelStart(), 1);
}

TEST_F(EditTest, KeyPressFiltersSeeNoFalseDigits) {
  TEdit* e = FocusedEdit();
  // A digits-only filter, as numeric edits have: U+0131 must not pass as '1'.
  e->OnKeyPress = [](TObject*, char& key) {
    if ((key < '0' || key > '9') && key != 8) key = 0;
  };
  Type("1\xC4\xB1" "2a3{BS}");
  EXPECT_EQ(e->Text(), "12");
  // A handler may also put another character in the key's place.
  e->OnKeyPress = [](TObject*, char& key) {
    if (key == ',') key = '.';
  };
  Type(",5");
  EXPECT_EQ(e->Text(), "12.5");
}

TEST_F(EditTest, TypingUndoesAsOneRun) {
  TEdit* e = FocusedEdit();
  Type("hello world");
  Type("{C-z}");
  EXPECT_EQ(e->Text(), "");
  // Undo of the undo puts the typing back.
  Type("{C-z}");
  EXPECT_EQ(e->Text(), "hello world");
  EXPECT_EQ(e->SelText(), "hello world");  // what came back is selected
  Type("{End}{BS}{BS}{BS}");
  EXPECT_EQ(e->Text(), "hello wo");
  Type("{C-z}");
  EXPECT_EQ(e->Text(), "hello world");
  EXPECT_TRUE(e->CanUndo());
  e->SetText("fresh");
  EXPECT_FALSE(e->CanUndo());
  EXPECT_FALSE(e->Modified());
}

TEST_F(EditTest, ClipboardRoundTrips) {
  TEdit* e = FocusedEdit();
  Type("copy me{S-Home}{C-c}");
  EXPECT_EQ(Clipboard().AsText(), "copy me");
  EXPECT_EQ(session.Desktop().GetClipboardText(), "copy me");
  Type("{End} {C-v}");
  EXPECT_EQ(e->Text(), "copy me copy me");
  Type("{S-Home}{C-x}");
  EXPECT_EQ(e->Text(), "");
  EXPECT_EQ(Clipboard().AsText(), "copy me copy me");
  // Shift+Insert pastes, Ctrl+Insert copies, Shift+Delete cuts.
  Type("{S-Ins}{S-Home}{S-Del}");
  EXPECT_EQ(e->Text(), "");
  Clipboard().SetAsText("other program");
  Type("{C-Ins}{S-Ins}");
  EXPECT_EQ(e->Text(), "other program");
  // The messages do the same work.
  e->SelectAll();
  e->Perform(WM_CUT);
  EXPECT_EQ(e->Text(), "");
  e->Perform(WM_PASTE);
  e->Perform(WM_PASTE);
  EXPECT_EQ(e->Text(), "other programother program");
  e->SetSelStart(0);
  e->SetSelLength(5);
  e->Perform(WM_CLEAR);
  EXPECT_EQ(e->Text(), " programother program");
  e->Perform(WM_UNDO);
  EXPECT_EQ(e->Text(), "other programother program");
}

TEST_F(EditTest, PastedTextIsMadeSafe) {
  TEdit* e = FocusedEdit();
  // Invalid UTF-8 becomes U+FFFD; a single-line edit takes the first line.
  Clipboard().SetAsText(std::string("ok\xFF\xC3(") + "\r\nsecond line");
  Type("{C-v}");
  EXPECT_EQ(e->Text(), "ok\xEF\xBF\xBD\xEF\xBF\xBD(");
  // MaxLength counts characters and cuts on paste and on typing.
  e->SetText("");
  e->SetMaxLength(5);
  Clipboard().SetAsText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  Type("{C-v}");
  EXPECT_EQ(e->Text(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  Type("xyz");
  EXPECT_EQ(e->Text(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  Type("{BS}xyz");
  EXPECT_EQ(e->Text(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x");
  // Replacing a selection makes room.
  Type("{S-Home}12345678");
  EXPECT_EQ(e->Text(), "12345");
  // Text set by the program is kept whole.
  e->SetText("longer than five");
  EXPECT_EQ(e->Text(), "longer than five");
}

TEST_F(EditTest, ReadOnlyKeepsTextButSelectsAndCopies) {
  TEdit* e = FocusedEdit();
  e->SetText("fixed");
  e->SetReadOnly(true);
  Type("abc{BS}{Del}{C-a}{C-x}{C-v}");
  EXPECT_EQ(e->Text(), "fixed");
  EXPECT_EQ(e->SelLength(), 5);
  Type("{C-c}");
  EXPECT_EQ(Clipboard().AsText(), "fixed");
}

TEST_F(EditTest, PasswordIsShownMaskedAndNeverCopied) {
  TEdit* e = FocusedEdit();
  e->SetPasswordChar('*');
  Clipboard().SetAsText("before");
  Type("secret{C-a}{C-c}{C-x}");
  EXPECT_EQ(e->Text(), "secret");
  EXPECT_EQ(Clipboard().AsText(), "before");
  EXPECT_EQ(e->Perform(EM_GETPASSWORDCHAR), '*');
  // The caret sits after six stars.
  Type("{End}");
  const int star = FindFontFace(e->Font().Log())->Glyph('*').Advance;
  EXPECT_EQ(e->PosToPoint(6).X - e->PosToPoint(0).X, 6 * star);
}

TEST_F(EditTest, CharCaseConvertsTypingAndText) {
  TEdit* e = FocusedEdit();
  e->SetCharCase(ecUpperCase);
  Type("abc \xC3\xA9");
  EXPECT_EQ(e->Text(), "ABC \xC3\x89");
  e->SetCharCase(ecLowerCase);
  EXPECT_EQ(e->Text(), "abc \xC3\xA9");
}

TEST_F(EditTest, ChangesNotifyTheParentAndOnChange) {
  TForm* form = MakeForm();
  TEdit* e = MakeEdit(form);
  std::vector<int> codes;
  auto saved = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_COMMAND && HwndFromInt(m.LParam) == e->HandleValue()) codes.push_back(HiWord(m.WParam));
    saved(m);
  };
  int changes = 0;
  e->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  e->SetFocus();
  Type("ab{Left}{S-Home}");
  EXPECT_EQ(changes, 2);  // caret and selection moves change nothing
  EXPECT_EQ(codes, (std::vector<int>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  EXPECT_TRUE(e->Modified());
  e->SetText("set");
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(e->Modified());
  form->WindowProc = saved;
}

TEST_F(EditTest, SelectionMessages) {
  TEdit* e = FocusedEdit();
  e->SetText("0123456789");
  e->Perform(EM_SETSEL, 2, 5);
  uint32_t a = 0, b = 0;
  e->Perform(EM_GETSEL, reinterpret_cast<intptr_t>(&a), reinterpret_cast<intptr_t>(&b));
  EXPECT_EQ(a, 2u);
  EXPECT_EQ(b, 5u);
  EXPECT_EQ(e->SelText(), "234");
  // The end may come first: the caret is where it says.
  e->Perform(EM_SETSEL, 7, 3);
  EXPECT_EQ(e->SelStart(), 3);
  EXPECT_EQ(e->CaretPos(), 3);
  e->Perform(EM_SETSEL, 0, -1);
  EXPECT_EQ(e->SelLength(), 10);
  e->Perform(EM_REPLACESEL, 1, reinterpret_cast<intptr_t>("new"));
  EXPECT_EQ(e->Text(), "new");
  EXPECT_TRUE(e->CanUndo());
  EXPECT_EQ(GetWindowText(e->Handle()), "new");
  SetWindowText(e->Handle(), "from the window");
  EXPECT_EQ(e->Text(), "from the window");
  EXPECT_EQ(GetWindowTextLength(e->Handle()), 15);
  e->SetSelText("x");
  EXPECT_EQ(e->Text(), "xfrom the window");
}

TEST_F(EditTest, MouseClickDragDoubleClickAndShiftClick) {
  TForm* form = MakeForm();
  TEdit* e = MakeEdit(form, 10, 10, 300);
  form->Show();
  e->SetText("alpha beta gamma");
  auto& desk = session.Desktop();
  auto at = [&](int pos) { return e->ClientToScreen(e->PosToPoint(pos)); };
  // A click puts the focus and the caret there (between "be" and "ta").
  TPoint p = at(8);
  desk.Click(p.X + 1, p.Y + 3);
  EXPECT_TRUE(e->Focused());
  EXPECT_EQ(e->CaretPos(), 8);
  EXPECT_EQ(e->SelLength(), 0);
  // Dragging selects (later than a double click).
  desk.Advance(1000);
  TPoint q = at(14);
  desk.Drag(p.X + 1, p.Y + 3, q.X + 1, q.Y + 3);
  EXPECT_EQ(e->SelStart(), 8);
  EXPECT_EQ(e->SelLength(), 6);
  // Shift+click extends from the anchor.
  desk.KeyDown(VK_SHIFT);
  TPoint r = at(2);
  desk.Click(r.X + 1, r.Y + 3);
  desk.KeyUp(VK_SHIFT);
  EXPECT_EQ(e->SelStart(), 2);
  EXPECT_EQ(e->SelLength(), 6);
  EXPECT_EQ(e->CaretPos(), 2);
  // A double click selects the word.
  desk.Advance(1000);
  TPoint w = at(12);
  desk.DoubleClick(w.X + 1, w.Y + 3);
  EXPECT_EQ(e->SelText(), "gamma");
}

TEST_F(EditTest, CaretOnlyInTheFocusedEditAndBlinking) {
  TForm* form = MakeForm();
  TEdit* a = MakeEdit(form, 10, 10);
  TEdit* b = MakeEdit(form, 10, 40);
  form->Show();
  a->SetFocus();
  Play(session.Desktop(), "first");
  TPoint caret;
  ASSERT_TRUE(GetCaretPos(&caret));
  EXPECT_EQ(caret, a->PosToPoint(5));
  // The caret's pixels blink: inverted, then not, then again.
  session.Flush();
  const TPoint s = a->ClientToScreen(caret);
  const uint32_t on = session.Desktop().DesktopPixel(s.X, s.Y + 2);
  session.Desktop().Advance(GetCaretBlinkTime());
  session.Flush();
  const uint32_t off = session.Desktop().DesktopPixel(s.X, s.Y + 2);
  session.Desktop().Advance(GetCaretBlinkTime());
  session.Flush();
  EXPECT_NE(on, off);
  EXPECT_EQ(session.Desktop().DesktopPixel(s.X, s.Y + 2), on);
  // Tab moves the focus; the caret goes with it.
  session.Desktop().KeyPress(VK_TAB);
  EXPECT_TRUE(b->Focused());
  ASSERT_TRUE(GetCaretPos(&caret));
  EXPECT_EQ(caret, b->PosToPoint(0));
  // The first edit's caret is gone from its pixels.
  session.Desktop().Advance(GetCaretBlinkTime());
  session.Flush();
  EXPECT_EQ(session.Desktop().DesktopPixel(s.X, s.Y + 2), Rgb(clWindow));
}

TEST_F(EditTest, AutoSelectOnKeyboardEntryOnly) {
  TForm* form = MakeForm();
  TEdit* a = MakeEdit(form, 10, 10);
  TEdit* b = MakeEdit(form, 10, 40);
  b->SetText("select me");
  form->Show();
  a->SetFocus();
  session.Desktop().KeyPress(VK_TAB);
  EXPECT_TRUE(b->Focused());
  EXPECT_EQ(b->SelLength(), 9);
  a->SetFocus();
  Click(b);
  EXPECT_EQ(b->SelLength(), 0);
}

TEST_F(EditTest, LongTextScrollsAndIsNeverCut) {
  TForm* form = MakeForm();
  TEdit* e = MakeEdit(form, 10, 10, 60);
  form->Show();
  e->SetFocus();
  const std::string text = "the quick brown fox jumps over the lazy dog";
  Play(session.Desktop(), text);
  EXPECT_EQ(e->Text(), text);
  TPoint caret;
  ASSERT_TRUE(GetCaretPos(&caret));
  const TRect fr = e->FormatRect();
  EXPECT_GE(caret.X, fr.Left);
  EXPECT_LT(caret.X, fr.Right);
  // Home scrolls back to the start.
  Play(session.Desktop(), "{Home}");
  ASSERT_TRUE(GetCaretPos(&caret));
  EXPECT_EQ(caret.X, fr.Left);
  // The formatting rectangle can be set (the pack leaves room for a button).
  TRect r{0, 0, 30, 15};
  e->Perform(EM_SETRECT, 0, reinterpret_cast<intptr_t>(&r));
  EXPECT_EQ(e->FormatRect(), r);
  Play(session.Desktop(), "{End}");
  ASSERT_TRUE(GetCaretPos(&caret));
  EXPECT_LT(caret.X, 30);
}

TEST_F(EditTest, SelectionIsPaintedInTheSystemColours) {
  TForm* form = MakeForm();
  TEdit* e = MakeEdit(form, 10, 10, 200);
  form->Show();
  e->SetFocus();
  Play(session.Desktop(), "WWWW{S-Home}");
  session.Flush();
  TPixelImage shot = CaptureWindow(e->Handle());
  const TPoint mid = e->PosToPoint(2);
  // Client origin inside the window: the sunken edge.
  TRect inWindow;
  GetClientRectInWindow(e->Handle(), &inWindow);
  int highlight = 0, text = 0;
  for (int y = 0; y < e->LineHeight(); ++y)
    for (int x = e->PosToPoint(0).X; x < e->PosToPoint(4).X; ++x) {
      const uint32_t c = shot.Pixel(inWindow.Left + x, inWindow.Top + mid.Y + y);
      if (c == Rgb(clHighlight))
        ++highlight;
      else if (c != Rgb(clWindow))
        ++text;  // glyph pixels blended towards the highlighted text colour
    }
  EXPECT_GT(highlight, 50);
  EXPECT_GT(text, 10);
  EXPECT_EQ(Rgb(clHighlightText), 0xFFFFFFu);
  // Unfocused, the selection is hidden.
  auto* other = MakeEdit(form, 10, 50);
  other->SetFocus();
  session.Flush();
  shot = CaptureWindow(e->Handle());
  highlight = 0;
  for (int x = e->PosToPoint(0).X; x < e->PosToPoint(4).X; ++x)
    if (shot.Pixel(inWindow.Left + x, inWindow.Top + mid.Y + 2) == Rgb(clHighlight)) ++highlight;
  EXPECT_EQ(highlight, 0);
}

}  // namespace velmora::test
