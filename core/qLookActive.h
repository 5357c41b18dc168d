#pragma once
// The active-background style of buttons and track bars: a hot face, fading
// between the normal and the hot picture, and masked borders. TFadeTimer
// drives the fades.
#include <memory>

#include "core/qLookPassive.h"
#include "platform/base/MadeOnUse.h"
#include "platform/base/Sets.h"
#include "platform/controls/TTimer.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

class TqHotPainting : public TPersistent {
  VELMORA_CLASS(TqHotPainting, TPersistent)
 public:
  explicit TqHotPainting(IqLookOwner* owner) : FOwner(owner) {}
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor v);
  TFontStyles FontStyle() const { return FFontStyle; }
  void SetFontStyle(TFontStyles v);
  TPercent Transparency() const { return FTransparency; }
  void SetTransparency(TPercent v);
  TqControlBevel Bevel() const { return FBevel; }
  void SetBevel(TqControlBevel v);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int v);
  void Assign(const TPersistent* Source) override;

 private:
  IqLookOwner* FOwner;
  TColor FColor = 13612943;
  TColor FFontColor = clBlack;
  TFontStyles FFontStyle;
  TPercent FTransparency = 0;
  TqControlBevel FBevel = cbRaisedSoft;
  int FBevelWidth = 5;
};

class TqHotStyle : public TPersistent {
  VELMORA_CLASS(TqHotStyle, TPersistent)
 public:
  explicit TqHotStyle(IqLookOwner* owner);
  ~TqHotStyle() override;
  TqHotPainting* HotPainting() const { return FHotPainting.get(); }
  TqHotBackground* HotBackground() const { return FHotBackground.get(); }

 private:
  std::unique_ptr<TqHotPainting> FHotPainting;
  std::unique_ptr<TqHotBackground> FHotBackground;
};

// The fading settings; changing one repaints nothing, but the style's
// looks hold them.
class TqFading : public TPersistent {
  VELMORA_CLASS(TqFading, TPersistent)
 public:
  explicit TqFading(TqGenStyle* owner = nullptr) : FOwner(owner) {}
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v) { FEnabled = v, Changed(); }
  TPercent Iterations() const { return FIterations; }
  void SetIterations(TPercent v) { FIterations = v, Changed(); }
  TPercent IntervalIn() const { return FIntervalIn; }
  void SetIntervalIn(TPercent v) { FIntervalIn = v, Changed(); }
  TPercent IntervalOut() const { return FIntervalOut; }
  void SetIntervalOut(TPercent v) { FIntervalOut = v, Changed(); }
  void Assign(const TPersistent* Source) override;

 private:
  void Changed() {
    if (FOwner != nullptr) FOwner->LooksChanged();
  }
  TqGenStyle* FOwner;
  bool FEnabled = true;
  TPercent FIterations = 5;
  TPercent FIntervalIn = 5;
  TPercent FIntervalOut = 5;
};

class TqMaskedBorders : public TPersistent {
  VELMORA_CLASS(TqMaskedBorders, TPersistent)
 public:
  explicit TqMaskedBorders(TqGenStyle* owner);
  ~TqMaskedBorders() override;
  // The custom mask (pdCustom), made on first use.
  TBitmap* Mask() const;
  void SetMask(const TBitmap* v);
  TqPredefinedBorders Predefined() const { return FPredefined; }
  void SetPredefined(TqPredefinedBorders v);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor v);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  // The mask to paint: the predefined one, or Mask for pdCustom.
  TBitmap* BorderMask() const;
  void Assign(const TPersistent* Source) override;

 private:
  void Changed();
  TqGenStyle* FOwner;
  mutable std::unique_ptr<TBitmap> FMask;
  TqPredefinedBorders FPredefined = pdBorder1;
  TColor FTransparentColor = 0xFF00FF;
  bool FEnabled = true;
};

