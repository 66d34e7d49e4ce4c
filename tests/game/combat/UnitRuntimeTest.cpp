/*
 * Runs unit bodies through target search, walking, healing, death, stuns and battle start, either
 * by calling one step directly or by letting the world run. Body places a unit at an x position
 * and Row lays the grid cells, so tests that need cells lay them before the walking unit is made.
 * Most tests set a target, timer or health by hand and then read the unit's public state to see
 * what it decided. Several cases share one world inside a test, which is why finished bodies are
 * deactivated.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/HeroItem.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveEffect.h"
#include "tests/game/combat/LifeFixture.h"

using engine::Vector3;
using MoveType = HeroMoveControl::HeroMoveType;

namespace {

class UnitRuntimeTest : public LifeFixture {
protected:
    static HeroMoveControl* MoveOf(HeroStateControl* s) { return s->heroMoveControl.get(); }
    static float X(const HeroStateControl* s) { return s->transform().position().x; }
};

}  // namespace

TEST_F(UnitRuntimeTest, SearchesKeepTheirCadenceAndAFarEnemyKeepsItsTarget) {
    HeroStateControl* unit = Body("U", true, 0, 1);
    Body("E", false, 6);
    // The count is the number of unforced calls that pass without a search: with 3, the first
    // three leave the target empty, and the fourth searches and sets detectTargetFactor back to 0.
    unit->detectTargetCount = 3;
    for (int call = 1; call <= 3; ++call) {
        unit->DetectTarget(false, -1);
        EXPECT_EQ(nullptr, unit->target.get()) << "call " << call;
    }
    unit->DetectTarget(false, -1);  // the fourth call searches
    ASSERT_NE(nullptr, unit->target.get());
    EXPECT_EQ(0, unit->detectTargetFactor);
    unit->target = nullptr;
    // The fourth call has just restarted the count, so an unforced call would find nothing here;
    // only the forced flag explains a target.
    unit->DetectTarget(true, -1);  // forced: at once
    EXPECT_NE(nullptr, unit->target.get());

    // An enemy beyond x 35 holds on to its target although another stands closer.
    HeroStateControl* far = Body("Far", false, 36, 1);
    // Near is 3 away from the enemy at x 36 and Aimed is 14 away, so a plain nearest search would
    // switch targets. At x 35 exactly the rule no longer applies, and the same forced search picks
    // Near.
    HeroStateControl* near = Body("Near", true, 33);
    HeroStateControl* aimed = Body("Aimed", true, 22);
    far->target = aimed->gameObject();
    far->DetectTarget(true, -1);
    EXPECT_EQ(aimed->gameObject(), far->target.get());
    far->transform().SetPosition(Vector3(35, 0, 0));
    world.Step();
    far->DetectTarget(true, -1);
    EXPECT_EQ(near->gameObject(), far->target.get());
}

TEST_F(UnitRuntimeTest, TheMoveDecisionAttacksInReachAndWalksOtherwise) {
    struct Case {
        std::string what;
        float enemyX;
        MoveType move;
        bool attacks;
        bool walks;
    };
    // The unit stands at x 2 with a range of 0.4.
    const Case cases[] = {
        {"exactly at range + 0.1", 2.5f, MoveType::HERO_MOVE_TYPE_NORMAL, true, false},
        {"just beyond", 2.6f, MoveType::HERO_MOVE_TYPE_NORMAL, false, true},
        {"a holder never walks", 9.0f, MoveType::HERO_MOVE_TYPE_HOLD, false, false},
        {"a holder attacks in range", 2.3f, MoveType::HERO_MOVE_TYPE_HOLD, true, false},
        {"a wall takes no decision", 2.3f, MoveType::HERO_MOVE_TYPE_WALL, false, false},
    };
    // Reach is the range plus 0.1 with the limit included: 2.5 - 2 = 0.5 still attacks, 0.6 walks.
    // HOLD shares the attack rule but stays put out of reach, and WALL does nothing even at a
    // distance of 0.3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row(6);
        HeroStateControl* unit = Body("U", true, 2, 0.4f);
        MoveOf(unit)->heroMoveType = c.move;
        HeroStateControl* enemy = Body("E", false, c.enemyX, 1, false);  // stands off the cells
        unit->target = enemy->gameObject();
        // An attack stores the unit's position in startPos. This value is a place where the unit
        // never stands, so finding (2, 0, 0) there afterwards proves that Move chose to attack.
        unit->startPos = Vector3(-1, -1, -1);
        unit->Move();
        EXPECT_EQ(c.attacks, unit->startPos == Vector3(2, 0, 0));
        EXPECT_EQ(c.walks, unit->isMoving);
        // The next case builds a new pair in the same world; these two must not remain there as
        // targets or obstacles.
        enemy->gameObject()->SetActive(false);
        unit->gameObject()->SetActive(false);
    }
}

TEST_F(UnitRuntimeTest, APlayerUnitDoesNotChaseBeyondTheMiddleAndAnIdleUnitWalksHome) {
    Row(4);
    HeroStateControl* unit = Body("U", true, 0, 1);
    HeroStateControl* far = Body("E", false, 31);
    unit->target = far->gameObject();
    unit->MoveToTarget(false);
    EXPECT_FALSE(unit->isMoving);

    // With neither a target nor an active enemy left, MoveToTarget falls back to the walk home, to
    // oriPos. The limit of 0.5 is itself still close enough, so the walk starts only at 0.6.
    unit->target = nullptr;
    far->gameObject()->SetActive(false);
    unit->transform().SetPosition(Vector3(0.5f, 0, 0));
    unit->MoveToTarget(false);
    EXPECT_FALSE(unit->isMoving);  // 0.5 from home: stays
    unit->transform().SetPosition(Vector3(0.6f, 0, 0));
    unit->MoveToTarget(false);
    EXPECT_TRUE(unit->isMoving);
    EXPECT_EQ(unit->oriPos, unit->targetPos);

    // A MOVE unit without a target stays where it is.
    MoveOf(unit)->heroMoveType = MoveType::HERO_MOVE_TYPE_MOVE;
    // The walk home left the flag set. The unit is still 0.6 from home, where a NORMAL unit would
    // set off, so staying put is due to the MOVE type alone.
    unit->isMoving = false;
    unit->MoveToTarget(false);
    EXPECT_FALSE(unit->isMoving);
}

// An enemy with the longer reach that stops just past the middle to strike a player unit must
// be answered: the unit strikes back from where it stands while its blow still lands there
// (under range + 0.5), and stays put otherwise.
TEST_F(UnitRuntimeTest, APlayerUnitStrikesAnEnemyPastTheMiddleThatItsBlowStillReaches) {
    struct Case {
        std::string what;
        float enemyX, enemyZ;
        bool attacks;
        bool walks;
    };
    // The unit stands at x 28 with a range of 2.5: its blow lands under 3.
    const Case cases[] = {
        {"past the middle, 2.97 away", 30.8f, 1.0f, true, false},
        {"past the middle, 3.35 away", 31.2f, 1.0f, false, false},
        {"this side of the middle, 3.14 away", 29.9f, 2.5f, false, true},
    };
    // Distance counts depth as well: 2.8 across and 1 deep is 2.97, beyond the usual range + 0.1 =
    // 2.6 but under 3, so the unit strikes. At 3.2 across it is 3.35, too far to strike and too
    // far over to chase. The last enemy is also out of reach at 3.14, but it stands on the near
    // side, so the unit walks to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row(16);
        HeroStateControl* unit = Body("U", true, 28, 2.5f);
        HeroStateControl* enemy = Body("E", false, c.enemyX, 2.74f, false);
        // Body sets only the x position, so the depth that makes up part of the distance is added
        // here.
        enemy->transform().SetPosition(Vector3(c.enemyX, 0, c.enemyZ));
        unit->target = enemy->gameObject();
        unit->startPos = Vector3(-1, -1, -1);
        for (int step = 0; step < 3; ++step) unit->Move();  // decided again each step
        EXPECT_EQ(c.attacks, unit->startPos == Vector3(28, 0, 0));
        EXPECT_EQ(c.walks, unit->isMoving);
        enemy->gameObject()->SetActive(false);
        unit->gameObject()->SetActive(false);
    }
}

// A unit walks along a row of cells to an enemy: every step claims the next cell and frees the
// one it left, a step ends within 1.5 of the cell's centre with a forced search, and the unit
// stops once the enemy is in reach.
TEST_F(UnitRuntimeTest, AWalkGoesCellByCellAndStopsInReach) {
    Row(6);
    HeroStateControl* unit = Body("U", true, 0, 2.5f);
    HeroStateControl* enemy = Body("E", false, 11, 1, false);  // beyond the last cell
    GridSlot* start = MoveOf(unit)->curGridSlot.get();
    ASSERT_NE(nullptr, start);
    EXPECT_EQ(unit->gameObject(), start->curUnit.get());

    GridSlot* last = start;
    int cellsTaken = 0;
    // The step limit ends the loop if the unit gets stuck. Otherwise it ends as soon as the
    // distance to the enemy at x 11 falls below the range of 2.5.
    for (int step = 0; step < 400 && 11 - X(unit) >= 2.5f; ++step) {
        unit->Move();
        GridSlot* now = MoveOf(unit)->curGridSlot.get();
        // A change of slot must be complete when Move returns: the new cell names this unit, the
        // old one is empty, and the new one lies nearer the enemy. A cell left claimed would block
        // other units.
        if (now != last) {
            ++cellsTaken;
            EXPECT_EQ(unit->gameObject(), now->curUnit.get());
            EXPECT_EQ(nullptr, last->curUnit.get());
            EXPECT_GT(now->pos.x, last->pos.x);
            last = now;
        }
        world.Step();
    }
    // The test never assigns a target, so the enemy can only have come from the searches made
    // during the walk.
    EXPECT_EQ(enemy->gameObject(), unit->target.get());
    // The loop ends right after a world step, before any decision has seen the enemy in reach, so
    // one more Move is needed to clear isMoving.
    unit->Move();  // the enemy is in reach: the walk stops
    EXPECT_FALSE(unit->isMoving);
    // Of the six cells the unit starts on the first, which leaves five to claim, one after the
    // other up to the last.
    EXPECT_EQ(5, cellsTaken);
    EXPECT_LT(engine::Vector3::Distance(unit->transform().position(), last->pos), 1.5f);
    EXPECT_EQ(0.0f, unit->transform().position().y);

    // In reach now: the next decision attacks.
    unit->startPos = Vector3(-1, -1, -1);
    unit->Move();
    EXPECT_EQ(unit->transform().position(), unit->startPos);
}

TEST_F(UnitRuntimeTest, WithoutAFreeCellTheUnitHeadsHome) {
    // Two cells, one under the unit and one under the blocker, leave no cell to step to on the way
    // to the enemy.
    Row(2);
    HeroStateControl* unit = Body("U", true, 0, 1);
    HeroStateControl* blocker = Body("B", true, 2);
    ASSERT_EQ(blocker->gameObject(), MoveOf(blocker)->curGridSlot->curUnit.get());
    HeroStateControl* enemy = Body("E", false, 8);
    unit->target = enemy->gameObject();
    // At 0.3 from home an idle unit would stay, since that walk needs more than 0.5. Here the unit
    // still sets off for oriPos, so the blocked path does not use that limit, and isGridMoving
    // shows that no cell walk began.
    unit->transform().SetPosition(Vector3(0.3f, 0, 0));
    unit->MoveToTarget(false);
    EXPECT_TRUE(unit->isMoving);
    EXPECT_EQ(unit->oriPos, unit->targetPos);
    EXPECT_FALSE(unit->isGridMoving);
}

TEST_F(UnitRuntimeTest, ACellIsReachedByGroundDistanceWhateverTheHeight) {
    Row(1);
    HeroStateControl* unit = Body("U", true, 0.5f);
    ASSERT_NE(nullptr, MoveOf(unit)->curGridSlot.get());
    // Counting the height of 3 would make the distance about 3.3 and fail. On the ground it is
    // 1.4, inside the limit of 1.5, which is itself already outside.
    unit->transform().SetPosition(Vector3(1.4f, 3, 0));  // a flyer's height above the cell
    EXPECT_TRUE(MoveOf(unit)->IsGridOn());
    unit->transform().SetPosition(Vector3(1.5f, 0, 0));
    EXPECT_FALSE(MoveOf(unit)->IsGridOn());
}

TEST_F(UnitRuntimeTest, HealingIsRaisedCappedAndSkippedWhileDying) {
    HeroStateControl* unit = Body("U", true, 0);
    HeroAbillity* ability = unit->heroAbillity.get();
    const engine::BigInteger full = ability->GetHealth();
    // Full health has to lie well above the small values below, or the cap would hide the effect
    // of the bonus.
    ASSERT_GT(full, engine::BigInteger(100));
    ability->curHP = 10;
    // The bonus is a percentage of the heal: 20 becomes 30, and 10 + 30 = 40.
    SetBase(ability, UnitStatsType::HealAddPer, 50);
    unit->Heal(20);
    EXPECT_EQ(engine::BigInteger(40), ability->curHP);
    unit->Heal(0);  // at least 1, raised to 1.5 and cut
    EXPECT_EQ(engine::BigInteger(41), ability->curHP);
    unit->Heal(full * 2);
    EXPECT_EQ(full, ability->curHP);
    ability->curHP = 10;
    unit->isDying = true;
    unit->Heal(20);
    EXPECT_EQ(engine::BigInteger(10), ability->curHP);
    // The bar follows the heal.
    unit->isDying = false;
    unit->Heal(20);
    EXPECT_FLOAT_EQ(Utility::DivideToFloat(ability->curHP, full), unit->overLay->sliderHP->value());
}

TEST_F(UnitRuntimeTest, RegenerationHealsEveryFiveSecondsOnlyWhenPositive) {
    HeroStateControl* unit = Body("U", true, 0);
    HeroAbillity* ability = unit->heroAbillity.get();
    ability->curHP = 10;
    // Starting the timer now makes the 5.2 seconds that follow just longer than one interval.
    unit->hpGenLastTime = engine::Time::time;
    world.RunFor(5.2f);
    unit->HpGen();
    // With nothing to heal, HpGen also leaves the timer alone. That is why the next call, made
    // without waiting, heals 12 at once; only a real heal restarts the interval, so the call after
    // it adds nothing.
    EXPECT_EQ(engine::BigInteger(10), ability->curHP);  // HpGen 0
    SetBase(ability, UnitStatsType::HpGen, 12);
    unit->HpGen();  // the timer waited: heals at once
    EXPECT_EQ(engine::BigInteger(22), ability->curHP);
    unit->HpGen();
    EXPECT_EQ(engine::BigInteger(22), ability->curHP);
    world.RunFor(5.2f);
    unit->HpGen();
    EXPECT_EQ(engine::BigInteger(34), ability->curHP);

    HeroStateControl* enemy = Body("E", false, 5);
    enemy->heroAbillity->curHP = 10;
    SetBase(enemy->heroAbillity.get(), UnitStatsType::HpGen, 12);
    // The wait rules out the timer as the reason why the enemy's health stays at 10.
    world.RunFor(5.2f);
    enemy->HpGen();
    EXPECT_EQ(engine::BigInteger(10), enemy->heroAbillity->curHP);  // enemies do not regenerate
}

TEST_F(UnitRuntimeTest, ADyingBodySinksToTheGroundWithinASecond) {
    HeroStateControl* unit = Body("U", true, 0);
    unit->heroOffset = Vector3(0, 2, 0);
    unit->revStartTime = -10;
    unit->isDying = true;
    // A quarter second into the death the height of 2 has lost a quarter, leaving 1.5. After 1.5
    // seconds the fall must have stopped at 0 and not gone on below the ground.
    unit->dieStartTime = engine::Time::time - 0.25f;
    unit->RevivePos();
    EXPECT_NEAR(1.5f, unit->heroOffsetLast.y, 1e-4f);
    unit->dieStartTime = engine::Time::time - 1.5f;
    unit->RevivePos();
    EXPECT_EQ(Vector3(0, 0, 0), unit->heroOffsetLast);
}

TEST_F(UnitRuntimeTest, WithoutAnAnimationControllerAUnitNeverActs) {
    HeroStateControl* unit = Body("U", true, 0);
    // The result tells whether the unit may act, not whether it is held: it is false here although
    // no stun or freeze is set.
    EXPECT_FALSE(unit->StunAndFrozen());
}

TEST_F(UnitRuntimeTest, AStunOrFreezeHoldsTheUnitUntilItsEndThenReplaysItsPoseAndDropsItsMarker) {
    const engine::AnimationClip* stunClip = engine::AnimationClip::Define("Test/Stun", 0.6f, true);
    const engine::AnimationClip* frozenClip = engine::AnimationClip::Define("Test/Frozen", 0.6f, true);
    // The last argument holds back the start calls, so the model with its animator can be hung
    // below the unit first; StartInit and GameStart follow by hand once the model is awake.
    HeroStateControl* unit = Body("U", true, 0, 1, false);
    engine::GameObject* model = engine::GameObject::Create("Model", &unit->transform());
    model->SetActive(false);  // filled before it wakes, as a template copy would be
    auto* animator = model->AddComponent<engine::Animator>();
    auto* control = model->AddComponent<AnimationContol>();
    control->_ClipIdle = engine::AnimationClip::Define("Test/Idle", 1.0f, true);
    control->stun = stunClip;
    control->frozen = frozenClip;
    model->SetActive(true);
    world.Step();
    unit->StartInit();
    unit->GameStart();
    MoveOf(unit)->heroMoveType = MoveType::HERO_MOVE_TYPE_HOLD;  // searches, never walks
    HeroStateControl* enemy = Body("E", false, 6);
    HeroBuffAbillity* buffs = unit->heroBuffAbillity.get();

    // Pointers to members let one loop check both holds: the flag, its end time, the pose shown at
    // the end and the marker object.
    struct Hold {
        std::string what;
        bool HeroStateControl::*flag;
        float HeroStateControl::*until;
        const engine::AnimationClip* pose;
        engine::Ref<engine::GameObject> HeroBuffAbillity::*marker;
    };
    const Hold holds[] = {
        {"stun", &HeroStateControl::isStun, &HeroStateControl::stunLastTime, stunClip,
         &HeroBuffAbillity::stunObjectInstance},
        {"freeze", &HeroStateControl::isFrozen, &HeroStateControl::frozenLastTime, frozenClip,
         &HeroBuffAbillity::frozenObjectInstance},
    };
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        // Clearing the target turns it into a signal: it stays empty while the unit is held and is
        // filled again once the unit acts.
        unit->target = nullptr;
        unit->*h.flag = true;
        // The hold lasts 0.3 seconds, so the first run of 0.2 ends inside it and the second, at
        // 0.4, after it.
        unit->*h.until = engine::Time::time + 0.3f;
        if (h.flag == &HeroStateControl::isStun) buffs->ActiveStunEffect(true);
        else buffs->ActiveFrozenEffect(true, 10.0f);
        // Starting from Idle makes the replay visible: the state must still be Idle during the
        // hold and become the pose's state when the hold ends.
        animator->Play("Idle");
        world.RunFor(0.2f);
        EXPECT_TRUE(unit->*h.flag);
        EXPECT_EQ(nullptr, unit->target.get()) << "no search while held";
        EXPECT_NE(nullptr, (buffs->*h.marker).get());
        EXPECT_EQ("Idle", animator->currentStateName());
        world.RunFor(0.2f);
        EXPECT_FALSE(unit->*h.flag);
        EXPECT_EQ(enemy->gameObject(), unit->target.get()) << "acts again in the same step";
        EXPECT_EQ(nullptr, (buffs->*h.marker).get());
        EXPECT_EQ(animator->FindStateOfClip(h.pose), animator->currentStateName());
    }

    // A marker without its hold goes at the next step; a dying body drops both.
    buffs->ActiveStunEffect(true);
    world.RunFor(0.05f);
    EXPECT_EQ(nullptr, buffs->stunObjectInstance.get());
    unit->isStun = true;
    // With an end ten seconds away the stun cannot run out during the short run, so it is dying
    // that removes both markers.
    unit->stunLastTime = engine::Time::time + 10.0f;
    buffs->ActiveStunEffect(true);
    buffs->ActiveFrozenEffect(true, 10.0f);
    unit->isDying = true;
    world.RunFor(0.05f);
    EXPECT_EQ(nullptr, buffs->stunObjectInstance.get());
    EXPECT_EQ(nullptr, buffs->frozenObjectInstance.get());
    EXPECT_FALSE(unit->StunAndFrozen());
}

namespace {

// A passive effect that notes what the battle start did to it.
class NotingPassive : public PassiveEffect {
public:
    // Shared by all instances, because the effects are created by the battle start and the test
    // has no pointer to them at that time. It keeps growing until cleared, so each check clears it
    // first.
    static inline std::string calls;
    void Init() override {
        PassiveEffect::Init();
        calls += "I" + skillName + ";";
    }
    void OnGameStart() override { calls += "S" + skillName + ";"; }
};

}  // namespace

TEST_F(UnitRuntimeTest, BattleStartMakesThePassivesOfOwnedAndItemCards) {
    // The card rows name an effect without the "Effect/" prefix. This factory supplies an object
    // with a passive on it; the next one supplies an object without any, to show that such an
    // effect is tolerated.
    engine::Resources::Register("Effect/TestPassive", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("TestPassive", parent);
        go->AddComponent<NotingPassive>();
        return go;
    });
    engine::Resources::Register("Effect/TestPlain", [](engine::Transform* parent) {
        return engine::GameObject::Create("TestPlain", parent);
    });
    auto row = [&](const std::string& name, const std::string& way, const std::string& effect, const std::string& who) {
        CardData r;
        // The key number grows with the table, so each added row gets a key of its own.
        r.key = "Card" + std::to_string(9000 + cards.Count());
        r.cardname = name;
        r.cardgroup = "PlayerCard";
        r.valueway = way;
        r.valuestring = effect;
        r.valuestring2 = who;
        cards.dataArray.push_back(r);
    };
    // PassiveEffect rows are matched against the unit's key and PassiveEffectType rows against its
    // type name, so for a SWORD unit "U" the row for SomeoneElse must drop out. Passive_Missing
    // names an effect that is not registered.
    row("Passive_Mine", "PassiveEffect", "TestPassive", "U");
    row("Passive_Other", "PassiveEffect", "TestPassive", "SomeoneElse");
    row("Passive_Type", "PassiveEffectType", "TestPassive", "SWORD");
    row("Passive_Plain", "PassiveEffect", "TestPlain", "U");
    row("Passive_Missing", "PassiveEffect", "NoSuchEffect", "U");
    row("Item_Card", "PassiveEffect", "TestPassive", "");
    // Passive_Type is owned before Passive_Mine although its row comes later, so the expected
    // calls show that owned order counts and not table order. NoRow has no table row at all and
    // must be skipped.
    ownedCards = {CardInfo{"Passive_Type", "PlayerCard", 1, 0, 1}, CardInfo{"Passive_Mine", "PlayerCard", 1, 0, 1},
                  CardInfo{"Passive_Other", "PlayerCard", 1, 0, 1}, CardInfo{"Passive_Plain", "PlayerCard", 1, 0, 1},
                  CardInfo{"Passive_Missing", "PlayerCard", 1, 0, 1}, CardInfo{"NoRow", "PlayerCard", 1, 0, 1}};
    cardManager->SetCurCardDataItem(ownedCards);

    NotingPassive::calls.clear();
    HeroStateControl* unit = Body("U", true, 0, 1, false);
    // The type decides whether Passive_Type matches, so it has to be set before GameStart; the
    // unit is therefore created without its start calls.
    unit->GetComponent<HeroAbillity>()->unitType = UNIYTYPE::SWORD;
    unit->StartInit();
    unit->GameStart();
    // Each passive gets Init and then OnGameStart before the next one is made.
    EXPECT_EQ("IPassive_Type;SPassive_Type;IPassive_Mine;SPassive_Mine;", NotingPassive::calls);
    // An item card's passive (the battle start reads the worn items' cards afresh, so it is added here).
    const engine::Sprite* icon = engine::Sprite::Get("UI/LevelUp");
    unit->GetComponent<HeroItem>()->equipedItemCardInfo.push_back({CardInfo{"Item_Card", "ItemCard", 3, 0, 1}, icon});
    unit->GenerateItemPassiveEffect();
    // The plain object is still created below the unit; lacking a passive, it just does not count
    // among the three effects, two from owned cards and one from the item.
    EXPECT_NE(nullptr, unit->transform().Find("TestPlain"));
    auto effects = unit->GetComponentsInChildren<NotingPassive>();
    ASSERT_EQ(3u, effects.size());
    EXPECT_EQ(unit->heroAbillity.get(), effects[0]->srcUnit.get());
    EXPECT_EQ(3, effects[2]->cardInfo.cardLv);  // the item card's own level
    EXPECT_EQ(icon, effects[2]->itemSprite);
    EXPECT_EQ(1, effects[0]->cardInfo.cardLv);  // the held card

    // An enemy gets none.
    NotingPassive::calls.clear();
    // This Body call runs the start itself, and the cleared record must stay empty even though the
    // owned cards are still in place.
    Body("E", false, 5);
    EXPECT_EQ("", NotingPassive::calls);
}
