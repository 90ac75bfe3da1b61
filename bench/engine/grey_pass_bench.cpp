// Ways to grey a camera's frame at 1080 × 1920 on the OpenGL renderer (Mesa llvmpipe here), each measured as a
// whole frame: 1000 rotated sprites drawn into an offscreen target, greyed, copied to the output, one pixel read
// back so the GPU work is inside the time. The pass costs the difference to BM_GreyWays/plain.
//   SDL_VIDEODRIVER=offscreen build/engine_bench --benchmark_filter=Grey
// SDL's renderer has no shaders and its blend modes never mix channels: the luma is made either by a GLSL
// program of our own between SDL's draws, or on the CPU, where the pixel order of the copies, the grey loop and
// the resolution differ:
//   plain      — no pass: the sprites straight to the output (the floor)
//   targetOnly — through the target without greying (the cost of the offscreen copy alone)
//   argbDivide — ARGB8888 read-back and upload, one division per pixel (the pass as it was)
//   abgrDivide — the same in the GL driver's own RGBA byte order
//   abgrTable  — RGBA order, the per-amount table loop the engine uses (PostProcessPass)
//   halfRes    — RGBA order, greyed at half width and height and drawn scaled up (blurs the frame: refused)
//   gpu        — the copy, then the grey program drawn over it (GlGreyProgram: what the engine does on GL)
// BM_GreyLoop times the two loops alone on the CPU, fully grey (256) and half grey (128).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/GlGreyProgram.h"
#include "engine/render/GreyPixels.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kSprites = 1000;

// One division per pixel and a branch on the amount.
template <int RedShift, int BlueShift>
void GreyDivide(uint32_t* p, size_t count, uint32_t amount) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t c = p[i];
        int r = (c >> RedShift) & 255, g = (c >> 8) & 255, b = (c >> BlueShift) & 255;
        int l = static_cast<int>((r * 299u + g * 587u + b * 114u + 500u) / 1000u);
        if (amount < 256) {
            int a = static_cast<int>(amount);
            r += ((l - r) * a) / 256, g += ((l - g) * a) / 256, b += ((l - b) * a) / 256;
        } else {
            r = g = b = l;
        }
        p[i] = (c & 0xFF000000u) | (static_cast<uint32_t>(r) << RedShift) | (static_cast<uint32_t>(g) << 8) |
               (static_cast<uint32_t>(b) << BlueShift);
    }
}

std::string FishPath() {
    std::string file = __FILE__;
    return file.substr(0, file.rfind("/bench/engine/")) + "/tests/engine/render/data/fish.svg";
}

enum Way { kPlain, kTargetOnly, kArgbDivide, kAbgrDivide, kAbgrTable, kHalfRes, kGpu };
const char* const kWayNames[] = {"plain", "targetOnly", "argbDivide", "abgrDivide", "abgrTable", "halfRes", "gpu"};

struct GlFrame {
    kl::Engine engine;  // the texture cache logs through the engine's services
    std::unique_ptr<kl::RenderDevice> device;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    SDL_Texture* half = nullptr;  // halfRes: the scaled-down target
    struct Draw {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
    };
    std::vector<Draw> draws;
    std::vector<uint32_t> pixels;
    std::unique_ptr<kl::GlGreyProgram> program;

