#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/co/Coroutines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "game/combat/EffectLifetime.h"
#include "game/combat/EffectPool.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Counts the steps of a sequence that runs as long as its object is active.
class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    void OnEnable() override { StartCoroutine(Tick()); }

private:
    engine::Co Tick() {
        while (true) {
            co_await engine::WaitForSeconds(0.1f);
            ++ticks;
        }
    }
};

class EffectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Register("Test/Spark", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Spark", parent);
            go->transform().SetLocalScale(Vector3(2, 2, 2));
            go->AddComponent<Ticker>();
            return go;
        });
        engine::Resources::Register("Test/Dust", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Dust", parent);
            go->AddComponent<EffectLifetime>()->life = 0.5f;
            return go;
        });
        spark = engine::Resources::Load("Test/Spark");
        dust = engine::Resources::Load("Test/Dust");
        pool = EffectPool::Get();
    }

    engine::testing::World world{1, 0.05f};
    const engine::Template* spark = nullptr;
    const engine::Template* dust = nullptr;
    EffectPool* pool = nullptr;
};

}  // namespace

TEST_F(EffectPoolTest, SpawnsComeFromThePoolAndGoBackAfterTheirTime) {
    GameObject* unit = GameObject::Create("Unit");
    unit->transform().SetPosition(Vector3(10, 0, 0));
    EffectPool::Handle first =
        pool->Spawn(spark, Vector3(3, 1, 2), engine::Quaternion::Euler(0, 90, 0), &unit->transform());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first.get()->activeSelf());
    EXPECT_EQ(&unit->transform(), first.get()->transform().parent());
    EXPECT_EQ(Vector3(3, 1, 2), first.get()->transform().position());
    EXPECT_EQ(1, pool->ActiveCount());
    pool->ReturnAfter(first, 1.0f);
    world.RunFor(0.9f);
    EXPECT_TRUE(first.get()->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(first.get()->activeSelf());  // parked, not destroyed
    EXPECT_EQ(&pool->transform(), first.get()->transform().parent());
    EXPECT_EQ(1, pool->IdleCount(spark));
    EXPECT_EQ(0, pool->ActiveCount());
    EXPECT_EQ(0, pool->PendingReturns());

    // The next spawn takes the parked copy under a new use.
    EffectPool::Handle second = pool->Spawn(spark, Vector3::zero());
    EXPECT_EQ(first.get(), second.get());
    EXPECT_NE(first.serial, second.serial);
    EXPECT_EQ(0, pool->IdleCount(spark));
    EXPECT_FALSE(pool->Spawn(nullptr, Vector3::zero()));
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(EffectPoolTest, AStaleHandleOrASecondReturnDoesNothing) {
    // A shot that hit early goes back at once; its spawner's timer fires later.
    EffectPool::Handle shot = pool->Spawn(spark, Vector3::zero());
    pool->ReturnAfter(shot, 3.0f);
    EXPECT_TRUE(pool->Return(shot));
    EXPECT_FALSE(pool->Return(shot));
    EffectPool::Handle reused = pool->Spawn(spark, Vector3(1, 0, 0));
    ASSERT_EQ(shot.get(), reused.get());
    EXPECT_EQ(reused.serial, EffectPool::HandleOf(reused.get()).serial);
    world.RunFor(3.2f);
    EXPECT_TRUE(reused.get()->activeSelf());  // the old timer left the new use alone
    EXPECT_FALSE(pool->Return(shot));
    EXPECT_TRUE(pool->Return(reused));
    EXPECT_FALSE(EffectPool::HandleOf(reused.get()));
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(EffectPoolTest, AReturnEndsTheCopysSequencesAndTweensAndResetsItsScale) {
    EffectPool::Handle copy = pool->Spawn(spark, Vector3::zero());
    auto* ticker = copy.get()->GetComponent<Ticker>();
    engine::Tween::DOMove(&copy.get()->transform(), Vector3(10, 0, 0), 2.0f);
    copy.get()->transform().SetLocalScale(Vector3(1.3f, 1.3f, 1.3f));  // a marker made bigger
    world.RunFor(0.25f);
    EXPECT_EQ(2, ticker->ticks);
    ASSERT_TRUE(pool->Return(copy));
    EXPECT_FALSE(engine::Tween::IsTweening(&copy.get()->transform()));
    world.RunFor(0.5f);
    EXPECT_EQ(2, ticker->ticks);

    EffectPool::Handle again = pool->Spawn(spark, Vector3(0, 0, 5));
    ASSERT_EQ(copy.get(), again.get());
    EXPECT_EQ(Vector3(2, 2, 2), again.get()->transform().localScale());
    world.RunFor(0.5f);
    EXPECT_EQ(Vector3(0, 0, 5), again.get()->transform().position());  // no tween moves it
}

TEST_F(EffectPoolTest, CopiesDestroyedMeanwhileDropOutAndSelfTimedOnesGoBackAlone) {
    EffectPool::Handle a = pool->Spawn(spark, Vector3::zero());
    EffectPool::Handle b = pool->Spawn(spark, Vector3::zero());
    ASSERT_NE(a.get(), b.get());
    pool->ReturnAfter(a, 0.5f);
    engine::Destroy(a.get());  // its unit went with it
    pool->Return(b);
    engine::Destroy(b.get());  // destroyed while parked
    world.RunFor(1.0f);
    EXPECT_FALSE(a);
    EXPECT_EQ(0, pool->PendingReturns());
    EXPECT_EQ(0, pool->IdleCount(spark));
    EffectPool::Handle c = pool->Spawn(spark, Vector3::zero());
    EXPECT_TRUE(c);
    EXPECT_EQ(1, pool->ActiveCount());

    EffectPool::Handle step = pool->Spawn(dust, Vector3::zero());
    world.RunFor(0.4f);
    EXPECT_TRUE(step.get()->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(step.get()->activeSelf());
    EXPECT_EQ(1, pool->IdleCount(dust));
    EXPECT_EQ(0, world.log().Failures());
}

// A pool of plain visuals that runs out makes as many copies again ahead, so a burst's peak
// costs nothing when it comes back; copies with behaviours are made one by one, when asked for.
TEST_F(EffectPoolTest, PlainVisualsGrowAheadAndCopiesWithBehavioursAreMadeWhenAsked) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(pool->Spawn(dust, Vector3::zero()));
        EXPECT_TRUE(pool->Spawn(spark, Vector3::zero()));
    }
    EXPECT_EQ(10, pool->ActiveCount());
    EXPECT_EQ(3, pool->IdleCount(dust));  // made 1, 1, 2 and 4 ahead: eight for five out
    EXPECT_EQ(0, pool->IdleCount(spark));
    world.RunFor(0.6f);  // the dust goes back by itself
    EXPECT_EQ(8, pool->IdleCount(dust));

    std::vector<GameObject*> out;
    for (int i = 0; i < 8; ++i) out.push_back(pool->Spawn(dust, Vector3::zero()).get());
    EXPECT_EQ(0, pool->IdleCount(dust)) << "a peak seen before is served from the idle copies";
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out.end(), std::adjacent_find(out.begin(), out.end())) << "each spawn is a copy of its own";
    EXPECT_TRUE(pool->Spawn(dust, Vector3::zero()));
    EXPECT_EQ(7, pool->IdleCount(dust));
    EXPECT_EQ(0, world.log().Failures());
}

