#include "demo/DemoForm.h"

#include "demo/GalleryForm.h"
#include "demo/PlatformEditsForm.h"
#include "demo/PlatformMenusForm.h"
#include "foundation/qMessages.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Files.h"
#include "platform/base/Properties.h"
#include "skin/qMaskData.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TDemoForm, Publish::Method("FormCreate", &TDemoForm::FormCreate),
                       Publish::Method("FormShow", &TDemoForm::FormShow),
                       Publish::Method("AskButtonClick", &TDemoForm::AskButtonClick),
                       Publish::Method("AboutButtonClick", &TDemoForm::AboutButtonClick),
                       Publish::Method("GalleryButtonClick", &TDemoForm::GalleryButtonClick),
                       Publish::Method("CloseButtonClick", &TDemoForm::CloseButtonClick),
                       Publish::Method("PlatformEditsButtonClick", &TDemoForm::PlatformEditsButtonClick),
                       Publish::Method("PlatformButtonClick", &TDemoForm::PlatformButtonClick))

TLabel* TDemoForm::AnswerLabel() const {
  return dynamic_cast<TLabel*>(FindComponent("AnswerLabel"));
}

void TDemoForm::WndProc(TMessage& m) {
  TForm::WndProc(m);
  if (m.Msg == QM_REPAINT || m.Msg == QM_SKINREMOVED) FollowSkinColour();
}

void TDemoForm::FollowSkinColour() {
  const int row = SkinData.Active ? FindSectionIndex("TqLabel") : -1;
  const TColor colour = row >= 0 ? GeneralTable[size_t(row)].FontColor : TColor(clWindowText);
  for (const char* name : {"TitleLabel", "AnswerLabel"})
    if (auto* label = dynamic_cast<TLabel*>(FindComponent(name))) label->Font().SetColor(colour);
}

void TDemoForm::FormCreate(TObject*) {
  if (Application) Application->SetTitle(Caption());
}

void TDemoForm::FormShow(TObject*) {
  if (auto* ask = dynamic_cast<TWinControl*>(FindComponent("AskButton"))) SetActiveControl(ask);
}

void TDemoForm::AskButtonClick(TObject*) {
  TModalResult r = MessageDlg("Do you like what you see so far?", mtConfirmation, mbYesNo);
  // Any result but mrYes counts as "No". The answer is stored before the label lookup, so Answer()
  // is right even without a label.
  FAnswer = r == mrYes ? "Yes" : "No";
  if (TLabel* label = AnswerLabel()) label->SetCaption("You answered " + FAnswer + ".");
}

void TDemoForm::AboutButtonClick(TObject*) {
  MessageDlg("Velmora demo: the controls of the platform layer.", mtInformation, {mbOK});
}

// The skins beside the program (copied there by the build), else the
// source tree's while running from a build folder that has none.
static String SkinsFolder() {
  if (DirectoryExists(ExecutableFolder() + "Skins")) return ".\\Skins";
  return String(VELMORA_SOURCE_DIR) + "/skins";
}

TGalleryForm* TDemoForm::Gallery() {
  if (!FGallery) {
    FGallery = new TGalleryForm(Application, FSkinsFolder.empty() ? SkinsFolder() : FSkinsFolder);
    // The first skin that loads is the one shown; one that fails is reported.
    for (const String& name : FGallery->SkinNames()) {
      try {
        FGallery->SelectSkin(name);
        break;
      } catch (...) {
        if (Application) Application->HandleException(this);
      }
    }
  }
  return FGallery;
}

void TDemoForm::GalleryButtonClick(TObject*) {
  Gallery()->Show();
}

TPlatformEditsForm* TDemoForm::PlatformEdits() {
  if (!FPlatformEdits) FPlatformEdits = Construct<TPlatformEditsForm>(Application);
  return FPlatformEdits;
}

void TDemoForm::PlatformEditsButtonClick(TObject*) {
  PlatformEdits()->Show();
}

TPlatformMenusForm* TDemoForm::PlatformControls() {
  if (!FPlatform) FPlatform = Application->CreateForm<TPlatformMenusForm>();
  return FPlatform;
}

void TDemoForm::PlatformButtonClick(TObject*) {
  PlatformControls()->Show();
}

void TDemoForm::CloseButtonClick(TObject*) {
  Close();
}

}  // namespace velmora
