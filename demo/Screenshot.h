#pragma once
// A window's picture as the screen shows it, and that picture as a PNG file.
#include "platform/base/Types.h"
#include "platform/windows/Windows.h"

namespace velmora {

// The window's pixels, frame included, with what its region cuts away (a
// skin's rounded corners) white: the screen never shows what lies there.
TPixelImage WindowPicture(HWND hwnd);

// Raises on a write error.
void WriteWindowPng(HWND hwnd, const String& fileName);

}  // namespace velmora