class TqActiveEffects : public TPersistent {
  VELMORA_CLASS(TqActiveEffects, TPersistent)
 public:
  explicit TqActiveEffects(TqGenStyle* owner);
  ~TqActiveEffects() override;
  TqFading* Fading() const { return FFading.get(); }
  TqMaskedBorders* MaskedBorders() const { return FMaskedBorders.get(); }

 private:
  std::unique_ptr<TqFading> FFading;
  std::unique_ptr<TqMaskedBorders> FMaskedBorders;
};

class TqActiveBGStyle : public TqPassiveBGStyle {
  VELMORA_CLASS(TqActiveBGStyle, TqPassiveBGStyle)
 public:
  explicit TqActiveBGStyle(TControl* control, int kindCode = kind::None);
  ~TqActiveBGStyle() override;

  // Made when first asked for (a button rarely changes them); reading
  // through ReadHotStyle and ReadBtnEffects makes nothing.
  TqHotStyle* HotStyle() const { return FHotStyle.Get(const_cast<TqActiveBGStyle*>(this)); }
  TqActiveEffects* BtnEffects() const { return FBtnEffects.Get(const_cast<TqActiveBGStyle*>(this)); }
  const TqHotStyle& ReadHotStyle() const { return FHotStyle.Read(); }
  const TqActiveEffects& ReadBtnEffects() const { return FBtnEffects.Read(); }

  // While hot: the hot face with the hot transparency; otherwise the
  // passive steps.
  void PaintBackground(TBitmap* B) override;
  // Without masked borders and without a section the soft-corner region is
  // rebuilt on every call; otherwise as the generic style.
  void UpdateRegion() override;
  // True when the control paints masked borders (a section border mask, or
  // its own masked borders without a section).
  bool UsesMaskedBorders() const;

 protected:
  bool HasHotVariant() const override { return true; }
  TqStyleLook OwnLook(bool hot) const override;
  int StyleKind() const override { return qskActiveBackground; }

 private:
  TMadeOnUse<TqHotStyle> FHotStyle;
  TMadeOnUse<TqActiveEffects> FBtnEffects;
};

// What a fading control gives its fade timer: the style whose cache holds
// the picture of the new state, its saved picture of the previous state,
// its step counter, and a repaint of the cache for the new state.
class IqFadeHost {
 public:
  virtual ~IqFadeHost() = default;
  virtual TqGenStyle* FadeStyle() = 0;
  virtual TBitmap* FadeBitmap() = 0;
  virtual int& FadeStep() = 0;
  // Repaints the style's cache for the state the control is in now.
  virtual void FadePaintCache() = 0;
};

// Direction of a fade.
enum TqFadeDirection : int { fdNone = 0, fdIn = 1, fdOut = 2 };

// A timer that blends the saved picture and the cache of a control in
// N = fading iterations steps and draws each frame on the control.
class TFadeTimer : public TTimer {
  VELMORA_CLASS(TFadeTimer, TTimer)
 public:
  // onWindowDC: frames go to the window DC with its state saved and
  // restored (track bars); otherwise to the control's canvas.
  TFadeTimer(TControl* control, IqFadeHost* host, bool onWindowDC = false);
  ~TFadeTimer() override;

  TControl* Control() const { return FControl; }
  int Direction() const { return FDirection; }
  // Enables the timer exactly when the direction is not fdNone.
  void SetDirection(int v);
  // The whole start of a fade (only when the style's fading is enabled):
  // saves the cache, repaints it for the new state, sets the interval (a
  // 0 ms interval runs at 1 ms) and the direction; a fade in starts at
  // step 1, a fade out continues from the current step.
  void StartFade(bool fadeIn);
  // The blend level of a step: 255 - (step * 255 div N), the product first.
  static int FadeLevel(int step, int iterations) noexcept;
  // One tick's work (the timer calls it; tests may too).
  void Step();

 protected:
  void Timer() override;

 private:
  void Finish();
  void DrawFrame(TBitmap* frame);
  TControl* FControl;
  IqFadeHost* FHost;
  bool FOnWindowDC;
  int FDirection = fdNone;
};

}  // namespace velmora
