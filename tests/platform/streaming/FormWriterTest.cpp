// The component writer: only values that differ from their defaults, the
// canonical layout, and the round trip: reading what was written gives equal
// objects and the same text again.
#include <gtest/gtest.h>

#include "StreamTestClasses.h"
#include "platform/streaming/FormData.h"
#include "platform/streaming/FormError.h"

namespace velmora::streamtest {
namespace {

class FormWriter : public ::testing::Test {
 protected:
  void SetUp() override { LiveComponents = 0; }
  void TearDown() override { EXPECT_EQ(LiveComponents, 0); }
};

// A form in which every value kind holds something other than its default.
std::unique_ptr<TStreamForm> MakeRichForm() {
  auto form = std::make_unique<TStreamForm>(nullptr);
  form->SetName("Form1");
  // The lowest int is built by subtraction because the literal 2147483648 does not fit an int.
  form->Left = -2147483647 - 1;
  // 0.1 has no exact binary form, so it only comes back equal if enough digits are written.
  form->Ratio = 0.1;
  form->Caption = "It's \"quoted\"\r\n\ttabbed \xC3\xA9t\xC3\xA9 \xD0\x9F\xD1\x80\xD0\xB8 \xE2\x82\xAC";
  form->Color = SystemColor(25);  // a system colour without a name: written in hex
  auto* timer = new TStreamTimer(form.get());
  timer->SetName("Timer1");
  // Zero has to differ from the declared default, or it would be left out of the text and not be
  // tested.
  timer->Interval = 0;
  auto* panel = new TStreamControl(form.get());
  panel->SetName("Panel1");
  // Being owned by the form is not enough for a control to be written; it also needs a parent. The
  // timer above is written without one.
  panel->SetParent(form.get());
  auto* button = new TStreamControl(form.get());
  button->SetName("Button1");
  button->SetParent(panel);
  auto* other = new TStreamControl(form.get());
  other->SetName("Button2");
  other->SetParent(form.get());
  other->Visible = false;
  other->Caption = String(200, 'w');  // split with '+' when written

  button->Ratio = -1.5e-7;
  button->Visible = false;
  // A tab cannot stand between quotes, so it is written as the number 9.
  button->Letter = '\t';
  button->Shape = shTriangle;
  button->Styles = {stBold, stStrikeOut};
  button->Color = clRed;
  button->SetLimited(100);
  button->Font()->SetName("DejaVu Sans Mono");
  button->Font()->SetSize(11);
  // Red is the lowest byte of a colour, so these three parts make $00123456.
  button->Font()->SetColor(RGB(0x56, 0x34, 0x12));
  button->Font()->SetStyle({stItalic});
  button->Items()->Add("first 'one'");
  // An empty line in the list must be kept and not dropped.
  button->Items()->Add("");
  button->Items()->Add("\xD1\x8F");
  auto* col = button->Columns()->Add();
  col->Caption = "Name";
  col->Width = 120;
  col->Details()->Add()->Value = -3;
  col->Details()->Add()->Text = "x";
  col->Picture()->GraphicClass = "TJPEGImage";
  col->Picture()->File = {0xFF, 0xD8, 0xFF, 0xD9};
  button->Columns()->Add()->Shape = shSquare;
  button->Glyph()->GraphicClass = "TBitmap";
  // With the length byte and the seven letters of the class name this makes 78 bytes, or 156 hex
  // digits. At 64 digits a line the value fills two lines and part of a third.
  for (int i = 0; i < 70; ++i) button->Glyph()->File.push_back(uint8_t(i * 37));
  button->SetBuddy(other);  // written before Button2: a forward reference
  button->SetTimer(timer);
  other->SetBuddy(form.get());
  // The event is bound through its published name, and that name is what the writer puts into the
  // text as OnClick = ButtonClick.
  BindEventProp(button, GetPropInfo(button, "OnClick"), form.get(), "ButtonClick");
  BindEventProp(button, GetPropInfo(button, "OnChange"), form.get(), "ListChange");
  BindEventProp(form.get(), GetPropInfo(form.get(), "OnClick"), form.get(), "ButtonClick");
  return form;
}

// References, parents and events are compared by name and not by pointer, because the two controls
// belong to different trees and their targets are different objects. An empty name stands for no
// target.
void ExpectSameControl(TStreamControl* a, TStreamControl* b) {
  // The trace adds the control name to each failure below, since one test calls this helper for
  // several controls.
  SCOPED_TRACE(a->Name());
  EXPECT_EQ(a->Name(), b->Name());
  EXPECT_EQ(a->ClassName(), b->ClassName());
  EXPECT_EQ(a->Left, b->Left);
  EXPECT_EQ(a->Ratio, b->Ratio);  // exact: floats are written to round-trip
  EXPECT_EQ(a->Visible, b->Visible);
  EXPECT_EQ(a->Caption, b->Caption);
  EXPECT_EQ(a->Letter, b->Letter);
  EXPECT_EQ(a->Shape, b->Shape);
  EXPECT_EQ(a->Styles, b->Styles);
  EXPECT_EQ(a->Color, b->Color);
  EXPECT_EQ(a->Limited(), b->Limited());
  EXPECT_EQ(a->Font()->Name(), b->Font()->Name());
  EXPECT_EQ(a->Font()->Size(), b->Font()->Size());
  EXPECT_EQ(a->Font()->Color(), b->Font()->Color());
  EXPECT_EQ(a->Font()->Style(), b->Font()->Style());
  EXPECT_EQ(a->Items()->ToVector(), b->Items()->ToVector());
  // The counts must match before the loop, or it would index past the end of the shorter
  // collection. A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_EQ(a->Columns()->Count(), b->Columns()->Count());
  for (int i = 0; i < a->Columns()->Count(); ++i) {
    TStreamItem* x = a->Columns()->Items(i);
    TStreamItem* y = b->Columns()->Items(i);
    EXPECT_EQ(x->Caption, y->Caption);
    EXPECT_EQ(x->Width, y->Width);
    EXPECT_EQ(x->Shape, y->Shape);
    EXPECT_EQ(x->Picture()->GraphicClass, y->Picture()->GraphicClass);
    EXPECT_EQ(x->Picture()->File, y->Picture()->File);
    ASSERT_EQ(x->Details()->Count(), y->Details()->Count());
    for (int j = 0; j < x->Details()->Count(); ++j) {
      EXPECT_EQ(x->Details()->Items(j)->Value, y->Details()->Items(j)->Value);
      EXPECT_EQ(x->Details()->Items(j)->Text, y->Details()->Items(j)->Text);
    }
  }
  EXPECT_EQ(a->Glyph()->GraphicClass, b->Glyph()->GraphicClass);
  EXPECT_EQ(a->Glyph()->File, b->Glyph()->File);
  EXPECT_EQ(a->Buddy() ? a->Buddy()->Name() : "", b->Buddy() ? b->Buddy()->Name() : "");
  EXPECT_EQ(a->Timer() ? a->Timer()->Name() : "", b->Timer() ? b->Timer()->Name() : "");
  EXPECT_EQ(a->OnClick.MethodName(), b->OnClick.MethodName());
  EXPECT_EQ(a->OnChange.MethodName(), b->OnChange.MethodName());
  EXPECT_EQ(a->Parent() ? a->Parent()->Name() : "", b->Parent() ? b->Parent()->Name() : "");
}

TEST_F(FormWriter, RoundTripKeepsEveryValueKind) {
  auto form = MakeRichForm();
  String text = WriteComponentToText(form.get());
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* copy = dynamic_cast<TStreamForm*>(back.get());
  ASSERT_NE(copy, nullptr) << text;
  ASSERT_EQ(copy->ComponentCount(), form->ComponentCount()) << text;
  // The root is compared by itself because it is not among its own components.
  ExpectSameControl(form.get(), copy);
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* a = dynamic_cast<TStreamControl*>(form->Components(i));
    // The timer is not a TStreamControl, so it is skipped here and checked separately after the
    // loop.
    if (!a) continue;
    // The partner is looked up by name because the position may change: components are not always
    // written in the order they were created.
    ExpectSameControl(a, dynamic_cast<TStreamControl*>(copy->FindComponent(a->Name())));
  }
  auto* timer = dynamic_cast<TStreamTimer*>(copy->FindComponent("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Interval, 0);
  // The events of the copy call the copy's handlers.
  auto* button = static_cast<TStreamControl*>(copy->FindComponent("Button1"));
  button->OnChange(button, 9);
  // The number arrives in the copy's own list, so the handler was bound to the new root and not to
  // the form that was written.
  EXPECT_EQ(copy->Changes, std::vector<int>{9});
  // Equal text after a second pass also covers the layout and the order, which the comparison of
  // values does not see.
  EXPECT_EQ(WriteComponentToText(copy), text);
}

TEST_F(FormWriter, StoresOnlyWhatDiffersFromTheDefaults) {
  auto form = std::make_unique<TStreamForm>(nullptr);
  form->SetName("Form1");
  auto* button = new TStreamControl(form.get());
  button->SetName("Button1");
  button->SetParent(form.get());
  button->Left = 8;
  button->Font()->SetSize(10);
  button->Color = RGB(1, 2, 3);
  button->Items()->Add("a");
  auto* timer = new TStreamTimer(form.get());
  timer->SetName("Timer1");
  // Timer1 comes first although it was created last, because it has no parent and such components
  // precede the child controls. Its block is empty, as nothing in it was changed. RGB(1, 2, 3) has
  // red in the lowest byte and so becomes $00030201, and of the font only the changed Size
  // appears.
  EXPECT_EQ(WriteComponentToText(form.get()),
            "object Form1: TStreamForm\n"
            "  object Timer1: TStreamTimer\n"
            "  end\n"
            "  object Button1: TStreamControl\n"
            "    Left = 8\n"
            "    Color = $00030201\n"
            "    Font.Size = 10\n"
            "    Items.Strings = (\n"
            "      'a')\n"
            "  end\n"
            "end\n");
}

TEST_F(FormWriter, LegacyPropertyIsReadButNeverWritten) {
  std::unique_ptr<TComponent> root(
      ReadComponentFromText("object Form1: TStreamForm\n  LegacyOffset = 12\nend\n"));
  EXPECT_EQ(static_cast<TStreamForm*>(root.get())->LegacyOffset, 12);
  // The value is 12 and still in the object, yet the text shows nothing of it, so writing old data
  // again drops this property.
  EXPECT_EQ(WriteComponentToText(root.get()), "object Form1: TStreamForm\nend\n");
}

TEST_F(FormWriter, LayoutOfLongValues) {
  auto form = MakeRichForm();
  String text = WriteComponentToText(form.get());
  // Binary data wraps at 64 hex digits; long strings break with '+'.
  EXPECT_NE(text.find("      Glyph.Data = {\n        07544269746D6170"), String::npos) << text;
  EXPECT_NE(text.find("' +\n"), String::npos) << text;
  // The number 25 is 19 in hex, and the highest bit marks a system colour, which gives $80000019.
  EXPECT_NE(text.find("Color = $80000019"), String::npos) << text;
  // The first byte, 0A, is the length of the ten-letter class name, and the four file bytes follow
  // the name. The value goes on its own line, indented two spaces deeper than its property.
  EXPECT_NE(text.find("          Picture.Data = {\n            0A544A504547496D616765FFD8FFD9}"),
            String::npos)
      << text;
  EXPECT_NE(text.find("Letter = 9"), String::npos) << text;
  EXPECT_NE(text.find("Buddy = Button2"), String::npos) << text;
  EXPECT_NE(text.find("OnChange = ListChange"), String::npos) << text;
}

TEST_F(FormWriter, ValuesThatCannotBeWrittenAreErrors) {
  auto form = std::make_unique<TStreamForm>(nullptr);
  form->SetName("Form1");
  // The cast makes a value that has no name in the enumeration, and the text could only hold a
  // name.
  form->Shape = static_cast<TStreamShape>(7);
  EXPECT_THROW(WriteComponentToText(form.get()), EFormWriteError);
  // Each mistake is undone before the next one is made, so that every write has only one reason to
  // fail.
  form->Shape = shCircle;
  auto* unnamed = new TStreamControl(form.get());
  form->SetBuddy(unnamed);
  try {
    WriteComponentToText(form.get());
    FAIL();
  } catch (const EWriteError& e) {
    // A reference is written as the name of its target, so a target without a name cannot be
    // expressed.
    EXPECT_EQ(e.Message(), "property Buddy: the referenced TStreamControl has no name");
  }
  unnamed->SetName("Orphan");  // named, but without a parent it is not written
  try {
    WriteComponentToText(form.get());
    FAIL();
  } catch (const EWriteError& e) {
    EXPECT_EQ(
        e.Message(),
        "property Buddy: the referenced component Orphan is not written with the form (it has no parent)");
  }
  form->SetBuddy(nullptr);
  // The control needs a parent now, or it would be left out of the text and its name would never
  // matter.
  unnamed->SetParent(form.get());
  // Keywords are recognised in any letter case, so a component with this name would read as the
  // end of a block.
  unnamed->SetName("End");
  try {
    WriteComponentToText(form.get());
    FAIL();
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message(), "the component name End is a reserved word of form data");
  }
  unnamed->SetName("Fine");
  // Not-a-number has no notation in form text either. The other values are valid again at this
  // point, so the error can only come from Ratio.
  form->Ratio = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(WriteComponentToText(form.get()), EWriteError);
}

}  // namespace
}  // namespace velmora::streamtest
