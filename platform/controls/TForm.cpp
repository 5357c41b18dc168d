#include "platform/controls/TForm.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/controls/Menus.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TScreen.h"
#include "platform/graphics/TIcon.h"
#include "platform/streaming/FormData.h"
#include "resources/Resources.h"

namespace velmora {

TCustomForm::TCustomForm(TComponent* AOwner)
    : TScrollingWinControl(AOwner),
      FIcon(std::make_unique<TIcon>()),
      FCanvas(std::make_unique<TControlCanvas>(this)) {
  FIcon->OnChange = [this](TObject*) { UpdateIcon(); };
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FColor = clBtnFace;
  FVisible = false;
  FWidth = 320;
  FHeight = 240;
  FFormState.Include(fsCreating);
  SetParentColor(false);
  // New limits reach the desktop as well, even when the size stays.
  Constraints()->OnChange = [this, resize = std::move(Constraints()->OnChange)](TObject* sender) {
    if (resize) resize(sender);
    if (FHandle)
      SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  };
  if (Screen) Screen->AddForm(this);
}

void TCustomForm::Loaded() {
  TScrollingWinControl::Loaded();
  // A form read as visible shows once it is complete.
  if (FFormState.Contains(fsVisible)) {
    // SetVisible only records this flag during loading. The inherited Loaded runs first, because
    // with IsLoading still true the call below would just set the flag again.
    FFormState.Exclude(fsVisible);
    SetVisible(true);
  }
}

TCustomForm::~TCustomForm() {
  // The canvas may hold a DC of this window, so it is given back before the base destructors run.
  FCanvas->FreeHandle();
  if (Screen) Screen->RemoveForm(this);
  if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
}

void TCustomForm::Destroying() {
  TScrollingWinControl::Destroying();
  if (OnDestroy) {
    try {
      OnDestroy(this);
    } catch (...) {
      // An exception from OnDestroy is reported and goes no further, so the destruction carries
      // on; with no Application it is dropped.
      if (Application) Application->HandleException(this);
    }
  }
}

// ---- form data

String TCustomForm::FindFormResource() const {
  // The two base classes have no form data of their own. For a class TMainForm the names tried are
  // FormResourceName if set, then "MainForm", then "TMainForm"; the first with data wins, and an
  // empty string means none was found.
  if (ClassType() == TForm::StaticClass() || ClassType() == TCustomForm::StaticClass()) return {};
  std::vector<String> names;
  if (!FormResourceName().empty()) names.push_back(FormResourceName());
  const String& cls = ClassName();
  if (cls.size() > 1 && (cls[0] == 'T' || cls[0] == 't')) names.push_back(cls.substr(1));
  names.push_back(cls);
  for (const String& n : names) {
    auto data = FindResource(n);
    if (!data.empty()) return String(reinterpret_cast<const char*>(data.data()), data.size());
  }
  return {};
}

void TCustomForm::ReadFormData(std::string_view text) {
  ReadComponentFromText(text, this, Owner());
}

void TCustomForm::AfterConstruction() {
  TScrollingWinControl::AfterConstruction();
  String text = FormDataText();
  // The data is read before DoCreate, so an OnCreate handler assigned by the data is in place and
  // finds the form's components ready.
  if (!text.empty()) ReadFormData(text);
  FFormState.Exclude(fsCreating);
  DoCreate();
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

// ---- the window

void TCustomForm::CreateParams(TCreateParams& P) {
  TScrollingWinControl::CreateParams(P);
  P.Style &= ~(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS);
  P.Style |= WS_CLIPCHILDREN;
  P.ExStyle &= ~WS_EX_CONTROLPARENT;
  P.WndParent = FParentWindow;
  switch (FBorderStyle) {
    case bsNone:
      P.Style |= WS_POPUP;
      break;
    case bsSingle:
      P.Style |= WS_CAPTION;
      break;
    case bsSizeable:
      P.Style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      P.Style |= WS_POPUP | WS_CAPTION;
      P.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
    case bsToolWindow:
      P.Style |= WS_CAPTION;
      P.ExStyle |= WS_EX_TOOLWINDOW;
      break;
    case bsSizeToolWin:
      P.Style |= WS_CAPTION | WS_THICKFRAME;
      P.ExStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  if (FBorderStyle != bsNone) {
    if (FBorderIcons.Contains(biSystemMenu)) P.Style |= WS_SYSMENU;
    bool minMaxAllowed = FBorderStyle == bsSingle || FBorderStyle == bsSizeable;
    if (minMaxAllowed && FBorderIcons.Contains(biMinimize)) P.Style |= WS_MINIMIZEBOX;
    if (minMaxAllowed && FBorderIcons.Contains(biMaximize)) P.Style |= WS_MAXIMIZEBOX;
    // The help button shows only where no minimise or maximise button does.
    if (FBorderIcons.Contains(biHelp) &&
        (FBorderStyle == bsDialog || !(P.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))))
      P.ExStyle |= WS_EX_CONTEXTHELP;
  }
  if (FFormStyle == fsStayOnTop) P.ExStyle |= WS_EX_TOPMOST;
  if (FFormStyle == fsMDIChild) {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main->FormStyle() != fsMDIForm)
      throw EInvalidOperation("An MDI child form needs an MDI parent form as the main form");
    main->HandleNeeded();
    P.WndParent = main->ClientHandle();
    P.Style = (P.Style & ~WS_POPUP) | WS_CHILD | WS_CLIPSIBLINGS;
    P.ExStyle |= WS_EX_MDICHILD;
    P.DefWndProc = &DefMDIChildProc;
  }
}

void TCustomForm::CreateWnd() {
  TScrollingWinControl::CreateWnd();
  if (FFormStyle == fsMDIForm && !FClientHandle) {
    CLIENTCREATESTRUCT ccs;
    TRect r = ClientRect();
    FClientHandle =
        CreateWindowEx(WS_EX_CLIENTEDGE, kMdiClientClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                       r.Width(), r.Height(), FHandle, 0, &ccs);
  }
  if (FMenu) AttachFormMenu(this, FHandle, static_cast<TMenu*>(FMenu));
  UpdateIcon();
  // A visible form whose window is made again shows at once; a form being
  // shown shows once its window is complete and placed.
  if (FVisible && !FFormState.Contains(fsShowing)) ShowWindow(FHandle, SW_SHOWNA);
}

void TCustomForm::SetIcon(TIcon* v) {
  FIcon->Assign(v);
}

bool TCustomForm::HasIcon() const {
  return !FIcon->Empty();
}

HICON TCustomForm::IconHandle() const {
  if (!FIcon->Empty()) return FIcon->Handle();
  return Application ? Application->IconHandle() : 0;
}

void TCustomForm::UpdateIcon() {
  if (!FHandle) return;
  const HICON icon = IconHandle();
  SendMessage(FHandle, WM_SETICON, ICON_SMALL, icon);
  SendMessage(FHandle, WM_SETICON, ICON_BIG, icon);
}

void TCustomForm::SetMenu(TComponent* v) {
  if (v && !dynamic_cast<TMenu*>(v)) throw EInvalidOperation("A form's menu must be a main menu");
  if (FMenu == v) return;
  if (FMenu) {
    FMenu->RemoveFreeNotification(this);
    AttachFormMenu(this, nullptr, static_cast<TMenu*>(FMenu));
    if (FHandle) ::velmora::SetMenu(FHandle, nullptr);
  }
  FMenu = v;
  if (FMenu) {
    FMenu->FreeNotification(this);
    if (FHandle) AttachFormMenu(this, FHandle, static_cast<TMenu*>(FMenu));
  }
}

void TCustomForm::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  if (Root == this)
    for (int i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->HasParent()) Proc(Components(i));
  TScrollingWinControl::GetChildren(Proc, Root);
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  TScrollingWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FMenu) {
    FMenu = nullptr;
    if (FHandle) ::velmora::SetMenu(FHandle, nullptr);
  }
}

