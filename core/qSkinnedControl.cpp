// The class-independent half of the control skeleton.
#include "core/qSkinnedControl.h"

#include "platform/graphics/DC.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"

namespace velmora {

namespace skeleton {

bool CanPaint(const TControl& control) noexcept {
  const TComponentState s = control.ComponentState();
  return control.Parent() != nullptr && !s.Contains(csLoading) && !s.Contains(csDestroying);
}

HRGN BeginRegion(const TControl& control, const TqSkinBinding& binding, bool shapesWindow) {
  if (!shapesWindow || !binding.RegionChanged) return nullptr;
  return CreateRectRgn(0, 0, control.Width(), control.Height());
}

namespace {

bool SameAsWindowRegion(HWND hwnd, HRGN region) {
  TOwnedRgn current(0, 0, 0, 0);
  return GetWindowRgn(hwnd, current.Get()) != ERROR && EqualRgn(region, current.Get());
}

}  // namespace

void ApplyRegion(TWinControl& control, TqSkinBinding& binding, TOwnedRgn region) noexcept {
  if (region.Get() == nullptr) return;
  if (control.HandleAllocated() && !SameAsWindowRegion(control.HandleValue(), region.Get()))
    SetWindowRgn(control.HandleValue(), region.Release(), true);  // the window takes it over
  binding.RegionChanged = false;
}

void EndRebuild(TBitmap* cache) noexcept {
  if (cache != nullptr) cache->PixelsChanged();
}

bool CacheIsEmpty(const TBitmap* cache) noexcept {
  return cache == nullptr || cache->Empty();
}

}  // namespace skeleton

bool SkinIsActive() noexcept {
  return SkinData.Active;
}

uint64_t SkinGeneration() noexcept {
  return SkinData.Generation();
}

TqSectionPart ResolveSectionPart(const String& section) {
  TqSectionPart p;
  const int index = FindSectionIndex(section);
  if (!SectionIndexValid(index)) return p;
  p.Section = index;
  p.Normal = SectionItemLook(index, section, 0);
  p.Hot = SectionItemLook(index, section, 1);
  const TqGeneralData& row = GeneralTable[size_t(index)];
  p.Color = row.PaintingColor;
  p.ReservedBoolean = row.ReservedBoolean;
  const int glyph = FindMaskIndex(index, SkinUpperCase(section), "GLYPHMASK");
  if (MaskIndexValid(glyph)) {
    p.Glyph = MaskTable[size_t(glyph)].Bmp.get();
    p.GlyphKey = MaskTable[size_t(glyph)].TransparentColor;
  }
  return p;
}

bool CopyParentBackground(const TControl& control, const TqCacheInfo& parent, TCanvas& C) {
  if (!parent.Ready || parent.Bmp == nullptr) return false;
  BitBlt(C.BlitHandle(), 0, 0, control.Width(), control.Height(), *parent.Bmp, control.Left() + parent.X,
         control.Top() + parent.Y, SRCCOPY);
  return true;
}

namespace {

// The lent canvas and what its context holds between rebuilds.
struct TCacheCanvasLender {
  std::unique_ptr<TCanvas> Canvas;
  TBitmap Idle{1, 1, pf24bit};
  bool Lent = false;
};

TCacheCanvasLender& Lender() {
  static auto* lender = new TCacheCanvasLender;  // for the program's life
  return *lender;
}

}  // namespace

TqCacheCanvas::TqCacheCanvas(TBitmap* cache) : FCache(cache) {
  TCacheCanvasLender& l = Lender();
  if (l.Lent) {
    FCanvas = &cache->Canvas();
    return;
  }
  if (!l.Canvas) l.Canvas = std::make_unique<TCanvas>(CreateCompatibleDC(nullptr));
  SelectObject(l.Canvas->BlitHandle(), cache->Handle());
  l.Lent = FLent = true;
  FCanvas = l.Canvas.get();
}

TqCacheCanvas::~TqCacheCanvas() {
  if (!FLent) return;
  TCacheCanvasLender& l = Lender();
  // The cache leaves the context: it may go before the next rebuild, and
  // needs no handle until then.
  SelectObject(l.Canvas->BlitHandle(), l.Idle.Handle());
  l.Lent = false;
  FCache->ReleaseHandle();
}

}  // namespace velmora
