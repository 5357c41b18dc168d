// hello-form-data: the form of hello, described by form data compiled into
// the program. The form class brings its own form data and publishes the
// handler the data binds the button's click to.
#include "controls/qControlsRegistry.h"
#include "controls/qCustomLabel.h"
#include "platform/base/Properties.h"
#include "platform/controls/Controls.h"
#include "skin/qSkinManager.h"

using namespace velmora;

// What a form designer would save: the form, its skin manager (skins below
// the folder Skins beside the program), a skinned button and a label.
constexpr const char* kHelloForm = R"(object HelloForm: THelloForm
  Left = 100
  Top = 100
  Width = 320
  Height = 150
  Caption = 'Hello'
  object SkinManager: TqSkinManager
    SkinDirectory = 'Skins'
    SkinName = 'Daylight'
  end
  object Greeting: TqLabel
    Left = 20
    Top = 20
    Width = 280
    Height = 17
    Caption = 'Skinned from form data'
  end
  object HelloButton: TqButton
    Left = 20
    Top = 60
    Width = 90
    Height = 28
    Caption = 'Say hello'
    OnClick = HelloButtonClick
  end
end
)";

class THelloForm : public TForm {
  VELMORA_CLASS(THelloForm, TForm)
 public:
  explicit THelloForm(TComponent* owner) : TForm(owner) {}
  String FormDataText() const override { return kHelloForm; }

  void HelloButtonClick(TObject*) {
    if (auto* greeting = dynamic_cast<TqLabel*>(FindComponent("Greeting")))
      greeting->SetCaption("Hello from form data");
  }
};

VELMORA_REGISTER_CLASS(THelloForm, Publish::Method("HelloButtonClick", &THelloForm::HelloButtonClick))

int main() {
  // Form data names classes; these make the pack's classes known by name.
  RegisterControlsClasses();
  RegisterSkinManagerClass();
  Application->Initialize();
  Application->CreateForm<THelloForm>();  // reads kHelloForm into the new form
  Application->Run();
  return 0;
}
