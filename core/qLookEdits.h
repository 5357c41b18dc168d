#pragma once
// The editor branch of the style family: edits, memos, list boxes, combo
// boxes and check controls. The face is one flat colour, the border a thin
// frame in the non-client area; a focused editor may show a selection colour
// and a selection border. TqLook is the class behind their qLook property.
#include <memory>

#include "core/qLookUtil.h"
#include "graphics/qPaintLooks.h"
#include "platform/controls/TControl.h"
#include "platform/controls/TLabel.h"

namespace velmora {

class TFont;

// The face of an editor style (published as Painting; named apart from the
// paint styles' TqPainting, the pack having one namespace).
class TqEditorPainting : public TPersistent {
  VELMORA_CLASS(TqEditorPainting, TPersistent)
 public:
  explicit TqEditorPainting(TqGenStyle* owner) : FOwner(owner) {}
  TqEditorBevel Bevel() const { return FBevel; }
  void SetBevel(TqEditorBevel v);
  TColor ColorBorderTop() const { return FColorBorderTop; }
  void SetColorBorderTop(TColor v);
  TColor ColorBorderBottom() const { return FColorBorderBottom; }
  void SetColorBorderBottom(TColor v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  bool ParentColor() const;
  // Check controls always follow the control's colour; others copy it once.
  void SetParentColor(bool v);
  // The bevel width used without a section (not published).
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int v) { FBevelWidth = v; }
  void Assign(const TPersistent* Source) override;

 private:
  TqGenStyle* FOwner;
  TqEditorBevel FBevel = ebAsBottomBorder;
  TColor FColorBorderTop = 16777215;
  TColor FColorBorderBottom = 8287595;
  TColor FColor = 15532031;
  bool FParentColor = false;
  int FBevelWidth = 1;
};

class TqEditorBorder : public TPersistent {
  VELMORA_CLASS(TqEditorBorder, TPersistent)
 public:
  explicit TqEditorBorder(TqGenStyle* owner) : FOwner(owner) {}
  int Width() const { return FWidth; }
  void SetWidth(int v);
  TqEditorBevel Bevel() const { return FBevel; }
  void SetBevel(TqEditorBevel v);
  void Assign(const TPersistent* Source) override;

 private:
  TqGenStyle* FOwner;
  int FWidth = 2;
  TqEditorBevel FBevel = ebAsBottomBorder;
};

class TqEditorSelection : public TPersistent {
  VELMORA_CLASS(TqEditorSelection, TPersistent)
 public:
  explicit TqEditorSelection(TqGenStyle* owner);
  ~TqEditorSelection() override;
  TqEditorBorder* Border() const { return FBorder.get(); }
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TModeSelection Mode() const { return FMode; }
  void SetMode(TModeSelection v);
  void Assign(const TPersistent* Source) override;

 private:
  TqGenStyle* FOwner;
  std::unique_ptr<TqEditorBorder> FBorder;
  TColor FColor = clWindow;
  TModeSelection FMode{msBorder, msColor};
};

// The line bevel that draws an editor bevel of Width in the light (Top) and
// dark (Bottom) colours: ebRaised light top and left, dark bottom and right;
// ebLowered the reverse; ebAsTopBorder all four edges light; ebAsBottomBorder
// all dark; ebNone nothing. Sunken adds the classic sunken frame (a focused
// editor's wide lowered selection border).
TqBevelLook EditorBevelLook(TqEditorBevel Bevel, int Width, TColor Top, TColor Bottom, TColor Face,
                            bool Sunken) noexcept;

class TqEditorStyle : public TqGenStyle {
  VELMORA_CLASS(TqEditorStyle, TqGenStyle)
 public:
  explicit TqEditorStyle(TControl* control, int kindCode = kind::None);
  ~TqEditorStyle() override;

  TqEditorPainting* Painting() const { return FPainting.get(); }
  TqEditorSelection* Selection() const { return FSelection.get(); }
  // The manager the style follows (none by default; not owned).
  TComponent* Manager = nullptr;

  // Follows an editors manager (an IqEditorsManagerSource): face, border
  // and selection colours, bevels, soft corners and shadow; it stops
  // following the parent's colour. Anything else is only remembered.
  void AssignManager(TObject* manager);

  // The selection mode in force: a plain editor style has none.
  virtual TModeSelection EffectiveMode() const { return {}; }
  // The face colour (RGB): the selection colour while hot with msColor, from
  // the section when the style has one; kept with the look.
  TColor FaceColor() const { return Look().Color; }
  // The frame's bevel for the current state, resolved (soft corners as
  // SoftControl says).
  TqBevelLook FrameBevel() const;
  void PaintBevel(HDC dc, const TRect& R);
  // The three-pixel frame in the control's non-client area, through its
  // window DC: the section's border mask when it has one (which also cuts
  // the window region), otherwise a frame in the face colour with the bevel.
  // A memo whose skinned bars cover its own, and a list box that scrolls
  // sideways, first get a face-colour ground where their bars lie.
  void PaintBorder();
  // The same onto any context whose origin is the control's top-left corner
  // (tests, off-screen pictures).
  void PaintBorderTo(HDC dc);

