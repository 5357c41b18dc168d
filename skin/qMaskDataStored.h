#pragma once
// Internal skins: skins that travel inside the form data of the skin
// manager (its InternalSkins collection).
//
//   TqStoredSkins                  the manager's InternalSkins
//     TqStoredSkin                 Name + three collections
//       GeneralData: TqSkinGenerals of TqSkinGeneral   one per section
//       Images:      TqSkinImages   of TqSkinImage     bitmaps (BMP data)
//       Patterns:    TqSkinPatterns of TqSkinPattern   JPEG images
//
// Every property is a plain stored value; setting a collection or an image
// copies it into the owned one.
#include <memory>

#include "foundation/qConst.h"
#include "platform/base/TCollection.h"

namespace velmora {

class TBitmap;
class TJPEGImage;

// The settings of one section, in their published order:
// X(publish kind, C++ type, name).
#define VELMORA_SKIN_GENERAL_PROPERTIES(X)     \
  X(String, String, SectionName)               \
  X(String, String, ParentClassName)           \
  X(Color, TColor, PaintingColor)              \
  X(Enum, TqControlBevel, PaintingBevel)       \
  X(Integer, int, PaintingBevelWidth)          \
  X(Integer, int, ShadowBlur)                  \
  X(Color, TColor, ShadowColor)                \
  X(Bool, bool, ShadowDontUse)                 \
  X(Bool, bool, ShadowEnabled)                 \
  X(Bool, bool, ReservedBoolean)               \
  X(Integer, int, ShadowOffset)                \
  X(Integer, int, ShadowTransparency)          \
  X(String, String, FontColor)                 \
  X(String, String, HotFontColor)              \
  X(Integer, int, PaintingTransparency)        \
  X(Integer, int, GradientPercent)             \
  X(String, String, GradientData)              \
  X(Integer, int, ImagePercent)                \
  X(Bool, bool, ShowFocus)                     \
  X(Bool, bool, FadingEnabled)                 \
  X(Integer, int, FadingIntervalIn)            \
  X(Integer, int, FadingIntervalOut)           \
  X(Integer, int, FadingIterations)            \
  X(Color, TColor, HotPaintingColor)           \
  X(Integer, int, HotPaintingTransparency)     \
  X(Enum, TqControlBevel, HotPaintingBevel)    \
  X(Integer, int, HotPaintingBevelWidth)       \
  X(Integer, int, HotGradientPercent)          \
  X(String, String, HotGradientData)           \
  X(Integer, int, HotImagePercent)             \
  X(Color, TColor, PaintingColorBorderTop)     \
  X(Color, TColor, PaintingColorBorderBottom)  \
  X(Enum, TqEditorBevel, SelectionBorderBevel) \
  X(Integer, int, SelectionBorderWidth)        \
  X(Color, TColor, SelectionColor)             \
  X(String, String, Name)

// One section of an internal skin. FontColor and HotFontColor are texts of
// five space-separated integers: the text colour, then the left, top, right
// and bottom contour colours ("0 -1 -1 -1 -1").
class TqSkinGeneral : public TCollectionItem {
  VELMORA_CLASS(TqSkinGeneral, TCollectionItem)
 public:
  explicit TqSkinGeneral(TCollection* Collection);

#define VELMORA_SKIN_GENERAL_ACCESSORS(Kind, Type, Prop) \
  const Type& Prop() const {                             \
    return F##Prop;                                      \
  }                                                      \
  void Set##Prop(const Type& Value) {                    \
    F##Prop = Value;                                     \
  }
  VELMORA_SKIN_GENERAL_PROPERTIES(VELMORA_SKIN_GENERAL_ACCESSORS)
#undef VELMORA_SKIN_GENERAL_ACCESSORS

  std::string DisplayName() const override;

 private:
#define VELMORA_SKIN_GENERAL_FIELD(Kind, Type, Prop) Type F##Prop{};
  VELMORA_SKIN_GENERAL_PROPERTIES(VELMORA_SKIN_GENERAL_FIELD)
#undef VELMORA_SKIN_GENERAL_FIELD
};

