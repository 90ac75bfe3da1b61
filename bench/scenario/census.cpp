// kelpline-bench census: what a player sees of the sea on the way down. Launches the real game headless in a
// fresh data folder on the built content (the tables and templates the game uses), enters one sea area, casts and
// lets the hook sink with the camera following it, and reports per 50 m window of depth the mean number of
// creatures whose drawn bounds overlap the camera's view, the share of frames with none in view, and the creatures
// the hook's circle touched (the contacts that would be strikes in a real trip).
//
// By default the hook passes through (its collider off) and the line is as long as the sea is deep, so every
// window is seen. --catch keeps the real rules instead (gear levels from --rod/--mat/--hook/--sinker, strikes,
// catch limit) and reports where the trip ended and what it caught. --shots DIR --at 30,150,330 writes PNGs of
// the frames at those depths (software renderer, --size WxH, default 1080x1920).
#include "bench/scenario/census.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/scenario/ScratchData.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishBase.h"
#include "src/game/FishManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/KelplineGame.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

using namespace kl;

namespace {
constexpr int kWindow = 50;  // metres per row of the report

struct Options {
    int area = 0;
    int to = 0;  // metres; 0: the deepest band of the area's table
    bool catching = false;
    int rod = 1, mat = 1, hook = 1, sinker = 0, light = 1;
    uint32_t seed = 20240611;
    std::string shots;
    std::vector<int> at;
    int width = 1080, height = 1920;
};

struct Window {
    double inView = 0;  // creature-frames in view
    int frames = 0;
    int empty = 0;  // frames with nothing in view
    int contacts = 0;
};

std::vector<int> ParseList(const char* text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(std::atoi(item.c_str()));
    return out;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: kelpline-bench census [--area A] [--to METRES] [--seed S] [--catch --rod L --mat L --hook L "
                 "--sinker L] [--light L] [--shots DIR --at M,M,... --size WxH]\n");
    return 2;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--catch") {
            o.catching = true;
        } else if (more && a == "--area") {
            o.area = std::atoi(argv[++i]);
        } else if (more && a == "--to") {
            o.to = std::atoi(argv[++i]);
        } else if (more && a == "--seed") {
            o.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (more && a == "--rod") {
            o.rod = std::atoi(argv[++i]);
        } else if (more && a == "--mat") {
            o.mat = std::atoi(argv[++i]);
        } else if (more && a == "--hook") {
            o.hook = std::atoi(argv[++i]);
        } else if (more && a == "--sinker") {
            o.sinker = std::atoi(argv[++i]);
        } else if (more && a == "--light") {
            o.light = std::atoi(argv[++i]);
        } else if (more && a == "--shots") {
            o.shots = argv[++i];
        } else if (more && a == "--at") {
            o.at = ParseList(argv[++i]);
        } else if (more && a == "--size") {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
        } else {
            return false;
        }
    }
    return o.area >= 0 && o.area <= 3 && o.width > 0 && o.height > 0;
}

int DeepestBand() {
    int deepest = 0;
    for (const auto& [id, record] : ConfigInit::Instance().FishConfigs()) deepest = std::max(deepest, record.maxDepth);
    return deepest;
}

float HitRadius(GameObject& go) {
    auto* c = go.GetComponent<CircleCollider2D>();
    if (!c) return 0;
    Vec3 s = go.transform().lossyScale();
    return c->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}
}  // namespace

