/*
 * Converts between screen pixels and world points and builds rays through the screen, reading the
 * transform and the Screen size on each call. ScreenToWorldPoint and WorldToScreenPoint are
 * inverses built on the same half height and half width at a given depth, so a change to one must
 * be mirrored in the other.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }
float Camera::aspect() const { return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / pixelHeight() : 1.0f; }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // Normalised device position in [-1, 1], then out along the view by the given depth.
    float nx = pixelWidth() > 0 ? (screen.x / pixelWidth()) * 2.0f - 1.0f : 0.0f;
    float ny = pixelHeight() > 0 ? (screen.y / pixelHeight()) * 2.0f - 1.0f : 0.0f;
    // A perspective view widens with depth, an orthographic one does not. At 60 degrees and z =
    // 10, halfH is tan(30 degrees) * 10 = 5.77.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * screen.z;
    float halfW = halfH * aspect();
    Vector3 local(nx * halfW, ny * halfH, screen.z);
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    float depth = local.z;
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * depth;
    float halfW = halfH * aspect();
    // At depth 0 a perspective view has no size, so the point lands mid-screen instead of dividing
    // by zero. Behind a perspective camera the halves are negative and the position comes out
    // mirrored, so z must be checked before x and y are used.
    float nx = halfW != 0.0f ? local.x / halfW : 0.0f;
    float ny = halfH != 0.0f ? local.y / halfH : 0.0f;
    return Vector3((nx + 1.0f) * 0.5f * pixelWidth(), (ny + 1.0f) * 0.5f * pixelHeight(), depth);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    return Vector3(w > 0.0f ? screen.x / w : 0.0f, h > 0.0f ? screen.y / h : 0.0f, screen.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 onNear = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    if (orthographic) return Ray(onNear, transform().forward());
    const Vector3 onePast = ScreenToWorldPoint(Vector3(screen.x, screen.y, 1.0f));
    return Ray(onNear, onePast - transform().position());
}

Camera* Camera::main() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera")) {
        if (auto* cam = go->GetComponent<Camera>()) {
            // A tagged object whose camera is off is passed over and the search goes on.
            if (cam->isActiveAndEnabled()) return cam;
        }
    }
    return nullptr;
}

}  // namespace engine
