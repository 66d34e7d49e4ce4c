#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/CharactorManager.h"
#include "game/run/BattleDump.h"
#include "game/scenes/GameLayers.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/ActiveManager.h"
#include "tests/game/combat/LifeFixture.h"

// The skill buttons: binding each equipped active skill to its hero on the field, the
// cooldown on the slider, and the tap through the hero's skill trigger.
namespace {

class SkillButtons : public LifeFixture {
protected:
    AnimManager* registry = nullptr;
    CharactorManager* field = nullptr;
    ActiveManager* manager = nullptr;
    HeroStateControl* heroA = nullptr;
    HeroStateControl* victim = nullptr;
    int hits = 0;  // skill hits that reached the victim

    // A button as the battle layout makes one: a first child with `images` pictures, a slider.
    static ActiveManager::ActiveSkillInfo Button(int i, int images = 3) {
        auto* go = engine::GameObject::Create("BtnSkill" + std::to_string(i));
        auto* button = go->AddComponent<engine::Button>();
        engine::GameObject* icons = engine::GameObject::Create("Icons", &go->transform());
        for (int k = 0; k < images; ++k) {
            engine::GameObject::Create("Image" + std::to_string(k), &icons->transform())
                ->AddComponent<engine::Image>();
        }
        ActiveManager::ActiveSkillInfo info;
        info.activeBtn = button;
        info.activeSlider = engine::GameObject::Create("CoolDown", &go->transform())->AddComponent<engine::Slider>();
        return info;
    }

    // An equipped active skill of hero key `hero` with a base cooldown, held at level 1; its
    // record has no clip, so the trigger delivers its melee hit at once.
    void Equip(const std::string& name, const std::string& hero, float coolDown) {
        CardData row;
        row.key = "Card" + name;
        row.cardname = name;
        row.valuestring = name;
        row.valuestring2 = hero;
        row.value4 = coolDown;
        row.isactive = true;
        cards.dataArray.push_back(row);
        registry->animDic[name];
        save->equippedInfo.skillCardList.push_back(CardInfo{name, "Skill", 1, 0, 0});
        save->equippedInfo.equipedActiveList.push_back(name);
    }

    HeroStateControl* Hero(const std::string& key, float x) {
        HeroStateControl* hero = Armed(Body(key, true, x, 1.0f, false));
        world.Step();
        field->AddToList(hero->heroAbillity.get(), true);
        hero->target = victim->gameObject();
        return hero;
    }

    void SetUp() override {
        LifeFixture::SetUp();
        GameLayers::Register();
        registry = engine::GameObject::Create("anims")->AddComponent<AnimManager>();
        field = engine::GameObject::Create("field")->AddComponent<CharactorManager>();
        manager = engine::GameObject::Create("skills")->AddComponent<ActiveManager>();
        for (int i = 0; i < 3; ++i) manager->activeBtnList.push_back(Button(i));
        victim = Armed(Body("Victim", false, 1.0f, 1.0f, false));
        victim->OnEventHit.Add([this](AttackInfo&) { ++hits; });
        heroA = Hero("HeroA", 0.0f);
    }

