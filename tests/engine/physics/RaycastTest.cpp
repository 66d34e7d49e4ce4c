/*
 * Checks ray queries, picking through the camera and the table of layer names. Ball and Crate
 * place one collider each on layer 15, and Order strips the hits to their colliders so that a
 * whole list can be compared at once. The ray tests use positions along one axis or under a known
 * screen point, so distances follow from simple sums.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/World.h"

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::Ray;
using engine::SphereCollider;
using engine::Vector3;

namespace {

// The default layer 15 matches the mask of the first test; passing another puts the ball out of
// that mask's reach.
SphereCollider* Ball(const Vector3& at, float radius, int layer = 15) {
    GameObject* go = GameObject::Create("ball");
    go->layer = layer;
    go->transform().SetPosition(at);
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    return s;
}

// turnY is in degrees, and size is the full edge length.
BoxCollider* Crate(const Vector3& at, const Vector3& size, float turnY = 0.0f, int layer = 15) {
    GameObject* go = GameObject::Create("crate");
    go->layer = layer;
    go->transform().SetPosition(at);
    go->transform().SetEulerAngles(Vector3(0, turnY, 0));
    auto* b = go->AddComponent<BoxCollider>();
    b->SetSize(size);
    return b;
}

std::vector<Collider*> Order(const std::vector<engine::RaycastHit>& hits) {
    std::vector<Collider*> out;
    for (const auto& h : hits) out.push_back(h.collider);
    return out;
}

}  // namespace

TEST(PhysicsRaycast, NearestHitAndEveryHitByDistance) {
    engine::testing::World world;
    // Made before the nearer ball, so a list in creation order would fail. Along x the surfaces
    // are met at 4 (near), 8.586 (turned), 14 (far) and 19 (both twins).
    Collider* far = Ball(Vector3(15, 0, 0), 1);
    Collider* near = Ball(Vector3(5, 0, 0), 1);
    Collider* turned = Crate(Vector3(10, 0, 0), Vector3(2, 2, 2), 45);
    Collider* twinA = Ball(Vector3(20, 0, 0), 1);
    Collider* twinB = Ball(Vector3(20, 0, 0), 1);
    Ball(Vector3(10, 5, 0), 1);            // beside the ray
    Ball(Vector3(8, 0, 0), 1, 13);         // on a layer the mask leaves out
    const int mask = 1 << 15;
    // If the length of 2 were kept, the first hit would come out at distance 2 instead of 4.
    const Ray ray(Vector3::zero(), Vector3(2, 0, 0));  // the direction is made unit length

    auto hit = Physics::Raycast(ray, engine::Mathf::Infinity, mask);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(near, hit->collider);
    EXPECT_FLOAT_EQ(4.0f, hit->distance);
    EXPECT_EQ(Vector3(4, 0, 0), hit->point);

    const auto all = Physics::RaycastAll(ray, engine::Mathf::Infinity, mask);
    EXPECT_EQ((std::vector<Collider*>{near, turned, far, twinA, twinB}), Order(all));
    EXPECT_NEAR(10.0f - 1.41421f, all[1].distance, 1e-4f);  // the turned box's corner

    // The limit of 10 lies between the turned box at 8.586 and the far ball at 14. With 3.9 even
    // the near ball, met at 4, is out of reach.
    EXPECT_EQ((std::vector<Collider*>{near, turned}), Order(Physics::RaycastAll(ray, 10.0f, mask)));
    EXPECT_FALSE(Physics::Raycast(ray, 3.9f, mask).has_value());
    // Equally near: the first made.
    EXPECT_EQ(twinA, Physics::Raycast(Ray(Vector3(20, 10, 0), Vector3::down()), 100.0f, mask)->collider);
    // From inside a shape: met at once.
    auto inside = Physics::Raycast(Ray(Vector3(5, 0, 0), Vector3::up()), 10.0f, mask);
    // Stops here when there is no hit, as the lines below read through the optional.
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(near, inside->collider);
    EXPECT_EQ(0.0f, inside->distance);
    // A ray without a direction meets nothing.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero(), Vector3::zero())).has_value());
}

// A screen point picks what the camera shows under it.
TEST(PhysicsRaycast, ScreenPointToRayPicksUnderThePointer) {
    engine::testing::World world;
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform().SetPosition(Vector3(0, 20, -10));
    eye->transform().LookAt(Vector3::zero());
    auto* camera = eye->AddComponent<engine::Camera>();
    Collider* cell = Crate(Vector3::zero(), Vector3(3, 0.1f, 3));
    Collider* other = Crate(Vector3(8, 0, 0), Vector3(3, 0.1f, 3));

    // The middle of the screen lies on the camera's axis, which LookAt has pointed at the origin,
    // where cell stands.
    const Vector3 centre(engine::Screen::width / 2.0f, engine::Screen::height / 2.0f, 0);
    const Ray ray = camera->ScreenPointToRay(centre);
    // The ray begins on the near plane, not at the eye. The distance equals nearClipPlane on the
    // axis alone; towards the edges of the screen it would be longer.
    EXPECT_NEAR(camera->nearClipPlane, Vector3::Distance(ray.origin, eye->transform().position()), 1e-3f);
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(cell, hit->collider);

    // Goes from world to screen and back through a ray, so the two conversions have to agree. The
    // crate spans x 6.5 to 9.5, clear of cell, which ends at 1.5.
    const Vector3 onOther = camera->WorldToScreenPoint(Vector3(8, 0, 0));
    hit = Physics::Raycast(camera->ScreenPointToRay(onOther));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(other, hit->collider);

    camera->orthographic = true;
    // The same screen point without perspective: the ray runs along the camera's forward
    // direction.
    const Ray straight = camera->ScreenPointToRay(centre);
    EXPECT_EQ(eye->transform().forward(), straight.direction);
}

// Layers are numbered 0 to 31, one for each bit of a mask. A name that is not in the table gives
// -1, and GetMask adds no bit for it rather than failing.
TEST(LayerMaskTable, NamesNumbersAndMasks) {
    LayerMask::SetLayerName(20, "TestLayerA");
    LayerMask::SetLayerName(21, "TestLayerB");
    EXPECT_EQ(20, LayerMask::NameToLayer("TestLayerA"));
    EXPECT_EQ("TestLayerB", LayerMask::LayerToName(21));
    EXPECT_EQ((1 << 20) | (1 << 21), LayerMask::GetMask("TestLayerA", "TestLayerB", "NoSuchLayer"));
    EXPECT_EQ(-1, LayerMask::NameToLayer("NoSuchLayer"));
    EXPECT_EQ(-1, LayerMask::NameToLayer(""));
    EXPECT_EQ("", LayerMask::LayerToName(32));
    EXPECT_EQ("", LayerMask::LayerToName(-1));
    {
        // Must exist before the call, so that the error is logged while it is listening.
        engine::testing::LogCapture log;
        LayerMask::SetLayerName(32, "TooFar");
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "no layer 32"));
    }
    // Naming a layer again replaces its old name, so TestLayerA no longer leads to 20 for whatever
    // runs next.
    LayerMask::SetLayerName(20, "");
    LayerMask::SetLayerName(21, "");
    EXPECT_EQ(-1, LayerMask::NameToLayer("TestLayerA"));
}
