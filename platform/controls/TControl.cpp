#include "platform/controls/TControl.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/controls/ActnList.h"
#include "platform/controls/Controls_p.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"

namespace velmora {

TShiftState ShiftStateFromMouseFlags(intptr_t flags) {
  TShiftState s;
  if (flags & MK_SHIFT) s.Include(ssShift);
  if (flags & MK_CONTROL) s.Include(ssCtrl);
  if (flags & MK_LBUTTON) s.Include(ssLeft);
  if (flags & MK_RBUTTON) s.Include(ssRight);
  if (flags & MK_MBUTTON) s.Include(ssMiddle);
  // Mouse key flags carry no Alt bit, so Alt is read from the keyboard; a negative GetKeyState
  // result means the key is down.
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

TShiftState KeyboardShiftState() {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

// The minimum is applied last and so wins over a smaller maximum: with minimum 100 and maximum 50,
// a width of 70 becomes 50 and then 100.
int TSizeConstraints::ClampWidth(int w) const {
  if (FMaxWidth > 0 && w > FMaxWidth) w = FMaxWidth;
  return w < FMinWidth ? FMinWidth : w;
}

int TSizeConstraints::ClampHeight(int h) const {
  if (FMaxHeight > 0 && h > FMaxHeight) h = FMaxHeight;
  return h < FMinHeight ? FMinHeight : h;
}

void TSizeConstraints::Set(int& field, int v) {
  // Negative limits become 0, so setting -5 on a field that is already 0 changes nothing and
  // notifies nobody.
  if (v < 0) v = 0;
  if (field == v) return;
  field = v;
  if (OnChange) OnChange(this);
}

void TSizeConstraints::Assign(const TPersistent* Source) {
  if (auto* c = dynamic_cast<const TSizeConstraints*>(Source)) {
    FMinWidth = c->FMinWidth;
    FMinHeight = c->FMinHeight;
    FMaxWidth = c->FMaxWidth;
    FMaxHeight = c->FMaxHeight;
    // One notification after all four fields are copied lets the control adjust once, never to a
    // half-copied set of limits.
    if (OnChange) OnChange(this);
    return;
  }
  TPersistent::Assign(Source);
}

TShiftState KeyDataToShiftState(intptr_t keyData) {
  TShiftState s = KeyboardShiftState();
  // The message's own Alt bit can only add Alt; it does not remove one the keyboard state reports.
  if (keyData & KF_ALTDOWN_BIT) s.Include(ssAlt);
  return s;
}

TCustomForm* GetParentForm(const TControl* control) {
  return control ? control->GetParentForm() : nullptr;
}

TCustomForm* ValidParentForm(const TControl* control) {
  TCustomForm* form = GetParentForm(control);
  if (!form)
    throw EInvalidOperation("control '" + (control ? control->Name() : String()) + "' lies on no form");
  return form;
}

class TControl::TOwnFont final : public TFont {
 public:
  explicit TOwnFont(TControl* control) : FControl(control) {}

 protected:
  void OwnerNotify() override { FControl->FontChangedHandler(this); }

 private:
  TControl* FControl;
};

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TOwnFont>(this)) {
  FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  WindowProc = TDefaultWindowProc{this};
}

TControl::~TControl() {
  detail::ForgetControl(this);
  if (FParent) FParent->RemoveControl(this);
}

TControl::TRarelyUsed::~TRarelyUsed() = default;

TControl::TRarelyUsed& TControl::Rare() const {
  if (!FRare) FRare = std::make_unique<TRarelyUsed>();
  return *FRare;
}

const String& TControl::NoText() {
  static const String none;
  return none;
}

TSizeConstraints* TControl::Constraints() const {
  TRarelyUsed& rare = Rare();
  if (!rare.Constraints) {
    rare.Constraints = std::make_unique<TSizeConstraints>();
    auto* self = const_cast<TControl*>(this);
    rare.Constraints->OnChange = [self](TObject*) {
      self->SetBounds(self->FLeft, self->FTop, self->FWidth, self->FHeight);
    };
  }
  return rare.Constraints.get();
}

int TControl::ConstrainWidth(int w) const {
  return FRare && FRare->Constraints ? FRare->Constraints->ClampWidth(w) : w;
}

int TControl::ConstrainHeight(int h) const {
  return FRare && FRare->Constraints ? FRare->Constraints->ClampHeight(h) : h;
}

TComponent* TControl::GetParentComponent() const {
  return FParent;
}

void TControl::SetParentComponent(TComponent* Value) {
  // A null or non-windowed component is ignored and the present parent stays.
  if (auto* w = dynamic_cast<TWinControl*>(Value)) SetParent(w);
}

void TControl::SetParent(TWinControl* AParent) {
  if (FParent == AParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // If A holds B and B holds C, moving A into C walks C, B, A and throws. A loop in the parent
  // chain would make GetParentForm and ClientOrigin run without end. All checks come before the
  // old parent is left, so a refused call changes nothing.
  for (TWinControl* p = AParent; p; p = p->Parent())
    if (p == this) throw EInvalidOperation("A control cannot have one of its children as its parent");
  if (FParent) FParent->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

intptr_t TControl::Perform(uint32_t Msg, intptr_t WParam, intptr_t LParam) {
  // The message is handled before Perform returns, and Result starts at 0, which is what callers
  // get when no handler sets it.
  TMessage m{Msg, WParam, LParam, 0};
  PassToWindowProc(m);
  return m.Result;
}

// ---- geometry

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  AWidth = std::max(0, ConstrainWidth(AWidth));
  AHeight = std::max(0, ConstrainHeight(AHeight));
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  InvalidateControl(Visible(), false);
  UpdateBoundsAndNotify(ALeft, ATop, AWidth, AHeight);
  InvalidateControl(Visible(), false);
  RequestAlign();
}

void TControl::UpdateBoundsAndNotify(int ALeft, int ATop, int AWidth, int AHeight) {
  // Both answers are needed after the fields are overwritten, so they are worked out first.
  bool moved = ALeft != FLeft || ATop != FTop;
  bool sized = AWidth != FWidth || AHeight != FHeight;
  WINDOWPOS wp;
  wp.x = ALeft;
  wp.y = ATop;
  wp.cx = AWidth;
  wp.cy = AHeight;
  wp.flags = SWP_NOZORDER | SWP_NOACTIVATE;
  Perform(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<intptr_t>(&wp));
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<intptr_t>(&wp));
  // WM_SIZE and WM_MOVE are sent only for what really changed, after the fields hold the new
  // bounds, so handlers can read them.
  if (sized) Perform(WM_SIZE, SIZE_RESTORED, MakeLong(AWidth, AHeight));
  if (moved) Perform(WM_MOVE, 0, MakeLong(ALeft, ATop));
}

TRect TControl::ClientRect() const {
  return {0, 0, FWidth, FHeight};
}

void TControl::SetClientSize(int w, int h) {
  TRect c = ClientRect();
  // Adds the difference between wanted and present client size, which keeps any border: a control
  // 200 wide with a 184 wide client area becomes 316 wide for a client width of 300.
  SetBounds(FLeft, FTop, FWidth + (w - c.Width()), FHeight + (h - c.Height()));
}

TPoint TControl::ClientOrigin() const {
  // Without a parent, Left and Top count as screen coordinates. Otherwise offsets add up along the
  // chain: a child at (10, 5) in a parent whose client origin is (100, 50) starts at (110, 55).
  if (!FParent) return {FLeft, FTop};
  TPoint p = FParent->ClientOrigin();
  return {p.X + FLeft, p.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  TPoint o = ClientOrigin();
  return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  TPoint o = ClientOrigin();
  return {p.X - o.X, p.Y - o.Y};
}

TPoint TControl::ClientToParent(TPoint p, TWinControl* AParent) const {
  if (!AParent) AParent = FParent;
  if (!AParent) throw EInvalidOperation("a point of a control without a parent has no parent coordinates");
  TPoint s = ClientToScreen(p);
  return AParent->ScreenToClient(s);
}

void TControl::SetAlign(TAlign v) {
  if (FAlign == v) return;
  FAlign = v;
  // An edge alignment decides the position by itself, so the anchors go back to left and top;
  // alNone and alCustom keep them.
  if (v != alNone && v != alCustom) FAnchors = {akLeft, akTop};
  RequestAlign();
}

void TControl::RequestAlign() {
  if (FParent && !FParent->IsDestroying()) FParent->Realign();
}

// ---- state

void TControl::SetVisible(bool v) {
  if (FVisible == v) return;
  // Hiding marks the area so that what lies behind is redrawn, and showing marks it after the flag
  // is set. Both pass true so the area is marked without consulting FVisible.
  if (!v) InvalidateControl(true, false);
  FVisible = v;
  Perform(CM_VISIBLECHANGED, v ? 1 : 0, 0);
  if (v) InvalidateControl(true, false);
  RequestAlign();
}

void TControl::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

bool TControl::Showing() const {
  // A control without a parent is not showing by this rule; top-level windows need their own
  // override to end the chain.
  return FVisible && FParent && FParent->Showing();
}

void TControl::SetText(const String& v) {
  if (FText == v) return;
  FText = v;
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetColor(TColor v) {
  if (FColor != v) {
    FColor = v;
    Perform(CM_COLORCHANGED, 0, 0);
  }
  // Setting a colour of its own ends following the parent's.
  if (!FUpdatingFont) FParentColor = false;
}

void TControl::SetParentColor(bool v) {
  if (FParentColor == v) return;
  FParentColor = v;
  if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  // FUpdatingFont guards the colour as well as the font. Without it SetColor would take the
  // inherited colour for one of the control's own and switch FParentColor off.
  FUpdatingFont = true;
  SetColor(FParent->Color());
  FUpdatingFont = false;
}

void TControl::SetParentFont(bool v) {
  if (FParentFont == v) return;
  FParentFont = v;
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  FUpdatingFont = true;
  // Assigning fires the font's OnChange, which reaches FontChangedHandler; the flag tells it that
  // the parent caused the change.
  FFont->Assign(FParent->Font());
  FUpdatingFont = false;
}

void TControl::FontChangedHandler(TObject*) {
  // A font set from outside stops following the parent.
  if (!FUpdatingFont) FParentFont = false;
  FontChanged();
}

void TControl::FontChanged() {
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetShowHint(bool v) {
  // An equal value still goes on while the control follows its parent, because setting it
  // explicitly must end the following.
  if (FShowHint == v && !FParentShowHint) return;
  FShowHint = v;
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool v) {
  if (FParentShowHint == v) return;
  FParentShowHint = v;
  if (v && FParent) FShowHint = FParent->ShowHint();
}

void TControl::SetCursor(TCursor v) {
  if (FCursor == v) return;
  FCursor = v;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetHint(const String& v) {
  if (FRare || !v.empty()) Rare().Hint = v;
}

void TControl::SetPopupMenu(TComponent* v) {
  TComponent* old = PopupMenu();
  if (old == v) return;
  if (old) old->RemoveFreeNotification(this);
  Rare().PopupMenu = v;
  if (v) v->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && FRare && AComponent == FRare->PopupMenu) FRare->PopupMenu = nullptr;
}

void TControl::SetBiDiMode(TBiDiMode v) {
  if (BiDiMode() == v) return;
  Rare().BiDiMode = v;
  FParentBiDiMode = false;
  Perform(CM_BIDIMODECHANGED, 0, 0);
}

void TControl::Changed() {
  Perform(CM_CHANGED, 0, reinterpret_cast<intptr_t>(this));
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (FParent) {
    // Inherited colour and font are fetched again here, since the parent's values may have been
    // read after this control was attached.
    if (FParentColor) ParentColorChanged();
    if (FParentFont) ParentFontChanged();
  }
  RequestAlign();
}

TCustomForm* TControl::GetParentForm() const {
  const TControl* c = this;
  while (c->Parent()) c = c->Parent();
  // Only the topmost control counts: a form placed on another form yields the outer one, and a
  // chain that ends in something else yields null.
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

// ---- painting

void TControl::InvalidateControl(bool isVisible, bool isOpaque) {
  if (!isVisible || !FParent || !FParent->HandleAllocated() || FParent->IsDestroying()) return;
  if (FIsWindowed) return;  // a window invalidates itself
  // BoundsRect is in the parent's client coordinates, which is what the parent's window expects.
  // The last argument asks for background erasing and is false for opaque controls, which cover
  // their own area.
  TRect r = BoundsRect();
  InvalidateRect(FParent->HandleValue(), &r, !(isOpaque || FControlStyle.Contains(csOpaque)));
}

void TControl::Invalidate() {
  InvalidateControl(Visible(), FControlStyle.Contains(csOpaque));
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  if (!Visible() || !FParent || !FParent->HandleAllocated()) return;
  // Invalidate only marks the area; the parent's Update then has it painted without waiting for
  // the message loop.
  Invalidate();
  FParent->Update();
}

// ---- z-order

void TControl::BringToFront() {
  if (!FParent) return;
  auto& list = FParent->Children().Controls;
  std::erase(list, this);
  list.push_back(this);
  if (FIsWindowed) {
    auto* w = static_cast<TWinControl*>(this);
    if (w->HandleAllocated())
      SetWindowPos(w->HandleValue(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Invalidate();
}

void TControl::SendToBack() {
  if (!FParent) return;
  auto& list = FParent->Children().Controls;
  std::erase(list, this);
  list.insert(list.begin(), this);
  if (FIsWindowed) {
    auto* w = static_cast<TWinControl*>(this);
    if (w->HandleAllocated())
      SetWindowPos(w->HandleValue(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Invalidate();
}

// ---- mouse

bool TControl::MouseCapture() const {
  if (FIsWindowed) {
    HWND h = static_cast<const TWinControl*>(this)->HandleValue();
    // The null test matters because GetCapture returns null when nobody has the mouse, which would
    // match a control without a window. If a window-less child is borrowing this window's capture,
    // the capture is not the window's own.
    return h && GetCapture() == h && !GetCaptureControl();
  }
  return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool v) {
  if (MouseCapture() == v) return;
  if (v) {
    if (FIsWindowed) {
      SetCaptureControl(nullptr);
      SetCapture(static_cast<TWinControl*>(this)->Handle());
    } else if (FParent && FParent->HandleAllocated()) {
      // The window system can give the mouse only to a window, so the parent's window takes it and
      // the control is recorded as the real holder. With no such window the request has no effect.
      SetCapture(FParent->HandleValue());
      SetCaptureControl(this);
    }
  } else {
    SetCaptureControl(nullptr);
    ReleaseCapture();
  }
}

void TControl::Click() {
  // A handler of its own wins over the action's, unless it is the action's.
  TBasicAction* action = Action();
  if (OnClick && !(action && OnClick.SameMethod(action->OnExecute)))
    OnClick(this);
  else if (TControlActionLink* link = ActionLink())
    link->Execute(this);
}

TBasicAction* TControl::Action() const {
  TControlActionLink* link = ActionLink();
  return link ? link->Action() : nullptr;
}

void TControl::SetAction(TBasicAction* v) {
  if (!v) {
    if (FRare) FRare->ActionLink.reset();
    return;
  }
  std::unique_ptr<TControlActionLink>& link = Rare().ActionLink;
  if (!link) link = CreateActionLink();
  link->SetAction(v);
  v->FreeNotification(this);
  link->AssignAll();
}

std::unique_ptr<TControlActionLink> TControl::CreateActionLink() {
  return std::make_unique<TControlActionLink>(this);
}

void TControl::InitiateAction() {
  if (TControlActionLink* link = ActionLink()) link->Update();
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
  if (OnContextPopup) OnContextPopup(this, MousePos, Handled);
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  if (!handled) {
    // The direction events are a fallback for a turn OnMouseWheel left unhandled; a delta of 0
    // raises neither.
    if (WheelDelta < 0 && OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, handled);
    if (WheelDelta > 0 && OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, handled);
  }
  return handled;
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::HandleMouseButton(TMessage& m, TMouseButtonKind button, bool down, bool dbl) {
  TPoint p = detail::MessagePoint(m);
  TShiftState shift = ShiftStateFromMouseFlags(m.WParam);
  if (down) {
    // Without double clicks the second press is an ordinary press.
    if (dbl && !FControlStyle.Contains(csDoubleClicks)) dbl = false;
    if (button == mbLeft) {
      if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
      // csClicked remembers a left press that may become a click. A double click's second press
      // does not set it, so that release raises no further Click.
      if (!dbl && FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
      if (dbl && FControlStyle.Contains(csClickEvents)) DblClick();
    }
    if (dbl) shift.Include(ssDouble);
    FControlState.Include(csLButtonDown);
    MouseDown(button, shift, p.X, p.Y);
    return;
  }
  if (button == mbLeft) {
    FControlState.Exclude(csLButtonDown);
    // Capture is released and csClicked cleared before Click, so a handler that opens a dialog
    // does not run with the mouse still tied to this control. The flag survives dragging: leaving
    // and coming back still clicks, while releasing outside does not. Click comes before MouseUp.
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
    if (FControlState.Contains(csClicked)) {
      FControlState.Exclude(csClicked);
      if (ClientRect().Contains(p)) Click();
    }
  }
  MouseUp(button, shift, p.X, p.Y);
}

// ---- messages

void TControl::WndProc(TMessage& Message) {
  // Hints see each mouse move before the control's handlers do; Application may still be null.
  if (Message.Msg == WM_MOUSEMOVE && Application) Application->HintMouseMessage(this, Message);
  Dispatch(Message);
}

void TControl::Dispatch(TMessage& m) {
  // Mouse messages reach the window's class procedure first, then the events.
  if (detail::IsMouseMessage(m.Msg)) DefaultHandler(m);
  switch (m.Msg) {
    case WM_LBUTTONDOWN:
      HandleMouseButton(m, mbLeft, true, false);
      break;
    case WM_LBUTTONDBLCLK:
      HandleMouseButton(m, mbLeft, true, true);
      break;
    case WM_LBUTTONUP:
      HandleMouseButton(m, mbLeft, false, false);
      break;
    case WM_RBUTTONDOWN:
      HandleMouseButton(m, mbRight, true, false);
      break;
    case WM_RBUTTONDBLCLK:
      HandleMouseButton(m, mbRight, true, true);
      break;
    case WM_RBUTTONUP:
      HandleMouseButton(m, mbRight, false, false);
      break;
    case WM_MBUTTONDOWN:
      HandleMouseButton(m, mbMiddle, true, false);
      break;
    case WM_MBUTTONDBLCLK:
      HandleMouseButton(m, mbMiddle, true, true);
      break;
    case WM_MBUTTONUP:
      HandleMouseButton(m, mbMiddle, false, false);
      break;
    case WM_MOUSEMOVE: {
      TPoint p = detail::MessagePoint(m);
      MouseMove(ShiftStateFromMouseFlags(m.WParam), p.X, p.Y);
      break;
    }
    case WM_SIZE:
      if (!FIsWindowed) Resize();
      break;
    case CM_MOUSEENTER:
      if (OnMouseEnter) OnMouseEnter(this);
      break;
    case CM_MOUSELEAVE:
      if (OnMouseLeave) OnMouseLeave(this);
      break;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      break;
    case CM_PARENTCOLORCHANGED:
      ParentColorChanged();
      break;
    case CM_PARENTFONTCHANGED:
      ParentFontChanged();
      break;
    case CM_PARENTSHOWHINTCHANGED:
      if (FParentShowHint && FParent) FShowHint = FParent->ShowHint();
      break;
    case CM_HITTEST:
      m.Result = 1;
      break;
    case WM_MOUSEWHEEL: {
      // The point is on the screen, the turn in the high word of WParam.
      TPoint p = ScreenToClient({GetXLParam(m.LParam), GetYLParam(m.LParam)});
      int delta = static_cast<int16_t>(HiWord(m.WParam));
      if (DoMouseWheel(ShiftStateFromMouseFlags(LoWord(m.WParam)), delta, p))
        m.Result = 1;
      else
        DefaultHandler(m);
      break;
    }
    case WM_CONTEXTMENU: {
      // The point is on the screen; (-1, -1) came from the keyboard.
      TPoint p{GetXLParam(m.LParam), GetYLParam(m.LParam)};
      TPoint local = p.X == -1 && p.Y == -1 ? TPoint{-1, -1} : ScreenToClient(p);
      bool handled = false;
      DoContextPopup(local, handled);
      if (!handled && PopupMenu()) handled = PopupContextMenu(this, p);
      if (handled)
        m.Result = 1;
      else
        DefaultHandler(m);
      break;
    }
    case WM_CANCELMODE:
      if (MouseCapture()) SetMouseCapture(false);
      FControlState.Exclude(csClicked);
      break;
    default:
      DefaultHandler(m);
      break;
  }
}

// The end of the message path for a plain control; Result stays as the earlier steps left it.
void TControl::DefaultHandler(TMessage&) {}

}  // namespace velmora
