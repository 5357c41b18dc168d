#pragma once
// TqSystemMenu: the popup menu a skinned form shows in place of the
// platform's system menu: Restore, Move, Size, Minimize, Maximize, a line,
// and Close (Alt+F4). Each item is shown and enabled as the form's border
// style, the provider's BorderIcons and the form's window state allow; its
// click sends the form the system command.
#include "platform/controls/Menus.h"

namespace velmora {

class TqSkinProvider;
class TCustomForm;

class TqSystemMenu : public TPopupMenu {
  VELMORA_CLASS(TqSystemMenu, TPopupMenu)
 public:
  // The owner is the provider whose form the menu commands.
  explicit TqSystemMenu(TComponent* AOwner);
  ~TqSystemMenu() override;

  TqSkinProvider* Provider() const { return FProvider; }
  TCustomForm* Form() const;
  // Shows and enables the items as the form's state allows now (nothing
  // before the form is known).
  void UpdateItems();

  TMenuItem* ItemRestore = nullptr;
  TMenuItem* ItemMove = nullptr;
  TMenuItem* Itemsize = nullptr;
  TMenuItem* ItemMinimize = nullptr;
  TMenuItem* ItemMaximize = nullptr;
  TMenuItem* ItemClose = nullptr;

 protected:
  void DoPopup() override;

 private:
  TMenuItem* AddItem(const char* caption, TNotifyEvent click);
  void Command(intptr_t command);
  void RestoreClick(TObject*);
  void MinimizeClick(TObject*);
  void MaximizeClick(TObject*);
  TqSkinProvider* FProvider = nullptr;  // the owner
};

}  // namespace velmora
