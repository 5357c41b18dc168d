#pragma once
// The gallery form: the skinned buttons, check controls and labels, and a
// row of skin selectors (each shipped skin, the internal skin, "No skin").
#include <vector>

#include "platform/base/TStrings.h"
#include "platform/controls/TForm.h"

namespace velmora {

class TqSkinManager;
class TqLabel;
class TqSpeedButton;

class TGalleryForm : public TForm {
  VELMORA_CLASS(TGalleryForm, TForm)
 public:
  // skinsFolder: the folder holding one sub-folder per skin.
  TGalleryForm(TComponent* AOwner, const String& skinsFolder);
  ~TGalleryForm() override;

  // The skins to choose from: internal ones first, then the folders by name.
  const std::vector<String>& SkinNames() const { return FSkinNames; }
  // Applies a skin by name; an empty name switches skinning off.
  void SelectSkin(const String& name);
  // After every SelectSkin, with the skin's name ("" for none) in SelectedSkin().
  TNotifyEvent OnSkinSelected;
  const String& SelectedSkin() const { return FSelectedSkin; }
  TqSkinManager* Manager() const { return FManager; }

 private:
  void BuildButtons();
  void BuildChecks();
  void BuildLabels();
  void BuildSkinSelectors();
  void FollowSkinColour();
  TqSkinManager* FManager = nullptr;
  std::vector<String> FSkinNames;
  std::vector<TqSpeedButton*> FSelectors;
  TqLabel* FLabel = nullptr;
  String FSelectedSkin;
};

}  // namespace velmora
