/*
 * Routes clipboard calls to one process-wide provider pointer, falling back to an in-memory
 * provider while that pointer is null.
 */
#include "platform/base/Clipboard.h"

namespace velmora {

namespace {

TMemoryClipboard& DefaultProvider() {
  static TMemoryClipboard provider;
  return provider;
}

// Returns a reference to the pointer itself, so SetClipboardProvider can assign through it.
TClipboardProvider*& Installed() {
  static TClipboardProvider* provider = nullptr;
  return provider;
}

}  // namespace

TClipboardProvider& ClipboardProvider() {
  TClipboardProvider* p = Installed();
  return p ? *p : DefaultProvider();
}

TClipboardProvider* SetClipboardProvider(TClipboardProvider* Provider) {
  TClipboardProvider* previous = Installed();
  Installed() = Provider;
  return previous;
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace velmora
