// One pixel of the X server's screen, read with Xlib.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::test {

std::optional<uint32_t> ReadScreenPixel(const std::string& display, int x, int y) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return std::nullopt;
  std::optional<uint32_t> colour;
  if (XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap)) {
    // A true-colour screen of 24 bits holds red, green and blue from the top byte down.
    colour = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
  }
  XCloseDisplay(d);
  return colour;
}

}  // namespace velmora::test