    ActiveManager::ActiveSkillInfo& At(int i) { return manager->activeBtnList[static_cast<size_t>(i)]; }
    bool Shown(int i) { return At(i).activeBtn->gameObject()->activeSelf(); }
    bool Ready(int i) { return At(i).activeBtn->interactable; }
    void Tap(int i) { At(i).activeBtn->onClick.Invoke(); }
};

// Each equipped skill binds the next button to the last hero registered under its key,
// ready at once with the cooldown value4 × GetCoolDown; a skill whose hero is not on the
// field leaves its button without one (hidden), and the buttons past the skills are
// emptied and hidden. Outside the run modes every button is emptied.
TEST_F(SkillButtons, BindingTakesTheLastHeroOfTheKeyAndEmptiesTheRest) {
    HeroStateControl* heroA2 = Hero("HeroA", 4.0f);
    SetBase(heroA2->heroAbillity.get(), UnitStatsType::CoolDown, 25.0f);  // × 100/125
    Equip("Active_TestA", "HeroA", 10.0f);
    Equip("Active_TestGone", "HeroNotHere", 10.0f);
    const float boundAt = engine::Time::time;
    manager->InitBtn();
    world.Step();

    EXPECT_EQ(At(0).heroAbillity.get(), heroA2->heroAbillity.get());
    EXPECT_EQ(At(0).cardData->cardname, "Active_TestA");
    EXPECT_EQ(At(0).cardInfo.cardName, "Active_TestA");
    EXPECT_FLOAT_EQ(At(0).maxValue, 8.0f);
    EXPECT_FLOAT_EQ(At(0).activeSlider->maxValue(), 8.0f);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Ready(0));
    EXPECT_FLOAT_EQ(At(0).activeSlider->value(), 8.0f) << "full when ready";
    EXPECT_FLOAT_EQ(manager->skillUseTimeDic["Active_TestA"], boundAt - 8.0f);
    EXPECT_FALSE(Shown(1)) << "no hero of its key on the field";
    EXPECT_FALSE(At(1).heroAbillity);
    EXPECT_EQ(At(2).cardData, nullptr);
    EXPECT_FALSE(Shown(2));

    game->curGameMode = ZrGameManager::GAME_MODE::GAME_STATE_DUNGEON;
    manager->InitBtn();
    world.Step();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).cardData, nullptr);
        EXPECT_FLOAT_EQ(At(i).maxValue, 0.0f);
        EXPECT_FALSE(Shown(i));
    }
    Tap(0);  // no listener is left
    EXPECT_EQ(hits, 0);
}

// A counted tap starts the cooldown: the slider drops to 0 and fills with the seconds since
// the use, the button is clickable again once the cooldown has passed; a change of the
// hero's CoolDown shows at the next step.
TEST_F(SkillButtons, ATapStartsTheCooldownThatFollowsTheHerosStats) {
    Equip("Active_TestA", "HeroA", 2.0f);
    manager->InitBtn();
    world.Step();
    ASSERT_TRUE(Ready(0));
    Tap(0);
    EXPECT_EQ(hits, 1) << "the skill's hit landed";
    EXPECT_FLOAT_EQ(At(0).activeSlider->value(), 0.0f);
    EXPECT_FLOAT_EQ(manager->skillUseTimeDic["Active_TestA"], engine::Time::time);
    world.RunFor(1.0f);
    EXPECT_FALSE(Ready(0));
    EXPECT_NEAR(At(0).activeSlider->value(), 1.0f, 0.05f);

    SetBase(heroA->heroAbillity.get(), UnitStatsType::CoolDown, 100.0f);  // halves it to 1 s
    world.Step();
    EXPECT_FLOAT_EQ(At(0).maxValue, 1.0f);
    EXPECT_TRUE(Ready(0));
}

