#pragma once
// The editor branch of the style family: edits, memos, list boxes, combo
// boxes and check controls. The face is one flat colour, the border a thin
// frame in the non-client area; a focused editor may show a selection colour
// and a selection border. TqLook is the class behind their qLook property.
#include <memory>

#include "core/qLookUtil.h"
#include "platform/controls/TControl.h"

namespace velmora {

class TLabel;
class TFont;

// The face of an editor style.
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

// An editor's bevel, resolved: edge colours (RGB), kind and width.
struct TqEditorBevelLook {
  TqEditorBevel Bevel = ebNone;
  int Width = 0;
  TColor Top = 0;
  TColor Bottom = 0;
  bool Soft = false;
  TColor Base = 0;           // the face the soft corners blend toward
  bool SunkenFrame = false;  // the classic sunken frame is added
};

// Draws an editor bevel into R of the context: ebRaised light top and left,
// dark bottom and right; ebLowered the reverse; ebAsTopBorder all edges
// light; ebAsBottomBorder all dark; then the sunken frame when asked.
void PaintEditorBevel(HDC dc, const TRect& R, const TqEditorBevelLook& look) noexcept;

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
  // The face colour (RGB): the selection colour while hot with msColor.
  TColor FaceColor() const;
  // The bevel for the current state, resolved.
  TqEditorBevelLook ResolveBevel() const;
  void PaintBevel(HDC dc, const TRect& R);
  // The three-pixel frame on the window DC (a border mask when the section
  // has one, otherwise a face-colour frame with the bevel).
  void PaintBorder();
  // The same onto any context of the control's size (tests, off-screen).
  void PaintBorderTo(HDC dc);

  bool ResolveShadow(TqShadowLook& s) const override;
  void UpdateRegion() override;
  bool HandleMessage(TMessage& m) override;

 protected:
  TqStyleLook OwnLook(bool hot) const override;
  void HandleFocus(bool gained) override;
  // The face colour under a memo's scroll bars (and a list box's sideways bar).
  void PaintScrollGround(HDC dc, TColor face);
  void HandleEditorsManagerMessage(TMessage& m) override;
  int StyleKind() const override { return qskPlain; }

 private:
  std::unique_ptr<TqEditorPainting> FPainting;
  std::unique_ptr<TqEditorSelection> FSelection;
};

class TqCustomStyle;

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
  TLabel* FLabel = nullptr;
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
