// The file dialogs: each answered by the dialog service, and the forms
// driven through their own controls over a real folder (sorted, folders
// first, hidden names left out, an unreadable folder shown as such).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../UserScript.h"
#include "ControlsTestUtil.h"
#include "platform/base/Files.h"
#include "platform/base/Streams.h"
#include "platform/controls/FileDialogs.h"
#include "platform/controls/FileDialogs_p.h"
#include "platform/controls/TCustomComboBox.h"
#include "platform/controls/TCustomEdit.h"
#include "platform/controls/TCustomListBox.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/graphics/TBitmap.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

class FileDialogsTest : public ControlsTest {
 protected:
  FileDialogsTest() {
    dir = fs::temp_directory_path() / ("velmora-dialogs-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "b");
    fs::create_directories(dir / "A");
    fs::create_directories(dir / ".hidden");
    for (const char* f : {"z.bmp", "a.txt", "B.BMP", "c.jpg", ".secret.bmp"}) std::ofstream(dir / f) << "x";
    TBitmap picture(8, 8);
    picture.Canvas().Brush().SetColor(clRed);
    picture.Canvas().FillRect({0, 0, 8, 8});
    TFileStream out((dir / "z.bmp").string(), fmCreate);
    picture.SaveToStream(out);
    std::ofstream(dir / "c.jpg") << "not a picture";
  }
  ~FileDialogsTest() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    std::error_code ec;
    if (fs::exists(dir / "locked")) fs::permissions(dir / "locked", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  std::vector<String> Names(const std::vector<TFileEntry>& entries) {
    std::vector<String> names;
    for (const TFileEntry& e : entries) names.push_back(e.Name);
    return names;
  }
  // What a dialog's list shows.
  std::vector<String> Names(const TListBox* list) {
    std::vector<String> names;
    for (int i = 0; i < list->Count(); ++i) names.push_back(list->Items()->Strings(i));
    return names;
  }
  template <class T>
  T* Find(TForm* form, const char* name) {
    auto* c = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  TPoint ListItem(TListBox* list, const String& name) {
    const int i = list->Items()->IndexOf(name);
    if (i < 0) {
      ADD_FAILURE() << name << " is not listed";
      return {};
    }
    const TRect r = list->ItemRect(i);
    return ScreenAt(list, r.Left + 30, r.Top + r.Height() / 2);
  }
  fs::path dir;
};

TEST_F(FileDialogsTest, FoldersComeFirstSortedAndFiltersChooseTheFiles) {
  bool readable = false;
  auto all = ListDialogFolder(dir.string(), {"*"}, false, false, &readable);
  EXPECT_TRUE(readable);
  EXPECT_EQ(Names(all), (std::vector<String>{"A", "b", "a.txt", "B.BMP", "c.jpg", "z.bmp"}));
  EXPECT_TRUE(all[0].Folder && all[1].Folder && !all[2].Folder);
  // Patterns ignore case; hidden names show only when asked for.
  EXPECT_EQ(Names(ListDialogFolder(dir.string(), FilterMasks(kPictureDialogFilter, 2), false, false)),
            (std::vector<String>{"A", "b", "B.BMP", "z.bmp"}));
  EXPECT_EQ(Names(ListDialogFolder(dir.string(), {"*.bmp"}, false, true)),
            (std::vector<String>{".hidden", "A", "b", ".secret.bmp", "B.BMP", "z.bmp"}));
  EXPECT_EQ(Names(ListDialogFolder(dir.string(), {"*"}, true, false)), (std::vector<String>{"A", "b"}));
  // Filters: pairs of names and patterns; a bad index takes everything.
  const auto pairs = ParseFilter("Bitmaps (*.bmp)|*.bmp;*.dib|All files|*");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].first, "Bitmaps (*.bmp)");
  EXPECT_EQ(FilterMasks("Bitmaps (*.bmp)|*.bmp; *.dib|All files|*", 1),
            (std::vector<String>{"*.bmp", "*.dib"}));
  EXPECT_EQ(FilterMasks("Bitmaps|*.bmp", 7), std::vector<String>{"*"});
  // A missing folder: nothing listed, and the dialog would start in the current one.
  ListDialogFolder((dir / "missing").string(), {"*"}, false, false, &readable);
  EXPECT_FALSE(readable);
  EXPECT_EQ(DialogStartFolder((dir / "missing").string()), GetCurrentDir());
  EXPECT_EQ(DialogStartFolder(""), GetCurrentDir());
}

TEST_F(FileDialogsTest, UnreadableFoldersAreShownAsSuch) {
  if (geteuid() == 0) GTEST_SKIP() << "every folder can be read by root";
  fs::create_directories(dir / "locked");
  fs::permissions(dir / "locked", fs::perms::none);
  auto entries = ListDialogFolder(dir.string(), {"*"}, true, false);
  ASSERT_EQ(Names(entries), (std::vector<String>{"A", "b", "locked"}));
  EXPECT_TRUE(entries[2].Unreadable);
  bool readable = true;
  EXPECT_TRUE(ListDialogFolder((dir / "locked").string(), {"*"}, false, false, &readable).empty());
  EXPECT_FALSE(readable);
  // A dialog started there says so in a list that takes no choice.
  TFolderDialogRequest request;
  request.Folder = (dir / "locked").string();
  std::unique_ptr<TForm> form(CreateFolderDialogForm(request));
  auto* list = Find<TListBox>(form.get(), "FileList");
  EXPECT_EQ(Names(list), std::vector<String>{"This folder cannot be read."});
  EXPECT_FALSE(list->Enabled());
  EXPECT_EQ(form->ActiveControl(), Find<TEdit>(form.get(), "PathBox"));
}

TEST_F(FileDialogsTest, EachDialogAsksTheService) {
  TOpenDialog open(nullptr);
  open.SetTitle("File open");
  open.SetFilter("All files (*.*)|*.*");
  open.SetInitialDir(dir.string());
  open.SetOptions({ofFileMustExist, ofAllowMultiSelect});
  open.SetFileName("before.txt");
  EXPECT_FALSE(open.Execute());  // nothing queued: cancelled, the name stays
  EXPECT_EQ(open.FileName(), "before.txt");
  session.Dialogs().QueueFile((dir / "a.txt").string());
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName(), (dir / "a.txt").string());
  ASSERT_EQ(open.Files()->Count(), 1);
  const TFileDialogRequest& asked = session.Dialogs().FileDialogs.back();
  EXPECT_EQ(asked.Title, "File open");
  EXPECT_EQ(asked.InitialDir, dir.string());
  EXPECT_TRUE(asked.FileMustExist && asked.AllowMultiSelect && !asked.Save && !asked.Picture);
  TSaveDialog save(nullptr);
  save.SetOptions({ofOverwritePrompt});
  session.Dialogs().QueueFile("/tmp/out.txt");
  EXPECT_TRUE(save.Execute());
  EXPECT_TRUE(session.Dialogs().FileDialogs.back().Save);
  EXPECT_TRUE(session.Dialogs().FileDialogs.back().OverwritePrompt);
  TOpenPictureDialog picture(nullptr);
  EXPECT_EQ(picture.Filter(), kPictureDialogFilter);
  EXPECT_FALSE(picture.Execute());
  EXPECT_TRUE(session.Dialogs().FileDialogs.back().Picture);
  String folder = dir.string();
  session.Dialogs().QueueFolder((dir / "A").string());
  EXPECT_TRUE(SelectDirectory(folder, {sdAllowCreate, sdPrompt}));
  EXPECT_EQ(folder, (dir / "A").string());
  EXPECT_TRUE(session.Dialogs().FolderDialogs.back().AllowCreate);
  EXPECT_TRUE(session.Dialogs().FolderDialogs.back().Prompt);
}

