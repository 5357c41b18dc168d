// Nine-slice border masks over a whole bitmap, the fast way.
//
// Painting part by part costs a kernel call per tile row of a few pixels and
// a colour test per pixel through the generic clipping. Here every part is
// first laid out, clipped exactly like DrawMaskPartView clips it, into two
// scratch planes of the destination's size: the picture bytes and the
// opacity bytes each destination byte is blended with. Pixels that no part
// paints, and key-coloured pixels of corners and edges, get the
// destination's own bytes at opacity 0, which the blend gives back
// unchanged: (D * 0 + D * 256) div 256 = D. Each destination row then takes a
// single kernel call. A coverage byte per pixel tells whether parts overlap;
// should a layout ever overlap, the part-by-part painter runs instead.
// Whoever paints one mask again and again keeps its layouts for a few states
// and sizes in a TqBorderLayouts, so that a form full of equal buttons lays
// its border out once; each kept layout also keeps its last face and result,
// so that equal buttons blend once. A paint without one lays the mask out
// for itself.
#include <array>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "graphics/qBorderLayouts.h"
#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/graphics/PixelRows.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// Larger destinations and masks go part by part rather than hold big planes.
constexpr int64_t kMaxPlanePixels = int64_t(1) << 16;
constexpr int64_t kMaxMaskPixels = int64_t(1) << 18;
// Destinations up to this size (buttons, tabs, small panels) keep their last
// paint beside the layout.
constexpr int64_t kMaxKeptPixels = int64_t(1) << 14;

enum : uint8_t { kUntouched = 0, kBlended = 1, kKey = 2 };

uint32_t PixelBits(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

// memcmp of `rows` rows of n bytes each (a and b each with its own stride)
// == 0, a block at a time, the last block of a row overlapping the one
// before it: the rows compared on every paint are a few dozen bytes, too
// short to pay for a library call each. 32-byte blocks where the processor
// has AVX2, 16-byte ones otherwise.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) bool SameRowsAvx2(const uint8_t* a, ptrdiff_t strideA, const uint8_t* b,
                                                  ptrdiff_t strideB, size_t n, int rows) {
  const size_t last = n - 32;
  for (int y = 0; y < rows; ++y, a += strideA, b += strideB) {
    __m256i any = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + last)),
                                   _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + last)));
    for (size_t i = 0; i + 32 <= n; i += 32)
      any =
          _mm256_or_si256(any, _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i)),
                                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i))));
    if (!_mm256_testz_si256(any, any)) return false;
  }
  return true;
}
#endif

bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n) {
#if defined(__SSE2__)
  if (n >= 16) {
    auto diff = [&](size_t i) {
      return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
    };
    __m128i any = diff(n - 16);
    for (size_t i = 0; i + 16 <= n; i += 16) any = _mm_or_si128(any, diff(i));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  return std::memcmp(a, b, n) == 0;
}

bool SameRows(const uint8_t* a, ptrdiff_t strideA, const uint8_t* b, ptrdiff_t strideB, size_t n, int rows) {
  if (n == 0) return true;
#if defined(__x86_64__) || defined(__i386__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2 && n >= 32) return SameRowsAvx2(a, strideA, b, strideB, n, rows);
#endif
  for (int y = 0; y < rows; ++y, a += strideA, b += strideB)
    if (!SameBytes(a, b, n)) return false;
  return true;
}

// What to blend with, for one mask, state and destination size. Its keeper
// drops it when the mask's pixels change (TqBorderLayouts::Clear).
struct TBorderLayout {
  const uint8_t* MaskBits = nullptr;
  ptrdiff_t MaskStride = 0;
  int MaskWidth = 0, MaskHeight = 0, State = 0, Width = 0, Height = 0;
  bool FillCentre = false;
  uint32_t Key = 0;
  bool Valid = false;
  // Mask bytes where a part paints; 0 opacity where the destination shows.
  std::vector<uint8_t> Picture, Opacity, Cover;
  std::vector<TRect> KeepRuns;  // pixels that show the destination
  std::vector<TRect> KeyRuns;   // key pixels, cut from the region
  size_t RowBytes = 0;
  // The destination of the last paint with this layout, before and after:
  // equal buttons bring the same face again and again, and for a face seen
  // last time the blend's result is copied instead of worked out.
  std::vector<uint8_t> LastInput, LastOutput;
  bool LastValid = false;
  bool KeptOnLastMiss = false;
  // The same for the last face of one colour a row.
  std::vector<TqRGB> LastRows;
  std::vector<uint8_t> LastRowsOutput;
  bool LastRowsValid = false;

  TBorderLayout() = default;
  TBorderLayout(const TBorderLayout&) = delete;
  TBorderLayout& operator=(const TBorderLayout&) = delete;
  ~TBorderLayout() { DropKeyRegion(); }
  // The key runs as one region, made on first use: one cut instead of one
  // per run (the difference is the same pixels either way).
  HRGN KeyRegion() {
    if (!FKeyRegion) FKeyRegion = CreateRgnFromRects(KeyRuns);
    return FKeyRegion;
  }

  bool Matches(const TqPixelView24& d, const TqPixelView24& m, int state, bool centre, uint32_t key) const {
    return Valid && MaskBits == m.Bits && MaskStride == m.Stride && MaskWidth == m.Width &&
           MaskHeight == m.Height && State == state && Width == d.Width && Height == d.Height &&
           FillCentre == centre && Key == key;
  }
  bool Build(const TqPixelView24& d, const TqPixelView24& m, int state, bool centre, uint32_t key);
  // Blends the destination, or copies the last result when it holds the
  // last face again.
  void Paint(const TqPixelView24& d);
  // Blends the destination, keeping nothing (a layout made for one paint).
  void BlendOnce(const TqPixelView24& d) { Blend(d); }
  // Fills row y with rows[y] and blends, or copies the last result for the
  // same rows.
  void PaintOverRows(const TqPixelView24& d, const std::vector<TqRGB>& rows);

 private:
  void DropKeyRegion() {
    if (FKeyRegion) DeleteObject(FKeyRegion);
    FKeyRegion = nullptr;
  }
  HRGN FKeyRegion = nullptr;
  bool LayOutPart(const TqPixelView24& m, const TqMaskPart& p);
  void DropKeyPixels(size_t at, const uint8_t* pic, size_t count, int dx, int dy);
  void CollectKeepRuns();
  void Blend(const TqPixelView24& d);
  bool SameAsLastInput(const TqPixelView24& d) const;
};

bool TBorderLayout::Build(const TqPixelView24& d, const TqPixelView24& m, int state, bool centre,
                          uint32_t key) {
  Valid = false;
  LastValid = false;
  KeptOnLastMiss = false;
  LastRowsValid = false;
  DropKeyRegion();
  MaskBits = m.Bits, MaskStride = m.Stride, MaskWidth = m.Width, MaskHeight = m.Height;
  State = state, Width = d.Width, Height = d.Height, FillCentre = centre, Key = key;
  RowBytes = size_t(d.Width) * 3;
  const size_t pixels = size_t(d.Width) * size_t(d.Height);
  Picture.assign(pixels * 3, 0);
  Opacity.assign(pixels * 3, 0);
  Cover.assign(pixels, kUntouched);
  KeepRuns.clear();
  KeyRuns.clear();
  for (const TqMaskPart& p :
       BordersMaskParts(m.Width, m.Height, state, Rect(0, 0, d.Width, d.Height), centre))
    if (!LayOutPart(m, p)) return false;
  CollectKeepRuns();
  Valid = true;
  return true;
}

// Lays one part out, clipped as DrawMaskPartView clips it; false when it
// meets a pixel another part already took.
bool TBorderLayout::LayOutPart(const TqPixelView24& m, const TqMaskPart& p) {
  const int half = m.Height / 2;
  const int64_t n = std::min<int64_t>(int64_t(p.Src.Bottom) - p.Src.Top, int64_t(p.Dst.Bottom) - p.Dst.Top);
  const int64_t w = std::min<int64_t>(int64_t(p.Src.Right) - p.Src.Left, int64_t(p.Dst.Right) - p.Dst.Left);
  const int64_t r0 = std::max<int64_t>({0, -int64_t(p.Dst.Top), -int64_t(p.Src.Top)});
  const int64_t r1 =
      std::min<int64_t>({n, int64_t(Height) - p.Dst.Top, int64_t(m.Height - half) - p.Src.Top});
  const int64_t c0 = std::max<int64_t>({0, -int64_t(p.Dst.Left), -int64_t(p.Src.Left)});
  const int64_t c1 = std::min<int64_t>({w, int64_t(Width) - p.Dst.Left, int64_t(m.Width) - p.Src.Left});
  if (r1 <= r0 || c1 <= c0) return true;
  const size_t count = size_t(c1 - c0), bytes = count * 3;
  const int dx = int(p.Dst.Left + c0), sx = int(p.Src.Left + c0);
  for (int64_t r = r0; r < r1; ++r) {
    const int dy = int(p.Dst.Top + r), sy = int(p.Src.Top + r);
    const size_t at = size_t(dy) * size_t(Width) + size_t(dx);
    uint8_t* cover = &Cover[at];
    uint8_t taken = 0;
    for (size_t i = 0; i < count; ++i) taken |= cover[i];
    if (taken != 0) return false;
    std::memset(cover, kBlended, count);
    const uint8_t* pic = PixelAt(m, sx, sy);
    std::memcpy(&Picture[at * 3], pic, bytes);
    std::memcpy(&Opacity[at * 3], PixelAt(m, sx, sy + half), bytes);
    // The centre is blended whatever its colour; corners and edges skip the key.
    if (p.Kind != mpCentre) DropKeyPixels(at, pic, count, dx, dy);
  }
  return true;
}

void TBorderLayout::DropKeyPixels(size_t at, const uint8_t* pic, size_t count, int dx, int dy) {
  size_t i = 0;
  while (i < count) {
    if (PixelBits(pic + i * 3) != Key) {
      ++i;
      continue;
    }
    size_t e = i + 1;
    while (e < count && PixelBits(pic + e * 3) == Key) ++e;
    std::memset(&Opacity[(at + i) * 3], 0, (e - i) * 3);
    std::memset(&Cover[at + i], kKey, e - i);
    KeyRuns.push_back(Rect(dx + int(i), dy, dx + int(e), dy + 1));
    i = e;
  }
}

// Runs of pixels no part paints or that hold the key: each paint gives them
// the destination's own bytes, which opacity 0 writes back unchanged.
void TBorderLayout::CollectKeepRuns() {
  for (int y = 0; y < Height; ++y) {
    const uint8_t* cover = &Cover[size_t(y) * size_t(Width)];
    int x = 0;
    while (x < Width) {
      if (cover[x] == kBlended) {
        ++x;
        continue;
      }
      int e = x + 1;
      while (e < Width && cover[e] != kBlended) ++e;
      KeepRuns.push_back(Rect(x, y, e, y + 1));
      x = e;
    }
  }
}

void TBorderLayout::Blend(const TqPixelView24& d) {
  for (const TRect& r : KeepRuns)
    std::memcpy(&Picture[(size_t(r.Top) * size_t(Width) + size_t(r.Left)) * 3], PixelAt(d, r.Left, r.Top),
                size_t(r.Width()) * 3);
  const TqBlendKernels& k = ActiveBlendKernels();
  for (int y = 0; y < d.Height; ++y) {
    const size_t row = size_t(y) * RowBytes;
    k.OpacityRow(d.Row(y), &Picture[row], &Opacity[row], RowBytes);
  }
}

bool TBorderLayout::SameAsLastInput(const TqPixelView24& d) const {
  return LastValid && SameRows(d.Bits, d.Stride, LastInput.data(), ptrdiff_t(RowBytes), RowBytes, d.Height);
}

void TBorderLayout::Paint(const TqPixelView24& d) {
  if (SameAsLastInput(d)) {
    CopyPixelRows(d.Bits, d.Stride, LastOutput.data(), ptrdiff_t(RowBytes), RowBytes, d.Height);
    KeptOnLastMiss = false;
    return;
  }
  // Faces that differ at every paint would pay for keeping each one: in a
  // run of misses every other face is kept (the one kept before stays).
  if (int64_t(Width) * Height > kMaxKeptPixels || KeptOnLastMiss) {
    KeptOnLastMiss = false;
    Blend(d);
    return;
  }
  LastValid = false;
  const size_t bytes = RowBytes * size_t(d.Height);
  try {
    LastInput.resize(bytes);
    LastOutput.resize(bytes);
  } catch (...) {
    Blend(d);
    return;
  }
  CopyPixelRows(LastInput.data(), ptrdiff_t(RowBytes), d.Bits, d.Stride, RowBytes, d.Height);
  Blend(d);
  CopyPixelRows(LastOutput.data(), ptrdiff_t(RowBytes), d.Bits, d.Stride, RowBytes, d.Height);
  LastValid = true;
  KeptOnLastMiss = true;
}

bool SameColours(const std::vector<TqRGB>& a, const std::vector<TqRGB>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(TqRGB)) == 0;
}

