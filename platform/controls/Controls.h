#pragma once
// The class library's controls in one include.
#include "platform/controls/ActnList.h"
#include "platform/controls/Menus.h"
#include "platform/controls/MessageDialog.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCustomComboBox.h"
#include "platform/controls/TCustomEdit.h"
#include "platform/controls/TCustomListBox.h"
#include "platform/controls/TCustomMemo.h"
#include "platform/controls/TDrawGrid.h"
#include "platform/controls/TControl.h"
#include "platform/controls/TCustomPanel.h"
#include "platform/controls/TCustomTabControl.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TForm.h"
#include "platform/controls/THintWindow.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TMaskEdit.h"
#include "platform/controls/TScreen.h"
#include "platform/controls/TScrollingWinControl.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTimer.h"
#include "platform/controls/TTrackBar.h"
#include "platform/controls/TWinControl.h"

namespace velmora {
// Registers every control class by name (form data finds them).
void RegisterControlClasses();
// The menus, actions, tab controls, bars, panels and file dialogs (RegisterControlClasses calls it).
void RegisterPlatformMenusClasses();
}  // namespace velmora
