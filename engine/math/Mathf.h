#pragma once

#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers for gameplay code. Everything works in single precision and
// angles are in degrees unless the name says otherwise (Sin, Cos, ... take radians).
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive (denormal) float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    // Saturates: Abs(INT_MIN) is INT_MAX.
    static constexpr int Abs(int value) {
        if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
        return value < 0 ? -value : value;
    }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        if (a != b) return Clamp01((value - a) / (b - a));
        return 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    static float Floor(float f);
    static float Ceil(float f);
    // Nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);

    // The project's float-to-integer rule: truncate toward zero, saturate at the
    // limits of the target type, NaN gives 0. Use these instead of static_cast,
    // which is undefined for out-of-range values.
    static int ToInt(float f);
    static int ToInt(double d);
    static long long ToLong(double d);

    // 1 for zero and positive values, -1 otherwise.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr bool IsNaN(float f) { return f != f; }

    // True when a and b are equal within a relative tolerance of 1e-6.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Wraps t into [0, length].
    static float Repeat(float t, float length);
    // Bounces t back and forth between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Hermite interpolation between from and to, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target. velocity carries over between calls;
    // pass Infinity as maxSpeed for no speed limit.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
};

}  // namespace engine
