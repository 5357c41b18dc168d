// The skinned form's messages once the gate is open: painting, the hit
// test, the title buttons, the caption's clicks and activation.
#include <algorithm>

#include "core/qLookPassivePaint.h"
#include "forms/qSkinProvider.h"
#include "forms/qSystemMenu.h"
#include "foundation/qLookSimply.h"
#include "foundation/qMessages.h"
#include "platform/controls/TApplication.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qSectionPaint.h"

namespace velmora {

namespace {

bool IsTitleButton(int code) {
  return code == tbClose || code == tbMaximize || code == tbMinimize || code == tbHelp;
}

// The platform's own caption parts are not shown on a skinned title: to
// the provider they are the caption.
int PlatformAnswer(int code) {
  switch (code) {
    case HTSYSMENU:
    case HTCLOSE:
    case HTMAXBUTTON:
    case HTMINBUTTON:
    case HTHELP:
      return HTCAPTION;
    default:
      return code;
  }
}

}  // namespace

TPoint TqSkinProvider::FormOrigin() const {
  TRect r;
  if (FForm && FForm->HandleAllocated() && GetWindowRect(FForm->HandleValue(), &r)) return r.TopLeft();
  return FForm ? TPoint{FForm->Left(), FForm->Top()} : TPoint{};
}

TPoint TqSkinProvider::WindowPointOf(LPARAM screenPoint) const {
  const TPoint o = FormOrigin();
  return {GetXLParam(screenPoint) - o.X, GetYLParam(screenPoint) - o.Y};
}

TPoint TqSkinProvider::ClientToWindow(LPARAM clientPoint) const {
  const TPoint s = FForm->ClientToScreen({GetXLParam(clientPoint), GetYLParam(clientPoint)});
  return WindowPointOf(PointToLParam(s.X, s.Y));
}

UINT TqSkinProvider::TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessage("TaskbarCreated");
  return message;
}

