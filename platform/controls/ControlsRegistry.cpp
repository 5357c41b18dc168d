// The published properties of the control classes: what form data can set
// and what the writer stores (values that differ from what a new object holds).
#include "platform/base/Properties.h"
#include "platform/controls/ActnList.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/TIcon.h"

namespace velmora {

// Lists the enumerators by name for the enum and set properties in the tables below. For a set it
// is the element type that is listed: Anchors holds TAnchorKind values and BorderIcons holds
// TBorderIcon values. TMouseButtonKind and TShiftStateValue are the value type of no property in
// these tables; they belong to the mouse handlers' arguments. An enumerator added to one of these
// types has to be added to its line as well, or it has no name here.
VELMORA_ENUM_NAMES(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
VELMORA_ENUM_NAMES(TAnchorKind, akLeft, akTop, akRight, akBottom)
VELMORA_ENUM_NAMES(TMouseButtonKind, mbLeft, mbRight, mbMiddle)
VELMORA_ENUM_NAMES(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly)
VELMORA_ENUM_NAMES(TShiftStateValue, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
VELMORA_ENUM_NAMES(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
VELMORA_ENUM_NAMES(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
VELMORA_ENUM_NAMES(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                   poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
VELMORA_ENUM_NAMES(TWindowState, wsNormal, wsMinimized, wsMaximized)

namespace {
// Getter for the Font entry in TControl's table, which takes a function instead of a member
// pointer. Because the control arrives as a const reference, only a const Font() can be called on
// it, and the result has to be turned into the non-const pointer that this getter returns.
TFont* FontOf(const TControl& c) {
  // The address is that of the font object Font() refers to, not of a copy, so a change made
  // through the pointer reaches that font directly. The caller does not own it and must not delete
  // it.
  return const_cast<TFont*>(&c.Font());
}
}  // namespace

// Each value entry in these tables ties a name to a getter, a setter and usually a default.
// TCustomForm lists Color, ParentColor and Visible again with other defaults: clBtnFace, false and
// false, where TControl has clWindow, true and true. Those entries spell out TCustomForm as the
// template argument, because &TControl::Color alone is typed by the class that declares the
// member. ClientWidth and ClientHeight have setters but are marked NotStored, so they can be set
// by name while the stored size is left to Width and Height. A changed constructor default needs
// the same change here.
VELMORA_REGISTER_CLASS(
    TSizeConstraints,
    Publish::Integer("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0),
    Publish::Integer("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0),
    Publish::Integer("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0),
    Publish::Integer("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0))

VELMORA_REGISTER_CLASS(
    TControl, Publish::Integer("Left", &TControl::Left, &TControl::SetLeft, 0).NoDefault(),
    Publish::Integer("Top", &TControl::Top, &TControl::SetTop, 0).NoDefault(),
    Publish::Integer("Width", &TControl::Width, &TControl::SetWidth, 0).NoDefault(),
    Publish::Integer("Height", &TControl::Height, &TControl::SetHeight, 0).NoDefault(),
    Publish::Enum("Align", &TControl::Align, &TControl::SetAlign, alNone),
    Publish::Set("Anchors", &TControl::Anchors, &TControl::SetAnchors, TAnchors{akLeft, akTop}),
    Publish::Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled, true),
    Publish::Bool("Visible", &TControl::Visible, &TControl::SetVisible, true),
    Publish::String("Caption", &TControl::Caption, &TControl::SetCaption),
    // A colour that follows the parent's is not stored (reading it would end the following).
    Publish::Color("Color", &TControl::Color, &TControl::SetColor, clWindow).StoredIf([](const TObject* o) {
      return !static_cast<const TControl*>(o)->ParentColor();
    }),
    Publish::Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true),
    Publish::Object<TControl>("Font", &FontOf),
    Publish::Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true),
    Publish::String("Hint", &TControl::Hint, &TControl::SetHint),
    Publish::Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false)
        .StoredIf([](const TObject* o) { return !static_cast<const TControl*>(o)->ParentShowHint(); }),
    Publish::Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true),
    Publish::Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault),
    Publish::Component("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu),
    Publish::Component("Action", &TControl::Action, &TControl::SetAction),
    Publish::Object("Constraints", &TControl::Constraints),
    Publish::Enum("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode, bdLeftToRight)
        .StoredIf([](const TObject* o) { return !static_cast<const TControl*>(o)->ParentBiDiMode(); }),
    Publish::Bool("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode, true),
    Publish::Event("OnClick", &TControl::OnClick), Publish::Event("OnDblClick", &TControl::OnDblClick),
    Publish::Event("OnMouseDown", &TControl::OnMouseDown),
    Publish::Event("OnMouseMove", &TControl::OnMouseMove), Publish::Event("OnMouseUp", &TControl::OnMouseUp),
    Publish::Event("OnMouseEnter", &TControl::OnMouseEnter),
    Publish::Event("OnMouseLeave", &TControl::OnMouseLeave), Publish::Event("OnResize", &TControl::OnResize),
    Publish::Event("OnContextPopup", &TControl::OnContextPopup),
    Publish::Event("OnMouseWheel", &TControl::OnMouseWheel),
    Publish::Event("OnMouseWheelDown", &TControl::OnMouseWheelDown),
    Publish::Event("OnMouseWheelUp", &TControl::OnMouseWheelUp))

VELMORA_REGISTER_CLASS(
    TWinControl, Publish::Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false),
    Publish::Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1)
        .NoDefault()
        .StoredIf([](const TObject* o) { return static_cast<const TWinControl*>(o)->Parent() != nullptr; }),
    Publish::Bool("DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered, false),
    Publish::Bool("ParentBackground", &TWinControl::ParentBackground, &TWinControl::SetParentBackground,
                  false),
    Publish::Event("OnEnter", &TWinControl::OnEnter), Publish::Event("OnExit", &TWinControl::OnExit),
    Publish::Event("OnKeyDown", &TWinControl::OnKeyDown),
    Publish::Event("OnKeyPress", &TWinControl::OnKeyPress), Publish::Event("OnKeyUp", &TWinControl::OnKeyUp))

VELMORA_REGISTER_CLASS(TCustomControl, Publish::Event("OnPaint", &TCustomControl::OnPaint))

VELMORA_REGISTER_CLASS(TGraphicControl, Publish::Event("OnPaint", &TGraphicControl::OnPaint))

VELMORA_REGISTER_CLASS(
    TCustomForm,
    Publish::Integer<TCustomForm>("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth, 0)
        .NotStored(),
    Publish::Integer<TCustomForm>("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight, 0)
        .NotStored(),
    Publish::Color<TCustomForm>("Color", &TControl::Color, &TControl::SetColor, clBtnFace),
    Publish::Bool<TCustomForm>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false),
    Publish::Bool<TCustomForm>("Visible", &TControl::Visible, &TControl::SetVisible, false),
    Publish::Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, bsSizeable),
    Publish::Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
                 TBorderIcons{biSystemMenu, biMinimize, biMaximize}),
    Publish::Integer("BorderWidth", &TCustomForm::BorderWidth, &TCustomForm::SetBorderWidth, 0),
    Publish::Enum("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle, fsNormal),
    Publish::Enum("Position", &TCustomForm::Position, &TCustomForm::SetPosition, poDefaultPosOnly),
    Publish::Enum("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState, wsNormal),
    Publish::Bool("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview, false),
    Publish::Object("Icon", &TCustomForm::Icon).StoredIf(Publish::StoredBy(&TCustomForm::HasIcon)),
    Publish::Component("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl),
    Publish::Component("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu),
    Publish::Event("OnCreate", &TCustomForm::OnCreate), Publish::Event("OnDestroy", &TCustomForm::OnDestroy),
    Publish::Event("OnShow", &TCustomForm::OnShow), Publish::Event("OnHide", &TCustomForm::OnHide),
    Publish::Event("OnClose", &TCustomForm::OnClose),
    Publish::Event("OnCloseQuery", &TCustomForm::OnCloseQuery),
    Publish::Event("OnActivate", &TCustomForm::OnActivate),
    Publish::Event("OnDeactivate", &TCustomForm::OnDeactivate),
    Publish::Event("OnPaint", &TCustomForm::OnPaint))

VELMORA_REGISTER_CLASS(TForm)

void RegisterControlClasses() {
  // Touching each class record keeps its registration in the link.
  for (TClass c :
       {TControl::StaticClass(), TWinControl::StaticClass(), TCustomControl::StaticClass(),
        TGraphicControl::StaticClass(), TScrollingWinControl::StaticClass(), TCustomForm::StaticClass(),
        TForm::StaticClass(), TButton::StaticClass(), TLabel::StaticClass(), TCustomLabel::StaticClass(),
        TScrollBox::StaticClass(), TTimer::StaticClass(), THintWindow::StaticClass(),
        TApplication::StaticClass(), TScreen::StaticClass()})
    RegisterClass(c);
  RegisterEditControlClasses();
  RegisterPlatformMenusClasses();
}

}  // namespace velmora
