// Shell open, the dialog service, the clipboard and the colour tables.
#include <gtest/gtest.h>

#include "platform/base/Clipboard.h"
#include "platform/base/Colors.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Shell.h"

namespace velmora {
namespace {

// Replaces the shell runner with one that records each argument vector and reports success, so no
// test using this fixture starts a program.
class ShellRecorder : public testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds this, so it has to be uninstalled before the fixture is destroyed; TearDown
    // does that by restoring the saved runner.
    previous_ = SetShellRunner([this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return true;
    });
  }
  void TearDown() override { SetShellRunner(previous_); }
  std::vector<std::vector<std::string>> calls;

 private:
  TShellRunner previous_;
};

TEST_F(ShellRecorder, TargetIsOneArgument) {
  // Spaces, quotes and shell operators must arrive unchanged in one argument; splitting or quoting
  // would alter the recorded vector.
  const char* targets[] = {"https://example.org/a b?x=1&y=2",
                           "/tmp/my file; rm -rf ~",
                           "$(reboot)",
                           "`id`",
                           "it's \"quoted\"",
                           "a|b>c"};
  for (const char* t : targets) {
    // Cleared for each target so that calls[0] belongs to the current one.
    calls.clear();
    EXPECT_TRUE(ShellOpen(t, 1));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", t}));
  }
}

TEST_F(ShellRecorder, RefusesOptionsAndEmptyTargets) {
  EXPECT_FALSE(ShellOpen("", 1));
  // A leading dash would make xdg-open read the target as an option.
  EXPECT_FALSE(ShellOpen("--help", 1));
  // The refusal comes before the runner is reached, not from its result.
  EXPECT_TRUE(calls.empty());
}

// Uses no fixture and therefore starts real processes. A program that cannot be found must still
// be reported to the caller, although the child runs detached.
TEST(Shell, SpawnRunsAProgramWithoutAShell) {
  EXPECT_TRUE(SpawnDetached({"true"}));
  EXPECT_FALSE(SpawnDetached({"velmora-no-such-program-here"}));
  EXPECT_FALSE(SpawnDetached({}));
}

TEST(Dialogs, DefaultServiceCancelsAndRecords) {
  TRecordingDialogService& d = DefaultDialogService();
  // The default service is shared between tests, so the record is emptied before and after use;
  // ScriptedAnswers relies on finding it empty.
  d.ClearRecord();
  // A cancelled dialog answers with the mildest button on offer: Cancel if present, otherwise No,
  // and OK when it is the only one.
  EXPECT_EQ(MessageDlg("Delete it?", mtConfirmation, mbYesNoCancel), mrCancel);
  EXPECT_EQ(MessageDlg("Sure?", mtConfirmation, mbYesNo), mrNo);
  EXPECT_EQ(MessageDlg("Error of PixelFormat changing", mtError, {mbOK}), mrOk);
  ShowMessage("hello");
  // Three MessageDlg calls plus ShowMessage, which goes into the same record.
  ASSERT_EQ(d.Messages.size(), 4u);
  EXPECT_EQ(d.Messages[2].Text, "Error of PixelFormat changing");
  EXPECT_EQ(d.Messages[2].Type, mtError);
  EXPECT_EQ(d.Messages[1].Buttons, mbYesNo);
  TFileDialogRequest open;
  EXPECT_FALSE(DialogService().ExecuteFileDialog(open));
  Beep();
  EXPECT_EQ(d.Beeps, 1);
  d.ClearRecord();
}

