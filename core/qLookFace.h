#pragma once
// What the face painter of qLookUtil.h leaves, worked out without painting,
// for faces that are one colour a row.
#include <vector>

#include "core/qLookUtil.h"

namespace velmora {

// True when PaintStyleBackground over a Width x Height bitmap paints every
// row with one colour, whatever the bitmap held: an opaque face (the
// transparency 0 or no parent picture) of a top-to-bottom gradient with no
// image share, maybe laid under the colour by the rest of the hundred. Rows
// then holds each row's colour, top row first. False for every other face
// (images, solid fills, columns, the parent showing through), and for faces
// that would leave rows unpainted.
bool StyleBackgroundRows(const TqStyleLook& Look, const TqCacheInfo& Parent, int Width, int Height,
                         std::vector<TqRGB>& Rows) noexcept;

// Fills row y of B with Rows[y] (Rows has a colour for every row of B).
void FillFaceRows(TBitmap* B, const std::vector<TqRGB>& Rows) noexcept;

// Moves the picture one pixel right and down (the top row and the left
// column stay as they were): the pressed look of a face.
void ShiftFaceDownRight(TBitmap* B) noexcept;

}  // namespace velmora
