#pragma once

#include <optional>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;

// The transform of a UI element: a rectangle placed in its parent's rectangle.
// The anchors (0-1 fractions of the parent) give the reference corners; sizeDelta is the
// size beyond the anchored span; pivot (0-1 of its own rectangle) is the point that sits
// at the anchor reference plus anchoredPosition. The transform's local position (x, y)
// adds to anchoredPosition, so moves and punches of the transform move the element; the
// local scale scales it about its pivot; rotation is not applied to the rectangle.
// A screen-space canvas fills the screen; its units are the reference pixels the
// canvas scales from (see Canvas::scaleFactor).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // The lower-left and upper-right corners relative to the anchor corners.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot); }
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);
    // Sets the size along one axis as it comes out with the present anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own units, relative to the pivot.
    Rect rect() const;
    // The rectangle in the units of its root canvas, from the canvas's lower left;
    // without a canvas, in the units of the topmost rectangle.
    Rect GetCanvasRect() const;
    // The rectangle in screen pixels (lower left origin); none unless under a
    // screen-space canvas.
    std::optional<Rect> GetScreenRect() const;
    std::optional<Vector2> GetScreenCenter() const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // The same for any object: none when it has no rect transform or no screen-space canvas.
    static std::optional<Rect> ScreenRectOf(const GameObject* go);
    static std::optional<Vector2> ScreenCenterOf(const GameObject* go);

    // Where an element ends up: its pivot in canvas units, its scale relative to the
    // canvas, and its rectangle around the pivot in its own units.
    struct Layout {
        Vector2 pivot{};
        Vector2 scale{1.0f, 1.0f};
        Rect local{};
        Rect CanvasRect() const;
    };
    // The layout of `t` inside its parent's layout (null: `t` has no laid-out parent).
    // `fillsCanvas`: `t` is a screen-space root canvas, laid out over the whole canvas.
    static Layout LayoutIn(const Layout* parent, const Transform& t, bool fillsCanvas);
    // The layout of any transform, computed from its root canvas (or topmost ancestor) down.
    static Layout LayoutOf(const Transform& t);
    // The topmost canvas at or above `t`, or null.
    static Canvas* RootCanvasOf(const Transform& t);

protected:
    std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new RectTransform(*this)); }
};

}  // namespace engine
