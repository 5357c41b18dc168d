// Internal skins: the stored-skin collections and their published properties.
#include "skin/qMaskDataStored.h"

#include "platform/base/Properties.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora {

namespace {

// "Name (SECTION.PROPERTY)" for the designer's item lists.
std::string ImageDisplayName(const String& name, const String& section, const String& property,
                             const std::string& fallback) {
  // The fallback is used only when name and section are both empty; a property on its own does not
  // prevent it. Name "a.bmp", section "EDIT" and property "GLYPHMASK" give "a.bmp
  // (EDIT.GLYPHMASK)", while an empty name with a section gives a text that starts with the space
  // before the bracket.
  if (name.empty() && section.empty()) return fallback;
  return name + " (" + section + "." + property + ")";
}

}  // namespace

TqSkinGeneral::TqSkinGeneral(TCollection* Collection) : TCollectionItem(Collection) {}

std::string TqSkinGeneral::DisplayName() const {
  return FSectionName.empty() ? TCollectionItem::DisplayName() : FSectionName;
}

// The bitmap is created with the item and only ever replaced by another one, so Image() is not
// null; LoadMaskTableFromSkin dereferences it without a test.
TqSkinImage::TqSkinImage(TCollection* Collection)
    : TCollectionItem(Collection), FImage(std::make_unique<TBitmap>()) {}

// Defined here because the header only forward-declares TBitmap, and unique_ptr needs the complete
// type to delete it.
TqSkinImage::~TqSkinImage() = default;

void TqSkinImage::SetImage(TBitmap* Value) {
  // Passing the item's own Image() back in is a no-op, which also makes assigning an item to
  // itself harmless.
  if (Value == FImage.get()) return;
  // A real picture is copied into the existing bitmap, so pointers obtained from Image() stay
  // valid. Null swaps in a new empty bitmap and destroys the old one, which leaves such pointers
  // dangling.
  if (Value)
    FImage->Assign(*Value);
  else
    FImage = std::make_unique<TBitmap>();
}

void TqSkinImage::Assign(const TPersistent* Source) {
  // The cast yields null for a null Source or one of another class, and both cases go on to the
  // inherited Assign.
  if (const auto* src = dynamic_cast<const TqSkinImage*>(Source)) {
    FSectionName = src->FSectionName;
    FName = src->FName;
    FPropertyName = src->FPropertyName;
    SetImage(src->FImage.get());
    return;
  }
  TCollectionItem::Assign(Source);
}

std::string TqSkinImage::DisplayName() const {
  return ImageDisplayName(FName, FSectionName, FPropertyName, TCollectionItem::DisplayName());
}

TqSkinPattern::TqSkinPattern(TCollection* Collection)
    : TCollectionItem(Collection), FImage(std::make_unique<TJPEGImage>()) {}

TqSkinPattern::~TqSkinPattern() = default;

// Same contract as TqSkinImage::SetImage: the caller keeps Value, and null leaves an empty JPEG
// object rather than a null pointer, as LoadPatternTableFromSkin relies on.
void TqSkinPattern::SetImage(TJPEGImage* Value) {
  if (Value == FImage.get()) return;
  if (Value)
    FImage->Assign(Value);
  else
    FImage = std::make_unique<TJPEGImage>();
}

void TqSkinPattern::Assign(const TPersistent* Source) {
  if (const auto* src = dynamic_cast<const TqSkinPattern*>(Source)) {
    FSectionName = src->FSectionName;
    FName = src->FName;
    FPropertyName = src->FPropertyName;
    SetImage(src->FImage.get());
    return;
  }
  TCollectionItem::Assign(Source);
}

std::string TqSkinPattern::DisplayName() const {
  return ImageDisplayName(FName, FSectionName, FPropertyName, TCollectionItem::DisplayName());
}

TqSkinGenerals::TqSkinGenerals(TPersistent* AOwner) : TCollectionOf(AOwner) {}
TqSkinImages::TqSkinImages(TPersistent* AOwner) : TCollectionOf(AOwner) {}
TqSkinPatterns::TqSkinPatterns(TPersistent* AOwner) : TCollectionOf(AOwner) {}
TqStoredSkins::TqStoredSkins(TPersistent* AOwner) : TCollectionOf(AOwner) {}

// The three collections exist from construction on and are never replaced, so their getters do not
// return null and the table loaders can dereference them directly.
TqStoredSkin::TqStoredSkin(TCollection* Collection)
    : TCollectionItem(Collection),
      FGeneralData(std::make_unique<TqSkinGenerals>(this)),
      FImages(std::make_unique<TqSkinImages>(this)),
      FPatterns(std::make_unique<TqSkinPatterns>(this)) {
  // These names match the property names under which TqStoredSkin publishes the collections below;
  // keep both in step when renaming.
  FGeneralData->SetPropName("GeneralData");
  FImages->SetPropName("Images");
  FPatterns->SetPropName("Patterns");
}

TqStoredSkin::~TqStoredSkin() = default;

void TqStoredSkin::SetName(const String& Value) {
  if (Value != FName) FName = Value;
}

// Copies into the owned collection, so Value stays with the caller and the pointer given out by
// GeneralData() does not change. The comparison keeps the collection from being assigned to
// itself.
void TqStoredSkin::SetGeneralData(TqSkinGenerals* Value) {
  if (Value != FGeneralData.get()) FGeneralData->Assign(Value);
}

void TqStoredSkin::SetImages(TqSkinImages* Value) {
  if (Value != FImages.get()) FImages->Assign(Value);
}

