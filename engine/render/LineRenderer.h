#pragma once

#include <vector>

#include "engine/core/Copyable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Draws a polyline through its points (world space unless useWorldSpace is off, then in the
// object's own axes), its width running from startWidth at the first point to endWidth at
// the last, times widthMultiplier. A line of fewer than two points draws nothing. Without a
// window the renderer only keeps its data.
class LineRenderer : public Copyable<LineRenderer> {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    bool useWorldSpace = true;
    Color color = Color::white();
    int sortingOrder = 10;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows or cuts the line; new points are at the origin. Keeps its storage.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);  // ignored outside the line
    Vector3 GetPosition(int index) const;                  // zero outside the line
    // Adds a point at the end.
    void AddPosition(const Vector3& position);
    const std::vector<Vector3>& positions() const { return points_; }
    // The width at fraction t (0 first point, 1 last) of the line, multiplier included.
    float WidthAt(float t) const;
    // The point in world space.
    Vector3 WorldPoint(int index) const;

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
