// The published properties of check boxes and radio buttons.
#include "controls/qCheckedControl.h"
#include "platform/base/Properties.h"
#include "platform/controls/TLabel.h"

namespace velmora {

using C = TqCheckedControl;

// The defaults repeat the member initialisers of the class, so a change to one needs the same
// change to the other. Own glyphs have no default to compare with and are stored when they are not
// empty. CheckState is not published, so a grey box is not recorded as grey in form data. The
// check box and radio button add no properties of their own.
VELMORA_REGISTER_CLASS(
    TqCheckedControl, Publish::Enum("Alignment", &C::Alignment, &C::SetAlignment, taLeftJustify),
    Publish::Object("qLook", &C::qLook), Publish::Bool("ShowFocus", &C::ShowFocus, &C::SetShowFocus, false),
    Publish::Bool("Checked", &C::Checked, &C::SetChecked, false),
    Publish::Object("GlyphChecked", &C::GlyphChecked).StoredIf(Publish::StoredBy(&C::HasGlyphChecked)),
    Publish::Object("GlyphUnChecked", &C::GlyphUnChecked).StoredIf(Publish::StoredBy(&C::HasGlyphUnChecked)),
    Publish::Integer("ImgChecked", &C::ImgChecked, &C::SetImgChecked, 0),
    Publish::Integer("ImgUnchecked", &C::ImgUnchecked, &C::SetImgUnchecked, 0),
    Publish::Integer("ImgCheckedHot", &C::ImgCheckedHot, &C::SetImgCheckedHot, 0),
    Publish::Integer("ImgUncheckedHot", &C::ImgUncheckedHot, &C::SetImgUncheckedHot, 0),
    Publish::Component("Images", &C::Images, &C::SetImages),
    Publish::Enum("Layout", &C::Layout, &C::SetLayout, calLeft),
    Publish::Bool("MultiLine", &C::MultiLine, &C::SetMultiLine, false),
    Publish::Bool("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false), Publish::Event("OnChange", &C::OnChange))

VELMORA_REGISTER_CLASS(TqCheckBox)
VELMORA_REGISTER_CLASS(TqRadioButton)

}  // namespace velmora
