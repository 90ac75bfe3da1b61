// kelpline-bench screens [--open-frames N] [--close-frames N] [--no-prewarm]: the cost of opening a screen. Launches
// the real game in a fresh data folder on the built content, drawn in a 1080 × 1920 window with the OpenGL renderer
// (headless: SDL_VIDEODRIVER=offscreen, the default here, or xvfb-run), enters the first sea area and then opens every
// view the screen stack has registered, one after the other, as its button would (ViewBase::Open), keeps it up for N
// frames and closes it. Every frame from the first opening to the last closing is timed on the main thread (the
// frame's logic, its drawing and one pixel read back, so the drawing is inside the time). Three fish are put in the
// bag first, so the scraping screen opens on a fish as it does at the bench. Prints one key=value line:
// the views, the frames, the first frame of each opening, the 99th percentile and the worst frame, ending in
// ms_per_frame=<worst>. --no-prewarm leaves the views' pictures to be rasterised when they first show, for comparison.
#include "bench/scenario/screens.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/scenario/ScratchData.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/KelplineGame.h"
#include "src/view/ViewStack.h"

using namespace kelpline;

using namespace kl;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

int Usage() {
    std::fprintf(stderr, "usage: kelpline-bench screens [--open-frames N] [--close-frames N] [--no-prewarm]\n");
    return 2;
}

}  // namespace

int RunScreens(int argc, char** argv) {
    int openFrames = 40, closeFrames = 20;
    for (int i = 2; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--open-frames") == 0) {
            openFrames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--no-prewarm") == 0) {
            ViewStack::prewarmEnabled = false;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--close-frames") == 0) {
            closeFrames = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (openFrames < 1 || closeFrames < 1) return Usage();

    bench::ScratchData scratch("screens");
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto device = RenderDevice::CreateWindowed("kelpline-bench", kWidth, kHeight, false, false);
    if (!device) {
        std::fprintf(stderr, "screens needs an OpenGL window (SDL_VIDEODRIVER=offscreen or xvfb-run)\n");
        return 1;
    }
    Engine engine;
    Random::Seed(42);
    RenderSystem render(engine, *device);
    render.presentOnRender = false;
    uint32_t pixel = 0;
    engine.AddSystem(Phase::Render, 1, [&] {
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(device->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    });
    engine.AddSystem(Phase::Render, 2, [&] { device->Present(); });

    AppOptions app;
    app.width = kWidth;
    app.height = kHeight;
    kelpline::GameDefinition().setup(engine, app);
    engine.scenes().LoadScene(0);
    for (int i = 0; i < 60 * 30 && !(AreaManager::exists() && AreaManager::single().entries > 0); ++i)
        engine.StepFixed();
    if (!AreaManager::exists() || AreaManager::single().entries == 0 || !FishingLogic::Instance()) {
        std::fprintf(stderr, "the game did not reach the sea\n");
        return 1;
    }
    for (int i = 0; i < 600 && (!FishManager::Instance || FishManager::Instance->building); ++i) engine.StepFixed();
    engine.StepFixed(120);  // the loading cover has faded and the deck is steady

    std::vector<double> times;
    double worstFirst = 0;
    auto frame = [&] {
        auto t0 = std::chrono::steady_clock::now();
        engine.StepFixed();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        times.push_back(ms);
        return ms;
    };
    // A player at the bench has fish in the bag: the scraping screen then builds the first one's model in its
    // opening frames, which is the cost that counts.
    std::vector<int> fishIds;
    for (const auto& [id, fish] : ConfigInit::Instance().FishConfigs())
        if (fish.type == 1) fishIds.push_back(id);
    std::sort(fishIds.begin(), fishIds.end());
    if (fishIds.size() < 2) {
        std::fprintf(stderr, "the sea has no fish table\n");
        return 1;
    }
    for (int i = 0; i < 3; ++i) GameData::single().AddFish(fishIds[static_cast<size_t>(i % 2)], false);
    std::vector<ViewBase*> views = ViewStack::Registered();
    for (ViewBase* view : views) {
        // Opened between frames, as a tap handled at the start of a frame opens it: the next frame is its first.
        const int rastersBefore = device->textures().rasterCount();
        view->Open();
        double first = frame();
        worstFirst = std::max(worstFirst, first);
        std::fprintf(stderr, "%s first_frame_ms=%.2f rasterised=%d\n", view->gameObject()->name.c_str(), first,
                     device->textures().rasterCount() - rastersBefore);
        for (int i = 1; i < openFrames; ++i) frame();
        view->HideWithoutAnim();
        for (int i = 0; i < closeFrames; ++i) frame();
    }
    if (times.empty()) {
        std::fprintf(stderr, "no views registered\n");
        return 1;
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double p99 = sorted[std::min(sorted.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(sorted.size())))];
    double worst = sorted.back(), median = sorted[sorted.size() / 2];
    std::printf(
        "scenario=screens views=%zu frames=%zu median_ms=%.2f worst_first_open_ms=%.2f p99_ms=%.2f worst_ms=%.2f "
        "ms_per_frame=%.2f\n",
        views.size(), times.size(), median, worstFirst, p99, worst, worst);
    return 0;
}
