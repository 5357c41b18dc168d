/*
 * Plain integer geometry: points, sizes and rectangles held as values, with inline helpers that
 * build, combine and move them. A TRect stores its four edges and derives its size by subtraction,
 * and nothing here reorders crossed edges. IsEmpty therefore counts a negative width or height as
 * empty, and the intersection and union routines rely on that test.
 */
#pragma once
// Geometry shared by every layer. Rectangles are [Left, Right) x [Top, Bottom):
// the right and bottom edges are exclusive, as the pack's arithmetic expects.
#include <algorithm>
#include <cstdint>
#include <string>

namespace velmora {

using String = std::string;  // UTF-8 text throughout

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y) {
  return {x, y};
}
inline TRect Rect(int left, int top, int right, int bottom) {
  return {left, top, right, bottom};
}
inline TRect Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// The classic rectangle routines: empty results are all zeros and return false.
inline bool IntersectRect(TRect& dst, const TRect& a, const TRect& b) {
  // Built in a local first, so dst may be the same object as a or b.
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.IsEmpty()) {
    dst = {};
    return false;
  }
  dst = r;
  return true;
}

inline bool UnionRect(TRect& dst, const TRect& a, const TRect& b) {
  if (a.IsEmpty()) {
    dst = b;
  } else if (b.IsEmpty()) {
    dst = a;
  } else {
    dst = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
           std::max(a.Bottom, b.Bottom)};
  }
  // Reached with an empty dst only when both a and b are empty; a single empty input is ignored
  // above.
  if (dst.IsEmpty()) {
    dst = {};
    return false;
  }
  return true;
}

inline void OffsetRect(TRect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

// Negative amounts shrink: {0, 0, 20, 20} by -1, -1 becomes {1, 1, 19, 19}. Shrinking too far
// crosses the edges, which IsEmpty then reports.
inline void InflateRect(TRect& r, int dx, int dy) {
  r.Left -= dx;
  r.Right += dx;
  r.Top -= dy;
  r.Bottom += dy;
}

inline bool PtInRect(const TRect& r, TPoint p) {
  return r.Contains(p);
}

}  // namespace velmora
