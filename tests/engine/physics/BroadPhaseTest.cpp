#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/World.h"

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Vector3;

namespace {

constexpr int kLayer = 12;
constexpr int kMask = 1 << kLayer;

GameObject* Ball(const Vector3& at, float radius = 0.5f) {
    GameObject* go = GameObject::Create("ball");
    go->layer = kLayer;
    go->transform().SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    return go;
}

// What a sphere query and a box query at the cluster find, and how many colliders each
// looked at.
struct Looked {
    std::vector<Collider*> sphereFound, boxFound;
    int sphereExamined = 0, boxExamined = 0;
};

Looked LookAtCluster() {
    Looked l;
    Physics::OverlapSphereNonAlloc(Vector3(2, 0, 2), 3.0f, l.sphereFound, kMask);
    l.sphereExamined = Physics::LastOverlapExamined();
    Physics::OverlapBoxNonAlloc(Vector3(2, 0, 2), Vector3(2, 1, 2), l.boxFound, engine::Quaternion::identity(), kMask);
    l.boxExamined = Physics::LastOverlapExamined();
    return l;
}

}  // namespace

// A query looks only at the colliders near it: a thousand more far off on the same layer (a
// crowd along the board and a few scattered across it) change neither what it finds nor
// how many it examines.
TEST(PhysicsBroadPhase, FarCollidersAreNotExamined) {
    engine::testing::World world;
    for (int i = 0; i < 20; ++i) Ball(Vector3(static_cast<float>(i % 5), 0, static_cast<float>(i / 5)));
    const Looked before = LookAtCluster();
    ASSERT_GT(before.sphereExamined, 0);
    ASSERT_FALSE(before.sphereFound.empty());
    ASSERT_FALSE(before.boxFound.empty());

    for (int i = 0; i < 990; ++i) Ball(Vector3(100.0f + static_cast<float>(i % 100), 0, static_cast<float>(i / 100)));
    for (int i = 0; i < 10; ++i) Ball(Vector3(-150.0f, 0, 30.0f * static_cast<float>(i)));
    const Looked after = LookAtCluster();
    EXPECT_EQ(after.sphereExamined, before.sphereExamined);
    EXPECT_EQ(after.boxExamined, before.boxExamined);
    EXPECT_EQ(after.sphereFound, before.sphereFound);
    EXPECT_EQ(after.boxFound, before.boxFound);
}

// The count follows the colliders where they stand: the far crowd walked into the query's
// cells is examined (and found) at the next query.
TEST(PhysicsBroadPhase, CollidersThatComeNearAreExamined) {
    engine::testing::World world;
    for (int i = 0; i < 20; ++i) Ball(Vector3(static_cast<float>(i % 5), 0, static_cast<float>(i / 5)));
    std::vector<GameObject*> far;
    for (int i = 0; i < 100; ++i) far.push_back(Ball(Vector3(200.0f + static_cast<float>(i), 0, 0)));
    const Looked before = LookAtCluster();
    for (GameObject* go : far) go->transform().SetPosition(Vector3(2, 0, 2));
    const Looked after = LookAtCluster();
    EXPECT_EQ(after.sphereExamined, before.sphereExamined + 100);
    EXPECT_EQ(after.sphereFound.size(), before.sphereFound.size() + 100);
}
