#pragma once
// The paint styles without a hot face: TqPaintStyle (a face colour,
// bevel and transparency) and TqPassiveBGStyle (plus a background image and
// gradient), with their published sub-objects.
#include <memory>

#include "core/qLookUtil.h"
#include "platform/base/MadeOnUse.h"
#include "platform/graphics/TPicture.h"

namespace velmora {

class TComponent;
class TqPaintStyle;

// The face of a paint style.
class TqPainting : public TPersistent {
  VELMORA_CLASS(TqPainting, TPersistent)
 public:
  explicit TqPainting(TqGenStyle* owner) : FOwner(owner) {}
  TqControlBevel Bevel() const { return FBevel; }
  void SetBevel(TqControlBevel v);
  int Transparency() const { return FTransparency; }
  void SetTransparency(int v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool v);
  // Copies the parent's colour (ParentColor stays set) and tells the owner.
  void FollowParentColor();
  // Copies the parent's colour without telling anyone; false without a parent.
  bool CopyParentColor();
  void Assign(const TPersistent* Source) override;

 private:
  TqGenStyle* FOwner;
  TqControlBevel FBevel = cbRaisedSoft;
  int FTransparency = 0;
  TColor FColor = 13288119;
  bool FParentColor = true;
};

class TqHotBackground;

// What the image and the gradient of a background share: a percentage kept
// together with the sibling's within 100.
class TqBGAddon : public TPersistent {
  VELMORA_CLASS(TqBGAddon, TPersistent)
 public:
  TqBGAddon(TqHotBackground* background, TPercent percent) : FBackground(background), FPercent(percent) {}
  TPercent Percent() const { return FPercent; }
  // Lowers the sibling's share to 100 - v when the two would exceed 100.
  void SetPercent(TPercent v);

 protected:
  void Changed();
  TqHotBackground* FBackground;
  TPercent FPercent;
};

class TqBGImage : public TqBGAddon {
  VELMORA_CLASS(TqBGImage, TqBGAddon)
 public:
  explicit TqBGImage(TqHotBackground* background);
  ~TqBGImage() override;
  // The picture, made on first use.
  TPicture* Image() const;
  // The picture's graphic, null without one (makes no picture).
  TGraphic* Graphic() const { return FImage ? FImage->Graphic() : nullptr; }
  void SetImage(const TPicture* v);
  const String& ImageName() const { return FImageName; }
  // Loads the picture from the file (a missing or broken file clears it).
  void SetImageName(const String& v);
  void Assign(const TPersistent* Source) override;

 private:
  mutable std::unique_ptr<TPicture> FImage;
  String FImageName;
};

class TqBGGradient : public TqBGAddon {
  VELMORA_CLASS(TqBGGradient, TqBGAddon)
 public:
  explicit TqBGGradient(TqHotBackground* background) : TqBGAddon(background, 70) {}
  const TqGradientData& Data() const { return FData; }
  // Parsed at once; a text that does not parse leaves an empty gradient.
  void SetData(const TqGradientData& v);
  const TqGradArray& Gradient() const { return FGradient; }
  void Assign(const TPersistent* Source) override;

 private:
  TqGradientData FData;
  TqGradArray FGradient;
};

class TqHotBackground : public TPersistent {
  VELMORA_CLASS(TqHotBackground, TPersistent)
 public:
  explicit TqHotBackground(IqLookOwner* owner);
  ~TqHotBackground() override;
  // Made when first asked for; the Read forms make nothing.
  TqBGImage* Image() const { return FImage.Get(const_cast<TqHotBackground*>(this)); }
  TqBGGradient* Gradient() const { return FGradient.Get(const_cast<TqHotBackground*>(this)); }
  const TqBGImage& ReadImage() const { return FImage.Read(); }
  const TqBGGradient& ReadGradient() const { return FGradient.Read(); }
  IqLookOwner* Owner() const { return FOwner; }
  void Assign(const TPersistent* Source) override;

