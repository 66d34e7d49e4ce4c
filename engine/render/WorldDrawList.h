#pragma once

#include <vector>

#include "engine/render/WorldDrawItem.h"

namespace engine {

class Camera;
class LineRenderer;
class ShapeRenderer;
class TrailRenderer;

// Turns the shapes of the world into polygons on the screen through a camera, in drawing
// order: by the renderers' sorting order, then farthest first, so that near things come
// over far ones. Shapes of inactive objects, disabled renderers, fully clear colours and
// shapes that reach behind the camera's near plane are left out. A playing particle
// system shows as a burst of sparks around its position, flying out and fading every
// half second. Line and trail renderers show as bands of their width along their points.
class WorldDrawList {
public:
    // Every shape in the world through `camera` (the main camera when null; nothing
    // without one).
    static std::vector<WorldDrawItem> Build(const Camera* camera = nullptr);
    // One renderer's polygons (appended to `out`, not sorted).
    static void AddShape(const Camera& camera, const ShapeRenderer& shape, std::vector<WorldDrawItem>& out);
    // One line's or trail's bands, one quad per segment (appended to `out`, not sorted).
    static void AddLine(const Camera& camera, const LineRenderer& line, std::vector<WorldDrawItem>& out);
    static void AddTrail(const Camera& camera, const TrailRenderer& trail, std::vector<WorldDrawItem>& out);
};

}  // namespace engine
