#pragma once
// Bitmap blending, transparency, grey conversion, tiling, picture loading and
// the background painter.
//
// Every routine works on 24-bit bitmaps (pf24bit) through scan lines; a pixel
// is three bytes blue, green, red, and a TColor carries red in bits 0-7,
// green in 8-15, blue in 16-23 (system colours have the high bit set).
//
// Levels: the blend primitives take an 8-bit level L in the low bytes of a
// 32-bit value, built from a percentage P as TripleLevel(P * 255 div 100)
// (or P * 256 div 100 where a caller says so). L / 256 is the weight of the
// destination's own pixels, 1 - L / 256 the weight of the source:
//
//   D' = round((D - S) * L / 256 + S)          rounded half to even
//
// Painting routines never raise; bitmaps that are missing, empty or not
// 24-bit are left alone. The row kernels and the same routines over raw
// pixel views live in qAlphaGraphKernels.h; the rounding rules in
// qAlphaGraphMath.h.
#include <cstdint>

#include "foundation/qMessages.h"
#include "graphics/qAlphaGraphKernels.h"
#include "graphics/qAlphaGraphMath.h"
#include "graphics/qPaintLooks.h"
#include "platform/base/Colors.h"
#include "platform/base/Types.h"

namespace velmora {

class DC;
using HDC = DC*;  // as platform/graphics/DC.h declares it
class TBitmap;
class TCanvas;
class TGraphic;
class TPicture;

// The scan lines of a 24-bit bitmap as a view; empty for a missing, empty or
// non-24-bit bitmap.
TqPixelView24 PixelView24(TBitmap* Bmp) noexcept;

// A TColor's channels after resolving system colours (ColorToRGB).
TqRGB ResolvedRGB(TColor Color) noexcept;
// A TColor's channels taken as they stand (the top byte ignored).
TqRGB DirectRGB(TColor Color) noexcept;

// Blends the whole source into the destination with k = (low byte of
// Level) / 256: D = round((D - S) * k + S). Nothing unless both bitmaps have
// the same width and height. Level 0 copies the source.
void BlendBitmaps(TBitmap* Dst, TBitmap* Src, uint32_t Level) noexcept;

// Blends SrcRect of the source into the destination at DstPoint with
// k = (byte 0 + byte 1 + byte 2 of Level) / 768. SrcRect includes its right
// column and bottom row and is cut to the source; destination pixels outside
// the destination are skipped. (0, 0, w, h) and (0, 0, w - 1, h - 1) both
// cover a w x h source.
void BlendBitmapRect(TBitmap* Dst, TBitmap* Src, uint32_t Level, const TRect& SrcRect,
                     TPoint DstPoint) noexcept;

// Pulls every destination channel toward the colour by the darkness of the
// mask's same channel: D = (D * M + C * (255 - M)) div 256. The colour is used
// as it stands (resolve system colours first). Nothing unless both bitmaps
// have the same size.
void BlendColorByMask(TBitmap* Dst, TBitmap* Mask, TColor Color) noexcept;

// Blends a solid colour (system colours resolved) over Rect, which here
// includes its right column and bottom row (clipped to the bitmap):
// channel = round(P / 100 * channel + (1 - P / 100) * C). P is the share of
// the existing pixels: 0 paints the solid colour; values above 100 count as
// 100.
void FillTransparent(TBitmap* Bmp, const TRect& Rect, uint8_t Percent, TColor Color) noexcept;

// Every pixel's channels become (B + G + R) div 3.
void MakeGray(TBitmap* Bmp) noexcept;
// As MakeGray, leaving the pixels equal to the colour (resolved) untouched.
void MakeGrayExcept(TBitmap* Bmp, TColor Color) noexcept;

// Repeats the graphic (a TBitmap or a TJPEGImage) over Rect of the canvas:
// plain copies of its pixels starting at the top-left corner, the last
// column and row cut to fit, so nothing outside Rect changes. Other graphics
// draw nothing.
void TileImage(TCanvas* Canvas, const TRect& Rect, TGraphic* Graphic) noexcept;

// Fills Rect of the context with a solid brush of the colour; the context's
// state is restored afterwards.
void FillDCRect(HDC DC, const TRect& Rect, TColor Color) noexcept;

// Loads a picture file by its extension (compared upper-cased): ".JPG" and
// ".JPEG" become a JPEG image with its greyscale option set to Gray; ".BMP"
// a 24-bit bitmap, made grey with MakeGray when Gray is set. Other
// extensions leave the picture as it was; a missing file clears it; a broken
// file leaves it as it was. Never raises.
void LoadPictureFile(TPicture* Picture, const String& FileName, bool Gray) noexcept;

// Paints a background look into Rect (exclusive right and bottom) of Bmp:
// image, gradient and colour mixed by the look's shares, laid over the
// parent's background (CacheInfo, with Offset added to its X, Y) by the
// look's transparency. At 100 the parent's pixels are copied alone; with no
// parent background ready the look is painted opaque.
void PaintBackgroundLook(const TqBackgroundLook& Look, const TqCacheInfo& CacheInfo, const TRect& Rect,
                         TPoint Offset, TBitmap* Bmp) noexcept;

}  // namespace velmora