void TCustomForm::DestroyWnd() {
  FCanvas->FreeHandle();
  if (FMenu) static_cast<TMenu*>(FMenu)->SetWindowHandle(nullptr);
  FClientHandle = nullptr;
  TScrollingWinControl::DestroyWnd();
}

namespace {
// Asks the window tree anew on each call, so there is no list to keep in step. Child windows that
// are not forms are left out, and a null client gives an empty list.
std::vector<TCustomForm*> MdiChildrenOf(HWND client) {
  std::vector<TCustomForm*> list;
  if (!client) return list;
  for (HWND h : GetChildWindows(client))
    if (auto* f = dynamic_cast<TCustomForm*>(FindWinControl(h))) list.push_back(f);
  return list;
}
}  // namespace

int TCustomForm::MDIChildCount() const {
  return static_cast<int>(MdiChildrenOf(FClientHandle).size());
}

TCustomForm* TCustomForm::MDIChildren(int i) const {
  auto list = MdiChildrenOf(FClientHandle);
  // An index outside the list gives null. The list is rebuilt for every call, so an index can mean
  // another form once a child is opened or closed.
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
  if (!FClientHandle) return nullptr;
  HWND active = HwndFromInt(SendMessage(FClientHandle, WM_MDIGETACTIVE, 0, 0));
  return dynamic_cast<TCustomForm*>(FindWinControl(active));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle v) {
  if (FBorderStyle == v) return;
  FBorderStyle = v;
  if (FHandle) RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons v) {
  if (FBorderIcons == v) return;
  FBorderIcons = v;
  if (FHandle) RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle v) {
  if (FFormStyle == v) return;
  FFormStyle = v;
  if (FHandle) RecreateWnd();
}