 private:
  IqLookOwner* FOwner;
  TMadeOnUse<TqBGImage> FImage;
  TMadeOnUse<TqBGGradient> FGradient;
};

class TqBackground : public TqHotBackground {
  VELMORA_CLASS(TqBackground, TqHotBackground)
 public:
  explicit TqBackground(IqLookOwner* owner) : TqHotBackground(owner) {}
  bool ListenMSG() const { return FListenMSG; }
  void SetListenMSG(bool v) { FListenMSG = v; }

 private:
  bool FListenMSG = false;
};

class TqPaintStyle : public TqGenStyle {
  VELMORA_CLASS(TqPaintStyle, TqGenStyle)
 public:
  explicit TqPaintStyle(TControl* control, int kindCode = kind::None);
  ~TqPaintStyle() override;

  // Made when first asked for, with the parent's colour while it follows
  // it; ReadPainting makes nothing (the shared defaults until then).
  TqPainting* Painting() const;
  const TqPainting& ReadPainting() const { return FPainting.Read(); }
  // The face colour: the painting's, or the parent's while no painting is
  // made (a painting not made follows its parent's colour).
  TColor FaceColor() const;
  // Republished with storage of its own: the controls-manager reactions
  // follow it, the skin reactions keep the inherited value.
  int GroupIndex() const { return FPaintGroupIndex; }
  void SetGroupIndex(int v) { FPaintGroupIndex = v; }
  // The controls manager the style follows (none by default; not owned).
  TComponent* Manager = nullptr;

  // The bevel of the current look into R of B: the section's bevel with a
  // section (drawn through DC when given, else B's canvas), the soft bevel
  // of the style's own values otherwise.
  virtual void PaintBevel(TBitmap* B, const TRect& R, HDC DC = nullptr);
  // Follows a controls manager (an IqControlsManagerSource): its shadow and
  // soft corners; a passive-background style also its picture when
  // listening. Anything else is only remembered.
  virtual void AssignManager(TObject* manager);

  bool HandleMessage(TMessage& m) override;

 protected:
  TqStyleLook OwnLook(bool hot) const override;
  void HandleControlsManagerMessage(TMessage& m) override;

 private:
  TMadeOnUse<TqPainting> FPainting;
  int FPaintGroupIndex = 0;
};

class TqPassiveBGStyle : public TqPaintStyle {
  VELMORA_CLASS(TqPassiveBGStyle, TqPaintStyle)
 public:
  explicit TqPassiveBGStyle(TControl* control, int kindCode = kind::None);
  ~TqPassiveBGStyle() override;

  // Made when first asked for; ReadBackground makes nothing.
  TqBackground* Background() const { return FBackground.Get(const_cast<TqPassiveBGStyle*>(this)); }
  const TqBackground& ReadBackground() const { return FBackground.Read(); }

  // The face with transparency over the parent's background into B (the
  // control's size), then, for containers, the shadows of the children.
  virtual void PaintBackground(TBitmap* B);
  // The face and borders painter: PaintBackground, moved one pixel right
  // and down when Shifted (a pressed button), then the look's border mask
  // of State over it nine-slice, cutting the mask's key colour out of Region
  // (null: no region). A face of one colour a row goes down with the mask
  // in one pass, from the rows and the layouts the look keeps. False when
  // the look has no border mask: the face alone is painted, and the caller
  // adds a bevel.
  virtual bool PaintFaceAndBorder(TBitmap* B, int State, bool Shifted, HRGN Region);
  // The background part of a cache rebuild: returns false at once when the
  // cache is clean; otherwise sizes the cache, paints the background into it,
  // updates the region and returns true (the control adds borders, text and
  // glyphs, then CopyToDC clears BGChanged).
  bool PrepareCache();
  void AssignManager(TObject* manager) override;

 protected:
  TqStyleLook OwnLook(bool hot) const override;
  int StyleKind() const override { return qskPassiveBackground; }
  void HandleControlsManagerMessage(TMessage& m) override;

 private:
  TMadeOnUse<TqBackground> FBackground;
};

}  // namespace velmora
