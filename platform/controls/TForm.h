#pragma once
// TCustomForm / TForm: a top-level window with a frame of its own kind
// (BorderStyle, BorderIcons), placement (Position, WindowState), the active
// control of its children, dialog keys (Tab, Enter for the default button,
// Escape for the cancel button), closing with OnCloseQuery/OnClose, and modal
// showing with ModalResult.
//
// A form class reads its form data when it is made with Construct<T>() or
// Application->CreateForm<T>(): the resource named like the class without its
// leading 'T' ("TForm1" -> "FORM1"), or one named like the class itself.
#include <vector>

#include "platform/base/ModalResult.h"
#include "platform/controls/TScrollingWinControl.h"

namespace velmora {

class TControlCanvas;
class TIcon;

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStateValue { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateValue>;

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TScrollingWinControl {
  VELMORA_CLASS(TCustomForm, TScrollingWinControl)
 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  // Reads the class's form data (when there is any), then raises OnCreate.
  void AfterConstruction() override;
  // Reads form data into this form (the root), binding its published handlers.
  void ReadFormData(std::string_view text);
  // Finds the form data resource of this class, or an empty text: the
  // resource FormResourceName() names, else the class name without its 'T',
  // else the class name.
  String FindFormResource() const;
  virtual String FormResourceName() const { return {}; }
  // The form data AfterConstruction reads: FindFormResource() unless a class
  // brings its own.
  virtual String FormDataText() const { return FindFormResource(); }

  // ---- showing and closing
  void Show();
  void Hide();
  void Close();
  bool CloseQuery();
  // Shows the form modally: the other forms are disabled until ModalResult
  // becomes non-zero; answers it.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult v) { FModalResult = v; }
  // Frees the form once the messages being handled are done.
  void Release();
  bool Active() const { return FActive; }
  TFormState FormState() const { return FFormState; }

  // ---- frame and placement
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons v);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle v);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition v) { FPosition = v; }
  TWindowState WindowState() const;
  void SetWindowState(TWindowState v);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int v);

  // ---- children
  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* c);
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool v) { FKeyPreview = v; }
  // Moves the focus to c (shown or not: a hidden form remembers it).
  void FocusControl(TWinControl* c);
  // Called when a control inside the form got the window focus.
  void SetFocusedControl(TWinControl* c);
  // Called when a control leaves the form (or is freed).
  void ControlRemoving(TControl* c);
  // The default or cancel button behaviour of Enter and Escape go through
  // CM_DIALOGKEY; Tab and the arrows move the focus.

  // ---- icon
  // The form's own icon (owned; empty unless set or read from form data).
  TIcon* Icon() const { return FIcon.get(); }
  // Copies v's pictures in; null empties the form's icon.
  void SetIcon(TIcon* v);
  bool HasIcon() const;
  // The icon the form's title shows: its own, else the application's, else
  // 0, which draws as the platform's default application icon.
  HICON IconHandle() const;
  // Hands IconHandle() to the form's window (WM_SETICON, both sizes): done
  // when the window is made and whenever the form's or the application's
  // icon changes.
  void UpdateIcon();

  // The main menu (a TMainMenu) shown in the form's menu line.
  TComponent* Menu() const { return FMenu; }
  void SetMenu(TComponent* v);
  // The MDI client window of an fsMDIForm, its children and the active one.
  HWND ClientHandle() const { return FClientHandle; }
  int MDIChildCount() const;
  TCustomForm* MDIChildren(int i) const;
  TCustomForm* ActiveMDIChild() const;

  TControlCanvas* Canvas() const { return FCanvas.get(); }
  void SetVisible(bool v) override;
  // Form data lists the form's components without a parent (menus, image
  // lists, timers) before its controls.
  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;

 protected:
  void CreateParams(TCreateParams& P) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void Dispatch(TMessage& m) override;
  void PaintWindow(HDC dc) override;
  virtual void Paint();
  virtual void DoCreate();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  virtual void Activate();
  virtual void Deactivate();
  void Destroying() override;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TWinControl;
  friend class TApplication;
  void PlaceOnFirstShow();
  void CloseModal();
  void HandleActivate(TMessage& m);
  bool HandleDialogKey(TMessage& m);
  void SetActive(bool v);
  TWinControl* CommonParent(TWinControl* a, TWinControl* b) const;
  void SendExits(TWinControl* next);

  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormStyle FFormStyle = fsNormal;
  TPosition FPosition = poDefaultPosOnly;
  TWindowState FWindowState = wsNormal;
  int FBorderWidth = 0;
  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusedControl = nullptr;
  TWinControl* FExitsSentFrom = nullptr;  // exits already sent for a focus change under way
  bool FKeyPreview = false;
  bool FActive = false;
  bool FPlaced = false;
  TModalResult FModalResult = mrNone;
  TFormState FFormState;
  std::unique_ptr<TIcon> FIcon;
  TComponent* FMenu = nullptr;
  HWND FClientHandle = nullptr;
  std::unique_ptr<TControlCanvas> FCanvas;
};

class TForm : public TCustomForm {
  VELMORA_CLASS(TForm, TCustomForm)
 public:
  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

using TFormClass = TClass;

}  // namespace velmora
