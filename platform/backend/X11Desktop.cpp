// Xlib calls on SDL's own display connection, for what SDL 2 leaves out.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/backend/X11Desktop_p.h"

namespace velmora::backend::x11 {

namespace {

struct TXWindow {
  Display* Dpy = nullptr;
  Window Win = 0;
  explicit operator bool() const { return Dpy && Win; }
};

TXWindow XOf(SDL_Window* w) {
  if (!w) return {};
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

Atom AtomOf(Display* d, const char* name) {
  return XInternAtom(d, name, False);
}

// A window property as 32-bit items (atoms, windows, cardinals).
std::vector<unsigned long> Property(Display* d, Window win, Atom prop, Atom type) {
  std::vector<unsigned long> items;
  Atom actual = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, win, prop, 0, 1024, False, type, &actual, &format, &n, &after, &data) ==
          Success &&
      data && format == 32)
    items.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + n);
  if (data) XFree(data);
  return items;
}

// Errors from a window that went away while we looked at it are expected.
int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

bool Mapped(const TXWindow& x) {
  XWindowAttributes a;
  return XGetWindowAttributes(x.Dpy, x.Win, &a) && a.map_state != IsUnmapped;
}

}  // namespace

namespace {
XErrorHandler gXlibHandler = nullptr;

int DropGoneWindowErrors(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow) return 0;
  return gXlibHandler ? gXlibHandler(d, e) : 0;
}
}  // namespace

void KeepGoingOnGoneWindows() {
  if (gXlibHandler) return;
  gXlibHandler = XSetErrorHandler(DropGoneWindowErrors);
  if (gXlibHandler == DropGoneWindowErrors) gXlibHandler = nullptr;
}

bool IsX11(SDL_Window* w) {
  return static_cast<bool>(XOf(w));
}

TWindowManager QueryWindowManager(SDL_Window* w) {
  TWindowManager wm;
  const TXWindow x = XOf(w);
  if (!x) return wm;
  Display* d = x.Dpy;
  const Window root = DefaultRootWindow(d);
  const Atom check = AtomOf(d, "_NET_SUPPORTING_WM_CHECK");
  auto owner = Property(d, root, check, XA_WINDOW);
  if (owner.empty()) return wm;
  // The check window names itself while its window manager lives.
  XSync(d, False);
  auto* previous = XSetErrorHandler(IgnoreErrors);
  auto self = Property(d, static_cast<Window>(owner[0]), check, XA_WINDOW);
  XSync(d, False);
  XSetErrorHandler(previous);
  if (self.empty() || self[0] != owner[0]) return wm;
  wm.Ewmh = true;
  const auto supported = Property(d, root, AtomOf(d, "_NET_SUPPORTED"), XA_ATOM);
  const Atom moveResize = AtomOf(d, "_NET_WM_MOVERESIZE");
  wm.MovesWindows = std::find(supported.begin(), supported.end(), moveResize) != supported.end();
  return wm;
}

void SetSizeHints(SDL_Window* w, int minW, int minH, int maxW, int maxH) {
  const TXWindow x = XOf(w);
  if (!x) return;
  XSizeHints* h = XAllocSizeHints();
  if (!h) return;
  long supplied = 0;
  if (!XGetWMNormalHints(x.Dpy, x.Win, h, &supplied)) h->flags = 0;
  h->flags &= ~(PMinSize | PMaxSize);
  if (minW > 0 && minH > 0) {
    h->min_width = minW;
    h->min_height = minH;
    h->flags |= PMinSize;
  }
  if (maxW > 0 && maxH > 0) {
    h->max_width = maxW;
    h->max_height = maxH;
    h->flags |= PMaxSize;
  }
  h->win_gravity = StaticGravity;
  h->flags |= PWinGravity;
  XSetWMNormalHints(x.Dpy, x.Win, h);
  XFree(h);
  XFlush(x.Dpy);
}

void SetTransientFor(SDL_Window* w, SDL_Window* owner) {
  const TXWindow x = XOf(w);
  if (!x) return;
  const TXWindow o = XOf(owner);
  if (o) {
    XSetTransientForHint(x.Dpy, x.Win, o.Win);
  } else if (XInternAtom(x.Dpy, "_MOTIF_WM_HINTS", True) != None) {
    XDeleteProperty(x.Dpy, x.Win, XA_WM_TRANSIENT_FOR);
  } else {
    // Where the desktop knows no Motif hints, SDL keeps a borderless window
    // undecorated by making it transient for the root.
    XSetTransientForHint(x.Dpy, x.Win, DefaultRootWindow(x.Dpy));
  }
  XFlush(x.Dpy);
}

