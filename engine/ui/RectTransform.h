#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace engine {

// The transform of a UI element: a rectangle placed by anchors in its parent rectangle.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace engine
