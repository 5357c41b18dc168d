// The class-independent half of the control skeleton.
#include "core/qSkinnedControl.h"

#include "platform/graphics/DC.h"
#include "platform/graphics/TBitmap.h"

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
  HRGN current = CreateRectRgn(0, 0, 0, 0);
  const bool same = GetWindowRgn(hwnd, current) != ERROR && EqualRgn(region, current);
  DeleteObject(current);
  return same;
}

}  // namespace

void ApplyRegion(TWinControl& control, TqSkinBinding& binding, HRGN region) noexcept {
  if (region == nullptr) return;
  if (control.HandleAllocated() && !SameAsWindowRegion(control.HandleValue(), region))
    SetWindowRgn(control.HandleValue(), region, true);  // the window takes it over
  else
    DeleteObject(region);
  binding.RegionChanged = false;
}

void EndRebuild(TBitmap* cache) noexcept {
  if (cache != nullptr) cache->PixelsChanged();
}

bool CacheIsEmpty(const TBitmap* cache) noexcept {
  return cache == nullptr || cache->Empty();
}

}  // namespace skeleton

bool CopyParentBackground(const TControl& control, const TqCacheInfo& parent, TBitmap* B) {
  if (!parent.Ready || parent.Bmp == nullptr || B == nullptr) return false;
  BitBlt(B->Canvas().Handle(), 0, 0, control.Width(), control.Height(), parent.Bmp->Canvas().Handle(),
         control.Left() + parent.X, control.Top() + parent.Y, SRCCOPY);
  return true;
}

}  // namespace velmora
