#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/KeyCode.h"

namespace engine {

// The keyboard and pointer as the current frame sees them. Backends (the window, the
// headless script player) and tests feed events through the Simulate calls at any time;
// they are queued and take effect in the input phase of the next frame, in the order fed.
// GetKeyDown and GetKeyUp hold for the one frame the change took effect in. The pointer
// is in screen pixels from the lower left of the screen (y up); mouse button 0 is the
// touch / left button that drives the UI.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static Vector3 mousePosition();
    // True once any pointer event has been fed (a headless run without one has no pointer).
    static bool mousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Text typed in this frame (UTF-8).
    static const std::string& inputString();

    static void SimulateKeyDown(KeyCode key);
    static void SimulateKeyUp(KeyCode key);
    // Down and up in the same frame.
    static void SimulateKeyPress(KeyCode key);
    // Moves the pointer to `position` with button 0 pressed or not.
    static void SimulatePointer(const Vector2& position, bool pressed);
    static void SimulateMouseButton(int button, bool pressed);
    // Press and release at `position`, both in the next frame.
    static void SimulateClick(const Vector2& position);
    static void SimulateText(std::string_view utf8);

    // Forgets every key, button, the pointer and queued events (world resets do this).
    static void Reset();

    // One fed event, as the input phase hands them on to the event system.
    struct Event {
        enum class Kind { Key, Pointer, Button, Text };
        Kind kind = Kind::Key;
        KeyCode key = KeyCode::None;
        bool down = false;        // Key and Button: pressed; Pointer: button 0 held
        int button = 0;           // Button
        Vector2 position{};       // Pointer
        std::string text;         // Text
    };

    // The input phase: applies the queued events and returns them (valid until the next
    // frame). Called by the engine's UI system once a frame.
    static const std::vector<Event>& BeginFrame();
    static const std::vector<Event>& frameEvents();
};

}  // namespace engine
