#pragma once
// Device contexts: an HDC draws on a surface (pixels B,G,R[,X], 3 or 4 bytes each,
// rows top first) through an origin and a clip region, with a selected pen, brush
// and font. Every drawing routine runs in the same order: translate to device
// pixels, intersect with the clip (always also limited to the surface), return if
// nothing is left, then walk scan lines.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Region.h"

namespace velmora {

class DC;
using HDC = DC*;

// A pixel buffer the DC draws on. The owner keeps it alive while a DC uses it.
struct TSurface {
  uint8_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;         // bytes from one row to the next
  int BytesPerPixel = 3;  // 3 (B,G,R) or 4 (B,G,R,X; drawing writes X = 255)
  bool IsValid() const { return Bits && Width > 0 && Height > 0; }
};

// ---- creation (for the window layer and for memory DCs)
// A DC over a fixed surface (a window's 32-bit surface). The device origin moves
// logical (0, 0) to that surface position; the system clip (surface coordinates,
// copied; null = whole surface) limits everything drawn, whatever the user clip.
HDC CreateSurfaceDC(const TSurface& surface, TPoint deviceOrigin = {}, HRGN systemClip = nullptr);
// Retarget a surface DC (the window surface was reallocated, or a DC is reused).
void SetDCSurface(HDC dc, const TSurface& surface);
void SetDCDeviceOrigin(HDC dc, TPoint deviceOrigin);
void SetDCSystemClip(HDC dc, HRGN systemClip);  // copied; null = no limit beyond the surface
// The same with a rectangle, or with a region moved by offset on the way.
void SetDCSystemClip(HDC dc, const TRect& systemClip);
void SetDCSystemClip(HDC dc, HRGN systemClip, TPoint offset);
TPoint GetDCDeviceOrigin(HDC dc);
// A memory DC; it draws nothing until a bitmap is selected. `dc` is ignored.
HDC CreateCompatibleDC(HDC dc);
// A new 24-bit bitmap, black, owned by its handle (free with DeleteObject).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
bool DeleteDC(HDC dc);  // false for a DC its canvas owns (see ProtectDC)
// Marks a DC as owned by its canvas, so that a stray DeleteDC cannot free it.
void ProtectDC(HDC dc, bool value);
// The surface the DC draws on now (for a memory DC, that of the selected bitmap).
TSurface GetDCSurface(HDC dc);

// Device capabilities: 96 pixels per inch; the surface's size and depth.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
int GetDeviceCaps(HDC dc, int index);

// ---- selection and state
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);  // pen, brush, font or bitmap; returns the previous
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
// Current object serials (0 when none): lets a canvas know whether its objects are still selected.
uint64_t GetCurrentObjectSerial(HDC dc, GdiKind kind);
HGDIOBJ GetCurrentObject(HDC dc, GdiKind kind);

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC dc, TColor color);  // returns the previous (resolved)
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, TColor color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

// Mix modes of pens and brush fills.
inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOTMERGEPEN = 2;
inline constexpr int R2_MASKNOTPEN = 3;
inline constexpr int R2_NOTCOPYPEN = 4;
inline constexpr int R2_MASKPENNOT = 5;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTMASKPEN = 8;
inline constexpr int R2_MASKPEN = 9;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_MERGENOTPEN = 12;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_MERGEPENNOT = 14;
inline constexpr int R2_MERGEPEN = 15;
inline constexpr int R2_WHITE = 16;
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);

// Origin and clipping. Clip regions given to SelectClipRgn are in device units
// relative to the DC's device origin (not moved by the viewport origin); clip
// rectangles are logical.
bool SetViewportOrgEx(HDC dc, int x, int y, TPoint* previous = nullptr);
bool GetViewportOrgEx(HDC dc, TPoint* origin);
bool OffsetViewportOrgEx(HDC dc, int dx, int dy, TPoint* previous = nullptr);
bool SetBrushOrgEx(HDC dc, int x, int y, TPoint* previous = nullptr);
int SelectClipRgn(HDC dc, HRGN rgn);  // copied; null removes the user clip
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
int GetClipBox(HDC dc, TRect* rect);  // logical bounds of what can be drawn now
// Copies the user clip into rgn (device units relative to the device origin): 1, 0 when none, -1 on error.
int GetClipRgn(HDC dc, HRGN rgn);
bool PtVisible(HDC dc, int x, int y);
bool RectVisible(HDC dc, const TRect& rect);

// Saves origin, clip, selected objects, colours, modes and the pen position.
// Returns the new depth (1 for the first save), 0 on failure.
int SaveDC(HDC dc);
// level > 0: back to the state saved at that depth; level < 0: relative (-1 = last).
bool RestoreDC(HDC dc, int level);

