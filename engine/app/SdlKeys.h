#pragma once
// Maps SDL key codes onto the engine's KeyCode.
#include <SDL2/SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace kl {
KeyCode KeyFromSdl(SDL_Keycode key);
}
