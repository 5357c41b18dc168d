#pragma once
// The file dialogs: open, save, picture (with a preview and a selection
// event) and folder selection, as modal forms of our own controls. Programs
// call Execute (or SelectDirectory), which asks the installed dialog
// service: tests script the answers, the interactive service shows the
// forms. A form lists the real folder, sorted with folders first; names
// starting with '.' stay hidden unless asked for; a folder that cannot be
// read says so in the list; a missing starting folder is the current one.
#include <memory>
#include <vector>

#include "platform/base/Dialogs.h"
#include "platform/base/TStrings.h"
#include "platform/controls/TForm.h"

namespace velmora {

enum TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofOldStyleDialog,
  ofNoDereferenceLinks,
  ofEnableIncludeNotify,
  ofEnableSizing,
  ofDontAddToRecent,
  ofForceShowHidden
};
using TOpenOptions = TSet<TOpenOption>;

class TOpenDialog : public TComponent {
  VELMORA_CLASS(TOpenDialog, TComponent)
 public:
  explicit TOpenDialog(TComponent* AOwner);
  ~TOpenDialog() override;

  const String& FileName() const { return FFileName; }
  void SetFileName(const String& v) { FFileName = v; }
  // Pairs of a name and its patterns: "Bitmaps (*.bmp)|*.bmp|All files|*".
  const String& Filter() const { return FFilter; }
  void SetFilter(const String& v) { FFilter = v; }
  int FilterIndex() const { return FFilterIndex; }  // 1-based
  void SetFilterIndex(int v) { FFilterIndex = v; }
  const String& InitialDir() const { return FInitialDir; }
  void SetInitialDir(const String& v) { FInitialDir = v; }
  // Given to a name typed without an extension.
  const String& DefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(const String& v) { FDefaultExt = v; }
  const String& Title() const { return FTitle; }
  void SetTitle(const String& v) { FTitle = v; }
  TOpenOptions Options() const { return FOptions; }
  void SetOptions(TOpenOptions v) { FOptions = v; }
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int v) { FHelpContext = v; }
  // Every chosen file (more than one with ofAllowMultiSelect).
  TStrings* Files() const { return FFiles.get(); }
  // Names chosen before, for the program to offer.
  TStrings* HistoryList() const { return FHistoryList.get(); }

  // Shows the dialog: true when the user chose, and FileName, Files and
  // FilterIndex hold the choice.
  virtual bool Execute();

  TNotifyEvent OnSelectionChange;
  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 protected:
  virtual bool IsSaveDialog() const { return false; }
  virtual bool IsPictureDialog() const { return false; }

 private:
  String FFileName, FFilter, FInitialDir, FDefaultExt, FTitle;
  int FFilterIndex = 1;
  TOpenOptions FOptions{ofHideReadOnly, ofEnableSizing};
  int FHelpContext = 0;
  std::unique_ptr<TStringList> FFiles, FHistoryList;
};

class TSaveDialog : public TOpenDialog {
  VELMORA_CLASS(TSaveDialog, TOpenDialog)
 public:
  explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}

 protected:
  bool IsSaveDialog() const override { return true; }
};

// The filter every picture dialog starts with.
inline const char* const kPictureDialogFilter =
    "All pictures (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|JPEG images "
    "(*.jpg;*.jpeg)|*.jpg;*.jpeg";

class TOpenPictureDialog : public TOpenDialog {
  VELMORA_CLASS(TOpenPictureDialog, TOpenDialog)
 public:
  explicit TOpenPictureDialog(TComponent* AOwner);

 protected:
  bool IsPictureDialog() const override { return true; }
};

enum TSelectDirOpt { sdAllowCreate, sdPerformCreate, sdPrompt };
using TSelectDirOpts = TSet<TSelectDirOpt>;

// The folder dialog: true and Directory set when the user chose.
bool SelectDirectory(String& Directory, TSelectDirOpts Options, int HelpCtx = 0);
bool SelectDirectory(const String& Caption, String& Directory, TSelectDirOpts Options = {});

// ---- the forms (the interactive service shows them; tests drive them)

// A filter's pairs (name, patterns).
std::vector<std::pair<String, String>> ParseFilter(const String& Filter);
// The patterns of the 1-based filter index ("*" when there are none).
std::vector<String> FilterMasks(const String& Filter, int Index);

struct TFileEntry {
  String Name;
  bool Folder = false;
  bool Unreadable = false;  // a folder that cannot be listed or entered
  int64_t Size = 0;
};
// What a dialog lists for Folder: folders first, then the files matching
// one of the masks, each part sorted by name without regard to case.
// Readable (if given) tells whether the folder itself could be read.
std::vector<TFileEntry> ListDialogFolder(const String& Folder, const std::vector<String>& Masks,
                                         bool FoldersOnly, bool ShowHidden, bool* Readable = nullptr);
// The folder a dialog starts in: the given one when it exists, else the current folder.
String DialogStartFolder(const String& Wanted);

// The dialog forms, owned by the caller; they fill the request when the
// user confirms (ShowModal answers mrOk).
TForm* CreateFileDialogForm(TFileDialogRequest& Request);
bool RunFileDialogForm(TFileDialogRequest& Request);
TForm* CreateFolderDialogForm(TFolderDialogRequest& Request);
bool RunFolderDialogForm(TFolderDialogRequest& Request);

}  // namespace velmora
