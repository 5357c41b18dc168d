#include "platform/controls/TApplication.h"

#include <unistd.h>

#include <algorithm>

#include "platform/backend/HeadlessBackend.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Properties.h"
#include "platform/controls/ActnList.h"
#include "platform/controls/Controls_p.h"
#include "platform/controls/MessageDialog.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TForm.h"
#include "platform/controls/THintWindow.h"
#include "platform/controls/TScreen.h"
#include "platform/graphics/TIcon.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TApplication)

TApplication* Application = nullptr;

namespace {
// The application and screen objects exist from program start; they stay
// reachable until the end, so nothing frees them at exit.
struct TGlobalObjects {
  TGlobalObjects() {
    if (!Application) Application = new TApplication(nullptr);
    if (!Screen) Screen = new TScreen(nullptr);
  }
} gGlobalObjects;
}  // namespace

String GetShortHint(const String& hint) {
  auto bar = hint.find('|');
  return bar == String::npos ? hint : hint.substr(0, bar);
}

String GetLongHint(const String& hint) {
  auto bar = hint.find('|');
  // For "Save|Saves the file" the short hint is "Save" and the long one "Saves the file"; only the
  // first bar separates, so later ones stay in the long hint.
  return bar == String::npos ? hint : hint.substr(bar + 1);
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), FIcon(std::make_unique<TIcon>()) {
  FTitle = "Velmora";
  FIcon->OnChange = [](TObject*) {
    if (!Screen) return;
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (!Screen->Forms(i)->HasIcon()) Screen->Forms(i)->UpdateIcon();
  };
}

void TApplication::SetIcon(TIcon* v) {
  FIcon->Assign(v);
}

HICON TApplication::IconHandle() const {
  return FIcon->Empty() ? 0 : FIcon->Handle();
}

TApplication::~TApplication() {
  StopHintTimer();
  // Done here rather than left to the base destructor, because virtual calls to Notification still
  // reach this class while this body runs.
  DestroyComponents();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  SetMessagePump(&TApplication::Pump);
  if (!HeadlessBackend()) InstallInteractiveDialogs();
}

void TApplication::Pump() {
  if (Application) Application->ProcessMessages();
}

void TApplication::AddCreatedForm(TCustomForm* form) {
  if (!FMainForm) FMainForm = form;
}

void TApplication::CreateForm(TClass formClass, TCustomForm** reference) {
  TObject* object = formClass->Create(this);
  auto* form = dynamic_cast<TCustomForm*>(object);
  if (!form) {
    delete object;
    throw EInvalidOperation("Class " + formClass->Name + " is not a form");
  }
  // The caller's variable is set only after construction, so code in the form's constructor cannot
  // rely on it yet.
  if (reference) *reference = form;
  AddCreatedForm(form);
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // A component that goes away must not stay behind in any of these pointers or in the release
  // list, where FreeReleased would delete it a second time.
  if (Operation != opRemove) return;
  if (AComponent == FMainForm) FMainForm = nullptr;
  if (AComponent == FHintWindow) {
    FHintWindow = nullptr;
    FHintShown = false;
  }
  std::erase(FReleaseList, AComponent);
}

String TApplication::ExeName() const {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  // readlink adds no terminating zero, so the length is passed on; a failure gives an empty
  // string.
  return n > 0 ? String(buf, static_cast<size_t>(n)) : String();
}

HWND TApplication::Handle() const {
  return FMainForm ? FMainForm->HandleValue() : nullptr;
}

void TApplication::Minimize() {
  if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->HandleValue(), SW_MINIMIZE);
}

void TApplication::Restore() {
  if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->HandleValue(), SW_RESTORE);
}

void TApplication::SetAppActive(bool v) {
  if (FActive == v) return;
  FActive = v;
  if (v && OnActivate) OnActivate(this);
  if (!v) {
    // The hint goes before the handler runs, so OnDeactivate finds none on screen.
    CancelHint();
    if (OnDeactivate) OnDeactivate(this);
  }
}

int TApplication::HookMainWindow(TWindowHook hook) {
  // Ids are not reused: ResetState drops the hooks but leaves the counter, so an old id cannot
  // remove a newer hook.
  int id = FNextHookId++;
  FHooks.emplace_back(id, std::move(hook));
  return id;
}

void TApplication::UnhookMainWindow(int id) {
  std::erase_if(FHooks, [id](const auto& h) { return h.first == id; });
}

bool TApplication::CallMainWindowHooks(TMessage& m) {
  // A copy: a hook may unhook itself.
  auto hooks = FHooks;
  // Hooks run in the order they were added, and the first to answer true keeps the message from
  // the rest.
  for (auto& [id, hook] : hooks)
    if (hook && hook(m)) return true;
  return false;
}

// ---- the loop

void TApplication::Terminate() {
  FTerminated = true;
  // The flag ends Run; the quit message also wakes a loop that is waiting for input.
  PostQuitMessage(0);
}

void TApplication::ReleaseLater(TCustomForm* form) {
  // A form asked to be released twice must be listed once, or it would be deleted twice.
  if (std::find(FReleaseList.begin(), FReleaseList.end(), form) == FReleaseList.end())
    FReleaseList.push_back(form);
}

void TApplication::FreeReleased() {
  while (!FReleaseList.empty()) {
    TComponent* c = FReleaseList.back();
    // Taken off before the delete, because destroying a form can change the list through
    // Notification or further releases; the loop reads it afresh each time.
    FReleaseList.pop_back();
    delete c;
  }
}

