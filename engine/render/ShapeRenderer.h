#pragma once

#include "engine/core/Copyable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ShapeType { Circle = 0, Box = 1, Capsule = 2 };

// Draws its object in the world as a flat shape seen through the main camera:
//   Circle   a disc facing the camera, `size.x` across;
//   Box      a box of `size` (x, y, z) turned with the object, its faces shaded;
//   Capsule  an upright pill facing the camera, `size.x` across and `size.y` tall.
// The shape sits at the object's position plus `center` (in the object's own axes) and
// grows with the object's scale. Shapes draw in `sortingOrder` (lower first: give the
// ground and its cells a lower order than what stands on them), then from far to near.
// Nothing is drawn without a window.
class ShapeRenderer : public Copyable<ShapeRenderer> {
public:
    ShapeType shape = ShapeType::Box;
    Color color = Color::white();
    Vector3 size = Vector3::one();
    Vector3 center = Vector3::zero();
    int sortingOrder = 0;
};

}  // namespace engine
