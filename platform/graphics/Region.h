#pragma once
// Regions: sets of pixels made of banded rectangles, kept by pixman's region32.
// Coordinates are device pixels; rectangles are exclusive at right and bottom.
// An HRGN points to a region object that the caller owns until DeleteObject.
#include <vector>

#include "platform/base/Types.h"
#include "platform/graphics/GdiObjects.h"

namespace velmora {

struct RegionObject;
using HRGN = RegionObject*;

// Region complexity, returned by CombineRgn, OffsetRgn, GetRgnBox, SelectClipRgn...
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

// CombineRgn modes.
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const TRect& rect);
// A region of the given rectangles (their union); used to rebuild regions from lists.
HRGN CreateRgnFromRects(const std::vector<TRect>& rects);
// The pixels an ellipse, rounded rectangle or polygon (even-odd) fills in a DC.
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
HRGN CreatePolygonRgn(const TPoint* points, int count);
// dst = src1 <mode> src2 (src2 is ignored for RGN_COPY). dst may be src1 or src2.
int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
bool PtInRegion(HRGN rgn, int x, int y);
bool RectInRegion(HRGN rgn, const TRect& rect);  // true when any pixel of rect is in the region
int GetRgnBox(HRGN rgn, TRect* box);             // bounds; an empty region gives (0, 0, 0, 0)
bool EqualRgn(HRGN a, HRGN b);
bool SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
// The region's rectangles in band order (top to bottom, left to right within a band).
std::vector<TRect> GetRegionRects(HRGN rgn);
// The same into out, which keeps its room from call to call.
void GetRegionRects(HRGN rgn, std::vector<TRect>& out);
int RegionComplexity(HRGN rgn);
// Asks the processor to bring a region's object into the cache: a hint for
// code about to read many regions in turn. A null region is ignored.
void PrefetchRegion(HRGN rgn);
// A new region with the same pixels (the caller owns it).
HRGN DuplicateRgn(HRGN rgn);
// Frees a region (the region type is opaque here, so it has its own overload).
bool DeleteObject(HRGN rgn);

}  // namespace velmora
