/*
 * Two probe effects write their fields into a shared list of strings the moment they start, and
 * one test compares that list with the exact text expected from each way of spawning an effect.
 * The fixture registers the probes under test class names, adds card rows that lead to them, then
 * builds a hero and starts its battle. The passive probe therefore reports during setup, before
 * the test body runs. The body checks and clears that entry, then triggers the other three
 * spawners one after another, running frames after each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroShootObj.h"
#include "game/foundation/SaveManager.h"
#include "game/scenes/EffectTemplates.h"
#include "game/skills/EffectClassRegistry.h"
#include "tests/game/combat/LifeFixture.h"

using engine::GameObject;

namespace {

// What an effect saw when it started: the spawner's fields must be set by then.
std::vector<std::string> seen;

// One line per start, so a field set too late shows up in the text: a hero with the level 4 card
// gives "Active_Spawn | Hero | Active_Spawn | Active_Spawn lv 4". A null source or row is written
// out as words instead of being dereferenced.
std::string Seen(const std::string& skill, const HeroAbillity* src, const CardData* row, const CardInfo& info) {
    return skill + " | " + (src ? src->unitName : std::string("no source")) + " | " +
           (row ? row->cardname : std::string("no row")) + " | " + info.cardName + " lv " +
           std::to_string(info.cardLv);
}

class SpawnProbe : public ActiveEffect {
public:
    void ActiveEffectAtStart() override { seen.push_back(Seen(skillName, srcUnit.get(), cardData, cardInfo)); }

protected:
    bool ActsWithoutSource() const override { return true; }  // so the in-run pick's start shows too
};

class PassiveProbe : public PassiveEffect {
public:
    void OnGameStart() override { seen.push_back(Seen(skillName, srcUnit.get(), cardData, cardInfo)); }
};

class EffectSpawnersTest : public LifeFixture {
protected:
    HeroStateControl* hero = nullptr;
    // A member and not a local of SetUp, because the AnimManager keeps a pointer to it that is
    // still used in the test body.
    Effect effectTable;

    void SetUp() override {
        LifeFixture::SetUp();
        // The static initialiser runs once per process, however many tests use the fixture.
        static const bool registered = [] {
            EffectClassRegistry::RegisterAll();
            EffectClassRegistry::Register<SpawnProbe>("TestSpawnProbe");
            EffectClassRegistry::Register<PassiveProbe>("TestPassiveProbe");
            EffectTemplates::RegisterText(R"({"templates": {
                "Effect/TestSpawnProbe": {"effect": {"class": "TestSpawnProbe"}},
                "Effect/TestPassiveProbe": {"effect": {"class": "TestPassiveProbe"}}}})",
                                          "test");
            return true;
        }();
        (void)registered;
        seen.clear();
        // The order matters: the lines after the loop find the rows by position, Pick_Spawn as the
        // last and Passive_Spawn as the one before it.
        for (const char* name : {"Active_Spawn", "Passive_Spawn", "Pick_Spawn"}) {
            CardData row;
            row.key = "Card" + std::to_string(9300 + cards.Count());
            row.cardname = name;
            row.cardgroup = "PlayerCard";
            cards.dataArray.push_back(row);
        }
        cards.dataArray.back().valueway = "ActiveEffect";
        // The pick's row names another skill than its own card, so the test can tell the skill
        // name from the card name.
        cards.dataArray.back().valuestring = "Active_Spawn";
        cards.dataArray[cards.dataArray.size() - 2].valueway = "PassiveEffect";
        cards.dataArray[cards.dataArray.size() - 2].valuestring = "TestPassiveProbe";
        cards.dataArray[cards.dataArray.size() - 2].valuestring2 = "Hero";
        ownedCards = {CardInfo{"Active_Spawn", "PlayerCard", 1, 0, 1}, CardInfo{"Passive_Spawn", "PlayerCard", 2, 0, 1}};
        cardManager->SetCurCardDataItem(ownedCards);
        // The same card is held at level 1 above and equipped at level 4 here; the expected "lv 4"
        // shows which of the two the spawners hand on.
        save->equippedInfo.skillCardList = {CardInfo{"Active_Spawn", "ActiveSkill", 4, 0, 2}};

        auto* anims = GameObject::Create("anims")->AddComponent<AnimManager>();
        EffectData row;
        row.name = "Active_Spawn";
        row.effectstring = "Effect/TestSpawnProbe";
        row.genshooteffecttype = GenShootEffectType::Center;
        effectTable.dataArray.push_back(row);
        anims->effectData = &effectTable;
        EffectObject record;
        record.effect = engine::Resources::Load("Effect/TestSpawnProbe");
        anims->effectDic["Active_Spawn"] = record;

        // The hero comes last, since starting it sets off the passives, which need the rows and
        // held cards already in place.
        hero = Body("Hero", true, 0.0f, 1.0f, false);
        GameObject* model = GameObject::Create("Model", &hero->transform());
        // Inactive while it is assembled, so that both components are present when the model
        // becomes active.
        model->SetActive(false);
        model->AddComponent<engine::Animator>();
        model->AddComponent<AnimationContol>();
        model->SetActive(true);
        hero->StartInit();
        hero->GameStart();
    }
};

}  // namespace

// Each spawner of an effect that exists sets its fields in the step that makes the effect, so
// the effect's start sees them: the shot's impact, the skill fired without an animation, the
// in-run pick (no source) and the battle start's passives.
TEST_F(EffectSpawnersTest, EverySpawnerSetsItsFieldsBeforeTheStart) {
    EXPECT_EQ((std::vector<std::string>{"Passive_Spawn | Hero | Passive_Spawn | Passive_Spawn lv 2"}), seen)
        << "the battle start";
    // Drops the passive's entry, leaving the final comparison with the three later spawns only.
    seen.clear();

    engine::Resources::Register("Test/SpawnShot", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Shot", parent);
        go->AddComponent<HeroShootObj>();
        return go;
    });
    auto* shot = EffectPool::Get()->Spawn(engine::Resources::Load("Test/SpawnShot"), {}).get()->GetComponent<HeroShootObj>();
    shot->type = HeroShootObj::_Type::Effect;
    shot->effectHit = engine::Resources::Load("Effect/TestSpawnProbe");
    AttackInfoHandle info = AttackInfo::Create(engine::BigInteger(1), 0.0f, 0.0f, 0.0f);
    info->srcUnit = hero;
    info->skillName = "Active_Spawn";
    shot->InitShoot(info);
    // Called directly, so the impact does not depend on the shot's flight or on a collision.
    shot->Hit(engine::Vector3(1, 0, 0));
    world.RunFrames(2);

    hero->heroBuffAbillity->GenSkillEffect("Active_Spawn");
    world.RunFrames(2);

    cardManager->ActiveCardEffect(CardInfo{"Pick_Spawn", "PlayerCard", 3, 0, 1});
    world.RunFrames(2);

    // The whole list is compared, so a missing, doubled or reordered start fails too. In the last
    // entry the skill comes from the row's valuestring, while the name and level 3 come from the
    // CardInfo passed in.
    EXPECT_EQ((std::vector<std::string>{"Active_Spawn | Hero | Active_Spawn | Active_Spawn lv 4",
                                        "Active_Spawn | Hero | Active_Spawn | Active_Spawn lv 4",
                                        "Active_Spawn | no source | Pick_Spawn | Pick_Spawn lv 3"}),
              seen);
}