int RunCensus(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return Usage();
    bench::ScratchData scratch("census");
    DataCenter::instance().SetInt(AreaManager::kAreaIndexKey, o.area);
    DataCenter::instance().PlayerPrefsSave();

    Engine engine;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<RenderSystem> render;
    if (!o.shots.empty()) {
        std::filesystem::create_directories(o.shots);
        device = RenderDevice::CreateHeadless(o.width, o.height);
        if (!device) {
            std::fprintf(stderr, "no headless renderer\n");
            return 1;
        }
        render = std::make_unique<RenderSystem>(*device);
    }
    Random::Seed(o.seed);
    kelpline::GameDefinition().setup(engine, AppOptions{});
    engine.scenes().LoadScene(0);
    for (int i = 0; i < 60 * 30 && !(AreaManager::exists() && AreaManager::single().entries > 0); ++i)
        engine.StepFixed();
    if (!AreaManager::exists() || AreaManager::single().entries == 0 || !FishingLogic::Instance()) {
        std::fprintf(stderr, "the game did not reach the sea\n");
        return 1;
    }
    for (int i = 0; i < 600 && (!FishManager::Instance || FishManager::Instance->building); ++i) engine.StepFixed();
    engine.StepFixed(60);
    if (ConfigInit::Instance().CurrentArea() != o.area) {
        std::fprintf(stderr, "entered area %d instead of %d\n", ConfigInit::Instance().CurrentArea(), o.area);
        return 1;
    }

    GameData& data = GameData::single();
    data.SetRodLevel(o.rod);
    data.SetMatLevel(o.mat);
    data.SetHookLevel(o.hook);
    data.SetLightLevel(o.light);
    if (o.sinker > 0) {
        data.SetSinkerLevel(o.sinker);
        data.SetMaxDepth(ConfigInit::Instance().GameConfig().sinkerUnlock);
    }
    for (int i = 0; i < 4; ++i) data.AddBagCapacity();
    const int bottom = o.to > 0 ? o.to : DeepestBand();

    FishingLogic& logic = *FishingLogic::Instance();
    logic.StartFishing();
    if (!GameStatus::Instance()->isFishing || !logic.hook()) {
        std::fprintf(stderr, "the cast failed\n");
        return 1;
    }
    if (!o.catching) {
        logic.hook()->ShowCollider(false);
        logic.rodConfig.length = std::max(logic.rodConfig.length, bottom + 10);
    }

    std::vector<Window> windows(static_cast<size_t>((bottom + kWindow - 1) / kWindow));
    std::set<ObjectId> touched;
    std::vector<int> shotsLeft = o.at;
    auto t0 = std::chrono::steady_clock::now();
    int frames = 0;
    while (GameStatus::Instance()->isFishing && !GameStatus::Instance()->isTakeBack && logic.currentDepth < bottom &&
           frames < 60 * 60 * 30) {
        engine.StepFixed();
        ++frames;
        if (logic.isSinkerDeep || !logic.hook()) continue;
        Camera* camera = Camera::main();
        if (!camera || !FishManager::Instance) break;
        Rect view = camera->ViewRect();
        Vec3 hp = logic.hook()->transform().position();
        float hookRadius = logic.hook()->hookCollider ? logic.hook()->hookCollider->radius() : 0.4f;
        int seen = 0;
        Transform& parent = *FishManager::Instance->fishParent;
        for (int i = 0; i < parent.childCount(); ++i) {
            GameObject* go = parent.GetChild(i)->gameObject();
            if (!go->activeInHierarchy() || go->isDestroying()) continue;
            auto* fish = go->GetComponent<FishBase>();
            if (!fish || fish->captured()) continue;
            Rect bounds;
            if (fish->spriteRenderer && fish->spriteRenderer->GetWorldBounds(bounds) && bounds.Overlaps(view)) ++seen;
            Vec3 fp = go->transform().position();
            float reach = hookRadius + HitRadius(*go);
            if (Vec2{fp.x - hp.x, fp.y - hp.y}.Length() < reach && touched.insert(go->GetInstanceId()).second)
                windows[std::min(windows.size() - 1, static_cast<size_t>(logic.currentDepth) / kWindow)].contacts++;
        }
        Window& w = windows[std::min(windows.size() - 1, static_cast<size_t>(logic.currentDepth) / kWindow)];
        w.inView += seen;
        w.frames += 1;
        if (seen == 0) w.empty += 1;
        if (render && !shotsLeft.empty() && logic.currentDepth >= static_cast<float>(shotsLeft.front())) {
            engine.StepFixed(30);  // the camera settles
            frames += 30;
            render->Render();
            auto file = std::filesystem::path(o.shots) /
                        Format("trip_area{0}_{1}m_{2}x{3}.png", o.area, shotsLeft.front(), o.width, o.height);
            if (!device->SavePng(file.string())) std::fprintf(stderr, "could not write %s\n", file.string().c_str());
            shotsLeft.erase(shotsLeft.begin());
        }
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

    int creatures = 0;
    for (const FishList& list : FishManager::Instance->fishLists) creatures += static_cast<int>(list.fishs.size());
    std::printf("census area=%d creatures=%d frames=%d catch=%d ended_m=%.0f caught=%d run_ms=%.0f\n", o.area,
                creatures, frames, o.catching ? 1 : 0, logic.maxDepth, logic.currentFishCount, ms);
    std::printf("%-11s %8s %8s %9s\n", "window_m", "in_view", "empty_%", "contacts");
    for (size_t i = 0; i < windows.size(); ++i) {
        const Window& w = windows[i];
        if (w.frames == 0) continue;
        std::printf("%4zu-%-6zu %8.2f %8.0f %9d\n", i * kWindow, (i + 1) * kWindow, w.inView / w.frames,
                    100.0 * w.empty / w.frames, w.contacts);
    }
    kelpline::GameDefinition().shutdown();
    return 0;
}
