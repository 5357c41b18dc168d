#pragma once
// TqButtonControl: the custom-painted base of every skinned button. It owns
// a TqActiveBGStyle (published as qLook) that binds it to its skin section
// and paints its face; the button adds its states (down, drop-down pressed),
// mouse behaviour, the placement of glyph and caption, borders, the
// drop-down arrow and the start of hover fades.
//
// A paint rebuilds the cache only when the style's BGChanged is set:
//
//   face and borders (the style's painter: mask or bevel, window region)
//     -> glyph -> caption (+ focus frame) -> drop-down arrow -> one copy
//     to the screen
#include <functional>
#include <memory>

#include "core/qLookActive.h"
#include "core/qSkinnedControl.h"
#include "platform/base/Properties.h"
#include "platform/controls/ButtonLayout.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TImageList.h"
#include "platform/controls/TLabel.h"

namespace velmora {

VELMORA_ENUM(TToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider)

// Where glyph and caption go in a button of a given size; pure geometry.
struct TqButtonGeometry {
  int Width = 0, Height = 0;
  int Margin = 0;
  int Spacing = 0;  // used only with a glyph and a caption
  int GlyphWidth = 0, GlyphHeight = 0;
  int TextWidth = 0, TextHeight = 0;  // the measured caption block
  bool HasCaption = false;
  bool Down = false;
  TButtonLayout Layout = blGlyphLeft;
};
struct TqButtonPlacement {
  TRect Glyph;  // empty when the glyph is narrower than 2
  TRect Caption;
  int CaptionAlign;    // 0 left, 1 centre, 2 right
  TSize Block{};       // the measured caption block (filled by the control)
  int LineHeight = 0;  // the height of "T" in the control's font (filled by the control)
};
TqButtonPlacement PlaceButtonParts(const TqButtonGeometry& g);

class TqButtonControl : public TqSkinnedControl<TCustomControl, TqActiveBGStyle>, public IqFadeHost {
  VELMORA_CLASS(TqButtonControl, TCustomControl)
 public:
  explicit TqButtonControl(TComponent* AOwner);
  ~TqButtonControl() override;

  // ---- published by every button
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int v);
  int Margin() const { return FMargin; }
  void SetMargin(int v);

