// Packing a skin folder as an internal skin.
#include "skin/qSkinPack.h"

#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/streaming/FormData.h"
#include "skin/qSkinFolders.h"

namespace velmora {

// Publishes InternalSkins under the manager's property name.
class TqPackedSkinHolder : public TComponent {
  // This class name appears in the written form text, where PackFolderSkinToFormData replaces it;
  // a rename here must be made there too.
  VELMORA_CLASS(TqPackedSkinHolder, TComponent)
 public:
  explicit TqPackedSkinHolder(TComponent* AOwner)
      : TComponent(AOwner), FSkins(std::make_unique<TqStoredSkins>(this)) {
    FSkins->SetPropName("InternalSkins");
  }
  TqStoredSkins* InternalSkins() const { return FSkins.get(); }
  // Assigns into the existing collection, so a pointer obtained from InternalSkins stays valid.
  void SetInternalSkins(TqStoredSkins* Value) { FSkins->Assign(Value); }

 private:
  std::unique_ptr<TqStoredSkins> FSkins;
};

VELMORA_REGISTER_CLASS(TqPackedSkinHolder,
                       Publish::Object("InternalSkins", &TqPackedSkinHolder::InternalSkins,
                                       &TqPackedSkinHolder::SetInternalSkins))

namespace {

// Copies a row that is already resolved; a setting added to both types must be added here too, or
// packed skins silently lack it.
void FillGeneral(const TqGeneralData& row, TqSkinGeneral& g) {
  g.SetSectionName(row.SectionName);
  g.SetParentClassName(row.ParentClassName);
  g.SetPaintingColor(row.PaintingColor);
  g.SetPaintingBevel(row.PaintingBevel);
  g.SetPaintingBevelWidth(row.PaintingBevelWidth);
  g.SetShadowBlur(row.ShadowBlur);
  g.SetShadowColor(row.ShadowColor);
  g.SetShadowEnabled(row.ShadowEnabled);
  g.SetReservedBoolean(row.ReservedBoolean);
  g.SetShadowOffset(row.ShadowOffset);
  g.SetShadowTransparency(row.ShadowTransparency);
  g.SetFontColor(FontColorText(row.FontColor, row.TCLeft, row.TCTop, row.TCRight, row.TCBottom));
  g.SetHotFontColor(
      FontColorText(row.HotFontColor, row.HotTCLeft, row.HotTCTop, row.HotTCRight, row.HotTCBottom));
  g.SetPaintingTransparency(row.PaintingTransparency);
  g.SetGradientPercent(row.GradientPercent);
  g.SetGradientData(row.GradientData);
  g.SetImagePercent(row.ImagePercent);
  g.SetShowFocus(row.ShowFocus);
  g.SetFadingEnabled(row.FadingEnabled);
  g.SetFadingIntervalIn(row.FadingIntervalIn);
  g.SetFadingIntervalOut(row.FadingIntervalOut);
  g.SetFadingIterations(row.FadingIterations);
  g.SetHotPaintingColor(row.HotPaintingColor);
  g.SetHotPaintingTransparency(row.HotPaintingTransparency);
  g.SetHotPaintingBevel(row.HotPaintingBevel);
  g.SetHotPaintingBevelWidth(row.HotPaintingBevelWidth);
  g.SetHotGradientPercent(row.HotGradientPercent);
  g.SetHotGradientData(row.HotGradientData);
  g.SetHotImagePercent(row.HotImagePercent);
  g.SetPaintingColorBorderTop(row.PaintingColorBorderTop);
  g.SetPaintingColorBorderBottom(row.PaintingColorBorderBottom);
  g.SetSelectionBorderBevel(row.SelectionBorderBevel);
  g.SetSelectionBorderWidth(row.SelectionBorderWidth);
  g.SetSelectionColor(row.SelectionColor);
}

// The file name an image came from: the value of its key.
String ImageFileName(const TMemIniFile& ini, const String& section, const String& key) {
  return ExtractFileName(ini.ReadString(section, key, ""));
}

}  // namespace

// Decimal numbers parted by single spaces, in the order of the parameters: 255, 0, 1, 2, 3 gives
// "255 0 1 2 3".
String FontColorText(TColor color, TColor left, TColor top, TColor right, TColor bottom) {
  return IntToStr(color) + " " + IntToStr(left) + " " + IntToStr(top) + " " + IntToStr(right) + " " +
         IntToStr(bottom);
}

// All three lists are loaded before skin is touched, so a loader that raises leaves it as it was.
// The collections are then cleared and refilled, which drops whatever a reused skin held.
void PackFolderSkin(const TMemIniFile& ini, const String& skinPath, const String& name, TqStoredSkin& skin) {
  TqMaskArray masks;
  TqPatternArray patterns;
  TqGeneralDataArray rows;
  LoadFolderMasks(ini, skinPath, masks);
  LoadFolderPatterns(ini, skinPath, patterns);
  LoadFolderGenerals(ini, rows);

  skin.SetName(name);
  skin.GeneralData()->Clear();
  skin.Images()->Clear();
  skin.Patterns()->Clear();
  for (const TqGeneralData& row : rows) FillGeneral(row, *skin.GeneralData()->Add());
  // The lists hold upper-case names; the option file gives the names as written.
  std::size_t m = 0, p = 0;
  // One pass over the file pairs its names with the loaded lists. The cursors m and p advance only
  // on a match, so both lists must be in the order of this loop. With masks for keys A and C and a
  // file holding A, B, C, the cursor waits at C while B passes; an entry out of order would hold
  // up those behind it.
  for (const String& section : ini.SectionNames()) {
    for (const String& key : ini.KeyNames(section)) {
      const String value = ini.ReadString(section, key, "");
      const String upperSection = SkinUpperCase(section), upperKey = SkinUpperCase(key);
      if (m < masks.size() && masks[m].SectionName == upperSection && masks[m].PropertyName == upperKey &&
          NamesBitmap(value)) {
        TqSkinImage& img = *skin.Images()->Add();
        img.SetSectionName(section);
        img.SetPropertyName(key);
        img.SetName(ImageFileName(ini, section, key));
        // The mask list keeps ownership of the bitmap; moving the cursor here makes the following
        // keys compare with the next mask.
        img.SetImage(masks[m++].Bmp.get());
      }
      if (p < patterns.size() && patterns[p].SectionName == upperSection &&
          patterns[p].PropertyName == upperKey && NamesJpeg(value)) {
        TqSkinPattern& pat = *skin.Patterns()->Add();
        pat.SetSectionName(section);
        pat.SetPropertyName(key);
        pat.SetName(ImageFileName(ini, section, key));
        pat.SetImage(patterns[p++].Img.get());
      }
    }
  }
}

// Packs into a temporary holder, writes that as form text and then changes the class named in its
// header.
String PackFolderSkinToFormData(const String& skinFolder, const String& name) {
  const String folder = IncludeTrailingPathDelimiter(skinFolder);
  // The file name is matched in any case, so the path found here is the one used from now on.
  const String optionFile = FindFileIgnoringCase(folder + "Options.dat");
  if (optionFile.empty() || !FileExists(optionFile))
    throw EFOpenError("No Options.dat in the skin folder " + skinFolder);
  TMemIniFile ini(optionFile);
  // Has no owner, since the holder lives on the stack and an owner would delete it a second time.
  TqPackedSkinHolder holder(nullptr);
  holder.SetName("qSkinManager1");
  // ExtractFilePath keeps the trailing separator that PackFolderSkin needs in skinPath.
  PackFolderSkin(ini, ExtractFilePath(optionFile), name, *holder.InternalSkins()->Add());
  // Written as the manager's data; the holder only stands in for it, so no
  // second manager is ever made.
  String text = WriteComponentToText(&holder);
  // Must agree with the component name set above and the holder's class name.
  const String written = "qSkinManager1: TqPackedSkinHolder";
  // Only the first match is replaced, which is the object's header; the same words inside a skin's
  // texts stay. Without a match the text is returned unchanged.
  const std::size_t at = text.find(written);
  if (at != String::npos) text.replace(at, written.size(), "qSkinManager1: TqSkinManager");
  return text;
}

}  // namespace velmora
