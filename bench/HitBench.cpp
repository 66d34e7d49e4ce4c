// The hot path of a hit on a small headless battle built from the shipped tables: melee
// hits, shots from launch to impact, zone passes, burn ticks, kills and procs. Each case warms
// up first (pools, sequence frames, query buffers grow to fit), then counts the heap
// allocations of its timed loop and reports them per hit ("allocs_per_hit") or per kill.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroShootObj.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/TargetFinder.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/OverlayHP.h"
#include "game/shell/OverlayHPManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine::Loop::Step(kFrame);
}

// A battle's managers on the shipped tables, in the play state, with an effect pool, a
// target finder and the bar manager the buffs need.
struct HitScene {
    std::vector<HeroStateControl*> enemies;
    HeroStateControl* melee = nullptr;
    HeroStateControl* archer = nullptr;
    const engine::Template* shotTemplate = nullptr;
    const engine::Template* zoneTemplate = nullptr;

    HitScene() {
        engine::Debug::SetConsoleLevel(engine::LogType::Error);
        engine::Loop::Reset();
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "keepfront-bench");
        GameData::EnsureLoaded();
        const GameData& data = GameData::Get();
        auto* hub = engine::GameObject::Create("hub")->AddComponent<GoogleDataManager>();
        hub->UseTables(data);
        auto* game = engine::GameObject::Create("game")->AddComponent<ZrGameManager>();
        engine::GameObject::Create("legion")->AddComponent<LegionManager>();
        engine::GameObject::Create("items")->AddComponent<ItemManager>()->dicItem.emplace();
        engine::GameObject::Create("save")->AddComponent<SaveManager>();
        engine::GameObject::Create("cards")->AddComponent<CardManager>()->cardDB = &data.card;
        engine::GameObject::Create("finder")->AddComponent<TargetFinder>();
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
        game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;

        engine::Resources::Register("Bench/Shot", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Shot", parent);
            go->AddComponent<HeroShootObj>()->speed = 60.0f;
            return go;
        });
        engine::Resources::Register("Bench/Zone", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Zone", parent);
            go->AddComponent<AOEDamage>()->range = 6.0f;
            return go;
        });
        shotTemplate = engine::Resources::Load("Bench/Shot");
        zoneTemplate = engine::Resources::Load("Bench/Zone");

        melee = Body("BenchSword", true, 4.0f, 1.5f);
        archer = Body("BenchArcher", true, -4.0f, 30.0f);
        // Every branch of the pipeline runs: criticals, dodges and blocks.
        for (HeroStateControl* unit : {melee, archer}) {
            auto& stats = unit->heroAbillity->stateCalulated;
            stats.StatsBuff(UnitStatsType::CriticalPer, 50.0f, false);
            stats.StatsBuff(UnitStatsType::Dodge, 20.0f, false);
            stats.StatsBuff(UnitStatsType::Block, 20.0f, false);
        }
        for (int i = 0; i < 20; ++i) {
            HeroStateControl* enemy = Body("BenchOrc", false, 5.0f + 0.2f * static_cast<float>(i % 10), 1.0f);
            auto& stats = enemy->heroAbillity->stateCalulated;
            stats.StatsBuff(UnitStatsType::Dodge, 20.0f, false);
            stats.StatsBuff(UnitStatsType::Block, 20.0f, false);
            enemies.push_back(enemy);
        }
        Run(0.5f);
    }

    // A sturdy body on its side's layer, started for battle.
    static HeroStateControl* Body(const std::string& key, bool isPlayer, float x, float range) {
        auto* go = engine::GameObject::Create(key);
        go->AddComponent<HeroInfo>()->unitStringKey = key;
        auto* state = go->AddComponent<HeroStateControl>();
        state->isPlayer = isPlayer;
        state->isBig = true;
        go->AddComponent<HeroItem>();
        auto* unit = go->AddComponent<HeroAbillity>();
        unit->unitKeyString = key;
        unit->unitName = key;
        unit->unitSlotType = isPlayer ? "UNIT" : "Enemy";
        go->layer = isPlayer ? 12 : 13;
        go->transform().SetPosition(engine::Vector3(x, 0, 0));
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        go->AddComponent<HeroMoveControl>();
        unit->stateBaseCharactor.CON = 1000000;
        unit->stateBaseCharactor.attackRange = range;
        unit->stateBaseCharactor.detectRange = 1.0f;
        unit->stateBaseCharactor.moveSpeed = 0.0f;
        state->StartInit();
        state->GameStart();
        return state;
    }

    AttackInfoHandle Hit(HeroStateControl* from, HeroStateControl* to, bool range) const {
        AttackInfoHandle info = AttackInfo::Create(engine::BigInteger(10), 0.0f, 0.0f, 0.0f);
        info->srcUnit = from;
        info->tgtUnit = to ? to->gameObject() : nullptr;
        info->isRange = range;
        return info;
    }
};

