// Pens, brushes and fonts as handles; stock objects; DeleteObject.
#include "platform/graphics/GdiObjects.h"

#include <array>
#include <memory>

#include "platform/graphics/Fonts.h"
#include "platform/graphics/Region_p.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {
// Makes pens, brushes and fonts on the heap and hands their addresses out as handles. Each object
// takes the next serial from this shared counter when constructed, the first getting 1, so 0 never
// names an object. Stock objects are built together on first use and carry a flag that makes
// DeleteObject refuse them. The lookup functions return those shared objects, while the Create
// functions return new ones that the caller must delete.
uint64_t gNextSerial = 1;  // one GUI thread: no atomics needed

template <class T>
T* MarkStock(T* object) {
  object->Stock = true;
  return object;
}

HBRUSH StockBrush(TColor color, int style = BS_SOLID) {
  auto* b = new BrushObject;
  b->Color = color;
  b->Style = style;
  return MarkStock(b);
}

HPEN StockPen(TColor color, int style = PS_SOLID) {
  auto* p = new PenObject;
  p->Color = color;
  p->Style = style;
  return MarkStock(p);
}

HFONT StockFont() {
  auto* f = new FontObject;
  f->Log = DefaultLogFont();
  return MarkStock(f);
}

// Stock objects live for the whole program (intentionally never freed).
struct StockTable {
  // Value-initialised, so indices the constructor does not fill, such as 9 to 11, stay null and
  // GetStockObject returns null for them.
  std::array<HGDIOBJ, 20> Objects{};
  std::array<HBRUSH, COLOR_ENDCOLORS + 1> SysBrushes{};
  StockTable() {
    Objects[WHITE_BRUSH] = StockBrush(clWhite);
    Objects[LTGRAY_BRUSH] = StockBrush(clSilver);
    Objects[GRAY_BRUSH] = StockBrush(clGray);
    Objects[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64));
    Objects[BLACK_BRUSH] = StockBrush(clBlack);
    Objects[NULL_BRUSH] = StockBrush(clBlack, BS_NULL);
    Objects[WHITE_PEN] = StockPen(clWhite);
    Objects[BLACK_PEN] = StockPen(clBlack);
    Objects[NULL_PEN] = StockPen(clBlack, PS_NULL);
    // One font object serves all three indices, so their handles compare equal and share a serial.
    HFONT font = StockFont();
    Objects[ANSI_VAR_FONT] = font;
    Objects[SYSTEM_FONT] = font;
    Objects[DEFAULT_GUI_FONT] = font;
    for (int i = 0; i <= COLOR_ENDCOLORS; ++i) SysBrushes[size_t(i)] = StockBrush(SystemColor(i));
  }
};

StockTable& Stock() {
  static StockTable* table = new StockTable;
  return *table;
}

}  // namespace

GdiObject::GdiObject(GdiKind kind) : Kind(kind), Serial(gNextSerial++) {}
GdiObject::~GdiObject() = default;

HPEN CreatePen(int style, int width, TColor color) {
  auto* p = new PenObject;
  // Out-of-range input is corrected, not refused: style 9 with width 0 gives a solid pen one pixel
  // wide.
  p->Style = (style < PS_SOLID || style > PS_INSIDEFRAME) ? PS_SOLID : style;
  p->Width = width < 1 ? 1 : width;
  p->Color = color;
  return p;
}

HBRUSH CreateSolidBrush(TColor color) {
  auto* b = new BrushObject;
  b->Color = color;
  return b;
}

HBRUSH CreateHatchBrush(int hatch, TColor color) {
  auto* b = new BrushObject;
  b->Style = BS_HATCHED;
  b->Hatch = (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) ? HS_HORIZONTAL : hatch;
  b->Color = color;
  return b;
}

HFONT CreateFontIndirect(const LOGFONT& log) {
  auto* f = new FontObject;
  f->Log = log;
  return f;
}

bool DeleteObject(HGDIOBJ object) {
  // The flag is tested before the kind, so stock objects of every kind are refused, as is null.
  if (!object || object->Stock) return false;
  if (object->Kind == GdiKind::Bitmap) {
    auto* bmp = static_cast<BitmapObject*>(object);
    if (!bmp->Owned) return false;  // a TBitmap's own handle goes with the TBitmap
  }
  delete object;
  return true;
}

bool DeleteObject(HBITMAP bitmap) {
  // The cast selects the overload above; without it this function would call itself forever.
  return DeleteObject(static_cast<HGDIOBJ>(bitmap));
}

bool GetObject(HFONT font, LOGFONT* log) {
  if (!font || !log) return false;
  *log = font->Log;
  return true;
}

HGDIOBJ GetStockObject(int index) {
  // The range check precedes the cast to size_t, which would turn a negative index into a huge
  // one.
  if (index < 0 || index >= int(Stock().Objects.size())) return nullptr;
  return Stock().Objects[size_t(index)];
}

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index > COLOR_ENDCOLORS) return nullptr;
  return Stock().SysBrushes[size_t(index)];
}

}  // namespace velmora