  // The client and the frame: the frame lies outside the client area.
  void Invalidate() override;
  bool ResolveShadow(TqShadowLook& s) const override;
  void UpdateRegion() override;
  bool HandleMessage(TMessage& m) override;
  // The face, the frame's bevel and border mask of a state, from the section
  // (its selection keys while hot) or from Painting and Selection.
  TqStyleLook ResolveLook(bool hot) const override;

 protected:
  bool HasHotVariant() const override { return !EffectiveMode().Empty(); }
  void HandleFocus(bool gained) override;
  // The face colour where a memo's or a list box's bars lie (PaintBorder).
  void PaintScrollGround(HDC dc, TColor face);
  void HandleEditorsManagerMessage(TMessage& m) override;
  int StyleKind() const override { return qskPlain; }

 private:
  // Applies the region cut along the border mask unless the window has that
  // shape already.
  void ApplyBorderRegion(HRGN rgn);
  std::unique_ptr<TqEditorPainting> FPainting;
  std::unique_ptr<TqEditorSelection> FSelection;
};

class TqCustomStyle;
class TqStyleCaption;

// The label a caption creates, owned by the control: it tells the caption
// when something else (its parent going first) frees it.
class TqCaptionLabel : public TLabel {
  VELMORA_CLASS(TqCaptionLabel, TLabel)
 public:
  TqCaptionLabel(TComponent* owner, TqStyleCaption* caption) : TLabel(owner), FCaption(caption) {}
  explicit TqCaptionLabel(TComponent* owner) : TLabel(owner) {}
  ~TqCaptionLabel() override;
  void ForgetCaption() { FCaption = nullptr; }

 private:
  TqStyleCaption* FCaption = nullptr;
};

// The caption label an editor may show beside itself.
class TqStyleCaption : public TPersistent {
  VELMORA_CLASS(TqStyleCaption, TPersistent)
 public:
  explicit TqStyleCaption(TqCustomStyle* owner);
  ~TqStyleCaption() override;
  TqCaptionLayout Layout() const { return FLayout; }
  void SetLayout(TqCaptionLayout v);
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int v);
  TFont* Font() const { return FFont.get(); }
  void SetFont(const TFont* v);
  const String& Text() const { return FText; }
  void SetText(const String& v);
  bool Active() const { return FActive; }
  void SetActive(bool v);

  // The label while active (owned by the control).
  TLabel* Label() const { return FLabel; }
  // The label was freed by someone else.
  void LabelGone(TqCaptionLabel* label);
  // Places the label beside the control by Layout.
  void Place();
  // The label follows the control's visibility and enabled state.
  void FollowControl();
  void Assign(const TPersistent* Source) override;

 private:
  void CreateLabel();
  void FreeLabel();
  TqCustomStyle* FOwner;
  TqCaptionLayout FLayout = sclLeft;
  int FMaxWidth = 0;
  std::unique_ptr<TFont> FFont;
  String FText;
  bool FActive = false;
  TqCaptionLabel* FLabel = nullptr;
};

class TqCustomStyle : public TqEditorStyle {
  VELMORA_CLASS(TqCustomStyle, TqEditorStyle)
 public:
  explicit TqCustomStyle(TControl* control, int kindCode = kind::None);
  ~TqCustomStyle() override;

  TqStyleCaption* Caption() const { return FCaption.get(); }
  const String& KeysNextControl() const { return FKeysNext; }
  void SetKeysNextControl(const String& v) { FKeysNext = v; }
  const String& KeysPrevControl() const { return FKeysPrev; }
  void SetKeysPrevControl(const String& v) { FKeysPrev = v; }

  TModeSelection EffectiveMode() const override { return Selection()->Mode(); }
  // The control routes its key-down event here: a key of KeysNextControl or
  // KeysPrevControl moves the focus in the form's tab order and is swallowed
  // (Key = 0). Ignored with Shift, Ctrl or Alt, or while dropped down.
  void KeyDown(int& Key, TShiftState Shift);

  bool HandleMessage(TMessage& m) override;

 protected:
  int StyleKind() const override { return qskCustom; }

 private:
  std::unique_ptr<TqStyleCaption> FCaption;
  String FKeysNext;
  String FKeysPrev;
};

class TqLook : public TqCustomStyle {
  VELMORA_CLASS(TqLook, TqCustomStyle)
 public:
  explicit TqLook(TControl* control, int kindCode = kind::None) : TqCustomStyle(control, kindCode) {}

 protected:
  int StyleKind() const override { return qskFull; }
};

}  // namespace velmora
