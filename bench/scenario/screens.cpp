// kelpline-bench screens [--open-frames N] [--close-frames N] [--no-prewarm] [--live-world] [--new-player]
//                        [--overdraw] [--shots DIR] [--deck-frames N] [--deck-only] [--no-atlas] [--no-batch]
//                        [--slow-ms MS]: the cost of opening a screen. Launches the real game in a fresh data folder on
// the built content, drawn in a 1080 × 1920 window with the OpenGL renderer (headless: SDL_VIDEODRIVER=offscreen, the
// default here, or xvfb-run), enters the first sea area and then opens every view the screen stack has registered, one
// after the other, as its button would (ViewBase::Open), keeps it up for N frames and closes it. Every frame from the
// first opening to the last closing is timed on the main thread (the frame's logic, its drawing and one pixel read
// back, so the drawing is inside the time). Three fish are put in the bag first, so the scraping screen opens on a
// fish as it does at the bench. The player is past the tutorial (a new player's tutorial overlay is the top view and
// lets no other screen open); --new-player keeps it on screen.
// Prints one key=value line: the views, the frames, the first frame of each opening, the 99th percentile and the
// worst frame, ending in ms_per_frame=<worst>. On standard error, each opening's first frame split into the game's
// update, the drawing submitted, the wait for the GPU, and the main thread's sections in it (FrameProfile), with the
// pictures it rasterised; every later frame over the 16 ms budget (or --slow-ms) gets the same split on a "slow" line. --no-prewarm leaves the views' pictures to be rasterised when they first show, for
// comparison; --live-world draws the sea under every popup instead of holding its picture (ViewBase::holdsWorld).
// --overdraw also prints, for the deck and for each view once open, the screens' worth of pixels a frame
// fills, the renderables that fill most and, on a "ui:" line, the interface elements that fill most: on a
// software-rendered GL a frame's time follows that figure. --shots DIR
// saves each view's last open frame there as a PNG, as the GL renderer drew it. --deck-frames N first times N frames of
// the bare deck and prints their mean split, 10th, 50th and 90th percentile and worst: the floor under every other
// figure (the 10th percentile moves least when the machine is shared). --deck-only stops after them (300 by default).
// --no-atlas gives every picture and word a texture of its own, as the software renderer does, and --no-batch
// sends every draw to the renderer as it comes (RenderContext::batchOnGl), for comparison.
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
#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/text/TextDrawer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/KelplineGame.h"
#include "src/view/Scrape/ScrapeView.h"
#include "src/view/Tourist/TouristView.h"
#include "src/view/ViewStack.h"

using namespace kelpline;

using namespace kl;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

int Usage() {
    std::fprintf(stderr,
                 "usage: kelpline-bench screens [--open-frames N] [--close-frames N] [--no-prewarm] [--live-world] "
                 "[--new-player] [--overdraw] [--shots DIR] [--deck-frames N] [--deck-only] [--no-atlas] [--no-batch] "
                 "[--slow-ms MS]\n");
    return 2;
}

using SteadyClock = std::chrono::steady_clock;
double Ms(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// "name" / "parent/name" / …: enough of the path to find the renderable.
std::string PathOf(GameObject* go) {
    std::string path = go->name;
    for (Transform* p = go->transform().parent(); p; p = p->parent()) path = p->gameObject()->name + "/" + path;
    return path;
}

}  // namespace

