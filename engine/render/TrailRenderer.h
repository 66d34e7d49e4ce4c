#pragma once

#include <vector>

#include "engine/core/Copyable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Leaves a fading polyline behind its moving object: the positions of the last `time`
// seconds of game time, widest (startWidth) at the object and endWidth at the oldest point,
// times widthMultiplier. Without a window the renderer only keeps its data.
class TrailRenderer : public Copyable<TrailRenderer> {
public:
    float time = 0.3f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    float minVertexDistance = 0.1f;
    Color color = Color::white();
    int sortingOrder = 10;

    // Drops every recorded point (a pooled shot calls it when it is used again).
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    // The recorded points, the oldest first, in world space.
    const std::vector<Vector3>& positions() const { return points_; }
    // The width at fraction t of the trail (0 oldest, 1 newest), multiplier included.
    float WidthAt(float t) const;

protected:
    void LateUpdate() override;

private:
    std::vector<Vector3> points_;
    std::vector<double> stamps_;  // game time of each point
};

}  // namespace engine
