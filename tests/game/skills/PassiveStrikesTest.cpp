// The item passives that strike, drain, shield, heal and summon on a timer: the aura burns,
// shock waves and plague, the life drain, the random thunder and shadow strikes, the
// blizzard and quake, the start-of-battle bulwark, the spring and the skeleton summon.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveEffectAllFrozen.h"
#include "game/skills/PassiveEffectAllStun.h"
#include "game/skills/PassiveEffectBarriorStartAll.h"
#include "game/skills/PassiveEffectImol.h"
#include "game/skills/PassiveEffectLoseHp.h"
#include "game/skills/PassiveEffectShockWave.h"
#include "game/skills/PassiveEffectShockWave2.h"
#include "game/skills/PassiveEffectSummon.h"
#include "game/skills/PassiveEffectSummonFrozen.h"
#include "game/skills/PassiveEffectThunder.h"
#include "game/skills/PassiveEffectVoid.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

// One hit as a unit took it.
struct Taken {
    // Game time in seconds at the moment the event fired, read from the same clock that
    // world.RunFor and world.Step advance, so the gap between two hits can be checked.
    float at = 0.0f;
    engine::BigInteger magic;
    bool isRange = false;
    bool isArea = false;
    bool isSkill = false;
    // Starts out true while the other flags start out false, so a test that expects false here
    // cannot pass on a value that was left unset.
    bool isOnHit = true;
    std::string skillName;
};

// The shipped visuals of these passives' templates.
const std::string kAura = "Effect/BodyGlow";  // targetEffect2 of the area passives, at the wearer

// A test puts units on the board, subscribes to their hits, then lets world.RunFor carry the
// passives' timers forward. The runs stop just before and just after the moment a pass is due, for
// instance 1.9 s and then 0.2 s more around a wait of 2 s, so both an early and a late pass fail.
class PassiveStrikes : public HeroPassiveFixture {
protected:
    void SetUp() override {
        HeroPassiveFixture::SetUp();
        // A fixed seed makes the drawn first waits and the random picks the same from run to run.
        // The tests still check ranges and not the drawn values.
        engine::Random::InitState(29);
        // Room for the rows of several wearers: a passive keeps its row's address.
        cards.dataArray.reserve(cards.dataArray.size() + 64);
        // What the thunder, shadow and thunder-count procs read.
        for (const char* key : {"Thunder", "ThunderCount", "Shadow"}) general.dataArray.push_back(Float(key, 1.0f));
    }

    // The unit keeps its place: no move speed (the area searches measure from where units are
    // put). The searches reach a unit whose body (radius 0.5) touches their sphere.
    static HeroStateControl* Stand(HeroStateControl* unit) {
        // The speed is zeroed in the base stats and in the calculated ones, so neither copy is
        // left with a value that would let the unit walk out of the distance it was put at.
        HeroAbillity* a = unit->heroAbillity.get();
        a->stateBaseCharactor.moveSpeed = 0;
        a->stateCalulated.moveSpeed = 0;
        return unit;
    }
    // A hero at x wearing the item of `card` (its shipped row with the overrides) at `lv`.
    HeroStateControl* Wearer(const std::string& card, const Overrides& overrides, int lv = 1, float x = 0.0f) {
        // The row comes first: WithItem gets only the card's name and level, so the overridden
        // numbers have to be in place by then. The counter gives the wearers of one test the
        // distinct keys Hero1, Hero2 and so on.
        ShippedRow(card, overrides);
        return Stand(WithItem("Hero" + std::to_string(++wearers_), x, card, lv));
    }
    // One hp value fills both of the last two arguments of Enemy. The tests pass 1 for a unit that
    // a single hit must kill and 1000000 for one that has to outlive a long run.
    HeroStateControl* Foe(const std::string& key, float x, long long hp = 0) {
        return Stand(Enemy(key, x, hp, hp));
    }
    HeroStateControl* Friend(const std::string& key, float x) { return Stand(Ally(key, x)); }

