#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// The state of the pointer as the UI handlers see it. Positions are screen pixels.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position{};
    Vector2 delta{};            // movement since the previous event
    Vector2 pressPosition{};
    Ref<GameObject> pointerEnter;   // the element under the pointer
    Ref<GameObject> pointerPress;   // what took the press (down handler or click handler)
    Ref<GameObject> rawPointerPress;  // the element under the pointer when it was pressed
    Ref<GameObject> pointerClick;   // the click handler found at the press
    Ref<GameObject> pointerDrag;    // the drag handler found at the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // every object the pointer is inside, innermost first
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool pressed = false;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