void TCustomForm::SetBorderWidth(int v) {
  FBorderWidth = std::max(0, v);
  Realign();
}

TWindowState TCustomForm::WindowState() const {
  // While a window exists its real state counts; the stored one serves only before creation or
  // after destruction.
  if (FHandle) {
    if (IsZoomed(FHandle)) return wsMaximized;
    if (IsIconic(FHandle)) return wsMinimized;
    return wsNormal;
  }
  return FWindowState;
}

void TCustomForm::SetWindowState(TWindowState v) {
  FWindowState = v;
  // For a hidden form the state is only stored, and SetVisible applies it at the next show.
  if (!FHandle || !FVisible) return;
  ShowWindow(FHandle, v == wsMaximized ? SW_SHOWMAXIMIZED : v == wsMinimized ? SW_SHOWMINIMIZED : SW_RESTORE);
}

// ---- showing and closing

void TCustomForm::Show() {
  SetVisible(true);
  if (FHandle) BringWindowToTop(FHandle);
}

void TCustomForm::Hide() {
  SetVisible(false);
}

void TCustomForm::PlaceOnFirstShow() {
  // Runs once per form, so a form hidden and shown again keeps the place the user gave it.
  if (FPlaced) return;
  FPlaced = true;
  TRect area = Screen ? Screen->WorkAreaRect() : TRect{0, 0, 1024, 768};
  TRect around = area;
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  auto* ownerForm = dynamic_cast<TCustomForm*>(Owner());
  switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
      break;
    case poMainFormCenter:
      if (main && main != this && main->Visible()) around = main->BoundsRect();
      break;
    case poOwnerFormCenter:
      if (ownerForm && ownerForm != this && ownerForm->Visible())
        around = ownerForm->BoundsRect();
      else if (main && main != this && main->Visible())
        around = main->BoundsRect();
      break;
    case poDefault:
    case poDefaultPosOnly: {
      // Each new form a step further down and to the right, as desktops cascade.
      static int cascade = 0;
      int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
      // The cascade starts over after eight forms: with a step of 27, the first sits 27 pixels in
      // from the corner, the eighth 216, and the ninth 27 again.
      int k = cascade++ % 8;
      SetBounds(area.Left + step * (k + 1), area.Top + step * (k + 1), FWidth, FHeight);
      return;
    }
    default:
      // The other positions leave the bounds as they were set.
      return;
  }
  // Centres the form: a width of 320 in an area from 0 to 1024 gives x = 352.
  int x = around.Left + (around.Width() - FWidth) / 2;
  int y = around.Top + (around.Height() - FHeight) / 2;
  // The title bar stays on the screen.
  x = std::max(area.Left, std::min(x, area.Right - FWidth));
  // The upper limit is applied before the lower one, so a form too tall for the area keeps its top
  // visible: a height of 900 in 0 to 768 gives -66, then -132, then 0.
  y = std::max(area.Top, std::min(y, area.Bottom - FHeight));
  x = std::max(x, area.Left);
  y = std::max(y, area.Top);
  SetBounds(x, y, FWidth, FHeight);
}

