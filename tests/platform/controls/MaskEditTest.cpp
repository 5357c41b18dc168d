// The mask edit typed into as a person does: every mask character takes what
// it should and refuses the rest, literals are stepped over, the four date
// masks show their blank forms and fill, Text and EditText differ as the
// mask says, and leaving an unfinished edit fails with a clear error.
#include <string>

#include "EditTestUtil.h"
#include "platform/base/Clipboard.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

namespace velmora::test {

class MaskEditTest : public ControlsTest {
 protected:
  TMaskEdit* FocusedMask(const String& mask) {
    form = MakeForm();
    auto* e = new TMaskEdit(form);
    e->SetName("DateEdit");
    e->SetParent(form);
    e->SetBounds(10, 10, 150, 21);
    e->SetEditMask(mask);
    form->Show();
    e->SetFocus();
    e->SetSelStart(0);
    return e;
  }
  void Type(const std::string& s) { Play(session.Desktop(), s); }
  TForm* form = nullptr;
};

TEST_F(MaskEditTest, EveryMaskCharacterTakesWhatItShould) {
  // Mask, keys typed, the edit text after them.
  struct TCase {
    const char* Mask;
    const char* Keys;
    const char* EditText;
  };
  const TCase cases[] = {
      {"LLL", "a1Z-\xC3\xA9", "aZ\xC3\xA9"},  // letters only
      {"lll", "b2c", "bc_"},                  // optional letters
      {"AAA", "a-9", "a9_"},                  // letters or digits
      {"aaa", "+x7", "x7_"},
      {"CCC", "-\xE2\x82\xAC!", "-\xE2\x82\xAC!"},  // any character
      {"ccc", "1a", "1a_"},
      {"000", "4x2", "42_"},  // digits
      {"999", "9a8", "98_"},
      {"###", "+7a-", "+7-"},  // digits and signs
      {">LLL", "abc", "ABC"},  // upper case from here
      {"<LLL", "ABC", "abc"},
      {">L<L<>L", "aBc", "Abc"},
      {"\\L0", "5", "L5"},         // an escaped literal
      {"00:00", "1230", "12:30"},  // the time separator
      {"00/00", "0102", "01/02"},  // the date separator
      {"0_0", "12", "1 2"},        // '_' is a space literal
      {"00;1;*", "", "**"},        // the blank character
  };
  for (const TCase& c : cases) {
    TMaskEdit* e = FocusedMask(c.Mask);
    Type(c.Keys);
    EXPECT_EQ(e->EditText(), c.EditText) << c.Mask << " typed " << c.Keys;
    delete form;
  }
}

TEST_F(MaskEditTest, TheFourDateMasksWithTheLocaleSeparator) {
  TFormatSettingsOverride fs;
  fs->DateSeparator = '.';
  struct TCase {
    const char* Mask;
    const char* Blank;
    const char* Keys;
    const char* EditText;
    const char* Text;
  };
  const TCase cases[] = {
      {"!99/99/9999;1; ", "  .  .    ", "24122024", "24.12.2024", "24.12.2024"},
      {"!90/90/0000;1; ", "  .  .    ", "3112x1999", "31.12.1999", "31.12.1999"},
      {"!9999/99/99;1;", "____.__.__", "20240229", "2024.02.29", "2024.02.29"},
      {"!99/99/99;1;", "__.__.__", "0101", "01.01.__", "01.01.  "},
  };
  for (const TCase& c : cases) {
    TMaskEdit* e = FocusedMask(c.Mask);
    EXPECT_EQ(e->EditText(), c.Blank) << c.Mask;  // an empty edit shows the mask's blank form
    Type(c.Keys);
    EXPECT_EQ(e->EditText(), c.EditText) << c.Mask;
    EXPECT_EQ(e->Text(), c.Text) << c.Mask;
    // Text set by the program goes through the mask: its own Text comes back the same.
    const String text = e->Text();
    e->SetText("");
    EXPECT_EQ(e->EditText(), c.Blank) << c.Mask;
    e->SetText(text);
    EXPECT_EQ(e->EditText(), c.EditText) << c.Mask;
    delete form;
  }
}

TEST_F(MaskEditTest, TheCaretStepsOverLiterals) {
  TMaskEdit* e = FocusedMask("00/00/0000;1;_");
  Type("12");
  EXPECT_EQ(e->CaretPos(), 3);  // past the '/'
  Type("/");
  EXPECT_EQ(e->CaretPos(), 3);  // a typed literal at an input position is refused
  Type("{Left}");
  EXPECT_EQ(e->CaretPos(), 1);  // back over the literal to the second digit
  Type("9");
  EXPECT_EQ(e->EditText(), "19/__/____");
  EXPECT_EQ(e->CaretPos(), 3);
  Type("{Home}{Right}{Right}");
  EXPECT_EQ(e->CaretPos(), 3);
  // Refused characters change nothing (and sound the bell).
  const int beeps = session.Dialogs().Beeps;
  Type("ab");
  EXPECT_EQ(e->EditText(), "19/__/____");
  EXPECT_EQ(e->CaretPos(), 3);
  EXPECT_EQ(session.Dialogs().Beeps, beeps + 2);
}

TEST_F(MaskEditTest, DeletingBlanksPositionsAndPastingTypesThroughTheMask) {
  TMaskEdit* e = FocusedMask("000-000;1;_");
  Type("123456");
  EXPECT_EQ(e->EditText(), "123-456");
  Type("{BS}{BS}");
  EXPECT_EQ(e->EditText(), "123-4__");
  Type("{BS}{BS}");  // over the literal
  EXPECT_EQ(e->EditText(), "12_-___");
  EXPECT_EQ(e->CaretPos(), 2);
  Type("{Home}{Del}");
  EXPECT_EQ(e->EditText(), "_2_-___");
  Type("{C-z}");
  EXPECT_EQ(e->EditText(), "12_-___");
  Clipboard().SetAsText("9x87-65");
  Type("{Home}{C-v}");
  EXPECT_EQ(e->EditText(), "987-65_");
  Type("{C-a}{C-x}");
  EXPECT_EQ(e->EditText(), "___-___");
  EXPECT_EQ(Clipboard().AsText(), "987-65_");
}

TEST_F(MaskEditTest, TextWithoutLiterals) {
  TMaskEdit* e = FocusedMask("000-000;0;_");
  Type("1234");
  EXPECT_EQ(e->EditText(), "123-4__");
  EXPECT_EQ(e->Text(), "1234");
  e->SetText("987654");
  EXPECT_EQ(e->EditText(), "987-654");
  // Leading blanks: a short text fills the last positions.
  e->SetEditMask("!999;0; ");
  e->SetText("7");
  EXPECT_EQ(e->EditText(), "  7");
  EXPECT_EQ(e->Text(), "7");
}

TEST_F(MaskEditTest, LeavingAnUnfinishedEditFailsAndKeepsTheFocus) {
  TMaskEdit* e = FocusedMask("!90/90/0000;1; ");
  auto* next = new TEdit(form);
  next->SetParent(form);
  next->SetBounds(10, 50, 100, 21);
  int exits = 0;
  e->OnExit = [&](TObject*) { ++exits; };
  Type("3112");
  // By Tab: the error reaches the user, the focus stays, the text is kept.
  Type("{Tab}");
  EXPECT_TRUE(e->Focused());
  const String sep(1, FormatSettings.DateSeparator);
  EXPECT_EQ(e->EditText(), "31" + sep + "12" + sep + "    ");
  ASSERT_EQ(session.Dialogs().Messages.size(), 1u);
  const String shown = session.Dialogs().Messages[0].Text;
  EXPECT_NE(shown.find("DateEdit"), String::npos) << shown;
  EXPECT_NE(shown.find("!90/90/0000"), String::npos) << shown;
  EXPECT_EQ(exits, 0);
  // By the program: the conversion error reaches the caller.
  EXPECT_THROW(next->SetFocus(), EConvertError);
  EXPECT_TRUE(e->Focused());
  // By the mouse.
  Click(next);
  EXPECT_TRUE(e->Focused());
  // The caret waits at the first missing position; finished, the edit lets go.
  EXPECT_EQ(e->CaretPos(), 6);
  Type("2024");
  Type("{Tab}");
  EXPECT_TRUE(next->Focused());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(e->Text(), "31" + sep + "12" + sep + "2024");
}

TEST_F(MaskEditTest, EscapePutsBackTheTextItWasEnteredWith) {
  TMaskEdit* e = FocusedMask("00:00;1;_");
  e->SetText("09:30");
  TButton* cancel = MakeButton(form, 10, 100, "Cancel");
  cancel->SetCancel(true);
  int cancels = 0;
  cancel->OnClick = [&](TObject*) { ++cancels; };
  e->SetSelStart(0);
  Type("1145");
  EXPECT_EQ(e->EditText(), "11:45");
  Type("{Esc}");
  EXPECT_EQ(e->EditText(), "09:30");
  EXPECT_EQ(cancels, 0);
  // Unchanged, Escape is the form's again.
  Type("{Esc}");
  EXPECT_EQ(cancels, 1);
}

}  // namespace velmora::test
