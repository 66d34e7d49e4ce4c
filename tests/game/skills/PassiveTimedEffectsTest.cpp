// The timed perks that items give: passes over the allies, over the unit itself and over the
// enemies, the army heal that orders the live list, and the stat drawn anew each pass.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/Time.h"
#include "game/combat/BuffManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/skills/PassiveEffectHeal.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

// The source hero at x 0 wearing the item whose perk a case tries, on a small board.
class TimedPassiveTest : public HeroPassiveFixture {
protected:
    // Null until Wearing has run; a test has to call that before it reads src.
    HeroStateControl* src = nullptr;

    // The hero wearing the item card at level `lv`, the shipped row's numbers overridden.
    PassiveEffect* Wearing(const std::string& card, const Overrides& overrides, int lv = 1) {
        // The overridden row has to be there before the hero puts the item on. The tests check the
        // returned passive against null before they go on.
        ShippedRow(card, overrides);
        src = WithItem("Hero", 0.0f, card, lv);
        return Passive(src);
    }

    // Copies of the visual (its template's last name part) under the unit now.
    static int Under(HeroStateControl* unit, const std::string& name) {
        int n = 0;
        // Only direct children count, so a visual that stands free in the scene is not found here.
        // One already marked for destruction still hangs under the unit and has to be skipped, or
        // an expired visual would be counted.
        for (engine::Transform* child : unit->transform().children()) {
            engine::GameObject* go = child->gameObject();
            n += go->name == name && !go->IsDestroyPending() ? 1 : 0;
        }
        return n;
    }
    // An enemy at x that stands and never strikes back: a target for the wearer to keep.
    HeroStateControl* StandingFoe(float x) {
        HeroStateControl* foe = Enemy("Foe", x);
        foe->GetComponent<HeroMoveControl>()->heroMoveType = HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_WALL;
        return foe;
    }
    static float Timed(HeroStateControl* unit, UnitStatsType stat) {
        // The share of the stat that comes from timed buffs alone, so it reads 0 for a unit
        // without one, whatever its base stats are.
        return unit->heroAbillity->stateCalulated.statsBuffDic[UnitStatsCalulated::Index(stat)];
    }
    static long long Shield(HeroStateControl* unit) { return static_cast<long long>(unit->heroAbillity->curSH); }
    static long long HP(HeroStateControl* unit) { return static_cast<long long>(unit->heroAbillity->curHP); }
    // Counts the hits of that card the unit takes from here on.
    int& CardHits(HeroStateControl* unit, const std::string& card) {
        int& n = hits_.emplace_back(0);
        // The counter is captured by reference and outlives the call. The card's name is captured
        // by value, because the caller's string may be a temporary.
        unit->OnEventHit += [&n, card](AttackInfo& info) { n += info.skillName == card ? 1 : 0; };
        return n;
    }

private:
    // Growing a deque at the end leaves its elements where they are, so the references held by the
    // handlers and the tests stay good.
    std::deque<int> hits_;
};

// One perk of the passes over the allies within 10, or over the wearer alone, and how it
// shows on a unit it reached: a number that grows on every pass.
struct PassCase {
    const char* card;
    bool allies;             // the allies within 10 (else the wearer alone)
    float earliest, latest;  // the first pass (value4 10: a drawn first wait is 6..14 s)
    const char* onSource;    // the visual left under the wearer by a pass ("" none)
    const char* onEach;      // the visual left under each ally reached ("" none)
    // Must read 0 on a unit that no pass has reached. The case test only compares these numbers
    // with each other, which lets shield, HP and buff share one body.
    float (*reached)(HeroStateControl*);
};

float ShieldOf(HeroStateControl* u) { return static_cast<float>(u->heroAbillity->curSH); }
// The case test starts its units at 100 HP, so the difference is what was healed and an untouched
// unit reads 0.
float HealedOf(HeroStateControl* u) { return static_cast<float>(u->heroAbillity->curHP) - 100.0f; }
// The card is a template argument because reached is a plain function pointer, which cannot carry
// a captured name. Without the buff the result is 0, the same as for a unit not reached.
template <const char* Card>
float BuffOf(HeroStateControl* u) {
    const Buff* buff = HeroPassiveFixture::BuffOn(u, Card);
    return buff ? buff->value2 : 0.0f;
}
// A string literal cannot be a template argument, so the names BuffOf is used with need arrays of
// static storage.
constexpr char kCritical[] = "ItemCritical";
constexpr char kBloodlust[] = "ItemBloodlust";
constexpr char kFury[] = "ItemFury";

