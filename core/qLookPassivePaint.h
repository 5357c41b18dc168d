#pragma once
// The passive paint styles: the look of components that are not controls
// themselves (a form's skin provider, the hint manager, the menu manager).
// A passive paint style holds a face (colour, border colours, bevel,
// transparency), a background (image and gradient shares) and a drop
// shadow, binds to a skin section, and answers the skin and manager
// messages on behalf of the component that owns it.
//
// How an owner uses one:
//
//   FStyle = std::make_unique<TqPassivePaintStyle>(this, kOwnerKind);
//   FStyle->SetSkinSection("FORM");           // resolved on QM_SKINCHANGED
//   FStyle->OnChange = [this](TObject*) { ... repaint ... };
//   // every broadcast the owner receives goes to the style first:
//   FStyle->HandleMessage(m);                 // then the owner's own work
//   // painting:
//   FStyle->CacheBmp()->SetSize(w, h);
//   FStyle->PaintBackground(FStyle->CacheBmp(), Rect(0, 0, w, h));
//   int close = FStyle->FindImage("BICONCLOSE");   // a mask table index or -1
//
// The style keeps the look of its own properties resolved (Look(), and
// HotLook() for a TqHotPaintStyle) until one of them changes; each change
// then raises OnChange. It never invalidates anything itself: what a change
// means to the screen is the owner's business.
#include <memory>
#include <string_view>

#include "core/qLookActive.h"

namespace velmora {

class TComponent;

// The drop shadow of a passive paint style (its owner paints it).
class TqPassiveShadow : public TPersistent {
  VELMORA_CLASS(TqPassiveShadow, TPersistent)
 public:
  explicit TqPassiveShadow(IqLookOwner* owner) : FOwner(owner) {}
  TPercent Transparency() const { return FTransparency; }
  void SetTransparency(TPercent v);  // kept in 0..100
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  int Offset() const { return FOffset; }
  void SetOffset(int v);
  int Blur() const { return FBlur; }
  void SetBlur(int v);
  // Takes a controls manager's settings.
  void AssignManager(const TqManagerShadowSettings& m);
  void Assign(const TPersistent* Source) override;

 private:
  void Changed();
  IqLookOwner* FOwner;
  TPercent FTransparency = 50;
  bool FEnabled = true;
  TColor FColor = clBlack;
  int FOffset = 10;
  int FBlur = 6;
};

// The face of a passive paint style.
class TqPassivePainting : public TPersistent {
  VELMORA_CLASS(TqPassivePainting, TPersistent)
 public:
  explicit TqPassivePainting(IqLookOwner* owner) : FOwner(owner) {}
  TqControlBevel Bevel() const { return FBevel; }
  void SetBevel(TqControlBevel v);
  // Percent of what lies under the owner showing through (the owner blends).
  int Transparency() const { return FTransparency; }
  void SetTransparency(int v);
  TColor ColorBorderTop() const { return FColorBorderTop; }
  void SetColorBorderTop(TColor v);
  TColor ColorBorderBottom() const { return FColorBorderBottom; }
  void SetColorBorderBottom(TColor v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  void Assign(const TPersistent* Source) override;

 private:
  void Changed();
  IqLookOwner* FOwner;
  TqControlBevel FBevel = cbRaisedSoft;
  int FTransparency = 50;
  TColor FColorBorderTop = 16777215;
  TColor FColorBorderBottom = 0;
  TColor FColor = clMenu;
};

class TqPassivePaintStyle : public TPersistent, public IqLookOwner {
  VELMORA_CLASS(TqPassivePaintStyle, TPersistent)
 public:
  // owner: the component painted for (not owned); ownerKind: its tag, a
  // kind code of its own (the provider, the hint and the menu manager each
  // have one; a tag in ContainerKinds also paints the owner's children's
  // shadows).
  TqPassivePaintStyle(TComponent* owner, int ownerKind);
  ~TqPassivePaintStyle() override;
  TqPassivePaintStyle(const TqPassivePaintStyle&) = delete;
  TqPassivePaintStyle& operator=(const TqPassivePaintStyle&) = delete;

