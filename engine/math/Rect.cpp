/*
 * Implements the Rect operations that accept a negative width or height as a flipped area, plus
 * text output. Point tests compare with the edges directly, while overlap tests first rewrite both
 * rectangles with non-negative sizes.
 */
#include "engine/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace engine {

namespace {

// The same area with a non-negative width and height.
Rect Ordered(const Rect& r) {
    Rect result = r;
    // With x 5 and width -3, x becomes 2 and width 3, so the span from 2 to 5 is unchanged.
    if (result.width < 0.0f) {
        result.x += result.width;
        result.width = -result.width;
    }
    if (result.height < 0.0f) {
        result.y += result.height;
        result.height = -result.height;
    }
    return result;
}

}  // namespace

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // On a flipped axis the x edge stays inclusive and the far edge exclusive: with x 5 and width
    // -3, 5 is inside and 2 is not. Going through Ordered would swap those answers.
    const bool insideX = width < 0.0f ? (point.x <= xMin() && point.x > xMax())
                                      : (point.x >= xMin() && point.x < xMax());
    const bool insideY = height < 0.0f ? (point.y <= yMin() && point.y > yMax())
                                       : (point.y >= yMin() && point.y < yMax());
    return insideX && insideY;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return Ordered(*this).Overlaps(Ordered(other));
}

std::string Rect::ToString() const {
    char buffer[192];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width,
                  height);
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.ToString(); }

}  // namespace engine
