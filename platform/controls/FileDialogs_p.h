#pragma once
// The picture dialog's preview: the one part of the file dialogs that is
// no general control of the class library.
#include "platform/controls/FileDialogs.h"
#include "platform/controls/TCustomControl.h"
#include "platform/graphics/TPicture.h"

namespace velmora {

// The preview of the picture dialog: the picture scaled into the box.
class TDialogPreview : public TGraphicControl {
  VELMORA_CLASS(TDialogPreview, TGraphicControl)
 public:
  explicit TDialogPreview(TComponent* AOwner);
  // Loads the picture of a file; anything it cannot read shows as no preview.
  void ShowFile(const String& FileName);
  bool HasPicture() const { return !FPicture.Empty(); }

 protected:
  void Paint() override;

 private:
  TPicture FPicture;
};

}  // namespace velmora
