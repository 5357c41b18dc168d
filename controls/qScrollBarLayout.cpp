// The geometry of a scroll bar: buttons at both ends, the track between them
// split at the slider's centre, the slider placed by the position. Worked out
// in one function from plain values, for painting, hit testing and tracking.
#include <algorithm>
#include <cmath>
#include <limits>

#include "controls/qScrollBar.h"

namespace velmora {

namespace {

// The nearest integer, halves to the even neighbour.
double Nearest(double v) {
  return std::nearbyint(v);
}

int ClampToInt(double v) {
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(v, lo, hi));
}

int64_t Range(const TqScrollBarMetrics& m) {
  return int64_t(m.Max) - m.Min;
}

int SliderLength(const TqScrollBarMetrics& m, int track) {
  if (m.PageSize == 0) return kMinSliderSize;
  const int64_t units = Range(m) + m.PageSize;
  if (units <= 0) return kMinSliderSize;
  const double share = double(track) / double(units) * m.PageSize;
  return ClampToInt(Nearest(std::max(share, double(kMinSliderSize))));
}

// A slider that can be moved: shown, with a range and room to travel.
bool SliderMoves(const TqScrollBarMetrics& m, const TqScrollBarLayout& l) {
  return m.Enabled && Range(m) > 0 && l.TrackSize > l.SliderSize;
}

}  // namespace

TqScrollBarLayout LayOutScrollBar(const TqScrollBarMetrics& m) noexcept {
  TqScrollBarLayout l;
  const int W = m.Width, H = m.Height;
  const int S = m.Vertical ? H : W;
  const int B = m.ButtonSize;
  l.ButtonSize = B;
  l.TrackSize = S - 2 * B;
  l.SliderSize = SliderLength(m, l.TrackSize);
  const int L = l.SliderSize;
  // The slider is shown while the bar is enabled, has a range and the
  // track is at least as long as the slider.
  const bool shown = m.Enabled && Range(m) > 0 && l.TrackSize >= L;
  int C;
  if (!m.Enabled)
    C = S / 2;
  else if (Range(m) <= 0)
    C = 0;
  else if (!shown)
    C = B + L / 2;
  else
    C = B + L / 2 +
        ClampToInt(Nearest(double(l.TrackSize - L) / double(Range(m)) * (int64_t(m.Position) - m.Min)));
  C = std::clamp(C, 0, std::max(S, 0));
  l.SliderCenter = C;
  const int s = C - L / 2;
  const int first = std::max(B, m.FirstButtonPaintLength);
  const int second = std::max(B, m.SecondButtonPaintLength);
  if (m.Vertical) {
    l.FirstButton = {0, 0, W, B};
    l.SecondButton = {0, H - B, W, H};
    l.FirstButtonPaint = {0, 0, W, first};
    l.SecondButtonPaint = {0, H - second, W, H};
    l.FirstTrack = {0, 0, W, C};
    l.SecondTrack = {0, C, W, H};
    if (shown) l.Slider = {0, s, W, s + L};
  } else {
    l.FirstButton = {0, 0, B, H};
    l.SecondButton = {W - B, 0, W, H};
    l.FirstButtonPaint = {0, 0, first, H};
    l.SecondButtonPaint = {W - second, 0, W, H};
    l.FirstTrack = {0, 0, C, H};
    l.SecondTrack = {C, 0, W, H};
    if (shown) l.Slider = {s, 0, s + L, H};
  }
  return l;
}

int ScrollPositionAt(const TqScrollBarMetrics& m, const TqScrollBarLayout& l, int p) noexcept {
  if (!m.Enabled) return 0;
  if (!SliderMoves(m, l)) return m.Position;
  const double along = double(p) - l.ButtonSize - l.SliderSize / 2.0;
  return ClampToInt(m.Min + Nearest(along * double(Range(m)) / double(l.TrackSize - l.SliderSize)));
}

intptr_t ScrollMessageWParam(int code, int position) noexcept {
  return ScrollWParam(code, position);
}

int ScrollMessagePosition(intptr_t wParam) noexcept {
  return ScrollPosOf(wParam);
}

}  // namespace velmora
