#pragma once
// Painting a section of the active skin by its index. Each routine resolves
// the section's row of the general data table and its images into a look
// (graphics/qPaintLooks.h) and hands it to the graphics painter of that look,
// which reads no table. Code that keeps looks resolves them once with the
// Section...Look functions and calls the painters itself.
//
// State 0 takes a section's normal set and any other state its hot set; a
// bevel takes its hot set for state 1 only. Every routine first checks the
// section index (SectionIndexValid) and paints nothing for an invalid one.
#include "foundation/qConst.h"
#include "foundation/qMessages.h"
#include "graphics/qPaintLooks.h"
#include "platform/base/Types.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/Region.h"

namespace velmora {

class TBitmap;
class TCanvas;

// ---- looks of a section; an invalid index gives the default look

// Colour, transparency, gradient and image shares of the state's set; the
// image is the section's "IMAGEFILE" (hot: "HOTIMAGEFILE") from the mask
// list, else from the pattern list, inherited along ParentClassName.
TqBackgroundLook SectionBackgroundLook(int SectionIndex, const String& SectionName, int State);
// The line bevel of the state's set, in the look of its bevel style
// (BevelKindOf).
TqBevelLook SectionBevelLook(int SectionIndex, int State) noexcept;
// The font colour and contours of the hot or the normal set.
TqTextLook SectionTextLook(int SectionIndex, bool Hot) noexcept;
// The background and bevel of the state with the section's "BORDERSMASK".
TqItemLook SectionItemLook(int SectionIndex, const String& SectionName, int State);

// ---- the section painters

// The section's background for the state into Rect of Bmp over the parent's
// background (PaintBackgroundLook).
void PaintSkinBackground(int SectionIndex, const String& SectionName, const TqCacheInfo& CacheInfo, int State,
                         const TRect& Rect, TPoint Offset, TBitmap* Bmp) noexcept;
// The section's background plus its "BORDERSMASK" (PaintItemLook).
void PaintItem(int SectionIndex, const String& SectionName, const TqCacheInfo& CacheInfo, bool FillCentre,
               int State, const TRect& Rect, TPoint Offset, TBitmap* Bmp) noexcept;
// PaintItem through a temporary bitmap of Rect's size, copied to Rect of DC.
void PaintItemToDC(int SectionIndex, const String& SectionName, const TqCacheInfo& CacheInfo, bool FillCentre,
                   int State, const TRect& Rect, TPoint Offset, HDC DC) noexcept;
// The background over the whole bitmap plus the mask MaskIndex of the mask
// list cutting Region, or the section's bevel when the index is not valid.
// "TqGrip" always paints state 0.
void PaintSmallItem(int SectionIndex, int MaskIndex, const String& SectionName, const TqCacheInfo& CacheInfo,
                    bool FillCentre, int State, TPoint Offset, TBitmap* Bmp, HRGN Region) noexcept;
// The section's bevel for the state (1 hot, else normal).
void PaintSectionBevel(int SectionIndex, int State, const TRect& Rect, HDC DC) noexcept;
// Text in the section's font colours (hot or normal set) with its contours;
// without a valid section as DrawPlainText.
void DrawSkinText(TCanvas* Canvas, const String& Text, bool Enabled, bool Hot, int SectionIndex,
                  unsigned Format, TRect& Rect) noexcept;

}  // namespace velmora