  // ---- published by some descendants
  // The glyph bitmap of speed and bit buttons (NumGlyphs pictures side by
  // side); made on first use. Setting it copies the picture (null or empty
  // clears it).
  TBitmap* Glyph() const;
  void SetGlyph(const TBitmap* v);
  bool HasGlyph() const;
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int v);
  TImageList* Images() const { return FLinks ? FLinks->Images : nullptr; }
  void SetImages(TImageList* v);
  TImageList* ImagesGrayed() const { return FLinks ? FLinks->ImagesGrayed : nullptr; }
  void SetImagesGrayed(TImageList* v);
  TImageList* ImagesDisabled() const { return FLinks ? FLinks->ImagesDisabled : nullptr; }
  void SetImagesDisabled(TImageList* v);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int v);
  TqDisabledGlyphKind DisabledGlyphKind() const { return FDisabledGlyphKind; }
  void SetDisabledGlyphKind(TqDisabledGlyphKind v);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v) { FAlignment = v; }  // stored only
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool v);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int v);
  TComponent* DropdownMenu() const { return FLinks ? FLinks->DropdownMenu : nullptr; }
  void SetDropdownMenu(TComponent* v);
  bool Grayed() const { return FGrayed; }
  void SetGrayed(bool v);
  int Blend() const { return FBlend; }
  void SetBlend(int v);  // kept in 0..100
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool v) { FAllowAllUp = v; }
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v);
  TToolButtonStyle ButtonStyle() const { return FButtonStyle; }
  void SetButtonStyle(TToolButtonStyle v);
  bool Down() const { return FDown; }
  void SetDown(bool v);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout v);

  // ---- run-time state
  bool DropDownPressed() const { return FDropDownPressed; }
  int CaptionAlign() const { return FCaptionAlign; }
  // The fade timer, made with the first fade (null before).
  TFadeTimer* FadeTimer() const { return FFadeTimer.get(); }

  // ---- values of layout and painting
  virtual int GlyphWidth() const;
  virtual int GlyphHeight() const;
  int DropDownWidth() const;
  // The list the glyph comes from in the current state, or null.
  TImageList* CurrentImages() const;
  // The placement of glyph and caption for the current size and state.
  TqButtonPlacement Placement();
  bool IsHot() const { return FLook->IsHot(); }

  // The face and hot face gradients a visual designer gives a button it
  // creates, when the face gradient is empty (speed buttons, push buttons
  // and colour selects have some). A button made at run time or read from
  // form data has only what it is given; a form built in code calls this to
  // look as the designed form would.
  virtual void SetDesignerGradients() {}
  // Lets Click fire OnClick (descendants add the modal result).
  void Click() override;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // ---- IqStyleHost / IqFadeHost
  bool StylePressed() const override { return FDown || FDropDownPressed; }
  void StyleStartFade(bool fadeIn) override;
  TqGenStyle* FadeStyle() override { return FLook.get(); }
  TBitmap* FadeBitmap() override { return FFadeBmp.get(); }
  int& FadeStep() override { return FFadeStep; }
  void FadePaintCache() override { RebuildCache(); }

 protected:
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  // The release inside a button (before the state change): the colour
  // select opens its dialog here.
  virtual void ReleasedInside() {}
  // ---- the skeleton's hooks
  // The cache for the current state: face, borders, glyph, caption, arrow.
  void PaintParts(TBitmap* B, TCanvas& C, HRGN Region) override;
  // Separators and dividers show their parent; every other style cuts its
  // border mask out of the window.
  bool ShapesWindow() const override { return !IsSeparatorLike(); }
  // While a fade runs its timer draws; a paint only copies.
  bool RebuildsOnPaint() const override;
  void TextChanged() override {
    FCaptionMeasure.Valid = false;
    StyleChanged();
  }
  // The face and the borders (a border mask or a bevel; a divider's bevel,
  // nothing for a separator); Region (when not null) loses the border
  // mask's key colour.
  virtual void PaintFaceAndBorders(TBitmap* B, TCanvas& C, HRGN Region);
  // Draws the glyph into R of the cache: the glyph bitmap when there is
  // one, else the image list's picture.
  virtual void PaintGlyph(TBitmap* B, TCanvas& C, const TRect& R);
  void PaintBitmapGlyph(TBitmap* B, const TRect& R);
  void PaintImageListGlyph(TBitmap* B, const TRect& R);
  // A prepared 24-bit glyph picture with its key colour (bottom-left pixel).
  void DrawGlyphBitmap(TBitmap* B, TBitmap* Glyph, const TRect& R, bool disabledList);
  virtual void PaintCaption(TBitmap* B, TCanvas& C, TqButtonPlacement& P);
  void PaintDropDown(TBitmap* B, TCanvas& C);
  // The style is invalidated and, with AutoSize, the size adjusted.
  void StyleChanged();
  void AdjustSize();
  void StopFade();
  // The style of the caption's font now: the hot one while hot.
  TFontStyles CaptionStyle() const;
  TSize MeasureCaption(TCanvas& c);
  // What Placement measures of the caption, kept with the inputs it was
  // measured for and measured again only when one of them differs. The
  // control's font is known by its change stamp, which names one value of
  // it for good; a caption change drops the measure (TextChanged), so the
  // caption itself needs no copy here.
  struct TCaptionMeasure {
    uint64_t FontStamp = 0;
    TFontStyles Style;  // of the caption as drawn
    int GlyphWidth = 0, Spacing = 0, Width = 0, Margin = 0;
    TSize Block{};
    int LineHeight = 0;
    bool ShowCaption = false;
    bool HasCaption = false;
    bool Valid = false;
  };
  const TCaptionMeasure& CaptionMeasure();
  // Releases the other down check buttons of the same group.
  void ReleaseGroup();
  // The margin of the focus frame around the caption, or -1 for none now.
  virtual int FocusFrameMargin() const { return -1; }
  bool IsSeparatorLike() const { return FButtonStyle == tbsSeparator || FButtonStyle == tbsDivider; }

  std::unique_ptr<TBitmap> FFadeBmp;  // the picture of the state a fade leaves
  std::unique_ptr<TFadeTimer> FFadeTimer;
  // What few buttons have, in a side record made when the first of it is
  // set: the glyph picture and the components a button points at.
  struct TLinks {
    std::unique_ptr<TBitmap> Glyph;
    TImageList* Images = nullptr;
    TImageList* ImagesGrayed = nullptr;
    TImageList* ImagesDisabled = nullptr;
    TComponent* DropdownMenu = nullptr;
  };
  // Points `field` at v, watching v for its removal instead of the old one.
  template <class T>
  void SetLink(T* TLinks::*field, T* v);
  mutable std::unique_ptr<TLinks> FLinks;
  TqDisabledGlyphKind FDisabledGlyphKind{dgBlended};
  int FBevelWidth = 2;
  int FMargin = 0;
  int FNumGlyphs = 1;
  int FImageIndex = -1;
  TAlignment FAlignment = taCenter;
  int FSpacing = 3;  // the value a new button holds is also the declared default
  int FBlend = 0;
  int FGroupIndex = 0;
  TToolButtonStyle FButtonStyle = tbsButton;
  TButtonLayout FLayout = blGlyphLeft;
  int FCaptionAlign = 1;
  int FFadeStep = 0;
  bool FAutoSize = false;
  bool FShowCaption = true;
  bool FGrayed = false;
  bool FAllowAllUp = false;
  bool FDown = false;
  bool FDropDownPressed = false;
  bool FJustPressed = false;
  bool FAdjusting = false;
  TCaptionMeasure FCaptionMeasure;

 public:
  // Raised when Down changes on a check-style button. (Last in the object:
  // the style and the canvas, which every paint reads, stay together.)
  TNotifyEvent OnStateChange;
};

// True while the drop-down menu of some button is open (one at a time).
bool ButtonDropDownMenuOpen();
// Pops the drop-down menu up at a screen point and returns when it closed.
// The menu layer installs the runner; without one nothing opens.
using TqDropDownMenuRunner = std::function<void(TComponent* Menu, TPoint Screen)>;
TqDropDownMenuRunner SetDropDownMenuRunner(TqDropDownMenuRunner Runner);

}  // namespace velmora
