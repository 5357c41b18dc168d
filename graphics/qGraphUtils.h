#pragma once
// Mask images, nine-slice border painting, window regions, items, bevels,
// shadows, focus frames, text and the small glyph helpers.
//
// Mask images hold N state pictures side by side over a per-pixel opacity
// half (see the diagram in qGraphUtilsMasks.cpp and docs/masks.md). A picture
// byte S with opacity A over a destination byte D gives
//
//   D' = (D * A + S * (256 - A)) div 256        (OpacityChannel)
//
// so black opacity shows the picture and white keeps the destination.
//
// Every routine here paints; none raises. Missing or empty bitmaps, bad
// indexes and rectangles too small for a routine make it draw nothing more.
// Rectangles are exclusive at right and bottom unless a routine says that it
// takes the right column and bottom row too.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/qConst.h"
#include "foundation/qMessages.h"
#include "graphics/qAlphaGraphKernels.h"
#include "graphics/qPaintLooks.h"
#include "platform/base/Colors.h"
#include "platform/base/Types.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/Region.h"

namespace velmora {

class TBitmap;
class TCanvas;
class TFont;
class TqBorderLayouts;

// ---- mask parts and nine-slice borders

// Blends SrcRect of the mask's top half, with its opacity from the bottom
// half, onto DstRect of Dst. The part drawn is the smaller of the two
// rectangles, clipped to both bitmaps.
void DrawMaskPart(const TRect& DstRect, const TRect& SrcRect, TBitmap* Dst, TBitmap* Mask) noexcept;
// The same over pixel views with a given kernel table (tests and benchmarks
// compare the reference and the fast tables).
void DrawMaskPartView(const TqPixelView24& Dst, const TqPixelView24& Mask, const TRect& DstRect,
                      const TRect& SrcRect, const TqBlendKernels& Kernels = ActiveBlendKernels()) noexcept;

// As DrawMaskPart, with both rectangles including their right column and
// bottom row. Picture pixels of the transparent colour are not painted; each
// horizontal run of them is cut out of Region (destination coordinates).
// A null region only skips the cutting.
void DrawMaskPartRegion(const TRect& DstRect, const TRect& SrcRect, TBitmap* Dst, TColor TransparentColor,
                        HRGN Region, TBitmap* Mask) noexcept;

// One part of a nine-slice border: which cell it takes and where it goes.
enum TqMaskPartKind : uint8_t { mpCorner, mpEdge, mpCentre };
struct TqMaskPart {
  TRect Src;  // in the mask (top half)
  TRect Dst;  // in the destination
  TqMaskPartKind Kind = mpCorner;
};
// The parts PaintBordersMask draws for a mask of MaskWidth x MaskHeight over
// Rect, in drawing order (corners, edges, then the centre when FillCentre).
// Empty when Rect is narrower or lower than 2 pixels or the cells are empty.
std::vector<TqMaskPart> BordersMaskParts(int MaskWidth, int MaskHeight, int State, const TRect& Rect,
                                         bool FillCentre);
// Only the edge and centre tiles that meet Clip (the corners always), in the
// same order: what a destination of Clip's size needs.
std::vector<TqMaskPart> BordersMaskParts(int MaskWidth, int MaskHeight, int State, const TRect& Rect,
                                         bool FillCentre, const TRect& Clip);

// Draws a list of parts: one by one (the reference), or with the tiles of
// each run of edge or centre parts merged into whole rows (the fast path
// PaintBordersMask uses). Both give the same bytes.
void DrawMaskParts(const TqPixelView24& Dst, const TqPixelView24& Mask, const std::vector<TqMaskPart>& Parts,
                   const TqBlendKernels& Kernels = ActiveBlendKernels()) noexcept;
void DrawMaskPartsMerged(const TqPixelView24& Dst, const TqPixelView24& Mask,
                         const std::vector<TqMaskPart>& Parts,
                         const TqBlendKernels& Kernels = ActiveBlendKernels()) noexcept;

// Nine-slice painting of one state (0 normal, 1 hot, 2 pressed) of a border
// mask over Rect: corners from the outer cells, edges and centre tiled from
// the middle cells, the last tile of every run cut to fit.
void PaintBordersMask(TBitmap* Dst, TBitmap* Mask, int State, const TRect& Rect, bool FillCentre) noexcept;
// Nine-slice painting over the whole bitmap; corners and edges skip the
// transparent colour and cut it out of Region, the centre is blended. Kept:
// the layouts of a caller that paints this mask again (qBorderLayouts.h).
void PaintBordersMaskRegion(TBitmap* Dst, TBitmap* Mask, int State, bool FillCentre, TColor TransparentColor,
                            HRGN Region, TqBorderLayouts* Kept = nullptr) noexcept;
// The same over a destination whose row y is first filled with Rows[y] (one
// colour a row, as a top-to-bottom gradient face leaves it; Rows has one
// colour per row of Dst, else nothing is painted): the bytes and region of
// the fill followed by PaintBordersMaskRegion. With kept layouts the result
// for the last rows is kept too, so equal faces are copied, not blended.
void PaintBordersMaskRegionOverRows(TBitmap* Dst, const std::vector<TqRGB>& Rows, TBitmap* Mask, int State,
                                    bool FillCentre, TColor TransparentColor, HRGN Region,
                                    TqBorderLayouts* Kept = nullptr) noexcept;
// The same part by part (the reference): each corner and edge tile through
// DrawMaskPartRegion, then the centre. PaintBordersMaskRegion lays all parts
// out in scratch planes first and blends whole rows; both give the same
// bytes and the same region.
void PaintBordersMaskRegionPartwise(TBitmap* Dst, TBitmap* Mask, int State, bool FillCentre,
                                    TColor TransparentColor, HRGN Region) noexcept;

// Repeats SrcRect across Area (each part Area's height, the last cut at
// Area.Right), or down Area in steps of Mask.Height div 6.
void TileMaskPartH(TBitmap* Dst, TBitmap* Mask, const TRect& SrcRect, const TRect& Area) noexcept;
void TileMaskPartV(TBitmap* Dst, TBitmap* Mask, const TRect& SrcRect, const TRect& Area) noexcept;
// Draws SrcRect moved right by State * 3 * (Mask.Width div 9) at P, one cell
// ((Mask.Width div 9) x (Mask.Height div 6)) large.
void DrawMaskCell(TBitmap* Dst, TBitmap* Mask, int State, const TRect& SrcRect, TPoint P) noexcept;

// Appends the magenta runs of state 0's left and right cell columns, one row
// each: left runs as they are, right runs placed against RightX.
void CollectCornerRects(TAOR& Rects, TBitmap* Mask, int RightX) noexcept;

// ---- predefined border masks "BORD1" ... "BORD6"

// The predefined mask of Number 1..6, loaded from the program resources on
// first use and kept until program end; null when missing or out of range.
TBitmap* PredefinedBorderBitmap(int Number) noexcept;
// pdBorder1..pdBorder6 give "BORD1".."BORD6"; pdCustom gives CustomMask when
// its width is above 0, else "BORD1". (TqMaskedBorders passes Predefined and
// Mask.)
TBitmap* PredefinedBorderMask(TqPredefinedBorders Predefined, TBitmap* CustomMask) noexcept;

// ---- items: a background look with a border mask or a bevel over it

// The look's background plus its border mask nine-slice in state picture
// State (0 normal, 1 hot, 2 pressed). Nothing unless Rect lies inside Bmp.
void PaintItemLook(const TqItemLook& Look, const TqCacheInfo& CacheInfo, bool FillCentre, int State,
                   const TRect& Rect, TPoint Offset, TBitmap* Bmp) noexcept;
// PaintItemLook through a temporary bitmap of Rect's size, copied to Rect of
// DC; the context's state is restored afterwards.
void PaintItemLookToDC(const TqItemLook& Look, const TqCacheInfo& CacheInfo, bool FillCentre, int State,
                       const TRect& Rect, TPoint Offset, HDC DC) noexcept;
// The look's background over the whole bitmap plus its border mask cutting
// Region along the mask's transparent colour, or the look's bevel when it
// has no border mask.
void PaintSmallItemLook(const TqItemLook& Look, const TqCacheInfo& CacheInfo, bool FillCentre, int State,
                        TPoint Offset, TBitmap* Bmp, HRGN Region) noexcept;

// One state of a glyph mask (3 states of (W div 3) x (H div 2)) at P.
// BlendMode 1 uses the opacity as it is; any other mode min(A + 100, 255).
// A missing glyph shows the warning "PaintBlendGlyph".
void PaintBlendGlyph(TBitmap* Dst, TBitmap* Glyph, TPoint P, int BlendMode, TColor TransparentColor,
                     int State) noexcept;
// As PaintBlendGlyph in mode 1, computed (A * D div 256) + S - (A * S div 256).
void DrawGlyphMask(TBitmap* Dst, TBitmap* Glyph, TPoint P, TColor TransparentColor, int State) noexcept;

// ---- bevels and frames

// Per channel round(A - F * (A - B)), ties to even, clamped to 0..255.
TColor ColorToward(TColor A, TColor B, double F) noexcept;

// Line bevel of Width concentric lines. Kind 0 raised, 1 lowered, 2 flat in
// the first colour, 3 flat in the second; others draw nothing.
void DrawBevel(HDC DC, TColor FirstColor, TColor SecondColor, bool Soft, int Kind, int Width,
               const TRect& Rect, TColor BaseColor) noexcept;
// A bevel look over Rect: DrawBevel with the soft flag, then for a hot look
// of width 2 or more the two standard frames. Kind -1 draws nothing.
void PaintBevelLook(const TqBevelLook& Look, const TRect& Rect, HDC DC) noexcept;
// Hard line bevel: one line when lowered, Width lines when raised.
void DrawCanvasBevel(TCanvas* Canvas, const TRect& Rect, TColor BaseColor, int Width, bool Lowered,
                     TColor DarkColor, TColor LightColor) noexcept;
// Three-dimensional frame of Width lines; Rect ends shrunk by the width on
// every side and Width ends at 0.
void DrawBevelRect(HDC DC, TRect& Rect, TColor TopLeftColor, int& Width, TColor BottomRightColor) noexcept;
// Soft blended bevel of Type (a TqControlBevel ordinal) and Width pixels.
void PaintSoftBevel(TBitmap* Bmp, const TRect& Rect, int Width, bool Gradient, int Type) noexcept;
// The width PaintSoftBevel uses for Rect on a bitmap of the given size (0 when
// it draws nothing on the strip path).
int SoftBevelWidth(const TRect& Rect, int BmpWidth, int BmpHeight, int Width) noexcept;
// Dotted black and white focus frame.
void PaintFocusRect(TCanvas* Canvas, const TRect& Rect) noexcept;
// Filled check mark, embossed when disabled.
void DrawCheckMark(TCanvas* Canvas, const TRect& Rect, bool Enabled, TColor Color) noexcept;

// ---- text

// Text in the canvas font, embossed when disabled. Without DT_WORDBREAK the
// text is fitted (see qGraphUtilsText.cpp) and Rect ends as the fitted
// rectangle inflated by 1; with it Rect is used and left unchanged.
void DrawPlainText(TCanvas* Canvas, const String& Text, bool Enabled, unsigned Format, TRect& Rect) noexcept;
// Text in a look's font colour over its contours, fitted as DrawPlainText
// does; embossed when disabled.
void DrawTextLook(TCanvas* Canvas, const String& Text, bool Enabled, const TqTextLook& Look, unsigned Format,
                  TRect& Rect) noexcept;
// The caption colour of a disabled skinned control: its text colour carried
// a third of the way toward the background under the caption, so that it
// reads dimmer than the enabled caption on light and dark faces alike
// (the embossed look in the system's colours shines on a dark face).
// System colours are resolved first.
TColor DisabledTextColor(TColor Text, TColor Background) noexcept;
// The mean colour of a rectangle of a 24-bit bitmap (clipped to it); black
// when nothing of it lies inside.
TColor MeanColor(TBitmap* Bmp, const TRect& Rect) noexcept;
// Result = Text, shortened from the end and followed by "..." when wider
// than Width.
void CutTextToWidth(TCanvas* Canvas, const String& Text, int Width, String& Result) noexcept;
// The character height of the font plus 6.
int FontLineHeight(HFONT Font) noexcept;
// True when two font descriptions select the same face at the same size.
bool SameLogFont(const LOGFONT& A, const LOGFONT& B) noexcept;
// True when two fonts draw alike: description, colour, style and pitch.
bool SameFont(const TFont& A, const TFont& B) noexcept;
// Leaves Dest as Dest.Assign(Source) does, but a font that differs in its
// colour at most only takes the colour: it keeps its handle, so the canvas
// does not select it and look its face up again. OnChange is raised only
// when something changed.
void AssignFontIfChanged(TFont& Dest, const TFont& Source);

// ---- shadows and fades

// Drop shadow of SrcRect's size at P on Dst: solid at transparency 0, the
// plain background at 100, otherwise the background of SrcRect pulled toward
// Color through a blurred mask.
void PaintShadow(TCanvas* Src, const TRect& SrcRect, HDC Dst, int CornerSize, bool Ellipse, int Blur,
                 TColor Color, int Transparency, TPoint P) noexcept;
// Fades Rect toward Color, keeping Level percent of each pixel, with a soft
// edge of Blur pixels and rounded corners.
void FadeRect(TBitmap* Bmp, const TRect& Rect, int Level, int CornerSize, int Blur, TColor Color) noexcept;

// ---- glyph helpers

// SrcRect of Src (right column and bottom row included, clipped) at (X, Y),
// skipping Key pixels: round(S - (S - D) * Transparency), ties to even.
void DrawGlyphOver(TBitmap* Dst, int X, int Y, TColor Key, double Transparency, const TRect& SrcRect,
                   TBitmap* Src) noexcept;
// Every pixel but Key becomes round(P - Fraction * (P - Color)).
void TintBitmap(TBitmap* Bmp, TColor Color, TColor Key, double Fraction) noexcept;
// Copies the non-Key pixels of Src (or of SrcRect, right column and bottom
// row included) to (X, Y) of Dst.
void CopyWithKeyColor(TBitmap* Dst, TBitmap* Src, int X, TColor Key, int Y) noexcept;
void CopyRectWithKeyColor(TBitmap* Dst, TBitmap* Src, int X, TColor Key, const TRect& SrcRect,
                          int Y) noexcept;
// Every pixel that is not pure white becomes black.
void ThresholdWhite(TBitmap* Bmp) noexcept;
// The edge of the black area of Mask drawn into Dst: First on the upper and
// left edges, Second on the lower and right ones. Same sizes only.
void OutlineMask(TBitmap* Dst, TBitmap* Mask, TColor First, TColor Second) noexcept;
// Over Rect: D = (D * M + S * (256 - M)) div 256 per channel.
void BlendByMaskBitmap(TBitmap* Dst, TBitmap* Src, TBitmap* Mask, const TRect& Rect) noexcept;
// A new black 24-bit bitmap of the same size (empty for null).
std::unique_ptr<TBitmap> NewBitmapLike(const TBitmap* Bmp);

}  // namespace velmora
