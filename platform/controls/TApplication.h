#pragma once
// TApplication: the program's message loop, its forms, its exception handler
// and its hints. One instance, `Application`, exists from program start.
//
//   Application->Initialize();
//   Application->CreateForm<TForm1>();   // the first form is the main form
//   Application->Run();                  // until the main form closes
#include <exception>
#include <memory>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/TComponent.h"
#include "platform/controls/TControl.h"

namespace velmora {

class TCustomForm;
class THintWindow;
class TIcon;

// What a hint about to show looks like; OnShowHint and CM_HINTSHOW may change it.
struct THintInfo {
  TControl* HintControl = nullptr;
  TClass HintWindowClass = nullptr;
  TPoint HintPos;  // screen coordinates of the hint's top-left corner
  int HintMaxWidth = 0;
  TColor HintColor = clInfoBk;
  TRect CursorRect;  // client coordinates of HintControl: the hint stays while the pointer is inside
  TPoint CursorPos;  // client coordinates
  int ReshowTimeout = 0;
  int HideTimeout = 0;
  String HintStr;
  void* HintData = nullptr;
};

using TExceptionEvent = TEvent<void(TObject* Sender, const Exception& E)>;
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;
using TShowHintEvent = TEvent<void(String& HintStr, bool& CanShow, THintInfo& HintInfo)>;
using TMessageEvent = TEvent<void(MSG& Msg, bool& Handled)>;
// Sees every message of the main form's window first; true means handled.
using TWindowHook = std::function<bool(TMessage& Message)>;

// The part of a hint before '|' (shown in the hint window) and after it (the
// long hint of status lines); without '|' both are the whole text.
String GetShortHint(const String& hint);
String GetLongHint(const String& hint);

class TApplication : public TComponent {
  VELMORA_CLASS(TApplication, TComponent)
 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  // Installs the class library's message pump and, with a display, the
  // interactive dialog service (modal message dialogs of our own controls).
  void Initialize();
  // Makes a form owned by the application (reading its form data); the first
  // one becomes the main form.
  template <class T>
  T* CreateForm() {
    T* form = Construct<T>(this);
    AddCreatedForm(form);
    return form;
  }
  void CreateForm(TClass formClass, TCustomForm** reference = nullptr);
  // Runs the loop until the main form closes (or Terminate).
  void Run();
  // Handles everything pending without waiting.
  void ProcessMessages();
  // Handles one message, or goes idle (OnIdle, then waits for a message).
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  // True once the loop found that nothing can ever arrive (the headless
  // desktop without a scripted user): modal loops and Run end then.
  bool NothingToWaitFor() const { return FNothingToWaitFor; }

  // The exception being handled: OnException, else an error box through the
  // dialog service. EAbort is silent.
  void HandleException(TObject* Sender);
  void ShowException(const Exception& E);

  TCustomForm* MainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* f) { FMainForm = f; }
  const String& Title() const { return FTitle; }
  void SetTitle(const String& v) { FTitle = v; }
  String ExeName() const;
  bool Active() const { return FActive; }
  HWND Handle() const;
  // The program's icon (owned; empty unless set): the title icon of every
  // form without one of its own. SetIcon copies v's pictures in (null
  // empties it); the forms follow at once.
  TIcon* Icon() const { return FIcon.get(); }
  void SetIcon(TIcon* v);
  // The icon's handle, 0 (the platform's default) while it is empty.
  HICON IconHandle() const;
  void Minimize();
  void Restore();
  int ModalLevel() const { return FModalLevel; }

  // ---- hints
  TClass HintWindowClass() const { return FHintWindowClass; }
  void SetHintWindowClass(TClass cls);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool v);
  int HintPause() const { return FHintPause; }
  void SetHintPause(int v) { FHintPause = v; }
  int HintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(int v) { FHintHidePause = v; }
  int HintShortPause() const { return FHintShortPause; }
  void SetHintShortPause(int v) { FHintShortPause = v; }
  TColor HintColor() const { return FHintColor; }
  void SetHintColor(TColor v) { FHintColor = v; }
  const String& Hint() const { return FHint; }
  void SetHint(const String& v);
  // The hint window on screen, or null.
  THintWindow* HintWindow() const { return FHintShown ? FHintWindow : nullptr; }
  void ActivateHint(TPoint cursorPos);
  void CancelHint();
  void HideHint();
  // Called for every mouse move that reaches a control.
  void HintMouseMessage(TControl* control, TMessage& m);

  // Hooks on the main window (the main form): each sees its messages first.
  // Answers an id for UnhookMainWindow.
  int HookMainWindow(TWindowHook hook);
  void UnhookMainWindow(int id);
  // Runs the hooks over a message of the main form; true when one handled it.
  bool CallMainWindowHooks(TMessage& m);

  // A control goes away: the hint machinery lets it go.
  void ForgetControl(TControl* control);
  // Clears everything a test may have left (forms, main form, flags, hints).
  void ResetState();
  // The loop's own pump, installed into the window system.
  static void Pump();

  TExceptionEvent OnException;
  TIdleEvent OnIdle;
  TNotifyEvent OnHint;
  TShowHintEvent OnShowHint;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TMessageEvent OnMessage;
  TNotifyEvent OnModalBegin;
  TNotifyEvent OnModalEnd;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TCustomForm;
  void AddCreatedForm(TCustomForm* form);
  void ReleaseLater(TCustomForm* form);
  void FreeReleased();
  bool ProcessMessage(MSG& msg);
  bool IsKeyMsg(MSG& msg);
  bool IsHintMsg(const MSG& msg);
  void Idle();
  void StartHintTimer(int ms, int kind);
  void StopHintTimer();
  static void HintTimerProc(HWND, UINT, uintptr_t, DWORD);
  void HintTimerExpired();
  void SetAppActive(bool v);
  TControl* HintControlOf(TControl* c) const;

  TCustomForm* FMainForm = nullptr;
  String FTitle;
  bool FTerminated = false;
  bool FNothingToWaitFor = false;
  bool FActive = false;
  bool FRunning = false;
  bool FHandlingException = false;
  int FModalLevel = 0;
  uint64_t FDispatched = 0;

  TClass FHintWindowClass = nullptr;
  THintWindow* FHintWindow = nullptr;
  bool FShowHint = true;
  bool FHintShown = false;
  int FHintPause = 500;
  int FHintHidePause = 2500;
  int FHintShortPause = 50;
  TColor FHintColor = clInfoBk;
  std::unique_ptr<TIcon> FIcon;
  String FHint;
  TControl* FHintControl = nullptr;
  TControl* FMouseHintControl = nullptr;
  uintptr_t FHintTimer = 0;
  int FHintTimerKind = 0;  // 1 show, 2 hide
  TRect FHintCursorRect;
  std::vector<TComponent*> FReleaseList;
  std::vector<std::pair<int, TWindowHook>> FHooks;
  int FNextHookId = 1;
};

// The program's application object.
extern TApplication* Application;

}  // namespace velmora