void TCustomForm::SetVisible(bool v) {
  if (IsLoading()) {
    if (v)
      FFormState.Include(fsVisible);
    else
      FFormState.Exclude(fsVisible);
    return;
  }
  if (FVisible == v) {
    if (v && FHandle) ShowWindow(FHandle, SW_SHOW);
    return;
  }
  if (v) {
    // Placed before its window is made, so that the window is made where it
    // shows and appears once, there.
    PlaceOnFirstShow();
    FVisible = true;
    FFormState.Include(fsShowing);
    try {
      HandleNeeded();
    } catch (...) {
      FFormState.Exclude(fsShowing);
      FVisible = false;  // a form whose window cannot be made stays hidden
      throw;
    }
    FFormState.Exclude(fsShowing);
    if (!FActiveControl) FActiveControl = FindNextControl(nullptr, true, true, false);
    DoShow();
    if (!FVisible) return;  // OnShow hid it again
    int cmd = FWindowState == wsMaximized   ? SW_SHOWMAXIMIZED
              : FWindowState == wsMinimized ? SW_SHOWMINIMIZED
                                            : SW_SHOWNORMAL;
    ShowWindow(FHandle, cmd);
    if (Screen) Screen->AddForm(this);
  } else {
    FVisible = false;
    DoHide();
    if (FHandle) ShowWindow(FHandle, SW_HIDE);
  }
  Perform(CM_VISIBLECHANGED, v ? 1 : 0, 0);
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TCustomForm::Close() {
  // A modal form is not closed here. The result ends the wait in ShowModal, which then has
  // CloseModal ask CloseQuery and OnClose.
  if (FFormState.Contains(fsModal)) {
    FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  // The action OnClose starts from: an MDI child minimises if it has that button and otherwise
  // stays open, while other forms hide.
  TCloseAction action =
      FFormStyle == fsMDIChild ? (FBorderIcons.Contains(biMinimize) ? caMinimize : caNone) : caHide;
  DoClose(action);
  if (action == caNone) return;
  // Closing the main form ends the application whatever the action, unless it is caNone.
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Release();
  }
}

// Hands the form to the application for later deletion, since the caller may still be running
// inside one of its methods. With no Application this does nothing.
void TCustomForm::Release() {
  if (Application) Application->ReleaseLater(this);
}

void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  // Back to mrNone when CloseQuery refuses or OnClose picks caNone, so the loop in ShowModal goes
  // on waiting.
  if (action == caNone) FModalResult = mrNone;
  if (action == caFree) Release();
}

TModalResult TCustomForm::ShowModal() {
  if (FVisible || !FEnabled || FFormState.Contains(fsModal) || FFormStyle == fsMDIChild)
    throw EInvalidOperation("ShowModal: the form is already showing");
  PlaceOnFirstShow();
  HandleNeeded();
  if (HWND cap = GetCapture()) SendMessage(cap, WM_CANCELMODE);
  ReleaseCapture();
  FFormState.Include(fsModal);
  HWND previous = GetActiveWindow();
  // The window that was active owns the modal form while it runs, so that
  // the desktop keeps the form above it and hands the focus back to it.
  const HWND ownerBefore = GetWindow(FHandle, GW_OWNER);
  if (!ownerBefore && previous && previous != FHandle)
    SetWindowLongPtr(FHandle, GWLP_HWNDPARENT, HwndToInt(previous));
  // Every other enabled window of ours waits until the form is done.
  std::vector<HWND> disabled;
  for (HWND w : GetTopLevelWindows()) {
    if (w != FHandle && IsWindowVisible(w) && IsWindowEnabled(w)) {
      EnableWindow(w, false);
      disabled.push_back(w);
    }
  }
  auto restore = [&] {
    for (HWND w : disabled) EnableWindow(w, true);
    disabled.clear();
    if (FHandle && !ownerBefore) SetWindowLongPtr(FHandle, GWLP_HWNDPARENT, 0);
    FFormState.Exclude(fsModal);
  };
  FModalResult = mrNone;
  Application->FNothingToWaitFor = false;
  ++Application->FModalLevel;
  try {
    Show();
    while (FModalResult == mrNone) {
      Application->HandleMessage();
      if (FModalResult != mrNone)
        CloseModal();
      else if (Application->Terminated() || Application->NothingToWaitFor())
        FModalResult = mrCancel;
    }
    // The windows wake before the form goes, so that the activation passes
    // straight back to the one that owns it.
    for (HWND w : disabled) EnableWindow(w, true);
    disabled.clear();
    Hide();
  } catch (...) {
    --Application->FModalLevel;
    restore();
    throw;
  }
  --Application->FModalLevel;
  restore();
  if (previous && IsWindow(previous) && IsWindowVisible(previous)) SetActiveWindow(previous);
  return FModalResult;
}

