#include "bench/scenario/HitScene.h"

#include <filesystem>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/co/FramePool.h"
#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/HitCounter.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/DetectInfo.h"
#include "game/run/MeterManager.h"
#include "game/run/TargetFinder.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/GameLayers.h"
#include "game/scenes/OverlayBuilder.h"
#include "game/shell/OverlayHP.h"
#include "game/shell/OverlayHPManager.h"
#include "game/shell/UIOverlayState.h"
#include "game/shell/UITextOverlayState.h"

namespace scenario {

namespace {
constexpr float kPrimeFrame = 1.0f / 60.0f;
}  // namespace

void PrimePools() {
    if (EffectPool* pool = EffectPool::instance.get()) pool->Prime();
    AttackInfoPool().Prime();
    engine::detail::PrimeFrames();
    engine::detail::Runtime::Get().coroutines().Prime();
    for (engine::GameObject* go : engine::detail::AllGameObjects()) go->transform().PrimeChildren();
    // Every unit on the board has looked for a target once, as a battle's units do (the finder
    // knows each searcher and the bodies around it), has a stun marker waiting hidden, as a
    // unit stunned once has, and each of the player's has its line on the damage meter, as it
    // has once it has struck.
    CharactorManager* board = CharactorManager::instance.get();
    TargetFinder* finder = TargetFinder::instance.get();
    MeterManager* meter = MeterManager::instance.get();
    if (board) {
        const DetectInfo look(10.0f, true, true, false, false, true, FINDFIRST::NONE);
        for (const bool side : {true, false}) {
            for (const engine::Ref<HeroAbillity>& entry : board->GetHeroList(side)) {
                HeroAbillity* unit = entry.get();
                if (!unit) continue;
                if (finder) finder->DetectTarget(look, unit->gameObject(), true, false, 30.0f);
                if (auto* buffs = unit->GetComponent<HeroBuffAbillity>(); buffs && !buffs->stunObjectInstance) {
                    buffs->ActiveStunEffect(true);
                    buffs->ActiveStunEffect(false);
                }
                if (meter && side) meter->AddDamage(unit->unitName, engine::BigInteger(0));
            }
        }
    }
    // The floating texts keep no count of their peak: a list that has grown since it was last
    // primed (or never was) has had every text out at once. Twice that many are shown at once,
    // each punched in, far off the board; after a frame (the punches start) they are hidden
    // again, their punches killed and kept for reuse.
    struct TextPeak {
        engine::Ref<UIOverlayState> pool;
        size_t primedSize = 0;
        size_t peak = 0;
    };
    static TextPeak seen;
    UIOverlayState* texts = UIOverlayState::instance.get();
    if (!texts) return;
    if (seen.pool.get() != texts) seen = {engine::Ref<UIOverlayState>(texts), 0, 0};
    const size_t size = texts->overlayItemList.size();
    if (size > seen.primedSize) seen.peak = size;
    if (size < 2 * seen.peak) {
        for (size_t i = 0; i < 2 * seen.peak; ++i) {
            texts->Show("0", engine::Vector3(0.0f, -100.0f, 0.0f), texts->normalColor, true);
        }
        engine::Loop::Step(kPrimeFrame);
        for (const engine::Ref<UITextOverlayState>& entry : texts->overlayItemList) {
            UITextOverlayState* text = entry.get();
            if (!text || !text->gameObject()->activeSelf()) continue;
            engine::Tween::Kill(&text->transform());
            text->gameObject()->SetActive(false);
        }
    }
    seen.primedSize = texts->overlayItemList.size();
}

namespace {

constexpr float kFrame = 1.0f / 60.0f;

const engine::Template* Load(const std::string& path) { return path.empty() ? nullptr : engine::Resources::Load(path); }

}  // namespace

void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine::Loop::Step(kFrame);
}

SquadBuilder::Table BattleManagers() {
    engine::Debug::SetConsoleLevel(engine::LogType::Error);
    engine::Loop::Reset();
    engine::Application::ResetForTests();
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "keepfront-bench");
    engine::Random::InitState(1);  // the same criticals, dodges and blocks every time
    GameData::EnsureLoaded();
    GameLayers::Register();
    const GameData& data = GameData::Get();
    auto* hub = engine::GameObject::Create("hub")->AddComponent<GoogleDataManager>();
    hub->UseTables(data);
    auto* game = engine::GameObject::Create("game")->AddComponent<ZrGameManager>();
    engine::GameObject::Create("legion")->AddComponent<LegionManager>();
    engine::GameObject::Create("items")->AddComponent<ItemManager>()->dicItem.emplace();
    engine::GameObject::Create("save")->AddComponent<SaveManager>();
    engine::GameObject::Create("cards")->AddComponent<CardManager>()->cardDB = &data.card;
    engine::GameObject::Create("finder")->AddComponent<TargetFinder>();
    engine::GameObject::Create("meter")->AddComponent<MeterManager>()->StartPlay();
    EffectTemplates::Register();
    {
        engine::BuildScope scope;
        auto* anims = engine::GameObject::Create("AnimManager")->AddComponent<AnimManager>();
        anims->animStructData = &data.animStruct;
        anims->effectData = &data.effect;
    }
    EffectPool::Get();
    auto* bars = engine::GameObject::Create("bars")->AddComponent<OverlayHPManager>();
    bars->overlayhp = engine::Template("BenchBar", [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("Bar", parent);
        for (const char* part : {"Hp", "Mana", "SH"}) {
            engine::GameObject::Create(part, &root->transform())->AddComponent<engine::Slider>();
        }
        engine::GameObject* info = engine::GameObject::Create("Info", &root->transform());
        engine::GameObject::Create("Lv", &info->transform())->AddComponent<engine::Text>();
        engine::GameObject::Create("Debuff", &root->transform());
        root->AddComponent<OverlayHP>();
        return root;
    });
    // The bars and the floating texts are placed through a camera, as in the battle scene.
    bars->curCamara = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    OverlayBuilder::Texts(nullptr);
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    HitCounter::Reset();  // as a battle's start does
    return SquadBuilder::Load();
}

