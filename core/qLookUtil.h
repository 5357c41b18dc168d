#pragma once
// The root of the qLook style family: TqGenStyle binds a control to its skin
// section like TqCommonData does, owns the control's cache bitmap and window
// region, tracks focus and mouse-over, paints the control's drop shadow onto
// its parent and answers the skin messages for its control.
//
// Every value a painter needs is resolved first into one plain TqStyleLook
// (from the skin section when the control has one, from the style's own
// properties otherwise, hot or normal by the state), and one routine paints
// that look, so the skinned and the unskinned paths share the paint code.
#include <memory>

#include "core/qKeptLook.h"
#include "core/qSkinBinding.h"
#include "foundation/qConst.h"
#include "foundation/qMessages.h"
#include "graphics/qGradient.h"
#include "platform/base/Events.h"
#include "platform/base/MadeOnUse.h"
#include "platform/base/TPersistent.h"
#include "platform/base/Types.h"
#include "platform/graphics/Region.h"
#include "platform/windows/Messages.h"

namespace velmora {

class DC;
using HDC = DC*;
class TBitmap;
class TCanvas;
class TControl;
class TGraphic;
class TWinControl;
class TqGenStyle;

// What a control above this layer tells its style object about itself. A
// control that carries a style object may derive from this interface as
// well; the style finds it with dynamic_cast. Every answer has a neutral
// default, so a control implements only what its family has.
class IqStyleHost {
 public:
  virtual ~IqStyleHost() = default;
  // A push button whose Default is set while it is the active default
  // button of its form.
  virtual bool StyleDefaultActive() const { return false; }
  // A button control held down by mouse or keyboard.
  virtual bool StylePressed() const { return false; }
  // A button control or track bar with fading enabled starts a fade towards
  // the hot (fadeIn) or the normal picture; see TFadeTimer.
  virtual void StyleStartFade(bool fadeIn) { (void)fadeIn; }
  // A combo box that is dropped down, a date edit whose popup is open.
  virtual bool StyleDroppedDown() const { return false; }
  // The height of a tab control's tab row (its shadow starts below it).
  virtual int StyleTabRowHeight() const { return 0; }
  // A check control's check area, in the control's coordinates (its shadow).
  virtual TRect StyleCheckArea() const { return {}; }
};

// The shadow settings a manager hands to the styles that follow it.
struct TqManagerShadowSettings {
  bool Enabled = false;
  TColor Color = clBlack;
  int Transparency = 60;
  int Offset = 8;
  int Blur = 4;
};

// What a controls manager offers the paint styles of its group when it
// broadcasts QM_CM_ASSIGN (LParam = the manager as a TObject*).
class IqControlsManagerSource {
 public:
  virtual ~IqControlsManagerSource() = default;
  virtual bool ManagerActive() const = 0;
  virtual int ManagerGroupIndex() const = 0;
  virtual TqManagerShadowSettings ManagerShadow() const = 0;
  virtual bool ManagerSoftControls() const = 0;
  // The background picture; null or empty for none.
  virtual const TPersistent* ManagerBackground() const = 0;
};

// What an editors manager offers the editor styles of its group with
// QM_EM_ASSIGN (LParam = the manager as a TObject*).
class IqEditorsManagerSource {
 public:
  virtual ~IqEditorsManagerSource() = default;
  virtual bool ManagerActive() const = 0;
  virtual int ManagerGroupIndex() const = 0;
  virtual TqManagerShadowSettings ManagerShadow() const = 0;
  virtual bool ManagerSoftControls() const = 0;
  virtual TqEditorBevel ManagerBevel() const = 0;
  virtual TColor ManagerColor() const = 0;
  virtual TColor ManagerColorBorderTop() const = 0;
  virtual TColor ManagerColorBorderBottom() const = 0;
  virtual TColor ManagerSelectionColor() const = 0;
  virtual int ManagerSelectionBorderWidth() const = 0;
  virtual TqEditorBevel ManagerSelectionBorderBevel() const = 0;
};

// The first manager among the components of the control's form that is an
// editors manager (editors) or a controls manager, is active, and whose
// group is `group` or 0; null without one.
TObject* FindActiveManager(const TControl* control, int group, bool editors);

// Paints the face of a look into R of B: image share tiled, gradient share
// over it, the colour laid over by the rest of the hundred.
void PaintStyleFace(TBitmap* B, const TRect& R, const TqStyleLook& Look) noexcept;

// The face of a control of ControlRect (in its parent's client coordinates)
// over the parent's background: opaque when the cache is not ready or the
// transparency is 0, blended between 0 and 100, the parent's pixels alone at
// 100. B has the control's size.
void PaintStyleBackground(TBitmap* B, const TqStyleLook& Look, const TqCacheInfo& Parent,
                          const TRect& ControlRect) noexcept;

// A drop shadow ready to paint, in the parent's client coordinates.
struct TqShadowLook {
  TRect Rect;
  int Transparency = 0;
  TColor Color = clBlack;  // resolved to RGB
  int Blur = 0;
  int CornerSize = 0;
  bool Ellipse = false;
};

// The drop shadow settings of a style object.
class TqShadow : public TPersistent {
  VELMORA_CLASS(TqShadow, TPersistent)
 public:
  explicit TqShadow(TqGenStyle* owner);
  ~TqShadow() override;

