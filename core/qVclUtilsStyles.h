#pragma once
// Routines on a container's children that need the style objects and skin
// bindings of this layer: the children's drop shadows and the refresh after
// the container's background changed.
namespace velmora {

class TBitmap;
class TWinControl;

// For each visible child with a style object: when its skin section (or, for
// a child of a kind above 0, its style) enables a shadow, the child's style
// paints that shadow onto bmp at offset (0, 0). Stops at the first child that
// is being destroyed.
void PaintChildShadows(TWinControl* container, TBitmap* bmp);

// After a container's background changed: refreshes each child that
// CanPaintControl accepts, by its kind (labels repaint, check controls,
// panels, group box, buttons, tab control, scroll bar, status bar, gauge,
// track bar set BGChanged as their kind asks).
void RefreshChildren(TWinControl* container, bool changed);

}  // namespace velmora