TEST_F(FileDialogsTest, PictureDialogDrivenThroughItsControls) {
  TFileDialogRequest request;
  request.Picture = true;
  request.Filter = kPictureDialogFilter;
  request.InitialDir = dir.string();
  std::vector<String> previewed;
  request.OnSelectionChange = [&](const std::string& f) { previewed.push_back(f); };
  std::unique_ptr<TForm> form(CreateFileDialogForm(request));
  auto* list = Find<TListBox>(form.get(), "FileList");
  auto* path = Find<TEdit>(form.get(), "PathBox");
  auto* name = Find<TEdit>(form.get(), "NameBox");
  auto* preview = Find<TDialogPreview>(form.get(), "Preview");
  TUserScript user(session.Desktop());
  user.Then([&] {
        EXPECT_EQ(path->Text(), dir.string());
        EXPECT_EQ(Names(list), (std::vector<String>{"A", "b", "B.BMP", "c.jpg", "z.bmp"}));
        // Into a folder with a double click, and up again.
        const TPoint a = ListItem(list, "A");
        session.Desktop().DoubleClick(a.X, a.Y);
      })
      .Then([&] {
        EXPECT_EQ(path->Text(), (dir / "A").string());
        EXPECT_EQ(list->Count(), 0);
        Click(Find<TSpeedButton>(form.get(), "UpButton"));
      })
      .Then([&] {
        EXPECT_EQ(path->Text(), dir.string());
        const TPoint z = ListItem(list, "z.bmp");
        session.Desktop().Click(z.X, z.Y);
      })
      .Then([&] {
        EXPECT_EQ(name->Text(), "z.bmp");
        EXPECT_TRUE(preview->HasPicture());
        const TPoint c = ListItem(list, "c.jpg");  // not a readable picture: no preview
        session.Desktop().Click(c.X, c.Y);
      })
      .Then([&] {
        EXPECT_FALSE(preview->HasPicture());
        const TPoint z = ListItem(list, "z.bmp");
        session.Desktop().Click(z.X, z.Y);
      })
      .Then([&] { Click(Find<TButton>(form.get(), "OKButton")); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(user.StepsRun(), user.StepCount());
  EXPECT_EQ(request.FileName, (dir / "z.bmp").string());
  EXPECT_EQ(previewed, (std::vector<String>{(dir / "z.bmp").string(), (dir / "c.jpg").string(),
                                            (dir / "z.bmp").string()}));
}

// The list selects as a list box does (a click, Shift and Ctrl, Home and
// the typed first letter), Enter opens a folder and Backspace goes up, the
// filter box takes the arrow keys, and several chosen files come back.
TEST_F(FileDialogsTest, ListAndFilterTakeTheMouseAndKeysAndSeveralFilesAreChosen) {
  TFileDialogRequest request;
  request.AllowMultiSelect = true;
  request.Filter = "All files|*|Pictures|*.bmp;*.jpg";
  request.InitialDir = dir.string();
  std::unique_ptr<TForm> form(CreateFileDialogForm(request));
  auto* list = Find<TListBox>(form.get(), "FileList");
  auto* path = Find<TEdit>(form.get(), "PathBox");
  auto* name = Find<TEdit>(form.get(), "NameBox");
  auto* types = Find<TComboBox>(form.get(), "TypeBox");
  THeadlessBackend& desk = session.Desktop();
  auto click = [&](const String& entry, int modifier = 0) {
    desk.Advance(1000);  // no double click with the click before
    const TPoint p = ListItem(list, entry);
    if (modifier) desk.KeyDown(modifier);
    desk.Click(p.X, p.Y);
    if (modifier) desk.KeyUp(modifier);
  };
  TUserScript user(desk);
  user.Then([&] {
        EXPECT_EQ(Names(list), (std::vector<String>{"A", "b", "a.txt", "B.BMP", "c.jpg", "z.bmp"}));
        click("a.txt");
        click("c.jpg", VK_SHIFT);
      })
      .Then([&] {
        EXPECT_EQ(name->Text(), "\"a.txt\" \"B.BMP\" \"c.jpg\"");
        desk.KeyPress(VK_HOME);  // the folder A: the names stay
        desk.KeyPress(VK_RETURN);
      })
      .Then([&] {
        EXPECT_EQ(path->Text(), (dir / "A").string());
        desk.KeyPress(VK_BACK);
      })
      .Then([&] {
        EXPECT_EQ(path->Text(), dir.string());
        EXPECT_EQ(types->Text(), "All files");
        types->SetFocus();
        desk.KeyPress(VK_DOWN);
      })
      .Then([&] {
        EXPECT_EQ(types->Text(), "Pictures");
        EXPECT_EQ(Names(list), (std::vector<String>{"A", "b", "B.BMP", "c.jpg", "z.bmp"}));
        click("z.bmp");
        desk.TypeText("c");  // the first letter finds the entry
      })
      .Then([&] {
        EXPECT_EQ(list->ItemIndex(), list->Items()->IndexOf("c.jpg"));
        EXPECT_EQ(name->Text(), "c.jpg");
        click("z.bmp", VK_CONTROL);
      })
      .Then([&] {
        EXPECT_EQ(name->Text(), "\"c.jpg\" \"z.bmp\"");
        Click(Find<TButton>(form.get(), "OKButton"));
      });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(user.StepsRun(), user.StepCount());
  EXPECT_EQ(request.Files, (std::vector<String>{(dir / "c.jpg").string(), (dir / "z.bmp").string()}));
  EXPECT_EQ(request.FilterIndex, 2);
}

TEST_F(FileDialogsTest, SaveAsksBeforeReplacingAndAddsTheDefaultExtension) {
  TFileDialogRequest request;
  request.Save = true;
  request.OverwritePrompt = true;
  request.DefaultExt = "txt";
  request.Filter = "Text (*.txt)|*.txt";
  request.InitialDir = dir.string();
  std::unique_ptr<TForm> form(CreateFileDialogForm(request));
  auto* ok = Find<TButton>(form.get(), "OKButton");
  session.Dialogs().QueueAnswer(mrNo);
  session.Dialogs().QueueAnswer(mrYes);
  TUserScript user(session.Desktop());
  user.Then([&] {
        // Typed, then mended: the name box edits as any edit does.
        session.Desktop().TypeText("xa");
        session.Desktop().KeyPress(VK_HOME);
        session.Desktop().KeyPress(VK_DELETE);
      })
      .Then([&] { Click(ok); })  // "a" + ".txt" exists: the question, answered No, keeps it open
      .Then([&] {
        EXPECT_EQ(session.Dialogs().Messages.size(), 1u);
        Click(ok);  // asked again, answered Yes
      });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(request.FileName, (dir / "a.txt").string());
  ASSERT_EQ(session.Dialogs().Messages.size(), 2u);
  EXPECT_NE(session.Dialogs().Messages[0].Text.find("already exists"), String::npos);
}

TEST_F(FileDialogsTest, OpenRefusesAMissingFileAndAFolderCanBeMade) {
  TFileDialogRequest request;
  request.FileMustExist = true;
  request.InitialDir = (dir / "missing").string();  // starts in the current folder
  std::unique_ptr<TForm> form(CreateFileDialogForm(request));
  EXPECT_EQ(Find<TEdit>(form.get(), "PathBox")->Text(), GetCurrentDir());
  TUserScript user(session.Desktop());
  user.Then([&] { session.Desktop().TypeText((dir / "nothing.txt").string()); })
      .Then([&] { Click(Find<TButton>(form.get(), "OKButton")); })
      .Then([&] { Click(Find<TButton>(form.get(), "CancelButton")); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  ASSERT_EQ(session.Dialogs().Messages.size(), 1u);
  EXPECT_NE(session.Dialogs().Messages[0].Text.find("File not found"), String::npos);
  // The folder dialog makes a typed folder when allowed.
  TFolderDialogRequest folder;
  folder.Folder = dir.string();
  folder.AllowCreate = folder.PerformCreate = true;
  std::unique_ptr<TForm> chooser(CreateFolderDialogForm(folder));
  EXPECT_EQ(Names(Find<TListBox>(chooser.get(), "FileList")), (std::vector<String>{"A", "b"}));
  TUserScript maker(session.Desktop());
  maker.Then([&] { session.Desktop().TypeText("made"); }).Then([&] {
    Click(Find<TButton>(chooser.get(), "OKButton"));
  });
  EXPECT_EQ(chooser->ShowModal(), mrOk);
  EXPECT_EQ(folder.Folder, (dir / "made").string());
  EXPECT_TRUE(DirectoryExists(folder.Folder));
}

}  // namespace
}  // namespace velmora::test