HeroStateControl* SturdyBody(const std::string& key, const SquadBuilder::Squad& squad, bool isPlayer,
                             const engine::Vector3& at, float range, bool withModel, UNIYTYPE type) {
    auto* go = engine::GameObject::Create(key);
    go->AddComponent<HeroInfo>()->unitStringKey = key;
    auto* state = go->AddComponent<HeroStateControl>();
    state->isPlayer = isPlayer;
    state->isBig = true;
    for (const std::string& path : squad.hitEffectList) {
        if (const engine::Template* effect = Load(path)) state->hitEffectList.push_back(*effect);
    }
    for (const std::string& path : squad.dieEffectList) {
        if (const engine::Template* effect = Load(path)) state->dieEffectList.push_back(*effect);
    }
    if (const engine::Template* effect = Load(squad.criticalEffect)) state->criticalEffect = *effect;
    state->dieSound = squad.dieSound.empty() ? nullptr : engine::AudioClip::Get(squad.dieSound);
    go->AddComponent<HeroItem>();
    auto* unit = go->AddComponent<HeroAbillity>();
    unit->unitKeyString = key;
    unit->unitName = key;
    unit->unitSlotType = isPlayer ? "UNIT" : "Enemy";
    unit->unitType = type;
    go->layer = isPlayer ? 12 : 13;
    go->transform().SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    go->AddComponent<HeroMoveControl>();
    if (withModel) SquadBuilder::BuildModel(go, squad);
    unit->stateBaseCharactor.CON = 1000000;
    unit->stateBaseCharactor.attackRange = range;
    unit->stateBaseCharactor.detectRange = 1.0f;
    unit->stateBaseCharactor.moveSpeed = 0.0f;
    state->StartInit();
    state->GameStart();
    return state;
}

void Strengthen(HeroStateControl* unit) {
    unit->heroAbillity->stateBaseCharactor.STR = 10.0f;
    unit->heroAbillity->UpdateStats();
}

HitScene::HitScene() {
    squads = BattleManagers();
    zoneTemplate = engine::Resources::Load("Effect/AoeMagicCircle");

    melee = SturdyBody("UnitSword0", squads.defaults, true, engine::Vector3(0, 0, 0), 1.5f, true);
    // The bow's reach is short, so it never starts an attack of its own: its shots come from
    // the Hit event the case raises (a shot flies whatever the distance).
    archer = SturdyBody("UnitArcher0", squads.Of("UnitArcher0"), true, engine::Vector3(-8, 0, 0), 1.0f, true);
    // Their blows show their floating texts, as every hit of a battle does.
    Strengthen(melee);
    Strengthen(archer);
    // Every branch of the pipeline runs: criticals, dodges and blocks.
    auto& sword = melee->heroAbillity->stateCalulated;
    sword.StatsBuff(UnitStatsType::CriticalPer, 50.0f, false);
    sword.StatsBuff(UnitStatsType::FireDotDmg, 50.0f, false);  // what a burn it sets deals per tick
    // Every shot lands as a critical: the critical effects then reach their most at once
    // within the warm-up (a rarer critical would keep raising that peak now and then).
    archer->heroAbillity->stateCalulated.StatsBuff(UnitStatsType::CriticalPer, 100.0f, false);
    for (int i = 0; i < 20; ++i) {
        engine::Vector3 at(1.2f, 0, 0);
        if (i >= 1 && i <= 10) at = engine::Vector3(19.0f + 0.5f * static_cast<float>(i - 1), 0, 0);
        if (i > 10) at = engine::Vector3(40.0f + 2.0f * static_cast<float>(i - 10), 0, 0);
        HeroStateControl* enemy = SturdyBody("BenchOrc", squads.defaults, false, at, 1.0f, false);
        auto& stats = enemy->heroAbillity->stateCalulated;
        stats.StatsBuff(UnitStatsType::Dodge, 20.0f, false);
        stats.StatsBuff(UnitStatsType::Block, 20.0f, false);
        enemies.push_back(enemy);
    }
    Run(0.5f);
}

AttackInfoHandle HitScene::Hit(HeroStateControl* from, HeroStateControl* to, bool range) const {
    AttackInfoHandle info = AttackInfo::Create(engine::BigInteger(10), 0.0f, 0.0f, 0.0f);
    info->srcUnit = from;
    info->tgtUnit = to ? to->gameObject() : nullptr;
    info->isRange = range;
    return info;
}

void HitScene::AtWork(HeroStateControl* unit) const {
    auto place = [&](HeroStateControl* u, float home, float parked) {
        u->transform().SetPosition(engine::Vector3(u == unit ? home : parked, 0, 0));
        u->oriPos = u->transform().position();
    };
    place(melee, 0.0f, -100.0f);
    place(archer, -8.0f, -200.0f);
}

}  // namespace scenario
