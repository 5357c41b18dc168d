/*
 * Sends message boxes, file, folder and colour requests and beeps to one installed service, or to
 * a static recording service while none is installed. The recording service stores a copy of each
 * request and answers as if the user had dismissed the dialog. The scripted service runs that
 * recording step first and then takes its answer from the front of the queue for that kind of
 * dialog, so answers must be queued before the dialog is opened.
 */
#include "platform/base/Dialogs.h"

namespace velmora {

namespace {

TDialogService*& Installed() {
  static TDialogService* service = nullptr;
  return service;
}

// A headless program may ask many questions: keep the latest ones only.
constexpr size_t kMaxRecorded = 1000;

template <class T>
void Record(std::vector<T>& list, const T& item) {
  // Makes room by dropping the oldest entry, so the remaining entries move down by one index.
  if (list.size() >= kMaxRecorded) list.erase(list.begin());
  list.push_back(item);
}

}  // namespace

TModalResult ModalResultOf(TMsgDlgBtn Button) {
  switch (Button) {
    case mbYes:
      return mrYes;
    case mbNo:
      return mrNo;
    case mbOK:
      return mrOk;
    case mbCancel:
      return mrCancel;
    case mbAbort:
      return mrAbort;
    case mbRetry:
      return mrRetry;
    case mbIgnore:
      return mrIgnore;
    case mbAll:
      return mrAll;
    case mbNoToAll:
      return mrNoToAll;
    case mbYesToAll:
      return mrYesToAll;
    case mbHelp:
      return mrHelp;
    case mbClose:
      return mrClose;
  }
  // Reached only by a value that is none of the listed buttons.
  return mrNone;
}

TModalResult CancelResultOf(TMsgDlgButtons Buttons) {
  // The button that Escape or closing the box would choose.
  if (Buttons.Contains(mbCancel)) return mrCancel;
  // The order of the tests decides when several buttons are offered: Yes and No give mrNo, Abort,
  // Retry and Ignore give mrAbort. A set with none of the tested buttons, or an empty one, gives
  // mrCancel.
  if (Buttons.Contains(mbNo)) return mrNo;
  if (Buttons.Contains(mbAbort)) return mrAbort;
  if (Buttons.Contains(mbClose)) return mrClose;
  if (Buttons.Contains(mbOK)) return mrOk;
  return mrCancel;
}

TModalResult TRecordingDialogService::MessageDlg(const TMessageRequest& Request) {
  Record(Messages, Request);
  return CancelResultOf(Request.Buttons);
}

bool TRecordingDialogService::ExecuteFileDialog(TFileDialogRequest& Request) {
  // Stored before a scripted answer changes Request, so the record shows what was asked and not
  // what was chosen.
  Record(FileDialogs, Request);
  return false;
}

bool TRecordingDialogService::ExecuteFolderDialog(TFolderDialogRequest& Request) {
  Record(FolderDialogs, Request);
  return false;
}

bool TRecordingDialogService::ExecuteColorDialog(TColorDialogRequest& Request) {
  Record(ColorDialogs, Request);
  return false;
}

void TRecordingDialogService::ClearRecord() {
  Messages.clear();
  FileDialogs.clear();
  FolderDialogs.clear();
  ColorDialogs.clear();
  Beeps = 0;
}

TModalResult TScriptedDialogService::MessageDlg(const TMessageRequest& Request) {
  TModalResult cancel = TRecordingDialogService::MessageDlg(Request);
  if (answers_.empty()) return cancel;
  // The queued answer is returned as it is, without checking that Request.Buttons offers it.
  TModalResult r = answers_.front();
  answers_.pop_front();
  return r;
}

bool TScriptedDialogService::ExecuteFileDialog(TFileDialogRequest& Request) {
  TRecordingDialogService::ExecuteFileDialog(Request);
  if (files_.empty()) return false;
  std::string chosen = files_.front();
  files_.pop_front();
  // The cancel entry is used up by this dialog, and Request keeps its proposed name.
  if (chosen.empty()) return false;
  Request.FileName = chosen;
  // Files gets exactly one name, even when AllowMultiSelect is set.
  Request.Files = {chosen};
  return true;
}

bool TScriptedDialogService::ExecuteFolderDialog(TFolderDialogRequest& Request) {
  TRecordingDialogService::ExecuteFolderDialog(Request);
  if (folders_.empty()) return false;
  Request.Folder = folders_.front();
  folders_.pop_front();
  return !Request.Folder.empty();
}

bool TScriptedDialogService::ExecuteColorDialog(TColorDialogRequest& Request) {
  TRecordingDialogService::ExecuteColorDialog(Request);
  if (colors_.empty()) return false;
  Request.Color = colors_.front();
  colors_.pop_front();
  // Every queued colour counts as a choice; only an empty queue cancels.
  return true;
}

TRecordingDialogService& DefaultDialogService() {
  static TRecordingDialogService service;
  return service;
}

TDialogService& DialogService() {
  TDialogService* s = Installed();
  return s ? *s : DefaultDialogService();
}

// The caller can pass the returned pointer back in to restore the earlier state, as
// TDialogServiceScope does. Null means the default was in use.
TDialogService* SetDialogService(TDialogService* Service) {
  TDialogService* previous = Installed();
  Installed() = Service;
  return previous;
}

TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
  TMessageRequest r;
  r.Text = Msg;
  r.Type = DlgType;
  r.Buttons = Buttons;
  r.HelpContext = HelpCtx;
  return DialogService().MessageDlg(r);
}

void ShowMessage(const std::string& Msg) {
  // With OK as the only button, the default service answers mrOk; the result is dropped here.
  MessageDlg(Msg, mtCustom, {mbOK});
}

void Beep() {
  DialogService().Beep();
}

}  // namespace velmora
