/*
 * Implements the Vector2 operations that need a square root, trigonometry or text formatting. Most
 * tests are made on squared lengths, and the root is taken only once a real length is needed.
 * Inputs too short to give a direction get a fixed fallback instead of a division by almost zero.
 * SmoothDamp is the one function here that carries state between calls, through the velocity its
 * caller passes in.
 */
#include "engine/math/Vector2.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {

float Vector2::magnitude() const { return std::sqrt(x * x + y * y); }

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // A NaN magnitude also fails this test, so such a vector normalizes to zero.
    if (mag > kEpsilon) return *this / mag;
    return zero();
}

void Vector2::Normalize() { *this = normalized(); }

std::string Vector2::ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", x, y);
    return buffer;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The zero test protects the division below. The sign of maxDistanceDelta is checked because
    // squaring would hide it: a negative delta moves away from target. From (0, 0) to (3, 4) with
    // delta 2, the distance is 5 and the result (1.2, 1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // This is the z part of the 3D cross product. From (1, 0) to (0, 1) it is 1, so the angle is
    // +90.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return vector / mag * maxLength;
    }
    return vector;
}

Vector2 Vector2::Project(const Vector2& vector, const Vector2& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length means onNormal need not be unit length: (3, 4) onto (2, 0)
    // gives (12, 0) / 4 = (3, 0).
    return onNormal * Dot(vector, onNormal) / sqrMag;
}

Vector2 Vector2::ProjectOnPlane(const Vector2& vector, const Vector2& normal) {
    const float sqrMag = Dot(normal, normal);
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - normal * Dot(vector, normal) / sqrMag;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float step = omega * deltaTime;
    // A rational approximation of exp(-step): for step 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);

    Vector2 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = change.sqrMagnitude();
    if (sqrChange > maxChange * maxChange) {
        change = change / std::sqrt(sqrChange) * maxChange;
    }
    const Vector2 limitedTarget = current - change;

    const Vector2 temp = (velocity + omega * change) * deltaTime;
    // velocity must be updated before output but after temp, which needs the old value. From 0
    // towards 10 at rest, with omega 2, deltaTime 0.5 and no speed cap, temp is -10, velocity
    // becomes 7.37 and output 2.63.
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = limitedTarget + (change + temp) * decay;

    // Stop at the real target instead of passing it.
    if (Dot(target - current, output - target) > 0.0f) {
        // The dot product is positive when output lies beyond target in the direction of travel.
        // Velocity is cleared so the next call does not start with leftover speed.
        output = target;
        velocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << v.ToString(); }

}  // namespace engine
