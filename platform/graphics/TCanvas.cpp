// TCanvas: drawing through the DC with the canvas's pen, brush and font.
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/base/Exceptions.h"
#include "platform/graphics/DCGeometry_p.h"
#include "platform/graphics/TCanvas_p.h"
#include "platform/graphics/TGraphic.h"

namespace velmora {

// Turns drawing calls into calls on a device context, after making the canvas's pen, brush and
// font current in it. RequiredState is the gate: it obtains the DC, asking CreateHandle if none is
// set, and uses change flags and object serials to decide which of SelectPen, SelectBrush and
// SelectFont must run. Shape and text methods then use FHandle directly, because RequiredState
// raises when it is null. Pen position, clip box and single pixels depend on no selected object,
// so they go through EnsureHandle alone.
VELMORA_REGISTER_CLASS(TCanvas)

bool detail::gCanvasQuickCheck = true;

namespace {

int Rop2Of(TPenMode mode) {
  // Indexed by the value of TPenMode, so both lists must keep the same order: pmCopy is 4 and
  // finds R2_COPYPEN.
  static const int kModes[] = {R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,
                               R2_COPYPEN,     R2_NOTCOPYPEN, R2_MERGEPENNOT, R2_MASKPENNOT,
                               R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                               R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN};
  return kModes[mode];
}

// a + b without overflowing (positions far outside any surface stay far outside).
int AddClamped(int a, int b) {
  // The sum is taken in 64 bits and then limited: 2147483600 + 100 gives 2147483647 instead of
  // wrapping to a negative position.
  return int(
      std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

TCanvas::TCanvas() {
  // Each object gets the address of its flag here, so a change made through Pen(), Brush() or
  // Font() reaches RequiredState without a call back into the canvas.
  FPen.FOwnerChanged = &FPenChanged;
  FBrush.FOwnerChanged = &FBrushChanged;
  FFont.FOwnerChanged = &FFontChanged;
}

TCanvas::TCanvas(HDC ownedDC) : TCanvas() {
  FHandle = ownedDC;
  // A null DC is not owned, which leaves the canvas free to ask CreateHandle later.
  FOwnsHandle = ownedDC != nullptr;
  ProtectDC(FHandle, true);
}

TCanvas::~TCanvas() {
  ReleaseOwned();
}

// Leaves a borrowed DC alone. FHandle keeps its old value after the deletion, so a caller that
// goes on using the canvas must replace it at once, as SetHandle does.
void TCanvas::ReleaseOwned() {
  if (!FOwnsHandle) return;
  ProtectDC(FHandle, false);
  DeleteDC(FHandle);
  FOwnsHandle = false;
}

HDC TCanvas::EnsureHandle() {
  if (!FHandle) CreateHandle();
  if (!FHandle) throw EInvalidOperation("the canvas has no device context to draw on");
  return FHandle;
}

HDC TCanvas::Handle() {
  // Code that draws on Handle directly (DrawText(Canvas.Handle(), ...)) gets
  // the canvas's font, pen and brush, as with the classic canvas.
  RequiredState();
  return FHandle;
}

void TCanvas::SetHandle(HDC dc) {
  // Setting the DC already held must stop here: if it is owned, ReleaseOwned would delete the very
  // DC being set.
  if (dc == FHandle) return;
  ReleaseOwned();
  FHandle = dc;
  FAppliedFontColor = clNone;  // a new DC gets everything selected afresh
  // -1 equals no pen mode, so SelectPen sets the ROP2 mode even if the new DC already holds this
  // pen.
  FAppliedPenMode = TPenMode(-1);
  FPenChanged = FBrushChanged = FFontChanged = true;
}

void TCanvas::RequiredState() {
  HDC dc = EnsureHandle();
  // A Refresh counts for one pass only: the request is taken and cleared before the three
  // selections.
  const bool force = FForceSelect;
  FForceSelect = false;
  // An object that did not change, in a DC that still holds what the last
  // check of it left, would be found in place: it is not looked at again.
  const bool quick = !force && detail::gCanvasQuickCheck;
  // If RestoreDC brings back another pen after a LineTo, FPenChanged is still false but the DC's
  // serial no longer equals FCheckedPenSerial, so SelectPen runs.
  if (!quick || FPenChanged || GetCurrentObjectSerial(dc, GdiKind::Pen) != FCheckedPenSerial)
    SelectPen(dc, force);
  if (!quick || FBrushChanged || GetCurrentObjectSerial(dc, GdiKind::Brush) != FCheckedBrushSerial)
    SelectBrush(dc, force);
  if (!quick || FFontChanged || GetCurrentObjectSerial(dc, GdiKind::Font) != FCheckedFontSerial)
    SelectFont(dc, force);
}

// The full checks: an object is (re)selected, with its colours and modes,
// when the DC holds another one (after a RestoreDC, say) or when the
// canvas's object changed.
void TCanvas::SelectPen(HDC dc, bool force) {
  HPEN pen = FPen.Handle();
  // The serial alone is not enough: an equal value can keep its handle while the generation moves,
  // and the mode is DC state set beside the pen.
  if (force || GetCurrentObjectSerial(dc, GdiKind::Pen) != pen->Serial ||
      FAppliedPenGeneration != FPen.Generation() || FAppliedPenMode != FPen.Mode()) {
    SelectObject(dc, pen);
    SetROP2(dc, Rop2Of(FPen.Mode()));
    FAppliedPenMode = FPen.Mode();
    FAppliedPenGeneration = FPen.Generation();
  }
  // Recorded even when nothing was selected, so that the next quick check can pass.
  FCheckedPenSerial = pen->Serial;
  FPenChanged = false;
}

void TCanvas::SelectBrush(HDC dc, bool force) {
  HBRUSH brush = FBrush.Handle();
  if (force || GetCurrentObjectSerial(dc, GdiKind::Brush) != brush->Serial ||
      FAppliedBrushGeneration != FBrush.Generation()) {
    SelectObject(dc, brush);
    // The DC's background colour and mode follow the brush; with bsClear, text leaves what is
    // behind it visible.
    SetBkColor(dc, FBrush.Color());
    SetBkMode(dc, FBrush.Style() == bsClear ? TRANSPARENT : OPAQUE);
    FAppliedBrushGeneration = FBrush.Generation();
  }
  FCheckedBrushSerial = brush->Serial;
  FBrushChanged = false;
}

void TCanvas::SelectFont(HDC dc, bool force) {
  HFONT font = FFont.Handle();
  // The colour is compared separately because it is the DC's text colour and no part of the
  // LOGFONT.
  if (force || GetCurrentObjectSerial(dc, GdiKind::Font) != font->Serial ||
      FAppliedFontGeneration != FFont.Generation() || FAppliedFontColor != FFont.Color()) {
    SelectObject(dc, font);
    SetTextColor(dc, FFont.Color());
    FAppliedFontColor = FFont.Color();
    FAppliedFontGeneration = FFont.Generation();
  }
  FCheckedFontSerial = font->Serial;
  FFontChanged = false;
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

TPoint TCanvas::PenPos() {
  TPoint p;
  GetCurrentPositionEx(EnsureHandle(), &p);
  return p;
}

TRect TCanvas::ClipRect() {
  TRect r;
  GetClipBox(EnsureHandle(), &r);
  return r;
}

// RequiredState comes first, so a canvas without a DC raises before OnChanging is called. The
// drawing function needs its namespace because the member of the same name hides it; the other
// shapes follow the same pattern.
void TCanvas::FillRect(const TRect& rect) {
  RequiredState();
  Changing();
  ::velmora::FillRect(FHandle, rect, FBrush.Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
  RequiredState();
  Changing();
  ::velmora::FrameRect(FHandle, rect, FBrush.Handle());
  Changed();
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  RequiredState();
  Changing();
  ::velmora::DrawFocusRect(FHandle, rect);
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  RequiredState();
  Changing();
  ::velmora::Rectangle(FHandle, x1, y1, x2, y2);
  Changed();
}

// Draws nothing and so raises no events; the position is kept in the DC, where LineTo starts from
// it.
void TCanvas::MoveTo(int x, int y) {
  MoveToEx(EnsureHandle(), x, y);
}

void TCanvas::LineTo(int x, int y) {
  RequiredState();
  Changing();
  ::velmora::LineTo(FHandle, x, y);
  Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  RequiredState();
  Changing();
  ::velmora::Polyline(FHandle, points.data(), int(points.size()));
  Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  RequiredState();
  Changing();
  ::velmora::Polygon(FHandle, points.data(), int(points.size()));
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  RequiredState();
  Changing();
  ::velmora::Ellipse(FHandle, x1, y1, x2, y2);
  Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  RequiredState();
  Changing();
  ::velmora::RoundRect(FHandle, x1, y1, x2, y2, cornerWidth, cornerHeight);
  Changed();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  RequiredState();
  Changing();
  ::velmora::Arc(FHandle, x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  RequiredState();
  Changing();
  ::velmora::Pie(FHandle, x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void TCanvas::TextOut(int x, int y, const String& text) {
  RequiredState();
  Changing();
  // No rectangle is passed, so the two options that need one are masked out of FTextFlags.
  ExtTextOut(FHandle, x, y, FTextFlags & ~unsigned(ETO_CLIPPED | ETO_OPAQUE), nullptr, text);
  TSize size;
  GetTextExtentPoint32(FHandle, text, &size);
  // Leaves the pen at the right end of the text: text 50 wide drawn at x = 10 moves it to 60, with
  // y unchanged.
  MoveToEx(FHandle, AddClamped(x, size.cx), y);
  Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const String& text) {
  RequiredState();
  Changing();
  unsigned options = FTextFlags | ETO_CLIPPED;
  // The opaque fill uses the background colour, which SelectBrush took from the brush.
  if (FBrush.Style() != bsClear) options |= ETO_OPAQUE;
  ExtTextOut(FHandle, x, y, options, &rect, text);
  Changed();
}

TSize TCanvas::TextExtent(const String& text) {
  // Measuring needs the canvas's font in the DC, but changes no pixels and raises no events.
  RequiredState();
  TSize size;
  GetTextExtentPoint32(FHandle, text, &size);
  return size;
}

int TCanvas::TextWidth(const String& text) {
  return TextExtent(text).cx;
}
int TCanvas::TextHeight(const String& text) {
  return TextExtent(text).cy;
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  if (graphic.Empty()) return;
  Changing();
  // A graphic 32 wide drawn at x = 10 gets Right = 42, its natural size, so nothing is stretched
  // in logical units.
  graphic.Draw(*this, TRect{x, y, AddClamped(x, graphic.Width()), AddClamped(y, graphic.Height())});
  Changed();
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
  if (graphic.Empty()) return;
  Changing();
  graphic.Draw(*this, rect);
  Changed();
}

void TCanvas::CopyRect(const TRect& destRect, TCanvas& source, const TRect& srcRect) {
  const TRect dest = ClampRect(destRect), sourceRect = ClampRect(srcRect);
  RequiredState();
  Changing();
  // source.Handle() also selects the source canvas's objects, and raises if that canvas has no DC.
  StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), source.Handle(), sourceRect.Left,
             sourceRect.Top, sourceRect.Width(), sourceRect.Height(), FCopyMode);
  Changed();
}

TColor TCanvas::Pixels(int x, int y) {
  return GetPixel(EnsureHandle(), x, y);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  Changing();
  SetPixel(EnsureHandle(), x, y, color);
  Changed();
}

}  // namespace velmora
