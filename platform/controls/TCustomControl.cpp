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
  FTakenStamp = Font().ChangeStamp();
}

void TControlCanvas::FreeDeviceContexts() {
  auto list = CanvasesWithDC();
  for (TControlCanvas* c : list)
    if (c->LockCount() == 0) c->FreeHandle();
}

// ---- TCustomControl

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::Paint() {
  if (OnPaint) OnPaint(this);
}

void TCustomControl::PaintWindow(HDC dc) {
  FCanvas->PaintOn(dc, [this] { Paint(); });
}

// ---- TGraphicControl

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Paint() {
  if (OnPaint) OnPaint(this);
}

void TGraphicControl::Dispatch(TMessage& m) {
  if (m.Msg != WM_PAINT || m.WParam == 0) {
    TControl::Dispatch(m);
    return;
  }
  // The parent's paint DC, already moved to this control and clipped to it.
  FCanvas->PaintOn(reinterpret_cast<HDC>(m.WParam), [this] { Paint(); });
}

}  // namespace velmora
