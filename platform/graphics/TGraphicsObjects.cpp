// TFont, TPen and TBrush: property sets that make their GDI handles on demand.
#include <cmath>

#include "platform/base/Properties.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TGraphicsObject)

VELMORA_REGISTER_CLASS(
    TFont, Publish::Integer("Charset", &TFont::Charset, &TFont::SetCharset, 1),
    Publish::Color("Color", &TFont::Color, &TFont::SetColor, clWindowText),
    Publish::Integer("Height", &TFont::Height, &TFont::SetHeight, -11),
    Publish::String("Name", &TFont::Name, &TFont::SetName, kDefaultFontName),
    Publish::Enum("Pitch", &TFont::Pitch, &TFont::SetPitch, fpDefault),
    Publish::Integer("Size", &TFont::Size, &TFont::SetSize, kDefaultFontPoints).NotStored(),
    Publish::Set("Style", &TFont::Style, &TFont::SetStyle, TFontStyles{}))

VELMORA_REGISTER_CLASS(TPen, Publish::Color("Color", &TPen::Color, &TPen::SetColor, clBlack),
                       Publish::Enum("Mode", &TPen::Mode, &TPen::SetMode, pmCopy),
                       Publish::Enum("Style", &TPen::Style, &TPen::SetStyle, psSolid),
                       Publish::Integer("Width", &TPen::Width, &TPen::SetWidth, 1))

VELMORA_REGISTER_CLASS(TBrush, Publish::Color("Color", &TBrush::Color, &TBrush::SetColor, clWhite),
                       Publish::Enum("Style", &TBrush::Style, &TBrush::SetStyle, bsSolid))

namespace {
// a * b / c rounded half away from zero, the classic MulDiv.
int MulDiv(int a, int b, int c) {
  return int(std::lround(double(a) * b / c));
}
}  // namespace

namespace {
uint64_t NextStamp() {
  static uint64_t last = 0;
  return ++last;
}
}  // namespace

TGraphicsObject::TGraphicsObject() : FStamp(NextStamp()) {}

void TGraphicsObject::Changed() {
  FStamp = NextStamp();
  if (FOwnerChanged) *FOwnerChanged = true;
  OwnerNotify();
  if (OnChange) OnChange(this);
}

namespace {

// A changed object keeps the handles of its last two values: paint code flips
// a brush between clear and solid, or a font between two styles, at every
// paint, and then gets back the handle it had instead of making one. (Canvases
// select it again all the same: the generation moved.)
template <class T>
void KeepSpare(std::unique_ptr<T> (&spares)[2], std::unique_ptr<T> handle) {
  if (!handle) return;
  spares[1] = std::move(spares[0]);
  spares[0] = std::move(handle);
}

template <class T, class Same>
std::unique_ptr<T> TakeSpare(std::unique_ptr<T> (&spares)[2], Same same) {
  for (auto& spare : spares)
    if (spare && same(*spare)) return std::move(spare);
  return nullptr;
}

}  // namespace

// ---- TFont

TFont::TFont() {
  FLog = DefaultLogFont();
}
TFont::~TFont() = default;

void TFont::Modify() {
  KeepSpare(FSpares, std::move(FHandle));
  Renewed();
  Changed();
}

void TFont::SetName(const String& value) {
  if (value == FLog.lfFaceName) return;
  FLog.lfFaceName = value;
  Modify();
}

int TFont::Size() const {
  return -MulDiv(FLog.lfHeight, 72, kScreenPixelsPerInch);
}

void TFont::SetSize(int points) {
  SetHeight(-MulDiv(points, kScreenPixelsPerInch, 72));
}

void TFont::SetHeight(int value) {
  if (value == FLog.lfHeight) return;
  FLog.lfHeight = value;
  Modify();
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();  // the colour is not part of the handle
}

void TFont::SetStyle(TFontStyles value) {
  if (value == FStyle) return;
  FStyle = value;
  FLog.lfWeight = value.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  FLog.lfItalic = value.Contains(fsItalic);
  FLog.lfUnderline = value.Contains(fsUnderline);
  FLog.lfStrikeOut = value.Contains(fsStrikeOut);
  Modify();
}

void TFont::SetCharset(TFontCharset value) {
  if (value == FLog.lfCharSet) return;
  FLog.lfCharSet = value;
  Modify();
}

void TFont::SetPitch(TFontPitch value) {
  if (value == FPitch) return;
  FPitch = value;
  Modify();
}

void TFont::SetOrientation(int value) {
  if (value == FLog.lfEscapement) return;
  FLog.lfEscapement = FLog.lfOrientation = value;
  Modify();
}

void TFont::Assign(const TFont& source) {
  if (&source == this) return;
  // The handle holds only the description: an equal one stays, so that the
  // DCs it is selected in need not select and resolve it again.
  const bool sameHandle = FLog == source.FLog && FPitch == source.FPitch;
  FLog = source.FLog;
  FColor = source.FColor;
  FStyle = source.FStyle;
  FPitch = source.FPitch;
  if (sameHandle) {
    Renewed();  // as if made anew: canvases select it again
    Changed();
  } else {
    Modify();
  }
}

