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

class TBitmap;
class TComponent;
class TControl;
class TCustomForm;
class TObject;
class TWinControl;

// True when the component exists, is not being created, loaded or destroyed,
// and has a parent (so a component that is not a control gives false).
bool CanPaintControl(const TComponent* component);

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

// For each visible child with a style object: when its skin section (or, for
// a child of a kind above 0, its style) enables a shadow, the child's style
// paints that shadow onto bmp at offset (0, 0). Stops at the first child that
// is being destroyed.
// FIXME: defined with the style objects (core), which know sections and shadows.
void PaintChildShadows(TWinControl* container, TBitmap* bmp);

// After a container's background changed: refreshes each child that
// CanPaintControl accepts, by its kind (labels repaint, check controls,
// panels, group box, buttons, tab control, scroll bar, status bar, gauge,
// track bar set BGChanged as their kind asks).
// FIXME: defined with the style objects and skin bindings (core), which know
// the children's kind codes.
void RefreshChildren(TWinControl* container, bool changed);

}  // namespace velmora
