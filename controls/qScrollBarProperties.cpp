// The published properties of the scroll bar: what form data sets and what
// the writer stores (values that differ from what a new bar holds).
#include "controls/qScrollBar.h"
#include "platform/base/Properties.h"

namespace velmora {

using S = TqScrollBar;

VELMORA_REGISTER_CLASS(TqScrollBar, Publish::Enum("Kind", &S::Kind, &S::SetKind, sbHorizontal),
                       Publish::Integer("Min", &S::Min, &S::SetMin, 0),
                       Publish::Integer("Max", &S::Max, &S::SetMax, 100),
                       Publish::Integer("PageSize", &S::PageSize, &S::SetPageSize, 0),
                       Publish::Integer("Position", &S::Position, &S::SetPosition, 0),
                       Publish::Integer("SmallChange", &S::SmallChange, &S::SetSmallChange, 1),
                       Publish::Integer("LargeChange", &S::LargeChange, &S::SetLargeChange, 1),
                       Publish::Bool("Smooth", &S::Smooth, &S::SetSmooth, true),
                       Publish::Bool<S>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true),
                       Publish::Event("OnChange", &S::OnChange), Publish::Event("OnScroll", &S::OnScroll))

}  // namespace velmora