class PassCases : public TimedPassiveTest, public ::testing::WithParamInterface<PassCase> {};

// With a period of 10, most rows have a drawn first wait. The two with equal bounds are fixed:
// Bloodlust starts after half a period, at 5 s, and Guard after a whole one, at 10 s.
const PassCase kPassCases[] = {
    {"ItemBarrier", true, 6, 14, "BodyGlow", "BuffNormal", ShieldOf},
    {"ItemMending", true, 6, 14, "", "BuffNormal", HealedOf},
    {"ItemCritical", true, 6, 14, "BodyGlow", "BuffNormal", BuffOf<kCritical>},
    {"ItemBloodlust", true, 5, 5, "BodyGlow", "BuffNormal", BuffOf<kBloodlust>},
    {"ItemFury", false, 6, 14, "", "", BuffOf<kFury>},
    {"ItemGuard", false, 10, 10, "BuffNormal", "", ShieldOf},
};

}  // namespace

// The moment of the first pass is found by stepping and the second is measured from it, so one
// body serves both the fixed and the drawn first waits. Near at 8 lies within 10; Far at 12 stays
// outside even with its body counted.
TEST_P(PassCases, EachPassReachesWhomItShouldAtItsTimes) {
    const PassCase& c = GetParam();
    // Buffs outlast the period, so that each pass adds to them.
    ASSERT_NE(nullptr, Wearing(c.card, {{"value1", 30}, {"value4", 10}, {"perlevel1", 50}}));
    HeroStateControl* near = Ally("Near", 8.0f, 100);
    HeroStateControl* far = Ally("Far", 12.0f, 100);
    // Brings the wearer to the same 100 HP the allies were made with, which is the zero point of
    // HealedOf.
    src->heroAbillity->curHP = 100;

    world.RunFor(c.earliest - 0.05f);
    EXPECT_EQ(0.0f, c.reached(src)) << "before the first wait";
    float first = -1.0f;
    // Stepping frame by frame catches the pass when it happens, and 0.1 s past the latest time
    // allows for the frame it ends on. If nothing comes, first stays at -1 and the assertion below
    // fails.
    while (engine::Time::time < c.latest + 0.1f && first < 0.0f) {
        world.Step();
        if (c.reached(src) > 0.0f) first = engine::Time::time;
    }
    ASSERT_GT(first, 0.0f) << "no pass by " << c.latest << " s";
    const float once = c.reached(src);
    // An ally within reach gets the same amount as the wearer; for a perk of the wearer alone it
    // must get nothing.
    EXPECT_EQ(c.allies ? once : 0.0f, c.reached(near));
    EXPECT_EQ(0.0f, c.reached(far)) << "beyond 10";
    if (*c.onSource) {
        EXPECT_EQ(1, Under(src, c.onSource));
    }
    if (*c.onEach) {
        EXPECT_EQ(1, Under(near, c.onEach));
    }
    EXPECT_EQ(0, Under(far, c.onEach));
    EXPECT_EQ(1, Passive(src)->acts);

    // Then exactly value4 apart.
    world.RunFor(10.0f - 0.1f);
    EXPECT_EQ(once, c.reached(src));
    world.RunFor(0.2f);
    EXPECT_GT(c.reached(src), once);
    EXPECT_EQ(2, Passive(src)->acts);
    EXPECT_EQ(0, world.log().Failures());
}

// The card names serve as test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Perks, PassCases, ::testing::ValuesIn(kPassCases),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.card); });

TEST_F(TimedPassiveTest, ThePassBuffsCarryTheItemsIconAndTheRowsNumbers) {
    ASSERT_NE(nullptr, Wearing("ItemCritical", {{"value1", 6}, {"value4", 10}, {"perlevel1", 15}}));
    world.RunFor(14.1f);
    // The buff is filed under the card's name, which is how the test finds it on the wearer.
    const Buff* buff = BuffOn(src, "ItemCritical");
    ASSERT_NE(nullptr, buff);
    EXPECT_EQ(UnitStatsType::CriticalPer, buff->statsType);
    EXPECT_FLOAT_EQ(15.0f, Timed(src, UnitStatsType::CriticalPer));
    EXPECT_FLOAT_EQ(6.0f, buff->Duration) << "value1, not multiplied by the item level";
}

