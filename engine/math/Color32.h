#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Color.h"

namespace engine {

// An RGBA colour with one byte per channel, as stored in textures and vertex data.
class Color32 {
public:
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    // Each channel is clamped to [0, 1], scaled by 255 and rounded to nearest with
    // halves to even; NaN becomes 0.
    Color32(const Color& c);
    // byte / 255 per channel.
    operator Color() const;

    std::string ToString() const;

    friend constexpr bool operator==(const Color32& x, const Color32& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

std::ostream& operator<<(std::ostream& os, const Color32& c);

}  // namespace engine
