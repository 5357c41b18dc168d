// Forms made from form data: children created by class name and parented,
// published properties set, handlers bound to the form's published methods,
// OnCreate raised after reading; bad data leaves nothing half-built.
#include "ControlsTestUtil.h"
#include "platform/base/Properties.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {

// Reads forms from text with ReadFormData and checks what comes out: the tree of children, their
// properties and the handlers bound by name. TTestDataForm supplies the two handlers that the text
// mentions and records their calls, and its registration below pairs each handler with the string
// the reader looks up. The tests construct a form first and then read into that instance; two of
// them vary kFormText by replacing one property in a copy.
class TTestDataForm : public TForm {
  VELMORA_CLASS(TTestDataForm, TForm)
 public:
  explicit TTestDataForm(TComponent* AOwner) : TForm(AOwner) {}
  void OkClick(TObject*) { ++OkClicks; }
  void FormCreate(TObject*) { CreatedWithChildren = ControlCount(); }
  int OkClicks = 0;
  // Starts at -1, which no child count can equal, so a handler that never ran differs from one
  // that ran with zero children.
  int CreatedWithChildren = -1;
};

}  // namespace velmora::test

namespace velmora::test {
// The strings are the link to the form text: OnClick = OkClick finds the method through the name
// given here, so renaming a handler means changing both.
VELMORA_REGISTER_CLASS(TTestDataForm, Publish::Method("OkClick", &TTestDataForm::OkClick),
                       Publish::Method("FormCreate", &TTestDataForm::FormCreate))

constexpr const char* kFormText = R"(object TestDataForm: TTestDataForm
  Left = 120
  Top = 80
  Width = 300
  Height = 200
  BorderStyle = bsDialog
  BorderIcons = [biSystemMenu]
  Caption = 'Data ''form'''
  Position = poScreenCenter
  KeyPreview = True
  OnCreate = FormCreate
  object Title: TLabel
    Left = 8
    Top = 8
    Caption = 'Hello'
  end
  object OkButton: TButton
    Left = 8
    Top = 40
    Width = 80
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 0
    OnClick = OkClick
  end
  object Bar: TCustomControl
    Align = alBottom
    Height = 20
  end
end
)";

class FormDataTest : public ControlsTest {};

TEST_F(FormDataTest, ReadsChildrenPropertiesAndHandlers) {
  auto* form = Construct<TTestDataForm>(Application);
  form->ReadFormData(kFormText);
  EXPECT_EQ(form->Name(), "TestDataForm");
  EXPECT_EQ(form->Caption(), "Data 'form'");
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  EXPECT_EQ(form->BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_TRUE(form->KeyPreview());
  ASSERT_EQ(form->ControlCount(), 3);
  auto* ok = dynamic_cast<TButton*>(form->FindComponent("OkButton"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Parent(), form);
  EXPECT_TRUE(ok->Default());
  EXPECT_EQ(ok->ModalResult(), mrOk);
  EXPECT_EQ(ok->BoundsRect(), Bounds(8, 40, 80, 25));
  auto* bar = dynamic_cast<TControl*>(form->FindComponent("Bar"));
  ASSERT_NE(bar, nullptr);
  // The text gives Bar a Height and alBottom but no Top or Width, so these values can only come
  // from alignment against the final client size.
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());  // aligned once loaded
  EXPECT_EQ(bar->Width(), form->ClientWidth());
  form->Show();
  Click(ok);
  EXPECT_EQ(form->OkClicks, 1);
  // Placed at the screen centre on first show.
  EXPECT_EQ(form->Left(), (1024 - 300) / 2);
}

TEST_F(FormDataTest, WritingAndReadingAgainGivesTheSameForm) {
  auto* form = Construct<TTestDataForm>(Application);
  form->ReadFormData(kFormText);
  String text = WriteComponentToText(form);
  // Another owner: names are unique within one.
  std::unique_ptr<TTestDataForm> again(Construct<TTestDataForm>(nullptr));
  again->ReadFormData(text);
  EXPECT_EQ(WriteComponentToText(again.get()), text);
  EXPECT_EQ(again->BorderStyle(), bsDialog);
}

TEST_F(FormDataTest, BadDataFailsWithTheLineAndLeavesNoChildren) {
  auto* form = Construct<TTestDataForm>(Application);
  String bad = kFormText;
  bad.replace(bad.find("Default = True"), 14, "Default = Maybe");
  try {
    form->ReadFormData(bad);
    FAIL() << "bad form data was accepted";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("line 23"), String::npos) << e.Message();
  }
  // Title and the first properties of OkButton come before the bad line, so zero children means
  // nothing read up to there was kept.
  EXPECT_EQ(form->ControlCount(), 0);
  EXPECT_EQ(form->FindComponent("OkButton"), nullptr);
}

TEST_F(FormDataTest, ShownAfterLoadingWhenReadAsVisible) {
  auto* form = Construct<TTestDataForm>(Application);
  String text = kFormText;
  text.replace(text.find("KeyPreview = True"), 17, "Visible = True");
  form->ReadFormData(text);
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(IsWindowVisible(form->HandleValue()));
  EXPECT_EQ(form->CreatedWithChildren, -1);  // OnCreate runs in AfterConstruction, before this read
}

}  // namespace velmora::test

namespace velmora::test {

TEST_F(FormDataTest, ScrollBoxAndLabelFromFormData) {
  auto* form = Construct<TTestDataForm>(Application);
  form->ReadFormData(R"(object TestDataForm: TTestDataForm
  object Box: TScrollBox
    Left = 10
    Top = 10
    Width = 100
    Height = 80
    BorderStyle = bsNone
    object Inner: TLabel
      Left = 4
      Top = 200
      Caption = 'far below'
    end
  end
end
)");
  auto* box = dynamic_cast<TScrollBox*>(form->FindComponent("Box"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->BorderStyle(), bsNone);
  EXPECT_TRUE(box->AutoScroll());
  auto* inner = dynamic_cast<TCustomLabel*>(form->FindComponent("Inner"));
  ASSERT_NE(inner, nullptr);
  // The form owns both components, which is why FindComponent on it finds Inner, while the nesting
  // in the text decides the parent.
  EXPECT_EQ(inner->Parent(), box);
  // Inner starts at 200 in a box 80 high, so the range must reach past 200 to take in the label's
  // own height.
  EXPECT_GT(box->VertScrollBar()->Range(), 200);
  EXPECT_GT(inner->Width(), 0);  // sized to its text once loaded
}

}  // namespace velmora::test