    bool Open(benchmark::State& state, Uint32 format) {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        device = kl::RenderDevice::CreateWindowed("grey bench", kWidth, kHeight, false, false);
        if (!device) {
            state.SkipWithError("no GL window (set SDL_VIDEODRIVER=offscreen or run under xvfb-run)");
            return false;
        }
        renderer = device->renderer();
        target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        half = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, kWidth / 2, kHeight / 2);
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_SetTextureBlendMode(half, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
        SDL_SetTextureScaleMode(half, SDL_ScaleModeLinear);
        kl::Sprite fish(FishPath());
        const kl::TextureEntry& e = device->textures().Get(fish.sourceId(), 0.6f);
        uint32_t seed = 12345;
        auto rnd = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f;
        };
        for (int i = 0; i < kSprites; ++i) {
            float w = static_cast<float>(e.width) * (0.5f + rnd()), h = static_cast<float>(e.height) * (w / e.width);
            draws.push_back({e.texture,
                             {0, 0, e.width, e.height},
                             {rnd() * kWidth - w / 2, rnd() * kHeight - h / 2, w, h},
                             rnd() * 360.0});
        }
        pixels.resize(static_cast<size_t>(kWidth) * kHeight);
        program = std::make_unique<kl::GlGreyProgram>(renderer);
        if (!program->available()) {
            state.SkipWithError("no GLSL on this renderer");
            return false;
        }
        return target && half && e.texture;
    }
    ~GlFrame() {
        program.reset();
        if (target) SDL_DestroyTexture(target);
        if (half) SDL_DestroyTexture(half);
    }

    void DrawSprites() {
        SDL_SetRenderDrawColor(renderer, 20, 60, 110, 255);
        SDL_RenderClear(renderer);
        for (const Draw& d : draws)
            SDL_RenderCopyExF(renderer, d.texture, &d.src, &d.dst, d.angle, nullptr, SDL_FLIP_NONE);
    }
    void Sync() {
        uint32_t pixel;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }

    // Reads texture (the current target, w × h), greys it and puts it back.
    template <class GreyFn>
    void GreyInPlace(SDL_Texture* texture, Uint32 format, int w, int h, uint32_t amount, GreyFn grey) {
        SDL_Rect r{0, 0, w, h};
        SDL_RenderReadPixels(renderer, &r, format, pixels.data(), w * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        grey(pixels.data(), static_cast<size_t>(w) * h, amount);
        SDL_UpdateTexture(texture, &r, pixels.data(), w * 4);
    }

    void Frame(Way way, uint32_t amount) {
        if (way == kPlain) {
            DrawSprites();
            Sync();
            return;
        }
        SDL_SetRenderTarget(renderer, target);
        DrawSprites();
        SDL_Texture* shown = target;
        switch (way) {
            case kTargetOnly:
                SDL_SetRenderTarget(renderer, nullptr);
                break;
            case kArgbDivide:
                GreyInPlace(target, SDL_PIXELFORMAT_ARGB8888, kWidth, kHeight, amount, GreyDivide<16, 0>);
                break;
            case kAbgrDivide:
                GreyInPlace(target, SDL_PIXELFORMAT_ABGR8888, kWidth, kHeight, amount, GreyDivide<0, 16>);
                break;
            case kAbgrTable:
                GreyInPlace(target, SDL_PIXELFORMAT_ABGR8888, kWidth, kHeight, amount, kl::GreyPixels<0, 16>);
                break;
            case kHalfRes:
                SDL_SetRenderTarget(renderer, half);
                SDL_RenderCopy(renderer, target, nullptr, nullptr);
                GreyInPlace(half, SDL_PIXELFORMAT_ABGR8888, kWidth / 2, kHeight / 2, amount, kl::GreyPixels<0, 16>);
                shown = half;
                break;
            case kGpu:
                SDL_SetRenderTarget(renderer, nullptr);
                SDL_RenderCopy(renderer, target, nullptr, nullptr);
                program->DrawOver(target, kWidth, kHeight, SDL_Rect{0, 0, kWidth, kHeight},
                                  static_cast<float>(amount) / 256.0f);
                Sync();
                return;
            case kPlain:
                break;
        }
        SDL_RenderCopy(renderer, shown, nullptr, nullptr);
        Sync();
    }
};

void BM_GreyWays(benchmark::State& state) {
    auto way = static_cast<Way>(state.range(0));
    auto amount = static_cast<uint32_t>(state.range(1));
    state.SetLabel(std::string(kWayNames[way]) + (amount == 256 ? " grey" : " half grey"));
    GlFrame frame;
    if (!frame.Open(state, way == kArgbDivide ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888)) return;
    frame.Frame(way, amount);
    for (auto _ : state) frame.Frame(way, amount);
}
BENCHMARK(BM_GreyWays)
    ->ArgsProduct({{kPlain, kTargetOnly, kArgbDivide, kAbgrDivide, kAbgrTable, kHalfRes, kGpu}, {256}})
    ->Args({kArgbDivide, 128})
    ->Args({kAbgrTable, 128})
    ->Args({kGpu, 128})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

void BM_GreyLoop(benchmark::State& state) {
    std::vector<uint32_t> px(static_cast<size_t>(kWidth) * kHeight);
    for (size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
    auto amount = static_cast<uint32_t>(state.range(1));
    bool table = state.range(0) == 1;
    state.SetLabel(table ? "table" : "divide");
    for (auto _ : state) {
        if (table)
            kl::GreyPixels<0, 16>(px.data(), px.size(), amount);
        else
            GreyDivide<0, 16>(px.data(), px.size(), amount);
        benchmark::DoNotOptimize(px.data());
    }
}
BENCHMARK(BM_GreyLoop)->ArgsProduct({{0, 1}, {256, 128}})->Unit(benchmark::kMillisecond);

}  // namespace
