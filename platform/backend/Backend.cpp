// Choosing the backend: VELMORA_BACKEND=headless|sdl, otherwise SDL when a
// display is present, otherwise the headless desktop.
#include <cstdlib>
#include <cstring>

#include "platform/backend/HeadlessBackend.h"

namespace velmora {

namespace {
std::unique_ptr<IBackend>& Slot() {
  static std::unique_ptr<IBackend> backend;
  return backend;
}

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
  if (!b) b = Choose();
  return *b;
}

void SetBackend(std::unique_ptr<IBackend> backend) {
  Slot() = std::move(backend);
}

bool BackendCreated() {
  return Slot() != nullptr;
}

THeadlessBackend* HeadlessBackend() {
  return dynamic_cast<THeadlessBackend*>(&Backend());
}

}  // namespace velmora
