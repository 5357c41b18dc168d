#pragma once
// The message dialog: a modal form of our own controls with an icon area for
// the kind of message, the text, and a row of buttons. Installed as the
// interactive dialog service when the program runs with a display; tests and
// headless runs keep the scripted or default service.
#include "platform/base/Dialogs.h"
#include "platform/controls/TForm.h"

namespace velmora {

// A new dialog form (owned by the caller) for the message; ShowModal answers
// the button's modal result. Enter presses the first of OK/Yes, Escape the
// Cancel button (else No, else a lone OK).
TForm* CreateMessageDialog(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
// The caption a dialog of that kind gets without one of its own.
String MessageDialogCaption(TMsgDlgType DlgType);
// The button's caption ("OK", "&Yes", ...).
String MessageButtonCaption(TMsgDlgBtn Button);

// Shows message boxes and the colour, file and folder dialogs as modal forms.
class TInteractiveDialogService : public TDialogService {
 public:
  TModalResult MessageDlg(const TMessageRequest& Request) override;
  bool ExecuteFileDialog(TFileDialogRequest& Request) override;
  bool ExecuteFolderDialog(TFolderDialogRequest& Request) override;
  bool ExecuteColorDialog(TColorDialogRequest& Request) override;
};

// Installs the interactive service (a process-wide instance).
void InstallInteractiveDialogs();

}  // namespace velmora
