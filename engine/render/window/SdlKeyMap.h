#pragma once

#include <SDL.h>

#include "engine/ui/KeyCode.h"

namespace engine {

// SDL key codes as the engine's key codes (None for keys the engine does not name).
class SdlKeyMap {
public:
    static KeyCode ToKeyCode(SDL_Keycode key);
};

}  // namespace engine
