/*
 * Compares the physics queries with a plain scan in random scenes that keep changing. Scene makes
 * bodies from one seeded generator and keeps every collider in made_, whose order is the order
 * expected of the overlap results. Expected and ExpectedRay filter that list with Findable and
 * measure it with ShapeOf, while the test puts the same question to Physics. Stir runs after the
 * queries of a round, so the next round shows whether Physics took in the changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/World.h"

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Quaternion;
using engine::Ref;
using engine::SphereCollider;
using engine::Vector3;
using engine::detail::Shape;

namespace {

// The collider's world shape worked out from its public parts, for the brute-force answer.
Shape ShapeOf(const Collider* c) {
    const engine::Transform& t = c->transform();
    // Squads are moved and turned but never scaled, so a body's lossy scale is its own scale even
    // under a turned parent.
    const Vector3 s = t.lossyScale();
    if (auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
        // A sphere stays a sphere under uneven scale by taking the largest axis: radius 1 at scale
        // (0.5, 2, 1) gives 2. The absolute value keeps a mirrored object's radius positive.
        const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        return Shape::Sphere(t.TransformPoint(sphere->center()), sphere->radius() * scale);
    }
    // What is not a sphere is taken to be a box. A third kind of collider in Scene would need its
    // own branch here, or box would be null.
    auto* box = dynamic_cast<const BoxCollider*>(c);
    const Vector3 half = Vector3::Scale(box->size(), Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z))) * 0.5f;
    return Shape::Box(t.TransformPoint(box->center()), half, t.rotation());
}

// The filters that come before any geometry. activeInHierarchy also takes in the squad's flag, not
// just the body's own.
bool Findable(const Collider* c, int mask) {
    return c->enabled() && c->gameObject()->activeInHierarchy() && (mask & (1 << c->gameObject()->layer)) != 0;
}

// Holds the generator and what was made with it. Build has to come first, because Add needs the
// squads and Any needs a non-empty made_. All random numbers come from rng_, so an extra draw
// anywhere changes everything after it.
class Scene {
public:
    explicit Scene(unsigned seed) : rng_(seed) {}

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    // Gives 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Vector3 Spot() { return Vector3(Uniform(-10, 110), Uniform(-1, 3), Uniform(-10, 30)); }
    int Layer() { return 12 + Pick(3); }

    void Build(int count) {
        // Add chooses a squad with Pick(10), so that number and this one must change together.
        for (int i = 0; i < 10; ++i) {
            GameObject* squad = GameObject::Create("squad");
            squad->transform().SetPosition(Spot());
            squad->transform().SetEulerAngles(Vector3(0, Uniform(0, 360), 0));
            squads_.emplace_back(squad);
        }
        for (int i = 0; i < count; ++i) Add();
    }

    void Add() {
        GameObject* go = GameObject::Create("body");
        // About a third of the bodies get a parent. It is set before the position, so Spot is a
        // place in the world for them too.
        if (Pick(3) == 0) go->transform().SetParent(&squads_[static_cast<size_t>(Pick(10))]->transform());
        go->layer = Layer();
        go->transform().SetPosition(Spot());
        if (Pick(2) == 0) go->transform().SetEulerAngles(Vector3(Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)));
        if (Pick(4) == 0) go->transform().SetLocalScale(Vector3(Uniform(0.5f, 2), Uniform(0.5f, 2), Uniform(0.5f, 2)));
        if (Pick(2) == 0) {
            auto* s = go->AddComponent<SphereCollider>();
            s->SetRadius(Uniform(0.2f, 3));
            made_.emplace_back(s);
        } else {
            auto* b = go->AddComponent<BoxCollider>();
            b->SetSize(Vector3(Uniform(0.2f, 6), Uniform(0.2f, 4), Uniform(0.2f, 6)));
            // Replaces the size in about one of five boxes, so that some colliders stretch across
            // much of the scene.
            if (Pick(5) == 0) b->SetSize(Vector3(Uniform(20, 60), 1, Uniform(1, 3)));  // a long wall
            made_.emplace_back(b);
        }
    }

    // Moves, turns, destroys, disables, hides and re-layers some of them.
    void Stir() {
        for (int i = 0; i < 40; ++i) {
            // Null when the picks met only destroyed colliders; the turn is then skipped.
            Collider* c = Any();
            if (!c) continue;
            GameObject* go = c->gameObject();
            switch (Pick(9)) {
                case 0: go->transform().SetPosition(Spot()); break;
                case 1: go->transform().Translate(Vector3(Uniform(-3, 3), 0, Uniform(-3, 3)), engine::Space::World); break;
                case 2: go->transform().Rotate(Vector3(0, Uniform(0, 90), 0)); break;
                // Takes the collider along with the body, so go and c must not be used after this.
                // The entry in made_ stays, reads as null from then on and is passed over.
                case 3: engine::Object::DestroyImmediate(go); break;
                case 4: c->SetEnabled(!c->enabled()); break;
                case 5: go->SetActive(!go->activeSelf()); break;
                case 6: go->layer = Layer(); break;
                // Changes the layer and nothing else, so Physics gets no movement to notice it by.
                case 7:
                    if (auto* s = dynamic_cast<SphereCollider*>(c)) s->SetRadius(Uniform(0.2f, 4));
                    else static_cast<BoxCollider*>(c)->SetCenter(Vector3(Uniform(-2, 2), 0, Uniform(-2, 2)));
                    break;
                default: Add(); break;
            }
        }
        // Moves the bodies under a squad without a call on any of them. Squads are never
        // destroyed, as Stir picks its victims from made_.
        for (auto& squad : squads_) {
            if (Pick(2) == 0) squad->transform().Translate(Vector3(Uniform(-5, 5), 0, Uniform(-5, 5)), engine::Space::World);
        }
    }

    // Walks made_ from front to back, so the result is in creation order without sorting.
    std::vector<Collider*> Expected(const Shape& query, int mask) const {
        std::vector<Collider*> out;
        for (const auto& c : made_) {
            if (c && Findable(c, mask) && engine::detail::Overlaps(query, ShapeOf(c))) out.push_back(c);
        }
        return out;
    }

    std::vector<engine::RaycastHit> ExpectedRay(const engine::Ray& ray, float maxDistance, int mask) const {
        std::vector<engine::RaycastHit> out;
        for (const auto& c : made_) {
            if (!c || !Findable(c, mask)) continue;
            // No value means the ray misses the shape or meets it beyond maxDistance.
            if (auto t = engine::detail::RayDistance(ShapeOf(c), ray.origin, ray.direction, maxDistance)) {
                out.push_back({c, ray.GetPoint(*t), *t});
            }
        }
        // Stable: equally near ones stay in creation order.
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
        return out;
    }

    int Mask() {
        const int masks[] = {1 << 12, 1 << 13, 1 << 14, (1 << 12) | (1 << 14), Physics::AllLayers};
        return masks[Pick(5)];
    }

private:
    // Destroyed entries stay in made_, so a pick can land on one. Ten tries bound the search even
    // if few are left.
    Collider* Any() {
        for (int tries = 0; tries < 10; ++tries) {
            if (Collider* c = made_[static_cast<size_t>(Pick(static_cast<int>(made_.size())))]) return c;
        }
        return nullptr;
    }

    std::mt19937 rng_;
    std::vector<Ref<GameObject>> squads_;
    std::vector<Ref<Collider>> made_;  // in creation order
};

// Turns pointers into instance ids, so a failed comparison prints ids instead of addresses. The
// colliders must still be alive.
std::vector<std::string> Names(const std::vector<Collider*>& list) {
    std::vector<std::string> out;
    for (const Collider* c : list) out.push_back(std::to_string(c->GetInstanceID()));
    return out;
}

}  // namespace

// Every query of a scene that keeps changing between queries answers what a scan of every
// collider would: the same colliders in the same order.
TEST(PhysicsRandomScene, EveryQueryEqualsABruteForceScan) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::testing::World world;
        Scene scene(seed);
        scene.Build(300);
        // Reused by the queries of all rounds, so a hit left over from an earlier query would show
        // as a mismatch.
        std::vector<Collider*> buffer;
        int nonEmpty = 0;
        for (int round = 0; round < 12; ++round) {
            if (round % 3 == 2) world.Step();  // some rounds with a physics step between
            for (int q = 0; q < 25; ++q) {
                const int mask = scene.Mask();
                const Vector3 at = scene.Spot();
                if (q % 2 == 0) {
                    // The last query of a round, q 24, is even and so lands here, with a radius
                    // wider than the area Spot draws from.
                    const float radius = q == 24 ? 200.0f : scene.Uniform(0.5f, 15);
                    const Shape query = Shape::Sphere(at, radius);
                    Physics::OverlapSphereNonAlloc(at, radius, buffer, mask);
                    ASSERT_EQ(Names(scene.Expected(query, mask)), Names(buffer)) << "sphere " << radius << " round " << round;
                } else {
                    const Vector3 half(scene.Uniform(0.5f, 12), scene.Uniform(0.5f, 3), scene.Uniform(0.5f, 12));
                    const Quaternion turn = Quaternion::Euler(0, scene.Uniform(0, 360), scene.Uniform(0, 30));
                    const Shape query = Shape::Box(at, half, turn);
                    buffer = Physics::OverlapBox(at, half, turn, mask);
                    ASSERT_EQ(Names(scene.Expected(query, mask)), Names(buffer)) << "box, round " << round;
                }
                if (!buffer.empty()) ++nonEmpty;
            }
            for (int r = 0; r < 5; ++r) {
                const int mask = scene.Mask();
                // Starts 20 above a random spot and heads down. The y of -1 also keeps the
                // direction from ever being zero.
                const engine::Ray ray(scene.Spot() + Vector3(0, 20, 0),
                                      Vector3(scene.Uniform(-1, 1), -1, scene.Uniform(-1, 1)));
                const float maxDistance = r == 0 ? engine::Mathf::Infinity : scene.Uniform(5, 60);
                const auto expected = scene.ExpectedRay(ray, maxDistance, mask);
                const auto all = Physics::RaycastAll(ray, maxDistance, mask);
                // Has to stop the test on a mismatch, since the loop below indexes both lists by
                // one counter.
                ASSERT_EQ(expected.size(), all.size());
                for (size_t i = 0; i < all.size(); ++i) {
                    EXPECT_EQ(expected[i].collider, all[i].collider);
                    EXPECT_FLOAT_EQ(expected[i].distance, all[i].distance);
                }
                // The single-hit query must agree with the front of the sorted list, also when
                // several hits are equally near.
                const auto nearest = Physics::Raycast(ray, maxDistance, mask);
                ASSERT_EQ(!expected.empty(), nearest.has_value());
                if (nearest) {
                    EXPECT_EQ(expected.front().collider, nearest->collider);
                }
            }
            scene.Stir();
        }
        // Out of 12 * 25 = 300 queries per seed. Without this, two empty lists could agree every
        // time and prove nothing.
        EXPECT_GT(nonEmpty, 100);  // the queries do find things
    }
}
