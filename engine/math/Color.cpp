/*
 * Formats a colour as text, for direct use and for streams.
 */
#include "engine/math/Color.h"

#include <cstdio>
#include <ostream>

namespace engine {

std::string Color::ToString() const {
    // Four channels of at most 44 characters plus 13 others need 189 bytes.
    char buffer[192];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Color& c) { return os << c.ToString(); }

}  // namespace engine
