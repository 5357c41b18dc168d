#include "controls/qControlsRegistry.h"

#include "controls/qCheckedControl.h"
#include "controls/qCustomButton.h"
#include "controls/qCustomLabel.h"
#include "controls/qScrollBar.h"
#include "platform/controls/ColorDialog.h"
#include "platform/controls/TImageList.h"

namespace velmora {

void RegisterControlsClasses() {
  for (TClass c : {TqButtonControl::StaticClass(), TqSpeedButton::StaticClass(), TqButton::StaticClass(),
                   TqBitBtn::StaticClass(), TqColorSelect::StaticClass(), TqTimerSpeedButton::StaticClass(),
                   TqEditButton::StaticClass(), TqCheckedControl::StaticClass(), TqCheckBox::StaticClass(),
                   TqRadioButton::StaticClass(), TqScrollBar::StaticClass(), TImageList::StaticClass(),
                   TColorDialog::StaticClass()})
    RegisterClass(c);
}

}  // namespace velmora
