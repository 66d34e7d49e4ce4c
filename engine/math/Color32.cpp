/*
 * Converts between float and byte colours one channel at a time, treating alpha like the rest, and
 * prints the bytes. A byte turned into a float and back keeps its value.
 */
#include "engine/math/Color32.h"

#include <cstdio>
#include <ostream>

namespace engine {

namespace {

// For example, 0.5 scales to 127.5, a tie that goes to the even 128.
std::uint8_t ToByte(float channel) {
    // RoundToInt maps NaN to 0, and the clamp keeps the result within 0..255.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

float FromByte(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {FromByte(r), FromByte(g), FromByte(b), FromByte(a)}; }

std::string Color32::ToString() const {
    char buffer[64];
    // Widening to unsigned matches %u and prints numbers, not characters.
    std::snprintf(buffer, sizeof buffer, "RGBA(%u, %u, %u, %u)", unsigned{r}, unsigned{g}, unsigned{b},
                  unsigned{a});
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Color32& c) { return os << c.ToString(); }

}  // namespace engine
