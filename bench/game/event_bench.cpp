// One event dispatched to 100 listeners, as the money counters and screens hear "refresh_money".
#include <benchmark/benchmark.h>

#include <vector>

#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"

using namespace kelpline;

namespace {
struct Listener {
    int calls = 0;
    void OnRefresh() { ++calls; }
};

void BM_EventDispatchTo100Listeners(benchmark::State& state) {
    // Sized once and never grown, so the addresses given to the bus stay valid throughout the
    // timed loop.
    std::vector<Listener> listeners(100);
    auto& bus = kelpline::EventManager::Single();
    for (auto& l : listeners) bus.AddListener(kelpline::EventKeys::refresh_money, &l, &Listener::OnRefresh);
    for (auto _ : state) bus.InvokeEvent(kelpline::EventKeys::refresh_money);
    // The listeners die with this call, and the library may call the function again, so each is
    // unregistered before its address goes stale.
    for (auto& l : listeners) bus.RemoveListener(kelpline::EventKeys::refresh_money, &l, &Listener::OnRefresh);
    // Uses a count so the increments have a visible result.
    benchmark::DoNotOptimize(listeners[99].calls);
}
BENCHMARK(BM_EventDispatchTo100Listeners);
}  // namespace
