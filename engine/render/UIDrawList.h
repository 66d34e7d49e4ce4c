#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/UIDrawItem.h"
#include "engine/ui/Image.h"

namespace engine {

// The UI as the window draws it: every graphic under an enabled screen-space canvas, in
// drawing order (canvases by sorting order, then hierarchy order, children over their
// parents and later siblings over earlier ones). It walks the tree with the rectangle
// maths of the event system's hit test, so the top-most hittable item under a point is
// the element a click there reaches. Inactive objects, disabled graphics and disabled
// canvases (with all under them) are left out; world-space canvases are not drawn.
class UIDrawList {
public:
    static std::vector<UIDrawItem> Build();

    // The part of an image that a fill of `amount` shows (for the window and for tests):
    // sets item.fill, shown, uv and fan from the image's fill settings.
    static void ApplyFill(const Image& image, UIDrawItem& item);
    // The fan of a radial fill over `rect`: its pivot first, then the outline from the
    // start angle (degrees, counter-clockwise from +x) through `sweep` degrees.
    static std::vector<Vector2> RadialFan(const Rect& rect, const Vector2& pivot, float startDegrees,
                                          float sweepDegrees);
};

}  // namespace engine
