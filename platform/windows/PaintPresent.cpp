// Presenting what changed on the surfaces, and reading them back.
#include "platform/windows/Paint_p.h"

namespace velmora {

using namespace wnd;

// Copying the pieces pays when they leave out a good part of their box.
static bool PiecesPay(const TTopLevel& t) {
  return !t.WholeBox && t.DirtyRects.size() >= 2 && PiecesPay(t.DirtyRects, t.Dirty);
}

void FlushWindowSurfaces() {
  for (TWnd* t : S().TopLevels) {
    if (!t->Top) continue;
    TTopLevel& top = *t->Top;
    const bool kept = HasLiveDC(t);
    if (!top.Dirty.IsEmpty() && IsReallyVisible(t)) {
      if (!top.SurfaceAttached) {
        Backend().AttachSurface(top.Native, &top.Surface);
        top.SurfaceAttached = true;
      }
      if (!top.DCKept && PiecesPay(top))
        Backend().PresentRects(top.Native, top.Surface, top.DirtyRects);
      else
        Backend().Present(top.Native, top.Surface, top.Dirty);
    }
    top.Dirty = {};
    // The list keeps the room a present uses, not what a burst of paints (a
    // form's first, which ended as one box) once took.
    constexpr size_t kKeptRoom = 256;
    const size_t used = top.DirtyRects.size();
    top.DirtyRects.clear();
    if (top.DirtyRects.capacity() > 2 * used + kKeptRoom) top.DirtyRects.shrink_to_fit();
    top.WholeBox = false;
    top.DCKept = kept;
  }
}

const TSurface32* GetWindowSurface(HWND topLevel) {
  TWnd* w = Find(topLevel);
  if (!w || !w->Top) return nullptr;
  EnsureSurface(w);
  return &w->Top->Surface;
}

TPixelImage CaptureScreen(const TRect& screenRect) {
  FlushWindowSurfaces();
  return Backend().CaptureDesktop(screenRect);
}

TPixelImage CaptureWindow(HWND hwnd) {
  TPixelImage img;
  TWnd* w = Find(hwnd);
  if (!w) return img;
  TWnd* top = Root(w);
  EnsureSurface(top);
  const TPoint o = OriginInTop(w);
  const TSurface32& s = top->Top->Surface;
  img.Width = w->Rect.Width();
  img.Height = w->Rect.Height();
  img.Pixels.assign(static_cast<size_t>(img.Width) * img.Height, 0);
  for (int y = 0; y < img.Height; ++y) {
    const int sy = o.Y + y;
    if (sy < 0 || sy >= s.Height) continue;
    for (int x = 0; x < img.Width; ++x) {
      const int sx = o.X + x;
      if (sx >= 0 && sx < s.Width) img.Pixels[static_cast<size_t>(y) * img.Width + x] = s.Row(sy)[sx];
    }
  }
  return img;
}

}  // namespace velmora
