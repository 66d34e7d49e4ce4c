#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Component;
class GameObject;

// What the UI walks look for on a component (bits of UIKindsOf), worked out once for each.
enum UIKind : std::uint8_t {
    kUIKnown = 1,
    kUICanvas = 2,
    kUICanvasGroup = 4,
    kUIRectMask = 8,
    kUIGraphic = 16,
};
std::uint8_t UIKindsOf(const Component& c);

// What is handed down the hierarchy while walking the screen-space canvases. The window's
// drawing and the event system's hit test both walk through here, so they always see the
// same rectangles, sorting, canvas groups and masks.
struct CanvasWalkState {
    bool inCanvas = false;
    float pixels = 1.0f;  // screen pixels per canvas unit
    int sortingOrder = 0;
    bool raycasts = true;  // the canvas groups so far let the pointer hit
    float alpha = 1.0f;    // the canvas groups' alpha so far
    bool clipped = false;
    Rect clip{};  // canvas units: the masks above the object
    RectTransform::Layout layout{};
};

// Walks `root` and everything under it, parents before children and siblings in order,
// skipping inactive objects, disabled canvases and world-space canvases. `visit` is called
// for every object inside a screen-space canvas with its rectangle in canvas units and the
// state as it applies to it (its own canvas groups included, its own mask not yet).
using CanvasVisit = std::function<void(GameObject& go, const Rect& area, const CanvasWalkState& state)>;
void WalkCanvases(GameObject& root, const CanvasVisit& visit);

Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace engine
