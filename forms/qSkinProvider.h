#pragma once
// TqSkinProvider: dropped on a form, it gives the whole window the active
// skin: title bar, frame, title buttons, icon and caption, the menu line and
// the client background, from the skin sections "FORM" (with its images
// "BORDERSMASK", "TITLEBAR", "BICONCLOSE", "BICONMAX", "BICONNORM",
// "BICONMIN", "BICONHELP"), "FORMTITLE" and "MENULINE".
//
//   auto* provider = new TqSkinProvider(form);
//   provider->SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
//
// The provider takes the form's WindowProc over, so that every message the
// form receives (sent to its window or performed on it) passes it first.
// The platform keeps laying the frame out as usual; the provider paints the
// whole window into one cache and copies the frame's bands from it on
// WM_NCPAINT and the client on WM_PAINT, answers the form's children with
// that cache and the client's offset (QM_GETCACHE), cuts the window region
// along the frame's mask and the title's corners, answers the non-client hit
// test, and presses, tracks and releases its own title buttons. Its system
// menu (TqSystemMenu) opens from the icon, Alt+Space and a right click on
// the caption.
//
// Without a skin manager, with skinning off, with a skin that has no "FORM"
// section, or while Suspended, every message goes straight on and the form
// looks and behaves as a plain platform window; the platform's look comes
// back as soon as the skin goes or the provider is freed.
#include <functional>
#include <memory>

#include "forms/qSkinProviderGeometry.h"
#include "foundation/qLookSimply.h"
#include "platform/base/TComponent.h"
#include "platform/controls/TForm.h"
#include "platform/graphics/OwnedRgn.h"

namespace velmora {

class TBitmap;
class TqPassivePaintStyle;
class TqSkinManager;
class TqSystemMenu;

using TqBorderIcon = TBorderIcon;
using TqBorderIcons = TBorderIcons;

// The owner tag of the provider's style object.
inline constexpr int kSkinProviderKind = 224;

// The provider's own hit-test codes of the title buttons.
enum TqTitleButtonCode : int {
  tbNone = 0,
  tbMinimize = HTMINBUTTON,
  tbMaximize = HTMAXBUTTON,
  tbClose = HTCLOSE,
  tbHelp = HTHELP,
};

// A title button as last laid out: its state (0 normal, 1 hot, 2 pressed),
// its image in the mask table (-1 when the skin lacks it) and its rectangle
// (window coordinates; empty when it is not shown).
struct TqTitleButton {
  int State = 0;
  int MaskIndex = -1;
  TRect Rect;
};

class TqSkinProvider : public TComponent, public TqBroadcastReceiver {
  VELMORA_CLASS(TqSkinProvider, TComponent)
 public:
  // Takes the form over at once: the first form up the owner chain.
  explicit TqSkinProvider(TComponent* AOwner);
  ~TqSkinProvider() override;

  // ---- published
  // The title buttons the provider draws and answers.
  TqBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TqBorderIcons v);

  // ---- what it works on
  TCustomForm* Form() const { return FForm; }
  TqSkinManager* SkinManager() const { return FSkinManager; }
  TqSystemMenu* SystemMenu() const { return FSystemMenu; }
  TqPassivePaintStyle* Style() const { return FStyle.get(); }
  // The window's picture, as large as the window.
  TBitmap* CacheBmp() const;
  // The menu line's background as painted last (for the skinned menus).
  TBitmap* MenuLineBG() const { return FMenuLineBG.get(); }

  // ---- state
  // True while the skin paints the form (the gate of every message is open).
  bool Skinned() const;
  bool Suspended() const { return FSuspended; }
  // While set, every message goes straight on; the platform's look shows.
  void SetSuspended(bool v);
  bool FormActive() const { return FFormActive; }
  // The hit-test code of the hot or pressed title button, 0 when none.
  int HotButton() const { return FHotButton; }
  // The pressed button while the left button is held on it, 0 when none.
  int PressedButton() const { return FPressedButton; }
  const TqTitleButton& Button(int code) const;
  // The cache must be painted again before the next copy.
  bool BGChanged = true;

  // ---- geometry (recomputed on every call)
  TqFormGeometry Geometry() const;
  TqTitleSlots TitleSlots() const;
  int ButtonWidth() const;
  int ButtonHeight() const;
  // The rules the title buttons and the system menu follow.
  bool MinMaxShown() const;
  bool CanMaximize() const;
  bool CanMinimize() const;
  bool CanRestore() const;
  bool IsMaximized() const;
  bool IsMinimized() const;