// One bitmap of an internal skin.
class TqSkinImage : public TCollectionItem {
  VELMORA_CLASS(TqSkinImage, TCollectionItem)
 public:
  explicit TqSkinImage(TCollection* Collection);
  ~TqSkinImage() override;

  const String& SectionName() const { return FSectionName; }
  void SetSectionName(const String& Value) { FSectionName = Value; }
  TBitmap* Image() const { return FImage.get(); }
  // Copies the picture; nullptr empties the image.
  void SetImage(TBitmap* Value);
  const String& Name() const { return FName; }  // file the image came from
  void SetName(const String& Value) { FName = Value; }
  const String& PropertyName() const { return FPropertyName; }  // its key in the section
  void SetPropertyName(const String& Value) { FPropertyName = Value; }

  void Assign(const TPersistent* Source) override;
  std::string DisplayName() const override;

 private:
  String FSectionName;
  std::unique_ptr<TBitmap> FImage;
  String FName;
  String FPropertyName;
};

// One JPEG image of an internal skin.
class TqSkinPattern : public TCollectionItem {
  VELMORA_CLASS(TqSkinPattern, TCollectionItem)
 public:
  explicit TqSkinPattern(TCollection* Collection);
  ~TqSkinPattern() override;

  const String& SectionName() const { return FSectionName; }
  void SetSectionName(const String& Value) { FSectionName = Value; }
  TJPEGImage* Image() const { return FImage.get(); }
  // Copies the picture; nullptr empties the image.
  void SetImage(TJPEGImage* Value);
  const String& Name() const { return FName; }
  void SetName(const String& Value) { FName = Value; }
  const String& PropertyName() const { return FPropertyName; }
  void SetPropertyName(const String& Value) { FPropertyName = Value; }

  void Assign(const TPersistent* Source) override;
  std::string DisplayName() const override;

 private:
  String FSectionName;
  std::unique_ptr<TJPEGImage> FImage;
  String FName;
  String FPropertyName;
};

class TqSkinGenerals : public TCollectionOf<TqSkinGeneral> {
  VELMORA_CLASS(TqSkinGenerals, TOwnedCollection)
 public:
  explicit TqSkinGenerals(TPersistent* AOwner);
};

class TqSkinImages : public TCollectionOf<TqSkinImage> {
  VELMORA_CLASS(TqSkinImages, TOwnedCollection)
 public:
  explicit TqSkinImages(TPersistent* AOwner);
};

class TqSkinPatterns : public TCollectionOf<TqSkinPattern> {
  VELMORA_CLASS(TqSkinPatterns, TOwnedCollection)
 public:
  explicit TqSkinPatterns(TPersistent* AOwner);
};

// One internal skin: the name users pick and its three collections.
class TqStoredSkin : public TCollectionItem {
  VELMORA_CLASS(TqStoredSkin, TCollectionItem)
 public:
  explicit TqStoredSkin(TCollection* Collection);
  ~TqStoredSkin() override;

  const String& Name() const { return FName; }
  void SetName(const String& Value);
  TqSkinGenerals* GeneralData() const { return FGeneralData.get(); }
  void SetGeneralData(TqSkinGenerals* Value);  // copies
  TqSkinImages* Images() const { return FImages.get(); }
  void SetImages(TqSkinImages* Value);  // copies
  TqSkinPatterns* Patterns() const { return FPatterns.get(); }
  void SetPatterns(TqSkinPatterns* Value);  // copies

  void Assign(const TPersistent* Source) override;
  std::string DisplayName() const override;

 private:
  String FName;
  std::unique_ptr<TqSkinGenerals> FGeneralData;
  std::unique_ptr<TqSkinImages> FImages;
  std::unique_ptr<TqSkinPatterns> FPatterns;
};

// The skin manager's InternalSkins.
class TqStoredSkins : public TCollectionOf<TqStoredSkin> {
  VELMORA_CLASS(TqStoredSkins, TOwnedCollection)
 public:
  explicit TqStoredSkins(TPersistent* AOwner);
};

// Makes sure the stored-skin classes are registered with the class registry
// (a static library may otherwise leave their object file out).
void RegisterStoredSkinClasses();

}  // namespace velmora
