#include "platform/controls/TCustomPanel.h"

#include <algorithm>

#include "platform/base/Properties.h"

namespace velmora {

void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width) {
  for (int i = 0; i < width && rect.Width() > 1 && rect.Height() > 1; ++i) {
    canvas.Brush().SetColor(topLeft);
    canvas.FillRect({rect.Left, rect.Top, rect.Right - 1, rect.Top + 1});
    canvas.FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1});
    canvas.Brush().SetColor(bottomRight);
    canvas.FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
    canvas.FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
    InflateRect(rect, -1, -1);
  }
}

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                   csOpaque,          csDoubleClicks, csReplicatable};
  FWidth = 185;
  FHeight = 41;
  FColor = clBtnFace;
  SetParentColor(false);
}

void TCustomPanel::Changed() {
  Realign();
  Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment v) {
  if (FAlignment == v) return;
  FAlignment = v;
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut v) {
  if (FBevelOuter == v) return;
  FBevelOuter = v;
  Changed();
}

void TCustomPanel::SetBevelInner(TBevelCut v) {
  if (FBevelInner == v) return;
  FBevelInner = v;
  Changed();
}

void TCustomPanel::SetBevelWidth(int v) {
  v = std::max(1, v);
  if (FBevelWidth == v) return;
  FBevelWidth = v;
  Changed();
}

void TCustomPanel::SetBorderWidth(int v) {
  v = std::max(0, v);
  if (FBorderWidth == v) return;
  FBorderWidth = v;
  Changed();
}

void TCustomPanel::SetBorderStyle(TFormBorderStyle v) {
  if (FBorderStyle == v) return;
  FBorderStyle = v;
  RecreateWnd();
  Changed();
}

void TCustomPanel::CreateParams(TCreateParams& P) {
  TCustomControl::CreateParams(P);
  if (FBorderStyle == bsSingle) P.Style |= WS_BORDER;
  P.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TCustomPanel::AdjustClientRect(TRect& Rect) const {
  TCustomControl::AdjustClientRect(Rect);
  int inset = FBorderWidth;
  if (FBevelOuter != bvNone) inset += FBevelWidth;
  if (FBevelInner != bvNone) inset += FBevelWidth;
  InflateRect(Rect, -inset, -inset);
  Rect.Right = std::max(Rect.Left, Rect.Right);
  Rect.Bottom = std::max(Rect.Top, Rect.Bottom);
}

namespace {
void Bevel(TCanvas& c, TRect& r, TBevelCut cut, int width, TColor face) {
  if (cut == bvNone) return;
  if (cut == bvSpace) {
    Frame3D(c, r, face, face, width);
    return;
  }
  const bool raised = cut == bvRaised;
  Frame3D(c, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, width);
}
}  // namespace

void TCustomPanel::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  Bevel(c, r, FBevelOuter, FBevelWidth, Color());
  Frame3D(c, r, Color(), Color(), FBorderWidth);
  Bevel(c, r, FBevelInner, FBevelWidth, Color());
  c.Brush().SetColor(Color());
  c.FillRect(r);
  if (Caption().empty()) return;
  unsigned flags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
  flags |= FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  c.RequiredState();
  SetBkMode(c.Handle(), TRANSPARENT);
  SetTextColor(c.Handle(), Enabled() ? Font().Color() : clGrayText);
  DrawText(c.Handle(), Caption(), &r, flags);
}

void TCustomPanel::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
      m.Result = 1;  // Paint covers everything
      return;
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
      TCustomControl::Dispatch(m);
      Invalidate();
      return;
    default:
      TCustomControl::Dispatch(m);
  }
}

VELMORA_ENUM_NAMES(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)

VELMORA_REGISTER_CLASS(
    TCustomPanel, Publish::Enum("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment, taCenter),
    Publish::Enum("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner, bvNone),
    Publish::Enum("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, bvRaised),
    Publish::Integer("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, 1),
    Publish::Integer("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth, 0),
    Publish::Enum("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle, bsNone),
    Publish::Color<TCustomPanel>("Color", &TControl::Color, &TControl::SetColor, clBtnFace),
    Publish::Bool<TCustomPanel>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false),
    Publish::Bool("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint, true))

VELMORA_REGISTER_CLASS(TPanel)

}  // namespace velmora
