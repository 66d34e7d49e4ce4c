/*
 * Holds one process-wide table of key, button, pointer and text state, and changes it once a frame
 * from a queue. The Simulate calls append events and leave the readable state alone; BeginFrame
 * then replays the batch in order, and the getters answer from the result until the next batch.
 * Mouse buttons share the key table.
 */
#include "engine/ui/Input.h"

#include <bitset>

#include "engine/ui/UISystem.h"

namespace engine {

namespace {

constexpr int kKeySlots = 512;

struct InputState {
    // Carries over from frame to frame, while down and up are emptied at each BeginFrame.
    std::bitset<kKeySlots> held;
    std::bitset<kKeySlots> down;
    std::bitset<kKeySlots> up;
    Vector2 pointer{};
    bool present = false;
    std::string text;
    std::vector<Input::Event> queue;
    std::vector<Input::Event> frame;
    // Where the pointer will be once the queue is applied, for button-only events.
    Vector2 queuedPointer{};
    bool queuedPressed = false;
};

InputState& State() {
    static InputState s;
    return s;
}

// Codes outside 1 to 511 map to slot 0. Apply refuses to set that slot, so such keys read as not
// pressed.
int Slot(KeyCode key) {
    int k = static_cast<int>(key);
    return (k > 0 && k < kKeySlots) ? k : 0;
}

// Relies on the codes of buttons 0 to 2 being consecutive from Mouse0, so check the button with
// ValidButton first.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

bool ValidButton(int button) { return button >= 0 && button <= 2; }

Input::Event Make(Input::Event::Kind kind) {
    Input::Event e;
    e.kind = kind;
    return e;
}

void Queue(Input::Event e) {
    detail::UISystem::Install();
    State().queue.push_back(std::move(e));
}

// Records a change only when the held state really flips, so a repeated press gives no second down
// edge. A press and release in one batch set both the down and up bits and leave held false:
// GetKeyDown is then true while GetKey is false.
void Apply(InputState& s, KeyCode key, bool pressed) {
    int slot = Slot(key);
    if (slot == 0 || s.held[slot] == pressed) return;
    s.held[slot] = pressed;
    (pressed ? s.down : s.up)[slot] = true;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State().held[Slot(key)]; }
bool Input::GetKeyDown(KeyCode key) { return State().down[Slot(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().up[Slot(key)]; }
bool Input::anyKey() { return State().held.any(); }
bool Input::anyKeyDown() { return State().down.any(); }

Vector3 Input::mousePosition() { return {State().pointer.x, State().pointer.y, 0.0f}; }
bool Input::mousePresent() { return State().present; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && GetKeyUp(MouseKey(button)); }
const std::string& Input::inputString() { return State().text; }

void Input::SimulateKeyDown(KeyCode key) {
    if (Slot(key) == 0) return;
    Event e = Make(Event::Kind::Key);
    e.key = key;
    e.down = true;
    Queue(std::move(e));
}

void Input::SimulateKeyUp(KeyCode key) {
    if (Slot(key) == 0) return;
    Event e = Make(Event::Kind::Key);
    e.key = key;
    Queue(std::move(e));
}

void Input::SimulateKeyPress(KeyCode key) {
    SimulateKeyDown(key);
    SimulateKeyUp(key);
}

void Input::SimulatePointer(const Vector2& position, bool pressed) {
    State().queuedPointer = position;
    State().queuedPressed = pressed;
    Event e = Make(Event::Kind::Pointer);
    e.down = pressed;
    e.position = position;
    Queue(std::move(e));
}

void Input::SimulateMouseButton(int button, bool pressed) {
    if (!ValidButton(button)) return;
    // Button 0 is the pointer's own button: a press where the pointer is.
    if (button == 0) {
        // Uses the last queued position, not the applied one. After SimulatePointer({10, 20},
        // false) in the same frame, a press lands at (10, 20) although mousePosition still gives
        // the old place.
        SimulatePointer(State().queuedPointer, pressed);
        return;
    }
    Event e = Make(Event::Kind::Button);
    e.down = pressed;
    e.button = button;
    Queue(std::move(e));
}

void Input::SimulateClick(const Vector2& position) {
    SimulatePointer(position, true);
    SimulatePointer(position, false);
}

void Input::SimulateText(std::string_view utf8) {
    if (utf8.empty()) return;
    Event e = Make(Event::Kind::Text);
    e.text = std::string(utf8);
    Queue(std::move(e));
}

void Input::Reset() { State() = InputState{}; }

const std::vector<Input::Event>& Input::BeginFrame() {
    InputState& s = State();
    s.down.reset();
    s.up.reset();
    s.text.clear();
    // The batch leaves the queue here, so events fed while this frame is handled wait for the next
    // BeginFrame.
    s.frame = std::move(s.queue);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    s.queue.clear();
    for (const Event& e : s.frame) {
        switch (e.kind) {
            case Event::Kind::Key:
                Apply(s, e.key, e.down);
                break;
            case Event::Kind::Button:
                Apply(s, MouseKey(e.button), e.down);
                break;
            case Event::Kind::Pointer:
                s.pointer = e.position;
                s.present = true;
                Apply(s, KeyCode::Mouse0, e.down);
                break;
            case Event::Kind::Text:
                s.text += e.text;
                break;
        }
    }
    return s.frame;
}

const std::vector<Input::Event>& Input::frameEvents() { return State().frame; }

}  // namespace engine
