/*
 * Runs the component and scene object pools through pulling, pushing and failing, with a small
 * component that counts its hook calls. A pool builds a base copy from a template under an owner
 * object, hands out copies to another parent and takes them back to wait inactive under the owner.
 * The tests follow one copy by pointer through that cycle and check its parent, pose and active
 * state. Misuse is expected to leave a log entry and a null result or an unchanged object, not an
 * exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/foundation/framework/ComponentPool.h"
#include "game/foundation/framework/ComponentPools.h"
#include "game/foundation/framework/PoolableObjectBase.h"
#include "game/foundation/framework/SceneObjectPool.h"
#include "game/foundation/framework/SceneObjectPools.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::LogType;
using engine::Transform;
using engine::Vector3;

namespace pool_test {

ENGINE_ENUM(TipKind, Small, Large)

class Tip : public Kov::PoolableObjectBase {
public:
    int pulls = 0;
    int pushes = 0;
    // Sampled inside the hook, since after Pull returns it is too late to tell whether activation
    // came before OnPull.
    bool activeAtPull = false;
    void OnPull() override {
        ++pulls;
        activeAtPull = gameObject()->activeInHierarchy();
    }
    void OnPush() override { ++pushes; }
};

// Exists to ask a pool of plain Tips for a more derived type, which must fail.
class BigTip : public Tip {};

// The template is called "Test/" plus the name, the object just the name; error texts use the
// former for templates. The factory keeps the name as a bare pointer, so pass a literal or a
// string that outlives the template.
engine::Template TipTemplate(const char* name, Vector3 localPosition = {0, 1, 0}) {
    return engine::Template(std::string("Test/") + name, [name, localPosition](Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().SetLocalPosition(localPosition);
        go->AddComponent<Tip>();
        return go;
    });
}

}  // namespace pool_test

namespace {

using namespace pool_test;

// Members are built in this order, so the world exists before the two objects are created. The
// owner holds idle copies and the panel stands for the user's side.
class ComponentPoolTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* owner = GameObject::Create("Pool");
    GameObject* panel = GameObject::Create("Panel");
};

TEST_F(ComponentPoolTest, TheBaseCopyWaitsInactiveUnderTheOwner) {
    auto pool = Kov::ComponentPool<Tip>::CreateInstance(TipTemplate("Tip"), &owner->transform());
    ASSERT_EQ(owner->transform().childCount(), 1);
    GameObject* base = owner->transform().GetChild(0)->gameObject();
    EXPECT_EQ(base->name, "Tip");
    EXPECT_FALSE(base->activeSelf());
    // By default the base copy is kept for cloning and is not counted as idle, so the first Pull
    // must make a second object.
    EXPECT_EQ(pool->idleCount(), 0);

    Tip* tip = pool->Pull(&panel->transform());
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->gameObject(), base);
    EXPECT_EQ(tip->transform().parent(), &panel->transform());
    EXPECT_TRUE(tip->activeAtPull);  // OnPull runs once it is active
    EXPECT_EQ(tip->pulls, 1);
}

// Pushing b and then a leaves a on top, so a comes back first and b second. A push switches the
// copy off, moves it back under the owner and runs OnPush.
TEST_F(ComponentPoolTest, PushedCopiesComeBackLastInFirstOutWithTheBasePose) {
    auto pool = Kov::ComponentPool<Tip>::CreateInstance(TipTemplate("Tip", {0, 2, 0}), &owner->transform());
    Tip* a = pool->Pull(&panel->transform());
    Tip* b = pool->Pull(&panel->transform());
    // Position, scale and rotation are all changed before the push, so the checks after the next
    // Pull show that each is restored from the base copy.
    a->transform().SetLocalPosition({5, 5, 5});
    a->transform().SetLocalScale({3, 3, 3});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    pool->Push(b);
    pool->Push(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform().parent(), &owner->transform());
    EXPECT_EQ(a->pushes, 1);

    EXPECT_EQ(pool->Pull(&panel->transform()), a);
    EXPECT_EQ(a->transform().localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(a->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(a->transform().localEulerAngles().y, 0.0f, 1e-4f);
    EXPECT_EQ(a->pulls, 2);
    EXPECT_EQ(pool->Pull(&panel->transform()), b);
}

// Without an order the copy goes last: Header is 0, Footer 1, the copy 2. The later pulls show
// that the order is applied to new and reused copies alike.
TEST_F(ComponentPoolTest, ASiblingOrderOfZeroOrMoreMovesThePulledCopy) {
    auto pool = Kov::ComponentPool<Tip>::CreateInstance(TipTemplate("Tip"), &owner->transform());
    GameObject::Create("Header", &panel->transform());
    GameObject::Create("Footer", &panel->transform());
    Tip* last = pool->Pull(&panel->transform());
    EXPECT_EQ(last->transform().GetSiblingIndex(), 2);
    Tip* first = pool->Pull(&panel->transform(), 0);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 0);
    pool->Push(first);
    Tip* again = pool->Pull(&panel->transform(), 1);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform().GetSiblingIndex(), 1);
}

// If the second push were accepted, the same copy would lie in the pool twice and two users would
// share it. The refused push must not run OnPush again either, so the count stays at 1.
TEST_F(ComponentPoolTest, ACopyPushedTwiceIsHandedOutOnlyOnce) {
    auto pool = Kov::ComponentPool<Tip>::CreateInstance(TipTemplate("Tip"), &owner->transform());
    Tip* tip = pool->Pull(&panel->transform());
    pool->Push(tip);
    pool->Push(tip);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "[Tip] is already idle in the pool; the second push is ignored"));
    EXPECT_EQ(tip->pushes, 1);
    EXPECT_EQ(pool->idleCount(), 1);
    Tip* first = pool->Pull(&panel->transform());
    Tip* second = pool->Pull(&panel->transform());
    EXPECT_EQ(first, tip);
    EXPECT_NE(second, tip);  // two users, two copies

    pool->Push(nullptr);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "nothing to push"));
}

TEST_F(ComponentPoolTest, UseBaseHandsOutTheBaseCopyFirst) {
    // With the last argument true the base copy itself starts as idle, so one object is available
    // before any clone is made.
    auto pool = Kov::ComponentPool<Tip>::CreateInstance(TipTemplate("Tip"), &owner->transform(), 16, true);
    GameObject* base = owner->transform().GetChild(0)->gameObject();
    EXPECT_EQ(pool->idleCount(), 1);
    Tip* tip = pool->Pull(&panel->transform());
    EXPECT_EQ(tip->gameObject(), base);
    EXPECT_TRUE(base->activeSelf());
}

TEST_F(ComponentPoolTest, AfterTheBaseCopyIsDestroyedIdleCopiesStayAndNoNewOneIsMade) {
    auto pool = Kov::ComponentPool<Tip>::CreateInstance(TipTemplate("Tip"), &owner->transform());
    Tip* tip = pool->Pull(&panel->transform());
    pool->Push(tip);
    pool->DestroyBaseObject();
    // Destruction takes effect with the step, so the child count is read after it. What remains
    // under the owner is the idle copy.
    world.Step();
    EXPECT_EQ(owner->transform().childCount(), 1);  // the idle copy
    EXPECT_EQ(pool->Pull(&panel->transform()), tip);
    // The one idle copy is out and there is no base left to clone, so the pool logs an error and
    // returns null. Callers must be ready for that.
    EXPECT_EQ(pool->Pull(&panel->transform()), nullptr);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "no base copy of 'Test/Tip' left"));
}

// A template without the component, and no template at all, still give a pool object that can be
// called; its Pull returns null.
TEST_F(ComponentPoolTest, ATemplateWithoutTheComponentMakesAnEmptyPool) {
    engine::Template bare("Test/Bare", [](Transform* parent) { return GameObject::Create("Bare", parent); });
    auto pool = Kov::ComponentPool<Tip>::CreateInstance(bare, &owner->transform());
    EXPECT_TRUE(world.log().Contains(LogType::Error, "template 'Test/Bare' has no pool_test::Tip"));
    EXPECT_EQ(pool->Pull(&panel->transform()), nullptr);
    auto none = Kov::ComponentPool<Tip>::CreateInstance(nullptr, &owner->transform());
    EXPECT_EQ(none->Pull(&panel->transform()), nullptr);
}

TEST_F(ComponentPoolTest, KeyedComponentPoolsKeepTheFirstTemplateAndLogUnknownKeys) {
    Kov::ComponentPools<TipKind, Tip> pools(&owner->transform());
    pools.CreatePool(TipKind::Small, TipTemplate("SmallTip"));
    // The second template for the same key is ignored: the copy pulled below is named SmallTip.
    pools.CreatePool(TipKind::Small, TipTemplate("OtherTip"));
    EXPECT_TRUE(pools.Contains(TipKind::Small));
    EXPECT_FALSE(pools.Contains(TipKind::Large));
    Tip* tip = pools.Pull(TipKind::Small, &panel->transform());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->gameObject()->name, "SmallTip");
    // The key exists but its copies have another type, so the typed Pull returns null and logs the
    // wanted type.
    EXPECT_EQ(pools.Pull<BigTip>(TipKind::Small, &panel->transform()), nullptr);  // not a BigTip
    EXPECT_TRUE(world.log().Contains(LogType::Error, "holds no pool_test::BigTip"));

    EXPECT_EQ(pools.Pull(TipKind::Large, &panel->transform()), nullptr);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "Has no pool for Large"));
    // The failed Pull has already logged the same text. Without clearing it, the check after Push
    // would pass even if Push logged nothing.
    world.log().Clear();
    pools.Push(TipKind::Large, tip);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "Has no pool for Large"));
    EXPECT_TRUE(tip->gameObject()->activeSelf());  // left untouched
    EXPECT_EQ(tip->pushes, 0);
}

TEST_F(ComponentPoolTest, SceneObjectPoolsWarnOnUnknownKeysAndRefuseADoublePush) {
    // Here an unknown key is a warning, whereas the component pools log an error. The base copy
    // also counts as idle from the start, so the first Pull returns it and the second makes a
    // clone.
    Kov::SceneObjectPools<int> pools(&owner->transform(), 4);
    EXPECT_EQ(pools.Pull(7, &panel->transform()), nullptr);
    EXPECT_TRUE(world.log().Contains(LogType::Warning, "Has no pool for 7"));

    pools.CreatePool(1, TipTemplate("Marker"));
    GameObject* base = owner->transform().GetChild(0)->gameObject();
    GameObject* first = pools.Pull(1, &panel->transform());
    EXPECT_EQ(first, base);  // the base copy is the first idle one
    GameObject* second = pools.Pull(1, &panel->transform());
    EXPECT_NE(second, base);
    EXPECT_EQ(second->name, base->name);
    EXPECT_EQ(second->GetComponent<Tip>()->pulls, 0);  // no hooks for scene objects

    pools.Push(1, second);
    pools.Push(1, second);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "is already idle in the pool; the second push is ignored"));
    EXPECT_EQ(pools.Pull(1, &panel->transform()), second);
    // After the refused double push the object must be in the pool once, so a further Pull has to
    // give a different one.
    EXPECT_NE(pools.Pull(1, &panel->transform()), second);
}

// The base copy is kept out by the last argument, so a and b are the idle ones. b lies on top when
// it is destroyed; Pull has to pass over it and return a, and idleCount must leave it out.
TEST_F(ComponentPoolTest, ACopyDestroyedWhileIdleIsSkipped) {
    auto pool = Kov::SceneObjectPool::CreateInstance(TipTemplate("Marker"), &owner->transform(), 16, false);
    GameObject* a = pool->Pull(&panel->transform());
    GameObject* b = pool->Pull(&panel->transform());
    pool->Push(a);
    pool->Push(b);
    engine::Destroy(b);
    world.Step();
    EXPECT_EQ(pool->idleCount(), 1);
    EXPECT_EQ(pool->Pull(&panel->transform()), a);
}

}  // namespace