// A tap that cannot fire spends nothing: outside play, with the hero dying (the button
// keeps its look until the next step) or gone, or stunned.
TEST_F(SkillButtons, ATapThatCannotFireSpendsNoCooldown) {
    Equip("Active_TestA", "HeroA", 10.0f);
    struct Case {
        const char* what;
        void (*set)(ZrGameManager* game, HeroStateControl* hero);
        bool shownAfter;
        bool readyAfter;
    };
    const Case cases[] = {
        {"outside play", [](ZrGameManager* g, HeroStateControl*) { g->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU; },
         true, true},
        {"stunned", [](ZrGameManager*, HeroStateControl* h) { h->isStun = true; }, true, true},
        {"dying", [](ZrGameManager*, HeroStateControl* h) { h->isDying = true; }, true, false},
        {"gone", [](ZrGameManager*, HeroStateControl* h) { engine::Object::DestroyImmediate(h->gameObject()); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!heroA) heroA = Hero("HeroA", 0.0f);
        heroA->isStun = heroA->isDying = false;
        game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
        manager->InitBtn();
        world.Step();
        ASSERT_TRUE(Ready(0));
        const float last = manager->skillUseTimeDic["Active_TestA"];
        hits = 0;
        c.set(game, heroA);
        Tap(0);
        EXPECT_FLOAT_EQ(manager->skillUseTimeDic["Active_TestA"], last);
        EXPECT_EQ(hits, 0);
        game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
        world.Step();
        EXPECT_EQ(Shown(0), c.shownAfter);
        if (c.shownAfter) {
            EXPECT_EQ(Ready(0), c.readyAfter);
        }
        if (std::string(c.what) == "gone") heroA = nullptr;
    }
}

// The passive icons: one slot per held passive card, named after it, rebuilt at each
// binding. A button with fewer than three icon images sets those it has, logged once.
TEST_F(SkillButtons, PassiveIconsAreRebuiltAndShortIconListsAreLoggedOnce) {
    engine::GameObject* root = engine::GameObject::Create("PassiveRoot");
    manager->passiveRoot = &root->transform();
    static const engine::Template slot("TestPassiveSlot", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("PassiveSlot", parent);
        engine::GameObject::Create("Image", &go->transform())->AddComponent<engine::Image>();
        return go;
    });
    manager->passiveSlot = &slot;
    Equip("Active_TestA", "HeroA", 10.0f);
    for (const char* name : {"Passive_TestOne", "Passive_TestTwo"}) {
        CardData row;
        row.key = std::string("Card") + name;
        row.cardname = name;
        row.valueway = "PassiveEffect";
        cards.dataArray.push_back(row);
        ownedCards.push_back(CardInfo{name, "Skill", 1, 0, 0});
    }
    cardManager->SetCurCardDataItem(ownedCards);
    manager->activeBtnList[0] = Button(0, 2);

    for (int binding = 0; binding < 2; ++binding) {
        manager->InitBtn();
        world.Step();
        std::vector<std::string> names;
        for (engine::Transform* child : root->transform().children()) names.push_back(child->gameObject()->name);
        EXPECT_EQ(names, (std::vector<std::string>{"Passive_TestOne", "Passive_TestTwo"}));
    }
    EXPECT_TRUE(Ready(0)) << "bound all the same";
    const auto& lines = world.log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text.find("of its three icon images") != std::string::npos; }),
              1);
}

// The battle dump shows each button as bound (card, hero, cooldown, seconds since the use)
// or empty (card and hero null), and how often each active class acted.
TEST_F(SkillButtons, TheBattleDumpShowsTheButtonsAndTheActiveCounts) {
    Equip("Active_TestA", "HeroA", 10.0f);
    manager->InitBtn();
    world.Step();
    Tap(0);
    world.RunFor(1.0f);
    ActiveActs::Reset();
    ActiveActs::Raise(ActiveActs::Class::ActivePaladin);
    ActiveActs::Raise(ActiveActs::Class::ActivePaladin);

    const nlohmann::json dump = BattleDump::Current();
    const nlohmann::json& skills = dump["skills"];
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[0]["button"], "BtnSkill0");
    EXPECT_EQ(skills[0]["card"], "Active_TestA");
    EXPECT_EQ(skills[0]["hero"], "HeroA");
    EXPECT_EQ(skills[0]["shown"], true);
    EXPECT_EQ(skills[0]["interactable"], false);
    EXPECT_FLOAT_EQ(skills[0]["cooldown"].get<float>(), 10.0f);
    EXPECT_NEAR(skills[0]["sinceUse"].get<float>(), 1.0f, 0.05f);
    EXPECT_TRUE(skills[1]["card"].is_null());
    EXPECT_TRUE(skills[1]["hero"].is_null());
    EXPECT_EQ(skills[1]["shown"], false);
    EXPECT_EQ(dump["actives"]["ActivePaladin"], 2);
    EXPECT_EQ(dump["actives"]["UnitHP"], 0);
    EXPECT_EQ(dump["actives"].size(), ActiveActs::kCount);
}

}  // namespace