// A primed pool holds twice the most copies it has had out at once and eight more at least,
// copies with behaviours too; the copies used before come out first, a peak up to that makes
// nothing new, and priming again without a higher peak adds nothing.
TEST_F(EffectPoolTest, PrimingGrowsEachPoolPastItsPeakAndKeepsTheUsedCopiesOnTop) {
    std::vector<EffectPool::Handle> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn(spark, Vector3::zero()));
    GameObject* used = out.back().get();
    for (const EffectPool::Handle& h : out) pool->Return(h);
    EXPECT_EQ(3, pool->IdleCount(spark));

    pool->Prime();
    EXPECT_EQ(11, pool->IdleCount(spark));
    pool->Prime();
    EXPECT_EQ(11, pool->IdleCount(spark)) << "no higher peak since: nothing more";
    EXPECT_EQ(used, pool->Spawn(spark, Vector3::zero()).get()) << "the last copy back comes out first";
    for (int i = 1; i < 11; ++i) EXPECT_TRUE(pool->Spawn(spark, Vector3::zero()));
    EXPECT_EQ(0, pool->IdleCount(spark));
    EXPECT_EQ(11, pool->ActiveCount());
    world.RunFor(0.15f);  // the primed copies run their behaviours as the others do
    EXPECT_EQ(0, world.log().Failures());
}