void SetModal(SDL_Window* w, bool modal) {
  const TXWindow x = XOf(w);
  if (!x) return;
  Display* d = x.Dpy;
  const Atom state = AtomOf(d, "_NET_WM_STATE");
  const Atom modalAtom = AtomOf(d, "_NET_WM_STATE_MODAL");
  if (!Mapped(x)) {
    auto atoms = Property(d, x.Win, state, XA_ATOM);
    atoms.erase(std::remove(atoms.begin(), atoms.end(), modalAtom), atoms.end());
    if (modal) atoms.push_back(modalAtom);
    XChangeProperty(d, x.Win, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
  } else {
    // A mapped window's state belongs to the window manager: ask it.
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = x.Win;
    e.xclient.message_type = state;
    e.xclient.format = 32;
    e.xclient.data.l[0] = modal ? 1 : 0;  // add or remove
    e.xclient.data.l[1] = static_cast<long>(modalAtom);
    e.xclient.data.l[3] = 1;  // from an application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
  }
  XFlush(d);
}

void SetShowWithoutFocus(SDL_Window* w) {
  const TXWindow x = XOf(w);
  if (!x) return;
  const unsigned long zero = 0;
  XChangeProperty(x.Dpy, x.Win, AtomOf(x.Dpy, "_NET_WM_USER_TIME"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&zero), 1);
  XFlush(x.Dpy);
}

void Raise(SDL_Window* w) {
  const TXWindow x = XOf(w);
  if (!x) {
    SDL_RaiseWindow(w);
    return;
  }
  XRaiseWindow(x.Dpy, x.Win);
  XFlush(x.Dpy);
}

bool CancelMoveIfReleased(SDL_Window* w) {
  const TXWindow x = XOf(w);
  if (!x) return false;
  Window root = 0, child = 0;
  int rx = 0, ry = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(x.Dpy, x.Win, &root, &child, &rx, &ry, &wx, &wy, &mask) || (mask & Button1Mask))
    return false;
  // The desktop would wait for a release that has already happened and
  // carry the window along until the next one.
  constexpr long kMoveResizeCancel = 11;
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.window = x.Win;
  e.xclient.message_type = AtomOf(x.Dpy, "_NET_WM_MOVERESIZE");
  e.xclient.format = 32;
  e.xclient.data.l[0] = rx;
  e.xclient.data.l[1] = ry;
  e.xclient.data.l[2] = kMoveResizeCancel;
  e.xclient.data.l[3] = Button1;
  e.xclient.data.l[4] = 1;  // from an application
  XSendEvent(x.Dpy, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
  XFlush(x.Dpy);
  return true;
}

bool ClientOrigin(SDL_Window* w, int* x, int* y) {
  const TXWindow xw = XOf(w);
  if (!xw) return false;
  Window child = 0;
  return XTranslateCoordinates(xw.Dpy, xw.Win, DefaultRootWindow(xw.Dpy), 0, 0, x, y, &child);
}

void* ConnectionOf(SDL_Window* w) {
  return XOf(w).Dpy;
}

void WaitForEvents(void* connection, int ms) {
  auto* d = static_cast<Display*>(connection);
  if (XPending(d) > 0) return;  // read in already, by a reply we waited for
  pollfd p{ConnectionNumber(d), POLLIN, 0};
  poll(&p, 1, ms);
}

bool SetShape(SDL_Window* w, const std::vector<TRect>& rects) {
  const TXWindow x = XOf(w);
  if (!x) return false;
  int event = 0, error = 0;
  if (!XShapeQueryExtension(x.Dpy, &event, &error)) return false;
  if (rects.empty()) {
    XShapeCombineMask(x.Dpy, x.Win, ShapeBounding, 0, 0, None, ShapeSet);
  } else {
    std::vector<XRectangle> xr;
    xr.reserve(rects.size());
    for (const TRect& r : rects) {
      if (r.IsEmpty()) continue;
      xr.push_back({static_cast<short>(r.Left), static_cast<short>(r.Top),
                    static_cast<unsigned short>(r.Width()), static_cast<unsigned short>(r.Height())});
    }
    XShapeCombineRectangles(x.Dpy, x.Win, ShapeBounding, 0, 0, xr.data(), static_cast<int>(xr.size()),
                            ShapeSet, Unsorted);
  }
  XFlush(x.Dpy);
  return true;
}

uint32_t WindowId(SDL_Window* w) {
  return static_cast<uint32_t>(XOf(w).Win);
}

}  // namespace velmora::backend::x11
