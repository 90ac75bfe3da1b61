// Counts heap allocations made while frames run and are drawn: once textures are cached and the scene has been
// through its motions once, a frame must not allocate. Replaces the global operator new for this test binary;
// counting is off outside the measured block.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"

// The replacement pairs malloc with free on purpose; GCC cannot see that the two operators belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kl::test {
namespace {

TEST_F(RenderFixture, SteadyStateFramesDoNotAllocate) {
    for (int i = 0; i < 40; ++i) {
        auto* r = AddSprite(i % 2 ? "fish.svg" : "quad.svg", {(i % 8) - 4.0f, (i / 8) * 3 - 7.0f, 0}, {1.5f, 1});
        r->transform().SetRotationZ(i * 17.0f);
        r->sortingOrder = i % 3;
        if (i % 5 == 0) r->material().SetFloat("_GrayScale", 0.5f);
    }
    auto* grid = AddSprite("quad.svg", {0, 0, 0});
    grid->material().effect = MaterialEffect::GridReveal;
    grid->material().SetFloat("_GridX", 3);
    grid->material().SetFloat("_GridY", 3);
    grid->material().SetFloat("_Progress", 0.5f);
    auto* dark = AddSprite("quad.svg", {0, 0, 0}, {40, 40});
    dark->material().effect = MaterialEffect::Darkness;
    dark->material().SetFloat("_Radius", 0.1f);
    auto* map = GameObject::Create("map")->AddComponent<Tilemap>();
    auto tile = std::make_shared<Tile>(Sprite(RenderData("scale.svg")));
    for (int x = 0; x < 5; ++x) map->SetTile({x, 0}, tile);
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 2, 0}, {3, 1, 0}});
    auto* trailGo = GameObject::Create("trail");
    trailGo->AddComponent<TrailRenderer>()->time = 100;
    for (int i = 0; i < 5; ++i) {
        trailGo->transform().SetPosition({i * 0.5f, 0, 0});
        engine.StepFixed();
    }
    system->Render();

    allocations = 0;
    counting = true;
    for (int i = 0; i < 5; ++i) system->Render();
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(system->stats().drawn, 40);
}

TEST_F(RenderFixture, SteadyFramesThroughAGreyCameraPassDoNotAllocate) {
    for (int i = 0; i < 10; ++i) AddSprite("quad.svg", {(i % 5) * 2 - 4.0f, (i / 5) * 4 - 2.0f, 0}, {1.5f, 1.5f});
    camera->postProcess = std::make_shared<Material>(MaterialEffect::Darkness);
    camera->postProcess->SetFloat("_GrayScale", 0.5f);
    camera->postProcess->SetFloat("_Radius", 0.2f);
    system->Render();

    allocations = 0;
    counting = true;
    for (int i = 0; i < 5; ++i) system->Render();
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(system->stats().postPasses, 1);
}

// Swings its object left and right through the others, one period a second, and counts what it is told.
class Swimmer : public Component {
public:
    float centreX = 0, reach = 3, phase = 0;
    int enters = 0, exits = 0, stays = 0;
    void Update() override {
        float t = static_cast<float>(Time::frameCount() % 60) / 60.0f;
        Vec3 p = transform().position();
        transform().SetPosition({centreX + reach * std::sin(6.2831853f * t + phase), p.y, p.z});
    }
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};

// Waits and counts, for ever.
class Ticker : public Component {
public:
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }

private:
    Routine Tick() {
        for (;;) {
            co_await WaitSeconds(0.1f);
            ++ticks;
            co_await NextFrame();
        }
    }
};

// The whole frame loop of a busy scene: trigger bodies swimming through each other with enter and exit reports,
// a routine, an endless tween and the camera drawing them. After one warm-up period the frames allocate nothing.
TEST_F(RenderFixture, SteadyFramesOfAMovingTriggerSceneDoNotAllocate) {
    std::vector<Swimmer*> swimmers;
    for (int i = 0; i < 36; ++i) {
        Vec3 at{(i % 6) * 1.5f - 4, (i / 6) * 1.2f - 3, 0};
        auto* r = AddSprite(i % 2 ? "fish.svg" : "quad.svg", at, {1, 1});
        GameObject* go = r->gameObject();
        if (i % 3 == 0) {
            go->AddComponent<BoxCollider2D>()->SetSize({1, 0.8f});
        } else {
            go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        }
        go->GetComponent<Collider2D>()->SetTrigger(true);
        auto* s = go->AddComponent<Swimmer>();
        s->centreX = at.x;
        s->reach = i % 2 ? 2.5f : 0;  // every other one stays put and is swum through
        s->phase = static_cast<float>(i);
        swimmers.push_back(s);
    }
    // A pulsing box: its shape is rebuilt for the new scale every frame.
    Tweens::Scale(swimmers[3]->transform(), 1.4f, 0.4f).SetLoops(-1, LoopType::Yoyo);
    auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    auto* bobber = AddSprite("quad.svg", {0, 6, 0}, {2, 2});
    Tweens::LocalMove(bobber->transform(), {0, 8, 0}, 0.35f).SetLoops(-1, LoopType::Yoyo);
    engine.StepFixed(120);  // two periods: every pair the swim makes has been seen once

    auto events = [&] {
        int n = 0;
        for (Swimmer* s : swimmers) n += s->enters + s->exits;
        return n;
    };
    int eventsBefore = events(), ticksBefore = ticker->ticks;
    float bobberBefore = bobber->transform().position().y;
    allocations = 0;
    counting = true;
    engine.StepFixed(60);
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << "allocations in 60 steady frames";
    EXPECT_GT(events() - eventsBefore, 60) << "the swimmers must keep entering and leaving";
    EXPECT_GT(ticker->ticks, ticksBefore);
    EXPECT_NE(bobber->transform().position().y, bobberBefore);
    EXPECT_GT(system->stats().drawn, 30);
}

}  // namespace
}  // namespace kl::test