// ---- lines and shapes (end points of lines are not painted)
bool MoveToEx(HDC dc, int x, int y, TPoint* previous = nullptr);
bool LineTo(HDC dc, int x, int y);
bool GetCurrentPositionEx(HDC dc, TPoint* pos);
bool Polyline(HDC dc, const TPoint* points, int count);
bool PolylineTo(HDC dc, const TPoint* points, int count);
bool Polygon(HDC dc, const TPoint* points, int count);  // even-odd fill, closed outline
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;
int SetPolyFillMode(HDC dc, int mode);
// Filled shapes cover exactly [left, right) x [top, bottom); the pen's outline lies inside.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);
// Corner size = width and height of the corner ellipse.
bool RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
// Counter-clockwise from the radial point (x3, y3) to (x4, y4).
bool Arc(HDC dc, int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
bool Pie(HDC dc, int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
COLORREF SetPixel(HDC dc, int x, int y, TColor color);  // outside the clip: ignored, CLR_INVALID
COLORREF GetPixel(HDC dc, int x, int y);                // outside the surface: CLR_INVALID

// ---- fills with a given brush (not the selected one)
int FillRect(HDC dc, const TRect& rect, HBRUSH brush);
int FrameRect(HDC dc, const TRect& rect, HBRUSH brush);  // one pixel inside rect
bool InvertRect(HDC dc, const TRect& rect);
bool FillRgn(HDC dc, HRGN rgn, HBRUSH brush);  // rgn in logical units
bool PaintRgn(HDC dc, HRGN rgn);               // with the selected brush
// The dotted XOR frame of a focused item; drawing it twice removes it.
bool DrawFocusRect(HDC dc, const TRect& rect);

// ---- block transfers. Ternary raster operations.
inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t SRCPAINT = 0x00EE0086;
inline constexpr uint32_t SRCAND = 0x008800C6;
inline constexpr uint32_t SRCINVERT = 0x00660046;
inline constexpr uint32_t SRCERASE = 0x00440328;
inline constexpr uint32_t NOTSRCCOPY = 0x00330008;
inline constexpr uint32_t NOTSRCERASE = 0x001100A6;
inline constexpr uint32_t MERGECOPY = 0x00C000CA;
inline constexpr uint32_t MERGEPAINT = 0x00BB0226;
inline constexpr uint32_t PATCOPY = 0x00F00021;
inline constexpr uint32_t PATPAINT = 0x00FB0A09;
inline constexpr uint32_t PATINVERT = 0x005A0049;
inline constexpr uint32_t DSTINVERT = 0x00550009;
inline constexpr uint32_t BLACKNESS = 0x00000042;
inline constexpr uint32_t WHITENESS = 0x00FF0062;
// Pattern operations use the selected brush. Destination pixels whose source lies
// outside the source surface are left as they are.
bool PatBlt(HDC dc, int x, int y, int width, int height, uint32_t rop);
bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, uint32_t rop);
// Nearest-pixel stretch; a negative width or height mirrors.
bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, uint32_t rop);
// Stretching always takes the nearest pixel; the mode is kept for callers that read it back.
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;
int SetStretchBltMode(HDC dc, int mode);
// A stretched copy that skips source pixels of the transparent colour.
bool TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                    int srcHeight, TColor transparent);

// ---- edges and frame controls
inline constexpr unsigned BDR_RAISEDOUTER = 0x0001;
inline constexpr unsigned BDR_SUNKENOUTER = 0x0002;
inline constexpr unsigned BDR_RAISEDINNER = 0x0004;
inline constexpr unsigned BDR_SUNKENINNER = 0x0008;
inline constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr unsigned BF_LEFT = 0x0001;
inline constexpr unsigned BF_TOP = 0x0002;
inline constexpr unsigned BF_RIGHT = 0x0004;
inline constexpr unsigned BF_BOTTOM = 0x0008;
inline constexpr unsigned BF_RECT = 0x000F;
inline constexpr unsigned BF_MIDDLE = 0x0800;
inline constexpr unsigned BF_SOFT = 0x1000;
inline constexpr unsigned BF_ADJUST = 0x2000;
inline constexpr unsigned BF_FLAT = 0x4000;
inline constexpr unsigned BF_MONO = 0x8000;
// Draws 3-D edges inside rect in the system colours; BF_ADJUST shrinks rect by what was drawn.
bool DrawEdge(HDC dc, TRect* rect, unsigned edge, unsigned flags);

