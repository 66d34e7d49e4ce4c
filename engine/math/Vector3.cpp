/*
 * Implements the 3D vector functions that need roots, trigonometry or formatting, following the
 * same steps as their Vector2 counterparts, so a change to one usually belongs in both. Squared
 * lengths decide the early exits, and degenerate directions return a fixed result. SmoothDamp
 * keeps its motion state in the caller's velocity; the other static functions depend on their
 * arguments alone.
 */
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {

float Vector3::magnitude() const { return std::sqrt(x * x + y * y + z * z); }

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return zero();
}

void Vector3::Normalize() { *this = normalized(); }

std::string Vector3::ToString() const {
    char buffer[144];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", x, y, z);
    return buffer;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Returning target itself, not a computed point, lets callers detect arrival without rounding
    // error. Otherwise the step is scaled from the unit direction: from the origin to (2, 3, 6),
    // distance 7, a delta of 3.5 gives (1, 1.5, 3).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // Multiplying the squared lengths first needs one root instead of two.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the side is taken from axis: the result is positive when the cross product points the
    // same way as axis, whatever the length of axis. The size is still the full angle between from
    // and to, not an angle measured around axis.
    const float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return vector / mag * maxLength;
    }
    return vector;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // The scale cancels out: (1, 2, 3) onto (0, 2, 0) gives (0, 8, 0) / 4 = (0, 2, 0).
    return onNormal * Dot(vector, onNormal) / sqrMag;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // Without a usable normal there is no plane, so nothing is removed.
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * Dot(vector, planeNormal) / sqrMag;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float step = omega * deltaTime;
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);

    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = change.sqrMagnitude();
    // Caps the distance the spring sees, which limits its speed. With maxSpeed 20 and smoothTime
    // 0.5, a gap of 100 is treated as 10. An infinite maxSpeed never triggers this.
    if (sqrChange > maxChange * maxChange) {
        change = change / std::sqrt(sqrChange) * maxChange;
    }
    // Equals target, up to rounding, unless change was shortened; then it is a nearer point on the
    // way there.
    const Vector3 limitedTarget = current - change;

    const Vector3 temp = (velocity + omega * change) * deltaTime;
    // Order matters: temp uses the incoming velocity, which is overwritten here. With change 10 on
    // one axis, omega 4, deltaTime 0.25 and no initial velocity, temp is 10 and velocity becomes
    // about -14.7.
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = limitedTarget + (change + temp) * decay;

    // Stop at the real target instead of passing it.
    if (Dot(target - current, output - target) > 0.0f) {
        // Tested against target rather than limitedTarget, so a capped step may pass the nearer
        // point without being stopped.
        output = target;
        velocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) { return os << v.ToString(); }

}  // namespace engine
