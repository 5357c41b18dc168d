#pragma once
// A fresh headless desktop for one test: a new virtual screen and clock, no
// windows, default metrics and colours. Drive it through operator->:
//   THeadlessDesktop desk;
//   desk->Click(100, 50);
//   desk->Advance(500);
#include <memory>

#include "platform/backend/HeadlessBackend.h"
#include "platform/windows/Windows.h"

namespace velmora {

class THeadlessDesktop {
 public:
  explicit THeadlessDesktop(TSize screen = {1024, 768}) {
    ResetWindowSystem();
    auto backend = std::make_unique<THeadlessBackend>(screen);
    FBackend = backend.get();
    SetBackend(std::move(backend));
    ResetWindowSystem();
  }
  ~THeadlessDesktop() { ResetWindowSystem(); }
  THeadlessDesktop(const THeadlessDesktop&) = delete;
  THeadlessDesktop& operator=(const THeadlessDesktop&) = delete;

  THeadlessBackend* operator->() const { return FBackend; }
  THeadlessBackend& Backend() const { return *FBackend; }
  // The desktop pixel (0x00RRGGBB) after pending paints reached the screen.
  uint32_t Pixel(int x, int y) const {
    ProcessPendingMessages();
    return FBackend->DesktopPixel(x, y);
  }

 private:
  THeadlessBackend* FBackend = nullptr;
};

}  // namespace velmora
