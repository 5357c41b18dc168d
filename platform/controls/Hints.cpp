// The application's hints: after HintPause over a control that shows hints,
// its short hint appears below the pointer in a window of HintWindowClass and
// goes after HintHidePause; moving on to another control while a hint shows
// brings its hint after the shorter HintShortPause.
#include "platform/controls/Controls_p.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/THintWindow.h"

namespace velmora {

namespace {
constexpr int kShowTimer = 1;
constexpr int kHideTimer = 2;
}  // namespace

void TApplication::SetHintWindowClass(TClass cls) {
  // A null class passes the check and makes ActivateHint fall back to THintWindow.
  if (cls && !cls->InheritsFrom(THintWindow::StaticClass()))
    throw EInvalidOperation("A hint window class must derive from THintWindow");
  // The existing window still has the old class, so it goes now and the next ActivateHint creates
  // one of the new class.
  HideHint();
  delete FHintWindow;
  FHintWindow = nullptr;
  FHintWindowClass = cls;
}

void TApplication::SetShowHint(bool v) {
  if (FShowHint == v) return;
  FShowHint = v;
  if (!v) CancelHint();
}

void TApplication::SetHint(const String& v) {
  if (FHint == v) return;
  FHint = v;
  if (OnHint) OnHint(this);
}

TControl* TApplication::HintControlOf(TControl* c) const {
  // The nearest control up the chain that shows hints.
  while (c && !c->ShowHint()) c = c->Parent();
  // The search ends at the first control that shows hints, so an empty hint there means no hint at
  // all, even when a parent further up has one.
  if (c && c->Hint().empty()) return nullptr;
  return c;
}

void TApplication::ForgetControl(TControl* control) {
  if (FHintControl == control) {
    FHintControl = nullptr;
    CancelHint();
  }
  if (FMouseHintControl == control) FMouseHintControl = nullptr;
}

void TApplication::StopHintTimer() {
  if (FHintTimer) KillTimer(nullptr, FHintTimer);
  FHintTimer = 0;
  FHintTimerKind = 0;
}

void TApplication::StartHintTimer(int ms, int kind) {
  // One timer serves both showing and hiding, so starting either kind cancels the other.
  StopHintTimer();
  FHintTimer = SetTimer(nullptr, 0, static_cast<UINT>(ms > 0 ? ms : 1), &TApplication::HintTimerProc);
  FHintTimerKind = kind;
}

void TApplication::HintTimerProc(HWND, UINT, uintptr_t id, DWORD) {
  // An expiry that was already on its way when its timer was stopped or replaced has another id
  // and is ignored.
  if (Application && id == Application->FHintTimer) Application->HintTimerExpired();
}

void TApplication::HintTimerExpired() {
  // The kind is read first because StopHintTimer resets it; stopping also turns the repeating
  // system timer into a single shot.
  int kind = FHintTimerKind;
  StopHintTimer();
  if (kind == kHideTimer) {
    HideHint();
    return;
  }
  TPoint pos;
  GetCursorPos(&pos);
  ActivateHint(pos);
}

void TApplication::HintMouseMessage(TControl* control, TMessage&) {
  if (control != FMouseHintControl) {
    FMouseHintControl = control;
    // The long hint comes from the nearest control with a hint text, whether or not it shows
    // hints, and is set even when FShowHint is off.
    TControl* withHint = control;
    while (withHint && withHint->Hint().empty()) withHint = withHint->Parent();
    SetHint(withHint ? GetLongHint(withHint->Hint()) : String());
  }
  if (!FShowHint) return;
  TControl* hintControl = HintControlOf(control);
  if (hintControl == FHintControl) {
    // Inside the same control: a shown hint stays while the pointer is in its area.
    if (FHintShown && FHintControl) {
      TPoint pos;
      GetCursorPos(&pos);
      // HideHint leaves FHintControl set, so the hint does not come back until the pointer has
      // moved to another hint control.
      if (!FHintCursorRect.Contains(FHintControl->ScreenToClient(pos))) HideHint();
    }
    return;
  }
  // Read before HideHint clears the flag: with the default pauses, moving on from a visible hint
  // waits 50 ms, otherwise 500 ms.
  bool wasShown = FHintShown;
  HideHint();
  FHintControl = hintControl;
  if (!hintControl) {
    StopHintTimer();
    return;
  }
  StartHintTimer(wasShown ? FHintShortPause : FHintPause, kShowTimer);
}

void TApplication::ActivateHint(TPoint cursorPos) {
  TControl* control = FHintControl;
  if (!control || !FShowHint) return;
  // Only while the pointer is still over the control.
  TControl* under = detail::ControlAtScreen(cursorPos);
  bool inside = false;
  // A child under the pointer counts as inside too, since the hint may belong to one of its
  // parents.
  for (TControl* c = under; c; c = c->Parent())
    if (c == control) inside = true;
  if (!inside) return;

  THintInfo info;
  info.HintControl = control;
  info.HintWindowClass = FHintWindowClass ? FHintWindowClass : THintWindow::StaticClass();
  info.HintPos = {cursorPos.X, cursorPos.Y + 20};
  info.HintMaxWidth = 300;
  info.HintColor = FHintColor;
  info.CursorPos = control->ScreenToClient(cursorPos);
  info.CursorRect = control->ClientRect();
  info.HideTimeout = FHintHidePause;
  info.HintStr = GetShortHint(control->Hint());
  // The control is asked before OnShowHint, so the handler sees the control's changes; a nonzero
  // answer suppresses the hint.
  if (control->Perform(CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&info)) != 0) return;
  bool canShow = true;
  if (OnShowHint) OnShowHint(info.HintStr, canShow, info);
  if (!canShow || info.HintStr.empty()) return;

  // The window is kept between hints and replaced only when this hint asks for a different class.
  if (FHintWindow && FHintWindow->ClassType() != info.HintWindowClass) {
    delete FHintWindow;
    FHintWindow = nullptr;
  }
  if (!FHintWindow) {
    TObject* object = info.HintWindowClass->Create(this);
    FHintWindow = dynamic_cast<THintWindow*>(object);
    if (!FHintWindow) {
      delete object;
      return;
    }
  }
  FHintWindow->SetColor(info.HintColor);
  TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
  OffsetRect(r, info.HintPos.X, info.HintPos.Y);
  FHintWindow->ActivateHintData(r, info.HintStr, info.HintData);
  FHintShown = true;
  FHintCursorRect = info.CursorRect;
  // With a timeout of zero or less no hide timer starts, and the hint stays until something else
  // hides it.
  if (info.HideTimeout > 0) StartHintTimer(info.HideTimeout, kHideTimer);
}

void TApplication::HideHint() {
  if (FHintWindow && FHintShown) FHintWindow->ReleaseHandle();
  FHintShown = false;
}

void TApplication::CancelHint() {
  StopHintTimer();
  HideHint();
  FHintControl = nullptr;
}

}  // namespace velmora
