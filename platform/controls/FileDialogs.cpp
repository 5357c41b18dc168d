#include "platform/controls/FileDialogs.h"

#include <unistd.h>

#include <algorithm>

#include "platform/base/Files.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/FileDialogs_p.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCustomComboBox.h"
#include "platform/controls/TCustomEdit.h"
#include "platform/controls/TCustomListBox.h"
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

// The icon a dialog's list shows before an entry: a folder or a sheet.
void DrawEntryIcon(TCanvas& c, const TRect& r, bool folder) {
  const int x = r.Left + 3, y = r.Top + (r.Height() - 12) / 2;
  if (folder) {
    c.Brush().SetColor(RGB(0xE0, 0xB0, 0x30));
    c.FillRect({x, y + 2, x + 14, y + 12});
    c.FillRect({x, y, x + 6, y + 2});
    c.Brush().SetColor(RGB(0x80, 0x60, 0x10));
    c.FrameRect({x, y + 2, x + 14, y + 12});
  } else {
    c.Brush().SetColor(clWhite);
    c.FillRect({x + 2, y, x + 12, y + 12});
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect({x + 2, y, x + 12, y + 12});
  }
}

// What the open, save, picture and folder forms share: the folder shown,
// the path box, the list of its entries and the buttons. The list is a list
// box drawn by the form: an icon and the name of each entry.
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
    FPathBox = new TEdit(this);
    FPathBox->SetName("PathBox");
    FPathBox->SetParent(this);
    FPathBox->SetBounds(76, 8, width - 76 - 44, 22);
    FUp = new TSpeedButton(this);
    FUp->SetName("UpButton");
    FUp->SetParent(this);
    FUp->SetCaption("Up");
    FUp->SetBounds(width - 40, 8, 32, 22);
    FUp->OnClick = [this](TObject*) { GoUp(); };
    FList = new TListBox(this);
    FList->SetName("FileList");
    FList->SetParent(this);
    FList->SetBounds(8, 38, picture ? width - 8 - 170 : width - 16, 226);
    FList->SetStyle(lbOwnerDrawFixed);
    FList->SetItemHeight(18);
    FList->SetMultiSelect(FFile && FFile->AllowMultiSelect);
    FList->OnDrawItem = [this](TWinControl*, int i, TRect r, TOwnerDrawState state) {
      DrawEntry(i, r, state);
    };
    FList->OnClick = [this](TObject*) { SelectionChanged(); };
    FList->OnDblClick = [this](TObject*) { Accept(); };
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
      FNameBox = new TEdit(this);
      FNameBox->SetName("NameBox");
      FNameBox->SetParent(this);
      FNameBox->SetBounds(96, y, width - 96 - 96, 22);
      if (FFile) FNameBox->SetText(ExtractFileName(FFile->FileName));
    }
    if (FFile) {
      AddLabel("Files of type:", 8, y + 34);
      FTypeBox = new TComboBox(this);
      FTypeBox->SetName("TypeBox");
      FTypeBox->SetParent(this);
      FTypeBox->SetStyle(csDropDownList);
      FTypeBox->SetBounds(96, y + 30, width - 96 - 96, 22);
      const auto filters = ParseFilter(FFile->Filter);
      for (const auto& f : filters) FTypeBox->Items()->Add(f.first);
      if (filters.empty()) FTypeBox->Items()->Add("All files");
      FFilterIndex =
          filters.empty() ? 1 : std::clamp(FFile->FilterIndex, 1, static_cast<int>(filters.size()));
      FTypeBox->SetItemIndex(FFilterIndex - 1);
      FTypeBox->OnSelect = [this](TObject*) { SetFilterIndex(FTypeBox->ItemIndex() + 1); };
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
    SetActiveControl(FNameBox           ? static_cast<TWinControl*>(FNameBox)
                     : FList->Enabled() ? static_cast<TWinControl*>(FList)
                                        : static_cast<TWinControl*>(FPathBox));
  }

  void SetFilterIndex(int index) {
    if (index < 1) return;
    FFilterIndex = index;
    UpdateFilter();
    Refresh();
  }

  void UpdateFilter() {
    if (FFile) FMasks = FilterMasks(FFile->Filter, FFilterIndex);
  }

  void Navigate(const String& folder) {
    FFolder = ExcludeTrailingPathDelimiter(folder);
    if (FFolder.empty()) FFolder = "/";
    FPathBox->SetText(FFolder);
    Refresh();
  }

  // Lists the folder again; a folder that cannot be read shows a note in
  // place of its entries, in a list that takes no choice.
  void Refresh() {
    bool readable = true;
    FEntries = ListDialogFolder(FFolder, FMasks, FolderMode(), FFile ? FFile->ShowHidden : false, &readable);
    FReadable = readable;
    TStrings* items = FList->Items();
    items->Clear();
    for (const TFileEntry& e : FEntries) items->Add(e.Name);
    if (!readable) items->Add("This folder cannot be read.");
    FList->SetEnabled(readable);
  }

  const TFileEntry* Entry(int i) const {
    return FReadable && i >= 0 && i < static_cast<int>(FEntries.size()) ? &FEntries[static_cast<size_t>(i)]
                                                                        : nullptr;
  }

  // An entry's row: the canvas comes with the row's colours (highlighted
  // when selected).
  void DrawEntry(int i, const TRect& r, TOwnerDrawState state) {
    TCanvas& c = *FList->Canvas();
    const TColor text = c.Font().Color();
    c.FillRect(r);
    const TFileEntry* e = Entry(i);
    TRect t{r.Left + 22, r.Top, r.Right - 2, r.Bottom};
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    String caption;
    TColor color = text;
    if (!e) {  // the note of a folder that cannot be read
      t = r;
      format = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;
      caption = FList->Items()->Strings(i);
      color = clGrayText;
    } else {
      DrawEntryIcon(c, r, e->Folder);
      caption = e->Unreadable ? e->Name + " (cannot be read)" : e->Name;
      if (e->Unreadable && !state.Contains(odSelected)) color = clGrayText;
    }
    c.RequiredState();
    SetBkMode(c.Handle(), TRANSPARENT);
    SetTextColor(c.Handle(), color);
    DrawText(c.Handle(), caption, &t, format);
  }

  void GoUp() {
    const String parent = ExtractFileDir(ExcludeTrailingPathDelimiter(FFolder));
    Navigate(parent.empty() ? String("/") : parent);
  }

  // The entry the list's focus is on (null: none).
  const TFileEntry* FocusedEntry() const { return Entry(FList->ItemIndex()); }

  void SelectionChanged() {
    std::vector<String> files;
    for (int i = 0; i < static_cast<int>(FEntries.size()); ++i)
      if (FList->Selected(i) && !FEntries[static_cast<size_t>(i)].Folder)
        files.push_back(FEntries[static_cast<size_t>(i)].Name);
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
    // Enter on a folder in the list opens it.
    const TFileEntry* focused = FocusedEntry();
    if (ActiveControl() == FList && focused && focused->Folder && !FolderMode()) {
      OpenFolder(focused->Name);
      return;
    }
    if (FolderMode()) {
      AcceptFolder();
      return;
    }
    std::vector<String> names = TypedNames();
    if (names.empty()) {
      // Nothing typed: a selected folder opens.
      if (focused && focused->Folder) OpenFolder(focused->Name);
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
    } else if (const TFileEntry* focused = FocusedEntry()) {
      chosen = JoinPath(FFolder, focused->Name);
    }
    FDir->Folder = chosen;
    SetModalResult(mrOk);
  }

  TFileDialogRequest* FFile;
  TFolderDialogRequest* FDir;
  TEdit* FPathBox = nullptr;
  TEdit* FNameBox = nullptr;
  TListBox* FList = nullptr;
  TDialogPreview* FPreview = nullptr;
  TSpeedButton* FUp = nullptr;
  TComboBox* FTypeBox = nullptr;
  TButton* FOk = nullptr;
  String FFolder;
  std::vector<TFileEntry> FEntries;  // what the list shows, row by row
  bool FReadable = true;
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
