/*
 * Keeps the line's points and works out its width and world positions, tolerating indices outside
 * the line.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) points_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)] : Vector3::zero();
}

void LineRenderer::AddPosition(const Vector3& position) { points_.push_back(position); }

float LineRenderer::WidthAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    // From 0.1 to 0.5 with multiplier 2, t = 0.5 gives (0.1 + 0.2) * 2 = 0.6.
    return (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
}

Vector3 LineRenderer::WorldPoint(int index) const {
    // An index outside the line gives zero, which is still transformed when the points are local.
    Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace engine
