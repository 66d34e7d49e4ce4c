// The hot path of a hit on a small headless battle built from the shipped tables and
// squads: full melee attack cycles, shots from the Hit event to impact, zone passes, burn
// ticks, kills and procs. Each case warms up first (pools, sequence frames, query buffers
// grow to fit), then counts the heap allocations of its timed loop and reports them per hit
// ("allocs_per_hit") or per kill.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/audio/AudioClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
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
#include "game/run/MeterManager.h"
#include "game/run/TargetFinder.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/GameLayers.h"
#include "game/scenes/OverlayBuilder.h"
#include "game/scenes/SquadBuilder.h"
#include "game/shell/OverlayHP.h"
#include "game/shell/OverlayHPManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine::Loop::Step(kFrame);
}

const engine::Template* Load(const std::string& path) { return path.empty() ? nullptr : engine::Resources::Load(path); }

// A battle's managers on the shipped tables, in the play state: the effect templates with
// their registry and pool, a target finder, the bar manager the buffs need and the floating
// texts every hit shows. A sword unit and a bow unit (their squads' clips, effects and sounds)
// face twenty sturdy enemies: one in the sword's reach, ten in a cluster for the zone, nine
// further off.
struct HitScene {
    SquadBuilder::Table squads;
    std::vector<HeroStateControl*> enemies;
    HeroStateControl* melee = nullptr;
    HeroStateControl* archer = nullptr;
    const engine::Template* zoneTemplate = nullptr;
    engine::Vector3 zoneAt{21.25f, 0.0f, 0.0f};

    HitScene() {
        engine::Debug::SetConsoleLevel(engine::LogType::Error);
        engine::Loop::Reset();
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "keepfront-bench");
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
        squads = SquadBuilder::Load();
        zoneTemplate = engine::Resources::Load("Effect/AoeMagicCircle");