  // ---- painting
  // Paints the whole window into the cache when BGChanged is set.
  void PrepareCache();
  // The hit-test answer of the provider for a point in window coordinates
  // (0: the platform answers).
  int TitleHitTest(TPoint windowPoint);
  // Opens the system menu at a screen point.
  void ShowSystemMenu(int x, int y);

  // The window procedure that stands in for the form's.
  void ProviderWndProc(TMessage& m);
  // The provider of the first form up the owner chain (QM_GETPROVIDER), or null.
  static TqSkinProvider* ProviderOf(TComponent* component);

  // Skin broadcasts reach the provider here.
  void ReceiveBroadcast(TMessage& m) override;

  // What the form's WindowProc calls while the provider has it.
  struct TLink;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TqSystemMenu;
  void Hook();
  void Unhook();
  bool Hooked() const;
  void PassOn(TMessage& m);
  void SetSkinManager(TqSkinManager* m);
  void AfterSkinChange(bool skinned);
  // Back to the platform's look: no region, the whole window repainted.
  void RestorePlatformLook();
  // The frame (non-client area) painted again when the window is idle.
  void InvalidateFrame();
  // Frame and client painted again; children too with `children`.
  void InvalidateWindow(bool children);
  void ResolveButtonImages();

  // painting (qSkinProviderPaint.cpp)
  void PaintFrame(TBitmap* cache, const TqFormGeometry& g);
  void PaintTitleButtons(TBitmap* cache, const TqFormGeometry& g);
  void PaintTitleButton(TBitmap* cache, int code);
  void PaintCaption(TBitmap* cache, const TqFormGeometry& g);
  void PaintMenuLine(TBitmap* cache, const TqFormGeometry& g);
  void PaintIcon(TBitmap* cache, const TqFormGeometry& g);
  void UpdateRegion(const TqFormGeometry& g);
  void PaintNonClient(HDC dc);
  void PaintHotMenuItem(HDC dc, const TqFormGeometry& g);
  void PaintClient(TMessage& m);
  void AnswerGetCache();
  void RepaintTitleButton(int code);
  int MaxButtonImage() const;
  bool ButtonEnabled(int code) const;
  TqTitleButton* ButtonOf(int code);

  // input (qSkinProviderInput.cpp)
  bool HandleMessage(TMessage& m);
  void HandleHitTest(TMessage& m);
  void SetHotButton(int code);
  void SetPressedButton(int code);
  void TrackPressedButton(TPoint windowPoint);
  void ReleasePressedButton(TPoint windowPoint);
  void CancelPressedButton();
  void ButtonAction(int code);
  void NcLButtonDown(TMessage& m);
  void NcLButtonUp(TMessage& m);
  void NcLButtonDblClk(TMessage& m);
  void NcRButton(TMessage& m, bool down);
  void Activation(TMessage& m);
  void CaptionCheck();
  void SizeChanged(bool notify);
  void SystemMenuAtIcon();
  TPoint WindowPointOf(LPARAM screenPoint) const;
  TPoint ClientToWindow(LPARAM clientPoint) const;
  static UINT TaskbarCreatedMessage();
  TPoint FormOrigin() const;

  TCustomForm* FForm = nullptr;  // not owned
  std::shared_ptr<TLink> FLink;  // what the form's WindowProc calls
  std::unique_ptr<TqPassivePaintStyle> FStyle;
  TqBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  String FCaption;                        // the caption as last painted
  TqSkinManager* FSkinManager = nullptr;  // not owned
  TqSystemMenu* FSystemMenu = nullptr;    // owned as a component
  std::unique_ptr<TBitmap> FButtonsBG;
  TRect FButtonsBGRect;  // where ButtonsBG was taken from the cache
  std::unique_ptr<TBitmap> FMenuLineBG;
  TOwnedRgn FFrameRegion;  // the region the frame's mask leaves, cut at the last paint
  TqTitleButton FClose, FMax, FMin, FHelp;
  int FNormImage = -1;  // "BICONNORM"
  int FHotButton = 0;
  int FPressedButton = 0;
  bool FFormActive = true;
  bool FRegionChanged = true;
  bool FSuspended = false;
  bool FShowsSkin = false;  // the window shows the skin (the region is ours)
};

// Makes the provider's and the system menu's class records known to the
// class registry (form data names them).
void RegisterSkinProviderClasses();

}  // namespace velmora
