#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/EffectPool.h"
#include "game/scenes/EffectTemplates.h"
#include "game/skills/EffectClassRegistry.h"
#include "game/skills/UpgradeCards.h"
#include "tests/game/combat/LifeFixture.h"

using engine::GameObject;

namespace {

// An active effect with a field of its own that each use changes, and what each start saw.
class ProbeActive : public ActiveEffect {
public:
    int maxShotCount = 0;  // from the template
    int shots = 0;         // changed by a use
    static inline std::vector<std::string> seen;

    void ReadTemplate(const EffectFields& fields) override {
        ActiveEffect::ReadTemplate(fields);
        fields.Number("maxShotCount", maxShotCount);
    }
    void ActiveEffectAtStart() override {
        seen.push_back(skillName + "@" + (srcUnit ? srcUnit->unitName : std::string("none")) + " shots " +
                       std::to_string(shots) + "/" + std::to_string(maxShotCount));
        shots = maxShotCount + 10;
        maxShotCount = -1;
    }
};

// An active effect that acts without a source unit.
class SourcelessActive : public ProbeActive {
protected:
    bool ActsWithoutSource() const override { return true; }
};

// A unit-type passive: its upgrade cards are the "_Stats_" ones; it listens to its unit's kills.
class StatsPassive : public PassiveEffect {
public:
    int kills = 0;
    int gameStarts = 0;
    void Init() override {
        PassiveEffect::Init();
        if (isInit && srcUnit) ReadUpgradeCards(UpgradeCards::kStats);
    }
    void OnGameStart() override {
        ++gameStarts;
        Listen(&HeroStateControl::OnEventKill, &StatsPassive::OnKill);
    }
    void OnKill(AttackInfo& /*info*/) { ++kills; }
};

class ProbePotion : public Potion {
public:
    int uses = 0;
    void ActiveEffectAtStart() override { ++uses; }
};

void RegisterProbes() {
    static const bool done = [] {
        EffectClassRegistry::RegisterAll();
        EffectClassRegistry::Register<ProbeActive>("TestProbeActive");
        EffectClassRegistry::Register<SourcelessActive>("TestSourcelessActive");
        EffectClassRegistry::Register<StatsPassive>("TestStatsPassive");
        EffectClassRegistry::Register<ProbePotion>("TestProbePotion");
        // Their templates, as the shipped data writes them.
        EffectTemplates::RegisterText(R"({"templates": {
            "Effect/TestProbe": {"shape": "Circle", "effect": {"class": "TestProbeActive", "maxShotCount": 3,
                                 "targetEffect": "Effect/TestSpark"}},
            "Effect/TestSourceless": {"effect": {"class": "TestSourcelessActive", "maxShotCount": 2}},
            "Effect/TestSpark": {"shape": "Circle"},
            "Effect/TestStats": {"effect": {"class": "TestStatsPassive"}},
            "Effect/TestPotion": {"effect": {"class": "TestProbePotion", "skillName": "Potion_Test"}},
            "Effect/TestNoClass": {"shape": "Circle", "effect": {"class": "NoSuchEffectClass"}},
            "Effect/TestOddFields": {"effect": {"class": "TestProbeActive", "maxShotCount": "three",
                                     "colour": "red", "targetEffect": "Effect/NoSuchTemplate"}}
        }})",
                                      "test");
        return true;
    }();
    (void)done;
}

class EffectFrameworkTest : public LifeFixture {
protected:
    HeroStateControl* hero = nullptr;

    void SetUp() override {
        LifeFixture::SetUp();
        RegisterProbes();
        ProbeActive::seen.clear();
        hero = Body("Hero", true, 0.0f);
        AddRow("Active_Probe", 0, 0);
        AddRow("Active_Probe_1", 20, 5);
        AddRow("Potion_Test", 0, 0);
    }

    void AddRow(const std::string& name, float value1, float perlevel1) {
        CardData row;
        row.key = "Card" + std::to_string(9100 + cards.Count());
        row.cardname = name;
        row.cardgroup = "PlayerCard";
        row.value1 = value1;
        row.perlevel1 = perlevel1;
        cards.dataArray.push_back(row);
    }

