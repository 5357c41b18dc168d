#pragma once
// TControl: the base of every visual component. A control has bounds in its
// parent's client coordinates, a caption, colour and font that may follow the
// parent, mouse events, and a replaceable WindowProc through which every
// message it receives passes: WindowProc (default: the virtual WndProc) ->
// Dispatch (the message handlers) -> DefaultHandler.
#include <functional>
#include <memory>

#include "platform/base/Colors.h"
#include "platform/base/Events.h"
#include "platform/base/Sets.h"
#include "platform/base/TComponent.h"
#include "platform/base/Types.h"
#include "platform/graphics/TCanvas.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Windows.h"

namespace velmora {

class TWinControl;
class TCustomForm;
class TBasicAction;
class TControlActionLink;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

// What a control is doing right now.
enum TControlStateValue {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking,
  csRecreating,
};
using TControlState = TSet<TControlStateValue>;

// How a control behaves; set by its class.
enum TControlStyleValue {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
  csNeedsBorderPaint,
  csParentBackground,
  csPannable,
  csAlignWithMargins,
  csGestures,
  csPaintBlackOpaqueOnGlass,
  csOverrideStylePaint,
};
using TControlStyle = TSet<TControlStyleValue>;

enum TMouseButtonKind { mbLeft, mbRight, mbMiddle };

// Reading direction. Right-to-left layouts are not drawn yet: every control
// answers left-to-right, so the pack's mirrored branches stay unused.
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

enum TShiftStateValue { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateValue>;

// Cursor identities: negative values are the built-in shapes; TScreen maps
// them to window-system cursors.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButtonKind Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TEvent<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;

// The shift state of a mouse message's key flags.
TShiftState ShiftStateFromMouseFlags(intptr_t flags);
// The shift state of the keyboard right now (the window system's key state).
TShiftState KeyboardShiftState();
// The shift state of a key message (Alt from its key data, the rest from the keyboard).
TShiftState KeyDataToShiftState(intptr_t keyData);

// Limits of a control's size; 0 means no limit.
class TSizeConstraints : public TPersistent {
  VELMORA_CLASS(TSizeConstraints, TPersistent)
 public:
  TSizeConstraints() = default;
  int MinWidth() const { return FMinWidth; }
  void SetMinWidth(int v) { Set(FMinWidth, v); }
  int MinHeight() const { return FMinHeight; }
  void SetMinHeight(int v) { Set(FMinHeight, v); }
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int v) { Set(FMaxWidth, v); }
  int MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int v) { Set(FMaxHeight, v); }
  // A size brought within the limits.
  int ClampWidth(int w) const;
  int ClampHeight(int h) const;
  void Assign(const TPersistent* Source) override;
  TNotifyEvent OnChange;

