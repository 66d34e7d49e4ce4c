#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/game/combat/LifeFixture.h"

namespace {

class BuffManagerTest : public LifeFixture {
protected:
    static float Timed(const HeroAbillity* unit, UnitStatsType stat) {
        return unit->stateCalulated.statsBuffDic[UnitStatsCalulated::Index(stat)];
    }
    static engine::GameObject* IconRoot(HeroStateControl* state) { return state->buffManager->buffIconRoot.get(); }
    // Icons showing under the unit's bar (an ended buff's icon stays there, hidden, for the next).
    static int VisibleIcons(HeroStateControl* state) {
        const engine::Transform& root = IconRoot(state)->transform();
        int shown = 0;
        for (int i = 0; i < root.childCount(); ++i) shown += root.GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
};

}  // namespace

TEST_F(BuffManagerTest, StatBuffsLastTheirScaledTimeAndRefreshSetTheStatWhileTheAmountAddsUp) {
    HeroStateControl* state = Body("U", true, 0);
    HeroAbillity* unit = state->heroAbillity.get();
    BuffManager* buffs = state->buffManager.get();
    SetBase(unit, UnitStatsType::BuffTime, 50);

    EXPECT_EQ(0, buffs->AddStatsBuff("Haste", 2, UnitStatsType::AttackSpeed, 20, 1, true, false, false, nullptr));
    const Buff& haste = buffs->buffs.at("Haste");
    EXPECT_FLOAT_EQ(3.0f, haste.Duration);  // 2 s × (1 + 50 %)
    EXPECT_EQ(Buff::BuffType::BuffStats, haste.buffType);
    EXPECT_FLOAT_EQ(20.0f, Timed(unit, UnitStatsType::AttackSpeed));

    world.RunFor(1.0f);
    buffs->AddStatsBuff("Haste", 2, UnitStatsType::AttackSpeed, 25, 1, true, false, false, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::time, buffs->buffs.at("Haste").StartTime);
    EXPECT_FLOAT_EQ(45.0f, buffs->buffs.at("Haste").value2);  // the recorded amount adds up
    EXPECT_FLOAT_EQ(2.0f, buffs->buffs.at("Haste").value3);
    EXPECT_FLOAT_EQ(25.0f, Timed(unit, UnitStatsType::AttackSpeed));  // the stat takes the new amount
    EXPECT_EQ(1, VisibleIcons(state));                                   // still one icon

    // A stat rebuild while the buff runs keeps it.
    unit->UpdateStats();
    EXPECT_FLOAT_EQ(25.0f, Timed(unit, UnitStatsType::AttackSpeed));

    // TranTime stretches a transformation instead.
    SetBase(unit, UnitStatsType::TranTime, 100);
    buffs->AddStatsBuff("Form", 2, UnitStatsType::Damage, 5, 0, false, false, true, nullptr);
    EXPECT_FLOAT_EQ(4.0f, buffs->buffs.at("Form").Duration);

    world.RunFor(3.2f);
    EXPECT_FALSE(buffs->buffs.contains("Haste"));
    EXPECT_FLOAT_EQ(0.0f, Timed(unit, UnitStatsType::AttackSpeed));
    EXPECT_EQ(0, VisibleIcons(state));
}

TEST_F(BuffManagerTest, TwoBuffsOnOneStatReplaceEachOtherAndEitherExpiryClearsIt) {
    HeroStateControl* state = Body("U", true, 0);
    HeroAbillity* unit = state->heroAbillity.get();
    BuffManager* buffs = state->buffManager.get();
    buffs->AddStatsBuff("First", 1, UnitStatsType::AttackSpeed, 20, 0, false, false, false, nullptr);
    buffs->AddStatsBuff("Second", 5, UnitStatsType::AttackSpeed, 30, 0, false, false, false, nullptr);
    EXPECT_FLOAT_EQ(30.0f, Timed(unit, UnitStatsType::AttackSpeed));
    world.RunFor(1.6f);
    EXPECT_FALSE(buffs->buffs.contains("First"));
    EXPECT_TRUE(buffs->buffs.contains("Second"));
    EXPECT_FLOAT_EQ(0.0f, Timed(unit, UnitStatsType::AttackSpeed));
}

TEST_F(BuffManagerTest, DamageOverTimeBuffsStretchByPoisonTimeAndRefreshOnlyWithAnIcon) {
    HeroStateControl* state = Body("U", false, 0);
    BuffManager* buffs = state->buffManager.get();
    SetBase(state->heroAbillity.get(), UnitStatsType::PSNTime, 50);
    state->heroAbillity->curHP = 100000;  // the ticks hurt: it must outlive them

    buffs->AddDotBuff("Slow", 3, 10, 30, 1, true, false, true, nullptr);
    EXPECT_FLOAT_EQ(4.5f, buffs->buffs.at("Slow").Duration);
    EXPECT_EQ(Buff::BuffType::BuffDot, buffs->buffs.at("Slow").buffType);
    EXPECT_EQ(std::make_pair(4.5f - buffs->buffs.at("Slow").StartTime, 30.0f), buffs->IsSlow());

    world.RunFor(1.0f);
    buffs->AddDotBuff("Slow", 3, 7, 40, 2, true, false, true, nullptr);  // reset: replaced
    const Buff& slow = buffs->buffs.at("Slow");
    EXPECT_EQ(engine::BigInteger(7), slow.value1);
    EXPECT_FLOAT_EQ(40.0f, slow.value2);
    EXPECT_FLOAT_EQ(2.0f, slow.value3);
    buffs->AddDotBuff("Slow", 3, 8, 5, 1, true, false, false, nullptr);  // no reset: added
    EXPECT_EQ(engine::BigInteger(8), buffs->buffs.at("Slow").value1);
    EXPECT_FLOAT_EQ(45.0f, buffs->buffs.at("Slow").value2);

    // Without an icon a second add of the same name changes nothing.
    buffs->AddDotBuff("Mark", 3, 10, 30, 0, false, false, true, nullptr);
    const float started = buffs->buffs.at("Mark").StartTime;
    world.RunFor(1.0f);
    EXPECT_EQ(0, buffs->AddDotBuff("Mark", 3, 99, 99, 99, false, false, true, nullptr));
    EXPECT_FLOAT_EQ(started, buffs->buffs.at("Mark").StartTime);
    EXPECT_FLOAT_EQ(30.0f, buffs->buffs.at("Mark").value2);

    // 4.5 s after its last refresh the slow is gone.
    world.RunFor(3.3f);
    EXPECT_TRUE(buffs->buffs.contains("Slow"));
    world.RunFor(0.8f);
    EXPECT_FALSE(buffs->buffs.contains("Slow"));
}

TEST_F(BuffManagerTest, IconsShowTheGivenPictureOrTheCardsAndHideTheirCount) {
    HeroStateControl* state = Body("U", true, 0);
    BuffManager* buffs = state->buffManager.get();
    const engine::Sprite* forced = engine::Sprite::Get("UI/LevelUp");
    buffs->AddStatsBuff("Haste", 5, UnitStatsType::AttackSpeed, 20, 0, true, false, false, forced);
    engine::GameObject* icon = buffs->buffs.at("Haste").buffIcon.get();
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(IconRoot(state), icon->transform().parent()->gameObject());
    EXPECT_EQ(forced, icon->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite);
    EXPECT_FALSE(icon->transform().GetChild(1)->gameObject()->activeSelf());
    // Without a forced picture the card's own (none for an unknown card).
    buffs->AddDotBuff("Burn", 3, 1, 1, 0, true, false, true, nullptr);
    engine::GameObject* burn = buffs->buffs.at("Burn").buffIcon.get();
    ASSERT_NE(nullptr, burn);
    EXPECT_EQ(cardManager->GetImage("Burn"),
              burn->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite);

    buffs->RemoveBuff("Haste");
    buffs->RemoveBuff("Nothing");  // absent: no change
    EXPECT_FALSE(buffs->buffs.contains("Haste"));
    EXPECT_EQ(1, static_cast<int>(buffs->buffs.size()));
}

// A unit's buffs come and go all battle: an ended buff's icon is hidden and shown again by
// the next buff with an icon (after the running ones, with the new picture), its entry's place
// goes to the next new buff, and nothing of the ended buff carries over.
TEST_F(BuffManagerTest, EndedBuffsHandTheirIconAndEntryToTheNextWithNothingCarriedOver) {
    HeroStateControl* state = Body("U", true, 0);
    HeroAbillity* unit = state->heroAbillity.get();
    BuffManager* buffs = state->buffManager.get();
    const engine::Sprite* forced = engine::Sprite::Get("UI/LevelUp");
    buffs->AddDotBuff("Passive_Rogue", 1, 50, 7, 3, true, false, true, forced);
    buffs->AddStatsBuff("Haste", 100, UnitStatsType::AttackSpeed, 20, 0, true, false, false, nullptr);
    buffs->AddStatsBuff("Mark", 100, UnitStatsType::Damage, 5, 0, false, false, false, nullptr);
    engine::GameObject* poisonIcon = buffs->buffs.at("Passive_Rogue").buffIcon.get();
    engine::GameObject* hasteIcon = buffs->buffs.at("Haste").buffIcon.get();
    ASSERT_NE(nullptr, poisonIcon);
    state->heroAbillity->curHP = 100000;  // the poison's ticks hurt

    world.RunFor(1.6f);
    ASSERT_FALSE(buffs->buffs.contains("Passive_Rogue"));
    EXPECT_FALSE(poisonIcon->activeSelf()) << "hidden, kept for the next";
    EXPECT_EQ(1, VisibleIcons(state));

    buffs->AddStatsBuff("Active_ElfDemonHunter", 5, UnitStatsType::DamageAdd, 30, 0, true, false, false, nullptr);
    const Buff& next = buffs->buffs.at("Active_ElfDemonHunter");
    EXPECT_EQ(poisonIcon, next.buffIcon.get()) << "the hidden icon comes back";
    EXPECT_TRUE(poisonIcon->activeSelf());
    EXPECT_EQ(IconRoot(state)->transform().childCount() - 1, poisonIcon->transform().GetSiblingIndex())
        << "after the running buffs' icons";
    EXPECT_EQ(cardManager->GetImage("Active_ElfDemonHunter"),
              poisonIcon->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite);
    EXPECT_EQ(2, VisibleIcons(state));
    EXPECT_EQ(2, IconRoot(state)->transform().childCount()) << "no icon made";
    // The entry: the new name, its own values, listed after the running ones.
    EXPECT_EQ("Active_ElfDemonHunter", next.Name);
    EXPECT_EQ(Buff::BuffType::BuffStats, next.buffType);
    EXPECT_EQ(UnitStatsType::DamageAdd, next.statsType);
    EXPECT_EQ(engine::BigInteger(0), next.value1);
    EXPECT_FLOAT_EQ(30.0f, next.value2);
    EXPECT_FLOAT_EQ(0.0f, next.value3);
    EXPECT_FLOAT_EQ(5.0f, next.Duration);
    std::string order;
    for (const auto& [name, buff] : buffs->buffs) order += name + " ";
    EXPECT_EQ("Haste Mark Active_ElfDemonHunter ", order);
    EXPECT_FLOAT_EQ(30.0f, Timed(unit, UnitStatsType::DamageAdd));

    // A removed buff's icon too; a buff without an icon leaves it hidden.
    buffs->RemoveBuff("Haste");
    EXPECT_FALSE(hasteIcon->activeSelf());
    buffs->AddStatsBuff("Quiet", 5, UnitStatsType::Damage, 1, 0, false, false, false, nullptr);
    EXPECT_FALSE(hasteIcon->activeSelf());
    EXPECT_EQ(nullptr, buffs->buffs.at("Quiet").buffIcon.get());

    // A second battle start hides every icon; the buffs still listed show none.
    state->GameStart();
    EXPECT_EQ(0, VisibleIcons(state));
    EXPECT_EQ(nullptr, buffs->buffs.at("Active_ElfDemonHunter").buffIcon.get());
    buffs->AddStatsBuff("Haste", 5, UnitStatsType::AttackSpeed, 20, 0, true, false, false, nullptr);
    buffs->AddStatsBuff("Burn2", 5, UnitStatsType::Damage, 20, 0, true, false, false, nullptr);
    EXPECT_EQ(2, VisibleIcons(state));
    EXPECT_EQ(2, IconRoot(state)->transform().childCount());
}

TEST_F(BuffManagerTest, QueriesAnswerTheAmountAndZeroWithoutTheBuff) {
    HeroStateControl* state = Body("U", true, 0);
    BuffManager* buffs = state->buffManager.get();
    EXPECT_EQ(std::make_pair(0.0f, 0.0f), buffs->IsBurn());
    EXPECT_EQ(std::make_pair(0.0f, 0.0f), buffs->IsPoison());
    EXPECT_FALSE(buffs->IsOrcBlood());
    buffs->AddDotBuff("Passive_Rogue", 3, 1, 7, 0, true, false, true, nullptr);
    buffs->AddDotBuff("Active_SkeletonWarrior", 3, 1, 9, 0, true, false, true, nullptr);
    buffs->AddDotBuff("Burn", 3, 1, 30, 0, true, false, true, nullptr);
    buffs->AddStatsBuff("Active_Orc", 3, UnitStatsType::Damage, 4, 0, false, false, false, nullptr);
    EXPECT_FLOAT_EQ(9.0f, buffs->IsPoison().second);  // the skeleton's poison is asked for before the rogue's
    EXPECT_FLOAT_EQ(30.0f, buffs->IsBurn().second);
    EXPECT_FLOAT_EQ(4.0f, buffs->IsBuffName("Active_Orc").second);
    EXPECT_TRUE(buffs->IsOrcBlood());
}

// A bar without a "Debuff" row: no icon root, so no buffs, and one log line however often asked.
TEST_F(BuffManagerTest, AUnitWithoutAnIconPlaceTakesNoBuffs) {
    bars->overlayhp = BarTemplate(false);
    HeroStateControl* state = Body("U", true, 0);
    BuffManager* buffs = state->buffManager.get();
    EXPECT_EQ(nullptr, buffs->buffIconRoot.get());
    EXPECT_EQ(0, buffs->AddStatsBuff("Haste", 5, UnitStatsType::AttackSpeed, 20, 0, true, false, false, nullptr));
    EXPECT_EQ(0, buffs->AddDotBuff("Burn", 3, 1, 1, 0, true, false, true, nullptr));
    EXPECT_TRUE(buffs->buffs.empty());
    EXPECT_FLOAT_EQ(0.0f, Timed(state->heroAbillity.get(), UnitStatsType::AttackSpeed));
    int lines = 0;
    for (const auto& line : world.log().lines()) lines += line.text.find("takes no buffs") != std::string::npos;
    EXPECT_EQ(1, lines);
}

// A unit that dies while a buff runs and is revived later still sees that buff run out.
TEST_F(BuffManagerTest, ARevivedUnitsBuffsStillExpire) {
    HeroStateControl* state = Body("U", true, 0);
    BuffManager* buffs = state->buffManager.get();
    buffs->AddStatsBuff("Haste", 2, UnitStatsType::AttackSpeed, 20, 0, false, false, false, nullptr);
    world.RunFor(0.6f);
    state->isDying = true;
    world.RunFor(2.0f);
    EXPECT_TRUE(buffs->buffs.contains("Haste"));  // nothing runs out while dying
    state->isDying = false;
    world.RunFor(0.6f);
    EXPECT_FALSE(buffs->buffs.contains("Haste"));
}

// A second battle start keeps the unit's one buff manager and clears the timed stat layer.
TEST_F(BuffManagerTest, ASecondBattleStartReusesTheBuffManager) {
    HeroStateControl* state = Body("U", true, 0);
    BuffManager* first = state->buffManager.get();
    first->AddStatsBuff("Haste", 100, UnitStatsType::AttackSpeed, 20, 0, false, false, false, nullptr);
    state->GameStart();
    EXPECT_EQ(first, state->buffManager.get());
    EXPECT_EQ(1, static_cast<int>(state->gameObject()->GetComponents<BuffManager>().size()));
    EXPECT_FLOAT_EQ(0.0f, Timed(state->heroAbillity.get(), UnitStatsType::AttackSpeed));
}

TEST_F(BuffManagerTest, ThunderStrikesOnEveryCallAfterTheGeneralCount) {
    general.dataArray.push_back(Float("Thunder", 0.0f, 2));
    HeroStateControl* state = Body("U", true, 0);
    HeroBuffAbillity* procs = state->heroBuffAbillity.get();
    std::string strikes;
    for (int i = 0; i < 9; ++i) strikes += procs->ThunderCount() ? 'T' : '.';
    EXPECT_EQ("..T..T..T", strikes);
}

TEST_F(BuffManagerTest, MarkersSitOnTheUnitAtTheirScale) {
    struct Case {
        std::string what;
        bool isPlayer;
        EnemyType type;
        float scale;
    };
    const Case cases[] = {{"player unit", true, EnemyType::NORMAL, 1.3f},
                          {"ordinary enemy", false, EnemyType::NORMAL, 1.3f},
                          {"stage boss", false, EnemyType::STAGEBOSS, 5.0f},
                          {"epic enemy", false, EnemyType::EPIC, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroStateControl* state = Body("U", c.isPlayer, 4);
        state->enemyType = c.type;
        HeroBuffAbillity* procs = state->heroBuffAbillity.get();
        procs->ActiveFrozenEffect(true, 1.0f);
        engine::GameObject* frozen = procs->frozenObjectInstance.get();
        ASSERT_NE(nullptr, frozen);
        EXPECT_EQ(&state->transform(), frozen->transform().parent());
        EXPECT_EQ(engine::Vector3(c.scale, c.scale, c.scale), frozen->transform().localScale());
        EXPECT_EQ(engine::Vector3(0, 0, 0), frozen->transform().localPosition());
    }

    HeroStateControl* state = Body("U", true, 0);
    HeroBuffAbillity* procs = state->heroBuffAbillity.get();
    procs->ActiveStunEffect(true);
    ASSERT_NE(nullptr, procs->stunObjectInstance.get());
    EXPECT_EQ(engine::Vector3(0, 1.5f, 0), procs->stunObjectInstance->transform().localPosition());
    procs->stunEffectPosCustom = true;
    procs->stunEffectPos = engine::Vector3(0, 3, 0);
    procs->ActiveStunEffect(true);  // replaces the marker
    EXPECT_EQ(engine::Vector3(0, 3, 0), procs->stunObjectInstance->transform().localPosition());
    world.Step();
    engine::GameObject* stun = procs->stunObjectInstance.get();
    int markers = 0;
    for (int i = 0; i < state->transform().childCount(); ++i) {
        markers += state->transform().GetChild(i)->gameObject()->name == "StunEffect" ? 1 : 0;
    }
    EXPECT_EQ(1, markers);
    // The stun's end hides the marker; the next stun shows the same one again.
    procs->ActiveStunEffect(false);
    world.Step();
    EXPECT_EQ(nullptr, procs->stunObjectInstance.get());
    ASSERT_NE(nullptr, state->transform().Find("StunEffect"));
    EXPECT_FALSE(state->transform().Find("StunEffect")->gameObject()->activeSelf());
    procs->ActiveStunEffect(true);
    EXPECT_EQ(stun, procs->stunObjectInstance.get());
    EXPECT_TRUE(stun->activeSelf());
    EXPECT_EQ(engine::Vector3(0, 3, 0), stun->transform().localPosition());
    procs->ActiveStunEffect(false);

    // A freeze marker goes by itself after its time.
    procs->ActiveFrozenEffect(true, 0.5f);
    world.RunFor(0.4f);
    EXPECT_NE(nullptr, procs->frozenObjectInstance.get());
    world.RunFor(0.2f);
    EXPECT_EQ(nullptr, procs->frozenObjectInstance.get());
    // The next freeze shows the hidden marker again, at the unit's scale (not grown), and a
    // freeze renewed before its end keeps it for the new time.
    engine::Transform* hidden = state->transform().Find("FrozenEffect");
    ASSERT_NE(nullptr, hidden);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    procs->ActiveFrozenEffect(true, 0.5f);
    EXPECT_EQ(hidden->gameObject(), procs->frozenObjectInstance.get());
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(engine::Vector3(1.3f, 1.3f, 1.3f), hidden->localScale());
    world.RunFor(0.4f);
    procs->ActiveFrozenEffect(true, 0.5f);
    world.RunFor(0.3f);
    EXPECT_EQ(hidden->gameObject(), procs->frozenObjectInstance.get()) << "the first time's end does not hide it";
    world.RunFor(0.3f);
    EXPECT_EQ(nullptr, procs->frozenObjectInstance.get());
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}
