#include "platform/controls/TLabel.h"

#include "platform/base/Properties.h"
#include "platform/controls/TButton.h"

namespace velmora {

VELMORA_ENUM_NAMES(TAlignment, taLeftJustify, taRightJustify, taCenter)
VELMORA_ENUM_NAMES(TTextLayout, tlTop, tlCenter, tlBottom)

VELMORA_REGISTER_CLASS(TLabel,
                       Publish::Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, taLeftJustify),
                       Publish::Enum("Layout", &TLabel::Layout, &TLabel::SetLayout, tlTop),
                       Publish::Bool("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true),
                       Publish::Bool("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false),
                       Publish::Bool("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false),
                       Publish::Bool("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar,
                                     true),
                       Publish::Component("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl))

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable};
  FColor = clBtnFace;
  FWidth = 65;
  FHeight = 17;
}

void TLabel::SetAlignment(TAlignment v) {
  if (FAlignment == v) return;
  FAlignment = v;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout v) {
  if (FLayout == v) return;
  FLayout = v;
  Invalidate();
}

void TLabel::SetAutoSize(bool v) {
  if (FAutoSize == v) return;
  FAutoSize = v;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool v) {
  if (FWordWrap == v) return;
  FWordWrap = v;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool v) {
  if (FTransparent == v) return;
  FTransparent = v;
  Invalidate();
}

void TLabel::SetShowAccelChar(bool v) {
  if (FShowAccelChar == v) return;
  FShowAccelChar = v;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetFocusControl(TWinControl* v) {
  if (FFocusControl == v) return;
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = v;
  if (v) v->FreeNotification(this);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

unsigned TLabel::TextFlags() const {
  unsigned f = FWordWrap ? DT_WORDBREAK : 0;
  if (!FShowAccelChar) f |= DT_NOPREFIX;
  if (FAlignment == taRightJustify) f |= DT_RIGHT;
  if (FAlignment == taCenter) f |= DT_CENTER;
  return f | DT_EXPANDTABS;
}

void TLabel::AdjustBounds() {
  if (!FAutoSize || IsLoading()) return;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  SelectObject(dc, Font().Handle());
  TRect r{0, 0, FWordWrap ? FWidth : 0, 0};
  String text = Caption().empty() ? String(" ") : Caption();
  DrawText(dc, text, &r, TextFlags() | DT_CALCRECT);
  DeleteDC(dc);
  int x = FLeft;
  // A right-aligned label grows to the left, a centred one both ways.
  if (FAlignment == taRightJustify) x = FLeft + FWidth - r.Width();
  if (FAlignment == taCenter) x = FLeft + (FWidth - r.Width()) / 2;
  SetBounds(FWordWrap ? FLeft : x, FTop, FWordWrap ? FWidth : r.Width(), r.Height());
}

void TLabel::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  if (!FTransparent) {
    c.Brush().SetColor(Color());
    c.FillRect(r);
  }
  c.Font().Assign(Font());
  if (!Enabled()) c.Font().SetColor(clGrayText);
  c.RequiredState();
  HDC dc = c.Handle();
  SetBkMode(dc, TRANSPARENT);
  unsigned flags = TextFlags();
  if (FLayout != tlTop) {
    TRect calc = r;
    DrawText(dc, Caption(), &calc, flags | DT_CALCRECT);
    int dy = r.Height() - calc.Height();
    r.Top += FLayout == tlCenter ? dy / 2 : dy;
  }
  DrawText(dc, Caption(), &r, flags);
}

void TLabel::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      AdjustBounds();
      Invalidate();
      return;
    case CM_DIALOGCHAR:
      if (FFocusControl && Enabled() && FShowAccelChar && IsAccel(static_cast<int>(m.WParam), Caption()) &&
          FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        m.Result = 1;
      }
      return;
    default:
      TGraphicControl::Dispatch(m);
  }
}

}  // namespace velmora
