// One physics step with 2000 sensor bodies (creatures) that all move by their transforms every frame, as the sea
// does; the second argument is the swimming speed in hundredths of a unit per frame (5: 3 units per second).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {

void BM_MovingSensors(benchmark::State& state) {
    kl::Engine engine;
    kl::Layers::SetName(6, "Fish");
    kl::Layers::IgnoreLayerCollision(6, 6);
    const int count = static_cast<int>(state.range(0));
    std::vector<kl::GameObject*> fish;
    for (int i = 0; i < count; ++i) {
        kl::GameObject* go = kl::GameObject::Create("fish");
        go->layer = 6;
        go->transform().SetPosition({static_cast<float>(i % 50) - 25.0f, -static_cast<float>(i / 50) * 2.0f, 0});
        auto* c = go->AddComponent<kl::CircleCollider2D>();
        c->SetRadius(0.6f);
        c->SetTrigger(true);
        fish.push_back(go);
    }
    kl::GameObject* hook = kl::GameObject::Create("hook");
    hook->AddComponent<kl::CircleCollider2D>()->SetTrigger(true);
    auto& world = kl::PhysicsWorld2D::Current();
    float dir = static_cast<float>(state.range(1)) / 100.0f;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 100 == 0) dir = -dir;
        for (kl::GameObject* go : fish) go->transform().Translate({dir, 0, 0});
        hook->transform().Translate({0, -0.1f, 0});
        world.Step(1.0f / 60.0f);
    }
    state.counters["bodies"] = world.bodyCount();
    kl::Layers::ResetToDefaults();
}
BENCHMARK(BM_MovingSensors)->Args({2000, 1})->Args({2000, 5})->Unit(benchmark::kMillisecond);

}  // namespace
