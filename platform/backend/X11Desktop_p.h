#pragma once
// What SDL 2 does not tell an X11 window manager about our windows: who owns
// a window and whether it is modal, its size limits and gravity, whether it
// may take the focus when it appears; and what the window manager can do.
// Every call does nothing when SDL does not run on X11.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/base/Types.h"

namespace velmora::backend::x11 {

struct TWindowManager {
  bool Ewmh = false;          // a window manager of the common desktop protocol runs
  bool MovesWindows = false;  // it moves and sizes windows on request (_NET_WM_MOVERESIZE)
};

bool IsX11(SDL_Window* w);
// A request about a window that is already gone (SDL 2.26 can send one on its
// wake-up connection after the window was destroyed) is no reason to end
// the program, as Xlib's own handler would: such errors are dropped, every
// other one goes to that handler. Installed once, process-wide.
void KeepGoingOnGoneWindows();
TWindowManager QueryWindowManager(SDL_Window* w);

// WM_NORMAL_HINTS: the size limits (a zero maximum is none) and static
// gravity, so that a position names the client window, decorations aside.
void SetSizeHints(SDL_Window* w, int minW, int minH, int maxW, int maxH);
// WM_TRANSIENT_FOR: the desktop keeps w above its owner (null: left as SDL set it).
void SetTransientFor(SDL_Window* w, SDL_Window* owner);
// _NET_WM_STATE_MODAL, on the property while w is unmapped, by request after.
void SetModal(SDL_Window* w, bool modal);
// _NET_WM_USER_TIME = 0 before mapping: the window appears without the focus.
void SetShowWithoutFocus(SDL_Window* w);
// Restacks w above its siblings without asking for the focus.
void Raise(SDL_Window* w);
// A move or size the desktop began on a press of the left button (SDL asks
// for one from the hit test) is cancelled when that button is already up:
// a quick click must not leave the window following the pointer. True when
// cancelled.
bool CancelMoveIfReleased(SDL_Window* w);
// Where the client window is on the screen now, asked of the server: SDL's
// move events can carry a position worked out against a parent that
// changed meanwhile (the window manager's frame taking the window in).
bool ClientOrigin(SDL_Window* w, int* x, int* y);
// SDL's X connection, to wait on (null off X11).
void* ConnectionOf(SDL_Window* w);
// Waits until events are ready on the connection or `ms` pass.
void WaitForEvents(void* connection, int ms);
// The window's shape as rectangles in window coordinates (empty: the full
// window), for drawing and for the pointer alike; false where the server
// has no shape extension.
bool SetShape(SDL_Window* w, const std::vector<TRect>& rects);
// The X window id (0 off X11).
uint32_t WindowId(SDL_Window* w);

}  // namespace velmora::backend::x11
