#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A screen-space canvas covers the whole screen and is laid out in
// reference pixels: it scales from the reference size to the screen, matching the width
// (matchWidthOrHeight 0), the height (1) or a blend of the two. Canvases draw in
// `sortingOrder`, higher on top; a nested canvas shares its root's order unless it sets
// `overrideSorting`.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float referenceWidth = 1920.0f;
    float referenceHeight = 1080.0f;
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;

    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Every canvas there is (enabled or not, on any object), in no particular order: the
    // UI walks start from the trees that hold one.
    static const std::vector<Canvas*>& All();

    // Screen pixels per canvas unit (1 for a world-space canvas); nested canvases use
    // their root's.
    float scaleFactor() const;
    // The canvas's size in its own units (the screen divided by the scale factor).
    Vector2 canvasSize() const;
    // The topmost canvas at or above this one.
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }
    // The order this canvas draws in: its own when it is a root or overrides sorting,
    // otherwise that of the canvas above it.
    int effectiveSortingOrder() const;
};

}  // namespace engine