        melee = Body("UnitSword0", squads.defaults, true, engine::Vector3(0, 0, 0), 1.5f, true);
        // The bow's reach is short, so it never starts an attack of its own: its shots come from
        // the Hit event the case raises (a shot flies whatever the distance).
        archer = Body("UnitArcher0", squads.Of("UnitArcher0"), true, engine::Vector3(-8, 0, 0), 1.0f, true);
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
            HeroStateControl* enemy = Body("BenchOrc", squads.defaults, false, at, 1.0f, false);
            auto& stats = enemy->heroAbillity->stateCalulated;
            stats.StatsBuff(UnitStatsType::Dodge, 20.0f, false);
            stats.StatsBuff(UnitStatsType::Block, 20.0f, false);
            enemies.push_back(enemy);
        }
        Run(0.5f);
    }

    // A sturdy body on its side's layer with its squad's effects; with a model (clips,
    // weapon class, bones) when it is to attack. Started for battle.
    static HeroStateControl* Body(const std::string& key, const SquadBuilder::Squad& squad, bool isPlayer,
                                  const engine::Vector3& at, float range, bool withModel) {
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

    AttackInfoHandle Hit(HeroStateControl* from, HeroStateControl* to, bool range) const {
        AttackInfoHandle info = AttackInfo::Create(engine::BigInteger(10), 0.0f, 0.0f, 0.0f);
        info->srcUnit = from;
        info->tgtUnit = to ? to->gameObject() : nullptr;
        info->isRange = range;
        return info;
    }

    // The units of the other cases stand far from every enemy, so that only the case's own
    // unit attacks: the sword by its target, the bow in range of it.
    void AtWork(HeroStateControl* unit) const {
        auto place = [&](HeroStateControl* u, float home, float parked) {
            u->transform().SetPosition(engine::Vector3(u == unit ? home : parked, 0, 0));
            u->oriPos = u->transform().position();
        };
        place(melee, 0.0f, -100.0f);
        place(archer, -8.0f, -200.0f);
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

// Runs `step` until two hundred runs in a row allocate nothing (at most `limit` runs): the
// pools, sequence records and buffers have then grown to what the case needs at its peaks.
template <class Step>
void WarmUp(Step&& step, int limit) {
    int quiet = 0;
    for (int i = 0; i < limit && quiet < 200; ++i) {
        const bench::AllocationMark from = bench::AllocationsSoFar();
        step();
        quiet = bench::AllocationsBetween(from, bench::AllocationsSoFar()).calls == 0 ? quiet + 1 : 0;
    }
}

// One full attack cycle of the sword unit on its sturdy target: the attack clip, its Hit
// event, the blow through the whole pipeline with criticals, dodges and blocks, and the
// rest of the interval.
void AttackCycle(HitScene& scene) {
    HeroStateControl* unit = scene.melee;
    AnimationContol* control = unit->animationContol.get();
    unit->target = scene.enemies.front()->gameObject();
    control->AttackStart();
    for (int f = 0; f < 600 && control->isAttacking; ++f) engine::Loop::Step(kFrame);
}

void BM_HitMelee(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(scene.melee);
    WarmUp([&] { AttackCycle(scene); }, 1000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) AttackCycle(scene);
    Report(state, from, 1.0, "allocs_per_hit");
    scene.AtWork(nullptr);
}
BENCHMARK(BM_HitMelee);

// The bow unit's Hit event on its target, and the frames of the shot until it lands.
void BM_HitShot(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(scene.archer);
    HeroStateControl* victim = scene.enemies.front();
    AnimationContol* control = scene.archer->animationContol.get();
    auto fire = [&] {
        const int before = AttackInfo::InUseCount();
        scene.archer->target = victim->gameObject();
        control->Hit(1.0f);
        for (int f = 0; f < 120 && AttackInfo::InUseCount() > before; ++f) engine::Loop::Step(kFrame);
    };
    WarmUp(fire, 5000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) fire();
    Report(state, from, 1.0, "allocs_per_hit");
}
BENCHMARK(BM_HitShot);

// A use of a shipped loop zone from the pool over the cluster of ten enemies: three passes,
// thirty unit hits, then the zone goes back.
void BM_HitZonePass(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(nullptr);
    constexpr int kPasses = 3;
    auto use = [&] {
        EffectPool::Handle handle = EffectPool::Get()->Spawn(scene.zoneTemplate, scene.zoneAt);
        auto* zone = handle.get()->GetComponent<AOEDamage>();
        zone->attackInfo = scene.Hit(scene.melee, nullptr, true);
        zone->isPlayer = true;
        zone->loopCount = kPasses;
        Run(zone->loopTime * static_cast<float>(kPasses) + 0.2f);
        EffectPool::Get()->Return(handle);
        engine::Loop::Step(kFrame);
    };
    WarmUp(use, 2000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) use();
    Report(state, from, 10.0 * kPasses, "allocs_per_hit");
}
BENCHMARK(BM_HitZonePass);

// Burn ticks on twenty units: one buff tick (0.5 s) per iteration, twenty hits.
void BM_HitDotTick(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(nullptr);
    HeroAbillity* src = scene.melee->heroAbillity.get();
    auto burnAll = [&] {
        for (HeroStateControl* enemy : scene.enemies) {
            if (enemy->heroBuffAbillity) enemy->heroBuffAbillity->SetDebuff("Burn", 20.0f, src, 10.0f);
        }
    };
    auto tick = [&] {
        burnAll();
        Run(0.5f);
    };
    WarmUp(tick, 2000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) tick();
    Report(state, from, static_cast<double>(scene.enemies.size()), "allocs_per_hit");
}
BENCHMARK(BM_HitDotTick);

// A kill by the sword unit with the victim's death sequence and removal (reported, no
// target): the body itself is made outside the count.
void BM_HitKill(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(scene.melee);
    bench::AllocationMark used{};
    for (auto _ : state) {
        state.PauseTiming();
        HeroStateControl* victim =
            HitScene::Body("BenchVictim", scene.squads.defaults, false, engine::Vector3(1.0f, 0, 1.0f), 1.0f, true);
        engine::Loop::Step(kFrame);
        state.ResumeTiming();
        const bench::AllocationMark from = bench::AllocationsSoFar();
        AttackInfoHandle info = scene.Hit(scene.melee, victim, false);
        info->damage = engine::BigInteger(1000000000);
        victim->GetDamage(info);
        info.Reset();
        Run(3.5f);
        const bench::AllocationMark d = bench::AllocationsBetween(from, bench::AllocationsSoFar());
        used.calls += d.calls;
        used.bytes += d.bytes;
    }
    state.counters["allocs_per_kill"] =
        state.iterations() > 0 ? static_cast<double>(used.calls) / static_cast<double>(state.iterations()) : 0.0;
    scene.AtWork(nullptr);
}
BENCHMARK(BM_HitKill)->Iterations(20);

// Full attack cycles whose procs knock the victim back every time (reported, no target).
void BM_HitProcs(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(scene.melee);
    auto& stats = scene.melee->heroAbillity->stateCalulated;
    stats.StatsBuff(UnitStatsType::NuckBack, 100.0f, false);
    HeroStateControl* victim = scene.enemies.front();
    auto cycle = [&] {
        AttackCycle(scene);
        victim->transform().SetPosition(engine::Vector3(1.2f, 0, 0));  // back in reach
    };
    WarmUp(cycle, 1000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) cycle();
    Report(state, from, 1.0, "allocs_per_hit");
    stats.StatsBuff(UnitStatsType::NuckBack, 0.0f, false);
    scene.AtWork(nullptr);
}
BENCHMARK(BM_HitProcs);

}  // namespace
