#pragma once
// The gallery form: the skinned buttons, check controls and labels, and the
// skin selector: one button per skin (the internal ones first, then the
// folders in alphabetical order) and "No skin", as many rows as they need in
// a box that scrolls when they are more than it shows. Its title bar, frame
// and menu line (a "Skin" menu choosing among the same skins) follow the
// skin through its form skin provider.
#include <vector>

#include "platform/base/TStrings.h"
#include "platform/controls/TForm.h"

namespace velmora {

class TMainMenu;
class TMenuItem;
class TqSkinManager;
class TqSkinProvider;
class TqLabel;
class TqWebLabel;
class TqSpeedButton;
class TScrollBox;

class TGalleryForm : public TForm {
  VELMORA_CLASS(TGalleryForm, TForm)
 public:
  // skinsFolder: the folder holding one sub-folder per skin.
  TGalleryForm(TComponent* AOwner, const String& skinsFolder);
  ~TGalleryForm() override;

  // The skins to choose from: internal ones first, then the folders by name.
  const std::vector<String>& SkinNames() const { return FSkinNames; }
  // Applies a skin by name; an empty name switches skinning off. A skin
  // that fails to load raises, and the skin in use stays selected.
  void SelectSkin(const String& name);
  // The selector buttons, in the order of SkinNames() with "No skin" last,
  // and the box that holds them.
  const std::vector<TqSpeedButton*>& Selectors() const { return FSelectors; }
  TScrollBox* SelectorBox() const { return FSelectorBox; }
  // After every SelectSkin, with the skin's name ("" for none) in SelectedSkin().
  TNotifyEvent OnSkinSelected;
  const String& SelectedSkin() const { return FSelectedSkin; }
  TqSkinManager* Manager() const { return FManager; }
  TqSkinProvider* Provider() const { return FProvider; }
  // The menu line: "Skin" (one item a skin, then "No skin") and "Window".
  TMainMenu* MainMenu() const { return FMainMenu; }

 private:
  void BuildButtons();
  void BuildChecks();
  void BuildLabels();
  void BuildSkinSelectors();
  void BuildMenu();
  void FollowSkinColour();
  void ShowSelection();
  TqSkinManager* FManager = nullptr;
  TqSkinProvider* FProvider = nullptr;
  TMainMenu* FMainMenu = nullptr;
  std::vector<TMenuItem*> FSkinItems;  // in the order of SkinNames(), "No skin" last
  std::vector<String> FSkinNames;
  std::vector<TqSpeedButton*> FSelectors;
  TScrollBox* FSelectorBox = nullptr;
  TqLabel* FLabel = nullptr;
  TqWebLabel* FWebLabel = nullptr;
  String FSelectedSkin;
};

}  // namespace velmora