 private:
  void Set(int& field, int v);
  int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

using TContextPopupEvent = TEvent<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TMouseWheelEvent =
    TEvent<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent =
    TEvent<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

class TControl : public TComponent {
  VELMORA_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // ---- parent and geometry
  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // The client area in the control's own coordinates.
  virtual TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(int v) { SetClientSize(v, ClientHeight()); }
  void SetClientHeight(int v) { SetClientSize(ClientWidth(), v); }
  virtual void SetClientSize(int w, int h);
  // The client origin in screen coordinates.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  TPoint ClientToParent(TPoint p, TWinControl* AParent = nullptr) const;

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign v);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors v) { FAnchors = v; }

  // ---- state
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool v);
  // Visible, and every parent up to a top-level window too.
  virtual bool Showing() const;

  const String& Caption() const { return FText; }
  void SetCaption(const String& v) { SetText(v); }
  const String& Text() const { return FText; }
  virtual void SetText(const String& v);

  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool v);
  TFont& Font() { return *FFont; }
  const TFont& Font() const { return *FFont; }
  void SetFont(const TFont& f) { FFont->Assign(f); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool v);

  const String& Hint() const { return FRare ? FRare->Hint : NoText(); }
  void SetHint(const String& v);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool v);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor v);
  // The popup menu (a TPopupMenu) that a right click or the menu key opens.
  TComponent* PopupMenu() const { return FRare ? FRare->PopupMenu : nullptr; }
  void SetPopupMenu(TComponent* v);
  // The action the control follows (caption, enabled, hint, visible, click).
  TBasicAction* Action() const;
  void SetAction(TBasicAction* v);
  TControlActionLink* ActionLink() const { return FRare ? FRare->ActionLink.get() : nullptr; }
  // Asks the control's action to update it (the idle pass does).
  virtual void InitiateAction();
  // Made on first use: without them a size is not limited.
  TSizeConstraints* Constraints() const;

  TBiDiMode BiDiMode() const { return FRare ? FRare->BiDiMode : bdLeftToRight; }
  void SetBiDiMode(TBiDiMode v);
  bool ParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool v) { FParentBiDiMode = v; }
  bool UseRightToLeftAlignment() const { return false; }
  bool UseRightToLeftReading() const { return false; }
  bool UseRightToLeftScrollBar() const { return false; }
  // The DrawText flags adjusted for the reading direction.
  unsigned DrawTextBiDiModeFlags(unsigned flags) const { return flags; }

  TControlState& ControlState() { return FControlState; }
  TControlState ControlState() const { return FControlState; }
  void SetControlState(TControlState v) { FControlState = v; }
  TControlStyle& ControlStyle() { return FControlStyle; }
  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle v) { FControlStyle = v; }

  // ---- messages
  // Every message the control receives passes through WindowProc. Replace it
  // to hook the control; call the saved value to pass messages on.
  std::function<void(TMessage&)> WindowProc;
  // Passes a message through WindowProc; while it is still the control's own
  // default, straight to the virtual WndProc without the call through it.
  void PassToWindowProc(TMessage& m) {
    const TDefaultWindowProc* own = WindowProc.target<TDefaultWindowProc>();
    if (own && own->Self == this)
      WndProc(m);
    else if (WindowProc)
      WindowProc(m);
  }
  intptr_t Perform(uint32_t Msg, intptr_t WParam = 0, intptr_t LParam = 0);
  virtual void Dispatch(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  // ---- painting
  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }

  // ---- z-order
  void BringToFront();
  void SendToBack();

  // ---- mouse
  bool MouseCapture() const;
  void SetMouseCapture(bool v);
  virtual void Click();
  virtual void DblClick();

  // The form the control lies on (the top of the parent chain when it is a form).
  TCustomForm* GetParentForm() const;

  // Properties that used to be read from the form data are applied; align.
  void Loaded() override;

  // Form data: a control is written nested under its parent.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  virtual void WndProc(TMessage& Message);
  // The WindowProc a control starts with: its own virtual WndProc.
  struct TDefaultWindowProc {
    TControl* Self;
    void operator()(TMessage& m) const { Self->WndProc(m); }
  };
  virtual void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y);
  virtual void Resize();
  virtual void DoContextPopup(TPoint MousePos, bool& Handled);
  // The link a new action gets: controls with more to show make their own.
  virtual std::unique_ptr<TControlActionLink> CreateActionLink();
  // Answers whether the wheel turn was used.
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  virtual void Changed();
  virtual void FontChanged();
  // Asks the parent to re-run its alignment.
  void RequestAlign();
  // Stores new bounds and tells the control what moved; windowed controls
  // with a window let the window system do it.
  void UpdateBoundsAndNotify(int ALeft, int ATop, int AWidth, int AHeight);
  void InvalidateControl(bool isVisible, bool isOpaque);
  // A size brought within the constraints (when there are any).
  int ConstrainWidth(int w) const;
  int ConstrainHeight(int h) const;
  // The colour and font follow the parent's when their Parent* switch is on.
  virtual void ParentColorChanged();
  virtual void ParentFontChanged();

  // Bounds fields: windowed controls update them from the window system.
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TWinControl* FParent = nullptr;
  TControlState FControlState;
  TControlStyle FControlStyle;
  bool FVisible = true;
  bool FEnabled = true;
  bool FIsWindowed = false;
  TColor FColor = clWindow;
  String FText;

 private:
  friend class TWinControl;
  void HandleMouseButton(TMessage& m, TMouseButtonKind button, bool down, bool dbl);
  void HandleBoundsMessage(TMessage& m);
  void FontChangedHandler(TObject*);
  // The control's own font, which tells the control of its changes.
  class TOwnFont;

  TAlign FAlign = alNone;
  TCursor FCursor = crDefault;
  TAnchors FAnchors{akLeft, akTop};
  std::unique_ptr<TFont> FFont;
  // What few controls use, made the first time one of them is set: most
  // controls have no hint, popup menu, action or size limits.
  struct TRarelyUsed {
    String Hint;
    TComponent* PopupMenu = nullptr;
    std::unique_ptr<TControlActionLink> ActionLink;
    std::unique_ptr<TSizeConstraints> Constraints;
    TBiDiMode BiDiMode = bdLeftToRight;
    ~TRarelyUsed();
  };
  mutable std::unique_ptr<TRarelyUsed> FRare;
  TRarelyUsed& Rare() const;
  static const String& NoText();
  bool FParentColor = true;
  bool FParentFont = true;
  bool FUpdatingFont = false;
  bool FShowHint = false;
  bool FParentShowHint = true;
  bool FParentBiDiMode = true;

 public:
  // The events come last in the object: the fields every message and paint
  // reads then share a few cache lines with WindowProc.
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;
  // A right click or the menu key: the handler may take it (Handled).
  TContextPopupEvent OnContextPopup;
  // The wheel: OnMouseWheel first, then OnMouseWheelDown or OnMouseWheelUp
  // (MousePos in client coordinates); unhandled, it goes to the parent.
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
};

// The control bound to a window (windowed controls only), or null.
TControl* FindControl(HWND hwnd);
// The form a control lies on, or null; ValidParentForm raises EInvalidOperation instead.
TCustomForm* GetParentForm(const TControl* control);
TCustomForm* ValidParentForm(const TControl* control);
// The window-less control that holds the mouse for its parent, or null.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
// The control the pointer is over (the last CM_MOUSEENTER), or null.
TControl* GetMouseControl();

}  // namespace velmora
