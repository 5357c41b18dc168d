// The text and list controls in form data: every published default is what a
// new control holds, form data sets the published properties and binds the
// events, and writing a form gives back form data that reads as the same.
#include "ControlsTestUtil.h"
#include "platform/base/Properties.h"
#include "platform/streaming/DefaultsCheck.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {

class TEditDataForm : public TForm {
  VELMORA_CLASS(TEditDataForm, TForm)
 public:
  explicit TEditDataForm(TComponent* AOwner) : TForm(AOwner) {}
  void NameChange(TObject*) { ++Changes; }
  void FruitDraw(TWinControl*, int, TRect, TOwnerDrawState) { ++Draws; }
  int Changes = 0;
  int Draws = 0;
};

VELMORA_REGISTER_CLASS(TEditDataForm, Publish::Method("NameChange", &TEditDataForm::NameChange),
                       Publish::Method("FruitDraw", &TEditDataForm::FruitDraw))

constexpr const char* kEditForm = R"(object EditDataForm: TEditDataForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  Caption = 'Edits'
  Position = poDesigned
  object NameEdit: TEdit
    Left = 8
    Top = 8
    Width = 150
    Height = 21
    Text = 'J'#233'r'#244'me'
    MaxLength = 20
    CharCase = ecUpperCase
    PasswordChar = '*'
    ReadOnly = True
    AutoSelect = False
    Alignment = taRightJustify
    TabOrder = 0
    OnChange = NameChange
  end
  object NotesMemo: TMemo
    Left = 8
    Top = 40
    Width = 200
    Height = 100
    Lines.Strings = (
      'first line'
      'second line')
    ScrollBars = ssVertical
    WordWrap = False
    WantTabs = True
    TabOrder = 1
  end
  object FruitList: TListBox
    Left = 220
    Top = 8
    Width = 120
    Height = 100
    Items.Strings = (
      'pear'
      'apple'
      'fig')
    Sorted = True
    MultiSelect = True
    Style = lbOwnerDrawFixed
    ItemHeight = 18
    TabOrder = 2
    OnDrawItem = FruitDraw
  end
  object ColourCombo: TComboBox
    Left = 220
    Top = 120
    Width = 120
    Height = 21
    Style = csDropDownList
    Items.Strings = (
      'red'
      'green'
      'blue')
    ItemIndex = 1
    DropDownCount = 5
    TabOrder = 3
    OnChange = NameChange
  end
  object BirthEdit: TMaskEdit
    Left = 8
    Top = 160
    Width = 100
    Height = 21
    EditMask = '000-000;0;_'
    Text = '123456'
    TabOrder = 4
  end
  object MonthGrid: TDrawGrid
    Left = 8
    Top = 190
    Width = 210
    Height = 140
    ColCount = 7
    RowCount = 7
    FixedCols = 0
    DefaultColWidth = 30
    DefaultRowHeight = 20
    Options = [goVertLine, goHorzLine]
    ScrollBars = ssNone
    TabOrder = 5
  end
end
)";

class EditFormDataTest : public ControlsTest {};

TEST_F(EditFormDataTest, DeclaredDefaultsAreWhatNewControlsHold) {
  for (TClass c : {TEdit::StaticClass(), TMemo::StaticClass(), TListBox::StaticClass(),
                   TComboBox::StaticClass(), TMaskEdit::StaticClass()})
    EXPECT_EQ(FindDefaultMismatches(c, Application), std::vector<String>{}) << c->Name;
}

TEST_F(EditFormDataTest, FormDataSetsPropertiesAndWritesThemBack) {
  RegisterControlClasses();
  auto* form = new TEditDataForm(Application);
  form->ReadFormData(kEditForm);
  auto* edit = dynamic_cast<TEdit*>(form->FindComponent("NameEdit"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Text(), "J\xC3\x89R\xC3\x94ME");  // upper case applies to what is read
  EXPECT_EQ(edit->MaxLength(), 20);
  EXPECT_EQ(edit->PasswordChar(), '*');
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_FALSE(edit->AutoSelect());
  EXPECT_EQ(edit->Alignment(), taRightJustify);
  EXPECT_EQ(form->Changes, 0);  // reading raises no change
  auto* memo = dynamic_cast<TMemo*>(form->FindComponent("NotesMemo"));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Lines()->Strings(1), "second line");
  EXPECT_EQ(memo->ScrollBars(), ssVertical);
  EXPECT_FALSE(memo->WordWrap());
  EXPECT_TRUE(memo->WantTabs());
  EXPECT_TRUE(memo->WantReturns());
  auto* list = dynamic_cast<TListBox*>(form->FindComponent("FruitList"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Items()->CommaText(), "apple,fig,pear");
  EXPECT_TRUE(list->MultiSelect());
  EXPECT_EQ(list->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(list->ItemHeight(), 18);
  auto* combo = dynamic_cast<TComboBox*>(form->FindComponent("ColourCombo"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->Style(), csDropDownList);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "green");
  EXPECT_EQ(combo->DropDownCount(), 5);
  auto* mask = dynamic_cast<TMaskEdit*>(form->FindComponent("BirthEdit"));
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->EditText(), "123-456");
  EXPECT_EQ(mask->Text(), "123456");
  auto* grid = dynamic_cast<TDrawGrid*>(form->FindComponent("MonthGrid"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->ColCount(), 7);
  EXPECT_EQ(grid->FixedCols(), 0);
  EXPECT_EQ(grid->Options(), (TGridOptions{goVertLine, goHorzLine}));
  EXPECT_EQ(grid->ScrollBars(), ssNone);
  EXPECT_EQ(grid->CellRect(1, 1), (TRect{31, 20, 61, 40}));  // no line under the fixed row
  form->Show();
  session.Flush();
  EXPECT_EQ(form->Draws, 3);  // the bound handler draws the items
  edit->SetReadOnly(false);
  edit->SetText("x");
  EXPECT_EQ(form->Changes, 1);

  const String written = WriteComponentToText(form);
  EXPECT_NE(written.find("MaxLength = 20"), String::npos) << written;
  EXPECT_EQ(written.find("Caption = 'x'"), String::npos) << written;  // an edit's text is its Text
  EXPECT_EQ(written.find("AutoSize"), String::npos) << written;       // defaults are not written
  // Another owner: names are unique within one.
  std::unique_ptr<TEditDataForm> again(new TEditDataForm(nullptr));
  again->ReadFormData(written);
  auto* copy = dynamic_cast<TEdit*>(again->FindComponent("NameEdit"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Text(), "X");
  EXPECT_EQ(dynamic_cast<TMemo*>(again->FindComponent("NotesMemo"))->Text(), "first line\nsecond line\n");
  EXPECT_EQ(dynamic_cast<TMaskEdit*>(again->FindComponent("BirthEdit"))->EditText(), "123-456");
  EXPECT_EQ(WriteComponentToText(again.get()), written);
}

}  // namespace velmora::test
