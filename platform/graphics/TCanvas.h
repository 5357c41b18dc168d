#pragma once
// TCanvas: the object face of a device context, with TFont, TPen and TBrush.
// A canvas draws through its Handle (an HDC); a bitmap's canvas owns a memory DC
// over the bitmap, a control canvas borrows a window or paint DC (SetHandle).
// Before every operation the canvas re-selects its pen, brush and font if the DC
// holds something else (after a RestoreDC, for example), so the two never disagree.
#include <cstdint>
#include <memory>

#include "platform/base/Colors.h"
#include "platform/base/Events.h"
#include "platform/base/Properties.h"
#include "platform/base/Sets.h"
#include "platform/base/TPersistent.h"
#include "platform/base/Types.h"
#include "platform/graphics/DC.h"

namespace velmora {

class TGraphic;

VELMORA_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;
VELMORA_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
using TFontCharset = int;

VELMORA_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
VELMORA_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
             pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)
VELMORA_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
             bsDiagCross)
using TCopyMode = uint32_t;  // a raster operation: cmSrcCopy = SRCCOPY ...
inline constexpr TCopyMode cmBlackness = BLACKNESS;
inline constexpr TCopyMode cmDstInvert = DSTINVERT;
inline constexpr TCopyMode cmMergeCopy = MERGECOPY;
inline constexpr TCopyMode cmMergePaint = MERGEPAINT;
inline constexpr TCopyMode cmNotSrcCopy = NOTSRCCOPY;
inline constexpr TCopyMode cmNotSrcErase = NOTSRCERASE;
inline constexpr TCopyMode cmPatCopy = PATCOPY;
inline constexpr TCopyMode cmPatInvert = PATINVERT;
inline constexpr TCopyMode cmPatPaint = PATPAINT;
inline constexpr TCopyMode cmSrcAnd = SRCAND;
inline constexpr TCopyMode cmSrcCopy = SRCCOPY;
inline constexpr TCopyMode cmSrcErase = SRCERASE;
inline constexpr TCopyMode cmSrcInvert = SRCINVERT;
inline constexpr TCopyMode cmSrcPaint = SRCPAINT;
inline constexpr TCopyMode cmWhiteness = WHITENESS;

// Pixels per inch of every canvas: sizes in points convert at this rate.
inline constexpr int kScreenPixelsPerInch = 96;

// The GDI objects behind TFont, TPen and TBrush share this: a handle made on
// demand, dropped when a property changes, and OnChange.
class TGraphicsObject : public TPersistent {
  VELMORA_CLASS(TGraphicsObject, TPersistent)
 public:
  // Counts the times the handle was made anew, or would have been had an equal
  // value not kept the one there was: a canvas selects its object again, with
  // its colours and modes, whenever this moves.
  uint64_t Generation() const { return FGeneration; }
  // Moves at every change and is never the same for two objects, so that an
  // object and a stamp taken from it name one value for good.
  uint64_t ChangeStamp() const { return FStamp; }

 protected:
  TGraphicsObject();
  void Changed();
  // Told of every change, before OnChange: an owner that must follow the
  // object (a control its font) hears it here, with no handler of its own,
  // whatever OnChange holds.
  virtual void OwnerNotify() {}
  void Renewed() {
    ++FGeneration;
    if (FOwnerChanged) *FOwnerChanged = true;
  }

 private:
  friend class TCanvas;
  uint64_t FGeneration = 0;
  uint64_t FStamp;
  // Raised at every change: the owning canvas then checks its selection in full.
  bool* FOwnerChanged = nullptr;

 public:
  // After the fields: a canvas's quick checks read the stamp without this event.
  TNotifyEvent OnChange;
};

class TFont : public TGraphicsObject {
  VELMORA_CLASS(TFont, TGraphicsObject)
 public:
  TFont();
  ~TFont() override;
  const String& Name() const { return FLog.lfFaceName; }
  void SetName(const String& value);
  int Size() const;  // points (rounded); negative heights give positive sizes
  void SetSize(int points);
  int Height() const { return FLog.lfHeight; }  // pixels; negative = character height
  void SetHeight(int value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles value);
  TFontCharset Charset() const { return FLog.lfCharSet; }
  void SetCharset(TFontCharset value);  // kept, not used for rendering
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch value);
  int Orientation() const { return FLog.lfEscapement; }  // tenths of a degree
  void SetOrientation(int value);
  int PixelsPerInch() const { return kScreenPixelsPerInch; }

  void Assign(const TFont& source);
  void Assign(const TPersistent* source) override;
  HFONT Handle() const;
  void SetHandle(HFONT font);  // copies the font's description
  const LOGFONT& Log() const { return FLog; }

 private:
  void Modify();
  LOGFONT FLog;
  TColor FColor = clWindowText;
  TFontPitch FPitch = fpDefault;
  TFontStyles FStyle;
  mutable std::unique_ptr<FontObject> FHandle;
  mutable std::unique_ptr<FontObject> FSpares[2];  // handles of the last values (see Modify)
};