// The stats of the draw are read after each pass: the one the buff names must stand at perlevel1
// and the other five at 0. This also covers the same stat drawn twice in a row, which must stay at
// 15 and not grow to 30.
TEST_F(TimedPassiveTest, TheDrawnStatIsTheOnlyOneRaisedWhenTheDrawChangesIt) {
    const UnitStatsType six[] = {UnitStatsType::AttackSpeed, UnitStatsType::FrozenPer,  UnitStatsType::ShadowPerNormal,
                                 UnitStatsType::TornaldoPer, UnitStatsType::ThunderPer, UnitStatsType::HolyPer};
    // The buff outlasts many passes: without its removal a stat drawn before stays raised.
    ASSERT_NE(nullptr, Wearing("ItemChaos", {{"value1", 100}, {"value4", 1}, {"perlevel1", 15}}));
    int changes = 0;
    UnitStatsType last = UnitStatsType::Damage;
    world.RunFor(0.5f);  // past the drawn first wait
    for (int pass = 0; pass < 30; ++pass) {
        world.RunFor(1.0f);
        const Buff* buff = BuffOn(src, "ItemChaos");
        ASSERT_NE(nullptr, buff) << "pass " << pass;
        // The first pass has no earlier draw to differ from, so it never counts as a change.
        changes += pass > 0 && buff->statsType != last ? 1 : 0;
        last = buff->statsType;
        for (UnitStatsType stat : six) {
            EXPECT_FLOAT_EQ(stat == last ? 15.0f : 0.0f, Timed(src, stat))
                << "pass " << pass << ": " << engine::EnumToString(stat);
        }
    }
    // A loose bound: if the six stats were equally likely, about 29 × 5 / 6, or 24, of the later
    // passes would change the stat.
    EXPECT_GT(changes, 5) << "a stat drawn anew each pass";
    EXPECT_EQ(5, Under(src, "BodyGlow")) << "one glow a pass, kept 5 s";
}

// Adding a buff under a name already in use changes the stat of that entry but does not take back
// what the old stat gained. So the buff manager does no cleaning up here, and a passive that
// changes its stat has to remove the old buff first.
TEST_F(TimedPassiveTest, AnotherCallerRetypingOneNameStillLeavesTheOldStat) {
    HeroStateControl* unit = Ally("Unit", 0.0f);
    unit->buffManager->AddStatsBuff("Twice", 10.0f, UnitStatsType::HolyPer, 15.0f, 0.0f, true, false, false, nullptr);
    unit->buffManager->AddStatsBuff("Twice", 10.0f, UnitStatsType::AttackSpeed, 15.0f, 0.0f, true, false, false,
                                    nullptr);
    // The first stat stays raised although the one entry left under this name now speaks of
    // AttackSpeed.
    EXPECT_FLOAT_EQ(15.0f, Timed(unit, UnitStatsType::HolyPer));
    EXPECT_FLOAT_EQ(15.0f, Timed(unit, UnitStatsType::AttackSpeed));
    EXPECT_EQ(UnitStatsType::AttackSpeed, BuffOn(unit, "Twice")->statsType);
}

TEST_F(TimedPassiveTest, AWhirlwindQuickensTheWearerForItsTimeOnly) {
    ASSERT_NE(nullptr, Wearing("ItemWhirlwind", {{"value1", 4}, {"value4", 10}, {"perlevel1", 20}}));
    HeroBuffAbillity* buffs = src->heroBuffAbillity.get();
    float started = -1.0f;
    // The start is drawn between 6 and 14 s, so the run stops on the frame the speed appears and
    // the end can be timed from there.
    while (engine::Time::time < 14.1f && started < 0.0f) {
        world.Step();
        if (buffs->moveSpeed > 0.0f) started = engine::Time::time;
    }
    // Fails both for a start that is too early and for none at all, since started then still holds
    // -1.
    ASSERT_GT(started, 5.9f);
    EXPECT_FLOAT_EQ(2.0f, buffs->moveSpeed);
    EXPECT_FLOAT_EQ(20.0f, Timed(src, UnitStatsType::TornaldoPer));
    // Under sees only children of the unit, while Copies counts in the whole scene: 0 and 1
    // together mean that the glow exists but does not hang on the wearer.
    EXPECT_EQ(0, Under(src, "BodyGlow")) << "its glow stands free";
    EXPECT_EQ(1, Copies("Effect/BodyGlow"));
    // value1 is 4: at 3.9 s after the start the speed must still be there, at 4.1 s it must be
    // gone.
    world.RunFor(3.9f);
    EXPECT_FLOAT_EQ(2.0f, buffs->moveSpeed);
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(0.0f, buffs->moveSpeed);
}