    // Every hit the unit takes from here on.
    std::vector<Taken>& Hits(HeroStateControl* unit) {
        // The list returned is live: it goes on filling while the world runs, so a test binds it
        // to a reference once and reads it again after each run.
        std::vector<Taken>& out = taken_.emplace_back();
        // Capturing the reference by reference binds to the list itself and not to the local name,
        // so the handler stays valid after this method has returned.
        unit->OnEventHit += [&out](AttackInfo& info) {
            Taken t;
            t.at = engine::Time::time;
            t.magic = info.magicDamage;
            t.isRange = info.isRange;
            t.isArea = info.isArea;
            t.isSkill = info.isSkill;
            t.isOnHit = info.isOnHit;
            // Copied into a string of its own because the record is read long after the hit's
            // AttackInfo is gone.
            t.skillName = std::string(info.skillName);
            out.push_back(std::move(t));
        };
        return out;
    }

private:
    // A deque keeps its elements in place when more are added at the end. With a vector, a second
    // call of Hits could move the first list and leave its handler and the test's reference
    // dangling.
    std::deque<std::vector<Taken>> taken_;
    int wearers_ = 0;
};

}  // namespace

// The wearer stands at x 0 and the aura reaches 5. Edge at 5.4 has its near side at 5.4 - 0.5 =
// 4.9 and is burnt; Far at 5.7 has it at 5.2 and is not.
TEST_F(PassiveStrikes, TheAuraBurnsEveryEnemyWithinFiveEachPeriodWithOneMagicHit) {
    std::vector<Taken>& near = Hits(Foe("Near", 3.0f));
    std::vector<Taken>& edge = Hits(Foe("Edge", 5.4f));
    std::vector<Taken>& far = Hits(Foe("Far", 5.7f));
    // The fraction in 40.7 is there to show the cut: the hit must carry 40, where rounding would
    // give 41.
    HeroStateControl* hero = Wearer("ItemImmolation", {{"value4", 2}, {"perlevel1", 40.7f}});
    auto* aura = Passive<PassiveEffectImol>(hero);
    ASSERT_NE(nullptr, aura);
    EXPECT_TRUE(aura->hooked);

    world.RunFor(1.9f);
    EXPECT_TRUE(near.empty()) << "the first pass waits value4";
    world.RunFor(0.2f);
    ASSERT_EQ(1u, near.size());
    ASSERT_EQ(1u, edge.size());
    EXPECT_TRUE(far.empty());
    const Taken& hit = near.front();
    EXPECT_EQ(engine::BigInteger(40), hit.magic) << "perlevel1 without its fraction";
    EXPECT_TRUE(hit.isRange && hit.isArea && hit.isSkill);
    EXPECT_FALSE(hit.isOnHit);
    EXPECT_EQ("ItemImmolation", hit.skillName);
    EXPECT_EQ(1, Copies(kAura)) << "one at the wearer";
    EXPECT_EQ(1, aura->acts);

    // This brings the clock to 4.1 s, just past the second pass at 4 s, so exactly one more hit
    // and one more act are due.
    world.RunFor(2.0f);
    EXPECT_EQ(2u, near.size());
    EXPECT_EQ(2, aura->acts);
}

TEST_F(PassiveStrikes, TheShockWaveWithoutItsThirdUpgradeRowReachesFourAndKnocksBack) {
    HeroStateControl* in = Foe("In", 4.3f);
    std::vector<Taken>& inHits = Hits(in);
    std::vector<Taken>& out = Hits(Foe("Out", 4.7f));
    Wearer("ItemShockWave", {{"value4", 10}});
    // The radius of 4 holds only while this row is absent, so the test stops here if the board
    // ever comes with it.
    ASSERT_EQ(nullptr, BoardRow("ItemShockWave_3"));
    world.RunFor(5.9f);
    EXPECT_TRUE(inHits.empty()) << "the first pass comes 6 to 14 s in";
    // 5.9 + 8.2 = 14.1 s, just past the longest first wait that can be drawn, so the pass has come
    // whatever the draw was.
    world.RunFor(8.2f);
    ASSERT_EQ(1u, inHits.size());
    EXPECT_TRUE(out.empty()) << "radius -1 + 5";
    EXPECT_TRUE(inHits[0].isRange && inHits[0].isArea && inHits[0].isSkill);
    // The unit has no move speed, so only the shove can explain the shift. From 4.3 a push of 3
    // ends near 7.3; asking for more than 6 leaves room for a push that has not run its full
    // length.
    EXPECT_GT(in->transform().position().x, 6.0f) << "knocked back 3";
}

