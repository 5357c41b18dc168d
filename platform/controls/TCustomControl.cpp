#include "platform/controls/TCustomControl.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {
std::vector<TControlCanvas*>& CanvasesWithDC() {
  static std::vector<TControlCanvas*> list;
  return list;
}
}  // namespace

TControlCanvas::~TControlCanvas() {
  FreeHandle();
}

void TControlCanvas::CreateHandle() {
  if (FDC || !FControl) return;
  TWinControl* window = nullptr;
  TPoint offset{0, 0};
  if (auto* w = dynamic_cast<TWinControl*>(FControl)) {
    window = w;
  } else if (FControl->Parent()) {
    window = FControl->Parent();
    // A control without its own window draws on its parent's: with Left 10 and Top 20, the canvas
    // point (0,0) lands on the parent's (10,20).
    offset = {FControl->Left(), FControl->Top()};
  }
  if (!window) return;
  FWindow = window->Handle();
  FDC = GetDC(FWindow);
  if (!FDC) return;
  if (offset.X || offset.Y) OffsetViewportOrgEx(FDC, offset.X, offset.Y);
  if (FWindow != static_cast<void*>(nullptr) && !dynamic_cast<TWinControl*>(FControl))
    IntersectClipRect(FDC, 0, 0, FControl->Width(), FControl->Height());
  SetHandle(FDC);
  CanvasesWithDC().push_back(this);
}

void TControlCanvas::FreeHandle() {
  if (!FDC) return;
  HDC dc = FDC;
  // FDC doubles as the mark that a DC is held, so clearing it makes a repeated call return at
  // once.
  FDC = nullptr;
  SetHandle(nullptr);
  ReleaseDC(FWindow, dc);
  FWindow = nullptr;
  std::erase(CanvasesWithDC(), this);
}

void TControlCanvas::Lend(HDC dc) {
  FreeHandle();
  Lock();
  SetHandle(dc);
  TakeFont(FControl->Font());
  Brush().SetColor(FControl->Color());
}

void TControlCanvas::TakeBack() {
  SetHandle(nullptr);
  Unlock();
}

void TControlCanvas::TakeFont(const TFont& source) {
  // An unchanged pair needs no copy: the new DC gets the font selected at
  // the first drawing either way.
  if (&source == FFontSource && source.ChangeStamp() == FSourceStamp && Font().ChangeStamp() == FTakenStamp)
    return;
  Font().Assign(source);
  FFontSource = &source;
  FSourceStamp = source.ChangeStamp();
  // Read after Assign, so a Paint that changes the canvas font moves the stamp and the next paint
  // copies the control's font again.
  FTakenStamp = Font().ChangeStamp();
}

void TControlCanvas::FreeDeviceContexts() {
  // Works on a copy, because FreeHandle erases from the shared list during the loop.
  auto list = CanvasesWithDC();
  for (TControlCanvas* c : list)
    if (c->LockCount() == 0) c->FreeHandle();
}

// ---- TCustomControl

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

TCustomControl::~TCustomControl() = default;

TControlCanvas* TCustomControl::Canvas() const {
  if (!FCanvas) FCanvas = std::make_unique<TControlCanvas>(const_cast<TCustomControl*>(this));
  return FCanvas.get();
}

void TCustomControl::Paint() {
  if (OnPaint) OnPaint(this);
}

void TCustomControl::PaintWindow(HDC dc) {
  Canvas()->PaintOn(dc, [this] { Paint(); });
}

// ---- TGraphicControl

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl() = default;

TControlCanvas* TGraphicControl::Canvas() const {
  if (!FCanvas) FCanvas = std::make_unique<TControlCanvas>(const_cast<TGraphicControl*>(this));
  return FCanvas.get();
}

void TGraphicControl::Paint() {
  if (OnPaint) OnPaint(this);
}

void TGraphicControl::Dispatch(TMessage& m) {
  if (m.Msg != WM_PAINT || m.WParam == 0) {
    TControl::Dispatch(m);
    return;
  }
  // The parent's paint DC, already moved to this control and clipped to it.
  Canvas()->PaintOn(reinterpret_cast<HDC>(m.WParam), [this] { Paint(); });
}

}  // namespace velmora