void FillRows(const TqPixelView24& d, const std::vector<TqRGB>& rows) {
  for (int y = 0; y < d.Height; ++y) FillPixelRun(d.Row(y), size_t(d.Width), rows[size_t(y)]);
}

void TBorderLayout::PaintOverRows(const TqPixelView24& d, const std::vector<TqRGB>& rows) {
  if (LastRowsValid && SameColours(rows, LastRows)) {
    CopyPixelRows(d.Bits, d.Stride, LastRowsOutput.data(), ptrdiff_t(RowBytes), RowBytes, d.Height);
    return;
  }
  LastRowsValid = false;
  FillRows(d, rows);
  Paint(d);
  if (int64_t(Width) * Height > kMaxKeptPixels) return;
  try {
    LastRows = rows;
    LastRowsOutput.resize(RowBytes * size_t(d.Height));
  } catch (...) {
    return;
  }
  CopyPixelRows(LastRowsOutput.data(), ptrdiff_t(RowBytes), d.Bits, d.Stride, RowBytes, d.Height);
  LastRowsValid = true;
}

void CutRun(HRGN region, const TRect& r) {
  TOwnedRgn run(r);
  if (run) CombineRgn(region, region, run.Get(), RGN_DIFF);
}

}  // namespace

// A few layouts: the buttons of a form share one size and switch between a
// couple of states.
struct TqBorderLayouts::TSlots {
  std::array<TBorderLayout, 4> Slots;
  size_t Next = 0;
  TBorderLayout* Find(const TqPixelView24& d, const TqPixelView24& m, int state, bool centre, uint32_t key) {
    for (TBorderLayout& l : Slots)
      if (l.Matches(d, m, state, centre, key)) return &l;
    TBorderLayout& l = Slots[Next];
    Next = (Next + 1) % Slots.size();
    return l.Build(d, m, state, centre, key) ? &l : nullptr;
  }
};

