// Parsing and painting of gradient data strings.
#include "graphics/qGradient.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "graphics/qAlphaGraph.h"
#include "graphics/qAlphaGraphMath.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// The fields of a gradient text: maximal runs of characters other than ';'.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ';') ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ';') ++i;
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

TqRGB ChannelsOf(TColor c) {
  return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
          static_cast<uint8_t>((c >> 16) & 0xFF)};
}

// One band's colour walk: the start channel plus a step of (end - start) / n
// added once per row (or column) in double precision, rounded half to even.
// Position 0 is exactly the start colour and position n exactly the end one.
class TBandWalk {
 public:
  TBandWalk(TColor from, TColor to, int n) : to_(ChannelsOf(to)), n_(n) {
    TqRGB a = ChannelsOf(from);
    value_[0] = a.R, value_[1] = a.G, value_[2] = a.B;
    step_[0] = (double(to_.R) - a.R) / n;
    step_[1] = (double(to_.G) - a.G) / n;
    step_[2] = (double(to_.B) - a.B) / n;
  }
  // The colour of position k; called for k = 0, 1, ..., n in order.
  TqRGB Next(int k) {
    TqRGB c = k == n_ ? to_ : TqRGB{Channel(0), Channel(1), Channel(2)};
    for (int i = 0; i < 3; ++i) value_[i] += step_[i];
    return c;
  }

 private:
  uint8_t Channel(int i) const { return static_cast<uint8_t>(std::clamp(RoundHalfEven(value_[i]), 0, 255)); }
  double value_[3];
  double step_[3];
  TqRGB to_;
  int n_;
};

// Walks the bands over positions first..first + extent - 1 and calls
// paint(start, n, walk) for every band that covers n + 1 > 1 positions.
// Returns the last position painted, or first - 1 when nothing was.
template <class PaintBand>
int WalkBands(const TqGradArray& arr, int first, int extent, PaintBand paint) {
  const int last = first + extent - 1;
  int p = first;
  int painted = first - 1;
  for (size_t i = 0; i < arr.size(); ++i) {
    int start = p;
    int64_t next = start + int64_t(extent) * arr[i].Percent / 100;
    if (i + 1 == arr.size() || next > last) next = last;
    p = static_cast<int>(next);
    int n = p - start;
    if (n <= 0) continue;
    TBandWalk walk(arr[i].StartColor, arr[i].EndColor, n);
    paint(start, n, walk);
    painted = p;
    // Every later band would start and end on the last position.
    if (p == last) break;
  }
  return painted;
}

// The reference painters: the bands walked afresh on every call.
void PaintTopToBottomWalked(const TqPixelView24& v, const TRect& r, const TqGradArray& arr) {
  const size_t width = size_t(r.Right - r.Left);
  WalkBands(arr, r.Top, r.Bottom - r.Top, [&](int start, int n, TBandWalk& walk) {
    for (int k = 0; k <= n; ++k) FillPixelRun(v.Row(start + k) + size_t(r.Left) * 3, width, walk.Next(k));
  });
}

// Every row of a left-to-right gradient is the same: the first row is
// painted column by column and its painted span copied to the other rows.
void CopyFirstRowDown(const TqPixelView24& v, const TRect& r, int painted) {
  if (painted < r.Left) return;
  const size_t bytes = size_t(painted - r.Left + 1) * 3;
  const uint8_t* first = v.Row(r.Top) + size_t(r.Left) * 3;
  for (int y = r.Top + 1; y < r.Bottom; ++y) std::copy_n(first, bytes, v.Row(y) + size_t(r.Left) * 3);
}

void PaintLeftToRightWalked(const TqPixelView24& v, const TRect& r, const TqGradArray& arr) {
  uint8_t* first = v.Row(r.Top);
  int painted = WalkBands(arr, r.Left, r.Right - r.Left, [&](int start, int n, TBandWalk& walk) {
    uint8_t* px = first + size_t(start) * 3;
    for (int k = 0; k <= n; ++k, px += 3) {
      TqRGB c = walk.Next(k);
      px[0] = c.B, px[1] = c.G, px[2] = c.R;
    }
  });
  CopyFirstRowDown(v, r, painted);
}

// The colours of a gradient along an extent: position k from the start gets
// Colours[k] (the last band painting a shared position wins); positions from
// Colours.size() on are not painted. The walk is the same from any start.
// Small top-to-bottom gradients also keep their rows as painted at one
// width, so that painting them again copies rows instead of filling them.
struct TGradientColours {
  TqGradArray Arr;
  int Extent = -1;
  std::vector<TqRGB> Colours;
  int RowsWidth = -1;
  std::vector<uint8_t> Rows;
};

// Kept rows stop at this many pixels (a button's face, not a form's).
constexpr size_t kMaxKeptRowPixels = size_t(1) << 14;

// The same gradients come back at the same sizes (every button of a form
// paints its face with one or two), so a few walks are kept per thread.
TGradientColours& KeptGradient(const TqGradArray& arr, int extent) {
  thread_local std::array<TGradientColours, 4> kept;
  thread_local size_t next = 0;
  for (TGradientColours& e : kept)
    if (e.Extent == extent && e.Arr == arr) return e;
  TGradientColours& e = kept[next];
  next = (next + 1) % kept.size();
  e.Extent = -1;  // stays unused should an allocation fail
  e.RowsWidth = -1;
  e.Colours.clear();
  WalkBands(arr, 0, extent, [&](int start, int n, TBandWalk& walk) {
    e.Colours.resize(size_t(start) + size_t(n) + 1);
    for (int k = 0; k <= n; ++k) e.Colours[size_t(start + k)] = walk.Next(k);
  });
  e.Arr = arr;
  e.Extent = extent;
  return e;
}

