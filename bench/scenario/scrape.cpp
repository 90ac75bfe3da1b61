// kelpline-bench scrape [--tiles N] [--frames F] [--render]
//   A model of N scale tiles (default 400) with a knife sweeping back and forth across it, pressed, every frame
//   at a fixed step of 1/60 s; the tiles are too tough to pop, so every frame has the same work. Prints
//   tiles=… frames=… ms_per_frame=… (the frames after a one-second warm-up). With --render every frame is also
//   drawn at 1080 × 1920 in an OpenGL window (SDL_VIDEODRIVER=offscreen, the default here, or xvfb-run).
// kelpline-bench scrape --fish K [--render]
//   The whole game: K fish scraped in a row on the scraping screen (each one opened from the bench, every scale
//   popped, closed), and the process's peak resident memory after the first ten and after all K:
//   fish=… rss_peak_kb_10=… rss_peak_kb_end=… growth_kb=… ms_per_fish=…
#include "bench/scenario/scrape.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/scenario/ScratchData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/game/KelplineGame.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/FishTileItem.h"
#include "src/scale/KnifeMove.h"
#include "src/scale/ScrapeHost.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeModels.h"
#include "src/scale/ScrapeWord.h"
#include "src/view/Scrape/ScrapeView.h"

using namespace kelpline;
using namespace kl;

namespace {
constexpr int kWidth = 1080, kHeight = 1920;

int Usage() {
    std::fprintf(stderr,
                 "usage: kelpline-bench scrape [--tiles N] [--frames F] [--render]\n"
                 "       kelpline-bench scrape --fish K [--render]\n");
    return 2;
}

// Tiles that never pop: the same contacts, greying and tips every frame.
class ToughHost : public ScrapeHost {
public:
    void SetEveryScaleValue(int count) override { tiles = count; }
    void IncrementTotalValue() override { ++popped; }
    KnifeMove* Knife() const override { return knife; }
    std::optional<int> TileDurability() const override { return 1 << 30; }
    KnifeMove* knife = nullptr;
    int tiles = 0, popped = 0;
};

// Peak and current resident memory of this process, kB (Linux).
long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n + 1);
    return -1;
}

std::unique_ptr<RenderDevice> MakeDevice(bool render) {
    if (!render) return nullptr;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto device = RenderDevice::CreateWindowed("kelpline-bench", kWidth, kHeight, false, false);
    if (!device) std::fprintf(stderr, "--render needs an OpenGL window (SDL_VIDEODRIVER=offscreen or xvfb-run)\n");
    return device;
}

void Mouse(InputEventType type, Vec2 at) { Input::QueueEvent({type, KeyCode::None, 0, 0, at}); }

int RunSweep(int tiles, int frames, bool render) {
    std::unique_ptr<RenderDevice> device = MakeDevice(render);
    if (render && !device) return 1;
    Engine engine;
    Random::Seed(42);
    std::unique_ptr<RenderSystem> renderSystem;
    if (device) renderSystem = std::make_unique<RenderSystem>(engine, *device);
    ToughHost host;
    ScrapeWord* world = ScrapeWord::Create(nullptr, &host);
    int held = 0;  // "scrape_1": a tile took the knife and held (cooled down to twice a second)
    world->showTip = [](const std::string&) {};
    world->playSound = [&held](std::string_view s) { held += s == "scrape_1"; };
    GameObject* knife = Instantiate(ScrapeModels::KnifePrefab(1), world->knifeParent);
    host.knife = knife->GetComponent<KnifeMove>();
    host.knife->config.speed = 1 << 30;  // never tears
    host.knife->config.damage = 1;

    // A fish-shaped field of exactly `tiles` scales over an 8-unit body, about twice as wide as tall.
    ScrapeModels::TilemapLook look;
    look.tile = "sprites/scrape/0/11001/scale";
    look.body = "sprites/scrape/0/11001/body";
    const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(tiles * 2.0))));
    const int rows = std::max(1, (tiles + cols - 1) / cols);
    look.mask = ScaleMask::Grid(cols, rows, 512, 256);
    for (int extra = cols * rows - tiles, r = rows - 1; extra > 0; --extra)
        look.mask.cells[static_cast<size_t>(r)][static_cast<size_t>(cols - extra)] = '.';
    GameObject* model = GameObject::Create("model", world->modelParent);
    ScrapeItem* item = ScrapeModels::BuildTilemapModel(*model, look);
    ScrapeWord::SetLayer(*model);
    item->MoveIn();  // as on the screen: the tiles ride in with the model (over within the warm-up)
    Camera* cam = world->scrapeCamera;
    cam->orthographicSize = 8;

    // The knife zig-zags over the fish: 1.5 s a pass, a row lower each pass.
    auto pointer = [&](int frame) {
        const int pass = frame / 90;
        const float t = static_cast<float>(frame % 90) / 90.0f;
        const float x = -4.5f + 9.0f * (pass % 2 ? 1 - t : t);
        const float y = -2.0f + static_cast<float>(pass % 5);
        Vec3 s = cam->WorldToScreenPoint(world->modelParent->TransformPoint({x, y, 0}));
        return Vec2{s.x, static_cast<float>(kHeight) - s.y};
    };
    auto step = [&](int frame) {
        Mouse(InputEventType::MouseMove, pointer(frame));
        engine.StepFixed();
        host.knife->FollowPointer(*cam);
    };
    Mouse(InputEventType::MouseMove, pointer(0));
    engine.StepFixed();
    Mouse(InputEventType::MouseButtonDown, pointer(0));
    const int warmup = 60;
    for (int f = 0; f < warmup; ++f) step(f);
    auto start = std::chrono::steady_clock::now();
    for (int f = warmup; f < warmup + frames; ++f) step(f);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("scenario=scrape tiles=%d frames=%d render=%d held_sounds=%d ms_per_frame=%.4f\n", host.tiles, frames,
                render ? 1 : 0, held, ms / frames);
    return 0;
}

