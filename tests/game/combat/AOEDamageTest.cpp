#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/EffectPool.h"
#include "tests/game/combat/LifeFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Counts the units a zone hits: its hit effect marks each one.
int hitMarks = 0;
class HitMark : public engine::Behaviour {
protected:
    void OnEnable() override { ++hitMarks; }
};

class AOEDamageTest : public LifeFixture {
protected:
    HeroStateControl* owner = nullptr;
    std::vector<HeroStateControl*> enemies;

    void SetUp() override {
        LifeFixture::SetUp();
        hitMarks = 0;
        engine::Resources::Register("Test/HitMark", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("HitMark", parent);
            go->AddComponent<HitMark>();
            return go;
        });
        engine::Resources::Register("Test/Zone", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Zone", parent);
            auto* zone = go->AddComponent<AOEDamage>();
            zone->range = 5.0f;
            zone->hitEffect = engine::Resources::Load("Test/HitMark");
            return go;
        });
        owner = Body("Mage", true, -10.0f, 20.0f);
        for (int i = 0; i < 5; ++i) enemies.push_back(Body("Orc", false, 0.5f * static_cast<float>(i)));
        world.Step();
    }

    AttackInfoHandle Record(int damage = 1) {
        AttackInfoHandle info = AttackInfo::Create(engine::BigInteger(damage), 0.0f, 0.0f, 0.0f);
        info->srcUnit = owner;
        return info;
    }

    // A zone from the pool at the enemies, armed as its creator does in the same frame.
    AOEDamage* Zone(AttackInfoHandle info) {
        EffectPool::Handle h = EffectPool::Get()->Spawn(engine::Resources::Load("Test/Zone"), Vector3::zero());
        auto* zone = h.get()->GetComponent<AOEDamage>();
        zone->attackInfo = std::move(info);
        zone->isPlayer = true;
        return zone;
    }
};

}  // namespace

// maxTarget caps the units taken per pass; checkOneTime lets a looping zone hit each unit once.
TEST_F(AOEDamageTest, TargetsPerPassAndOncePerLife) {
    struct Case {
        int maxTarget;
        bool checkOneTime;
        int loops;
        int marks;
    };
    for (const Case c : {Case{3, false, 0, 3}, Case{-1, false, 0, 5}, Case{-1, true, 5, 5}, Case{-1, false, 5, 25}}) {
        hitMarks = 0;
        AOEDamage* zone = Zone(Record());
        zone->maxTarget = c.maxTarget;
        zone->checkOneTime = c.checkOneTime;
        zone->isLoop = c.loops > 0;
        zone->loopCount = c.loops;
        zone->loopTime = 0.1f;
        world.RunFor(1.0f);
        EXPECT_EQ(hitMarks, c.marks) << c.maxTarget << " " << c.checkOneTime << " " << c.loops;
        world.RunFor(5.0f);
    }
}

// Passes come 0.02 s after the start and then every loopTime; the zone goes back to its pool
// 1 s after its last pass; a single-pass zone lives lifeTime, or 5 s without one. A zone made
// with isLoopDamage goes back 1 s after its last pass too.
TEST_F(AOEDamageTest, PassTimesAndRemoval) {
    AOEDamage* zone = Zone(Record());
    zone->isLoop = true;
    zone->loopCount = 4;
    zone->loopTime = 0.5f;
    const float start = engine::Time::time;
    std::vector<float> passes;
    int seen = 0;
    while (engine::Time::time - start < 4.0f && zone->gameObject()->activeSelf()) {
        world.Step();
        if (hitMarks / 5 > seen) {
            seen = hitMarks / 5;
            passes.push_back(engine::Time::time - start);
        }
    }
    const float gone = engine::Time::time - start;
    ASSERT_EQ(passes.size(), 4u);
    const float expected[] = {0.02f, 0.52f, 1.02f, 1.52f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(passes[i], expected[i], 0.04f) << i;
    EXPECT_NEAR(gone, 3.0f, 0.05f);

    struct Life {
        bool loopDamage;
        float lifeTime;
        float gone;
    };
    for (const Life l : {Life{false, -1.0f, 5.0f}, Life{false, 2.0f, 2.0f}, Life{true, 0.0f, 2.0f}}) {
        AOEDamage* z = Zone(Record());
        z->lifeTime = l.lifeTime;
        z->isLoopDamage = l.loopDamage;
        z->loopCount = l.loopDamage ? 2 : 0;
        z->loopTime = 0.5f;
        const float t0 = engine::Time::time;
        while (engine::Time::time - t0 < 8.0f && z->gameObject()->activeSelf()) world.Step();
        EXPECT_NEAR(engine::Time::time - t0, l.gone, 0.05f) << l.loopDamage << " " << l.lifeTime;
    }
}

// Every pass starts from the hit as the zone first got it: a factor of 0.5 gives half the
// damage on each of three passes, and the zone's tags are added once.
TEST_F(AOEDamageTest, PassesDoNotCompoundOnTheSharedHit) {
    AttackInfoHandle info = Record(10);
    info->damageType.push_back("Fire");
    AOEDamage* zone = Zone(info);
    zone->isLoop = true;
    zone->loopCount = 3;
    zone->loopTime = 0.5f;
    zone->damageFactor = 0.5f;
    zone->damageType = {"Dark"};
    std::vector<engine::BigInteger> perPass;
    int seen = 0;
    for (int i = 0; i < 150 && perPass.size() < 3; ++i) {
        world.Step();
        if (hitMarks / 5 > seen) {
            seen = hitMarks / 5;
            perPass.push_back(info->damage);
            EXPECT_EQ(info->damageType, (std::vector<std::string>{"Fire", "Dark"}));
            EXPECT_TRUE(info->isArea);
        }
    }
    ASSERT_EQ(perPass.size(), 3u);
    for (const auto& d : perPass) EXPECT_EQ(d, engine::BigInteger(5));
}

// A zone without a hit, or whose owner has gone, hits nothing and still goes on schedule; a
// pooled zone starts its next use with its template's values.
TEST_F(AOEDamageTest, AZoneWithoutItsHitOrOwnerDoesNothingAndStillGoes) {
    AOEDamage* bare = Zone(AttackInfoHandle());
    world.RunFor(1.0f);
    EXPECT_EQ(hitMarks, 0);
    world.RunFor(4.2f);
    EXPECT_FALSE(bare->gameObject()->activeSelf());

    AttackInfoHandle lost = Record();
    engine::Destroy(owner->gameObject());
    world.Step();
    AOEDamage* orphan = Zone(lost);
    orphan->maxTarget = 1;
    orphan->range = 50.0f;
    world.RunFor(1.0f);
    EXPECT_EQ(hitMarks, 0);
    world.RunFor(4.2f);
    EXPECT_FALSE(orphan->gameObject()->activeSelf());
    AOEDamage* again = Zone(AttackInfoHandle());
    EXPECT_EQ(again, orphan);
    EXPECT_FLOAT_EQ(again->range, 5.0f);
    EXPECT_EQ(again->maxTarget, -1);
}