// ---- activation and focus

void TCustomForm::SetActiveControl(TWinControl* c) {
  if (c && (c == this || c->GetParentForm() != this || (!IsLoading() && !c->CanFocus())))
    throw EInvalidOperation("SetFocus: the form is hidden or disabled");
  if (!IsLoading() && c && FActive && FHandle && !c->Focused()) {
    // The old control's exit handling runs first: when it raises, the
    // focus stays where it is and the caller hears of it.
    SendExits(c);
    FActiveControl = c;
    ::velmora::SetFocus(c->Handle());
    FExitsSentFrom = nullptr;
  } else {
    FActiveControl = c;
  }
  if (!IsLoading() && Screen && Screen->ActiveForm() == this) Screen->ActiveControlChanged();
}

TWinControl* TCustomForm::CommonParent(TWinControl* a, TWinControl* b) const {
  // Climbs from b and returns the first control, b included, that contains a. With no such
  // control, or with a null, the form itself is the answer.
  if (a)
    for (TWinControl* p = b; p && p != this; p = p->Parent())
      if (p->ContainsControl(a)) return p;
  return const_cast<TCustomForm*>(this);
}

void TCustomForm::SendExits(TWinControl* next) {
  TWinControl* old = FFocusedControl;
  if (!old || old == next) return;
  TWinControl* common = CommonParent(old, next);
  for (TWinControl* p = old; p && p != common && p != this; p = p->Parent()) p->Perform(CM_EXIT, 0, 0);
  // Tells SetFocusedControl that this control's exits are done, so CM_EXIT is not sent twice for
  // one move of the focus.
  FExitsSentFrom = old;
}

void TCustomForm::FocusControl(TWinControl* c) {
  bool wasActive = FActive;
  SetActiveControl(c);
  if (!wasActive && FVisible && FHandle) {
    // Activating the form puts the focus on its active control.
    SetActiveWindow(FHandle);
    // Covers the case where activation did not put the focus on the control, but only if the form
    // really became active.
    if (c && !c->Focused() && GetActiveWindow() == FHandle) ::velmora::SetFocus(c->Handle());
  }
}

void TCustomForm::SetFocusedControl(TWinControl* c) {
  FActiveControl = c;
  // Repeated reports for the same control send no further enter or exit messages.
  if (FFocusedControl == c) return;
  TWinControl* old = FFocusedControl;
  FFocusedControl = c;
  // Exit up the old chain (unless SetActiveControl did) and enter down the
  // new one, to their common ancestor.
  TWinControl* common = CommonParent(old, c);
  if (old && FExitsSentFrom != old)
    for (TWinControl* p = old; p && p != common && p != this; p = p->Parent()) p->Perform(CM_EXIT, 0, 0);
  FExitsSentFrom = nullptr;
  // Gathered from the inside out and then walked in reverse, so containers hear CM_ENTER before
  // their content. Moving from an edit in panel A to one in panel B sends: exit edit, exit A,
  // enter B, enter edit.
  std::vector<TWinControl*> chain;
  for (TWinControl* p = c; p && p != common && p != this; p = p->Parent()) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Perform(CM_ENTER, 0, 0);
  Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<intptr_t>(c));
  if (Screen) Screen->ActiveControlChanged();
}

