#pragma once
// Graphic objects that a device context selects: pens, brushes, fonts, bitmaps and
// regions. Handles are pointers to objects; the creator owns an object until it
// calls DeleteObject. Stock objects belong to the system and are never freed.
// A DC copies the values of what it selects, so deleting an object that is still
// selected somewhere is harmless (the DC keeps drawing with the old values).
#include <cstdint>
#include <string>

#include "platform/base/Colors.h"
#include "platform/base/Types.h"

namespace velmora {

// COLORREF is a resolved colour 0x00BBGGRR (RGB() of Colors.h), red in the low byte.
using COLORREF = TColor;
inline constexpr COLORREF CLR_INVALID = -1;

enum class GdiKind { Pen, Brush, Font, Bitmap, Region };

struct GdiObject {
  explicit GdiObject(GdiKind kind);
  virtual ~GdiObject();
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  const GdiKind Kind;
  bool Stock = false;
  // Unique for the life of the program: a DC compares serials, not addresses,
  // to know whether what it holds is still what a canvas selected.
  const uint64_t Serial;
};
using HGDIOBJ = GdiObject*;

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Brush styles and hatches.
inline constexpr int BS_SOLID = 0;
inline constexpr int BS_NULL = 1;
inline constexpr int BS_HOLLOW = BS_NULL;
inline constexpr int BS_HATCHED = 2;
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;

// Colours of pens, brushes and fonts are TColor: system colours resolve when used,
// so a change of the system colour table shows at the next paint.
struct PenObject : GdiObject {
  PenObject() : GdiObject(GdiKind::Pen) {}
  int Style = PS_SOLID;
  int Width = 1;
  TColor Color = 0;
};
using HPEN = PenObject*;

struct BrushObject : GdiObject {
  BrushObject() : GdiObject(GdiKind::Brush) {}
  int Style = BS_SOLID;
  int Hatch = 0;
  TColor Color = 0;
};
using HBRUSH = BrushObject*;

// Font weights.
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct LOGFONT {
  int lfHeight = 0;  // < 0: character height (em) in pixels; > 0: cell height; 0: default
  int lfWidth = 0;
  int lfEscapement = 0;  // tenths of a degree; 900 reads upwards, -900/2700 downwards
  int lfOrientation = 0;
  int lfWeight = FW_NORMAL;
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  int lfCharSet = 1;
  int lfOutPrecision = 0;
  int lfClipPrecision = 0;
  int lfQuality = 0;
  int lfPitchAndFamily = 0;
  String lfFaceName;  // empty: the default face
  bool operator==(const LOGFONT&) const = default;
};

struct FontObject : GdiObject {
  FontObject() : GdiObject(GdiKind::Font) {}
  LOGFONT Log;
};
using HFONT = FontObject*;

struct BitmapObject;  // defined with TBitmap
using HBITMAP = BitmapObject*;

HPEN CreatePen(int style, int width, TColor color);
HBRUSH CreateSolidBrush(TColor color);
HBRUSH CreateHatchBrush(int hatch, TColor color);
HFONT CreateFontIndirect(const LOGFONT& log);
// Frees a pen, brush, font, region or a bitmap made by CreateCompatibleBitmap.
// Stock objects and bitmaps owned by a TBitmap are refused (false).
bool DeleteObject(HGDIOBJ object);
bool DeleteObject(HBITMAP bitmap);
bool GetObject(HFONT font, LOGFONT* log);

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;
HGDIOBJ GetStockObject(int index);
// A stock brush of the system colour index (0x80000000 + index as TColor).
HBRUSH GetSysColorBrush(int index);

}  // namespace velmora
