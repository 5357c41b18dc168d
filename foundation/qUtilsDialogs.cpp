// The pack's message boxes, through the platform's dialog service.
#include "foundation/qUtils.h"
#include "platform/base/Dialogs.h"

namespace velmora {

void ShowWarning(const String& text) {
  MessageDlg(text, mtWarning, {mbOK});
}

void ShowAlert() {
  ShowWarning("Alert!");
}

void ShowError(const String& text) {
  MessageDlg(text, mtError, {mbOK});
}

bool AskConfirmation(const String& text) {
  return MessageDlg(text, mtConfirmation, mbYesNo) == mrYes;
}

}  // namespace velmora
