#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// A shaker on a camera. A shake is a short oscillation of the view: the camera's
// transform is never moved (game code reads it); the world draw list adds `offset()`
// and `rotationOffset()` to the view while it builds a frame. Headless, nothing is drawn,
// but each request is recorded (`lastRequest`, `shakeCount`) and the offsets are still
// computed.
class CameraShake : public Behaviour {
public:
    // The settings a shake starts from (copied into the request by Shake()).
    int numberOfShakes = 2;
    Vector3 shakeAmount{1.0f, 1.0f, 1.0f};  // per-axis reach of the position shake
    Vector3 rotationAmount{0.0f, 0.0f, 0.0f};  // per-axis reach of the rotation shake, degrees
    float distance = 0.1f;                   // reach of the first shake
    float speed = 50.0f;                     // oscillation speed, radians per second
    float decay = 0.2f;                      // share of the reach lost after each shake
    float uiShakeModifier = 1.0f;            // scale of the shake for screen-space UI
    bool multiplyByTimeScale = true;         // game time (true) or real time

    struct Request {
        int numberOfShakes = 0;
        Vector3 shakeAmount;
        Vector3 rotationAmount;
        float distance = 0.0f;
        float speed = 0.0f;
        float decay = 0.0f;
        float uiShakeModifier = 1.0f;
        float duration = 0.0f;  // seconds the shake lasts
    };

    // Starts a shake with the settings above (a running one is replaced).
    void Shake();
    // A shake of `duration` seconds: `vibrato` swings a second, reach `strength` per
    // axis, fading to nothing.
    void Shake(float duration, Vector3 strength, int vibrato = 10);
    void StopShaking();

    bool isShaking() const { return shaking_; }
    int shakeCount() const { return shakeCount_; }
    const Request& lastRequest() const { return last_; }
    Vector3 offset() const { return offset_; }
    Vector3 rotationOffset() const { return rotationOffset_; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Begin(const Request& request);

    Request last_;
    int shakeCount_ = 0;
    bool shaking_ = false;
    float elapsed_ = 0.0f;
    Vector3 offset_;
    Vector3 rotationOffset_;
};

}  // namespace engine