TEST_F(PassiveStrikes, TheShockWaveGrowsWithItsThirdUpgrade) {
    ValueCard("ItemShockWave_3", 1.0f, 1.0f, 2);  // 1 + 1 × 2 = 3: radius 8
    // Against a radius of 8, the near sides lie at 8.3 - 0.5 = 7.8 and 8.7 - 0.5 = 8.2, one on
    // each side of the limit. Both units would be out of reach without the upgrade.
    std::vector<Taken>& in = Hits(Foe("In", 8.3f));
    std::vector<Taken>& out = Hits(Foe("Out", 8.7f));
    Wearer("ItemShockWave", {{"value4", 10}});
    world.RunFor(14.1f);
    EXPECT_EQ(1u, in.size());
    EXPECT_TRUE(out.empty());
}

// The pass leaves a damage-over-time buff filed under the card's name, so the test looks for that
// buff and not for a hit. Far, whose near side is at 4.2, must not carry it.
TEST_F(PassiveStrikes, ThePlaguePoisonsWithoutAHitForFifteenPercentOfTheDamageRaisedByPoison) {
    HeroStateControl* near = Foe("Near", 3.0f);
    HeroStateControl* far = Foe("Far", 4.7f);
    std::vector<Taken>& hits = Hits(near);
    HeroStateControl* hero = Wearer("ItemPlague", {{"value4", 10}, {"value3", 1}});
    world.RunFor(14.05f);
    const Buff* dot = BuffOn(near, "ItemPlague");
    ASSERT_NE(nullptr, dot);
    EXPECT_EQ(Buff::BuffType::BuffDot, dot->buffType);
    const HeroAbillity& src = *hero->heroAbillity;
    // The expected value comes from the wearer's own stats, so it holds if the fixture's hero
    // changes. The poison factor and 0.15 are joined before the one multiplication, because
    // BigInteger holds whole numbers and two roundings could end elsewhere. With a damage of 200
    // and a factor of 1 the buff carries 30.
    EXPECT_EQ(Utility::MultiWithFloat(src.GetDamage(), src.GetPercentValue(UnitStatsType::PSNDmg) * 0.15f), dot->value1);
    EXPECT_EQ(nullptr, BuffOn(far, "ItemPlague"));
    // The list may hold other hits; only an area hit would show that the cloud struck by itself.
    for (const Taken& t : hits) EXPECT_FALSE(t.isArea) << "the cloud itself deals no hit";
}

