#pragma once
// Composition of the desktop picture from the native windows' last
// presented pixels; shared by both backends.
#include <map>

#include "platform/backend/Backend.h"

namespace velmora::backend {

struct TNativeState {
  TRect Bounds;  // screen coordinates
  uint32_t Flags = 0;
  bool Visible = false;
  std::string Title;
  TPixelImage Icon;         // 0xAARRGGBB, straight alpha; empty = none given
  TNativeWindow Owner = 0;  // the desktop keeps the window above its owner
  bool Modal = false;
  TSize MinSize, MaxSize;    // what the desktop may size it to; equal = fixed
  std::vector<TRect> Shape;  // window coordinates; empty = the full rectangle
  TPixelImage Picture;       // what was last presented, window-sized
  // An attached surface and the box presented from it but not yet copied
  // into Picture (window coordinates).
  const TSurface32* Live = nullptr;
  TRect Shown;
};

bool InShape(const TNativeState& n, TPoint screen);
// Copies the dirty part of a surface into the window's picture (resized to the bounds).
void StorePresented(TNativeState& n, const TSurface32& surface, const TRect& dirty);
// The same for several rectangles (overlaps are copied twice, to the same effect).
void StorePresentedRects(TNativeState& n, const TSurface32& surface, const std::vector<TRect>& dirty);
// Copies what was presented from the attached surface into the picture.
void SettlePresented(TNativeState& n);
TPixelImage Compose(const TRect& screenRect, uint32_t desktopColor,
                    const std::map<TNativeWindow, TNativeState>& windows,
                    const std::vector<TNativeWindow>& bottomToTop);

}  // namespace velmora::backend
