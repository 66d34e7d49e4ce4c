#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Where the widgets that follow world points (floating texts, unit bars, squad badges) sit:
// on an overlay canvas 1920 units wide whose origin is the screen's lower-left corner, placed
// through the overlay camera of OverlayHPManager.
namespace OverlayCanvas {

// Moves widget to the canvas point of the world point p: the camera's screen point s becomes
// (s.x, s.y, z) × 1920 / the screen width, z being s.z with withDepth and 0 without. Without an
// overlay camera the widget stays where it is and false comes back; the first such miss of a
// widget is logged (`warned` remembers it), naming the widget and the object it follows.
bool Place(engine::Transform& widget, const engine::Vector3& p, bool withDepth, bool& warned,
           const engine::GameObject* over = nullptr);

}  // namespace OverlayCanvas
