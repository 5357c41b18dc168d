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

TqPackedSkinHolder::TqPackedSkinHolder(TComponent* AOwner)
    : TComponent(AOwner), FSkins(std::make_unique<TqStoredSkins>(this)) {
  FSkins->SetPropName("InternalSkins");
}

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

}  // namespace

// Decimal numbers parted by single spaces, in the order of the parameters: 255, 0, 1, 2, 3 gives
// "255 0 1 2 3".
String FontColorText(TColor color, TColor left, TColor top, TColor right, TColor bottom) {
  return IntToStr(color) + " " + IntToStr(left) + " " + IntToStr(top) + " " + IntToStr(right) + " " +
         IntToStr(bottom);
}

void PackFolderSkin(const TMemIniFile& ini, const String& skinPath, const String& name, TqStoredSkin& skin,
                    const TqPackOptions& options) {
  CheckOptionFileText(ini, skinPath + "Options.dat");
  const TqOptionIndex index(ini);
  TqImageLoadOptions load;
  load.OutsideFolder = options.EmbedOutside;
  load.LeftOut = options.LeftOut;
  TqMaskArray masks;
  TqPatternArray patterns;
  TqGeneralDataArray rows;
  LoadFolderMasks(index, skinPath, masks, load);
  LoadFolderPatterns(index, skinPath, patterns, load);
  LoadFolderGenerals(index, rows);

  skin.SetName(name);
  skin.GeneralData()->Clear();
  skin.Images()->Clear();
  skin.Patterns()->Clear();
  for (const TqGeneralData& row : rows) FillGeneral(row, *skin.GeneralData()->Add());
  // The lists hold upper-case names in file order; the option file gives
  // the names as written.
  std::size_t m = 0, p = 0;
  for (int s = 0; s < ini.SectionCount(); ++s) {
    const String section(ini.SectionNameAt(s)), upperSection = SkinUpperCase(section);
    for (int k = 0; k < ini.KeyCount(s); ++k) {
      const std::string_view value = ini.ValueAt(s, k);
      const bool bitmap = NamesBitmap(value), jpeg = NamesJpeg(value);
      if (!bitmap && !jpeg) continue;
      const String key(ini.KeyNameAt(s, k)), upperKey = SkinUpperCase(key);
      // The file name an image came from: the value of its key.
      const String file = ExtractFileName(value);
      if (bitmap && m < masks.size() && masks[m].SectionName == upperSection &&
          masks[m].PropertyName == upperKey) {
        TqSkinImage& img = *skin.Images()->Add();
        img.SetSectionName(section);
        img.SetPropertyName(key);
        img.SetName(file);
        img.SetImage(masks[m++].Bmp.get());
      }
      if (jpeg && p < patterns.size() && patterns[p].SectionName == upperSection &&
          patterns[p].PropertyName == upperKey) {
        TqSkinPattern& pat = *skin.Patterns()->Add();
        pat.SetSectionName(section);
        pat.SetPropertyName(key);
        pat.SetName(file);
        pat.SetImage(patterns[p++].Img.get());
      }
    }
  }
}

String PackFolderSkinToFormData(const String& skinFolder, const String& name, const TqPackOptions& options) {
  const String folder = IncludeTrailingPathDelimiter(skinFolder);
  const String optionFile = SkinOptionFile(folder);
  if (optionFile.empty()) throw EFOpenError("No Options.dat in the skin folder " + skinFolder);
  TMemIniFile ini(optionFile);
  TqPackedSkinHolder holder(nullptr);
  holder.SetName("qSkinManager1");
  PackFolderSkin(ini, ExtractFilePath(optionFile), name, *holder.InternalSkins()->Add(), options);
  // Written as the manager's data; the holder only stands in for it, so no
  // second manager is ever made.
  String text = WriteComponentToText(&holder);
  const String written = "qSkinManager1: TqPackedSkinHolder";
  const std::size_t at = text.find(written);
  if (at != String::npos) text.replace(at, written.size(), "qSkinManager1: TqSkinManager");
  return text;
}

}  // namespace velmora
