// The physics on its own: sphere searches among N bodies on a strip of constant density,
// and a step in which every body moves, is filed again and searches once.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

struct Strip {
    std::vector<engine::GameObject*> bodies;
};

// N bodies, half per side (layers 12 and 13), 4 per 10 square units of a strip 20 deep.
Strip MakeStrip(int n) {
    engine::Loop::Reset();
    std::mt19937 rng(7);
    const float length = n * 10.0f / 4.0f / 20.0f;
    std::uniform_real_distribution<float> x(0.0f, length);
    std::uniform_real_distribution<float> z(-5.0f, 15.0f);
    Strip strip;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = engine::GameObject::Create("body");
        go->layer = 12 + (i % 2);
        go->transform().SetPosition(engine::Vector3(x(rng), 0, z(rng)));
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        strip.bodies.push_back(go);
    }
    engine::Physics::SyncTransforms();
    return strip;
}

void Report(benchmark::State& state, const bench::AllocationMark& from, int queries) {
    const auto used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    state.counters["allocs/query"] =
        static_cast<double>(used.calls) / static_cast<double>(state.iterations() * static_cast<uint64_t>(queries));
}

// One pass: every body searches a sphere of radius 8 on the other side's layer.
void BM_PhysicsSphereSearch(benchmark::State& state) {
    Strip strip = MakeStrip(static_cast<int>(state.range(0)));
    std::vector<engine::Collider*> found;
    found.reserve(256);
    const auto from = bench::AllocationsSoFar();
    double hits = 0;
    for (auto _ : state) {
        for (engine::GameObject* go : strip.bodies) {
            const int other = go->layer == 12 ? 1 << 13 : 1 << 12;
            hits += engine::Physics::OverlapSphereNonAlloc(go->transform().position(), 8.0f, found, other);
            benchmark::DoNotOptimize(found.data());
        }
    }
    Report(state, from, static_cast<int>(strip.bodies.size()));
    state.counters["hits/query"] = hits / static_cast<double>(state.iterations() * strip.bodies.size());
    engine::Loop::Reset();
}
BENCHMARK(BM_PhysicsSphereSearch)->Arg(100)->Arg(300)->Arg(1000);

// Every body moves a little, one sync files them again, every body searches once.
void BM_PhysicsMoveSyncSearch(benchmark::State& state) {
    Strip strip = MakeStrip(static_cast<int>(state.range(0)));
    std::vector<engine::Collider*> found;
    found.reserve(256);
    float step = 0.05f;
    for (auto _ : state) {
        for (engine::GameObject* go : strip.bodies) go->transform().Translate(engine::Vector3(step, 0, 0));
        step = -step;
        engine::Physics::SyncTransforms();
        for (engine::GameObject* go : strip.bodies) {
            const int other = go->layer == 12 ? 1 << 13 : 1 << 12;
            engine::Physics::OverlapSphereNonAlloc(go->transform().position(), 8.0f, found, other);
            benchmark::DoNotOptimize(found.data());
        }
    }
    engine::Loop::Reset();
}
BENCHMARK(BM_PhysicsMoveSyncSearch)->Arg(300);

// The far castle search: radius 200 on a layer of 8 blocks among 1000 bodies.
void BM_PhysicsCastleSearch(benchmark::State& state) {
    Strip strip = MakeStrip(1000);
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* block = engine::GameObject::Create("block");
        block->layer = 10;
        block->transform().SetPosition(engine::Vector3(-3.0f, 0, 1.5f * i));
        block->AddComponent<engine::SphereCollider>();
    }
    std::vector<engine::Collider*> found;
    found.reserve(16);
    for (auto _ : state) {
        engine::Physics::OverlapSphereNonAlloc(engine::Vector3(60, 0, 5), 200.0f, found, 1 << 10);
        benchmark::DoNotOptimize(found.data());
    }
    engine::Loop::Reset();
}
BENCHMARK(BM_PhysicsCastleSearch);

}  // namespace
