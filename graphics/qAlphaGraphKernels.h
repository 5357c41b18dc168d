#pragma once
// Scan-line kernels of the blend primitives. Each kernel works on one row of
// 24-bit pixels (bytes blue, green, red) and exists twice: a plain scalar
// reference and a fast variant chosen once at start-up. The bitmap routines
// of qAlphaGraph.h call the active table; tests and benchmarks call either
// table directly and require bit-identical output.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// A view of 24-bit pixel rows: Row(y) is the first byte (blue) of row y.
// Stride may be negative (bottom-up storage). The view owns nothing.
struct TqPixelView24 {
  uint8_t* Bits = nullptr;
  ptrdiff_t Stride = 0;
  int Width = 0;
  int Height = 0;
  uint8_t* Row(int y) const noexcept { return Bits + Stride * y; }
  bool Empty() const noexcept { return Bits == nullptr || Width <= 0 || Height <= 0; }
};

// A colour split into its channels, already resolved to plain RGB.
struct TqRGB {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
};

struct TqBlendKernels {
  const char* Name;
  // d[i] = round((d[i] * L + s[i] * (256 - L)) / 256), ties to even, over
  // `bytes` channel bytes; level 0..256.
  void (*BlendRow256)(uint8_t* d, const uint8_t* s, size_t bytes, unsigned level) noexcept;
  // d[i] = round((d[i] * sum + s[i] * (768 - sum)) / 768), ties to even;
  // sum 0..768 (three level bytes added).
  void (*BlendRow768)(uint8_t* d, const uint8_t* s, size_t bytes, unsigned sum) noexcept;
  // Every channel of `pixels` pixels: round((P * ch + (100 - P) * C) / 100),
  // ties to even; percent 0..100.
  void (*FillRow)(uint8_t* d, size_t pixels, unsigned percent, TqRGB color) noexcept;
  // Every channel: (d * m + C * (255 - m)) div 256, m the mask's channel.
  void (*MaskColorRow)(uint8_t* d, const uint8_t* m, size_t pixels, TqRGB color) noexcept;
  // Picture bytes s over d with per-byte opacity a (the mask images' bottom
  // half): d[i] = (d[i] * a[i] + s[i] * (256 - a[i])) div 256. Opacity 0
  // shows the picture, 255 keeps (almost all of) the destination.
  void (*OpacityRow)(uint8_t* d, const uint8_t* s, const uint8_t* a, size_t bytes) noexcept;
};

// The plain scalar kernels: the definition of the arithmetic.
const TqBlendKernels& ReferenceBlendKernels() noexcept;
// The fast kernels for this machine (vector code where available); the same
// table as the reference where no fast variant exists.
const TqBlendKernels& FastBlendKernels() noexcept;
// The table the bitmap routines use; chosen on first use.
const TqBlendKernels& ActiveBlendKernels() noexcept;
// Every table this machine can run, the reference first (for tests).
std::vector<const TqBlendKernels*> AvailableBlendKernels();

// Fills `pixels` pixels of a row with one colour (used by the gradient
// painter and by solid fills on scan lines).
void FillPixelRun(uint8_t* d, size_t pixels, TqRGB color) noexcept;
// The same, one byte at a time (what FillPixelRun is tested against).
void FillPixelRunReference(uint8_t* d, size_t pixels, TqRGB color) noexcept;

// The blend primitives over pixel views, with the kernel table to use (the
// bitmap routines of qAlphaGraph.h pass the active one). Same rules as the
// bitmap routines; colours here are already plain RGB.
void BlendViews(const TqPixelView24& dst, const TqPixelView24& src, uint32_t level,
                const TqBlendKernels& k = ActiveBlendKernels()) noexcept;
void BlendViewRect(const TqPixelView24& dst, const TqPixelView24& src, uint32_t level, int srcLeft,
                   int srcTop, int srcRight, int srcBottom, int dstX, int dstY,
                   const TqBlendKernels& k = ActiveBlendKernels()) noexcept;
void BlendColorByMaskView(const TqPixelView24& dst, const TqPixelView24& mask, TqRGB color,
                          const TqBlendKernels& k = ActiveBlendKernels()) noexcept;
void FillTransparentView(const TqPixelView24& bmp, int left, int top, int right, int bottom, unsigned percent,
                         TqRGB color, const TqBlendKernels& k = ActiveBlendKernels()) noexcept;

}  // namespace velmora
