/*
 * Checks how a passive effect reads its card data, starts and stops, using a subclass that counts
 * its reads and its coroutine ticks. Each test puts rows in the card table where it needs them,
 * spawns effects with their name and unit set, then either calls Init directly or steps the world
 * so that the engine starts them. Rows and held cards must be in place before that read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/co/Co.h"
#include "engine/co/WaitForSeconds.h"
#include "game/skills/PassiveEffect.h"
#include "tests/game/combat/StatFixture.h"

namespace {

// A passive that counts its reads and, once started for a battle, ticks every 0.1 s.
class CountingPassive : public PassiveEffect {
public:
    int inits = 0;
    int ticks = 0;
    // Counts the call, then runs the base read, so the fields are filled as for a real passive.
    void Init() override {
        ++inits;
        PassiveEffect::Init();
    }
    void OnGameStart() override { StartCoroutine(Loop()); }

private:
    // Ticks once at once, then after each wait. The loop has no exit of its own, so it ends only
    // when stopped from outside.
    engine::Co Loop() {
        while (true) {
            ++ticks;
            co_await engine::WaitForSeconds(0.1f);
        }
    }
};

class PassiveEffectTest : public StatFixture {
protected:
    HeroAbillity* owner = nullptr;

    void SetUp() override {
        StatFixture::SetUp();
        owner = Unit("Owner", true);
    }

    void Row(const std::string& name, float value1, float perlevel1) {
        CardData row;
        // The table's size grows with each push, so every row added here gets a different key.
        row.key = "Card" + std::to_string(7000 + cards.Count());
        row.cardname = name;
        row.cardgroup = "PlayerCard";
        row.valueway = "PassiveEffect";
        row.value1 = value1;
        row.perlevel1 = perlevel1;
        cards.dataArray.push_back(row);
    }

    // An effect as the battle start makes one: fields set before the engine starts it.
    CountingPassive* Spawn(const std::string& skillName, HeroAbillity* src) {
        auto* effect = engine::GameObject::Create(skillName)->AddComponent<CountingPassive>();
        effect->skillName = skillName;
        effect->srcUnit = src;
        return effect;
    }
};

}  // namespace

TEST_F(PassiveEffectTest, InitReadsTheRowTheHeldCardAndTheThreeUpgradeCards) {
    Row("Passive_Test", 1, 0);
    Row("Passive_Test_1", 5, 2);
    Row("Passive_Test_2", 4, 3);  // not held: its row's value1 still counts
    ownedCards = {CardInfo{"Passive_Test", "PlayerCard", 2, 0, 1}, CardInfo{"Passive_Test_1", "PlayerCard", 2, 0, 1}};
    cardManager->SetCurCardDataItem(ownedCards);

    CountingPassive* held = Spawn("Passive_Test", owner);
    held->Init();
    ASSERT_NE(nullptr, held->cardData);
    EXPECT_EQ("Passive_Test", held->cardData->cardname);
    EXPECT_EQ(2, held->cardInfo.cardLv);
    EXPECT_EQ("Passive_Test_1", held->cardInfo1.cardName);
    EXPECT_EQ(2, held->cardInfo1.cardLv);
    EXPECT_EQ("", held->cardInfo2.cardName);
    EXPECT_EQ(0, held->cardInfo3.cardLv);
    // Row value plus held level times the per-level value: 5 + 2 * 2 = 9. The second card is at
    // level 0, so 4 + 0 * 3 = 4.
    EXPECT_FLOAT_EQ(9.0f, held->cardValue1);
    EXPECT_FLOAT_EQ(4.0f, held->cardValue2);
    EXPECT_FLOAT_EQ(-1.0f, held->cardValue3) << "no row";
    // The same value as a percentage on top of one: 1 + 9 / 100 = 1.09. A missing row gives -1
    // here too, not 1 + -1 / 100.
    EXPECT_FLOAT_EQ(1.09f, held->cardPerValue1);
    EXPECT_FLOAT_EQ(1.04f, held->cardPerValue2);
    EXPECT_FLOAT_EQ(-1.0f, held->cardPerValue3);
    EXPECT_TRUE(held->isInit);

    // An item card's own record (its level) is kept.
    CountingPassive* item = Spawn("Passive_Test", owner);
    // Level 5 differs from the held card's 2, so an overwritten record would show.
    item->cardInfo = CardInfo{"Passive_Test", "ItemCard", 5, 0, 1};
    item->Init();
    EXPECT_EQ(5, item->cardInfo.cardLv);
    EXPECT_EQ("ItemCard", item->cardInfo.cardType);

    // No card name: no upgrade cards are read; an unheld card gives the empty record.
    for (const char* name : {"", "null"}) {
        CountingPassive* unnamed = Spawn(name, owner);
        unnamed->Init();
        EXPECT_EQ(nullptr, unnamed->cardData) << name;
        EXPECT_EQ(0, unnamed->cardInfo.cardLv) << name;
        EXPECT_FLOAT_EQ(0.0f, unnamed->cardValue1) << name;
        EXPECT_FLOAT_EQ(0.0f, unnamed->cardPerValue3) << name;
        EXPECT_TRUE(unnamed->isInit) << name;
    }
}

TEST_F(PassiveEffectTest, WithoutItsUnitTheEffectGoesAndAStartReadsOnlyOnce) {
    Row("Passive_Test", 1, 0);
    // Held by Ref because the object is destroyed during the steps; a raw pointer would dangle at
    // the check.
    engine::Ref<CountingPassive> orphan = Spawn("Passive_Test", nullptr);
    CountingPassive* early = Spawn("Passive_Test", owner);
    early->Init();  // the battle start already read it
    CountingPassive* late = Spawn("Passive_Test", owner);
    world.Step();
    world.Step();
    EXPECT_EQ(nullptr, orphan.get()) << "no unit: destroyed when it starts";
    EXPECT_EQ(1, early->inits);
    EXPECT_EQ(1, late->inits);
    EXPECT_TRUE(late->isInit);
    ASSERT_NE(nullptr, late->cardData);
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(PassiveEffectTest, TheEndOfTheGameStopsTheEffectsSequences) {
    CountingPassive* effect = Spawn("Passive_Test", owner);
    world.Step();
    effect->OnGameStart();
    world.RunFor(0.35f);
    const int ticks = effect->ticks;
    // Ticks fall near 0, 0.1, 0.2 and 0.3 s; asking for three leaves room for frame rounding.
    EXPECT_GE(ticks, 3);
    effect->OnEndGame();
    world.RunFor(0.5f);
    // A loop still running would have added several ticks in the 0.5 s.
    EXPECT_EQ(ticks, effect->ticks);
}
