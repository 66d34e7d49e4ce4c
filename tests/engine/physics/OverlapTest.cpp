/*
 * Checks the overlap queries on small scenes whose answers can be worked out by hand. Body places
 * an object on a layer, Sphere or Box puts a collider on it, and a query's result is compared with
 * what the geometry gives, usually the exact pointers in order. Most tests then change the scene
 * through a transform, a flag, a layer or a collider's size and query again. No physics step is
 * run in between, so the change has to show at once. Each test needs its World in place before it
 * makes objects.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/World.h"

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Quaternion;
using engine::SphereCollider;
using engine::Vector3;

namespace {

// Body's default layer. Tests put bodies on other layers, such as 13, to check that kUnitMask
// leaves them out.
constexpr int kUnits = 12;
constexpr int kUnitMask = 1 << kUnits;

// A pose for Body, with angles in degrees. A case may give the position alone, as {{5, 0, 0}}, or
// all three parts. An empty {} takes the default constructor, where scale must still be one: a
// zero scale would shrink the shape to a point.
struct Placed {
    Placed() = default;
    Placed(const Vector3& p, const Vector3& e = Vector3::zero(), const Vector3& s = Vector3::one())
        : position(p), euler(e), scale(s) {}
    Vector3 position;
    Vector3 euler;
    Vector3 scale = Vector3::one();
};

// Position and turn are set in world space but the scale is local. The two agree here because the
// object has no parent yet; tests that want one attach it afterwards.
GameObject* Body(const std::string& name, const Placed& at, int layer = kUnits) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition(at.position);
    go->transform().SetEulerAngles(at.euler);
    go->transform().SetLocalScale(at.scale);
    return go;
}

// Radius and centre are local to the object, so its scale and turn still act on them: radius 1 on
// an object scaled (1, 2, 1) acts as radius 2.
SphereCollider* Sphere(GameObject* go, float radius, const Vector3& center = Vector3::zero()) {
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    s->SetCenter(center);
    return s;
}

// The size is the full edge length, while box queries take half extents, so size 2 here equals 1
// in a query.
BoxCollider* Box(GameObject* go, const Vector3& size, const Vector3& center = Vector3::zero()) {
    auto* b = go->AddComponent<BoxCollider>();
    b->SetSize(size);
    b->SetCenter(center);
    return b;
}

// Chooses the kind of both the collider and the query, and with it how a PairCase's size vectors
// are read.
enum class Shape { Sphere, Box };
// What is changed about the body or the mask before the query. Four of the values must hide a
// shape that the query would otherwise meet; AllLayers leaves the body alone and widens the mask
// instead.
enum class Twist { None, Disabled, Inactive, InactiveParent, OtherLayer, AllLayers };

// One row of the table in ShapePairs. Rows are filled by position, so adding or moving a field
// here means going through every row.
struct PairCase {
    const char* name;
    Shape collider;
    // For a box these are full edge lengths. Both kinds are given before the object's scale is
    // applied.
    Vector3 size;  // a sphere's radius in x
    Vector3 center;
    Placed at;
    Shape query;
    Vector3 querySize;  // radius in x, or half extents
    Vector3 queryAt;
    // In degrees, and read for box queries only, as turning a sphere about its centre changes
    // nothing.
    Vector3 queryEuler;
    Twist twist;
    bool found;
};

}  // namespace

// One collider against one query: touching counts, shapes follow the transform, and the
// filters (enabled, active, layer) hold.
TEST(PhysicsOverlap, ShapePairs) {
    // Many rows come in pairs on both sides of a limit, so a shape taken too large fails as surely
    // as one taken too small. A cube of side 2 turned 45 degrees about y reaches 1.414 along x
    // instead of 1. Against a query that reaches 1 the limit is 2.414, so 2.4 meets it and 2.45
    // does not.
    const Vector3 zero = Vector3::zero();
    const Vector3 r1(1, 0, 0);
    const Vector3 cube2(2, 2, 2);
    // The same cube as cube2, written as half extents for the queries.
    const Vector3 half1(1, 1, 1);
    // Scale (1, 2, 1) makes a sphere of radius 1 act as 2, so with a query of radius 1 the limit
    // is 3: 2.9 is found, 3.1 is not. A turn of 90 degrees about y takes local +x to world -z, so
    // a centre at (1, 0, 0) on an object at (5, 0, 0) lands on (5, 0, -1), and (6, 0, 0) must be
    // empty.
    const std::vector<PairCase> cases = {
        {"spheres touching", Shape::Sphere, r1, zero, {}, Shape::Sphere, r1, {2, 0, 0}, zero, Twist::None, true},
        {"spheres just apart", Shape::Sphere, r1, zero, {}, Shape::Sphere, r1, {2.001f, 0, 0}, zero, Twist::None, false},
        {"sphere radius by largest scale", Shape::Sphere, r1, zero, {{}, {}, {1, 2, 1}}, Shape::Sphere, r1,
         {2.9f, 0, 0}, zero, Twist::None, true},
        {"sphere scaled, beyond", Shape::Sphere, r1, zero, {{}, {}, {1, 2, 1}}, Shape::Sphere, r1, {3.1f, 0, 0}, zero,
         Twist::None, false},
        {"sphere centre turned with the object", Shape::Sphere, {0.1f, 0, 0}, {1, 0, 0}, {{5, 0, 0}, {0, 90, 0}},
         Shape::Sphere, {0.01f, 0, 0}, {5, 0, -1}, zero, Twist::None, true},
        {"sphere centre not left unturned", Shape::Sphere, {0.1f, 0, 0}, {1, 0, 0}, {{5, 0, 0}, {0, 90, 0}},
         Shape::Sphere, {0.01f, 0, 0}, {6, 0, 0}, zero, Twist::None, false},
        {"box face touching a sphere", Shape::Box, cube2, zero, {}, Shape::Sphere, r1, {2, 0, 0}, zero, Twist::None,
         true},
        {"box face just apart", Shape::Box, cube2, zero, {}, Shape::Sphere, r1, {2.01f, 0, 0}, zero, Twist::None,
         false},
        {"turned box reaches with its corner", Shape::Box, cube2, zero, {{}, {0, 45, 0}}, Shape::Sphere, r1,
         {2.4f, 0, 0}, zero, Twist::None, true},
        {"turned box corner just short", Shape::Box, cube2, zero, {{}, {0, 45, 0}}, Shape::Sphere, r1, {2.45f, 0, 0},
         zero, Twist::None, false},
        {"box scaled along x", Shape::Box, Vector3::one(), zero, {{}, {}, {4, 1, 1}}, Shape::Sphere, {0.5f, 0, 0},
         {2.5f, 0, 0}, zero, Twist::None, true},
        {"box scaled along x only", Shape::Box, Vector3::one(), zero, {{}, {}, {4, 1, 1}}, Shape::Sphere,
         {0.5f, 0, 0}, {0, 0, 1.2f}, zero, Twist::None, false},
        {"box centre offset", Shape::Box, cube2, {0, 0, 3}, {}, Shape::Sphere, {0.1f, 0, 0}, {0, 0, 4}, zero,
         Twist::None, true},
        {"boxes face to face", Shape::Box, cube2, zero, {}, Shape::Box, half1, {2, 0, 0}, zero, Twist::None, true},
        {"boxes just apart", Shape::Box, cube2, zero, {}, Shape::Box, half1, {2.001f, 0, 0}, zero, Twist::None, false},
        {"turned box against a box", Shape::Box, cube2, zero, {{}, {0, 45, 0}}, Shape::Box, half1, {2.4f, 0, 0}, zero,
         Twist::None, true},
        {"turned box short of a box", Shape::Box, cube2, zero, {{}, {0, 45, 0}}, Shape::Box, half1, {2.45f, 0, 0},
         zero, Twist::None, false},
        {"turned query box misses a small sphere", Shape::Sphere, {0.5f, 0, 0}, zero, {}, Shape::Box, half1,
         {2.4f, 0, 0}, {0, 45, 0}, Twist::None, false},
        {"turned query box reaches a sphere", Shape::Sphere, r1, zero, {}, Shape::Box, half1, {2.4f, 0, 0},
         {0, 45, 0}, Twist::None, true},
        {"boxes turned on two axes, apart", Shape::Box, cube2, zero, {{}, {0, 45, 45}}, Shape::Box, half1,
         {2.8f, 0, 0}, {45, 0, 0}, Twist::None, false},
        {"disabled collider", Shape::Sphere, r1, zero, {}, Shape::Sphere, r1, zero, zero, Twist::Disabled, false},
        {"inactive object", Shape::Sphere, r1, zero, {}, Shape::Sphere, r1, zero, zero, Twist::Inactive, false},
        {"inactive parent", Shape::Sphere, r1, zero, {}, Shape::Sphere, r1, zero, zero, Twist::InactiveParent, false},
        {"other layer", Shape::Sphere, r1, zero, {}, Shape::Sphere, r1, zero, zero, Twist::OtherLayer, false},
        {"every layer", Shape::Sphere, r1, zero, {}, Shape::Sphere, r1, zero, zero, Twist::AllLayers, true},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The check below wants an exact list, and most rows stand at the origin, so each case
        // gets its own World and no body of an earlier row may turn up in it.
        engine::testing::World world;
        GameObject* go = Body("body", c.at, c.twist == Twist::OtherLayer ? 13 : kUnits);
        // A sphere takes its radius from size.x alone. The casts give both branches one type;
        // pointers to two sibling classes would not compile in a conditional expression.
        Collider* collider = c.collider == Shape::Sphere ? static_cast<Collider*>(Sphere(go, c.size.x, c.center))
                                                         : static_cast<Collider*>(Box(go, c.size, c.center));
        if (c.twist == Twist::Disabled) collider->SetEnabled(false);
        if (c.twist == Twist::Inactive) go->SetActive(false);
        // The parent is switched off after the body is attached. The body's own flag stays on, so
        // the hierarchy alone has to hide it.
        if (c.twist == Twist::InactiveParent) {
            GameObject* parent = GameObject::Create("squad");
            go->transform().SetParent(&parent->transform());
            parent->SetActive(false);
        }
        const int mask = c.twist == Twist::AllLayers ? Physics::AllLayers : kUnitMask;
        const std::vector<Collider*> found =
            c.query == Shape::Sphere
                ? Physics::OverlapSphere(c.queryAt, c.querySize.x, mask)
                : Physics::OverlapBox(c.queryAt, c.querySize, Quaternion::Euler(c.queryEuler), mask);
        // Comparing whole lists also fails when the collider comes twice, which a test for its
        // presence would let through.
        EXPECT_EQ(c.found ? std::vector<Collider*>{collider} : std::vector<Collider*>{}, found);
    }
}

// A child's shape follows its parent's scale, turn and move, also without a step between.
TEST(PhysicsOverlap, ChildFollowsItsParentAtOnce) {
    engine::testing::World world;
    GameObject* squad = GameObject::Create("squad");
    // The parent's scale acts on both the child's offset and its size: 1 * 2 = 2 along x, and a
    // unit box becomes 2 wide.
    squad->transform().SetLocalScale(Vector3(2, 2, 2));
    GameObject* body = GameObject::Create("body", &squad->transform());
    body->layer = kUnits;
    body->transform().SetLocalPosition(Vector3(1, 0, 0));
    BoxCollider* box = Box(body, Vector3::one());
    // Centre (2, 0, 0), half size 1.
    EXPECT_EQ(1u, Physics::OverlapSphere(Vector3(3.5f, 0, 0), 0.5f, kUnitMask).size());
    EXPECT_EQ(Vector3(2, 0, 0), box->bounds().center());
    EXPECT_EQ(Vector3(1, 1, 1), box->bounds().extents());

    // The child's offset of 2 carries over, so the box is now centred on x 40 + 2 = 42. The child
    // itself gets no call, yet its old place must be empty at once.
    squad->transform().SetPosition(Vector3(40, 0, 40));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(3.5f, 0, 0), 0.5f, kUnitMask).empty());
    EXPECT_EQ(1u, Physics::OverlapSphere(Vector3(42, 0, 40), 0.1f, kUnitMask).size());

    // The offset of 2 along +x turns to -z, which gives z 40 - 2 = 38.
    squad->transform().SetEulerAngles(Vector3(0, 90, 0));  // the child swings to (40, 0, 38)
    EXPECT_EQ(1u, Physics::OverlapSphere(Vector3(40, 0, 38), 0.1f, kUnitMask).size());
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(42, 0, 40), 0.1f, kUnitMask).empty());

    body->layer = 13;  // moved to another layer without moving
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(40, 0, 38), 0.1f, kUnitMask).empty());
    EXPECT_EQ(1u, Physics::OverlapSphere(Vector3(40, 0, 38), 0.1f, 1 << 13).size());

    // With the parent's scale of 2 the box is 20 long, so it runs from z 28 to 48 and holds z 29.
    // Before the resize it ended at 37.
    box->SetSize(Vector3(10, 1, 1));  // resized at run time: 10 along the turned x
    EXPECT_EQ(1u, Physics::OverlapSphere(Vector3(40, 0, 29), 0.1f, 1 << 13).size());

    // A disabled collider answers with a default-made Bounds, not with the last one it had.
    box->SetEnabled(false);
    EXPECT_EQ(engine::Bounds(), box->bounds());
}

// The results come in the colliders' creation order, whatever cells they stand in, and a
// collider covering many cells comes once.
TEST(PhysicsOverlap, CreationOrderAndNoDuplicates) {
    engine::testing::World world;
    std::vector<Collider*> made;
    // Made from far right to left, so the grid's own order would differ.
    for (int i = 0; i < 6; ++i) made.push_back(Sphere(Body("b", {{30.0f - 6.0f * i, 0, 0}}), 1.0f));
    // Spans x -5 to 35 and z -20 to 20, across the places of all six spheres. It is made last, so
    // it has to be listed last.
    made.push_back(Box(Body("wide", {{15, 0, 0}}), Vector3(40, 1, 40)));
    std::vector<Collider*> found;
    // The return value is the number of hits, and must agree with the list: six spheres and the
    // wide box.
    EXPECT_EQ(7, Physics::OverlapSphereNonAlloc(Vector3(15, 0, 0), 20.0f, found, kUnitMask));
    EXPECT_EQ(made, found);

    // A collider too wide to file in the grid is still found, once.
    Collider* huge = Box(Body("huge", {{0, 0, 0}}), Vector3(5000, 1, 5000));
    // Within 1 of the origin are the sphere at x 0, the wide box and huge. The next sphere, at x
    // 6, begins at x 5.
    EXPECT_EQ((std::vector<Collider*>{made[5], made[6], huge}),
              Physics::OverlapSphere(Vector3(0, 0, 0), 1.0f, kUnitMask));
}

// Hits made far apart in time (many colliders made in between) still come in creation
// order, as do hits made close together among many others.
TEST(PhysicsOverlap, CreationOrderOfHitsMadeFarApart) {
    engine::testing::World world;
    std::vector<Collider*> made;
    made.push_back(Sphere(Body("first", {{10, 0, 0}}), 1.0f));
    // These are on layer 13, which kUnitMask leaves out. Their part is to put 2000 creations
    // between the first hit and the later ones.
    for (int i = 0; i < 2000; ++i) Sphere(Body("elsewhere", {{200.0f + i, 0, 0}}, 13), 0.5f);
    for (int i = 0; i < 3; ++i) made.push_back(Sphere(Body("later", {{6.0f - 3.0f * i, 0, 0}}), 1.0f));
    EXPECT_EQ((std::vector<Collider*>{made[0], made[1], made[2], made[3]}),
              Physics::OverlapSphere(Vector3(4, 0, 0), 8.0f, kUnitMask));
    // From x 3 a radius of 4.5 reaches x 7.5. The first sphere begins at x 9, so just the three
    // made in a row remain.
    EXPECT_EQ((std::vector<Collider*>{made[1], made[2], made[3]}),
              Physics::OverlapSphere(Vector3(3, 0, 0), 4.5f, kUnitMask));
    // The crowd's centres run from x 200 to 2199 and this query spans 200 to 2200, so all of them
    // count.
    EXPECT_EQ(2000u, Physics::OverlapSphere(Vector3(1200, 0, 0), 1000.0f, 1 << 13).size());
}

// Every collider of a moved object follows it, also after one of them is gone, and a
// collider switched off and on again is found at once.
TEST(PhysicsOverlap, EveryColliderOfAnObjectFollowsIt) {
    engine::testing::World world;
    // These share the layer but begin at x 49, out of reach of every query in this test.
    for (int i = 0; i < 8; ++i) Sphere(Body("far", {{50.0f + 3.0f * i, 0, 0}}), 1.0f);
    GameObject* body = Body("body", {{0, 0, 0}});
    Collider* sphere = Sphere(body, 1.0f);
    Collider* box = Box(body, Vector3(2, 2, 2));
    Collider* other = Sphere(Body("other", {{0, 0, 0}}), 1.0f);
    // The body's two colliders are reported separately. All three shapes hold the origin, so
    // creation order alone decides the list.
    EXPECT_EQ((std::vector<Collider*>{sphere, box, other}), Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f, kUnitMask));

    body->transform().SetPosition(Vector3(30, 0, 30));
    EXPECT_EQ((std::vector<Collider*>{other}), Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f, kUnitMask));
    EXPECT_EQ((std::vector<Collider*>{sphere, box}), Physics::OverlapSphere(Vector3(30, 0, 30), 0.5f, kUnitMask));

    // Destroys the one component. The body and its box live on and must keep moving together, and
    // the sphere pointer must not be used from here on.
    engine::DestroyImmediate(sphere);
    body->transform().SetPosition(Vector3(-30, 0, 10));
    EXPECT_EQ((std::vector<Collider*>{box}), Physics::OverlapSphere(Vector3(-30, 0, 10), 0.5f, kUnitMask));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(30, 0, 30), 0.5f, kUnitMask).empty());

    box->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(-30, 0, 10), 0.5f, kUnitMask).empty());
    // Nothing moves between off and on, so enabling alone has to bring the box back where the body
    // stands.
    box->SetEnabled(true);
    EXPECT_EQ((std::vector<Collider*>{box}), Physics::OverlapSphere(Vector3(-30, 0, 10), 0.5f, kUnitMask));
}

// Switching an object, its parent, or the parent it is moved under off and on after its
// collider was filed is seen by the next query.
TEST(PhysicsOverlap, ActiveStateChangedAfterFiling) {
    engine::testing::World world;
    GameObject* squad = GameObject::Create("squad");
    GameObject* off = GameObject::Create("off");
    // Switched off before anything is attached to it, so that later the change of parent alone has
    // to hide the body.
    off->SetActive(false);
    GameObject* body = Body("body", {{0, 0, 0}});
    body->transform().SetParent(&squad->transform());
    Collider* sphere = Sphere(body, 1.0f);
    // Enough others on the layer that the query goes through the grid's cells.
    for (int i = 0; i < 8; ++i) Sphere(Body("far", {{50.0f + 3.0f * i, 0, 0}}), 1.0f);
    const std::vector<Collider*> found{sphere};
    EXPECT_EQ(found, Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f, kUnitMask));

    // The body is not touched here; its collider has to vanish and return through the parent's
    // flag.
    squad->SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f, kUnitMask).empty());
    squad->SetActive(true);
    EXPECT_EQ(found, Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f, kUnitMask));
    body->SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f, kUnitMask).empty());
    body->SetActive(true);
    // The body's own flag is on again, so what hides it now is its new parent. None of the parents
    // was ever moved, so the query can stay at the origin throughout.
    body->transform().SetParent(&off->transform(), false);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f, kUnitMask).empty());
    body->transform().SetParent(&squad->transform(), false);
    EXPECT_EQ(found, Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f, kUnitMask));
}

// A far castle search (radius 200) among many units finds every block of its layer and
// nothing else.
TEST(PhysicsOverlap, RadiusTwoHundredCastleSearch) {
    engine::testing::World world;
    constexpr int kCastle = 10;
    std::vector<Collider*> blocks;
    // The units stand at x 40 to 189.5, around the search centre and within its radius, so the
    // mask is what keeps them out of the castle search.
    for (int i = 0; i < 300; ++i) Sphere(Body("enemy", {{40.0f + i * 0.5f, 0, static_cast<float>(i % 10)}}, 13), 0.5f);
    for (int i = 0; i < 8; ++i) {
        blocks.push_back(Box(Body("block", {{-2.0f, 0, 1.5f * i}}, kCastle), Vector3(1, 3, 1.5f)));
    }
    // On the wanted layer but 395 away along z alone, so here the radius does the excluding. The
    // eight near blocks are about 152 away.
    Box(Body("far block", {{-2.0f, 0, 400}}, kCastle), Vector3(1, 3, 1.5f));
    EXPECT_EQ(blocks, Physics::OverlapSphere(Vector3(150, 0, 5), 200.0f, 1 << kCastle));
    EXPECT_EQ(300u, Physics::OverlapSphere(Vector3(150, 0, 5), 200.0f, 1 << 13).size());
}

// Bad numbers find nothing and break nothing.
TEST(PhysicsOverlap, QueriesWithoutAShape) {
    engine::testing::World world;
    Sphere(Body("b", {}), 1.0f);
    // Every ordered comparison with NaN is false, so a test of the form "skip if farther than"
    // would let everything through. The query must come back empty all the same.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(nan, 0, 0), 1.0f).empty());
    // A negative radius is not taken by its size: -1 finds nothing at the very spot where 0 finds
    // the sphere.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), -1.0f).empty());
    EXPECT_EQ(1u, Physics::OverlapSphere(Vector3::zero(), 0.0f).size());  // a point inside
}

// Colliders far beyond the rest of their layer are still found where they stand.
TEST(PhysicsOverlap, FarApartColliders) {
    engine::testing::World world;
    Collider* home = Sphere(Body("home", {{0, 0, 0}}), 1.0f);
    Collider* away = Sphere(Body("away", {{10000, 0, -8000}}), 1.0f);
    EXPECT_EQ(std::vector<Collider*>{home}, Physics::OverlapSphere(Vector3::zero(), 1.0f, kUnitMask));
    EXPECT_EQ(std::vector<Collider*>{away}, Physics::OverlapSphere(Vector3(10000, 0, -8000), 1.0f, kUnitMask));
    // The new place must answer and the old one fall silent. From x 1.5 with radius 1 the query
    // spans 0.5 to 2.5, meeting home, which ends at 1, and away, which begins at 2.
    away->transform().SetPosition(Vector3(3, 0, 0));
    EXPECT_EQ((std::vector<Collider*>{home, away}), Physics::OverlapSphere(Vector3(1.5f, 0, 0), 1.0f, kUnitMask));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(10000, 0, -8000), 1.0f, kUnitMask).empty());
}
