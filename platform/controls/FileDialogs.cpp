#include "platform/controls/FileDialogs.h"

#include <unistd.h>

#include <algorithm>

#include "platform/base/Files.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/FileDialogs_p.h"
#include "platform/controls/Menus.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TSpeedButton.h"

namespace velmora {

// ---- filters and folders

std::vector<std::pair<String, String>> ParseFilter(const String& Filter) {
  std::vector<String> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = Filter.find('|', start);
    parts.push_back(Filter.substr(start, bar == String::npos ? String::npos : bar - start));
    if (bar == String::npos) break;
    start = bar + 1;
  }
  std::vector<std::pair<String, String>> pairs;
  for (size_t i = 0; i + 1 < parts.size(); i += 2)
    if (!parts[i].empty() || !parts[i + 1].empty()) pairs.emplace_back(parts[i], parts[i + 1]);
  return pairs;
}

std::vector<String> FilterMasks(const String& Filter, int Index) {
  const auto pairs = ParseFilter(Filter);
  std::vector<String> masks;
  if (Index >= 1 && Index <= static_cast<int>(pairs.size())) {
    const String& list = pairs[static_cast<size_t>(Index - 1)].second;
    size_t start = 0;
    for (;;) {
      const size_t semi = list.find(';', start);
      String m = Trim(list.substr(start, semi == String::npos ? String::npos : semi - start));
      if (!m.empty()) masks.push_back(m);
      if (semi == String::npos) break;
      start = semi + 1;
    }
  }
  if (masks.empty()) masks.push_back("*");
  return masks;
}

