#include "demo/PlatformMenusForm.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/TSpeedButton.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TPlatformMenusForm, Publish::Method("FormCreate", &TPlatformMenusForm::FormCreate),
                       Publish::Method("MenuClick", &TPlatformMenusForm::MenuClick),
                       Publish::Method("OpenClick", &TPlatformMenusForm::OpenClick),
                       Publish::Method("SaveClick", &TPlatformMenusForm::SaveClick),
                       Publish::Method("PictureClick", &TPlatformMenusForm::PictureClick),
                       Publish::Method("FolderClick", &TPlatformMenusForm::FolderClick),
                       Publish::Method("CloseClick", &TPlatformMenusForm::CloseClick),
                       Publish::Method("FlatClick", &TPlatformMenusForm::FlatClick),
                       Publish::Method("TabPositionClick", &TPlatformMenusForm::TabPositionClick),
                       Publish::Method("TrackChange", &TPlatformMenusForm::TrackChange),
                       Publish::Method("PageChange", &TPlatformMenusForm::PageChange),
                       Publish::Method("RepeatClick", &TPlatformMenusForm::RepeatClick))

namespace {
bool Tracing() {
  return std::getenv("VELMORA_E2E") != nullptr;
}
}  // namespace

void TPlatformMenusForm::FormCreate(TObject*) {
  // The end-to-end test learns where the menus and tabs lie once the form shows.
  if (Tracing()) {
    // Once it is active it stands where the desktop put it.
    OnActivate = [this, printed = false](TObject*) mutable {
      if (!printed) PrintPositions();
      printed = true;
    };
    // Each menu of the line says when it opens.
    if (auto* menu = dynamic_cast<TMainMenu*>(FindComponent("MainMenu1")))
      for (int i = 0; i < menu->Items()->Count(); ++i) {
        TMenuItem* top = menu->Items()->Items(i);
        top->OnClick = [this, top](TObject*) { Report("menu-open", top->Name()); };
      }
    if (auto* popup = dynamic_cast<TPopupMenu*>(FindComponent("PopupMenu1")))
      popup->OnPopup = [this, popup](TObject*) {
        const TComponent* by = popup->PopupComponent();
        TPoint p;
        GetCursorPos(&p);
        Report("popup-open", (by ? by->Name() : String("?")) + " " + IntToStr(p.X) + " " + IntToStr(p.Y));
      };
  }
  auto* picture = new TOpenPictureDialog(this);
  picture->SetName("PictureDialog");
  picture->OnSelectionChange = [this, picture](TObject*) { Chosen("Previewing " + picture->FileName()); };
}

void TPlatformMenusForm::Report(const String& what, const String& detail) {
  if (!Tracing()) return;
  std::printf("%s %s\n", what.c_str(), detail.c_str());
  std::fflush(stdout);
}

void TPlatformMenusForm::Chosen(const String& text) {
  if (auto* bar = dynamic_cast<TStatusBar*>(FindComponent("StatusBar1")); bar && bar->Panels()->Count() > 0)
    bar->Panels()->Items(0)->SetText(text);
  if (auto* label = dynamic_cast<TLabel*>(FindComponent("ChosenLabel"))) label->SetCaption(text);
}

void TPlatformMenusForm::MenuClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (!item) return;
  Chosen("Chose " + StripHotkey(item->Caption()));
  const bool popup = dynamic_cast<TPopupMenu*>(item->GetParentMenu()) != nullptr;
  Report(popup ? "popup-command" : "menu-command", item->Name());
}

void TPlatformMenusForm::OpenClick(TObject*) {
  TOpenDialog dialog(nullptr);
  dialog.SetTitle("Open a file");
  dialog.SetFilter("All files (*)|*|Text files (*.txt)|*.txt");
  dialog.SetOptions({ofFileMustExist});
  Chosen(dialog.Execute() ? "Opened " + dialog.FileName() : String("Open cancelled"));
}

void TPlatformMenusForm::SaveClick(TObject*) {
  TSaveDialog dialog(nullptr);
  dialog.SetTitle("Save a file");
  dialog.SetFilter("Text files (*.txt)|*.txt|All files (*)|*");
  dialog.SetDefaultExt("txt");
  dialog.SetOptions({ofOverwritePrompt});
  Chosen(dialog.Execute() ? "Would save " + dialog.FileName() : String("Save cancelled"));
}

void TPlatformMenusForm::PictureClick(TObject*) {
  auto* dialog = dynamic_cast<TOpenPictureDialog*>(FindComponent("PictureDialog"));
  if (!dialog) return;
  Chosen(dialog->Execute() ? "Picture " + dialog->FileName() : String("No picture chosen"));
}

void TPlatformMenusForm::FolderClick(TObject*) {
  String folder;
  Chosen(SelectDirectory("Select a folder", folder, {sdAllowCreate, sdPerformCreate, sdPrompt})
             ? "Folder " + folder
             : String("No folder chosen"));
}

void TPlatformMenusForm::CloseClick(TObject*) {
  Close();
}

void TPlatformMenusForm::FlatClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  for (int i = 0; item && i < ComponentCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(Components(i))) b->SetFlat(item->Checked());
  if (item) Report("menu-command", item->Name());
}

void TPlatformMenusForm::TabPositionClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  auto* pages = dynamic_cast<TPageControl*>(FindComponent("PageControl1"));
  if (!item || !pages) return;
  item->SetChecked(true);
  const TTabPosition positions[] = {tpTop, tpBottom, tpLeft, tpRight};
  pages->SetTabPosition(positions[std::clamp(item->MenuIndex(), 0, 3)]);
  Report("menu-command", item->Name());
}

void TPlatformMenusForm::TrackChange(TObject* Sender) {
  auto* bar = dynamic_cast<TTrackBar*>(Sender);
  auto* status = dynamic_cast<TStatusBar*>(FindComponent("StatusBar1"));
  if (bar && status && status->Panels()->Count() > 1)
    status->Panels()->Items(1)->SetText("Position " + IntToStr(bar->Position()));
}

void TPlatformMenusForm::PageChange(TObject* Sender) {
  auto* pages = dynamic_cast<TPageControl*>(Sender);
  if (pages && pages->ActivePage()) Report("tab-changed", pages->ActivePage()->Name());
}

void TPlatformMenusForm::RepeatClick(TObject*) {
  Chosen("Held " + IntToStr(++FRepeats));
}

void TPlatformMenusForm::PrintPositions() {
  auto* menu = dynamic_cast<TMainMenu*>(FindComponent("MainMenu1"));
  for (int i = 0; menu && i < menu->Items()->Count(); ++i) {
    TRect r;
    if (!GetMenuItemRect(Handle(), menu->Handle(), static_cast<UINT>(i), &r)) continue;
    std::printf("menu-item %s %d %d %d %d\n", menu->Items()->Items(i)->Name().c_str(), r.Left, r.Top, r.Right,
                r.Bottom);
  }
  if (auto* pages = dynamic_cast<TPageControl*>(FindComponent("PageControl1"))) {
    for (int i = 0; i < pages->PageCount(); ++i) {
      const TRect t = pages->TabRect(i);
      const TPoint p = pages->ClientToScreen({t.Left + t.Width() / 2, t.Top + t.Height() / 2});
      std::printf("page-tab %s %d %d\n", pages->Pages(i)->Name().c_str(), p.X, p.Y);
    }
    const TPoint spot = pages->ClientToScreen({pages->Width() / 2, pages->Height() / 2});
    std::printf("popup-spot %d %d\n", spot.X, spot.Y);
  }
  std::fflush(stdout);
}

}  // namespace velmora
