#pragma once
// TWinControl: a control with a window. The window is made on demand
// (HandleNeeded); everything the window shows is kept in the object, so
// RecreateWnd loses nothing. A windowed control holds child controls in
// insertion order (bottom to top), windowed and window-less together, takes
// the focus, walks the tab order, and paints its window-less children inside
// its own WM_PAINT.
#include <vector>

#include "platform/controls/TControl.h"

namespace velmora {

// What CreateParams fills in before the window is made.
struct TCreateParams {
  String Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  // The window class: its name (a system class such as "EDIT" is subclassed)
  // and the class style and background the window is registered with.
  String WinClassName;
  UINT ClassStyle = CS_DBLCLKS;
  // The procedure the class stands for; null = DefWindowProc.
  WNDPROC DefWndProc = nullptr;
  int32_t ClassBackground = 0x1FFFFFFF;  // clNone: the control erases itself
};

// Makes the control's window class a subclass of a system class ("EDIT"):
// its procedure becomes the control's DefaultHandler target.
void CreateSubClass(TCreateParams& Params, const String& systemClass);

class TWinControl : public TControl {
  VELMORA_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // ---- the window
  HWND Handle();  // created on demand
  HWND HandleValue() const { return FHandle; }
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded();
  // Destroys the window and makes it again with the current properties.
  void RecreateWnd();
  // Makes the window of a windowed control that has none (HandleNeeded's work).
  virtual void CreateHandle();
  virtual void DestroyHandle();
  HWND ParentWindow() const { return FParentWindow; }
  // A window to parent under when the control has no Parent control.
  void SetParentWindow(HWND w);

  // ---- children
  int ControlCount() const { return static_cast<int>(ControlList().size()); }
  TControl* Controls(int i) const { return ControlList().at(static_cast<size_t>(i)); }
  const std::vector<TControl*>& ControlList() const { return FChildren ? FChildren->Controls : NoControls(); }
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  bool ContainsControl(const TControl* c) const;
  // The visible enabled window-less child at a client point, topmost first;
  // `allowDisabled` also answers disabled ones.
  TControl* ControlAtPos(TPoint p, bool allowDisabled = false, bool allowWindowed = false) const;
  // The windowed children in tab order.
  std::vector<TWinControl*> TabList() const;
  // Performs the message on every child until one sets a result.
  void Broadcast(TMessage& m);
  // The child control of that name (ASCII case ignored), or null.
  TControl* FindChildControl(const String& name) const;

  // ---- focus and the tab order
  int TabOrder() const;
  void SetTabOrder(int v);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool v);
  virtual bool CanFocus() const;
  // Whether the window focus is this control's (a combo box also counts its inner edit).
  virtual bool Focused() const;
  virtual void SetFocus();
  // The next (or previous) control that can take the focus after `current`
  // among this control's descendants, wrapping around.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                               bool checkParent) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
  void SelectFirst();

  // ---- layout
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  void Realign();
  bool AlignDisabled() const { return FAlignLevel > 0; }
  // The area aligned children fill, in client coordinates.
  virtual void AdjustClientRect(TRect& r) const;
  TRect ClientRect() const override;