bool TqSkinProvider::HandleMessage(TMessage& m) {
  const bool bordered = FForm->BorderStyle() != bsNone;
  switch (m.Msg) {
    case WM_NCPAINT:
      if (!bordered) {
        // The platform paints the menu line of a form without a frame; the
        // whole window shows.
        PrepareCache();
        UpdateRegion(Geometry());
        return false;
      }
      if (FForm->HandleAllocated()) {
        const HWND h = FForm->HandleValue();
        // The platform's bars of an overfull client stay: they are painted
        // first and left out of the copy.
        const bool bars = GetWindowLongPtr(h, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL);
        if (bars) PassOn(m);
        PrepareCache();
        UpdateRegion(Geometry());
        HDC dc = GetWindowDC(h);
        if (dc) {
          try {
            if (bars) {
              for (int bar : {OBJID_VSCROLL, OBJID_HSCROLL}) {
                SCROLLBARINFO info;
                if (!GetScrollBarInfo(h, bar, &info) || info.rgstate[0]) continue;
                TRect r = info.rcScrollBar, w;
                GetWindowRect(h, &w);
                OffsetRect(r, -w.Left, -w.Top);
                ExcludeClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
              }
            }
            PaintNonClient(dc);
          } catch (...) {
            ReleaseDC(h, dc);
            throw;
          }
          ReleaseDC(h, dc);
          FShowsSkin = true;
        }
      }
      m.Result = 1;
      return true;
    case WM_PAINT:
      PaintClient(m);
      FShowsSkin = true;
      return true;
    case WM_ERASEBKGND:
      m.Result = 1;
      return true;
    case QM_GETCACHE:
      AnswerGetCache();
      return true;
    case QM_GETPROVIDER:
      m.Result = reinterpret_cast<intptr_t>(this);
      return true;
    case QM_REPAINT:
      BGChanged = true;
      InvalidateWindow(false);
      PassOn(m);  // the form's own code may follow the skin too
      return true;
    case WM_NCHITTEST:
      if (!bordered) return false;
      HandleHitTest(m);
      return true;
    case WM_NCLBUTTONDOWN:
      NcLButtonDown(m);
      return true;
    case WM_NCLBUTTONUP:
      NcLButtonUp(m);
      return true;
    case WM_NCLBUTTONDBLCLK:
      NcLButtonDblClk(m);
      return true;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
      NcRButton(m, m.Msg == WM_NCRBUTTONDOWN);
      return true;
    case WM_MOUSEMOVE:
      if (!FPressedButton) return false;
      // A title button held down follows the pointer, wherever it goes.
      TrackPressedButton(ClientToWindow(m.LParam));
      return true;
    case WM_LBUTTONUP:
      if (!FPressedButton) return false;
      ReleasePressedButton(ClientToWindow(m.LParam));
      return true;
    case WM_CAPTURECHANGED:
      PassOn(m);
      if (FPressedButton && HwndFromInt(m.LParam) != FForm->HandleValue()) CancelPressedButton();
      return true;
    case WM_NCMOUSEMOVE:
      if (FHotButton) {
        // The pointer leaving the window takes the hot look away.
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE | TME_NONCLIENT;
        tme.hwndTrack = FForm->HandleValue();
        TrackMouseEvent(&tme);
      }
      return false;
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE:
    case CM_MOUSELEAVE:
      if (!FPressedButton) SetHotButton(0);
      return false;
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
      Activation(m);
      return true;
    case WM_SETICON:
      // The title band in the cache shows the icon: it is painted again.
      PassOn(m);
      BGChanged = true;
      InvalidateFrame();
      return true;
    case WM_SETTEXT:
    case CM_TEXTCHANGED:
    case WM_GETTEXT:
    case WM_SETCURSOR:
      PassOn(m);
      CaptionCheck();
      return true;
    case WM_GETMINMAXINFO:
      if (auto* mmi = reinterpret_cast<MINMAXINFO*>(m.LParam)) {
        const TRect area = GetWorkArea();
        mmi->ptMaxTrackSize = {area.Width() + 6, area.Height() + 6};
      }
      return false;
    case WM_WINDOWPOSCHANGED:
    case WM_EXITSIZEMOVE:
      PassOn(m);
      SizeChanged(true);
      return true;
    case WM_SIZING:
      PassOn(m);
      SizeChanged(false);
      return true;
    case WM_SYSCOMMAND:
      if ((m.WParam & 0xFFF0) == SC_KEYMENU && m.LParam == ' ') {
        // Alt+Space: the skinned system menu below the icon.
        SystemMenuAtIcon();
        return true;
      }
      PassOn(m);
      FSystemMenu->UpdateItems();
      return true;
    case WM_CREATE:
    case WM_STYLECHANGED:
      // A window made anew (a new border style, say) or of another style
      // lays its frame out anew: the picture follows.
      PassOn(m);
      BGChanged = true;
      FRegionChanged = true;
      return true;
    case WM_SYSCOLORCHANGE:
      PassOn(m);
      BGChanged = true;
      InvalidateFrame();
      return true;
    // WM_SIZE and WM_WINDOWPOSCHANGING pass on: the skinned scroll bars that
    // will follow the form's content there are not built yet, and the
    // platform's own bars stay meanwhile (see WM_NCPAINT).
    default:
      if (m.Msg == TaskbarCreatedMessage()) return true;  // nothing of ours sits on a task bar
      return false;
  }
}

void TqSkinProvider::CaptionCheck() {
  if (FForm->Caption() == FCaption) return;
  FCaption = FForm->Caption();
  BGChanged = true;
  InvalidateFrame();
}

