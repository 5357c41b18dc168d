#pragma once
// The demo's page of the platform layer's text and list controls, unskinned:
// edits, a mask edit, combo boxes, a memo, a list box and a draw grid, read
// from form data, so they can be seen and tried.
#include "platform/controls/Controls.h"

namespace velmora {

class TPlatformEditsForm : public TForm {
  VELMORA_CLASS(TPlatformEditsForm, TForm)
 public:
  explicit TPlatformEditsForm(TComponent* AOwner) : TForm(AOwner) {}

  void FormCreate(TObject* Sender);
  void ControlChange(TObject* Sender);
  void GridDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void GridSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);

  // How many changes the controls reported.
  int Changes() const { return FChanges; }

 private:
  int FChanges = 0;
};

}  // namespace velmora
