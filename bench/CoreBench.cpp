// Micro-benchmarks of the paths every hit and every frame goes through.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/text/BigInteger.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/Utility.h"

namespace {

void BM_MultiWithFloat(benchmark::State& state) {
    engine::BigInteger damage(123456789);
    float factor = 1.35f;
    for (auto _ : state) {
        // DoNotOptimize keeps the unused result alive; without it the compiler could drop the call
        // and the loop would time nothing.
        benchmark::DoNotOptimize(Utility::MultiWithFloat(damage, factor));
    }
}
BENCHMARK(BM_MultiWithFloat);

void BM_HighNumberText(benchmark::State& state) {
    engine::BigInteger value = engine::BigInteger::Parse("123456789012345678");
    for (auto _ : state) {
        // The HighNumber is built anew on each pass, so its construction is timed with the
        // formatting; the parse above is not.
        benchmark::DoNotOptimize(HighNumber(value).ToString());
    }
}
BENCHMARK(BM_HighNumberText);

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// One frame of a world with N updating behaviours.
void BM_FrameWithBehaviours(benchmark::State& state) {
    // The library may call this function several times per Arg while it settles the iteration
    // count, so each call starts from a reset loop and adds its own N units.
    engine::Loop::Reset();
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("unit")->AddComponent<Ticker>();
    for (auto _ : state) engine::Loop::Step(1.0f / 60.0f);
    engine::Loop::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000);

}  // namespace
