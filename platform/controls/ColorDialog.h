#pragma once
// The colour dialog: a modal form of our own with a grid of basic colours,
// red, green and blue channel bars for a custom colour, a preview swatch and
// OK / Cancel. Programs call ExecuteColorDialog (or TColorDialog::Execute),
// which asks the installed dialog service, so tests script the answer; the
// interactive service shows the form through RunColorDialogForm.
#include <vector>

#include "platform/base/Dialogs.h"
#include "platform/controls/TForm.h"

namespace velmora {

// The 48 colours of the basic grid, row by row (8 columns).
const std::vector<TColor>& BasicDialogColors();

// The dialog form (owned by the caller), showing Initial. After ShowModal
// answered mrOk, ColorDialogFormValue gives the chosen colour.
TForm* CreateColorDialogForm(TColor Initial);
TColor ColorDialogFormValue(TForm* Form);

// Shows the form modally: true and Request.Color set when confirmed.
bool RunColorDialogForm(TColorDialogRequest& Request);

// Asks the dialog service for a colour, starting at Color; true and Color
// updated when the user confirmed.
bool ExecuteColorDialog(TColor& Color);

// The component form of the dialog.
class TColorDialog : public TComponent {
  VELMORA_CLASS(TColorDialog, TComponent)
 public:
  explicit TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }
  std::vector<TColor>& CustomColors() { return FCustomColors; }
  bool Execute();

 private:
  TColor FColor = clBlack;
  std::vector<TColor> FCustomColors;
};

}  // namespace velmora