TEST(Dialogs, ScriptedAnswers) {
  TScriptedDialogService script;
  // Declared after the script so that it ends first, while the service it refers to still exists.
  TDialogServiceScope scope(script);
  // Answers, files and colours wait in separate queues: the second message below finds no answer
  // even though a file is still queued.
  script.QueueAnswer(mrYes);
  script.QueueFile("/tmp/picked.bmp");
  script.QueueColor(clRed);
  EXPECT_EQ(MessageDlg("Replace?", mtConfirmation, mbYesNo), mrYes);
  EXPECT_EQ(MessageDlg("Again?", mtConfirmation, mbYesNo), mrNo) << "an empty queue cancels";
  TFileDialogRequest f;
  f.Filter = "Bitmaps|*.bmp";
  EXPECT_TRUE(DialogService().ExecuteFileDialog(f));
  EXPECT_EQ(f.FileName, "/tmp/picked.bmp");
  TColorDialogRequest c;
  EXPECT_TRUE(DialogService().ExecuteColorDialog(c));
  EXPECT_EQ(c.Color, clRed);
  TFolderDialogRequest folder;
  // Nothing was queued for folders, so the request is cancelled.
  EXPECT_FALSE(DialogService().ExecuteFolderDialog(folder));
  ASSERT_EQ(script.Messages.size(), 2u);
  EXPECT_EQ(script.Messages[1].Text, "Again?");
  EXPECT_EQ(script.FileDialogs[0].Filter, "Bitmaps|*.bmp");
  EXPECT_EQ(DefaultDialogService().Messages.size(), 0u) << "nothing reached the default service";
}

TEST(Dialogs, ButtonsAndResults) {
  EXPECT_EQ(ModalResultOf(mbYes), mrYes);
  EXPECT_EQ(ModalResultOf(mbOK), mrOk);
  // This button set has no Cancel, so closing the dialog counts as Abort.
  EXPECT_EQ(CancelResultOf(mbAbortRetryIgnore), mrAbort);
  EXPECT_EQ(VelmoraEnumInfo(mtWarning).NameOf(mtConfirmation), "mtConfirmation");
}

TEST(Clipboard, ProviderIsReplaceable) {
  Clipboard().SetAsText("copied");
  EXPECT_TRUE(Clipboard().HasText());
  EXPECT_EQ(Clipboard().AsText(), "copied");
  TMemoryClipboard other;
  // The provider is held by pointer and other lives on the stack, so the previous one must be put
  // back before the test ends.
  TClipboardProvider* previous = SetClipboardProvider(&other);
  EXPECT_FALSE(Clipboard().HasText());
  Clipboard().SetAsText("x");
  EXPECT_EQ(other.GetText(), "x");
  SetClipboardProvider(previous);
  // Switching providers carries no text across; the first one still has its own.
  EXPECT_EQ(Clipboard().AsText(), "copied");
  Clipboard().Clear();
  EXPECT_FALSE(Clipboard().HasText());
}

TEST(Colors, NamesNumbersAndSystemColours) {
  EXPECT_EQ(ColorToString(clRed), "clRed");
  EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
  EXPECT_EQ(ColorToString(0x123456), "$00123456");
  EXPECT_EQ(ColorToString(clNone), "clNone");
  EXPECT_EQ(StringToColor("clwhite"), clWhite);
  // 8421504 is 0x808080, equal parts of the three channels.
  EXPECT_EQ(StringToColor("8421504"), clGray);
  // Blue sits in the third byte and red in the lowest, the reverse of the usual web notation.
  EXPECT_EQ(StringToColor("$FF0000"), clBlue);
  EXPECT_EQ(StringToColor("clLtGray"), clSilver);
  EXPECT_THROW(StringToColor("clPlaid"), EConvertError);
  // The high bit marks a system colour and the low byte is its index in the system table, here 15
  // for COLOR_BTNFACE.
  EXPECT_EQ(static_cast<uint32_t>(clBtnFace), 0x8000000Fu);
  EXPECT_EQ(static_cast<uint32_t>(clInfoBk), 0x80000018u);
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  // clNone is not a table entry and passes through unchanged.
  EXPECT_EQ(ColorToRGB(clNone), clNone);
  EXPECT_EQ(ColorToRGB(clWindow), RGB(255, 255, 255));
  // Changes the shared table, so it has to be reset before other code looks up system colours.
  SetSysColor(COLOR_BTNFACE, RGB(1, 2, 3));
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(1, 2, 3));
  ResetSysColors();
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(212, 208, 200));
  EXPECT_EQ(GetRValue(RGB(10, 20, 30)), 10);
  EXPECT_EQ(GetBValue(RGB(10, 20, 30)), 30);
}

}  // namespace
}  // namespace velmora