void TqStoredSkin::SetPatterns(TqSkinPatterns* Value) {
  if (Value != FPatterns.get()) FPatterns->Assign(Value);
}

// Makes a deep copy by way of the setters: the name and the contents of all three collections are
// taken over, and nothing is shared with the source afterwards.
void TqStoredSkin::Assign(const TPersistent* Source) {
  if (const auto* src = dynamic_cast<const TqStoredSkin*>(Source)) {
    if (src == this) return;
    SetName(src->FName);
    SetGeneralData(src->FGeneralData.get());
    SetImages(src->FImages.get());
    SetPatterns(src->FPatterns.get());
    return;
  }
  TCollectionItem::Assign(Source);
}

std::string TqStoredSkin::DisplayName() const {
  return FName.empty() ? TCollectionItem::DisplayName() : FName;
}

// Publish entries of the section settings: no declared defaults, so every
// value is written (texts only when not empty).
#define VELMORA_PUBLISH_String(Type, Prop) \
  Publish::String(#Prop, &TqSkinGeneral::Prop, &TqSkinGeneral::Set##Prop),
// For example, X(Integer, int, ShadowBlur) becomes Publish::Integer("ShadowBlur",
// &TqSkinGeneral::ShadowBlur, &TqSkinGeneral::SetShadowBlur, 0).NoDefault() with a trailing comma
// that separates it from the next entry.
#define VELMORA_PUBLISH_Integer(Type, Prop) \
  Publish::Integer(#Prop, &TqSkinGeneral::Prop, &TqSkinGeneral::Set##Prop, 0).NoDefault(),
#define VELMORA_PUBLISH_Bool(Type, Prop) \
  Publish::Bool(#Prop, &TqSkinGeneral::Prop, &TqSkinGeneral::Set##Prop, false).NoDefault(),
#define VELMORA_PUBLISH_Color(Type, Prop) \
  Publish::Color(#Prop, &TqSkinGeneral::Prop, &TqSkinGeneral::Set##Prop, 0).NoDefault(),
// The one kind that uses Type: Type{} supplies the zero value of the particular enum.
#define VELMORA_PUBLISH_Enum(Type, Prop) \
  Publish::Enum(#Prop, &TqSkinGeneral::Prop, &TqSkinGeneral::Set##Prop, Type{}).NoDefault(),
// Pastes the kind word onto the prefix to pick one of the macros above, so a new kind in the
// property list needs a macro of its own here.
#define VELMORA_PUBLISH_GENERAL(Kind, Type, Prop) VELMORA_PUBLISH_##Kind(Type, Prop)

// The list that generates the fields and accessors in the header also generates these entries, so
// a setting added there is published in list order without further work. It reaches GeneralTable
// only if CopyGeneral copies it too; ShadowDontUse and Name, for instance, are published but not
// copied.
VELMORA_REGISTER_CLASS(TqSkinGeneral, VELMORA_SKIN_GENERAL_PROPERTIES(VELMORA_PUBLISH_GENERAL))

#undef VELMORA_PUBLISH_GENERAL
#undef VELMORA_PUBLISH_Enum
#undef VELMORA_PUBLISH_Color
#undef VELMORA_PUBLISH_Bool
#undef VELMORA_PUBLISH_Integer
#undef VELMORA_PUBLISH_String

VELMORA_REGISTER_CLASS(
    TqSkinImage, Publish::String("SectionName", &TqSkinImage::SectionName, &TqSkinImage::SetSectionName),
    Publish::Object("Image", &TqSkinImage::Image, &TqSkinImage::SetImage),
    Publish::String("Name", &TqSkinImage::Name, &TqSkinImage::SetName),
    Publish::String("PropertyName", &TqSkinImage::PropertyName, &TqSkinImage::SetPropertyName))

VELMORA_REGISTER_CLASS(TqSkinPattern,
                       Publish::String("SectionName", &TqSkinPattern::SectionName,
                                       &TqSkinPattern::SetSectionName),
                       Publish::Object("Image", &TqSkinPattern::Image, &TqSkinPattern::SetImage),
                       Publish::String("Name", &TqSkinPattern::Name, &TqSkinPattern::SetName),
                       Publish::String("PropertyName", &TqSkinPattern::PropertyName,
                                       &TqSkinPattern::SetPropertyName))

VELMORA_REGISTER_CLASS(TqStoredSkin, Publish::String("Name", &TqStoredSkin::Name, &TqStoredSkin::SetName),
                       Publish::Object("GeneralData", &TqStoredSkin::GeneralData,
                                       &TqStoredSkin::SetGeneralData),
                       Publish::Object("Images", &TqStoredSkin::Images, &TqStoredSkin::SetImages),
                       Publish::Object("Patterns", &TqStoredSkin::Patterns, &TqStoredSkin::SetPatterns))

VELMORA_REGISTER_CLASS(TqSkinGenerals)
VELMORA_REGISTER_CLASS(TqSkinImages)
VELMORA_REGISTER_CLASS(TqSkinPatterns)
VELMORA_REGISTER_CLASS(TqStoredSkins)

// Referring to the class records links this object file, whose registrars
// then run at start-up.
void RegisterStoredSkinClasses() {
  // Only the StaticClass() calls matter; the cast to void just marks the loop variable as used.
  for (TClass cls : {TqSkinGeneral::StaticClass(), TqSkinImage::StaticClass(), TqSkinPattern::StaticClass(),
                     TqStoredSkin::StaticClass(), TqSkinGenerals::StaticClass(), TqSkinImages::StaticClass(),
                     TqSkinPatterns::StaticClass(), TqStoredSkins::StaticClass()})
    (void)cls;
}

}  // namespace velmora
