#pragma once
// A fresh headless backend for tests of the backend alone (no window
// system): installs it as the process backend and removes it afterwards.
#include <memory>

#include "platform/backend/HeadlessBackend.h"

namespace velmora {

class THeadlessFixture {
 public:
  explicit THeadlessFixture(TSize screen = {800, 600}) {
    auto b = std::make_unique<THeadlessBackend>(screen);
    FBackend = b.get();
    SetBackend(std::move(b));
  }
  ~THeadlessFixture() { SetBackend(nullptr); }
  THeadlessFixture(const THeadlessFixture&) = delete;
  THeadlessFixture& operator=(const THeadlessFixture&) = delete;
  THeadlessBackend* operator->() const { return FBackend; }

 private:
  THeadlessBackend* FBackend = nullptr;
};

}  // namespace velmora
