#pragma once
// Gradient data strings and the gradient painter. The parsed form,
// TqGradArray, is part of the shared vocabulary in foundation/qConst.h, so
// that the skin tables can hold it without the painter.
//
// A gradient data string is a list of signed decimal integers separated by
// ';'. Every five numbers form one band:
//
//   start colour ; end colour ; percent ; direction ; (unused)
//
// e.g. "8421504;16777215;82;0;0;16777215;8421504;17;0;0;8421504;8421504;0;0;0"
// paints grey to white over 82 % of the height, white to grey over 17 %, and
// grey to the end. Only the first band's direction counts: 0 = bands follow
// each other top to bottom, 1 = left to right. The last band always runs to
// the end of the rectangle.
#include <cstdint>
#include <vector>

#include "foundation/qConst.h"
#include "graphics/qAlphaGraphKernels.h"
#include "platform/base/Types.h"

namespace velmora {

class TBitmap;

// Empties Arr, then fills one element per whole group of five fields. Runs
// of ';' count as one separator; a text of fewer than five fields gives an
// empty array. A field that is not an integer raises EConvertError; Arr then
// has its full length with the groups before the bad one filled and the rest
// zero.
void ParseGradientData(const String& Text, TqGradArray& Arr);

// Paints the gradient into Rect (exclusive right and bottom) of a 24-bit
// bitmap, clipped to it. An empty array, a first direction other than 0 and
// 1, or an empty clipped rectangle paint nothing; pixels outside the painted
// bands keep their values. Never raises.
void PaintGradient(TBitmap* Bmp, const TRect& Rect, const TqGradArray& Arr) noexcept;

// The same over a raw view of pixel rows (benchmarks, fuzzing, kernels).
// The bands are walked on every call; a painter that paints one face over
// and over keeps its rows (GradientRowColours) instead.
void PaintGradient(const TqPixelView24& View, const TRect& Rect, const TqGradArray& Arr) noexcept;
// The colours PaintGradient gives the rows of a top-to-bottom gradient over
// Extent rows: row k from the top gets Colours[k]; rows from Colours.size()
// on are left as they were. Empty for an empty array or extent. Raises only
// when the colours cannot be allocated.
void GradientRowColours(const TqGradArray& Arr, int Extent, std::vector<TqRGB>& Colours);
// PaintGradient under the name the kernel tests compare against.
void PaintGradientReference(const TqPixelView24& View, const TRect& Rect, const TqGradArray& Arr) noexcept;

}  // namespace velmora
