// The skinned form's system menu.
#include "forms/qSystemMenu.h"

#include "forms/qSkinProvider.h"
#include "platform/base/Properties.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TqSystemMenu)

TqSystemMenu::TqSystemMenu(TComponent* AOwner)
    : TPopupMenu(AOwner), FProvider(dynamic_cast<TqSkinProvider*>(AOwner)) {
  ItemRestore = AddItem("Restore", [this](TObject* s) { RestoreClick(s); });
  ItemMove = AddItem("Move", [this](TObject*) { Command(SC_MOVE); });
  Itemsize = AddItem("Size", [this](TObject*) { Command(SC_SIZE); });
  ItemMinimize = AddItem("Minimize", [this](TObject* s) { MinimizeClick(s); });
  ItemMaximize = AddItem("Maximize", [this](TObject* s) { MaximizeClick(s); });
  AddItem(cLineCaption, nullptr);
  ItemClose = AddItem("Close", [this](TObject*) { Command(SC_CLOSE); });
  ItemClose->SetShortCut(ShortCut(VK_F4, {ssAlt}));
}

TqSystemMenu::~TqSystemMenu() = default;

TMenuItem* TqSystemMenu::AddItem(const char* caption, TNotifyEvent click) {
  auto* item = new TMenuItem(this);
  item->SetCaption(caption);
  item->OnClick = std::move(click);
  Items()->Add(item);
  return item;
}

TCustomForm* TqSystemMenu::Form() const {
  return FProvider ? FProvider->Form() : nullptr;
}

void TqSystemMenu::UpdateItems() {
  TCustomForm* form = Form();
  if (!form) return;
  const TFormBorderStyle style = form->BorderStyle();
  const bool minMax = FProvider->MinMaxShown();
  ItemRestore->SetVisible(minMax);
  ItemRestore->SetEnabled(FProvider->CanRestore());
  ItemMove->SetEnabled(!FProvider->IsMaximized());
  Itemsize->SetVisible(minMax || style == bsSizeToolWin);
  // A window of fixed size, or one that fills the screen or sits on the
  // task bar, cannot be sized.
  Itemsize->SetEnabled(style != bsSingle && !FProvider->IsMaximized() && !FProvider->IsMinimized());
  ItemMinimize->SetVisible(minMax);
  ItemMinimize->SetEnabled(FProvider->CanMinimize());
  ItemMaximize->SetVisible(minMax);
  ItemMaximize->SetEnabled(FProvider->CanMaximize());
}

void TqSystemMenu::DoPopup() {
  UpdateItems();
  TPopupMenu::DoPopup();
}

void TqSystemMenu::Command(intptr_t command) {
  TCustomForm* form = Form();
  if (form && form->HandleAllocated()) SendMessage(form->HandleValue(), WM_SYSCOMMAND, command, 0);
}

void TqSystemMenu::RestoreClick(TObject*) {
  Command(SC_RESTORE);
  UpdateItems();
  if (FProvider) FProvider->BGChanged = true;
}

void TqSystemMenu::MinimizeClick(TObject*) {
  TCustomForm* form = Form();
  if (!form) return;
  if (Application && Application->MainForm() == form)
    Application->Minimize();
  else
    form->SetWindowState(wsMinimized);
  UpdateItems();
}

void TqSystemMenu::MaximizeClick(TObject*) {
  Command(SC_MAXIMIZE);
  UpdateItems();
}

}  // namespace velmora
