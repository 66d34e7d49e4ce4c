// Target finding on its own: N bodies, half per side, spread at a constant density over a
// strip 10 deep that lengthens with N (a melee along the board), with the detect and attack
// ranges of the shipped hero table and the player's castle blocks behind the board. One
// iteration of BM_TargetQueries is one scan (DetectTarget) per body, as unit control asks
// it; BM_PhysicsStep adds the step before: every body moves, one physics step files them
// again. Both report the heap allocations per scan as "allocs/scan" once warm.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/io/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/data/GameData.h"
#include "game/run/CasleBlock.h"
#include "game/run/DetectInfo.h"
#include "game/run/TargetFinder.h"

namespace {

constexpr float kBodiesPerSquareUnit = 0.2f;
constexpr float kDepth = 10.0f;

struct Searcher {
    engine::GameObject* go = nullptr;
    HeroStateControl* state = nullptr;
    DetectInfo info;
    float maxRange = 0.0f;
};

struct Battlefield {
    TargetFinder* finder = nullptr;
    std::vector<Searcher> bodies;
};

// The detect and attack ranges of the table's rows, the player's and the enemies' apart.
struct Ranges {
    std::vector<std::pair<float, float>> player, enemy;
};

const Ranges& TableRanges() {
    static const Ranges ranges = [] {
        engine::Debug::SetConsoleLevel(engine::LogType::Error);
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "keepfront-bench");
        GameData::EnsureLoaded();
        Ranges r;
        for (const CharactorHeroData& row : GameData::Get().charactorHero.dataArray) {
            if (row.detect <= 0.0f) continue;
            (row.slottype == "Enemy" ? r.enemy : r.player).emplace_back(row.detect, row.range);
        }
        return r;
    }();
    return ranges;
}

Battlefield Build(int n) {
    const Ranges& ranges = TableRanges();
    engine::Loop::Reset();
    Battlefield field;
    field.finder = engine::GameObject::Create("TargetFinder")->AddComponent<TargetFinder>();
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* block = engine::GameObject::Create("block");
        block->layer = 10;
        block->transform().SetPosition(engine::Vector3(-3.0f, 0, 1.25f * i));
        block->AddComponent<engine::BoxCollider>();
        block->AddComponent<CasleBlock>()->isPlayer = true;
    }
    std::mt19937 rng(11);
    const float length = static_cast<float>(n) / kBodiesPerSquareUnit / kDepth;
    std::uniform_real_distribution<float> x(0.0f, length);
    std::uniform_real_distribution<float> z(0.0f, kDepth);
    for (int i = 0; i < n; ++i) {
        const bool isPlayer = i % 2 == 0;
        const auto& side = isPlayer ? ranges.player : ranges.enemy;
        const auto [detect, range] = side[static_cast<size_t>(i / 2) % side.size()];
        engine::GameObject* go = engine::GameObject::Create("body");
        go->layer = isPlayer ? 12 : 13;
        go->transform().SetPosition(engine::Vector3(x(rng), 0, z(rng)));
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* state = go->AddComponent<HeroStateControl>();
        state->isPlayer = isPlayer;
        // The siblings as the unit's wiring takes them (the stats stay as set here).
        state->heroMoveControl = go->AddComponent<HeroMoveControl>();
        auto* ability = go->AddComponent<HeroAbillity>();
        ability->stateCalulated.attackRange = range;
        ability->stateCalulated.detectRange = detect;
        state->heroAbillity = ability;
        // As unit control asks: its detect range, nearest, units only, no carried units,
        // flyers when it shoots, castle blocks, ground walkers first; a player unit looks
        // no farther forward than 35 plus its range.
        field.bodies.push_back(
            {go, state, DetectInfo(detect, false, true, false, true, true, FINDFIRST::GROUND), 35.0f + range});
    }
    engine::Physics::SyncTransforms();
    return field;
}

void ScanAll(Battlefield& field) {
    for (Searcher& s : field.bodies) {
        engine::GameObject* found = field.finder->DetectTarget(s.info, s.go, s.state->isPlayer, false, s.maxRange);
        s.state->target = found;
        benchmark::DoNotOptimize(found);
    }
}

// Scans until a whole pass allocates nothing (query buffers grown, focus entries made,
// the targets settled under the focus cap), at most ten passes.
void Warm(Battlefield& field) {
    for (int pass = 0; pass < 10; ++pass) {
        const auto before = bench::AllocationsSoFar();
        ScanAll(field);
        if (bench::AllocationsBetween(before, bench::AllocationsSoFar()).calls == 0) return;
    }
}

// Allocations per scan in the timed passes, and (counted after them) the opposing units
// a scan's sphere holds on average: the work a scan sorts through before its early stop.
void Report(benchmark::State& state, const bench::AllocationMark& from, const Battlefield& field) {
    const auto used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    const double scans = static_cast<double>(field.bodies.size());
    state.counters["allocs/scan"] = static_cast<double>(used.calls) / (static_cast<double>(state.iterations()) * scans);
    std::vector<engine::Collider*> found;
    double inSphere = 0;
    for (const Searcher& s : field.bodies) {
        const int other = s.state->isPlayer ? TargetFinder::EnemyUnitMask : TargetFinder::PlayerUnitMask;
        inSphere += engine::Physics::OverlapSphereNonAlloc(s.go->transform().position(), s.info.detectRange, found,
                                                          other);
    }
    state.counters["inSphere/scan"] = inSphere / scans;
}

void BM_TargetQueries(benchmark::State& state) {
    Battlefield field = Build(static_cast<int>(state.range(0)));
    Warm(field);
    const auto from = bench::AllocationsSoFar();
    for (auto _ : state) ScanAll(field);
    Report(state, from, field);
    engine::Loop::Reset();
}
BENCHMARK(BM_TargetQueries)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep(benchmark::State& state) {
    Battlefield field = Build(static_cast<int>(state.range(0)));
    Warm(field);
    float step = 0.05f;  // a walk of 2.5 units a second over a fixed step of 0.02 s
    const auto from = bench::AllocationsSoFar();
    for (auto _ : state) {
        for (Searcher& s : field.bodies) {
            s.go->transform().Translate(engine::Vector3(s.state->isPlayer ? step : -step, 0, 0));
        }
        step = -step;
        engine::Physics::SyncTransforms();
        ScanAll(field);
    }
    Report(state, from, field);
    engine::Loop::Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
