// Parsing and painting of gradient data strings.
#include "graphics/qGradient.h"

#include <algorithm>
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
  if (Arr[0].Direction == 0)
    PaintTopToBottomWalked(View, r, Arr);
  else if (Arr[0].Direction == 1)
    PaintLeftToRightWalked(View, r, Arr);
}

void GradientRowColours(const TqGradArray& Arr, int Extent, std::vector<TqRGB>& Colours) {
  Colours.clear();
  if (Arr.empty() || Extent <= 0) return;
  WalkBands(Arr, 0, Extent, [&](int start, int n, TBandWalk& walk) {
    Colours.resize(size_t(start) + size_t(n) + 1);
    for (int k = 0; k <= n; ++k) Colours[size_t(start + k)] = walk.Next(k);
  });
}

void PaintGradientReference(const TqPixelView24& View, const TRect& Rect, const TqGradArray& Arr) noexcept {
  PaintGradient(View, Rect, Arr);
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
