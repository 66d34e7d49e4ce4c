/*
 * Translates SDL key codes to the engine's by value where the two share ASCII numbers, and by a
 * table for the rest.
 */
#include "engine/render/window/SdlKeyMap.h"

namespace engine {

// SDL's unknown key is 0, so it fails the range test below and ends as None.
KeyCode SdlKeyMap::ToKeyCode(SDL_Keycode key) {
    // Printable keys, Backspace, Tab, Return, Escape and Delete share their ASCII codes.
    if (key > 0 && key < 128) {
        // Capital letters fold to the small ones, so 'A' (65) gives the same key as 'a' (97).
        if (key >= 'A' && key <= 'Z') key = key - 'A' + 'a';
        return static_cast<KeyCode>(key);
    }
    // SDL builds the codes of these keys from scancodes with a high bit set, far above 127, so
    // they cannot be cast and are matched by name.
    switch (key) {
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_F1: return KeyCode::F1;
        case SDLK_F2: return KeyCode::F2;
        case SDLK_F3: return KeyCode::F3;
        case SDLK_F4: return KeyCode::F4;
        case SDLK_F5: return KeyCode::F5;
        case SDLK_F6: return KeyCode::F6;
        case SDLK_F7: return KeyCode::F7;
        case SDLK_F8: return KeyCode::F8;
        case SDLK_F9: return KeyCode::F9;
        case SDLK_F10: return KeyCode::F10;
        case SDLK_F11: return KeyCode::F11;
        case SDLK_F12: return KeyCode::F12;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_CLEAR: return KeyCode::Clear;
        // PumpEvents ignores a key that maps to None, so a new key needs a case here before the
        // game can see it.
        default: return KeyCode::None;
    }
}

}  // namespace engine