HitScene& Scene() {
    static HitScene scene;
    return scene;
}

void Report(benchmark::State& state, const bench::AllocationMark& from, double perIteration, const char* name) {
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    const double units = static_cast<double>(state.iterations()) * perIteration;
    state.counters[name] = units > 0 ? static_cast<double>(used.calls) / units : 0.0;
}

// Melee hits of a player unit on a sturdy enemy, with criticals, dodges and blocks.
void BM_HitMelee(benchmark::State& state) {
    HitScene& scene = Scene();
    HeroStateControl* victim = scene.enemies.front();
    for (int i = 0; i < 200; ++i) victim->GetDamage(scene.Hit(scene.melee, victim, false));
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) {
        victim->GetDamage(scene.Hit(scene.melee, victim, false));
        engine::Loop::Step(kFrame);
    }
    Report(state, from, 1.0, "allocs_per_hit");
}
BENCHMARK(BM_HitMelee);

// A shot from its launch to its impact on a sturdy enemy.
void BM_HitShot(benchmark::State& state) {
    HitScene& scene = Scene();
    HeroStateControl* victim = scene.enemies.front();
    auto fire = [&] {
        EffectPool::Handle shot = EffectPool::Get()->Spawn(scene.shotTemplate, scene.archer->transform().position());
        auto* obj = shot.get()->GetComponent<HeroShootObj>();
        obj->InitShoot(scene.Hit(scene.archer, victim, true));
        for (int f = 0; f < 60 && !obj->hit; ++f) engine::Loop::Step(kFrame);
    };
    for (int i = 0; i < 50; ++i) fire();
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) fire();
    Report(state, from, 1.0, "allocs_per_hit");
}
BENCHMARK(BM_HitShot);

// Zone passes over ten enemies, per unit hit.
void BM_HitZonePass(benchmark::State& state) {
    HitScene& scene = Scene();
    EffectPool::Handle handle = EffectPool::Get()->Spawn(scene.zoneTemplate, engine::Vector3(6, 0, 0));
    auto* zone = handle.get()->GetComponent<AOEDamage>();
    zone->attackInfo = scene.Hit(scene.melee, nullptr, false);
    zone->isPlayer = true;
    for (int i = 0; i < 50; ++i) zone->GenEffect();
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) zone->GenEffect();
    Report(state, from, 10.0, "allocs_per_hit");
    EffectPool::Get()->Return(handle);
}
BENCHMARK(BM_HitZonePass);

// Burn ticks on twenty units: one buff tick (0.5 s) per iteration, twenty hits.
void BM_HitDotTick(benchmark::State& state) {
    HitScene& scene = Scene();
    HeroAbillity* src = scene.melee->heroAbillity.get();
    auto burnAll = [&] {
        for (HeroStateControl* enemy : scene.enemies) {
            if (enemy->heroBuffAbillity) enemy->heroBuffAbillity->SetDebuff("Burn", 20.0f, src, 10.0f);
        }
    };
    burnAll();
    Run(2.0f);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) {
        burnAll();
        Run(0.5f);
    }
    Report(state, from, static_cast<double>(scene.enemies.size()), "allocs_per_hit");
}
BENCHMARK(BM_HitDotTick);

// A kill with its death sequence (reported, no target).
void BM_HitKill(benchmark::State& state) {
    HitScene& scene = Scene();
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) {
        HeroStateControl* victim = HitScene::Body("BenchVictim", false, 4.5f, 1.0f);
        AttackInfoHandle info = scene.Hit(scene.melee, victim, false);
        info->damage = engine::BigInteger(1000000000);
        victim->GetDamage(info);
        Run(3.5f);
    }
    Report(state, from, 1.0, "allocs_per_kill");
}
BENCHMARK(BM_HitKill)->Iterations(20);

// Hits whose procs knock the victim back (reported, no target).
void BM_HitProcs(benchmark::State& state) {
    HitScene& scene = Scene();
    auto& stats = scene.melee->heroAbillity->stateCalulated;
    stats.StatsBuff(UnitStatsType::NuckBack, 100.0f, false);
    HeroStateControl* victim = scene.enemies.back();
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) {
        victim->GetDamage(scene.Hit(scene.melee, victim, false));
        Run(0.1f);
    }
    Report(state, from, 1.0, "allocs_per_hit");
    stats.StatsBuff(UnitStatsType::NuckBack, 0.0f, false);
}
BENCHMARK(BM_HitProcs);

}  // namespace