  int Transparency() const { return FTransparency; }
  void SetTransparency(int v);  // kept in 0..100
  bool DontUse() const { return FDontUse; }
  void SetDontUse(bool v) { FDontUse = v; }
  bool Enabled() const { return FEnabled; }
  // Nothing unless the control's parent has a style object and the kind
  // casts shadows; switching on clears DontUse.
  void SetEnabled(bool v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  int Offset() const { return FOffset; }
  void SetOffset(int v);
  int Blur() const { return FBlur; }
  void SetBlur(int v);
  void Assign(const TPersistent* Source) override;
  // Takes a manager's settings; the manager switches the shadow on only
  // when it has been switched on here before (DontUse clear).
  void AssignManager(const TqManagerShadowSettings& m);

 private:
  void Changed();
  TqGenStyle* FOwner;
  int FTransparency = 60;
  bool FDontUse = true;
  bool FEnabled = false;
  TColor FColor = clBlack;
  int FOffset = 8;
  int FBlur = 4;
};

class TqEffects : public TPersistent {
  VELMORA_CLASS(TqEffects, TPersistent)
 public:
  explicit TqEffects(TqGenStyle* owner);
  ~TqEffects() override;
  TqShadow* Shadow() const { return FShadow.get(); }

 private:
  std::unique_ptr<TqShadow> FShadow;
};

// What owns the published sub-objects of a look (a control's style object,
// a passive paint style) and keeps the looks resolved from their values:
// each sub-object tells it when one of its values changed.
class IqLookOwner {
 public:
  virtual void SubObjectChanged() = 0;

 protected:
  ~IqLookOwner() = default;
};

class TqGenStyle : public TPersistent, public TqSkinBinding, public IqLookOwner {
  VELMORA_CLASS(TqGenStyle, TPersistent)
 public:
  // The control owns the style; a style of a tab sheet (kind 57) has no cache.
  explicit TqGenStyle(TControl* control, int kindCode = kind::None);
  ~TqGenStyle() override;
  TqGenStyle(const TqGenStyle&) = delete;
  TqGenStyle& operator=(const TqGenStyle&) = delete;

  // ---- published
  // Made when first asked for; ReadEffects makes nothing.
  TqEffects* Effects() const { return FEffects.Get(const_cast<TqGenStyle*>(this)); }
  const TqEffects& ReadEffects() const { return FEffects.Read(); }
  TNotifyEvent OnMouseEnter;
  bool SoftControl() const { return FSoftControl; }
  void SetSoftControl(bool v);
  // The group of the generic reactions (skin and shadow messages). A paint
  // style republishes GroupIndex with storage of its own.
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v) { FGroupIndex = v; }
  const String& SkinSection() const;
  void SetSkinSection(const String& v);

  TControl* Control() const { return FControl; }
  // The control's hooks, when it implements IqStyleHost.
  IqStyleHost* Host() const { return FHost; }
  // The section name that lookups use: SkinSection or the control's class name.
  String SectionName() const;