    // A pooled copy with the fields a spawner sets in the same step.
    EffectPool::Handle Spawn(const char* path, HeroAbillity* src, const std::string& skill = "Active_Probe") {
        EffectPool::Handle h = EffectPool::Get()->Spawn(engine::Resources::Load(path), {});
        auto* effect = h.get()->GetComponent<ActiveEffect>();
        effect->skillName = skill;
        effect->srcUnit = src;
        effect->cardData = CardManager::instance->GetCardData(skill);
        return h;
    }
};

}  // namespace

// A pooled copy starts once per use, at the start point after its spawn, and begins every use
// as its template made it: a spawner that sets no source gets an effect that removes itself,
// not one that acts for the last use's unit, and the class's own fields are the template's.
TEST_F(EffectFrameworkTest, APooledCopyStartsOnEveryUseFromItsTemplatesValues) {
    EffectPool::Handle first = Spawn("Effect/TestProbe", hero->heroAbillity.get());
    auto* probe = first.get()->GetComponent<ProbeActive>();
    EXPECT_EQ(engine::Resources::Load("Effect/TestSpark"), probe->targetEffect);
    world.RunFrames(3);
    ASSERT_EQ((std::vector<std::string>{"Active_Probe@Hero shots 0/3"}), ProbeActive::seen);
    EXPECT_FLOAT_EQ(20.0f, probe->cardValue1);

    ASSERT_TRUE(EffectPool::Get()->Return(first));
    EffectPool::Handle second = EffectPool::Get()->Spawn(engine::Resources::Load("Effect/TestProbe"), {});
    ASSERT_EQ(first.get(), second.get()) << "the same copy, used again";
    EXPECT_EQ("", probe->skillName);
    EXPECT_EQ(nullptr, probe->srcUnit.get());
    EXPECT_EQ(nullptr, probe->cardData);
    EXPECT_FLOAT_EQ(0.0f, probe->cardValue1);
    EXPECT_EQ(3, probe->maxShotCount);
    EXPECT_EQ(0, probe->shots);
    world.RunFrames(2);
    EXPECT_FALSE(second.get()->activeSelf()) << "no source this time: back in the pool";
    EXPECT_EQ(1u, ProbeActive::seen.size());

    // Used a third time with a source it starts again, from the template's values.
    EffectPool::Handle third = Spawn("Effect/TestProbe", hero->heroAbillity.get());
    world.RunFrames(2);
    EXPECT_EQ("Active_Probe@Hero shots 0/3", ProbeActive::seen.back());
    EXPECT_EQ(2u, ProbeActive::seen.size());
    EXPECT_EQ(0, world.log().Failures());
}

// Removal is one function: it returns this use of a pooled copy once, leaves a later use of the
// same copy alone, and destroys an object that no pool made.
TEST_F(EffectFrameworkTest, RemovalReturnsOnlyItsOwnUseOrDestroysAnUnpooledObject) {
    EffectPool::Handle use = Spawn("Effect/TestProbe", hero->heroAbillity.get());
    auto* probe = use.get()->GetComponent<ProbeActive>();
    world.Step();
    probe->DestroySelf();
    EXPECT_FALSE(use.get()->activeSelf());
    probe->DestroySelf();  // a second return does nothing
    EXPECT_EQ(1, EffectPool::Get()->IdleCount(engine::Resources::Load("Effect/TestProbe")));

    EffectPool::Handle next = Spawn("Effect/TestProbe", hero->heroAbillity.get());
    ASSERT_EQ(use.get(), next.get());
    EXPECT_FALSE(EffectPool::Get()->Return(use)) << "a stale handle returns nothing";
    EXPECT_TRUE(next.get()->activeSelf());

    engine::Ref<GameObject> loose = GameObject::Create("Loose");
    loose->AddComponent<ActiveEffect>()->srcUnit = hero->heroAbillity.get();
    loose->GetComponent<ActiveEffect>()->DestroySelf();
    world.Step();
    EXPECT_EQ(nullptr, loose.get());
}

