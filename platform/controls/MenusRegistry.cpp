// Keeps the registrations of the menu, action, tab, bar, panel and dialog
// classes in the link (form data finds them by name).
#include "platform/controls/ActnList.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FileDialogs.h"

namespace velmora {

void RegisterPlatformMenusClasses() {
  for (TClass c :
       {TMenuItem::StaticClass(),         TMenu::StaticClass(),        TMainMenu::StaticClass(),
        TPopupMenu::StaticClass(),        TBasicAction::StaticClass(), TContainedAction::StaticClass(),
        TCustomAction::StaticClass(),     TAction::StaticClass(),      TActionList::StaticClass(),
        TCustomTabControl::StaticClass(), TTabControl::StaticClass(),  TPageControl::StaticClass(),
        TTabSheet::StaticClass(),         TTrackBar::StaticClass(),    TStatusBar::StaticClass(),
        TStatusPanel::StaticClass(),      TCustomPanel::StaticClass(), TPanel::StaticClass(),
        TSpeedButton::StaticClass(),      TOpenDialog::StaticClass(),  TSaveDialog::StaticClass(),
        TOpenPictureDialog::StaticClass()})
    RegisterClass(c);
}

}  // namespace velmora
