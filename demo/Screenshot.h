#pragma once
// Writes what a window shows as a PNG file.
#include "platform/base/Types.h"
#include "platform/windows/Windows.h"

namespace velmora {

// Raises on a write error.
void WriteWindowPng(HWND hwnd, const String& fileName);

}  // namespace velmora