int RunScreens(int argc, char** argv) {
    int openFrames = 40, closeFrames = 20, deckFrames = 0;
    double slowMs = 16.0;  // the 60 Hz budget
    bool overdraw = false, newPlayer = false, deckOnly = false, atlas = true;
    std::string shots;
    for (int i = 2; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--open-frames") == 0) {
            openFrames = std::atoi(argv[++i]);
        } else if (i + 1 < argc && std::strcmp(argv[i], "--slow-ms") == 0) {
            slowMs = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--overdraw") == 0) {
            overdraw = true;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--shots") == 0) {
            shots = argv[++i];
        } else if (std::strcmp(argv[i], "--new-player") == 0) {
            newPlayer = true;
        } else if (std::strcmp(argv[i], "--live-world") == 0) {
            ViewStack::holdEnabled = false;
        } else if (std::strcmp(argv[i], "--no-prewarm") == 0) {
            ViewStack::prewarmEnabled = false;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--deck-frames") == 0) {
            deckFrames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--deck-only") == 0) {
            deckOnly = true;
        } else if (std::strcmp(argv[i], "--no-atlas") == 0) {
            atlas = false;
        } else if (std::strcmp(argv[i], "--no-batch") == 0) {
            RenderContext::batchOnGl = false;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--close-frames") == 0) {
            closeFrames = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (openFrames < 1 || closeFrames < 1 || deckFrames < 0) return Usage();
    if (deckOnly && deckFrames == 0) deckFrames = 300;

    bench::ScratchData scratch("screens");
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto device = RenderDevice::CreateWindowed("kelpline-bench", kWidth, kHeight, false, false);
    if (!device) {
        std::fprintf(stderr, "screens needs an OpenGL window (SDL_VIDEODRIVER=offscreen or xvfb-run)\n");
        return 1;
    }
    device->textures().useAtlas = atlas;
    Engine engine;
    Random::Seed(42);
    RenderSystem render(engine, *device);
    render.presentOnRender = false;
    uint32_t pixel = 0;
    // The frame's stages: its update until the render phase, the drawing submitted, then the wait for the pixels.
    SteadyClock::time_point frameStart, drawStart, drawEnd, pixelsBack;
    engine.AddSystem(Phase::Render, -1, [&] { drawStart = SteadyClock::now(); });
    engine.AddSystem(Phase::Render, 1, [&] {
        drawEnd = SteadyClock::now();
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(device->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        pixelsBack = SteadyClock::now();
    });
    engine.AddSystem(Phase::Render, 2, [&] { device->Present(); });

    AppOptions app;
    app.width = kWidth;
    app.height = kHeight;
    TouristView::runs = newPlayer;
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

    std::fprintf(stderr, "after loading: text_textures=%zu text_pixels=%zu textures=%zu atlas_pages=%zu atlas_pixels=%zu\n",
                 TextTextureCount(), TextTexturePixels(), device->textures().textureCount(),
                 device->textures().atlas().pageCount(), device->textures().atlas().usedPixels());
    std::vector<double> times;
    double worstFirst = 0;
    // Where the worst frame fell: "<view> open <n>" or "<view> closed <n>".
    struct {
        double ms = 0;
        std::string where;
    } worstFrame;
    std::string where;
    // One frame's split: its update, the drawing submitted, the wait for the GPU, the main thread's sections, and
    // the pictures it rasterised.
    auto breakdown = [&](double ms, int rastersBefore) {
        std::string made;
        const std::vector<uint32_t>& recent = device->textures().recentRasters();
        const int rasterised = device->textures().rasterCount() - rastersBefore;
        for (size_t i = recent.size() - std::min(recent.size(), static_cast<size_t>(rasterised)); i < recent.size();
             ++i)
            made += " " + Sprite::PathOf(recent[i]);
        char line[512];
        std::snprintf(line, sizeof line,
                      "frame_ms=%.2f rasterised=%d update_ms=%.2f draw_ms=%.2f gpu_wait_ms=%.2f rasterise_ms=%.2f "
                      "text_ms=%.2f font_open_ms=%.2f ui_layout_ms=%.2f ui_draw_ms=%.2f submit_ms=%.2f handover_ms=%.2f held_ms=%.2f collect_ms=%.2f",
                      ms, rasterised, Ms(frameStart, drawStart), Ms(drawStart, drawEnd), Ms(drawEnd, pixelsBack),
                      FrameProfile::Milliseconds(ProfileSection::Rasterise),
                      FrameProfile::Milliseconds(ProfileSection::TextRender),
                      FrameProfile::Milliseconds(ProfileSection::FontOpen),
                      FrameProfile::Milliseconds(ProfileSection::UILayout),
                      FrameProfile::Milliseconds(ProfileSection::UIDraw),
                      FrameProfile::Milliseconds(ProfileSection::GpuSubmit),
                      FrameProfile::Milliseconds(ProfileSection::GpuHandOver),
                      FrameProfile::Milliseconds(ProfileSection::HeldCapture),
                      FrameProfile::Milliseconds(ProfileSection::Collect));
        return std::string(line) + (made.empty() ? "" : " made:") + made;
    };
    // Frames after the first of an opening that miss the 60 Hz budget are listed too: what made them slow.
    Canvas::CoverageLog elementCoverage;
    if (overdraw) Canvas::coverageLog = &elementCoverage;
    struct StopLogging {
        ~StopLogging() { Canvas::coverageLog = nullptr; }
    } stopLogging;
    auto frame = [&](bool first = false) {
        elementCoverage.clear();
        FrameProfile::Reset();
        const int rastersBefore = device->textures().rasterCount();
        frameStart = SteadyClock::now();
        engine.StepFixed();
        double ms = Ms(frameStart, SteadyClock::now());
        times.push_back(ms);
        if (ms > worstFrame.ms) worstFrame = {ms, where};
        if (first)
            std::fprintf(stderr, "%s first_%s\n", where.c_str(), breakdown(ms, rastersBefore).c_str());
        else if (ms > slowMs)
            std::fprintf(stderr, "  slow %s %s\n", where.c_str(), breakdown(ms, rastersBefore).c_str());
        return ms;
    };
    auto printOverdraw = [&](const std::string& what) {
        if (!overdraw) return;
        const double screen = static_cast<double>(kWidth) * kHeight;
        std::vector<RenderSystem::DrawnCoverage> draws = render.lastFrameCoverage();
        std::sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.pixels > b.pixels; });
        std::fprintf(stderr, "%s covered_screens=%.2f draw_calls=%d texture_runs=%d gpu_calls=%d top:", what.c_str(),
                     render.stats().coveredPixels / screen, render.context().drawCalls(),
                     render.context().textureRuns(), render.context().runsSent());
        for (size_t i = 0; i < draws.size() && i < 8; ++i)
            std::fprintf(stderr, " %s=%.2f", PathOf(draws[i].renderable->gameObject()).c_str(),
                         draws[i].pixels / screen);
        std::fprintf(stderr, "\n");
        std::sort(elementCoverage.begin(), elementCoverage.end(),
                  [](const auto& a, const auto& b) { return a.second > b.second; });
        std::fprintf(stderr, "  ui:");
        for (size_t i = 0; i < elementCoverage.size() && i < 8; ++i)
            std::fprintf(stderr, " %s=%.2f", PathOf(const_cast<GameObject*>(elementCoverage[i].first)).c_str(),
                         elementCoverage[i].second / screen);
        std::fprintf(stderr, "\n");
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
    frame();
    printOverdraw("deck");
    if (deckFrames > 0) {
        // The bare deck, timed alone: the floor under every other figure.
        times.clear();
        where = "deck";
        double upd = 0, drw = 0, gw = 0;
        for (int i = 0; i < deckFrames; ++i) {
            frame();
            upd += Ms(frameStart, drawStart);
            drw += Ms(drawStart, drawEnd);
            gw += Ms(drawEnd, pixelsBack);
        }
        std::fprintf(stderr, "deck mean update_ms=%.2f draw_ms=%.2f gpu_wait_ms=%.2f\n", upd / deckFrames,
                     drw / deckFrames, gw / deckFrames);
        std::vector<double> deck = times;
        std::sort(deck.begin(), deck.end());
        std::fprintf(stderr, "deck frames=%d p10_ms=%.2f median_ms=%.2f p90_ms=%.2f worst_ms=%.2f\n", deckFrames,
                     deck[deck.size() / 10], deck[deck.size() / 2], deck[deck.size() * 9 / 10], deck.back());
        if (deckOnly) return 0;
        worstFrame = {};
    }
    times.clear();
    std::vector<ViewBase*> views = ViewStack::Registered();
    for (ViewBase* view : views) {
        // Opened between frames, as a tap handled at the start of a frame opens it: the next frame is its first.
        view->Open();
        const std::string name = view->gameObject()->name;
        where = name + " open 0";
        worstFirst = std::max(worstFirst, frame(true));
        double upd = 0, drw = 0, gw = 0, ui = 0;
        for (int i = 1; i < openFrames; ++i) {
            where = name + " open " + std::to_string(i);
            frame();
            upd += Ms(frameStart, drawStart);
            drw += Ms(drawStart, drawEnd);
            gw += Ms(drawEnd, pixelsBack);
            ui += FrameProfile::Milliseconds(ProfileSection::UIDraw);
        }
        if (openFrames > 1) {
            // The steady cost of the screen once open (its median frame, and the means of its split after the first)
            // beside its worst: which screens are heavy, and where.
            std::vector<double> open(times.end() - openFrames, times.end());
            std::sort(open.begin(), open.end());
            const double n = openFrames - 1;
            std::fprintf(stderr,
                         "%s open_median_ms=%.2f open_worst_ms=%.2f mean update_ms=%.2f draw_ms=%.2f ui_draw_ms=%.2f "
                         "gpu_wait_ms=%.2f\n",
                         name.c_str(), open[open.size() / 2], open.back(), upd / n, drw / n, ui / n, gw / n);
        }
        printOverdraw(view->gameObject()->name);
        if (!shots.empty()) SaveImagePng(device->ReadPixels(), shots + "/" + view->gameObject()->name + ".png");
        // Hidden at once; the scraping screen is closed as its back button does, which also takes down the
        // scraping world (left up, its board would fill the frames of the screens after it).
        if (auto* scrape = dynamic_cast<ScrapeView*>(view))
            scrape->Hide();
        else
            view->HideWithoutAnim();
        for (int i = 0; i < closeFrames; ++i) {
            where = name + " closed " + std::to_string(i);
            frame();
        }
    }
    if (times.empty()) {
        std::fprintf(stderr, "no views registered\n");
        return 1;
    }
    std::fprintf(stderr, "worst frame %.2f ms: %s\n", worstFrame.ms, worstFrame.where.c_str());
    std::fprintf(stderr, "held pictures made: %d\n", render.heldFrame().captures());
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
