#pragma once
// The demo's page of platform controls, unskinned: a main menu and a popup
// menu, tabs on all four edges and a page control, track bars, a status bar
// with a size grip, panels, speed buttons, and a button for each file dialog.
#include "platform/controls/Controls.h"
#include "platform/controls/FileDialogs.h"

namespace velmora {

class TPlatformMenusForm : public TForm {
  VELMORA_CLASS(TPlatformMenusForm, TForm)
 public:
  explicit TPlatformMenusForm(TComponent* AOwner) : TForm(AOwner) {}

  void FormCreate(TObject* Sender);
  void MenuClick(TObject* Sender);
  void OpenClick(TObject* Sender);
  void SaveClick(TObject* Sender);
  void PictureClick(TObject* Sender);
  void FolderClick(TObject* Sender);
  void CloseClick(TObject* Sender);
  void FlatClick(TObject* Sender);
  void TabPositionClick(TObject* Sender);
  void TrackChange(TObject* Sender);
  void PageChange(TObject* Sender);
  void RepeatClick(TObject* Sender);

  // Prints where the menu line's items, a spot for the popup menu and the
  // page tabs lie on the screen (for the end-to-end test).
  void PrintPositions();

 private:
  void Report(const String& what, const String& detail);
  void Chosen(const String& text);
  int FRepeats = 0;
};

}  // namespace velmora
