// Counts heap allocations made while frames are drawn: once textures are cached, drawing a frame must not
// allocate. Replaces the global operator new for this test binary; counting is off outside the measured block.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"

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

}  // namespace
}  // namespace kl::test
