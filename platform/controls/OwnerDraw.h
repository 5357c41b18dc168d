#pragma once
// The owner-draw state that list boxes, combo boxes and menu items hand to
// their drawing events: one value per ODS_* bit of a DRAWITEMSTRUCT's
// itemState, in the same order.
#include "platform/base/Properties.h"
#include "platform/base/Sets.h"
#include "platform/windows/Windows.h"

namespace velmora {

enum TOwnerDrawStateValue {
  odSelected,
  odGrayed,
  odDisabled,
  odChecked,
  odFocused,
  odDefault,
  odHotLight,
  odInactive,
  odNoAccel,
  odNoFocusRect,
  odReserved1,
  odReserved2,
  odComboBoxEdit,
};
VELMORA_ENUM_NAMES(TOwnerDrawStateValue, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault,
                   odHotLight, odInactive, odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = TSet<TOwnerDrawStateValue>;
// The owner-draw state of a DRAWITEMSTRUCT's itemState.
TOwnerDrawState OwnerDrawStateOf(UINT itemState);

}  // namespace velmora
