#pragma once
// Translations between SDL's key codes, modifiers and cursors and ours.
#include <SDL.h>

#include "platform/backend/Backend.h"

namespace velmora::backend {

// The classic virtual key of an SDL key code, 0 for keys we do not know.
int VirtualKey(SDL_Keycode k);
// kMod* flags of SDL's modifier state.
uint32_t ModifiersOf(SDL_Keymod m);
SDL_SystemCursor SystemCursorOf(TCursorShape shape);

}  // namespace velmora::backend
