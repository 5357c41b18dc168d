#pragma once
// Routines on controls and their style objects.
//
// Style objects answer QM_QUERYSTYLE with WParam = their style kind (qsk*
// constants of qMessages.h) and LParam = the style object itself, stored as
// reinterpret_cast<intptr_t>(static_cast<TObject*>(style)), and Result = 1.
// A control without a style object leaves both 0.
#include <cstdint>

#include "foundation/qConst.h"
#include "platform/controls/TLabel.h"

namespace velmora {

class TComponent;
class TControl;
class TCustomForm;
class TObject;
class TWinControl;

// True when the component exists, is not being created, loaded or destroyed,
// and has a parent (so a component that is not a control gives false).
bool CanPaintControl(const TComponent* component);

// The kind code of a control: its own when it holds one (IqKindHolder), else
// its style object's (StyleOf), else kind::None.
int KindOf(TObject* control);
// A tab sheet paints into its page control's cache. A tab sheet keeps its
// kind itself (IqKindHolder).
bool IsTabSheet(const TControl* control);
// The class library's labels and the pack's (kind::Label).
bool IsLabel(TObject* control);

// Walks the owner chain, the component first, up to the first form;
// nullptr without one.
TCustomForm* OwnerForm(const TComponent* component);

// Ask a control for its style object / style kind through its window
// procedure, so no window handle is created. Anything that is not a control
// gives nullptr / 0.
TObject* StyleOf(TObject* control);
int StyleKindOf(TObject* control);

// Performs QM_SETBGCHANGED on the control: LParam -1 for true, 0 for false.
void SetBGChanged(TControl* control, bool changed);

// Repaints every child label that CanPaintControl accepts.
void RepaintChildLabels(TWinControl* container);

// The text-drawing flags for an alignment: the alignment's flag plus vertical
// centring and tab expansion, adjusted for right-to-left reading.
uint32_t TextFlags(const TControl* control, TAlignment alignment);

}  // namespace velmora
