// The published properties of the button family: what form data sets and
// what the writer stores (values that differ from what a new button holds).
#include "controls/qCustomButton.h"
#include "platform/base/ModalResult.h"
#include "platform/base/Properties.h"
#include "platform/controls/TLabel.h"

namespace velmora {

// Same names as the label unit gives them (an identical inline definition).

#define VQ_GLYPH_PROPS(C)                                                                \
  Publish::Integer("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs, 1),                     \
      Publish::Component("Images", &C::Images, &C::SetImages),                           \
      Publish::Component("ImagesGrayed", &C::ImagesGrayed, &C::SetImagesGrayed),         \
      Publish::Component("ImagesDisabled", &C::ImagesDisabled, &C::SetImagesDisabled),   \
      Publish::Integer("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),             \
      Publish::Set("DisabledGlyphKind", &C::DisabledGlyphKind, &C::SetDisabledGlyphKind, \
                   TqDisabledGlyphKind{dgBlended}),                                      \
      Publish::Integer("Spacing", &C::Spacing, &C::SetSpacing, 3),                       \
      Publish::Bool("Grayed", &C::Grayed, &C::SetGrayed, false),                         \
      Publish::Integer("Blend", &C::Blend, &C::SetBlend, 0),                             \
      Publish::Enum("Layout", &C::Layout, &C::SetLayout, blGlyphLeft),                   \
      Publish::Object("Glyph", &C::Glyph).StoredIf(Publish::StoredBy(&C::HasGlyph))

// In each entry with a default, the last argument has to equal what the class's constructor leaves
// behind, or the writer would skip a value that a new button does not have. TabStop shows this: it
// is listed again for TqButton with true because that constructor sets FTabStop, and the explicit
// template argument is there because the accessors belong to TWinControl. The glyph list is
// expanded for TqSpeedButton and TqBitBtn, which sit on different branches. TqGlyphButton
// registers none of it, so TqTimerSpeedButton below it adds only AllowTimer. qLook and Glyph have
// no setter here and are reached through the object their getter returns.
VELMORA_REGISTER_CLASS(TqButtonControl,
                       Publish::Bool("AutoSize", &TqButtonControl::AutoSize, &TqButtonControl::SetAutoSize,
                                     false),
                       Publish::Integer("BevelWidth", &TqButtonControl::BevelWidth,
                                        &TqButtonControl::SetBevelWidth, 2),
                       Publish::Object("qLook", &TqButtonControl::qLook),
                       Publish::Integer("Margin", &TqButtonControl::Margin, &TqButtonControl::SetMargin, 0))

VELMORA_REGISTER_CLASS(
    TqSpeedButton, VQ_GLYPH_PROPS(TqSpeedButton),
    Publish::Bool("ShowCaption", &TqSpeedButton::ShowCaption, &TqSpeedButton::SetShowCaption, true),
    Publish::Component("DropdownMenu", &TqSpeedButton::DropdownMenu, &TqSpeedButton::SetDropdownMenu),
    Publish::Bool("AllowAllUp", &TqSpeedButton::AllowAllUp, &TqSpeedButton::SetAllowAllUp, false),
    Publish::Integer("GroupIndex", &TqSpeedButton::GroupIndex, &TqSpeedButton::SetGroupIndex, 0),
    Publish::Enum("ButtonStyle", &TqSpeedButton::ButtonStyle, &TqSpeedButton::SetButtonStyle, tbsButton),
    Publish::Bool("Down", &TqSpeedButton::Down, &TqSpeedButton::SetDown, false),
    Publish::Event("OnStateChange", &TqSpeedButton::OnStateChange))

VELMORA_REGISTER_CLASS(TqButton, Publish::Bool("Cancel", &TqButton::Cancel, &TqButton::SetCancel, false),
                       Publish::Bool("Default", &TqButton::Default, &TqButton::SetDefault, false),
                       Publish::Integer("ModalResult", &TqButton::ModalResult, &TqButton::SetModalResult, 0)
                           .Idents(&ModalResultIdents()),
                       Publish::Bool("ShowFocus", &TqButton::ShowFocus, &TqButton::SetShowFocus, true),
                       Publish::Integer("FocusMargin", &TqButton::FocusMargin, &TqButton::SetFocusMargin, 1),
                       Publish::Bool("ShowCaption", &TqButton::ShowCaption, &TqButton::SetShowCaption, true),
                       Publish::Bool<TqButton>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop,
                                               true))

VELMORA_REGISTER_CLASS(TqBitBtn, VQ_GLYPH_PROPS(TqBitBtn),
                       Publish::Enum("Alignment", &TqBitBtn::Alignment, &TqBitBtn::SetAlignment, taCenter))

VELMORA_REGISTER_CLASS(
    TqColorSelect,
    Publish::Color("ColorValue", &TqColorSelect::ColorValue, &TqColorSelect::SetColorValue, clBlack),
    Publish::Integer("ImgWidth", &TqColorSelect::ImgWidth, &TqColorSelect::SetImgWidth, 32),
    Publish::Integer("ImgHeight", &TqColorSelect::ImgHeight, &TqColorSelect::SetImgHeight, 12),
    Publish::Bool("ShowCaption", &TqColorSelect::ShowCaption, &TqColorSelect::SetShowCaption, true),
    Publish::Integer("Spacing", &TqColorSelect::Spacing, &TqColorSelect::SetSpacing, 3),
    Publish::Enum("Layout", &TqColorSelect::Layout, &TqColorSelect::SetLayout, blGlyphLeft),
    Publish::Event("OnChange", &TqColorSelect::OnChange))

VELMORA_REGISTER_CLASS(TqTimerSpeedButton, Publish::Bool("AllowTimer", &TqTimerSpeedButton::AllowTimer,
                                                         &TqTimerSpeedButton::SetAllowTimer, true))

VELMORA_REGISTER_CLASS(TqEditButton)

#undef VQ_GLYPH_PROPS

}  // namespace velmora
