// Loading the tables: the choice between folder and internal skin, and the
// internal branch (the stored skins of the manager's form data).
#include "foundation/qUtils.h"
#include "graphics/qGradient.h"
#include "platform/base/Exceptions.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qMaskData.h"
#include "skin/qMaskDataStored.h"

namespace velmora {

namespace {

const TqCharSet kSpace = TqCharSet::Of(" ");

// A colour text of five space-separated integers: the colour and its left,
// top, right and bottom contours. Each value is stored as soon as it is read,
// so a bad token leaves the values before it in place and the contours from
// it on as the row had them (none); an empty text means black text without
// contours.
void ReadColorText(const String& text, TColor& color, TColor& left, TColor& top, TColor& right,
                   TColor& bottom) {
  if (text.empty()) {
    color = 0;
    left = top = right = bottom = -1;
    return;
  }
  TColor* targets[] = {&color, &left, &top, &right, &bottom};
  for (int i = 0; i < 5; ++i) *targets[i] = StrToInt(TokenAt(i + 1, text, kSpace));
}

// Parses into a fresh array first, so a bad gradient text leaves the row's
// array empty rather than half filled.
void ParseInto(const String& text, TqGradArray& target) {
  TqGradArray parsed;
  ParseGradientData(text, parsed);
  target = std::move(parsed);
}

// Copies one section's settings in the order the format defines. A
// conversion error ends the copy; the row keeps what was copied before it.
void CopyGeneral(const TqSkinGeneral& src, TqGeneralData& row) {
  row.SectionName = src.SectionName();
  row.ParentClassName = src.ParentClassName();
  row.PaintingColor = src.PaintingColor();
  row.PaintingBevel = src.PaintingBevel();
  row.PaintingBevelWidth = src.PaintingBevelWidth();
  row.ShadowBlur = src.ShadowBlur();
  row.ShadowOffset = src.ShadowOffset();
  row.ShadowColor = src.ShadowColor();
  row.ShadowTransparency = src.ShadowTransparency();
  row.ShadowEnabled = src.ShadowEnabled();
  row.ReservedBoolean = src.ReservedBoolean();
  row.PaintingTransparency = src.PaintingTransparency();
  row.GradientPercent = src.GradientPercent();
  row.ImagePercent = src.ImagePercent();

  row.GradientData = src.GradientData();
  ParseInto(row.GradientData, row.GradientArray);

  row.ShowFocus = src.ShowFocus();
  row.FadingEnabled = src.FadingEnabled();
  row.FadingIntervalIn = src.FadingIntervalIn();
  row.FadingIntervalOut = src.FadingIntervalOut();
  row.FadingIterations = src.FadingIterations();
  row.HotPaintingColor = src.HotPaintingColor();
  row.HotPaintingTransparency = src.HotPaintingTransparency();
  row.HotPaintingBevel = src.HotPaintingBevel();
  row.HotPaintingBevelWidth = src.HotPaintingBevelWidth();
  row.HotGradientPercent = src.HotGradientPercent();

  row.HotGradientData = src.HotGradientData();
  ParseInto(row.HotGradientData, row.HotGradientArray);
  row.HotImagePercent = src.HotImagePercent();

  ReadColorText(src.HotFontColor(), row.HotFontColor, row.HotTCLeft, row.HotTCTop, row.HotTCRight,
                row.HotTCBottom);
  ReadColorText(src.FontColor(), row.FontColor, row.TCLeft, row.TCTop, row.TCRight, row.TCBottom);

  row.PaintingColorBorderTop = src.PaintingColorBorderTop();
  row.PaintingColorBorderBottom = src.PaintingColorBorderBottom();
  row.SelectionColor = src.SelectionColor();
  row.SelectionBorderBevel = src.SelectionBorderBevel();
  row.SelectionBorderWidth = src.SelectionBorderWidth();
}

}  // namespace

const TqStoredSkin* FindStoredSkin(const TqStoredSkins& skins, const String& name) {
  for (int i = 0; i < skins.Count(); ++i)
    if (skins.Items(i)->Name() == name) return skins.Items(i);
  return nullptr;
}

void LoadMaskTableFromSkin(const TqStoredSkin& skin) {
  ClearMaskTable();
  const TqSkinImages& images = *skin.Images();
  for (int i = 0; i < images.Count(); ++i) {
    const TqSkinImage& item = *images.Items(i);
    // An image without pixels is dropped, as a folder skin's is.
    if (!item.Image() || item.Image()->Empty()) continue;
    TqMaskData entry;
    entry.Bmp = std::make_unique<TBitmap>();
    entry.Bmp->Assign(*item.Image());
    // The painters read 3-byte pixels; stored pictures of other formats
    // would be misread, so they are widened (without loss) here.
    if (entry.Bmp->PixelFormat() != pf24bit) entry.Bmp->SetPixelFormat(pf24bit);
    entry.SectionName = SkinUpperCase(item.SectionName());
    entry.PropertyName = SkinUpperCase(item.PropertyName());
    entry.TransparentColor = SkinTransparentColor;
    MaskTable.push_back(std::move(entry));
  }
}

void LoadPatternTableFromSkin(const TqStoredSkin& skin) {
  ClearPatternTable();
  const TqSkinPatterns& patterns = *skin.Patterns();
  for (int i = 0; i < patterns.Count(); ++i) {
    const TqSkinPattern& item = *patterns.Items(i);
    TqPatternData entry;
    entry.Img = std::make_unique<TJPEGImage>();
    entry.Img->Assign(item.Image());
    entry.SectionName = SkinUpperCase(item.SectionName());
    entry.PropertyName = SkinUpperCase(item.PropertyName());
    PatternTable.push_back(std::move(entry));
  }
}

void LoadGeneralTableFromSkin(const TqStoredSkin& skin) {
  ClearGeneralTable();
  const TqSkinGenerals& generals = *skin.GeneralData();
  GeneralTable.reserve(static_cast<std::size_t>(generals.Count()));
  for (int i = 0; i < generals.Count(); ++i) {
    TqGeneralData& row = GeneralTable.emplace_back();
    // A contour that is never read is none: 0 would draw it black.
    row.TCLeft = row.TCTop = row.TCRight = row.TCBottom = -1;
    row.HotTCLeft = row.HotTCTop = row.HotTCRight = row.HotTCBottom = -1;
    try {
      CopyGeneral(*generals.Items(i), row);
    } catch (const Exception&) {
      // A bad value ends this row's copy only; the next item follows.
    }
  }
}

void LoadMaskTable(const TqStoredSkins* internalSkins, const String& skinName) {
  if (SkinData.IniFile) {
    LoadMaskTableFromIni(*SkinData.IniFile, SkinData.SkinPath);
    return;
  }
  ClearMaskTable();
  const TqStoredSkin* skin = internalSkins ? FindStoredSkin(*internalSkins, skinName) : nullptr;
  if (skin) LoadMaskTableFromSkin(*skin);
}

void LoadPatternTable(const TqStoredSkins* internalSkins, const String& skinName) {
  if (SkinData.IniFile) {
    LoadPatternTableFromIni(*SkinData.IniFile, SkinData.SkinPath);
    return;
  }
  ClearPatternTable();
  const TqStoredSkin* skin = internalSkins ? FindStoredSkin(*internalSkins, skinName) : nullptr;
  if (skin) LoadPatternTableFromSkin(*skin);
}

void LoadGeneralTable(const TqStoredSkins* internalSkins, const String& skinName) {
  if (SkinData.IniFile) {
    LoadGeneralTableFromIni(*SkinData.IniFile);
    return;
  }
  // A name that denotes no skin empties the rows too, so the previous skin's
  // settings never show without its images.
  ClearGeneralTable();
  const TqStoredSkin* skin = internalSkins ? FindStoredSkin(*internalSkins, skinName) : nullptr;
  if (skin) LoadGeneralTableFromSkin(*skin);
}

}  // namespace velmora
