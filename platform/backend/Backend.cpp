// Choosing the backend: VELMORA_BACKEND=headless|sdl, otherwise SDL when a
// display is present, otherwise the headless desktop.
#include <cstdlib>
#include <cstring>

#include "platform/backend/HeadlessBackend.h"
#include "platform/base/Clipboard.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// The base layer's clipboard reads and writes the backend's.
class TBackendClipboard : public TClipboardProvider {
 public:
  // Fetches the whole text just to test it. Each method asks Backend() anew, so a replaced backend
  // is followed without registering again.
  bool HasText() const override { return !Backend().GetClipboardText().empty(); }
  std::string GetText() const override { return Backend().GetClipboardText(); }
  void SetText(const std::string& text) override { Backend().SetClipboardText(text); }
  void Clear() override { Backend().SetClipboardText(""); }
};

TBackendClipboard& SystemClipboard() {
  static TBackendClipboard clipboard;
  return clipboard;
}

// A function-local static exists from its first use, so static initialisers in other files can
// already call Backend().
std::unique_ptr<IBackend>& Slot() {
  static std::unique_ptr<IBackend> backend;
  return backend;
}

// Any value but exactly "sdl" means headless, "SDL" included. When SDL cannot start, the headless
// desktop takes over even if SDL was asked for.
std::unique_ptr<IBackend> Choose() {
  const char* env = std::getenv("VELMORA_BACKEND");
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const bool wantSdl = env ? std::strcmp(env, "sdl") == 0 : display;
  if (wantSdl)
    if (auto sdl = CreateSdlBackend()) return sdl;
  return std::make_unique<THeadlessBackend>();
}
}  // namespace

IBackend& Backend() {
  auto& b = Slot();
  if (!b) {
    b = Choose();
    SetClipboardProvider(&SystemClipboard());
  }
  return *b;
}

// Null empties the slot and withdraws the clipboard provider; the next Backend() call chooses
// again and puts the provider back.
void SetBackend(std::unique_ptr<IBackend> backend) {
  Slot() = std::move(backend);
  SetClipboardProvider(Slot() ? &SystemClipboard() : nullptr);
}

std::unique_ptr<TBitmap> ToBitmap(const TPixelImage& image) {
  auto bmp = std::make_unique<TBitmap>(image.Width, image.Height, pf24bit);
  for (int y = 0; y < image.Height; ++y) {
    uint8_t* row = bmp->ScanLine(y);
    for (int x = 0; x < image.Width; ++x) {
      // Pixel answers 0x00RRGGBB and the row wants B, G, R, so the low byte goes first: 0x112233
      // is stored as 33, 22, 11.
      const uint32_t p = image.Pixel(x, y);
      row[3 * x] = static_cast<uint8_t>(p);
      row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(p >> 16);
    }
  }
  return bmp;
}

void IBackend::PresentRects(TNativeWindow w, const TSurface32& surface, const std::vector<TRect>& dirty) {
  TRect box;
  for (const TRect& r : dirty) UnionRect(box, box, r);
  if (!box.IsEmpty()) Present(w, surface, box);
}

// Looks at the slot directly, because asking through Backend() would create one.
bool BackendCreated() {
  return Slot() != nullptr;
}

// May create the backend as a side effect; null when the current one is of another type.
THeadlessBackend* HeadlessBackend() {
  return dynamic_cast<THeadlessBackend*>(&Backend());
}

}  // namespace velmora
