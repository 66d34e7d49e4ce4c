/*
 * Holds a colour as four independent floats and does its arithmetic channel by channel, alpha
 * included. No constructor or operator clamps, so sums and products may leave [0, 1] and stay
 * there until a caller limits them. The compound operators are built on the binary ones, and Lerp
 * on LerpUnclamped, so a change to the arithmetic belongs in those base functions.
 */
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// A linear RGBA colour with float channels, nominally in [0, 1].
class Color {
public:
    // With these defaults a default-constructed colour equals clear(): black with zero alpha, not
    // opaque black.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Leaving out the alpha gives an opaque colour, unlike the default constructor.
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow, bytes (255, 235, 4), that reads better on screen than pure
    // red + green.
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // 0..3 are r, g, b, a; anything else throws std::out_of_range.
    constexpr float& operator[](int index) {
        // The channels are separate members, not an array, so the index is mapped by hand; the
        // reference returned lets callers write to the channel.
        switch (index) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Color index out of range");
        }
    }
    constexpr float operator[](int index) const {
        switch (index) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Color index out of range");
        }
    }

    // Perceived brightness of the colour channels (alpha is ignored).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    std::string ToString() const;

    friend constexpr Color operator+(const Color& x, const Color& y) {
        // Alpha is added too: white() + white() has 2 in every channel, alpha included.
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        // Channel-wise product, as used for tinting: white() leaves the other colour unchanged,
        // and clear() zeroes it.
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // The scale reaches alpha as well: white() * 0.5f is half-transparent grey. Restore a
    // afterwards to dim only the colour.
    friend constexpr Color operator*(const Color& c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
    friend constexpr Color operator*(float d, const Color& c) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
    friend constexpr Color operator/(const Color& c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }

    // The right-hand side is complete before the assignment, so x -= x reads the old channels
    // throughout and gives zeros.
    constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
    constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
    constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    constexpr Color& operator/=(float d) { return *this = *this / d; }

    // Exact: every channel must match.
    friend constexpr bool operator==(const Color& x, const Color& y) {
        // A NaN channel makes a colour unequal even to itself.
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        // A t outside [0, 1] extrapolates: from 0.2 to 0.6, t = 1.5 gives 0.8.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        // Clamp01 passes NaN through, so a NaN t still gives NaN channels.
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
};

std::ostream& operator<<(std::ostream& os, const Color& c);

}  // namespace engine