class TPen : public TGraphicsObject {
  VELMORA_CLASS(TPen, TGraphicsObject)
 public:
  TPen();
  ~TPen() override;
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  int Width() const { return FWidth; }
  void SetWidth(int value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle value);
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode value);
  void Assign(const TPen& source);
  void Assign(const TPersistent* source) override;
  HPEN Handle() const;

 private:
  void Modify();
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
  mutable std::unique_ptr<PenObject> FHandle;
  mutable std::unique_ptr<PenObject> FSpares[2];  // handles of the last values (see Modify)
};

class TBrush : public TGraphicsObject {
  VELMORA_CLASS(TBrush, TGraphicsObject)
 public:
  TBrush();
  ~TBrush() override;
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle value);
  void Assign(const TBrush& source);
  void Assign(const TPersistent* source) override;
  HBRUSH Handle() const;

 private:
  void Modify();
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  mutable std::unique_ptr<BrushObject> FHandle;
  mutable std::unique_ptr<BrushObject> FSpares[2];  // handles of the last values (see Modify)
};

class TCanvas : public TPersistent {
  VELMORA_CLASS(TCanvas, TPersistent)
 public:
  TCanvas();
  // A canvas over a DC it owns (a bitmap's canvas).
  explicit TCanvas(HDC ownedDC);
  ~TCanvas() override;

  // The DC with the canvas's pen, brush, font and colours selected; a canvas
  // without one asks CreateHandle (control canvases override it) and raises
  // EInvalidOperation when there is still none.
  HDC Handle();
  // The DC as it is, without selecting the canvas's objects (made by
  // CreateHandle when needed): for block copies, which use no pen, brush, font
  // or colour of the DC.
  HDC BlitHandle() { return EnsureHandle(); }
  // Borrow a DC (not owned). Null detaches. An owned DC is deleted first.
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return FHandle != nullptr; }

  TFont& Font() { return FFont; }
  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  void SetFont(const TFont& value) { FFont.Assign(value); }
  void SetPen(const TPen& value) { FPen.Assign(value); }
  void SetBrush(const TBrush& value) { FBrush.Assign(value); }
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode value) { FCopyMode = value; }
  TPoint PenPos();
  void SetPenPos(TPoint value) { MoveTo(value.X, value.Y); }
  // The logical bounds of what can be drawn now.
  TRect ClipRect();

  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void DrawFocusRect(const TRect& rect);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(const std::vector<TPoint>& points);
  void Polygon(const std::vector<TPoint>& points);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  void TextOut(int x, int y, const String& text);
  // The text at (x, y), clipped to rect; the brush fills rect unless clear.
  void TextRect(const TRect& rect, int x, int y, const String& text);
  int TextWidth(const String& text);
  int TextHeight(const String& text);
  TSize TextExtent(const String& text);

  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const TRect& rect, const TGraphic& graphic);
  // Copies source's rectangle onto dest with CopyMode (stretching if the sizes differ).
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);

  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor color);

  void Lock() { ++FLockCount; }
  void Unlock() {
    if (FLockCount > 0) --FLockCount;
  }
  int LockCount() const { return FLockCount; }

  // Selects pen, brush and font into the DC if it holds something else.
  void RequiredState();
  // Selects everything afresh at the next drawing (after foreign code changed the DC).
  void Refresh() { FForceSelect = true; }
  // ETO_ options that TextOut and TextRect add (ETO_CLIPPED, ETO_OPAQUE).
  unsigned TextFlags() const { return FTextFlags; }
  void SetTextFlags(unsigned value) { FTextFlags = value; }

 protected:
  virtual void CreateHandle() {}
  // The DC without selecting anything (made by CreateHandle when needed).
  HDC EnsureHandle();
  void Changing();
  void Changed();

 private:
  void ReleaseOwned();
  void SelectPen(HDC dc, bool force);
  void SelectBrush(HDC dc, bool force);
  void SelectFont(HDC dc, bool force);
  HDC FHandle = nullptr;
  bool FOwnsHandle = false;
  // Whether pen, brush and font changed since RequiredState last made the DC
  // agree with each, and the serials the DC held then: with neither moved the
  // full check of that object would select nothing, so it is skipped.
  bool FPenChanged = true;
  bool FBrushChanged = true;
  bool FFontChanged = true;
  bool FForceSelect = false;
  uint64_t FCheckedPenSerial = 0;
  uint64_t FCheckedBrushSerial = 0;
  uint64_t FCheckedFontSerial = 0;
  int FLockCount = 0;
  // What RequiredState last gave the DC besides the objects themselves.
  TColor FAppliedFontColor = clNone;
  TPenMode FAppliedPenMode = TPenMode(-1);
  uint64_t FAppliedPenGeneration = 0;  // the objects' generations at their last selection
  uint64_t FAppliedBrushGeneration = 0;
  uint64_t FAppliedFontGeneration = 0;
  TCopyMode FCopyMode = cmSrcCopy;
  unsigned FTextFlags = 0;
  // The objects after the state that every paint reads, the brush (its
  // colour is set at every paint) first.
  TBrush FBrush;
  TFont FFont;
  TPen FPen;

 public:
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;
};

}  // namespace velmora
