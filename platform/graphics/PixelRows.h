#pragma once
// Row copies for pixel loops outside the platform's own blits: the rows of a
// button-sized picture are a few dozen bytes, too short to pay for a library
// call each.
#include <cstddef>
#include <cstdint>

namespace velmora {

// `rows` rows of `bytes` bytes, each side with its own stride; the rows of one
// side do not overlap those of the other.
void CopyPixelRows(uint8_t* d, ptrdiff_t dStride, const uint8_t* s, ptrdiff_t sStride, size_t bytes,
                   int rows);

}  // namespace velmora
