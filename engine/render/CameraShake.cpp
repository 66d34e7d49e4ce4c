/*
 * Turns a shake request into position and rotation offsets, computed from sines of the elapsed
 * time. Both Shake() overloads fill a Request and hand it to Begin(), which replaces a running
 * one. LateUpdate() works from that copy, so of the public settings only multiplyByTimeScale
 * affects a shake already under way.
 */
#include "engine/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}

void CameraShake::Begin(const Request& request) {
    last_ = request;
    ++shakeCount_;
    // A request without duration is still recorded and counted, but it never runs and the offsets
    // stay zero.
    shaking_ = request.duration > 0.0f;
    elapsed_ = 0.0f;
    offset_ = rotationOffset_ = Vector3::zero();
}

void CameraShake::Shake() {
    Request r;
    r.numberOfShakes = std::max(1, numberOfShakes);
    r.shakeAmount = shakeAmount;
    r.rotationAmount = rotationAmount;
    r.distance = distance;
    r.speed = speed;
    r.decay = std::clamp(decay, 0.0f, 1.0f);
    r.uiShakeModifier = uiShakeModifier;
    // One shake is one full swing.
    r.duration = speed > 0.0f ? static_cast<float>(r.numberOfShakes) * kTwoPi / speed : 0.0f;
    Begin(r);
}

void CameraShake::Shake(float duration, Vector3 strength, int vibrato) {
    Request r;
    r.duration = std::max(0.0f, duration);
    // The cast drops part swings, and speed is derived from the whole number so that the swings
    // fill the duration exactly. With 0.5 s and vibrato 10 that is 5 swings, speed 62.8 and decay
    // 0.2.
    r.numberOfShakes = std::max(1, static_cast<int>(static_cast<float>(std::max(1, vibrato)) * r.duration));
    r.shakeAmount = strength;
    r.distance = 1.0f;
    r.speed = r.duration > 0.0f ? static_cast<float>(r.numberOfShakes) * kTwoPi / r.duration : 0.0f;
    r.decay = 1.0f / static_cast<float>(r.numberOfShakes);
    r.uiShakeModifier = uiShakeModifier;
    Begin(r);
}

void CameraShake::StopShaking() {
    shaking_ = false;
    offset_ = rotationOffset_ = Vector3::zero();
}

void CameraShake::OnDisable() { StopShaking(); }

void CameraShake::LateUpdate() {
    if (!shaking_) return;
    elapsed_ += multiplyByTimeScale ? Time::deltaTime : Time::unscaledDeltaTime;
    // Tested before any offset is computed, so a finished shake leaves the view at rest.
    if (elapsed_ >= last_.duration) {
        StopShaking();
        return;
    }
    // The reach shrinks by `decay` after each swing; the axes swing out of step so the
    // view moves in a small loop rather than a line.
    const float phase = elapsed_ * last_.speed;
    // Counts finished swings. With the default settings, 0.14 s gives phase 7, swing 1 and reach
    // 0.1 * 0.8 = 0.08. A decay of 1 still has full reach in swing 0, as pow(0, 0) is 1.
    const float swing = std::floor(phase / kTwoPi);
    const float reach = last_.distance * std::pow(1.0f - last_.decay, swing);
    offset_ = Vector3(last_.shakeAmount.x * std::sin(phase), last_.shakeAmount.y * std::sin(phase * 1.5f + 1.0f),
                      last_.shakeAmount.z * std::sin(phase * 0.75f + 2.0f)) *
              reach;
    rotationOffset_ = Vector3(last_.rotationAmount.x * std::sin(phase + 0.5f), last_.rotationAmount.y * std::sin(phase * 1.25f),
                              last_.rotationAmount.z * std::sin(phase * 0.5f + 1.5f)) *
                      reach;
}

}  // namespace engine
