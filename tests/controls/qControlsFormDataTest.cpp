// Skinned controls travel through form data: a form with buttons, check
// controls and labels is written, read back by class name, and comes back
// with its values; what equals a new control's value is not written.
#include "ButtonTestUtil.h"
#include "controls/qCheckedControl.h"
#include "controls/qCustomButton.h"
#include "controls/qCustomLabel.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {

class qControlsFormDataTest : public SkinnedControlsTest {
 protected:
  // Reading creates each control from the class name in the text, so the classes have to be
  // registered before a test reads a form.
  void SetUp() override { RegisterControlsClasses(); }
};

TEST_F(qControlsFormDataTest, ControlsRoundTripThroughFormData) {
  TForm* form = MakeForm();
  form->SetName("GalleryForm");
  auto* speed = Make<TqSpeedButton>(form, 10, 10, 60, 22, "Tool");
  speed->SetName("qSpeedButton1");
  speed->SetButtonStyle(tbsCheck);
  speed->SetGroupIndex(2);
  // A new button holds 3, so 4 differs from the default and has to appear in the text.
  speed->SetSpacing(4);
  speed->SetLayout(blGlyphTop);
  // This value sits several objects below the button, so it shows that nested settings are written
  // and read too.
  speed->qLook()->BtnEffects()->Fading()->SetIterations(9);
  TBitmap glyph(8, 4, pf24bit);
  glyph.Canvas().Brush().SetColor(clRed);
  glyph.Canvas().FillRect({0, 0, 8, 4});
  speed->SetGlyph(&glyph);
  auto* button = Make<TqButton>(form, 10, 40, 75, 25, "OK");
  button->SetName("qButton1");
  button->SetDefault(true);
  button->SetModalResult(mrOk);
  auto* box = Make<TqCheckBox>(form, 10, 80, 100, 18, "Box");
  box->SetName("qCheckBox1");
  box->SetChecked(true);
  box->SetLayout(calRight);
  auto* web = Make<TqWebLabel>(form, 10, 110, 100, 17, "Link");
  web->SetName("qWebLabel1");
  web->SetURL("https://example.org");
  const String text = WriteComponentToText(form);
  // No control here changes ShowCaption, so finding the name anywhere in the text would mean a
  // default was written.
  EXPECT_EQ(text.find("ShowCaption"), std::string::npos) << "defaults are not written\n" << text;
  EXPECT_NE(text.find("Spacing = 4"), std::string::npos) << text;
  // The original goes before the text is read, so the values checked below can come only from the
  // text.
  delete form;

  auto* read = dynamic_cast<TForm*>(ReadComponentFromText(text, nullptr, Application));
  ASSERT_NE(read, nullptr);
  // Controls are looked up by the names set above; a missing name or a different class gives null.
  auto* s = dynamic_cast<TqSpeedButton*>(read->FindComponent("qSpeedButton1"));
  auto* b = dynamic_cast<TqButton*>(read->FindComponent("qButton1"));
  auto* c = dynamic_cast<TqCheckBox*>(read->FindComponent("qCheckBox1"));
  auto* w = dynamic_cast<TqWebLabel*>(read->FindComponent("qWebLabel1"));
  // Stops the test here, since the checks below dereference all four pointers.
  ASSERT_TRUE(s && b && c && w);
  EXPECT_EQ(s->ButtonStyle(), tbsCheck);
  EXPECT_EQ(s->GroupIndex(), 2);
  EXPECT_EQ(s->Spacing(), 4);
  EXPECT_EQ(s->Layout(), blGlyphTop);
  EXPECT_EQ(s->qLook()->BtnEffects()->Fading()->Iterations(), 9);
  EXPECT_EQ(s->Glyph()->Width(), 8);
  // The parent link is restored as well as the properties: the button sits on the form that was
  // read, not merely in its component list.
  EXPECT_EQ(s->Parent(), read);
  EXPECT_TRUE(b->Default());
  EXPECT_EQ(b->ModalResult(), mrOk);
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(c->Layout(), calRight);
  EXPECT_EQ(w->URL(), "https://example.org");
  delete read;
}

// The designer gives the buttons it creates their default gradients; a
// button made at run time gets none, and one read from form data keeps what
// the data holds: a face gradient cleared in the designer stays cleared,
// read at run time or in the designer again.
TEST_F(qControlsFormDataTest, DesignerGradientsOnlyOnButtonsTheDesignerCreates) {
  auto face = [](TqButtonControl* b) { return b->qLook()->Background()->Gradient()->Data(); };
  auto hot = [](TqButtonControl* b) { return b->qLook()->HotStyle()->HotBackground()->Gradient()->Data(); };
  TForm* runtime = MakeForm();
  for (TqButtonControl* b : std::initializer_list<TqButtonControl*>{
           Make<TqSpeedButton>(runtime, 0, 0, 60, 22), Make<TqButton>(runtime, 0, 30, 75, 25),
           Make<TqColorSelect>(runtime, 0, 60, 120, 22)})
    EXPECT_TRUE(face(b).empty() && hot(b).empty()) << b->ClassName();
  delete runtime;

  TForm* form = MakeForm();
  form->SetName("DesignedForm");
  form->SetDesigning(true);
  auto* speed = Make<TqSpeedButton>(form, 10, 10, 60, 22, "Tool");
  speed->SetName("qSpeedButton1");
  auto* button = Make<TqButton>(form, 10, 40, 75, 25, "OK");
  button->SetName("qButton1");
  ASSERT_FALSE(face(speed).empty());
  ASSERT_FALSE(face(button).empty());
  const String buttonFace = face(button), buttonHot = hot(button);
  speed->qLook()->Background()->Gradient()->SetData("");
  const String text = WriteComponentToText(form);
  delete form;

  for (const bool designing : {false, true}) {
    SCOPED_TRACE(designing ? "read in the designer" : "read at run time");
    auto* root = new TForm(Application);
    root->SetDesigning(designing);
    ReadComponentFromText(text, root);
    auto* s = dynamic_cast<TqSpeedButton*>(root->FindComponent("qSpeedButton1"));
    auto* b = dynamic_cast<TqButton*>(root->FindComponent("qButton1"));
    ASSERT_TRUE(s && b);
    EXPECT_TRUE(face(s).empty());
    EXPECT_EQ(face(b), buttonFace);
    EXPECT_EQ(hot(b), buttonHot);
    delete root;
  }
}

}  // namespace velmora::test
