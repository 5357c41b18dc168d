#pragma once
// The six predefined border masks "BORD1" ... "BORD6", drawn by code.
//
// Each mask is 3 states (normal, hot, pressed) side by side over their
// opacity half; every state is 3 x 3 cells. Looks:
//   1  flat one-pixel frame                      90 x 60 (cells 10 x 10)
//   2  raised 3-D frame (pressed: sunken)        90 x 60
//   3  sunken 3-D frame                          90 x 60
//   4  rounded soft frame, transparent corners   90 x 60
//   5  thin double line                          54 x 36 (cells 6 x 6)
//   6  wide caption-like bar with a frame       450 x 96 (cells 50 x 16)
// Corners outside a rounded shape are magenta (the key colour) with full
// see-through opacity, so region cutting removes them.
#include "platform/graphics/BmpCodec.h"

namespace velmora::bordergen {

struct TMaskSize {
  int Width;
  int Height;
};

// The size of mask 1..6.
TMaskSize BorderMaskSize(int number);
// Mask 1..6 as 24-bit pixels.
TRgbImage MakeBorderMask(int number);

}  // namespace velmora::bordergen