  // ---- published
  TqBackground* Background() const { return FBackground.get(); }
  TqPassiveShadow* Shadow() const { return FShadow.get(); }
  TqPassivePainting* Painting() const { return FPainting.get(); }
  // The group of the manager messages the style follows (21 always reaches
  // it, and the skin manager's group 0 too).
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v) { FGroupIndex = v; }
  // Stored only: looked up again on the next QM_SKINCHANGED.
  const String& SkinSection() const { return FSkinSection; }
  void SetSkinSection(const String& v) { FSkinSection = v; }

  // ---- runtime
  TComponent* OwnerComponent() const { return FOwner; }
  int KindCode = kind::None;  // the owner tag
  int SkinIndex = -1;         // the section's row, -1 = none
  int BorderIndex = -1;       // its "BORDERSMASK" (FindImage), -1 = none
  // The owner's picture: 24 bits per pixel, empty until the owner sizes it.
  TBitmap* CacheBmp() const { return FCacheBmp.get(); }
  // Raised after every change of a published value (the style itself).
  TNotifyEvent OnChange;

  // The mask table index of an image of the style's section: the first
  // entry of that key for the section itself, else for the section its row
  // names as ParentClassName (one level only); -1 while the skin data is
  // inactive, without a section name, or when nothing matches.
  int FindImage(std::string_view property) const;
  // The face from the style's own properties only (image share tiled,
  // gradient share over it, the colour over the rest of the hundred) into
  // R of B; then, for an owner tag in ContainerKinds, the drop shadows of
  // the owner's child controls.
  void PaintBackground(TBitmap* B, const TRect& R);
  // The look of the own properties, kept until one of them changes.
  const TqStyleLook& Look() const { return KeptLook(false).Look(); }

  // Every pack message the owner receives goes here first. True when the
  // message is one of the style's (the owner may still act on it):
  // QM_QUERYSTYLE (answered with the style), the skin messages (0xA401..
  // 0xA414) of its group, of group 0 or 21, the controls-manager messages
  // (painting colour, background picture, shadow, assign) of its group or 21.
  bool HandleMessage(TMessage& m);

  void SubObjectChanged() override;

 protected:
  TPersistent* GetOwner() const override;
  virtual int StyleKind() const { return qskPlain; }
  // The look of the style's own properties: normal, or hot (see TqHotPaintStyle).
  virtual TqStyleLook OwnLook(bool hot) const;
  TqKeptLook& KeptLook(bool hot) const;

 private:
  void HandleSkinMessage(const TMessage& m);
  void HandleManagerMessage(const TMessage& m);
  TComponent* FOwner;
  std::unique_ptr<TqBackground> FBackground;
  std::unique_ptr<TqPassiveShadow> FShadow;
  std::unique_ptr<TqPassivePainting> FPainting;
  std::unique_ptr<TBitmap> FCacheBmp;
  mutable TqKeptLookRef FKept[2];  // normal, hot
  int FGroupIndex = 0;
  String FSkinSection;
};

// A passive paint style with a hot face: the selected items of menus.
class TqHotPaintStyle : public TqPassivePaintStyle {
  VELMORA_CLASS(TqHotPaintStyle, TqPassivePaintStyle)
 public:
  TqHotPaintStyle(TComponent* owner, int ownerKind);
  ~TqHotPaintStyle() override;

  TqHotStyle* HotStyle() const { return FHotStyle.get(); }
  // The hot look: HotPainting's colour, bevel and transparency over
  // HotBackground's shares (a hot image share without a picture leaves the
  // face as it was).
  const TqStyleLook& HotLook() const { return KeptLook(true).Look(); }
  // The hot face into R of B.
  void PaintHotBackground(TBitmap* B, const TRect& R);

 protected:
  int StyleKind() const override { return qskHotPaint; }
  TqStyleLook OwnLook(bool hot) const override;

 private:
  std::unique_ptr<TqHotStyle> FHotStyle;
};

}  // namespace velmora