void TCustomForm::ControlRemoving(TControl* c) {
  auto* w = dynamic_cast<TWinControl*>(c);
  if (!w) return;
  // Drops each pointer to the leaving control or to anything inside it, so that none outlives its
  // control. Removing a panel thus also clears a focused edit within it.
  if (FActiveControl && w->ContainsControl(FActiveControl)) FActiveControl = nullptr;
  if (FFocusedControl && w->ContainsControl(FFocusedControl)) FFocusedControl = nullptr;
  if (FExitsSentFrom && w->ContainsControl(FExitsSentFrom)) FExitsSentFrom = nullptr;
}

void TCustomForm::SetActive(bool v) {
  FActive = v;
  if (v) {
    if (Screen) Screen->SetActiveForm(this);
    if (Application) Application->SetAppActive(true);
    // A form with no active control yet takes the first one in tab order.
    if (!FActiveControl) FActiveControl = FindNextControl(nullptr, true, true, false);
    if (FActiveControl && FActiveControl->CanFocus() && !FActiveControl->Focused())
      ::velmora::SetFocus(FActiveControl->Handle());
    Activate();
  } else {
    Deactivate();
  }
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::HandleActivate(TMessage& m) {
  DefaultHandler(m);
  bool active = LoWord(m.WParam) != WA_INACTIVE;
  if (!active && Application) {
    // The application goes inactive when the focus leaves all of its forms.
    HWND other = HwndFromInt(m.LParam);
    // LParam names the window gaining the activation. If that is another of the application's
    // forms, the application stays active.
    if (!other || !dynamic_cast<TCustomForm*>(FindWinControl(other))) Application->SetAppActive(false);
  }
  // A repeated message for the same state does not fire OnActivate or OnDeactivate again.
  if (active != FActive) SetActive(active);
}

bool TCustomForm::HandleDialogKey(TMessage& m) {
  int key = static_cast<int>(m.WParam);
  TShiftState shift = KeyboardShiftState();
  // Combinations with Alt or Ctrl are left to others; Shift is allowed because it reverses Tab.
  if (shift.Contains(ssAlt) || shift.Contains(ssCtrl)) return false;
  if (key == VK_TAB) {
    SelectNext(FActiveControl, !shift.Contains(ssShift), true);
    m.Result = 1;
    return true;
  }
  if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && FActiveControl &&
      FActiveControl->Parent()) {
    // Arrow keys move among the controls of the active control's parent, right and down forwards,
    // left and up backwards, while Tab searches from the form.
    FActiveControl->Parent()->SelectNext(FActiveControl, key == VK_RIGHT || key == VK_DOWN, false);
    m.Result = 1;
    return true;
  }
  return false;
}

// ---- messages

void TCustomForm::PaintWindow(HDC dc) {
  FCanvas->PaintOn(dc, [this] { Paint(); });
}

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TCustomForm::Dispatch(TMessage& m) {
  if (Application && Application->MainForm() == this && Application->CallMainWindowHooks(m)) return;
  if (FMenu && HandleFormMenuMessage(this, static_cast<TMenu*>(FMenu), m)) return;
  switch (m.Msg) {
    case WM_CLOSE:
      Close();
      return;
    case WM_ACTIVATE:
      HandleActivate(m);
      return;
    case WM_PAINT:
      PaintHandler(m);
      return;
    case WM_SIZE:
      if (m.WParam == SIZE_MAXIMIZED)
        FWindowState = wsMaximized;
      else if (m.WParam == SIZE_MINIMIZED)
        FWindowState = wsMinimized;
      else
        FWindowState = wsNormal;
      TScrollingWinControl::Dispatch(m);
      return;
    case CM_DIALOGKEY:
      if (HandleDialogKey(m)) return;
      TScrollingWinControl::Dispatch(m);
      return;
    case WM_SETFOCUS:
      // The form itself got the focus: hand it to the active control.
      DefaultHandler(m);
      if (FActiveControl && FActiveControl != this && FActiveControl->CanFocus() &&
          FActiveControl->HandleAllocated())
        ::velmora::SetFocus(FActiveControl->HandleValue());
      return;
    default:
      TScrollingWinControl::Dispatch(m);
  }
}

}  // namespace velmora