  // ---- operations
  // Looks the section and its border mask up again; BGChanged set.
  void ResolveSkin() override;
  // Unless SkinUpdating: BGChanged, and the control invalidated when it is
  // visible and not being created or destroyed.
  void Invalidate() override;
  bool IsHot() const override;
  void UpdateCacheSize() override;
  // The parent's cache; the child of a tab sheet takes its page control's.
  TqCacheInfo GetParentCache() const override;
  // Copies that rectangle of the cache to the same place of the context
  // (whose state stays as it was) and clears BGChanged.
  void CopyToDC(HDC dc, int x, int y, int w, int h) override;
  // The control passes every message here first. True when the message is
  // consumed (the control should not handle it further).
  bool HandleMessage(TMessage& m) override;
  virtual void UpdateRegion();
  // Marks the parent's cache stale and repaints it (shadows live there).
  void RepaintParent();
  // True when the control casts a shadow (section or own settings).
  virtual bool CastsShadow() const;
  // The shadow in the parent's client coordinates; false when none is painted.
  virtual bool ResolveShadow(TqShadowLook& s) const;
  // Paints the control's shadow onto the parent's canvas at offset (dx, dy).
  void PaintControlShadow(TCanvas* canvas, int dx, int dy);

  // ---- looks
  // The kept look of the current state (hot when IsHot holds and the style
  // has a hot variant), resolved when first asked for after it was dropped
  // or became stale; shared with every style that resolves the same.
  TqKeptLook& KeptLook() const { return KeptLook(IsHot()); }
  TqKeptLook& KeptLook(bool hot) const;
  const TqStyleLook& Look() const { return KeptLook().Look(); }
  // Drops the kept looks, the one place where they go: a property of the
  // look changed, or the section was resolved again.
  void LooksChanged() noexcept;
  // One lookup routine: with a valid section the row's values (hot ones
  // when hot and HasHotVariant()), otherwise OwnLook(hot). A family whose
  // section answers other keys (the editors) resolves its own.
  virtual TqStyleLook ResolveLook(bool hot) const;
  // Individual getters (each resolves the current look).
  TColor GetColor() const { return Look().Color; }
  TqControlBevel GetBevel() const { return Look().Bevel; }
  int GetBevelWidth() const { return Look().BevelWidth; }
  int GetTransparency() const { return Look().Transparency; }
  int GetGradientPercent() const { return Look().GradientPercent; }
  int GetImagePercent() const { return Look().ImagePercent; }
  bool GetFadingEnabled() const { return Look().FadingEnabled; }
  int GetFadingIterations() const { return Look().FadingIterations; }
  int GetFadingIntervalIn() const { return Look().FadingIntervalIn; }
  int GetFadingIntervalOut() const { return Look().FadingIntervalOut; }
  TColor GetHotFontColor() const { return Look().HotFontColor; }
  TBitmap* GetBorderMask() const;

  // Called by sub-objects when a value that the face shows changed.
  void SubObjectChanged() override {
    LooksChanged();
    Invalidate();
  }

 protected:
  virtual bool HasHotVariant() const { return false; }
  virtual TqStyleLook OwnLook(bool hot) const;
  // The skin reactions (0xA401..0xA414), after the group test.
  virtual void HandleSkinMessage(TMessage& m);
  // The manager reactions; the default ignores them.
  virtual void HandleEditorsManagerMessage(TMessage& m) { (void)m; }
  virtual void HandleControlsManagerMessage(TMessage& m) { (void)m; }
  // Moves and sizes (WM_MOVE, WM_SIZE, WM_WINDOWPOSCHANGED).
  virtual void HandleMoved(bool sized);
  // Focus gained (true) or lost.
  virtual void HandleFocus(bool gained);
  // Mouse entered (true) or left; Result is set to 1 by the caller.
  virtual void HandleMouse(bool entered);
  // The style kind answered to QM_QUERYSTYLE.
  virtual int StyleKind() const { return qskPlain; }
  // The soft-corner region for the control's size, or null (full window).
  HRGN SoftRegion() const;
  void ApplyRegion(HRGN rgn);
  bool InDesigner() const;

  TControl* FControl;  // not owned; the owner

 private:
  TMadeOnUse<TqEffects> FEffects;
  // FControl as its hooks and as a windowed control (either may be null),
  // cast once when the style is made: the control's bases are whole then.
  IqStyleHost* FHost = nullptr;
  TWinControl* FWinControl = nullptr;
  // The looks of the normal [0] and the hot [1] state (see KeptLook).
  mutable TqKeptLookRef FKept[2];
  bool FSoftControl = true;
  int FGroupIndex = 0;
  // A section of its own, null for the control's class name (most styles).
  std::unique_ptr<String> FSkinSection;
};

}  // namespace velmora