void TqSkinProvider::SizeChanged(bool notify) {
  const TBitmap* cache = CacheBmp();
  if (cache->Width() == FForm->Width() && cache->Height() == FForm->Height()) return;
  BGChanged = true;
  FRegionChanged = true;
  if (!notify) return;
  InvalidateWindow(false);
  // Children that show the form through them paint again.
  for (int i = 0; i < FForm->ControlCount(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>(FForm->Controls(i)); w && w->HandleAllocated())
      SendMessage(w->HandleValue(), QM_PARENTBGCHANGED, 0, 0);
}

// ---- the hit test

int TqSkinProvider::TitleHitTest(TPoint p) {
  const TqFormGeometry g = Geometry();
  if (!g.InButtonRows(p)) return 0;
  const TqTitleSlots s = TitleSlots();
  if (s.Close && g.InSlotZone(s.Close, p)) return tbClose;
  if (s.Max && ButtonEnabled(tbMaximize) && g.InSlotZone(s.Max, p)) return tbMaximize;
  if (s.Min && ButtonEnabled(tbMinimize) && g.InSlotZone(s.Min, p)) return tbMinimize;
  const TRect icon = g.IconRect();
  if (p.X >= g.M.FW && p.X <= g.M.FW + icon.Width()) return HTSYSMENU;
  if (s.Help && g.InSlotZone(s.Help, p)) return tbHelp;
  return !FBorderIcons.Contains(biHelp) && p.Y < g.ButtonTop() + g.ButtonHeight ? HTCAPTION : 0;
}

void TqSkinProvider::HandleHitTest(TMessage& m) {
  const TPoint p = WindowPointOf(m.LParam);
  if (FPressedButton) {
    // A held title button takes the pointer: no other button turns hot.
    TrackPressedButton(p);
    m.Result = TitleHitTest(p);
    return;
  }
  int code = TitleHitTest(p);
  if (IsTitleButton(code)) {
    SetHotButton(code);
    m.Result = code;
    return;
  }
  SetHotButton(0);
  const TqFormGeometry g = Geometry();
  const bool maximized = IsMaximized();
  if ((code == 0 || code == HTCAPTION) && maximized && !TRect{2, 2, g.W - 4, g.H - 4}.Contains(p)) {
    // A maximised window offers no sizing edges.
    m.Result = HTERROR;
    return;
  }
  if (code == HTSYSMENU || (code == HTCAPTION && maximized)) {
    m.Result = code;
    return;
  }
  PassOn(m);
  m.Result = PlatformAnswer(int(m.Result));
}

// ---- the title buttons

void TqSkinProvider::SetHotButton(int code) {
  if (code == FHotButton) return;
  if (TqTitleButton* old = ButtonOf(FHotButton)) {
    old->State = 0;
    RepaintTitleButton(FHotButton);
  }
  FHotButton = code;
  if (TqTitleButton* b = ButtonOf(code)) {
    b->State = 1;
    RepaintTitleButton(code);
  }
}

void TqSkinProvider::SetPressedButton(int code) {
  if (code != FHotButton) {
    if (TqTitleButton* old = ButtonOf(FHotButton)) {
      old->State = 0;
      RepaintTitleButton(FHotButton);
    }
  }
  FHotButton = code;
  FPressedButton = code;
  if (TqTitleButton* b = ButtonOf(code)) {
    b->State = 2;
    RepaintTitleButton(code);
  }
  // The release comes here wherever the pointer is by then.
  SetCapture(FForm->HandleValue());
}

// A held button shows pressed while the pointer is over it, normal when not.
void TqSkinProvider::TrackPressedButton(TPoint p) {
  TqTitleButton* b = ButtonOf(FPressedButton);
  if (!b) return;
  const int state = TitleHitTest(p) == FPressedButton ? 2 : 0;
  if (b->State == state) return;
  b->State = state;
  RepaintTitleButton(FPressedButton);
}

void TqSkinProvider::CancelPressedButton() {
  const int code = FPressedButton;
  FPressedButton = 0;
  FHotButton = 0;
  if (TqTitleButton* b = ButtonOf(code)) {
    b->State = 0;
    RepaintTitleButton(code);
  }
}

// The action follows the release: over the button that was pressed it
// runs, anywhere else nothing happens.
void TqSkinProvider::ReleasePressedButton(TPoint p) {
  const int code = FPressedButton;
  const bool over = TitleHitTest(p) == code;
  CancelPressedButton();
  if (GetCapture() == FForm->HandleValue()) ReleaseCapture();
  if (over) {
    ButtonAction(code);
  } else if (Skinned()) {
    SetHotButton(IsTitleButton(TitleHitTest(p)) ? TitleHitTest(p) : 0);
  }
}

void TqSkinProvider::ButtonAction(int code) {
  const HWND h = FForm->HandleValue();
  switch (code) {
    case tbMinimize:
      if ((Application && Application->MainForm() == FForm) || FForm->FormState().Contains(fsModal))
        SendMessage(h, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      else
        FForm->SetWindowState(wsMinimized);
      break;
    case tbMaximize:
      SendMessage(h, WM_SYSCOMMAND, IsMaximized() || IsMinimized() ? SC_RESTORE : SC_MAXIMIZE, 0);
      break;
    case tbClose:
      SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;  // the form may be gone
    case tbHelp:
      SendMessage(h, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
      break;
    default:
      return;
  }
  if (IsWindow(h)) {
    SetHotButton(0);
    FSystemMenu->UpdateItems();
  }
}

// ---- mouse on the frame

void TqSkinProvider::SystemMenuAtIcon() {
  SetHotButton(0);
  const TqFormGeometry g = Geometry();
  const TPoint o = FormOrigin();
  ShowSystemMenu(o.X + g.M.FW, o.Y + g.IconRect().Height() + g.M.FH);
}

void TqSkinProvider::ShowSystemMenu(int x, int y) {
  FSystemMenu->UpdateItems();
  if (FForm->HandleAllocated()) FSystemMenu->SetWindowHandle(FForm->HandleValue());
  FSystemMenu->Popup(x, y);
}

void TqSkinProvider::NcLButtonDown(TMessage& m) {
  const int code = int(m.WParam);
  m.Result = 1;
  if (code == HTSYSMENU) {
    SystemMenuAtIcon();
    return;
  }
  if (IsTitleButton(code)) {
    SetPressedButton(code);
    return;
  }
  SetHotButton(0);
  if (IsMaximized() && code == HTCAPTION && WindowPointOf(m.LParam).Y <= Geometry().CaptionBottom())
    return;  // a maximised window is not dragged by its caption
  PassOn(m);
}

void TqSkinProvider::NcLButtonUp(TMessage& m) {
  const int code = int(m.WParam);
  m.Result = 1;
  if (FPressedButton) {
    ReleasePressedButton(WindowPointOf(m.LParam));
    return;
  }
  if (IsTitleButton(code)) return;  // released over a button pressed elsewhere: nothing
  PassOn(m);
}

void TqSkinProvider::NcLButtonDblClk(TMessage& m) {
  const int code = int(m.WParam);
  m.Result = 1;
  if (code == HTCAPTION) {
    if (CanMaximize() || CanRestore()) {
      SendMessage(FForm->HandleValue(), WM_SYSCOMMAND,
                  IsMaximized() || IsMinimized() ? SC_RESTORE : SC_MAXIMIZE, 0);
      FSystemMenu->UpdateItems();
    }
    return;
  }
  if (code == HTSYSMENU) {
    FForm->Close();
    return;
  }
  // A quick second press on a title button is a press like the first.
  if (IsTitleButton(code)) {
    SetPressedButton(code);
    return;
  }
  PassOn(m);
}

void TqSkinProvider::NcRButton(TMessage& m, bool down) {
  const int code = int(m.WParam);
  m.Result = 1;
  if (code != HTCAPTION && code != HTSYSMENU) {
    PassOn(m);
    return;
  }
  if (down) return;
  SetHotButton(0);
  ShowSystemMenu(GetXLParam(m.LParam), GetYLParam(m.LParam));
}

// ---- activation

void TqSkinProvider::Activation(TMessage& m) {
  PassOn(m);
  if (!Skinned()) return;
  const bool active = m.Msg == WM_NCACTIVATE ? m.WParam != 0 : LoWord(m.WParam) != WA_INACTIVE;
  if (m.Msg == WM_NCACTIVATE) m.Result = 1;
  if (active == FFormActive) return;
  // The client shows the form's section too: when its two states differ,
  // the client and the controls that show it through them paint again.
  const TqBackgroundLook a = SectionBackgroundLook(FStyle->SkinIndex, FStyle->SkinSection(), 0);
  const TqBackgroundLook b = SectionBackgroundLook(FStyle->SkinIndex, FStyle->SkinSection(), 1);
  const bool sameGradient = (a.Gradient == b.Gradient) ||
                            (a.Gradient && b.Gradient && *a.Gradient == *b.Gradient) ||
                            (a.GradientPercent == 0 && b.GradientPercent == 0);
  const bool clientSame = a.Color == b.Color && a.Transparency == b.Transparency &&
                          a.GradientPercent == b.GradientPercent && sameGradient &&
                          a.ImagePercent == b.ImagePercent && (a.Image == b.Image || a.ImagePercent == 0);
  FFormActive = active;
  BGChanged = true;
  if (clientSame) {
    InvalidateFrame();
    return;
  }
  BroadcastToComponent(FForm, QM_SETBGCHANGED, 0, 1);
  InvalidateWindow(true);
}

}  // namespace velmora
