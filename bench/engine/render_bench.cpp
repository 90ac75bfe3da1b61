// 1000 rotated, scaled sprites at 1080 × 1920 through the engine's render pass, against the same draws issued as
// bare SDL_RenderCopyEx calls with precomputed rectangles. Run with a GL context, e.g.
//   SDL_VIDEODRIVER=offscreen build/engine_bench --benchmark_filter=Sprites
// Each iteration ends by reading one pixel back, so the GPU work of the frame is inside the measured time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kWidth = 1080, kHeight = 1920;

// The repository root, from this file's own path (bench/engine/render_bench.cpp).
std::string SourceDir() {
    std::string file = __FILE__;
    return file.substr(0, file.rfind("/bench/engine/"));
}
std::string FishPath() { return SourceDir() + "/tests/engine/render/data/fish.svg"; }

struct Scene {
    kl::Engine engine;
    std::unique_ptr<kl::RenderDevice> device;
    std::unique_ptr<kl::RenderSystem> system;
    kl::Camera* camera = nullptr;

    bool Open(benchmark::State& state) {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        device = kl::RenderDevice::CreateWindowed("render bench", kWidth, kHeight, false, false);
        if (!device) {
            state.SkipWithError("no GL window (set SDL_VIDEODRIVER=offscreen or run under xvfb-run)");
            return false;
        }
        system = std::make_unique<kl::RenderSystem>(*device);
        system->presentOnRender = false;
        auto* go = kl::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition({0, 0, -10});
        camera = go->AddComponent<kl::Camera>();
        uint32_t seed = 12345;
        auto rnd = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / 16777216.0f;
        };
        kl::Rect view = camera->ViewRect();
        for (int i = 0; i < kSprites; ++i) {
            auto* s = kl::GameObject::Create("fish");
            s->transform().SetPosition({view.x + rnd() * view.w, view.y + rnd() * view.h, 0});
            s->transform().SetRotationZ(rnd() * 360);
            float scale = 0.5f + rnd();
            s->transform().SetLocalScale({scale, scale, 1});
            auto* r = s->AddComponent<kl::SpriteRenderer>(kl::Sprite(FishPath()));
            r->sortingOrder = static_cast<int>(rnd() * 4);
        }
        return true;
    }
    void Sync() {
        uint32_t pixel;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(device->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
};

void BM_SpritesThroughEngine(benchmark::State& state) {
    Scene scene;
    if (!scene.Open(state)) return;
    scene.system->Render();  // rasterise and cache the textures
    scene.Sync();
    for (auto _ : state) {
        scene.system->Render();
        scene.Sync();
    }
    state.counters["drawn"] = scene.system->stats().drawn;
    state.counters["drawCalls"] = scene.system->context().drawCalls();
}
BENCHMARK(BM_SpritesThroughEngine)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same frame with the camera drawn through a fully grey full-screen pass: the offscreen target, reading
// its pixels back, the grey copy on the CPU and the upload.
void BM_SpritesThroughEngineGreyPass(benchmark::State& state) {
    Scene scene;
    if (!scene.Open(state)) return;
    scene.camera->postProcess = std::make_shared<kl::Material>();
    scene.camera->postProcess->SetFloat("_GrayScale", 1);
    scene.system->Render();
    scene.Sync();
    for (auto _ : state) {
        scene.system->Render();
        scene.Sync();
    }
    state.counters["drawn"] = scene.system->stats().drawn;
    state.counters["postPasses"] = scene.system->stats().postPasses;
}
BENCHMARK(BM_SpritesThroughEngineGreyPass)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_SpritesBareCopyEx(benchmark::State& state) {
    Scene scene;
    if (!scene.Open(state)) return;
    scene.system->Render();
    scene.Sync();
    // The same draws with everything precomputed: the floor the engine's pass is measured against.
    struct Draw {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
    };
    std::vector<Draw> draws;
    kl::TextureCache& cache = scene.device->textures();
    kl::Affine2 view = scene.camera->WorldToPixelMatrix();
    float ppu = scene.camera->PixelsPerUnit();
    for (kl::Renderable* r : scene.system->lastDrawList()) {
        auto* s = static_cast<kl::SpriteRenderer*>(r);
        kl::Vec2 size = s->DrawnSize();
        kl::Vec3 scale = s->transform().lossyScale();
        float w = size.x * scale.x * ppu, h = size.y * scale.y * ppu;
        const kl::TextureEntry& e = cache.Get(s->sprite.sourceId(), w / 200.0f);
        kl::Vec2 c = view.Apply(s->transform().position().xy());
        draws.push_back(
            {e.texture, {0, 0, e.width, e.height}, {c.x - w / 2, c.y - h / 2, w, h}, -s->transform().rotationZ()});
    }
    SDL_Renderer* renderer = scene.device->renderer();
    for (auto _ : state) {
        scene.device->Clear();
        for (const Draw& d : draws)
            SDL_RenderCopyExF(renderer, d.texture, &d.src, &d.dst, d.angle, nullptr, SDL_FLIP_NONE);
        scene.Sync();
    }
    state.counters["drawn"] = static_cast<double>(draws.size());
}
BENCHMARK(BM_SpritesBareCopyEx)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
