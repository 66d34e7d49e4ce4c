/*
 * Implements the scalar maths that is not inline in the header: list minimum and maximum, thin
 * wrappers over the standard functions, rounding, saturating conversion, angles and smoothing. The
 * integer roundings first round as floats and then pass through ToInt, which handles NaN and
 * range. The angle functions all rest on Repeat by way of DeltaAngle. Nothing is stored here;
 * SmoothDamp keeps its state in the caller's velocity.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

template <class T>
T ListMin(std::initializer_list<T> values) {
    // Without this, the dereference below would read past an empty list.
    if (values.size() == 0) return T(0);
    auto it = values.begin();
    T m = *it;
    for (++it; it != values.end(); ++it) {
        // Comparisons with NaN are false, so a NaN in first place stays the result while a later
        // one is skipped.
        if (*it < m) m = *it;
    }
    return m;
}

template <class T>
T ListMax(std::initializer_list<T> values) {
    if (values.size() == 0) return T(0);
    auto it = values.begin();
    T m = *it;
    for (++it; it != values.end(); ++it) {
        if (*it > m) m = *it;
    }
    return m;
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return ListMin(values); }
int Mathf::Min(std::initializer_list<int> values) { return ListMin(values); }
float Mathf::Max(std::initializer_list<float> values) { return ListMax(values); }
int Mathf::Max(std::initializer_list<int> values) { return ListMax(values); }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

float Mathf::Round(float f) {
    // From 2^23 up every float is already an integer; NaN and infinities pass through.
    if (!(Abs(f) < 8388608.0f)) return f;
    // floor keeps fraction in [0, 1) for negative input too: -2.5 gives lower -3 and fraction 0.5.
    const float lower = std::floor(f);
    const float fraction = f - lower;  // exact for |f| < 2^23
    float result;
    if (fraction < 0.5f) {
        result = lower;
    } else if (fraction > 0.5f) {
        result = lower + 1.0f;
    } else {
        // On a tie exactly one neighbour is even: for -2.5, lower is -3, which is odd, so the
        // result is -2.
        result = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    // Rounding never crosses zero, so this only fixes the sign of a zero result.
    return std::copysign(result, f);
}

// ToInt alone truncates toward zero, so floor must come first: -1.5 becomes -2, not -1.
int Mathf::FloorToInt(float f) { return ToInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(f)); }
int Mathf::RoundToInt(float f) { return ToInt(Round(f)); }

int Mathf::ToInt(float f) {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (f != f) return 0;
    // The bound is 2^31 because a float cannot hold INT_MAX exactly; hence >= here.
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

int Mathf::ToInt(double d) {
    if (d != d) return 0;
    if (d >= 2147483648.0) return std::numeric_limits<int>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

long long Mathf::ToLong(double d) {
    if (d != d) return 0;
    if (d >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
    return static_cast<long long>(d);
}

float Mathf::Repeat(float t, float length) {
    // For t = -30 and length 360, floor gives -1 and the result is 330. The clamp absorbs rounding
    // error that would land just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // One full cycle is twice the length: PingPong(5, 3) wraps to 5 in [0, 6], then gives 3 - 2 =
    // 1.
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Going from 10 to 350 yields 340, which becomes -20, the shorter way round.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aiming at current + delta, not target, keeps the shorter way: from 350 towards 10 by 5 gives
    // 355. A negative maxDelta moves away from the target.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t^2 - 2t^3 is flat at both ends: t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // Cheap approximation of exp(-omega * deltaTime).
    const float step = omega * deltaTime;
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Capping the distance to maxSpeed * smoothTime limits the speed; the spring then chases this
    // nearer point, so the real target is kept in originalTarget.
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Velocity left over here would carry the next call past the target.
        velocity = 0.0f;
    }
    return output;
}

}  // namespace engine