TEST_F(TimedPassiveTest, FrostFreezesAndHitsTheEnemiesWithinFiveOnly) {
    ASSERT_NE(nullptr, Wearing("ItemFrost", {{"value4", 10}}));
    HeroStateControl* near = Enemy("Near", 4.0f);
    HeroStateControl* far = Enemy("Far", 7.0f);
    // Bound as references, so the counters read later include the hits of the runs below.
    const int& nearHits = CardHits(near, "ItemFrost");
    const int& farHits = CardHits(far, "ItemFrost");
    // The first pass waits the whole value4 of 10 s, so the run stops at 9.9 s and then at 10.1 s.
    world.RunFor(9.9f);
    EXPECT_EQ(0, nearHits);
    world.RunFor(0.2f);
    EXPECT_TRUE(near->isFrozen);
    EXPECT_EQ(1, nearHits);
    EXPECT_EQ(1, Under(near, "HitFrost"));
    EXPECT_EQ(1, Under(src, "BodyGlow"));
    EXPECT_FALSE(far->isFrozen);
    EXPECT_EQ(0, farHits);
}

// The enemies stand at 30 and 60, so no usual reach could explain the hits. With a period of 10
// the first pass is due at 5 s and the next at 15 s.
TEST_F(TimedPassiveTest, InfernoBurnsAndHitsEveryLivingEnemyFromHalfItsPeriodOn) {
    ASSERT_NE(nullptr, Wearing("ItemInferno", {{"value4", 10}, {"perlevel1", 30}}));
    HeroStateControl* a = Enemy("A", 30.0f);
    HeroStateControl* b = Enemy("B", 60.0f);
    HeroStateControl* dead = Enemy("Dead", 40.0f);
    dead->isDying = true;
    // One list takes the hits on all three units, so a hit on the dying one would show up as a
    // third entry.
    std::vector<long long> magic;
    for (HeroStateControl* e : {a, b, dead}) {
        e->OnEventHit += [&magic](AttackInfo& info) {
            if (info.skillName == "ItemInferno") magic.push_back(static_cast<long long>(info.magicDamage));
        };
    }
    world.RunFor(4.9f);
    EXPECT_TRUE(magic.empty());
    world.RunFor(0.2f);
    EXPECT_EQ((std::vector<long long>{30, 30}), magic) << "a record each, magic perlevel1, the dying skipped";
    for (HeroStateControl* e : {a, b}) {
        EXPECT_GT(e->buffManager->IsBurn().second, 0.0f);
        EXPECT_EQ(1, Under(e, "HitFire"));
    }
    EXPECT_EQ(0, Under(dead, "HitFire"));
    // Takes the clock to 15.1 s, past the second pass, which adds one hit for each of the two
    // living enemies.
    world.RunFor(10.0f);
    EXPECT_EQ(4u, magic.size()) << "then every value4";
}

TEST_F(TimedPassiveTest, APassOutsidePlayEndsTheSequenceForTheBattle) {
    ASSERT_NE(nullptr, Wearing("ItemGuard", {{"value4", 2}, {"perlevel1", 10}}));
    world.RunFor(2.1f);
    const long long once = Shield(src);
    EXPECT_GT(once, 0);
    // The pass at 2 s has been made; the next is due at 4 s and falls into the menu, which lasts
    // until 4.1 s. That one pass outside play ends the sequence, so the 6 s of play that follow,
    // time for three more passes, must add nothing.
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    world.RunFor(2.0f);
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    world.RunFor(6.0f);
    EXPECT_EQ(once, Shield(src)) << "not resumed when play comes back";
}

TEST_F(TimedPassiveTest, APeriodOfZeroPassesEveryTenthOfASecond) {
    ASSERT_NE(nullptr, Wearing("ItemGuard", {{"value4", 0}, {"perlevel1", 1}}));
    world.RunFor(1.05f);
    // Each pass adds a shield of 1, so the shield counts the passes: about 1.05 / 0.1 = 10.
    EXPECT_NEAR(10, Shield(src), 1) << "not every frame";
}

