/*
 * Records where an object has been as two parallel vectors, positions and their game-time stamps,
 * oldest first. Each LateUpdate trims the old end before it records the current position, so at
 * least one point exists afterwards.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::Clear() {
    points_.clear();
    stamps_.clear();
}

// Blends linearly from endWidth to startWidth: with the default widths, 0.5 gives 0.05. Values
// outside 0 to 1 use the nearest end.
float TrailRenderer::WidthAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return (endWidth + (startWidth - endWidth) * t) * widthMultiplier;
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble;
    // Points older than the trail's time fall off its tail.
    size_t stale = 0;
    while (stale < stamps_.size() && now - stamps_[stale] > static_cast<double>(time)) ++stale;
    // Both vectors lose the same entries, because an index must name the same point in each.
    if (stale > 0) {
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(stale));
        stamps_.erase(stamps_.begin(), stamps_.begin() + static_cast<std::ptrdiff_t>(stale));
    }
    const Vector3 here = transform().position();
    if (points_.empty() || Vector3::Distance(points_.back(), here) >= minVertexDistance) {
        points_.push_back(here);
        stamps_.push_back(now);
    } else {
        stamps_.back() = now;  // the head follows the object
        points_.back() = here;
    }
}

}  // namespace engine
