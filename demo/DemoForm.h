#pragma once
// The demo's first form: a few buttons, one of which asks a question and
// shows the answer in a label.
#include "platform/controls/Controls.h"

namespace velmora {

class TGalleryForm;
class TPlatformEditsForm;
class TPlatformMenusForm;

class TDemoForm : public TForm {
  VELMORA_CLASS(TDemoForm, TForm)
 public:
  explicit TDemoForm(TComponent* AOwner) : TForm(AOwner) {}

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void AskButtonClick(TObject* Sender);
  void AboutButtonClick(TObject* Sender);
  void GalleryButtonClick(TObject* Sender);
  void CloseButtonClick(TObject* Sender);
  void PlatformEditsButtonClick(TObject* Sender);
  void PlatformButtonClick(TObject* Sender);

  // The gallery of skinned controls, made on first use.
  TGalleryForm* Gallery();
  // The folder of skin folders the gallery lists (before its first use);
  // by default the Skins folder beside the program.
  void SetSkinsFolder(const String& folder) { FSkinsFolder = folder; }
  // The page of platform text and list controls, made on first use.
  TPlatformEditsForm* PlatformEdits();
  TPlatformEditsForm* PlatformEditsValue() const { return FPlatformEdits; }  // null before first use
  // The page of unskinned platform controls, made on first use.
  TPlatformMenusForm* PlatformControls();

  // The last answer ("Yes", "No"), empty before the first question.
  const String& Answer() const { return FAnswer; }
  TLabel* AnswerLabel() const;

 protected:
  // The labels take the skin's label colour, as the skinned labels do.
  void WndProc(TMessage& m) override;

 private:
  void FollowSkinColour();
  String FAnswer;
  String FSkinsFolder;
  TGalleryForm* FGallery = nullptr;              // owned by the application
  TPlatformEditsForm* FPlatformEdits = nullptr;  // owned by the application
  TPlatformMenusForm* FPlatform = nullptr;       // owned by the application
};

}  // namespace velmora
