// One frame of the tween engine with many tweens alive: the budget is 10 000 tweens in under 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

using kl::Engine;
using kl::GameObject;
using kl::Tweens;

void BM_TweenFrameFloatValues(benchmark::State& state) {
    Engine engine;
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
            .SetEase(kl::Ease::InOutSine)
            .SetLoops(-1, kl::LoopType::Yoyo);
    engine.StepFixed();
    for (auto _ : state) {
        engine.StepFixed();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrameFloatValues)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TweenFrameLocalMoves(benchmark::State& state) {
    Engine engine;
    for (int64_t i = 0; i < state.range(0); ++i) {
        GameObject* go = GameObject::Create("fish");
        Tweens::LocalMove(go->transform(), {static_cast<float>(i % 50), 3, 0}, 1.5f)
            .SetEase(kl::Ease::OutQuad)
            .SetLoops(-1, kl::LoopType::Yoyo);
    }
    engine.StepFixed();
    for (auto _ : state) engine.StepFixed();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrameLocalMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The engine frame alone, to subtract from the figures above.
void BM_EmptyEngineFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.StepFixed();
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

// Making and finishing tweens: a burst of short tweens created and auto-killed every few frames.
void BM_TweenChurn(benchmark::State& state) {
    Engine engine;
    GameObject* go = GameObject::Create("ui");
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) Tweens::Scale(go->transform(), 1.1f, 0.05f);
        engine.StepFixed(4);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
