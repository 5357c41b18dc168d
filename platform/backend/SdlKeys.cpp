// SDL key codes, modifiers and cursors in our terms.
#include "platform/backend/SdlKeys_p.h"

namespace velmora::backend {

int VirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 0x70 + (k - SDLK_F1);
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 0x61 + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_BACKSPACE:
      return 0x08;
    case SDLK_TAB:
      return 0x09;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 0x0D;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 0x11;
    case SDLK_LALT:
    case SDLK_RALT:
      return 0x12;
    case SDLK_PAUSE:
      return 0x13;
    case SDLK_CAPSLOCK:
      return 0x14;
    case SDLK_ESCAPE:
      return 0x1B;
    case SDLK_SPACE:
      return 0x20;
    case SDLK_PAGEUP:
      return 0x21;
    case SDLK_PAGEDOWN:
      return 0x22;
    case SDLK_END:
      return 0x23;
    case SDLK_HOME:
      return 0x24;
    case SDLK_LEFT:
      return 0x25;
    case SDLK_UP:
      return 0x26;
    case SDLK_RIGHT:
      return 0x27;
    case SDLK_DOWN:
      return 0x28;
    case SDLK_PRINTSCREEN:
      return 0x2C;
    case SDLK_INSERT:
      return 0x2D;
    case SDLK_DELETE:
      return 0x2E;
    case SDLK_LGUI:
      return 0x5B;
    case SDLK_RGUI:
      return 0x5C;
    case SDLK_APPLICATION:
      return 0x5D;
    case SDLK_KP_0:
      return 0x60;
    case SDLK_KP_MULTIPLY:
      return 0x6A;
    case SDLK_KP_PLUS:
      return 0x6B;
    case SDLK_KP_MINUS:
      return 0x6D;
    case SDLK_KP_PERIOD:
      return 0x6E;
    case SDLK_KP_DIVIDE:
      return 0x6F;
    case SDLK_NUMLOCKCLEAR:
      return 0x90;
    case SDLK_SCROLLLOCK:
      return 0x91;
    case SDLK_SEMICOLON:
      return 0xBA;
    case SDLK_EQUALS:
      return 0xBB;
    case SDLK_COMMA:
      return 0xBC;
    case SDLK_MINUS:
      return 0xBD;
    case SDLK_PERIOD:
      return 0xBE;
    case SDLK_SLASH:
      return 0xBF;
    case SDLK_BACKQUOTE:
      return 0xC0;
    case SDLK_LEFTBRACKET:
      return 0xDB;
    case SDLK_BACKSLASH:
      return 0xDC;
    case SDLK_RIGHTBRACKET:
      return 0xDD;
    case SDLK_QUOTE:
      return 0xDE;
    default:
      return 0;
  }
}

uint32_t ModifiersOf(SDL_Keymod m) {
  uint32_t r = 0;
  if (m & KMOD_SHIFT) r |= kModShift;
  if (m & KMOD_CTRL) r |= kModCtrl;
  if (m & KMOD_ALT) r |= kModAlt;
  return r;
}

SDL_SystemCursor SystemCursorOf(TCursorShape shape) {
  SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
  switch (shape) {
    case TCursorShape::IBeam:
      id = SDL_SYSTEM_CURSOR_IBEAM;
      break;
    case TCursorShape::Wait:
      id = SDL_SYSTEM_CURSOR_WAIT;
      break;
    case TCursorShape::Cross:
      id = SDL_SYSTEM_CURSOR_CROSSHAIR;
      break;
    case TCursorShape::SizeNWSE:
      id = SDL_SYSTEM_CURSOR_SIZENWSE;
      break;
    case TCursorShape::SizeNESW:
      id = SDL_SYSTEM_CURSOR_SIZENESW;
      break;
    case TCursorShape::SizeWE:
      id = SDL_SYSTEM_CURSOR_SIZEWE;
      break;
    case TCursorShape::SizeNS:
      id = SDL_SYSTEM_CURSOR_SIZENS;
      break;
    case TCursorShape::SizeAll:
      id = SDL_SYSTEM_CURSOR_SIZEALL;
      break;
    case TCursorShape::No:
      id = SDL_SYSTEM_CURSOR_NO;
      break;
    case TCursorShape::Hand:
      id = SDL_SYSTEM_CURSOR_HAND;
      break;
    case TCursorShape::AppStarting:
      id = SDL_SYSTEM_CURSOR_WAITARROW;
      break;
    default:
      break;
  }
  return id;
}

}  // namespace velmora::backend
