// Skin sections resolved into looks and handed to the graphics painters.
#include "skin/qSectionPaint.h"

#include <algorithm>

#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qMaskData.h"

namespace velmora {

namespace {

// A section's image of the given key: a bitmap of the mask list first, a
// JPEG image of the pattern list second.
TGraphic* FindSectionImage(int index, const String& name, const char* property) {
  int mask = FindMaskIndex(index, name, property);
  if (MaskIndexValid(mask)) return MaskTable[size_t(mask)].Bmp.get();
  int pattern = FindPatternIndex(index, name, property);
  if (PatternIndexValid(pattern)) return PatternTable[size_t(pattern)].Img.get();
  return nullptr;
}

}  // namespace

TqBackgroundLook SectionBackgroundLook(int SectionIndex, const String& SectionName, int State) {
  TqBackgroundLook look;
  if (!SectionIndexValid(SectionIndex)) return look;
  const TqGeneralData& row = GeneralTable[size_t(SectionIndex)];
  const bool normal = State == 0;
  look.Color = normal ? row.PaintingColor : row.HotPaintingColor;
  look.Transparency = normal ? row.PaintingTransparency : row.HotPaintingTransparency;
  look.GradientPercent = normal ? row.GradientPercent : row.HotGradientPercent;
  look.Gradient = normal ? &row.GradientArray : &row.HotGradientArray;
  look.ImagePercent = normal ? row.ImagePercent : row.HotImagePercent;
  look.Image = FindSectionImage(SectionIndex, SectionName, normal ? "IMAGEFILE" : "HOTIMAGEFILE");
  return look;
}

TqBevelLook SectionBevelLook(int SectionIndex, int State) noexcept {
  TqBevelLook look;
  if (!SectionIndexValid(SectionIndex)) return look;
  const TqGeneralData& row = GeneralTable[size_t(SectionIndex)];
  look.Hot = State == 1;
  look.FirstColor = row.PaintingColorBorderTop;
  look.SecondColor = row.PaintingColorBorderBottom;
  const TqBevelKind kind = BevelKindOf(look.Hot ? row.HotPaintingBevel : row.PaintingBevel);
  look.Kind = kind.Kind;
  look.Soft = kind.Soft;
  look.Width = look.Hot ? row.HotPaintingBevelWidth : row.PaintingBevelWidth;
  look.BaseColor = look.Hot ? row.HotPaintingColor : row.PaintingColor;
  return look;
}

TqTextLook SectionTextLook(int SectionIndex, bool Hot) noexcept {
  TqTextLook look;
  if (!SectionIndexValid(SectionIndex)) return look;
  const TqGeneralData& row = GeneralTable[size_t(SectionIndex)];
  look.FontColor = Hot ? row.HotFontColor : row.FontColor;
  look.Contours = Hot ? std::array{row.HotTCLeft, row.HotTCTop, row.HotTCRight, row.HotTCBottom}
                      : std::array{row.TCLeft, row.TCTop, row.TCRight, row.TCBottom};
  return look;
}

TqItemLook SectionItemLook(int SectionIndex, const String& SectionName, int State) {
  TqItemLook look;
  if (!SectionIndexValid(SectionIndex)) return look;
  look.Background = SectionBackgroundLook(SectionIndex, SectionName, State);
  const int mask = FindMaskIndex(SectionIndex, SectionName, "BORDERSMASK");
  if (MaskIndexValid(mask)) {
    look.BorderMask = MaskTable[size_t(mask)].Bmp.get();
    look.BorderTransparentColor = MaskTable[size_t(mask)].TransparentColor;
  }
  look.Bevel = SectionBevelLook(SectionIndex, State);
  return look;
}

// The painters below resolve inside try: a look-up may allocate, and
// painting never raises.

void PaintSkinBackground(int SectionIndex, const String& SectionName, const TqCacheInfo& CacheInfo, int State,
                         const TRect& Rect, TPoint Offset, TBitmap* Bmp) noexcept {
  try {
    if (!SectionIndexValid(SectionIndex) || !Bmp) return;
    PaintBackgroundLook(SectionBackgroundLook(SectionIndex, SectionName, State), CacheInfo, Rect, Offset,
                        Bmp);
  } catch (...) {
  }
}

void PaintItem(int SectionIndex, const String& SectionName, const TqCacheInfo& CacheInfo, bool FillCentre,
               int State, const TRect& Rect, TPoint Offset, TBitmap* Bmp) noexcept {
  try {
    if (!SectionIndexValid(SectionIndex) || !Bmp) return;
    PaintItemLook(SectionItemLook(SectionIndex, SectionName, State), CacheInfo, FillCentre, State, Rect,
                  Offset, Bmp);
  } catch (...) {
  }
}

void PaintItemToDC(int SectionIndex, const String& SectionName, const TqCacheInfo& CacheInfo, bool FillCentre,
                   int State, const TRect& Rect, TPoint Offset, HDC DC) noexcept {
  try {
    if (!SectionIndexValid(SectionIndex) || !DC) return;
    PaintItemLookToDC(SectionItemLook(SectionIndex, SectionName, State), CacheInfo, FillCentre, State, Rect,
                      Offset, DC);
  } catch (...) {
  }
}

void PaintSmallItem(int SectionIndex, int MaskIndex, const String& SectionName, const TqCacheInfo& CacheInfo,
                    bool FillCentre, int State, TPoint Offset, TBitmap* Bmp, HRGN Region) noexcept {
  try {
    // The grip has one look whatever the state.
    if (SameSectionName(SectionName, "TqGrip")) State = 0;
    if (!SectionIndexValid(SectionIndex) || !Bmp) return;
    TqItemLook look;
    look.Background = SectionBackgroundLook(SectionIndex, SectionName, State);
    // The given mask replaces the bevel; an entry without a bitmap leaves
    // the background alone (the look's bevel stays "none").
    if (MaskIndexValid(MaskIndex)) {
      look.BorderMask = MaskTable[size_t(MaskIndex)].Bmp.get();
      look.BorderTransparentColor = MaskTable[size_t(MaskIndex)].TransparentColor;
    } else {
      look.Bevel = SectionBevelLook(SectionIndex, State);
    }
    PaintSmallItemLook(look, CacheInfo, FillCentre, State, Offset, Bmp, Region);
  } catch (...) {
  }
}

void PaintSectionBevel(int SectionIndex, int State, const TRect& Rect, HDC DC) noexcept {
  if (!SectionIndexValid(SectionIndex)) return;
  PaintBevelLook(SectionBevelLook(SectionIndex, State), Rect, DC);
}

void DrawSkinText(TCanvas* Canvas, const String& Text, bool Enabled, bool Hot, int SectionIndex,
                  unsigned Format, TRect& Rect) noexcept {
  if (SectionIndexValid(SectionIndex))
    DrawTextLook(Canvas, Text, Enabled, SectionTextLook(SectionIndex, Hot), Format, Rect);
  else
    DrawPlainText(Canvas, Text, Enabled, Format, Rect);
}

}  // namespace velmora