  // ---- looks
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool v) { FDoubleBuffered = v; }
  bool ParentBackground() const { return FControlStyle.Contains(csParentBackground); }
  void SetParentBackground(bool v);
  // The brush of the control's colour, made when first asked for (a control
  // that paints all of itself never asks).
  TBrush& Brush();
  // Paints the window-less children onto a paint DC (their bounds offset and clipped).
  void PaintControls(HDC dc, TControl* first = nullptr);
  // Paints this control and its children onto dc at (x, y), window or not.
  void PaintTo(HDC dc, int x, int y);

  void SetVisible(bool v) override;
  void SetEnabled(bool v) override;
  void SetText(const String& v) override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  bool Showing() const override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  TRect ClientRectFromWindow() const;
  TPoint ClientOrigin() const override;
  void DefaultHandler(TMessage& Message) override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  void Loaded() override;
  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

 protected:
  void WndProc(TMessage& Message) override;
  virtual void CreateParams(TCreateParams& Params);
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& Params);
  virtual void DestroyWnd();
  virtual void DestroyWindowHandle();
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // Paints the window's client: the default does nothing; TCustomControl paints.
  virtual void PaintWindow(HDC dc);
  virtual void PaintHandler(TMessage& m);
  // Asks for the memory PaintWindow will read, before BeginPaint's work,
  // which then hides the wait. Changes nothing.
  virtual void PrefetchPaint() const {}
  virtual void KeyDown(int& Key, TShiftState Shift);
  virtual void KeyUp(int& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void DoEnter();
  virtual void DoExit();
  // Answers whether the key went to a dialog-key handler (Tab, Enter, Escape...).
  virtual bool DoKeyDown(TMessage& m);
  void ParentColorChanged() override;
  // The window-less control under the mouse for a mouse message, or null.
  bool RouteMouseToChild(TMessage& m);
  void UpdateShowing();
  // Called when the window's position changed in the window system.
  void UpdateBounds();

  WNDPROC FDefWndProc = nullptr;  // the class's own procedure

 private:
  friend class TControl;
  friend class TCustomForm;
  friend LRESULT ControlWndProc(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT InitWndProc(HWND, UINT, WPARAM, LPARAM);
  void AlignChildren();
  // Sends a child's notification back to it as CN_ + the message; true when sent.
  bool ReflectToChild(TMessage& m);
  void CreateParamsForMetrics(TCreateParams& P);
  // The message handlers Dispatch finds by message number.
  void HandleFocusMessage(TMessage& m);
  void HandleEraseBackground(TMessage& m);
  void WMPaint(TMessage& m);
  void WMWindowPosChanged(TMessage& m);
  void WMSize(TMessage& m);
  void WMSetCursor(TMessage& m);
  void CNKeyDown(TMessage& m);  // CN_KEYDOWN, CN_SYSKEYDOWN
  void CNChar(TMessage& m);
  void CNSysChar(TMessage& m);
  void WMKeyDown(TMessage& m);  // WM_KEYDOWN, WM_SYSKEYDOWN
  void WMKeyUp(TMessage& m);    // WM_KEYUP, WM_SYSKEYUP
  void WMChar(TMessage& m);
  void CMDialogKey(TMessage& m);  // CM_DIALOGKEY, CM_DIALOGCHAR
  void PerformOnChildren(TMessage& m);
  void CMEnter(TMessage& m);
  void CMExit(TMessage& m);
  void CMEnabledChanged(TMessage& m);
  void CMVisibleChanged(TMessage& m);
  void CMColorChanged(TMessage& m);
  void CMFontChanged(TMessage& m);
  void CMShowHintChanged(TMessage& m);
  void CMParentShowHintChanged(TMessage& m);
  void CMSystemChanged(TMessage& m);  // CM_SYSCOLORCHANGE, CM_SYSFONTCHANGED
  void WMSysColorChange(TMessage& m);
  void WMContextMenu(TMessage& m);
  void WMGetMinMaxInfo(TMessage& m);
  void CMRecreateWnd(TMessage& m);
  void CMInvalidate(TMessage& m);
  void WMNotification(TMessage& m);  // WM_COMMAND, WM_NOTIFY and the others reflected to a child
  void TrackMouse(TMessage& m);
  void UpdateTabOrder(int value);
  bool WantsKey(int key, intptr_t dlgCode) const;

  // The child controls (bottom to top) and the windowed ones in tab order,
  // made with the first child: most windowed controls hold none.
  struct TChildren {
    std::vector<TControl*> Controls;
    std::vector<TWinControl*> TabList;
  };
  TChildren& Children();
  static const std::vector<TControl*>& NoControls();

  HWND FHandle = nullptr;
  HWND FParentWindow = nullptr;
  std::unique_ptr<TChildren> FChildren;
  int FGraphicCount = 0;  // the child controls without a window of their own
  int FAlignLevel = 0;
  TSize FLastAlignSize{-1, -1};
  std::unique_ptr<TBrush> FBrush;  // follows FColor once made
  bool FDoubleBuffered = false;
  bool FDialogCharPending = false;
  bool FCreatingHandle = false;

 protected:
  bool FTabStop = false;
};

// The control bound to a window, or null.
TWinControl* FindWinControl(HWND hwnd);
// The window procedure of every control window.
LRESULT ControlWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace velmora
