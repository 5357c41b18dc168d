#include "platform/controls/TLabel.h"

#include "platform/base/Properties.h"
#include "platform/controls/TButton.h"

namespace velmora {

VELMORA_REGISTER_CLASS(
    TCustomLabel,
    Publish::Enum("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment, taLeftJustify),
    Publish::Enum("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout, tlTop),
    Publish::Bool("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize, true),
    Publish::Bool("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap, false),
    Publish::Bool("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent, false),
    Publish::Bool("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar, true),
    Publish::Component("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl))

VELMORA_REGISTER_CLASS(TLabel)

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable};
  FColor = clBtnFace;
  FWidth = 65;
  FHeight = 17;
}

void TCustomLabel::SetAlignment(TAlignment v) {
  if (FAlignment == v) return;
  FAlignment = v;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout v) {
  if (FLayout == v) return;
  FLayout = v;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool v) {
  if (FAutoSize == v) return;
  FAutoSize = v;
  // Turning AutoSize off leaves the bounds as they are, since AdjustBounds then returns at once.
  AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool v) {
  if (FWordWrap == v) return;
  FWordWrap = v;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool v) {
  if (FTransparent == v) return;
  FTransparent = v;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool v) {
  if (FShowAccelChar == v) return;
  FShowAccelChar = v;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* v) {
  if (FFocusControl == v) return;
  // The notification follows the link: the old control's is withdrawn and the new one's asked for,
  // so that Notification can clear the pointer before it dangles.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = v;
  if (v) v->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  // AdjustBounds does nothing while properties are being read, so the fitting is made up for here,
  // once all of them are known.
  AdjustBounds();
}

unsigned TCustomLabel::TextFlags() const {
  unsigned f = FWordWrap ? DT_WORDBREAK : 0;
  // Without this flag DrawText would take '&' as the accelerator mark and not show it.
  if (!FShowAccelChar) f |= DT_NOPREFIX;
  if (FAlignment == taRightJustify) f |= DT_RIGHT;
  if (FAlignment == taCenter) f |= DT_CENTER;
  return f | DT_EXPANDTABS;
}

void TCustomLabel::AdjustBounds() {
  if (!FAutoSize || IsLoading()) return;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  SelectObject(dc, Font().Handle());
  // A wrapped text is measured within the present width and grows downwards; otherwise DT_CALCRECT
  // widens the rectangle from 0 to the text.
  TRect r{0, 0, FWordWrap ? FWidth : 0, 0};
  // A blank stands in for an empty caption, so the label keeps the height of one line.
  String text = Caption().empty() ? String(" ") : Caption();
  DrawText(dc, text, &r, TextFlags() | DT_CALCRECT);
  DeleteDC(dc);
  int x = FLeft;
  // A right-aligned label grows to the left, a centred one both ways.
  if (FAlignment == taRightJustify) x = FLeft + FWidth - r.Width();
  // For a label at 10 that is 65 wide and a text 45 wide, right alignment gives x = 30 and keeps
  // the right edge at 75, while centring gives x = 20.
  if (FAlignment == taCenter) x = FLeft + (FWidth - r.Width()) / 2;
  SetBounds(FWordWrap ? FLeft : x, FTop, FWordWrap ? FWidth : r.Width(), r.Height());
}

void TCustomLabel::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  if (!FTransparent) {
    c.Brush().SetColor(Color());
    c.FillRect(r);
  }
  c.Font().Assign(Font());
  // The grey goes to the canvas font, a copy, so the label's own font keeps its colour for when it
  // is enabled again.
  if (!Enabled()) c.Font().SetColor(clGrayText);
  c.RequiredState();
  HDC dc = c.Handle();
  SetBkMode(dc, TRANSPARENT);
  unsigned flags = TextFlags();
  // The text is measured first to find the spare height. With 40 pixels for a text of 16, dy is
  // 24: the text starts 12 down when centred and 24 down at the bottom.
  if (FLayout != tlTop) {
    TRect calc = r;
    DrawText(dc, Caption(), &calc, flags | DT_CALCRECT);
    int dy = r.Height() - calc.Height();
    r.Top += FLayout == tlCenter ? dy / 2 : dy;
  }
  DrawText(dc, Caption(), &r, flags);
}

void TCustomLabel::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      AdjustBounds();
      Invalidate();
      return;
    case CM_DIALOGCHAR:
      LabelDialogChar(*this, FFocusControl, FShowAccelChar, m);
      return;
    default:
      TGraphicControl::Dispatch(m);
  }
}

bool LabelCanMoveFocus(const TControl& label, const TWinControl* focusControl, bool showAccelChar) {
  return focusControl != nullptr && label.Enabled() && showAccelChar && focusControl->CanFocus();
}

bool LabelDialogChar(const TControl& label, TWinControl* focusControl, bool showAccelChar, TMessage& m) {
  if (!LabelCanMoveFocus(label, focusControl, showAccelChar) ||
      !IsAccel(static_cast<int>(m.WParam), label.Caption()))
    return false;
  focusControl->SetFocus();
  m.Result = 1;
  return true;
}

}  // namespace velmora