// The rows of a kept gradient filled at a width, made on first use.
const uint8_t* KeptRows(TGradientColours& e, size_t width) {
  if (e.RowsWidth == int(width)) return e.Rows.data();
  e.RowsWidth = -1;
  e.Rows.resize(width * 3 * e.Colours.size());
  for (size_t k = 0; k < e.Colours.size(); ++k) FillPixelRun(&e.Rows[k * width * 3], width, e.Colours[k]);
  e.RowsWidth = int(width);
  return e.Rows.data();
}

void PaintTopToBottom(const TqPixelView24& v, const TRect& r, const TqGradArray& arr) {
  const size_t width = size_t(r.Right - r.Left);
  TGradientColours& e = KeptGradient(arr, r.Bottom - r.Top);
  const std::vector<TqRGB>& colours = e.Colours;
  if (width * colours.size() > kMaxKeptRowPixels) {
    for (size_t k = 0; k < colours.size(); ++k)
      FillPixelRun(v.Row(r.Top + int(k)) + size_t(r.Left) * 3, width, colours[k]);
    return;
  }
  const uint8_t* rows = KeptRows(e, width);
  for (size_t k = 0; k < colours.size(); ++k)
    std::memcpy(v.Row(r.Top + int(k)) + size_t(r.Left) * 3, rows + k * width * 3, width * 3);
}

void PaintLeftToRight(const TqPixelView24& v, const TRect& r, const TqGradArray& arr) {
  const std::vector<TqRGB>& colours = KeptGradient(arr, r.Right - r.Left).Colours;
  uint8_t* px = v.Row(r.Top) + size_t(r.Left) * 3;
  for (const TqRGB& c : colours) {
    px[0] = c.B, px[1] = c.G, px[2] = c.R;
    px += 3;
  }
  CopyFirstRowDown(v, r, r.Left + int(colours.size()) - 1);
}

// The clipped rectangle to paint, or an empty one.
TRect GradientTarget(const TqPixelView24& View, const TRect& Rect, const TqGradArray& Arr) {
  if (View.Empty() || Arr.empty()) return {};
  return TRect{std::max(Rect.Left, 0), std::max(Rect.Top, 0), std::min(Rect.Right, View.Width),
               std::min(Rect.Bottom, View.Height)};
}

int FieldToInt(std::string_view field) {
  return StrToInt(field);
}

}  // namespace

void ParseGradientData(const String& Text, TqGradArray& Arr) {
  Arr.clear();
  if (Text.empty()) return;
  const std::vector<std::string_view> fields = SplitFields(Text);
  Arr.assign(fields.size() / 5, TqGradientStep{});
  for (size_t i = 0; i < Arr.size(); ++i) {
    // The group is converted whole before it is stored, so a bad field
    // leaves its own group zero along with the ones after it.
    const std::string_view* g = &fields[5 * i];
    TqGradientStep step;
    step.StartColor = FieldToInt(g[0]);
    step.EndColor = FieldToInt(g[1]);
    step.Percent = static_cast<uint8_t>(FieldToInt(g[2]));
    step.Direction = FieldToInt(g[3]);
    Arr[i] = step;
  }
}

void PaintGradient(const TqPixelView24& View, const TRect& Rect, const TqGradArray& Arr) noexcept {
  const TRect r = GradientTarget(View, Rect, Arr);
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  try {
    if (Arr[0].Direction == 0)
      PaintTopToBottom(View, r, Arr);
    else if (Arr[0].Direction == 1)
      PaintLeftToRight(View, r, Arr);
  } catch (...) {
    // The kept colours could not be allocated: the bands are walked in place.
    PaintGradientReference(View, Rect, Arr);
  }
}

void GradientRowColours(const TqGradArray& Arr, int Extent, std::vector<TqRGB>& Colours) {
  Colours.clear();
  if (Arr.empty() || Extent <= 0) return;
  const std::vector<TqRGB>& kept = KeptGradient(Arr, Extent).Colours;
  Colours.assign(kept.begin(), kept.end());
}

void PaintGradientReference(const TqPixelView24& View, const TRect& Rect, const TqGradArray& Arr) noexcept {
  const TRect r = GradientTarget(View, Rect, Arr);
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  if (Arr[0].Direction == 0)
    PaintTopToBottomWalked(View, r, Arr);
  else if (Arr[0].Direction == 1)
    PaintLeftToRightWalked(View, r, Arr);
}

void PaintGradient(TBitmap* Bmp, const TRect& Rect, const TqGradArray& Arr) noexcept {
  try {
    const TqPixelView24 view = PixelView24(Bmp);
    PaintGradient(view, Rect, Arr);
    if (!view.Empty()) Bmp->PixelsChanged();
  } catch (...) {
    // Painting never raises: a bitmap that cannot give its scan lines paints nothing.
  }
}

}  // namespace velmora
