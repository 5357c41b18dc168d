#pragma once
// Device context internals shared by the DC source files: the state that SaveDC
// keeps, the effective clip, and the raster target every drawing routine uses.
#include <vector>

#include "platform/graphics/DC.h"
#include "platform/graphics/DCGeometry_p.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Region_p.h"

namespace velmora {

struct PenState {
  int Style = PS_SOLID;
  int Width = 1;
  TColor Color = clBlack;
  HPEN Handle = nullptr;
  uint64_t Serial = 0;
};

struct BrushState {
  int Style = BS_SOLID;
  int Hatch = 0;
  TColor Color = clWhite;
  HBRUSH Handle = nullptr;
  uint64_t Serial = 0;
};

struct FontState {
  LOGFONT Log;
  TFontFace* Face = nullptr;  // looked up on first use; faces live for the program
  HFONT Handle = nullptr;
  uint64_t Serial = 0;
};

struct DCState {
  TPoint ViewportOrg;
  TPoint BrushOrg;
  bool HasClip = false;
  PixRegion Clip;  // device pixels relative to the device origin
  PenState Pen;
  BrushState Brush;
  FontState Font;
  BitmapObject* Bitmap = nullptr;
  TColor TextColor = clBlack;
  TColor BkColor = clWhite;
  int BkMode = OPAQUE;
  int Rop2 = R2_COPYPEN;
  int PolyFillMode = ALTERNATE;
  int StretchMode = COLORONCOLOR;
  unsigned TextAlign = TA_LEFT | TA_TOP;
  TPoint Pos;
};

class DC {
 public:
  DC();
  ~DC();
  DC(const DC&) = delete;
  DC& operator=(const DC&) = delete;
  // Back to the state of a new DC (for reuse), keeping only allocated room.
  void Reset();

  bool Memory = false;
  bool Protected = false;  // owned by a canvas: DeleteDC refuses it
  TSurface Fixed;
  TPoint DeviceOrigin;
  bool HasSystemClip = false;
  PixRegion SystemClip;  // surface pixels
  DCState S;
  std::vector<DCState> Saved;

  TSurface Surface() const;
  // Logical (0, 0) in surface pixels.
  TPoint Offset() const { return {DeviceOrigin.X + S.ViewportOrg.X, DeviceOrigin.Y + S.ViewportOrg.Y}; }
  // What can be drawn, in surface pixels: surface ∩ system clip ∩ user clip.
  const PixRegion& Clip();
  void ClipChanged() { FClipValid = false; }
  // Bitmap selection bookkeeping (the bitmap detaches itself when it dies).
  void Select(BitmapObject* bitmap);
  void ForgetBitmap(BitmapObject* bitmap);
  // Back to the state saved at depth (1 = the first SaveDC), dropping those after it.
  void RestoreTo(size_t depth);
  TFontFace* Face();

 private:
  void SelectStockObjects();  // S as in a new DC: stock pen, brush and font
  void Track(BitmapObject* bitmap);
  void Untrack(BitmapObject* bitmap);
  PixRegion FClip;
  const PixRegion* FClipIn = &FClip;  // FClip, or SystemClip when that is the whole clip
  bool FClipValid = false;
  TSurface FClipSurface;
};

// A resolved colour (system colours through the table, clNone as black).
COLORREF ResolveColor(TColor color);

// The pixels a routine may touch: the surface, and the clip rectangles in bands.
struct Target {
  uint8_t* Bits = nullptr;
  int Stride = 0;
  int Bpp = 3;
  int Width = 0;
  int Height = 0;
  const pixman_box32_t* Rects = nullptr;
  int Count = 0;
  TRect Bounds;   // extents of the rectangles
  TPoint Offset;  // logical -> surface
};
// False when nothing can be drawn (no surface, empty clip).
bool MakeTarget(DC& dc, Target& t);
// Logical -> surface pixels (clamped first, so nothing overflows).
inline TRect ToSurface(const Target& t, const TRect& r) {
  TRect s = ClampRect(r);
  OffsetRect(s, t.Offset.X, t.Offset.Y);
  return s;
}
inline TPoint ToSurface(const Target& t, const TPoint& p) {
  const TPoint c = ClampPoint(p);
  return {c.X + t.Offset.X, c.Y + t.Offset.Y};
}

// How a span is painted: a colour through a mix mode, or a hatch pattern.
struct Paint {
  uint32_t Color = 0;  // B | G << 8 | R << 16 (pixel order)
  int Rop2 = R2_COPYPEN;
  bool Hatched = false;
  int Hatch = 0;
  bool OpaqueBack = false;  // hatch gaps in BackColor
  uint32_t BackColor = 0;
  TPoint BrushOrg;
};
Paint SolidPaint(TColor color, int rop2);
Paint BrushPaint(DC& dc, const BrushState& brush);  // null brushes are not painted: check first
Paint PenPaint(DC& dc);

// Row y, columns [x1, x2) in surface pixels, cut by the clip rectangles.
void FillSpan(const Target& t, int y, int x1, int x2, const Paint& paint);
// A rectangle in surface pixels, cut by the clip.
void FillBox(const Target& t, TRect r, const Paint& paint);
// Calls fn(rect) for each clip rectangle meeting r (surface pixels), cut to r.
template <class Fn>
void ForEachClipRect(const Target& t, const TRect& r, Fn&& fn) {
  for (int i = 0; i < t.Count; ++i) {
    const pixman_box32_t& b = t.Rects[i];
    if (b.y1 >= r.Bottom) break;
    TRect c{std::max(b.x1, r.Left), std::max(b.y1, r.Top), std::min(b.x2, r.Right), std::min(b.y2, r.Bottom)};
    if (!c.IsEmpty()) fn(c);
  }
}

// The pen's outline through logical points, each segment without its end point.
void StrokePath(DC& dc, const TPoint* pts, int count, bool closed);

inline uint32_t PixelOf(COLORREF c) {
  uint32_t u = uint32_t(c);
  return ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}
inline COLORREF ColorOfPixel(uint32_t p) {
  return RGB(int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255));
}

// Evaluates a mix mode (R2_*) on packed pixels.
inline uint32_t Mix2(int rop2, uint32_t pen, uint32_t dst) {
  unsigned t = unsigned(rop2 - 1) & 15;
  uint32_t r = 0;
  if (t & 8) r |= pen & dst;
  if (t & 4) r |= pen & ~dst;
  if (t & 2) r |= ~pen & dst;
  if (t & 1) r |= ~pen & ~dst;
  return r;
}
// Evaluates a ternary raster operation (its code byte) on packed pixels.
inline uint32_t Mix3(unsigned code, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t r = 0;
  if (code & 0x80) r |= p & s & d;
  if (code & 0x40) r |= p & s & ~d;
  if (code & 0x20) r |= p & ~s & d;
  if (code & 0x10) r |= p & ~s & ~d;
  if (code & 0x08) r |= ~p & s & d;
  if (code & 0x04) r |= ~p & s & ~d;
  if (code & 0x02) r |= ~p & ~s & d;
  if (code & 0x01) r |= ~p & ~s & ~d;
  return r;
}

// B, G, R of a pixel (the X byte of 32-bit pixels is not read).
inline uint32_t LoadPixel(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}
inline void StorePixel(uint8_t* p, int bpp, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  if (bpp == 4) p[3] = 255;
}

}  // namespace velmora