int RunFish(int count, bool render) {
    bench::ScratchData scratch("scrape");
    std::unique_ptr<RenderDevice> device = MakeDevice(render);
    if (render && !device) return 1;
    Engine engine;
    std::unique_ptr<RenderSystem> renderSystem;
    if (device) renderSystem = std::make_unique<RenderSystem>(engine, *device);
    Random::Seed(7);
    kelpline::GameDefinition().setup(engine, AppOptions{});
    engine.scenes().LoadScene(0);
    for (int i = 0; i < 60 * 30 && !(AreaManager::exists() && AreaManager::single().entries > 0); ++i)
        engine.StepFixed();
    engine.StepFixed(120);
    ScrapeView* view = ScrapeView::Instance();
    if (!view) {
        std::fprintf(stderr, "the game did not reach the deck\n");
        return 1;
    }
    std::vector<int> ids;
    for (const auto& [id, record] : ConfigInit::Instance().FishConfigs())
        if (record.type == static_cast<int>(GameConfig::FishType::Fish)) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    if (ids.empty()) {
        std::fprintf(stderr, "no fish in the tables\n");
        return 1;
    }
    GameData& data = GameData::single();
    long peak10 = -1;
    int scraped = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        data.ClearMeat();
        data.ClearFish();
        data.AddFish(ids[static_cast<size_t>(i) % ids.size()], false);
        view->Show();
        for (int f = 0; f < 120 && (view->IsWaiting() || !view->nowFishObj); ++f) engine.StepFixed();
        engine.StepFixed(40);  // the tiles wake
        if (ScrapeItem* model = view->nowFishObj.Get()) {
            for (auto& h : model->fishScalesTilemap->tileObjects)
                if (GameObject* tile = h.Get(); tile && tile->activeSelf())
                    if (auto* item = tile->GetComponent<FishTileItem>()) item->ApplyDamage(item->Durability());
            ++scraped;
        }
        engine.StepFixed(30);
        view->ClickClose();
        engine.StepFixed(10);
        if (i + 1 == 10) peak10 = StatusKb("VmHWM:");
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long peakEnd = StatusKb("VmHWM:");
    std::printf(
        "scenario=scrape_fish fish=%d scraped=%d render=%d rss_peak_kb_10=%ld rss_peak_kb_end=%ld "
        "growth_kb=%ld rss_now_kb=%ld ms_per_fish=%.2f\n",
        count, scraped, render ? 1 : 0, peak10, peakEnd, peakEnd - peak10, StatusKb("VmRSS:"), ms / count);
    kelpline::GameDefinition().shutdown();
    return 0;
}
}  // namespace

int RunScrape(int argc, char** argv) {
    int tiles = 400, frames = 3000, fish = 0;
    bool render = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--render") == 0) {
            render = true;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--tiles") == 0) {
            tiles = std::atoi(argv[++i]);
        } else if (i + 1 < argc && std::strcmp(argv[i], "--frames") == 0) {
            frames = std::atoi(argv[++i]);
        } else if (i + 1 < argc && std::strcmp(argv[i], "--fish") == 0) {
            fish = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (tiles < 1 || tiles > 100000 || frames < 1 || fish < 0) return Usage();
    return fish > 0 ? RunFish(fish, render) : RunSweep(tiles, frames, render);
}