namespace {

String Lower(const String& s) {
  String out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

String JoinPath(const String& folder, const String& name) {
  return IncludeTrailingPathDelimiter(folder) + name;
}

bool CanEnter(const String& folder) {
  return access(ToNativePath(folder).c_str(), R_OK | X_OK) == 0;
}

}  // namespace

std::vector<TFileEntry> ListDialogFolder(const String& Folder, const std::vector<String>& Masks,
                                         bool FoldersOnly, bool ShowHidden, bool* Readable) {
  std::vector<TFileEntry> folders, files;
  const bool readable = DirectoryExists(Folder) && CanEnter(Folder);
  if (Readable) *Readable = readable;
  if (!readable) return {};
  for (const TSearchRec& r : ListFolder(Folder, "*", faAnyFile)) {
    if (!ShowHidden && !r.Name.empty() && r.Name[0] == '.') continue;
    TFileEntry e;
    e.Name = r.Name;
    e.Size = r.Size;
    if (r.Attr & faDirectory) {
      e.Folder = true;
      e.Unreadable = !CanEnter(JoinPath(Folder, r.Name));
      folders.push_back(std::move(e));
    } else if (!FoldersOnly && std::any_of(Masks.begin(), Masks.end(),
                                           [&](const String& m) { return MatchesMask(r.Name, m); })) {
      files.push_back(std::move(e));
    }
  }
  auto byName = [](const TFileEntry& a, const TFileEntry& b) {
    const String la = Lower(a.Name), lb = Lower(b.Name);
    return la != lb ? la < lb : a.Name < b.Name;
  };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  folders.insert(folders.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
  return folders;
}

String DialogStartFolder(const String& Wanted) {
  if (!Wanted.empty() && DirectoryExists(Wanted)) return ExpandFileName(Wanted);
  return GetCurrentDir();
}

// ---- the dialog forms

namespace {

// What the open, save, picture and folder forms share: the folder shown,
// the path box, the list and the buttons.
class TFileDialogForm : public TForm {
  VELMORA_CLASS(TFileDialogForm, TForm)
 public:
  TFileDialogForm(TFileDialogRequest* file, TFolderDialogRequest* folder)
      : TForm(nullptr), FFile(file), FDir(folder) {
    Build();
  }

 private:
  bool FolderMode() const { return FDir != nullptr; }

  TLabel* AddLabel(const String& text, int x, int y) {
    auto* l = new TLabel(this);
    l->SetParent(this);
    l->SetCaption(text);
    l->SetBounds(x, y, 80, 16);
    return l;
  }

  TButton* AddButton(const char* name, const String& caption, int x, int y) {
    auto* b = new TButton(this);
    b->SetName(name);
    b->SetParent(this);
    b->SetCaption(caption);
    b->SetBounds(x, y, 80, 25);
    return b;
  }

  void Build() {
    const bool picture = FFile && FFile->Picture;
    const int width = picture ? 560 : 500;
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    const String title = FFile ? FFile->Title : FDir->Title;
    SetCaption(!title.empty() ? title
               : FolderMode() ? String("Select a folder")
               : FFile->Save  ? String("Save As")
               : picture      ? String("Open picture")
                              : String("Open"));
    AddLabel("Look in:", 8, 12);
    FPathBox = new TDialogTextBox(this);
    FPathBox->SetName("PathBox");
    FPathBox->SetParent(this);
    FPathBox->SetBounds(76, 8, width - 76 - 44, 22);
    FUp = new TSpeedButton(this);
    FUp->SetName("UpButton");
    FUp->SetParent(this);
    FUp->SetCaption("Up");
    FUp->SetBounds(width - 40, 8, 32, 22);
    FUp->OnClick = [this](TObject*) { GoUp(); };
    FList = new TDialogFileList(this);
    FList->SetName("FileList");
    FList->SetParent(this);
    FList->SetBounds(8, 38, picture ? width - 8 - 170 : width - 16, 226);
    FList->SetMultiSelect(FFile && FFile->AllowMultiSelect);
    FList->OnChange = [this](TObject*) { SelectionChanged(); };
    FList->OnOpen = [this](TObject*) { Accept(); };
    FList->OnKeyDown = [this](TObject*, int& key, TShiftState) {
      if (key == VK_BACK) {
        GoUp();
        key = 0;
      }
    };
    if (picture) {
      FPreview = new TDialogPreview(this);
      FPreview->SetName("Preview");
      FPreview->SetParent(this);
      FPreview->SetBounds(width - 162, 38, 154, 154);
    }
    const bool nameBox = !FolderMode() || FDir->AllowCreate;
    int y = 274;
    if (nameBox) {
      AddLabel(FolderMode() ? "New folder:" : "File name:", 8, y + 4);
      FNameBox = new TDialogTextBox(this);
      FNameBox->SetName("NameBox");
      FNameBox->SetParent(this);
      FNameBox->SetBounds(96, y, width - 96 - 96, 22);
      if (FFile) FNameBox->SetText(ExtractFileName(FFile->FileName));
    }
    if (FFile) {
      AddLabel("Files of type:", 8, y + 34);
      FTypeButton = new TSpeedButton(this);
      FTypeButton->SetName("TypeButton");
      FTypeButton->SetParent(this);
      FTypeButton->SetBounds(96, y + 30, width - 96 - 96, 22);
      FTypeButton->SetMargin(4);
      FTypeMenu = new TPopupMenu(this);
      FTypeMenu->SetName("TypeMenu");
      const auto filters = ParseFilter(FFile->Filter);
      for (size_t i = 0; i < filters.size(); ++i) {
        auto* item = new TMenuItem(this);
        item->SetCaption(filters[i].first);
        item->SetRadioItem(true);
        item->SetGroupIndex(1);
        const int index = static_cast<int>(i) + 1;
        item->OnClick = [this, index](TObject*) { SetFilterIndex(index); };
        FTypeMenu->Items()->Add(item);
      }
      FTypeButton->OnClick = [this](TObject*) {
        const TPoint p = FTypeButton->ClientToScreen({0, FTypeButton->Height()});
        FTypeMenu->Popup(p.X, p.Y);
      };
      FFilterIndex =
          filters.empty() ? 1 : std::clamp(FFile->FilterIndex, 1, static_cast<int>(filters.size()));
    }
    FOk = AddButton("OKButton", FolderMode() ? "OK" : FFile->Save ? "&Save" : "&Open", width - 88, y);
    FOk->SetDefault(true);
    FOk->OnClick = [this](TObject*) { Accept(); };
    auto* cancel = AddButton("CancelButton", "Cancel", width - 88, y + 30);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    SetClientSize(width, y + 62);
    UpdateFilter();
    const String start = FFile ? (FFile->InitialDir.empty() && !ExtractFileDir(FFile->FileName).empty()
                                      ? ExtractFileDir(FFile->FileName)
                                      : FFile->InitialDir)
                               : FDir->Folder;
    Navigate(DialogStartFolder(start));
    SetActiveControl(FNameBox ? static_cast<TWinControl*>(FNameBox) : FList);
  }

  void SetFilterIndex(int index) {
    FFilterIndex = index;
    UpdateFilter();
    Refresh();
  }

  void UpdateFilter() {
    if (!FFile) return;
    FMasks = FilterMasks(FFile->Filter, FFilterIndex);
    const auto filters = ParseFilter(FFile->Filter);
    if (FTypeButton)
      FTypeButton->SetCaption(FFilterIndex <= static_cast<int>(filters.size())
                                  ? filters[static_cast<size_t>(FFilterIndex - 1)].first
                                  : String("All files"));
    for (int i = 0; FTypeMenu && i < FTypeMenu->Items()->Count(); ++i)
      FTypeMenu->Items()->Items(i)->SetChecked(i + 1 == FFilterIndex);
  }

  void Navigate(const String& folder) {
    FFolder = ExcludeTrailingPathDelimiter(folder);
    if (FFolder.empty()) FFolder = "/";
    FPathBox->SetText(FFolder);
    Refresh();
  }

  void Refresh() {
    bool readable = true;
    auto entries =
        ListDialogFolder(FFolder, FMasks, FolderMode(), FFile ? FFile->ShowHidden : false, &readable);
    FList->SetEntries(std::move(entries), readable);
  }

  void GoUp() {
    const String parent = ExtractFileDir(ExcludeTrailingPathDelimiter(FFolder));
    Navigate(parent.empty() ? String("/") : parent);
  }

  String Selected() const {
    const int i = FList->ItemIndex();
    return i >= 0 && i < static_cast<int>(FList->Entries().size())
               ? FList->Entries()[static_cast<size_t>(i)].Name
               : String();
  }

  void SelectionChanged() {
    const std::vector<int> chosen = FList->SelectedIndexes();
    std::vector<String> files;
    for (int i : chosen)
      if (!FList->Entries()[static_cast<size_t>(i)].Folder)
        files.push_back(FList->Entries()[static_cast<size_t>(i)].Name);
    if (!FFile || files.empty()) return;
    if (FNameBox) {
      if (files.size() == 1) {
        FNameBox->SetText(files[0]);
      } else {
        String joined;
        for (const String& f : files) joined += (joined.empty() ? "\"" : " \"") + f + "\"";
        FNameBox->SetText(joined);
      }
    }
    const String path = JoinPath(FFolder, files.back());
    if (FPreview) FPreview->ShowFile(path);
    if (FFile->OnSelectionChange) FFile->OnSelectionChange(path);
  }

  // The names in the name box: one, or several in quotes.
  std::vector<String> TypedNames() const {
    std::vector<String> names;
    const String text = Trim(FNameBox ? FNameBox->Text() : String());
    if (text.empty()) return names;
    if (text.find('"') == String::npos) return {text};
    for (size_t i = 0; i < text.size();) {
      const size_t open = text.find('"', i);
      if (open == String::npos) break;
      const size_t close = text.find('"', open + 1);
      if (close == String::npos) break;
      if (close > open + 1) names.push_back(text.substr(open + 1, close - open - 1));
      i = close + 1;
    }
    return names;
  }

  String Resolve(const String& name) const { return IsPathAbsolute(name) ? name : JoinPath(FFolder, name); }

  void Accept() {
    // A path typed in the path box is gone to.
    if (ActiveControl() == FPathBox) {
      const String wanted = Trim(FPathBox->Text());
      if (DirectoryExists(wanted))
        Navigate(ExpandFileName(wanted));
      else
        MessageDlg("The folder " + wanted + " does not exist.", mtWarning, {mbOK});
      return;
    }
    if (FolderMode()) {
      AcceptFolder();
      return;
    }
    std::vector<String> names = TypedNames();
    if (names.empty()) {
      // Nothing typed: a selected folder opens.
      const int i = FList->ItemIndex();
      if (i >= 0 && FList->Entries()[static_cast<size_t>(i)].Folder) OpenFolder(Selected());
      return;
    }
    if (names.size() == 1) {
      const String path = Resolve(names[0]);
      if (DirectoryExists(path)) {
        OpenFolder(names[0]);
        FNameBox->SetText("");
        return;
      }
      if (names[0].find_first_of("*?") != String::npos) {
        // A pattern filters the list.
        FMasks = {names[0]};
        Refresh();
        return;
      }
    }
    std::vector<String> paths;
    for (const String& n : names) {
      String path = Resolve(n);
      if (ExtractFileExt(path).empty() && !FFile->DefaultExt.empty() && (FFile->Save || !FileExists(path)))
        path += "." + FFile->DefaultExt;
      if (!CheckFile(path)) return;
      paths.push_back(path);
    }
    FFile->FileName = paths[0];
    FFile->Files = paths;
    FFile->FilterIndex = FFilterIndex;
    SetModalResult(mrOk);
  }

  bool CheckFile(const String& path) {
    const String dir = ExtractFileDir(path);
    if ((FFile->PathMustExist || FFile->FileMustExist) && !dir.empty() && !DirectoryExists(dir)) {
      MessageDlg("The folder " + dir + " does not exist.", mtWarning, {mbOK});
      return false;
    }
    if (!FFile->Save && FFile->FileMustExist && !FileExists(path)) {
      MessageDlg(path + "\nFile not found.\nCheck the file name and try again.", mtWarning, {mbOK});
      return false;
    }
    if (FFile->Save && FFile->OverwritePrompt && FileExists(path) &&
        MessageDlg(path + " already exists.\nDo you want to replace it?", mtConfirmation, mbYesNo) != mrYes)
      return false;
    return true;
  }

  void OpenFolder(const String& name) {
    const String path = Resolve(name);
    if (!CanEnter(path)) {
      MessageDlg("The folder " + path + " cannot be read.", mtWarning, {mbOK});
      return;
    }
    Navigate(path);
  }

  void AcceptFolder() {
    const String typed = Trim(FNameBox ? FNameBox->Text() : String());
    String chosen = FFolder;
    if (!typed.empty()) {
      chosen = Resolve(typed);
      if (!DirectoryExists(chosen)) {
        if (!FDir->AllowCreate) return;
        if (FDir->Prompt && MessageDlg("The folder " + chosen + " does not exist.\nDo you want to create it?",
                                       mtConfirmation, mbYesNo) != mrYes)
          return;
        if (FDir->PerformCreate && !ForceDirectories(chosen)) {
          MessageDlg("The folder " + chosen + " cannot be created.", mtError, {mbOK});
          return;
        }
      }
    } else if (FList->ItemIndex() >= 0) {
      chosen = JoinPath(FFolder, Selected());
    }
    FDir->Folder = chosen;
    SetModalResult(mrOk);
  }

  TFileDialogRequest* FFile;
  TFolderDialogRequest* FDir;
  TDialogTextBox* FPathBox = nullptr;
  TDialogTextBox* FNameBox = nullptr;
  TDialogFileList* FList = nullptr;
  TDialogPreview* FPreview = nullptr;
  TSpeedButton* FUp = nullptr;
  TSpeedButton* FTypeButton = nullptr;
  TPopupMenu* FTypeMenu = nullptr;
  TButton* FOk = nullptr;
  String FFolder;
  int FFilterIndex = 1;
  std::vector<String> FMasks{"*"};
};

}  // namespace

VELMORA_REGISTER_CLASS(TFileDialogForm)

TForm* CreateFileDialogForm(TFileDialogRequest& Request) {
  return new TFileDialogForm(&Request, nullptr);
}

bool RunFileDialogForm(TFileDialogRequest& Request) {
  std::unique_ptr<TForm> form(CreateFileDialogForm(Request));
  return form->ShowModal() == mrOk;
}

TForm* CreateFolderDialogForm(TFolderDialogRequest& Request) {
  return new TFileDialogForm(nullptr, &Request);
}

bool RunFolderDialogForm(TFolderDialogRequest& Request) {
  std::unique_ptr<TForm> form(CreateFolderDialogForm(Request));
  return form->ShowModal() == mrOk;
}

// ---- the components

TOpenDialog::TOpenDialog(TComponent* AOwner)
    : TComponent(AOwner),
      FFiles(std::make_unique<TStringList>()),
      FHistoryList(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
  TFileDialogRequest r;
  r.Save = IsSaveDialog();
  r.Picture = IsPictureDialog();
  r.Title = FTitle;
  r.Filter = FFilter;
  r.FilterIndex = FFilterIndex;
  r.InitialDir = FInitialDir;
  r.DefaultExt = FDefaultExt;
  r.FileName = FFileName;
  r.AllowMultiSelect = FOptions.Contains(ofAllowMultiSelect);
  r.FileMustExist = FOptions.Contains(ofFileMustExist);
  r.PathMustExist = FOptions.Contains(ofPathMustExist);
  r.OverwritePrompt = FOptions.Contains(ofOverwritePrompt);
  r.ShowHidden = FOptions.Contains(ofForceShowHidden);
  const String before = FFileName;
  r.OnSelectionChange = [this](const std::string& file) {
    FFileName = file;
    if (OnSelectionChange) OnSelectionChange(this);
  };
  if (OnShow) OnShow(this);
  bool chosen = false;
  try {
    chosen = DialogService().ExecuteFileDialog(r);
  } catch (...) {
    FFileName = before;
    throw;
  }
  if (OnClose) OnClose(this);
  if (!chosen) {
    FFileName = before;
    return false;
  }
  FFileName = r.FileName;
  FFilterIndex = r.FilterIndex;
  FFiles->Clear();
  for (const String& f : r.Files.empty() ? std::vector<String>{r.FileName} : r.Files) FFiles->Add(f);
  return true;
}

TOpenPictureDialog::TOpenPictureDialog(TComponent* AOwner) : TOpenDialog(AOwner) {
  SetFilter(kPictureDialogFilter);
}

bool SelectDirectory(String& Directory, TSelectDirOpts Options, int) {
  return SelectDirectory(String(), Directory, Options);
}

bool SelectDirectory(const String& Caption, String& Directory, TSelectDirOpts Options) {
  TFolderDialogRequest r;
  r.Title = Caption;
  r.Folder = Directory;
  r.AllowCreate = Options.Contains(sdAllowCreate);
  r.PerformCreate = Options.Contains(sdPerformCreate);
  r.Prompt = Options.Contains(sdPrompt);
  if (!DialogService().ExecuteFolderDialog(r)) return false;
  Directory = r.Folder;
  return true;
}

VELMORA_ENUM_NAMES(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp,
                   ofNoValidate, ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist,
                   ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton,
                   ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify,
                   ofEnableSizing, ofDontAddToRecent, ofForceShowHidden)

VELMORA_REGISTER_CLASS(
    TOpenDialog, Publish::String("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt),
    Publish::String("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName),
    Publish::String("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter),
    Publish::Integer("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex, 1),
    Publish::Integer("HelpContext", &TOpenDialog::HelpContext, &TOpenDialog::SetHelpContext, 0),
    Publish::String("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir),
    Publish::Set("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions,
                 TOpenOptions{ofHideReadOnly, ofEnableSizing}),
    Publish::String("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle),
    Publish::Event("OnSelectionChange", &TOpenDialog::OnSelectionChange),
    Publish::Event("OnShow", &TOpenDialog::OnShow), Publish::Event("OnClose", &TOpenDialog::OnClose))

VELMORA_REGISTER_CLASS(TSaveDialog)

VELMORA_REGISTER_CLASS(TOpenPictureDialog, Publish::String("Filter", &TOpenDialog::Filter,
                                                           &TOpenDialog::SetFilter, kPictureDialogFilter))

}  // namespace velmora