void TFont::Assign(const TPersistent* source) {
  if (auto* font = dynamic_cast<const TFont*>(source)) return Assign(*font);
  TGraphicsObject::Assign(source);
}

HFONT TFont::Handle() const {
  if (!FHandle) FHandle = TakeSpare(FSpares, [&](const FontObject& f) { return f.Log == FLog; });
  if (!FHandle) {
    FHandle = std::make_unique<FontObject>();
    FHandle->Log = FLog;
  }
  return FHandle.get();
}

void TFont::SetHandle(HFONT font) {
  if (!font) return;
  FLog = font->Log;
  TFontStyles style;
  if (FLog.lfWeight >= 600) style.Include(fsBold);
  if (FLog.lfItalic) style.Include(fsItalic);
  if (FLog.lfUnderline) style.Include(fsUnderline);
  if (FLog.lfStrikeOut) style.Include(fsStrikeOut);
  FStyle = style;
  Modify();
}

// ---- TPen

TPen::TPen() = default;
TPen::~TPen() = default;

void TPen::Modify() {
  KeepSpare(FSpares, std::move(FHandle));
  Renewed();
  Changed();
}

void TPen::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Modify();
}

void TPen::SetWidth(int value) {
  if (value < 1) value = 1;
  if (value == FWidth) return;
  FWidth = value;
  Modify();
}

void TPen::SetStyle(TPenStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  Modify();
}

void TPen::SetMode(TPenMode value) {
  if (value == FMode) return;
  FMode = value;
  Changed();  // the mix mode belongs to the DC, set by the canvas
}

void TPen::Assign(const TPen& source) {
  if (&source == this) return;
  const bool sameHandle = FColor == source.FColor && FWidth == source.FWidth && FStyle == source.FStyle;
  FColor = source.FColor;
  FWidth = source.FWidth;
  FStyle = source.FStyle;
  FMode = source.FMode;
  if (sameHandle) {
    Renewed();  // as if made anew: canvases select it again
    Changed();
  } else {
    Modify();
  }
}

void TPen::Assign(const TPersistent* source) {
  if (auto* pen = dynamic_cast<const TPen*>(source)) return Assign(*pen);
  TGraphicsObject::Assign(source);
}

HPEN TPen::Handle() const {
  static const int kStyles[] = {PS_SOLID,      PS_DASH, PS_DOT,        PS_DASHDOT,
                                PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
  if (!FHandle)
    FHandle = TakeSpare(FSpares, [&](const PenObject& p) {
      return p.Style == kStyles[FStyle] && p.Width == FWidth && p.Color == FColor;
    });
  if (!FHandle) {
    FHandle.reset(CreatePen(kStyles[FStyle], FWidth, FColor));
  }
  return FHandle.get();
}

// ---- TBrush

TBrush::TBrush() = default;
TBrush::~TBrush() = default;

void TBrush::Modify() {
  KeepSpare(FSpares, std::move(FHandle));
  Renewed();
  Changed();
}

void TBrush::SetColor(TColor value) {
  if (value == FColor && FStyle != bsClear) return;
  FColor = value;
  if (FStyle == bsClear) FStyle = bsSolid;  // giving a clear brush a colour makes it solid
  Modify();
}

void TBrush::SetStyle(TBrushStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  Modify();
}

void TBrush::Assign(const TBrush& source) {
  if (&source == this) return;
  const bool sameHandle = FColor == source.FColor && FStyle == source.FStyle;
  FColor = source.FColor;
  FStyle = source.FStyle;
  if (sameHandle) {
    Renewed();  // as if made anew: canvases select it again
    Changed();
  } else {
    Modify();
  }
}

void TBrush::Assign(const TPersistent* source) {
  if (auto* brush = dynamic_cast<const TBrush*>(source)) return Assign(*brush);
  TGraphicsObject::Assign(source);
}

HBRUSH TBrush::Handle() const {
  if (!FHandle)
    FHandle = TakeSpare(FSpares, [&](const BrushObject& b) {
      const bool hatched = FStyle != bsSolid && FStyle != bsClear;
      const int style = FStyle == bsSolid ? BS_SOLID : FStyle == bsClear ? BS_NULL : BS_HATCHED;
      return b.Style == style && b.Hatch == (hatched ? int(FStyle) - int(bsHorizontal) : 0) &&
             b.Color == FColor;
    });
  if (!FHandle) {
    if (FStyle == bsSolid) {
      FHandle.reset(CreateSolidBrush(FColor));
    } else if (FStyle == bsClear) {
      FHandle.reset(CreateSolidBrush(FColor));
      FHandle->Style = BS_NULL;
    } else {
      FHandle.reset(CreateHatchBrush(int(FStyle) - int(bsHorizontal), FColor));
    }
  }
  return FHandle.get();
}

}  // namespace velmora