bool TApplication::IsKeyMsg(MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN && msg.message != WM_KEYUP &&
      msg.message != WM_CHAR && msg.message != WM_SYSCHAR)
    return false;
  // The control of the focused window (an inner window answers for its control).
  TWinControl* c = nullptr;
  for (HWND h = msg.hwnd; h && !c; h = GetParent(h)) {
    c = FindWinControl(h);
    if (!(GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) break;
  }
  if (!c) return false;
  // Shortcuts of menus and actions come before the control's own keys.
  if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) &&
      IsMenuShortCut(c, static_cast<int>(msg.wParam), KeyDataToShiftState(msg.lParam)))
    return true;
  return c->Perform(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

bool TApplication::IsHintMsg(const MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_MOUSEWHEEL:
      // Keys, clicks and the wheel only dismiss the hint; the function still answers false, so the
      // message goes on its way.
      CancelHint();
      break;
    default:
      break;
  }
  return false;
}

bool TApplication::ProcessMessage(MSG& msg) {
  if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    // True means that a message was taken, so ProcessMessages goes on emptying the queue after a
    // quit.
    return true;
  }
  ++FDispatched;
  try {
    bool handled = false;
    if (OnMessage) OnMessage(msg, handled);
    // The order matters: a message handled by OnMessage neither dismisses the hint nor reaches the
    // key check.
    if (!handled && !IsHintMsg(msg) && !IsKeyMsg(msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  } catch (...) {
    HandleException(this);
  }
  FreeReleased();
  return true;
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (ProcessMessage(msg)) {
  }
  TControlCanvas::FreeDeviceContexts();
  FlushWindowSurfaces();
}

void TApplication::Idle() {
  bool done = true;
  try {
    if (OnIdle) OnIdle(this, done);
    if (done) UpdateActionsOnIdle();
  } catch (...) {
    HandleException(this);
  }
  TControlCanvas::FreeDeviceContexts();
  FlushWindowSurfaces();
  FreeReleased();
  // On the headless desktop waiting can fail at once; it counts as "nothing
  // will ever come" only when no scripted input was handled meanwhile.
  uint64_t before = FDispatched;
  if (done && !FTerminated && !WaitMessage() && FDispatched == before) FNothingToWaitFor = true;
}

void TApplication::HandleMessage() {
  MSG msg;
  if (!ProcessMessage(msg)) Idle();
}

void TApplication::Run() {
  FRunning = true;
  // FTerminated is not reset here, so after an earlier Terminate the loop does not start.
  FNothingToWaitFor = false;
  if (FMainForm && !FMainForm->Visible()) FMainForm->Show();
  while (!FTerminated && !FNothingToWaitFor) HandleMessage();
  FRunning = false;
}

// ---- exceptions

void TApplication::HandleException(TObject* Sender) {
  // Works only while an exception is being handled, that is from a catch block; otherwise there is
  // nothing to report. Rethrowing it lets the catch clauses sort it by type.
  std::exception_ptr e = std::current_exception();
  if (!e) return;
  try {
    std::rethrow_exception(e);
  } catch (const EAbort&) {
    // The silent exception.
  } catch (const Exception& ex) {
    if (OnException)
      OnException(Sender, ex);
    else
      ShowException(ex);
  } catch (const std::exception& ex) {
    // Foreign exceptions are wrapped so that OnException and ShowException deal with a single
    // type.
    Exception wrapped(ex.what());
    if (OnException)
      OnException(Sender, wrapped);
    else
      ShowException(wrapped);
  } catch (...) {
    Exception unknown("Unknown error");
    if (OnException)
      OnException(Sender, unknown);
    else
      ShowException(unknown);
  }
}

void TApplication::ShowException(const Exception& E) {
  // An error box raised while another one is up is not stacked.
  if (FHandlingException) return;
  FHandlingException = true;
  try {
    TMessageRequest request;
    request.Caption = FTitle;
    request.Text = E.Message().empty() ? String("Error") : E.Message();
    request.Type = mtError;
    request.Buttons = {mbOK};
    DialogService().MessageDlg(request);
  } catch (...) {
  }
  // Reached even when the dialog itself throws, since that is swallowed above; otherwise later
  // errors would no longer be shown.
  FHandlingException = false;
}

void TApplication::ResetState() {
  // Comes first because hiding the hint still uses the hint window, which DestroyComponents then
  // frees as a component of the application.
  CancelHint();
  StopHintTimer();
  FReleaseList.clear();
  DestroyComponents();
  FMainForm = nullptr;
  FHintWindow = nullptr;
  FHintShown = false;
  FHintControl = nullptr;
  FMouseHintControl = nullptr;
  FTerminated = false;
  FNothingToWaitFor = false;
  FActive = false;
  FModalLevel = 0;
  FHint.clear();
  FHooks.clear();
  FTitle = "Velmora";
  FHintWindowClass = nullptr;
  FShowHint = true;
  FHintPause = 500;
  FHintHidePause = 2500;
  FHintShortPause = 50;
  OnException = nullptr;
  OnIdle = nullptr;
  OnHint = nullptr;
  OnShowHint = nullptr;
  OnActivate = nullptr;
  OnDeactivate = nullptr;
  OnMessage = nullptr;
}

}  // namespace velmora