inline constexpr unsigned DFC_CAPTION = 1;
inline constexpr unsigned DFC_MENU = 2;
inline constexpr unsigned DFC_SCROLL = 3;
inline constexpr unsigned DFC_BUTTON = 4;
inline constexpr unsigned DFCS_CAPTIONCLOSE = 0x0000;
inline constexpr unsigned DFCS_CAPTIONMIN = 0x0001;
inline constexpr unsigned DFCS_CAPTIONMAX = 0x0002;
inline constexpr unsigned DFCS_CAPTIONRESTORE = 0x0003;
inline constexpr unsigned DFCS_CAPTIONHELP = 0x0004;
inline constexpr unsigned DFCS_MENUARROW = 0x0000;
inline constexpr unsigned DFCS_MENUCHECK = 0x0001;
inline constexpr unsigned DFCS_MENUBULLET = 0x0002;
inline constexpr unsigned DFCS_SCROLLUP = 0x0000;
inline constexpr unsigned DFCS_SCROLLDOWN = 0x0001;
inline constexpr unsigned DFCS_SCROLLLEFT = 0x0002;
inline constexpr unsigned DFCS_SCROLLRIGHT = 0x0003;
inline constexpr unsigned DFCS_SCROLLCOMBOBOX = 0x0005;
inline constexpr unsigned DFCS_SCROLLSIZEGRIP = 0x0008;
inline constexpr unsigned DFCS_BUTTONCHECK = 0x0000;
inline constexpr unsigned DFCS_BUTTONRADIO = 0x0004;
inline constexpr unsigned DFCS_BUTTONPUSH = 0x0010;
inline constexpr unsigned DFCS_INACTIVE = 0x0100;
inline constexpr unsigned DFCS_PUSHED = 0x0200;
inline constexpr unsigned DFCS_CHECKED = 0x0400;
inline constexpr unsigned DFCS_FLAT = 0x4000;
inline constexpr unsigned DFCS_MONO = 0x8000;
bool DrawFrameControl(HDC dc, TRect* rect, unsigned type, unsigned state);

// ---- text (UTF-8). Glyphs are grey-scale anti-aliased and blended in the text colour.
struct TTextMetric {
  int tmHeight = 0;  // ascent + descent
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = FW_NORMAL;
  int tmOverhang = 0;
  bool tmItalic = false;
  bool tmUnderlined = false;
  bool tmStruckOut = false;
  int tmPitchAndFamily = 0;
  int tmCharSet = 1;
};
bool GetTextMetrics(HDC dc, TTextMetric* metric);
// The extent of the text in the selected font: advances summed, height tmHeight.
bool GetTextExtentPoint32(HDC dc, std::string_view text, TSize* size);
// Per character (code point): dx[i] = the extent of the first i + 1 characters;
// fit = how many characters fit in maxExtent (pass a negative maxExtent to skip).
// For caret placement and hit testing in edits.
bool GetTextExtentExPoint(HDC dc, std::string_view text, int maxExtent, int* fit, std::vector<int>* dx,
                          TSize* size);

inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;
inline constexpr unsigned TA_BASELINE = 24;
inline constexpr unsigned TA_UPDATECP = 1;
unsigned SetTextAlign(HDC dc, unsigned align);
unsigned GetTextAlign(HDC dc);
bool TextOut(HDC dc, int x, int y, std::string_view text);

inline constexpr unsigned ETO_OPAQUE = 0x0002;
inline constexpr unsigned ETO_CLIPPED = 0x0004;
// Options: ETO_OPAQUE fills rect with the background colour, ETO_CLIPPED clips to rect.
bool ExtTextOut(HDC dc, int x, int y, unsigned options, const TRect* rect, std::string_view text);

inline constexpr unsigned DT_TOP = 0x00000000;
inline constexpr unsigned DT_LEFT = 0x00000000;
inline constexpr unsigned DT_CENTER = 0x00000001;
inline constexpr unsigned DT_RIGHT = 0x00000002;
inline constexpr unsigned DT_VCENTER = 0x00000004;
inline constexpr unsigned DT_BOTTOM = 0x00000008;
inline constexpr unsigned DT_WORDBREAK = 0x00000010;
inline constexpr unsigned DT_SINGLELINE = 0x00000020;
inline constexpr unsigned DT_EXPANDTABS = 0x00000040;
inline constexpr unsigned DT_TABSTOP = 0x00000080;
inline constexpr unsigned DT_NOCLIP = 0x00000100;
inline constexpr unsigned DT_EXTERNALLEADING = 0x00000200;
inline constexpr unsigned DT_CALCRECT = 0x00000400;
inline constexpr unsigned DT_NOPREFIX = 0x00000800;
inline constexpr unsigned DT_INTERNAL = 0x00001000;
inline constexpr unsigned DT_EDITCONTROL = 0x00002000;
inline constexpr unsigned DT_PATH_ELLIPSIS = 0x00004000;
inline constexpr unsigned DT_END_ELLIPSIS = 0x00008000;
inline constexpr unsigned DT_MODIFYSTRING = 0x00010000;
inline constexpr unsigned DT_RTLREADING = 0x00020000;
inline constexpr unsigned DT_WORD_ELLIPSIS = 0x00040000;
inline constexpr unsigned DT_HIDEPREFIX = 0x00100000;
// Draws text in rect (logical units). Without DT_NOPREFIX '&' marks the next
// character, which is underlined, and "&&" is a literal '&'. DT_VCENTER and
// DT_BOTTOM apply to single-line text. DT_CALCRECT draws nothing and sets rect to
// the text's size (right and bottom moved). Returns the text height.
int DrawText(HDC dc, std::string_view text, TRect* rect, unsigned format);

}  // namespace velmora