// A class that declares it acts without a source skips the source checks; the base rule (no
// source: removed) stays for every other class.
TEST_F(EffectFrameworkTest, OnlyAClassThatSaysSoActsWithoutASource) {
    EffectPool::Handle sourceless = Spawn("Effect/TestSourceless", nullptr);
    EffectPool::Handle plain = Spawn("Effect/TestProbe", nullptr);
    world.RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"Active_Probe@none shots 0/2"}), ProbeActive::seen);
    EXPECT_TRUE(sourceless.get()->activeSelf());
    EXPECT_FALSE(plain.get()->activeSelf());
}

// No concrete effect acts on a missing row: the active and potion starts stop, and one line is
// logged per card name however many copies start.
TEST_F(EffectFrameworkTest, AMissingRowStopsTheStartWithOneLinePerCardName) {
    for (int i = 0; i < 2; ++i) {
        EffectPool::Handle h = Spawn("Effect/TestProbe", hero->heroAbillity.get(), "Active_NoRow");
        world.RunFrames(2);
        EXPECT_TRUE(h.get()->activeSelf()) << "left for its timed removal";
    }
    EXPECT_TRUE(ProbeActive::seen.empty());
    int lines = 0;
    for (const auto& line : world.log().lines()) lines += line.text.find("Active_NoRow has no card row") != std::string::npos;
    EXPECT_EQ(1, lines);
}

// The unit-type reader takes the "_Stats_" upgrade cards; a listened event reaches the handler
// while the effect lives and does nothing once it is gone.
TEST_F(EffectFrameworkTest, StatsUpgradeCardsAndListenedEvents) {
    AddRow("Passive_Type", 1, 0);
    AddRow("Passive_Type_Stats_1", 10, 2);
    AddRow("Passive_Type_1", 99, 0);  // not read by this class
    ownedCards = {CardInfo{"Passive_Type", "PlayerCard", 1, 0, 1}, CardInfo{"Passive_Type_Stats_1", "PlayerCard", 3, 0, 1}};
    cardManager->SetCurCardDataItem(ownedCards);

    GameObject* go = engine::Instantiate(engine::Resources::Load("Effect/TestStats"));
    go->transform().SetParent(&hero->transform(), true);
    engine::Ref<StatsPassive> passive = go->GetComponent<StatsPassive>();
    passive->srcUnit = hero->heroAbillity.get();
    passive->skillName = "Passive_Type";
    passive->Init();
    EXPECT_EQ("Passive_Type_Stats_1", passive->cardInfo1.cardName);
    EXPECT_FLOAT_EQ(16.0f, passive->cardValue1);
    EXPECT_FLOAT_EQ(1.16f, passive->cardPerValue1);
    EXPECT_FLOAT_EQ(-1.0f, passive->cardValue2);

    passive->OnGameStart();
    AttackInfo info;
    hero->OnEventKill.Invoke(info);
    EXPECT_EQ(1, passive->kills);
    engine::Destroy(go);
    world.Step();
    ASSERT_EQ(nullptr, passive.get());
    hero->OnEventKill.Invoke(info);  // the handler of a gone effect does nothing
    EXPECT_EQ(0, world.log().Failures());
}