// Only living units trade places, and only among the slots they already hold. Dead would come
// first with its ratio of 0.01 if it took part, but it stays at index 1. HalfB has more HP than
// HalfA and the same ratio, so the order goes by ratio and not by HP.
TEST_F(TimedPassiveTest, TheArmyListIsOrderedByHPRatioAroundTheEntriesThatAreNotAlive) {
    struct Entry {
        const char* key;
        int cur;
        int max;
        bool dying;
    };
    // Dying entries and holes keep their places; a max of 0 counts as full; equal ratios keep
    // their order.
    const Entry entries[] = {{"Full", 90, 100, false}, {"Dead", 1, 100, true},    {"Zero", 5, 0, false},
                             {"Low", 20, 100, false},  {"HalfA", 50, 100, false}, {"HalfB", 100, 200, false},
                             {"Lowest", 10, 100, false}};
    CharactorManager::UnitList list;
    for (const Entry& e : entries) {
        HeroStateControl* unit = Ally(e.key, 0.0f);
        unit->heroAbillity->curHP = e.cur;
        unit->heroAbillity->maxHP = e.max;
        unit->isDying = e.dying;
        list.push_back(unit->heroAbillity);
    }
    // The empty entry goes in at index 3, between Zero and Low, and must still be there after the
    // sort. The living then fill the slots 0, 2, 4, 5, 6 and 7 from the lowest ratio up.
    list.insert(list.begin() + 3, engine::Ref<HeroAbillity>());  // a unit gone meanwhile
    std::vector<std::size_t> slots;
    PassiveEffectHeal::Living living;
    PassiveEffectHeal::SortByHPRatio(list, slots, living);
    std::vector<std::string> order;
    for (const auto& u : list) order.push_back(u ? u->unitKeyString : "-");
    EXPECT_EQ((std::vector<std::string>{"Lowest", "Dead", "Low", "-", "HalfA", "HalfB", "Full", "Zero"}), order);
}

TEST_F(TimedPassiveTest, TheMedicHealsTheMostWoundedAndADeadEntryUsesUpAHeal) {
    ASSERT_NE(nullptr, Wearing("ItemMedic", {{"value1", 2}, {"value4", 8}, {"perlevel1", 60}}));
    // The hero is on the list already; clearing it and adding the hero last puts Dead at index 0,
    // the place this case depends on.
    board->playerHeroList.clear();
    HeroStateControl* dead = Ally("Dead", 2.0f);
    HeroStateControl* low = Ally("Low", 4.0f);
    HeroStateControl* mid = Ally("Mid", 6.0f);
    board->AddToList(src->heroAbillity.get(), true);
    // The medic makes no pass without a target, so the wearer is given one that will not disturb
    // anybody's HP.
    src->target = StandingFoe(15.0f)->gameObject();
    dead->isDying = true;
    const long long max = static_cast<long long>(low->heroAbillity->GetHealth());
    // With equal max HP the ratios are 0.1 for Low, 0.2 for the wearer and 0.5 for Mid, so the
    // sorted list reads Dead, Low, Hero, Mid. The two heals go to the first two places, which
    // leaves the wearer without one although it is the second most wounded.
    low->heroAbillity->curHP = max / 10;
    mid->heroAbillity->curHP = max / 2;
    src->heroAbillity->curHP = max / 5;
    world.RunFor(7.9f);
    EXPECT_EQ(max / 10, HP(low));
    world.RunFor(0.2f);
    // Sorted: the dead entry keeps index 0 and uses up one of the two heals.
    EXPECT_EQ(max / 10 + 60, HP(low));
    EXPECT_EQ(max / 5, HP(src));
    EXPECT_EQ(max / 2, HP(mid));
    EXPECT_EQ(1, Under(low, "BuffNormal"));
    EXPECT_EQ(0, Under(dead, "BuffNormal"));
    // The pass sorts the board's own list and not a copy, so whatever reads the board afterwards
    // meets the new order.
    EXPECT_EQ(dead->heroAbillity.get(), board->playerHeroList[0].get());
    EXPECT_EQ(low->heroAbillity.get(), board->playerHeroList[1].get()) << "the list stays in its sorted order";
}

TEST_F(TimedPassiveTest, TheMedicWaitsWithoutATargetAndGoesOnOutsidePlay) {
    ASSERT_NE(nullptr, Wearing("ItemMedic", {{"value1", 1}, {"value4", 4}, {"perlevel1", 60}}));
    src->target = nullptr;
    src->heroAbillity->curHP = 100;
    // The first pass would be due at 4 s; at 6 s it is still held back by the missing target.
    world.RunFor(6.0f);
    EXPECT_EQ(100, HP(src)) << "no target: it waits";
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;  // units stand; the medic goes on
    // At 40 the enemy is far off, but the medic asks only that a target is set. It looks again
    // within a second, so 1.1 s is enough for one heal of 60, from 100 to 160.
    src->target = Enemy("Foe", 40.0f)->gameObject();
    world.RunFor(1.1f);
    EXPECT_EQ(160, HP(src));
}
