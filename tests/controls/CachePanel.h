#pragma once
// A test container that publishes a patterned background the way skinned
// containers do: it answers QM_GETCACHE with its bitmap and paints it.
#include "foundation/qMessages.h"
#include "platform/controls/TCustomControl.h"
#include "platform/graphics/TBitmap.h"

namespace velmora::test {

class TCachePanel : public TCustomControl {
 public:
  explicit TCachePanel(TComponent* owner) : TCustomControl(owner) {}
  // Every pixel a different colour, so that an offset shows.
  void Fill() {
    Cache.SetPixelFormat(pf24bit);
    Cache.SetSize(Width(), Height());
    for (int y = 0; y < Cache.Height(); ++y) {
      uint8_t* p = Cache.ScanLine(y);
      for (int x = 0; x < Cache.Width(); ++x, p += 3) {
        p[0] = uint8_t(x * 7);
        p[1] = uint8_t(y * 5);
        p[2] = uint8_t(x + y);
      }
    }
  }
  TColor PatternAt(int x, int y) {
    const uint8_t* p = Cache.ScanLine(y) + x * 3;
    return RGB(p[2], p[1], p[0]);
  }
  bool Answer = true;
  TBitmap Cache;

 protected:
  void Paint() override {
    BitBlt(Canvas()->Handle(), 0, 0, Width(), Height(), Cache.DCHandle(), 0, 0, SRCCOPY);
  }
  void WndProc(TMessage& m) override {
    if (m.Msg == QM_GETCACHE) {
      ParentCache = {};
      if (Answer) ParentCache = {&Cache, 0, 0, true};
      return;
    }
    if (m.Msg == WM_ERASEBKGND) {
      m.Result = 1;
      return;
    }
    TCustomControl::WndProc(m);
  }
};

}  // namespace velmora::test