// C at 7.4 has its near side at 6.9 and is drained, Far at 7.8 has it at 7.3 and is not, so the
// pair brackets the reach. C also starts with just 10 HP, less than one drain takes.
TEST_F(PassiveStrikes, TheDrainTakesHpOutsideThePipelineAndPaysTheWearerPerEnemy) {
    std::vector<HeroStateControl*> near = {Foe("A", 2.0f), Foe("B", 4.0f), Foe("C", 7.4f, 10)};
    HeroStateControl* far = Foe("Far", 7.8f);
    std::vector<Taken>& hits = Hits(near[0]);
    const engine::BigInteger before0 = near[0]->heroAbillity->curHP;
    const engine::BigInteger farBefore = far->heroAbillity->curHP;
    HeroStateControl* hero = Wearer("ItemSiphon", {{"value1", 3}, {"value4", 10}, {"perlevel1", 15.7f}});
    HeroAbillity& src = *hero->heroAbillity;
    // A known, low starting value lets the heal be read straight off curHP.
    src.curHP = 100;
    auto* drain = Passive(hero);

    world.RunFor(4.9f);
    EXPECT_EQ(engine::BigInteger(100), src.curHP) << "the first pass waits 5 s";
    world.RunFor(0.2f);
    // The fraction is dropped before the count is applied: 3 × 15 = 45, not the whole part of 3 ×
    // 15.7, which is 47. The wearer's heal bonus then scales the 45; with a factor of 1 curHP ends
    // at 145.
    EXPECT_EQ(Utility::MultiWithFloat(engine::BigInteger(3 * 15), src.GetPercentValue(UnitStatsType::HealAddPer)) +
                  engine::BigInteger(100),
              src.curHP)
        << "3 enemies × the whole part of perlevel1";
    const Buff* buff = BuffOn(hero, "ItemSiphon");
    ASSERT_NE(nullptr, buff);
    EXPECT_EQ(UnitStatsType::DamageAdd, buff->statsType);
    EXPECT_FLOAT_EQ(9.0f, buff->value2) << "value1 × 3";
    // The buff has to last at least one period of 10 s, or the wearer would lose it before the
    // next pass could renew it.
    EXPECT_GE(buff->Duration, 10.0f);
    EXPECT_EQ(before0 - engine::BigInteger(15), near[0]->heroAbillity->curHP);
    // 10 - 15 = -5: the drain subtracts from curHP directly and does not stop at zero.
    EXPECT_EQ(engine::BigInteger(-5), near[2]->heroAbillity->curHP);
    EXPECT_FALSE(near[2]->isDying) << "no death check outside the pipeline";
    EXPECT_TRUE(hits.empty()) << "no hit, no event";
    EXPECT_EQ(farBefore, far->heroAbillity->curHP);
    EXPECT_EQ(1, drain->acts);
}

// value1 is the number of strikes in a pass, and each strike picks its enemy afresh, so one enemy
// may be picked again. With a wait of 10 s they land at about 10.0, 10.2 and 10.4 s, all before
// the first stop at 10.5 s.
TEST_F(PassiveStrikes, TheThunderStrikesItsOneEnemyThreeTimesAFifthOfASecondApart) {
    std::vector<Taken>& hits = Hits(Foe("Lone", 6.0f));
    auto* thunder = Passive(Wearer("ItemThunder", {{"value1", 3}, {"value4", 10}}));
    world.RunFor(10.5f);
    ASSERT_EQ(3u, hits.size()) << "three picks of the one enemy";
    // The tolerance covers waits that end on a frame and not exactly at 0.2 s.
    EXPECT_NEAR(0.2f, hits[1].at - hits[0].at, 0.03f);
    EXPECT_NEAR(0.2f, hits[2].at - hits[1].at, 0.03f);
    EXPECT_TRUE(hits[0].isRange);
    EXPECT_FALSE(hits[0].isArea);
    // A pass counts as one act however many strikes it has.
    EXPECT_EQ(1, thunder->acts);
    // The wait starts at the last strike, so the next pass is due near 10.4 + 10 = 20.4 s. The
    // clock now stops at 20.0 s, still without a new hit; 1.2 s more takes it past all three
    // strikes of the second pass.
    world.RunFor(9.5f);
    EXPECT_EQ(3u, hits.size()) << "value4 after the last strike";
    world.RunFor(1.2f);
    EXPECT_EQ(6u, hits.size());
}

