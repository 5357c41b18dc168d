#include "demo/DemoForm.h"

#include "platform/base/Dialogs.h"
#include "platform/base/Properties.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TDemoForm, Publish::Method("FormCreate", &TDemoForm::FormCreate),
                       Publish::Method("FormShow", &TDemoForm::FormShow),
                       Publish::Method("AskButtonClick", &TDemoForm::AskButtonClick),
                       Publish::Method("AboutButtonClick", &TDemoForm::AboutButtonClick),
                       Publish::Method("CloseButtonClick", &TDemoForm::CloseButtonClick))

TLabel* TDemoForm::AnswerLabel() const {
  return dynamic_cast<TLabel*>(FindComponent("AnswerLabel"));
}

void TDemoForm::FormCreate(TObject*) {
  if (Application) Application->SetTitle(Caption());
}

void TDemoForm::FormShow(TObject*) {
  if (auto* ask = dynamic_cast<TWinControl*>(FindComponent("AskButton"))) SetActiveControl(ask);
}

void TDemoForm::AskButtonClick(TObject*) {
  TModalResult r = MessageDlg("Do you like what you see so far?", mtConfirmation, mbYesNo);
  FAnswer = r == mrYes ? "Yes" : "No";
  if (TLabel* label = AnswerLabel()) label->SetCaption("You answered " + FAnswer + ".");
}

void TDemoForm::AboutButtonClick(TObject*) {
  MessageDlg("Velmora demo: the controls of the platform layer.", mtInformation, {mbOK});
}

void TDemoForm::CloseButtonClick(TObject*) {
  Close();
}

}  // namespace velmora
