#pragma once
// The dialog service. Message boxes and the common dialogs (open, save,
// folder, colour) go through one replaceable service object:
//  - by default (tests, headless runs) nothing is shown: a message box
//    answers with its cancel button (Cancel, else No, else OK) and every
//    request is recorded;
//  - TScriptedDialogService lets a test queue answers and read back what was
//    asked;
//  - the control library installs an interactive service (modal forms).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Colors.h"
#include "platform/base/ModalResult.h"
#include "platform/base/Properties.h"
#include "platform/base/Sets.h"

namespace velmora {

VELMORA_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)
VELMORA_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
             mbYesToAll, mbHelp, mbClose)
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
inline const TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// The result a button gives (mbOK -> mrOk ...).
TModalResult ModalResultOf(TMsgDlgBtn Button);
// The answer of a dismissed box: Cancel when offered, else No, else OK...
TModalResult CancelResultOf(TMsgDlgButtons Buttons);

struct TMessageRequest {
  std::string Caption;  // empty: the application title / the type's name
  std::string Text;
  TMsgDlgType Type = mtInformation;
  TMsgDlgButtons Buttons{mbOK};
  int HelpContext = 0;
};

struct TFileDialogRequest {
  bool Save = false;  // save dialog, else open
  std::string Title;
  std::string Filter;  // "Bitmaps (*.bmp)|*.bmp|All files|*"
  int FilterIndex = 1;
  std::string InitialDir;
  std::string DefaultExt;
  std::string FileName;  // in: proposed name; out: the chosen one
  bool AllowMultiSelect = false;
  bool Picture = false;            // the picture dialog (with a preview)
  bool FileMustExist = false;      // open: only existing files
  bool PathMustExist = false;      // the folder of the name must exist
  bool OverwritePrompt = false;    // save: ask before choosing an existing file
  bool ShowHidden = false;         // list names starting with '.'
  std::vector<std::string> Files;  // out: every chosen file
  // While the dialog is open, each file the user selects (the picture
  // dialog previews with it).
  std::function<void(const std::string& FileName)> OnSelectionChange;
};

struct TFolderDialogRequest {
  std::string Title;
  std::string Folder;          // in: start folder; out: the chosen one
  bool AllowCreate = false;    // a name may be typed for a folder that is not there
  bool PerformCreate = false;  // such a folder is made
  bool Prompt = false;         // the user is asked before it is made
};

struct TColorDialogRequest {
  TColor Color = clBlack;  // in: start colour; out: the chosen one
  std::vector<TColor> CustomColors;
};

class TDialogService {
 public:
  virtual ~TDialogService() = default;
  virtual TModalResult MessageDlg(const TMessageRequest& Request) = 0;
  // Each returns true when the user chose, false when cancelled.
  virtual bool ExecuteFileDialog(TFileDialogRequest& Request) = 0;
  virtual bool ExecuteFolderDialog(TFolderDialogRequest& Request) = 0;
  virtual bool ExecuteColorDialog(TColorDialogRequest& Request) = 0;
  virtual void Beep() {}
};

// Records every request (the latest 1000 of each kind) and cancels each.
class TRecordingDialogService : public TDialogService {
 public:
  TModalResult MessageDlg(const TMessageRequest& Request) override;
  bool ExecuteFileDialog(TFileDialogRequest& Request) override;
  bool ExecuteFolderDialog(TFolderDialogRequest& Request) override;
  bool ExecuteColorDialog(TColorDialogRequest& Request) override;
  void Beep() override { ++Beeps; }

  std::vector<TMessageRequest> Messages;
  std::vector<TFileDialogRequest> FileDialogs;
  std::vector<TFolderDialogRequest> FolderDialogs;
  std::vector<TColorDialogRequest> ColorDialogs;
  int Beeps = 0;
  void ClearRecord();
};

// Answers from queues filled by a test; an empty queue cancels (and the
// request is still recorded).
class TScriptedDialogService : public TRecordingDialogService {
 public:
  void QueueAnswer(TModalResult Result) { answers_.push_back(Result); }
  // A chosen file name / folder / colour for the next dialog of that kind.
  void QueueFile(std::string FileName) { files_.push_back(std::move(FileName)); }
  void QueueFileCancel() { files_.push_back({}); }
  void QueueFolder(std::string Folder) { folders_.push_back(std::move(Folder)); }
  void QueueColor(TColor Color) { colors_.push_back(Color); }
  int PendingAnswers() const { return static_cast<int>(answers_.size()); }

  TModalResult MessageDlg(const TMessageRequest& Request) override;
  bool ExecuteFileDialog(TFileDialogRequest& Request) override;
  bool ExecuteFolderDialog(TFolderDialogRequest& Request) override;
  bool ExecuteColorDialog(TColorDialogRequest& Request) override;

 private:
  std::deque<TModalResult> answers_;
  std::deque<std::string> files_;  // "" = cancel
  std::deque<std::string> folders_;
  std::deque<TColor> colors_;
};

// The installed service (never null: a TRecordingDialogService by default).
TDialogService& DialogService();
// The process-wide default service, for inspection in tests.
TRecordingDialogService& DefaultDialogService();
// Installs a service owned by the caller (nullptr: back to the default);
// returns the previous one.
TDialogService* SetDialogService(TDialogService* Service);

// Installs a service for its lifetime.
class TDialogServiceScope {
 public:
  explicit TDialogServiceScope(TDialogService& Service) : previous_(SetDialogService(&Service)) {}
  ~TDialogServiceScope() { SetDialogService(previous_); }
  TDialogServiceScope(const TDialogServiceScope&) = delete;
  TDialogServiceScope& operator=(const TDialogServiceScope&) = delete;

 private:
  TDialogService* previous_;
};

TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
void ShowMessage(const std::string& Msg);
void Beep();

}  // namespace velmora