TEST_F(PassiveStrikes, TheRandomStrikesWaitWhileTheWearerHasNoTarget) {
    HeroStateControl* enemy = Foe("Far", 25.0f);  // beyond the wearer's detect range
    std::vector<Taken>& hits = Hits(enemy);
    HeroStateControl* hero = Wearer("ItemThunder", {{"value1", 3}, {"value4", 2}});
    auto* shadow = Passive(Wearer("ItemVoid", {{"value1", 2}, {"value4", 2}}, 1, -1.0f));
    auto* thunder = Passive(hero);
    // More than two periods of 2 s go by, so a missing pass can only be due to the missing target.
    world.RunFor(5.0f);
    ASSERT_FALSE(hero->target);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(0, thunder->acts);
    EXPECT_EQ(0, shadow->acts);
    // Moving the enemy into range lets the wearers find a target. The waiting passives look again
    // within a second, which is why 1.1 s is enough and a second pass cannot have come yet.
    enemy->transform().SetPosition(engine::Vector3(6, 0, 0));
    world.RunFor(1.1f);
    EXPECT_EQ(1, thunder->acts) << "within a second of a target";
    EXPECT_EQ(1, shadow->acts);
    EXPECT_FALSE(hits.empty());
}

// Leaving the play state ends the guarded passes for the battle; the thunder and the shadow
// strikes go on.
TEST_F(PassiveStrikes, OutOfPlayTheGuardedPassesEndForTheBattleAndTheRandomStrikesGoOn) {
    Foe("Enemy", 3.0f, 1000000);
    std::vector<PassiveEffect*> ended = {Passive(Wearer("ItemImmolation", {{"value4", 2}}, 1, 0.0f)),
                                         Passive(Wearer("ItemShockWave", {{"value4", 2}}, 1, 0.5f)),
                                         Passive(Wearer("ItemPlague", {{"value4", 2}}, 1, 1.0f)),
                                         Passive(Wearer("ItemSiphon", {{"value4", 2}}, 1, 1.5f))};
    std::vector<PassiveEffect*> goOn = {Passive(Wearer("ItemThunder", {{"value1", 1}, {"value4", 2}}, 1, -0.5f)),
                                        Passive(Wearer("ItemVoid", {{"value1", 1}, {"value4", 2}}, 1, -1.0f))};
    // The state changes before the world has run at all, so the first pass of each passive falls
    // outside play. The 6 s also cover the drain, whose first wait is 5 s.
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    world.RunFor(6.0f);
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    // Ten more seconds in play are several periods of 2 s, long enough for a sequence that had
    // only paused to show an act.
    world.RunFor(10.0f);
    for (PassiveEffect* e : ended) EXPECT_EQ(0, e->acts) << e->skillName << " ended at its first pass";
    for (PassiveEffect* e : goOn) EXPECT_GE(e->acts, 2) << e->skillName << " went on";
}

TEST_F(PassiveStrikes, ADyingWearerEndsTheGuardedPassesButNotTheRandomStrikes) {
    Foe("Enemy", 2.5f, 1000000);
    HeroStateControl* hero = Wearer("ItemImmolation", {{"value4", 2}});
    auto* aura = Passive(hero);
    HeroStateControl* stormer = Wearer("ItemThunder", {{"value1", 1}, {"value4", 2}}, 1, -0.5f);
    auto* thunder = Passive(stormer);
    // The storm needs a target before it strikes, so the wearer gets time to find one, while 0.5 s
    // is still short of the first pass at 2 s.
    world.RunFor(0.5f);
    ASSERT_TRUE(stormer->target);
    // Only the flag is set and no kill is run, so both wearers stay on the board and just the
    // passives' own check of isDying can make a difference.
    hero->isDying = true;
    stormer->isDying = true;
    world.RunFor(6.5f);
    EXPECT_EQ(0, aura->acts);
    EXPECT_GE(thunder->acts, 2);
}