TqBorderLayouts::TqBorderLayouts() = default;
TqBorderLayouts::~TqBorderLayouts() = default;

void TqBorderLayouts::Clear() noexcept {
  FSlots.reset();
}

TqBorderLayouts::TSlots& TqBorderLayouts::Slots() {
  if (!FSlots) FSlots = std::make_unique<TSlots>();
  return *FSlots;
}

namespace {

// PaintBordersMaskRegion, over the destination as it is (rows null) or over
// it filled one colour a row first; with the kept layouts when there are.
void PaintBordersRegion(TBitmap* Dst, const std::vector<TqRGB>* rows, TBitmap* Mask, int State,
                        bool FillCentre, TColor TransparentColor, HRGN Region, TqBorderLayouts* kept) {
  auto partwise = [&] {
    if (rows) FillRows(WorkView24(Dst), *rows);
    PaintBordersMaskRegionPartwise(Dst, Mask, State, FillCentre, TransparentColor, Region);
  };
  if (!Mask || Mask->Empty() || !Dst || Dst->Width() < 3 || Dst->Height() < 3) {
    if (rows) FillRows(WorkView24(Dst), *rows);
    return;
  }
  if (Dst == Mask || int64_t(Dst->Width()) * Dst->Height() > kMaxPlanePixels ||
      int64_t(Mask->Width()) * Mask->Height() > kMaxMaskPixels) {
    partwise();
    return;
  }
  const TqPixelView24 d = WorkView24(Dst), m = WorkView24(Mask);
  if (d.Empty() || m.Empty()) {
    if (rows) FillRows(d, *rows);
    return;
  }
  const TqRGB rgb = ResolvedRGB(TransparentColor);
  const uint32_t key = uint32_t(rgb.B) | uint32_t(rgb.G) << 8 | uint32_t(rgb.R) << 16;
  TBorderLayout once;
  TBorderLayout* l = kept != nullptr ? kept->Slots().Find(d, m, State, FillCentre, key)
                     : once.Build(d, m, State, FillCentre, key) ? &once
                                                                : nullptr;
  if (!l) {
    partwise();
    return;
  }
  if (l == &once) {
    // Nothing to keep: blended once.
    if (rows) FillRows(d, *rows);
    once.BlendOnce(d);
  } else if (rows) {
    l->PaintOverRows(d, *rows);
  } else {
    l->Paint(d);
  }
  if (Region && !l->KeyRuns.empty()) {
    if (HRGN keys = l->KeyRegion())
      CombineRgn(Region, Region, keys, RGN_DIFF);
    else
      for (const TRect& r : l->KeyRuns) CutRun(Region, r);
  }
}

}  // namespace

void PaintBordersMaskRegion(TBitmap* Dst, TBitmap* Mask, int State, bool FillCentre, TColor TransparentColor,
                            HRGN Region, TqBorderLayouts* Kept) noexcept {
  try {
    PaintBordersRegion(Dst, nullptr, Mask, State, FillCentre, TransparentColor, Region, Kept);
  } catch (...) {
    // Painting never raises (the layout could not be allocated).
  }
}

void PaintBordersMaskRegionOverRows(TBitmap* Dst, const std::vector<TqRGB>& Rows, TBitmap* Mask, int State,
                                    bool FillCentre, TColor TransparentColor, HRGN Region,
                                    TqBorderLayouts* Kept) noexcept {
  try {
    if (!Dst || Dst->Empty() || Rows.size() != size_t(Dst->Height())) return;
    PaintBordersRegion(Dst, &Rows, Mask, State, FillCentre, TransparentColor, Region, Kept);
  } catch (...) {
    // The layout could not be allocated: the face at least, as filling it
    // first would have left it.
    FillRows(WorkView24(Dst), Rows);
  }
}

}  // namespace velmora