// The battle start calls OnGameStart only on a passive that Init kept and that found its row.
TEST_F(EffectFrameworkTest, TheBattleStartSkipsRemovedAndRowlessPassives) {
    AddRow("Passive_Kept", 1, 0);
    struct Case {
        const char* skill;
        bool withSource;
        int gameStarts;
    };
    const Case cases[] = {{"Passive_Kept", true, 1}, {"Passive_Kept", false, 0}, {"Passive_NoRow", true, 0}};
    for (const Case& c : cases) {
        HeroStateControl* unit = Body(std::string("U") + c.skill + (c.withSource ? "+" : "-"), true, 4.0f, 1, false);
        GameObject* go = engine::Instantiate(engine::Resources::Load("Effect/TestStats"));
        go->transform().SetParent(&unit->transform(), true);
        auto* passive = go->GetComponent<StatsPassive>();
        passive->skillName = c.skill;
        // GameStart sets no source on an effect it did not make: the case without one.
        if (c.withSource) passive->srcUnit = unit->GetComponent<HeroAbillity>();
        unit->StartInit();
        unit->GameStart();
        EXPECT_EQ(c.gameStarts, passive->gameStarts) << c.skill << " " << c.withSource;
    }
    EXPECT_TRUE(world.log().Contains("Passive_NoRow has no card row"));
}

// A potion starts only in play: outside it its object goes; without a skill name it waits; with
// one it takes its row and acts once.
TEST_F(EffectFrameworkTest, APotionActsOnceInPlayAndGoesOutsideIt) {
    engine::Ref<GameObject> used = engine::Instantiate(engine::Resources::Load("Effect/TestPotion"));
    world.RunFrames(2);
    auto* potion = used->GetComponent<ProbePotion>();
    EXPECT_EQ(1, potion->uses);
    ASSERT_NE(nullptr, potion->cardData);
    EXPECT_EQ("Potion_Test", potion->cardData->cardname);

    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    engine::Ref<GameObject> late = engine::Instantiate(engine::Resources::Load("Effect/TestPotion"));
    world.RunFrames(2);
    EXPECT_EQ(nullptr, late.get());
}

// The registry makes a class from its name with its template values; an unknown class or a
// field it does not read is logged once for the template, however many copies are built.
TEST_F(EffectFrameworkTest, TheRegistryBuildsKnownClassesAndLogsTheRestOnce) {
    EXPECT_TRUE(EffectClassRegistry::Has("ActiveEffect"));
    EXPECT_TRUE(EffectClassRegistry::Has("PassiveEffect"));
    EXPECT_TRUE(EffectClassRegistry::Has("Potion"));
    EXPECT_FALSE(EffectClassRegistry::Has("NoSuchEffectClass"));
    EXPECT_EQ(EffectClassRegistry::Kind::Passive, EffectClassRegistry::KindOf("TestStatsPassive"));
    EXPECT_EQ(EffectClassRegistry::Kind::Potion, EffectClassRegistry::KindOf("TestProbePotion"));

    for (int i = 0; i < 2; ++i) {
        GameObject* none = engine::Instantiate(engine::Resources::Load("Effect/TestNoClass"));
        EXPECT_EQ(nullptr, none->GetComponent<engine::Behaviour>() ? none->GetComponent<ActiveEffect>() : nullptr);
        GameObject* odd = engine::Instantiate(engine::Resources::Load("Effect/TestOddFields"));
        auto* probe = odd->GetComponent<ProbeActive>();
        ASSERT_NE(nullptr, probe);
        EXPECT_EQ(0, probe->maxShotCount) << "a field of the wrong kind is left out";
        EXPECT_EQ(nullptr, probe->targetEffect);
    }
    auto count = [&](std::string_view fragment) {
        int n = 0;
        for (const auto& line : world.log().lines()) n += line.text.find(fragment) != std::string::npos;
        return n;
    };
    EXPECT_EQ(1, count("unknown effect class 'NoSuchEffectClass'"));
    EXPECT_EQ(1, count("'Effect/TestOddFields': field 'maxShotCount'"));
    EXPECT_EQ(1, count("'Effect/TestOddFields': field 'targetEffect'"));
    EXPECT_EQ(1, count("has no field 'colour'"));

    GameObject* host = GameObject::Create("Host");
    EffectClassRegistry::Register<ProbeActive>("TestProbeActive");  // a taken name is refused
    EXPECT_TRUE(world.log().Contains("'TestProbeActive' is registered already"));
    EXPECT_NE(nullptr, EffectClassRegistry::AddTo(*host, "TestProbeActive", nlohmann::ordered_json::object()));
}
