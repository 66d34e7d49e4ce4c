#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view of the world. Screen points are in pixels from the lower left, with z the
// distance in front of the camera.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // A screen point as fractions of the view, (0, 0) at the lower left and (1, 1) at the
    // upper right; z is kept.
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // The ray from the near plane through a screen point (its z is not used): out from the
    // eye for a perspective camera, along the view for an orthographic one.
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
};

}  // namespace engine
