/*
 * Sizes, shows and paints a small topmost popup that displays a text without taking the
 * activation. CalcHintRect answers a rectangle at (0, 0), so it has to be moved into place before
 * ActivateHint gets it. ActivateHint keeps the text as the caption, which Paint draws later with
 * the same font and wrapping that measured it; a change to one of the two needs the same change in
 * the other.
 */
#include "platform/controls/THintWindow.h"

#include <algorithm>

#include "platform/base/Properties.h"
#include "platform/controls/TScreen.h"

namespace velmora {

VELMORA_REGISTER_CLASS(THintWindow)

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  FColor = clInfoBk;
  FVisible = false;
  if (Screen) Font().Assign(Screen->HintFont());
  Font().SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& P) {
  TCustomControl::CreateParams(P);
  P.Style = WS_POPUP | WS_BORDER;
  P.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  P.WndParent = nullptr;
}

TRect THintWindow::CalcHintRect(int maxWidth, const String& hint, void*) {
  TRect r{0, 0, maxWidth > 0 ? maxWidth : 300, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc) {
    SelectObject(dc, Font().Handle());
    DrawText(dc, hint, &r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    DeleteDC(dc);
  }
  // Room for the border and a little air around the text.
  r.Right += 6;
  // Paint starts the text 2 pixels in and 1 down, so these extra pixels must at least cover that
  // inset and the border.
  r.Bottom += 2;
  return r;
}

void THintWindow::ActivateHint(TRect rect, const String& hint) {
  SetCaption(hint);
  // Kept on the screen.
  int sw = Screen ? Screen->Width() : 1024, sh = Screen ? Screen->Height() : 768;
  // Right and bottom are corrected before left and top, so a hint larger than the screen keeps its
  // beginning in view. On a screen 1024 wide, a hint from 900 to 1100 moves left by 76 and starts
  // at 824.
  if (rect.Right > sw) OffsetRect(rect, sw - rect.Right, 0);
  if (rect.Bottom > sh) OffsetRect(rect, 0, sh - rect.Bottom);
  if (rect.Left < 0) OffsetRect(rect, -rect.Left, 0);
  if (rect.Top < 0) OffsetRect(rect, 0, -rect.Top);
  SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  FVisible = true;
  HWND h = Handle();
  SetWindowPos(h, HWND_TOPMOST, rect.Left, rect.Top, rect.Width(), rect.Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Invalidate();
  UpdateWindow(h);
}

void THintWindow::ReleaseHandle() {
  FVisible = false;
  DestroyHandle();
}

bool THintWindow::IsHintShowing() const {
  return HandleValue() && IsWindowVisible(HandleValue());
}

void THintWindow::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  c.Brush().SetColor(Color());
  c.FillRect(r);
  r.Left += 2;
  r.Top += 1;
  SetBkMode(c.Handle(), TRANSPARENT);
  c.Font().Assign(Font());
  c.RequiredState();
  DrawText(c.Handle(), Caption(), &r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

void THintWindow::Dispatch(TMessage& m) {
  if (m.Msg == WM_NCHITTEST) {
    // The pointer goes through the hint to what lies below.
    m.Result = HTTRANSPARENT;
    return;
  }
  TCustomControl::Dispatch(m);
}

}  // namespace velmora