// The blizzard and the quake: once, 10 to 60 s into the battle, one hit for every living
// enemy, then the freeze or the stun.
TEST_F(PassiveStrikes, TheBlizzardAndTheQuakeStrikeOnceBetweenTenAndSixtySeconds) {
    // A distance of 20 shows that these strikes have no short reach, and the large HP keeps the
    // enemy alive through both hits of 20.
    HeroStateControl* enemy = Foe("Sturdy", 20.0f, 1000000);
    std::vector<Taken>& hits = Hits(enemy);
    auto* blizzard = Passive(Wearer("ItemBlizzard", {{"value4", 3}}));
    auto* quake = Passive(Wearer("ItemQuake", {{"value4", 2}}, 1, -1.0f));
    world.RunFor(9.9f);
    EXPECT_TRUE(hits.empty());
    bool frozen = false, stunned = false;
    // The freeze and the stun wear off, and the moment of the strike is drawn, so the test looks
    // at the flags after each step and remembers them. A look at the end of the run could miss
    // both. 60.1 s is just past the latest draw.
    while (engine::Time::time < 60.1f) {
        world.Step();
        frozen = frozen || enemy->isFrozen;
        stunned = stunned || enemy->isStun;
    }
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(stunned);
    ASSERT_EQ(2u, hits.size()) << "one hit from each";
    for (const Taken& t : hits) {
        EXPECT_EQ(engine::BigInteger(20), t.magic);
        EXPECT_TRUE(t.isRange && t.isArea && t.isSkill);
        EXPECT_GE(t.at, 10.0f);
    }
    // A further minute, longer than the whole window for the first strike, would bring out a
    // repeat.
    world.RunFor(60.0f);
    EXPECT_EQ(2u, hits.size()) << "once a battle";
    EXPECT_EQ(1, blizzard->acts);
    EXPECT_EQ(1, quake->acts);
}

TEST_F(PassiveStrikes, TheQuakeDoesNotStunTheUnitsItsHitKilled) {
    HeroStateControl* sturdy = Foe("Sturdy", 20.0f, 1000000);
    HeroStateControl* frail = Foe("Frail", 22.0f, 1);
    auto* quake = Passive<PassiveEffectAllStun>(Wearer("ItemQuake", {{"value4", 2}}));
    // The timed strike is dropped first, so the Act called by hand is the only one that touches
    // these units.
    quake->StopAllCoroutines();
    // The hit comes before the stun: it kills Frail with its 1 HP, and the stun must then pass
    // over units that are already dying.
    quake->Act();
    EXPECT_TRUE(sturdy->isStun);
    EXPECT_TRUE(frail->isDying);
    EXPECT_FALSE(frail->isStun) << "no stun over a death";
}

// The share is perlevel1 times the item level, 10 × 3 = 30 percent. A wearer with 1000 max HP and
// a shield factor of 1 would give each living unit a shield of 300, whatever that unit's own HP
// is.
TEST_F(PassiveStrikes, TheBulwarkShieldsEveryLivingUnitOnceWithTheLevelTimesItsShareOfTheWearersHp) {
    HeroStateControl* ally = Friend("Ally", -2.0f);
    HeroStateControl* fallen = Friend("Fallen", -4.0f);
    fallen->isDying = true;
    HeroStateControl* hero = Wearer("ItemBulwark", {{"perlevel1", 10}}, 3);
    auto* bulwark = Passive(hero);
    world.RunFor(0.9f);
    EXPECT_EQ(engine::BigInteger(0), ally->heroAbillity->curSH);
    world.RunFor(0.2f);
    // 30 % of the wearer's max HP (10 × level 3), through the shield's own factor.
    const engine::BigInteger shield = Utility::MultiWithFloat(
        Utility::MultiWithFloat(hero->heroAbillity->GetHealth(), 0.3f), hero->heroAbillity->GetPercentValue(UnitStatsType::Barrior));
    EXPECT_GT(shield, engine::BigInteger(0));
    EXPECT_EQ(shield, hero->heroAbillity->curSH);
    EXPECT_EQ(shield, ally->heroAbillity->curSH);
    EXPECT_EQ(engine::BigInteger(0), fallen->heroAbillity->curSH);
    EXPECT_EQ(2, Copies("Effect/BuffNormal"));
    // Emptied by hand so that a second pass would show as a new shield; without this it could hide
    // behind the first one.
    hero->heroAbillity->curSH = 0;
    world.RunFor(10.0f);
    EXPECT_EQ(engine::BigInteger(0), hero->heroAbillity->curSH) << "once";
    EXPECT_EQ(1, bulwark->acts);
}

TEST_F(PassiveStrikes, TheSpringHealsEveryLivingUnitOnceThirtySecondsIn) {
    HeroStateControl* ally = Friend("Ally", -2.0f);
    HeroStateControl* hero = Wearer("ItemSpring", {{"perlevel1", 100.9f}});
    hero->heroAbillity->curHP = 10;
    ally->heroAbillity->curHP = 20;
    auto* spring = Passive(hero);
    world.RunFor(29.9f);
    // HP is read right before the pass at 30 s, so whatever changed it earlier stays out of the
    // comparison.
    const engine::BigInteger heroBefore = hero->heroAbillity->curHP;
    const engine::BigInteger allyBefore = ally->heroAbillity->curHP;
    world.RunFor(0.2f);
    // The amount is perlevel1 cut from 100.9 to 100, with a plain factor of 1. Unlike the drain's
    // heal, it is not scaled by the wearer's heal bonus.
    const engine::BigInteger healed = Utility::MultiWithFloat(engine::BigInteger(100), 1.0f);
    EXPECT_EQ(heroBefore + healed, hero->heroAbillity->curHP);
    EXPECT_EQ(allyBefore + healed, ally->heroAbillity->curHP);
    EXPECT_EQ(2, Copies("Effect/BuffNormal"));
    const engine::BigInteger after = hero->heroAbillity->curHP;
    world.RunFor(40.0f);
    EXPECT_EQ(after, hero->heroAbillity->curHP) << "once";
    EXPECT_EQ(1, spring->acts);
}

TEST_F(PassiveStrikes, TheSkeletonSummonNeedsAKnownUnit) {
    // valuetype is the key under which the summon looks for its unit's template. With an unknown
    // key the pass must end without counting as an act.
    ShippedRow("ItemSkeleton").valuetype = "NoSuchUnit";
    auto* summon = Passive<PassiveEffectSummon>(Wearer("ItemSkeleton", {}));
    world.RunFor(5.0f);
    EXPECT_EQ(0, summon->acts) << "no template under valuetype: nothing";
}

// A period of 0 in the row: the passes still come at most every 0.1 s, not every frame
// (each pass makes the wearer's visual, kept 5 s).
class PassiveStrikesPeriod : public PassiveStrikes, public testing::WithParamInterface<const char*> {};

// Each pass leaves one visual that lives 5 s, longer than the 3 s of passes, so none has gone and
// the number of copies is the number of passes: 3 / 0.1 = 30 at most, plus one at the edge.
TEST_P(PassiveStrikesPeriod, APeriodOfZeroPassesEveryTenthOfASecond) {
    const std::string card = GetParam();
    // The HP must outlast some thirty passes, since a dead enemy could change what the passes do.
    HeroStateControl* enemy = Foe("Enemy", 2.5f, 100000000);
    Wearer(card, {{"value4", 0}});
    // Three seconds of passes (the drain waits 5 s first).
    world.RunFor((card == "ItemSiphon" ? 5.0f : 0.0f) + 3.0f);
    EXPECT_FALSE(enemy->isDying);
    // Each wait ends on the first frame after 0.1 s, so the real gap is a little longer; 24 passes
    // allow an average of 0.125 s.
    EXPECT_GE(Copies(kAura), 24);
    EXPECT_LE(Copies(kAura), 31) << "not one per frame";
}

// These four leave the body glow at the wearer on a pass, and the count rests on that.
INSTANTIATE_TEST_SUITE_P(Classes, PassiveStrikesPeriod,
                         testing::Values("ItemImmolation", "ItemShockWave", "ItemPlague", "ItemSiphon"));
