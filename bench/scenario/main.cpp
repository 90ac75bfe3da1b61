// kelpline-bench census …: creatures in view per depth window on a real trip; see census.cpp.
// kelpline-bench screens …: opens and closes every registered view, timing the frames; see screens.cpp.
// kelpline-bench sea [--creatures N] [--frames F] [--render] [--ambience]: N swimming creatures over twenty 50 m bands,
// a hook sinking through them at the rod's speed with the camera following it, fixed step 1/60; prints one key=value
// line. With --render every frame is also drawn at 1080 × 1920 in a window with the OpenGL renderer (headless:
// SDL_VIDEODRIVER=offscreen, the default here, or xvfb-run) and one pixel is read back, so the drawing of the
// frame is inside the time. --ambience adds the sea's ambient life around the camera.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/scenario/census.h"
#include "bench/scenario/scrape.h"
#include "bench/scenario/screens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/FishMove.h"
#include "src/game/FishTemplates.h"
#include "src/game/SeaAmbience.h"
#include "src/game/SeaContext.h"

using namespace kelpline;

using namespace kl;

namespace {
// The hook sinks at a first-level rod's speed (3 units per second before the 0.8 factor).
constexpr float kHookSpeed = 3.0f * 0.8f;

class Follow : public Component {
public:
    Transform* target = nullptr;
    void LateUpdate() override {
        Vec3 p = transform().position(), t = target->position();
        float k = Clamp01(Time::deltaTime() * 6.0f);
        transform().SetPosition({p.x + (t.x - p.x) * k, p.y + (t.y - p.y) * k, -100});
    }
};

class Sink : public Component {
public:
    void Update() override { transform().TranslateLocal({0, -kHookSpeed * Time::deltaTime(), 0}); }
};

constexpr int kWidth = 1080, kHeight = 1920;

int Usage() {
    std::fprintf(stderr,
                 "usage: kelpline-bench sea [--creatures N] [--frames F] [--render] [--ambience]\n"
                 "       kelpline-bench census --help\n"
                 "       kelpline-bench scrape [--tiles N] [--frames F] [--render] | --fish K\n"
                 "       kelpline-bench screens [--open-frames N] [--close-frames N] [--no-prewarm]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "census") == 0) return RunCensus(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "scrape") == 0) return RunScrape(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "screens") == 0) return RunScreens(argc, argv);
    if (argc < 2 || std::strcmp(argv[1], "sea") != 0) return Usage();
    int creatures = 2000, frames = 6000;
    bool render = false, ambience = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--render") == 0) {
            render = true;
        } else if (std::strcmp(argv[i], "--ambience") == 0) {
            ambience = true;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--creatures") == 0) {
            creatures = std::atoi(argv[++i]);
        } else if (i + 1 < argc && std::strcmp(argv[i], "--frames") == 0) {
            frames = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (creatures < 0 || frames < 1) return Usage();

    std::unique_ptr<RenderDevice> device;
    if (render) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        device = RenderDevice::CreateWindowed("kelpline-bench", kWidth, kHeight, false, false);
        if (!device) {
            std::fprintf(stderr, "--render needs an OpenGL window (SDL_VIDEODRIVER=offscreen or xvfb-run)\n");
            return 1;
        }
    }
    Engine engine;
    Random::Seed(42);
    std::unique_ptr<RenderSystem> renderSystem;
    if (device) renderSystem = std::make_unique<RenderSystem>(engine, *device);
    // Creatures never touch each other, only the hook and the walls.
    const int kFishLayer = FishTemplates::FishLayer();
    GameObject* sea = GameObject::Create("fishParent");
    RandomStream& random = Random::Stream("bench");
    for (int i = 0; i < creatures; ++i) {
        int band = i % 20;
        GameObject* go = GameObject::Create("fish", &sea->transform());
        go->tag = "Fish";
        go->layer = kFishLayer;
        go->AddComponent<SpriteRenderer>(Sprite("sprites/fish/0/11001"))->size = {2, 0};
        auto* collider = go->AddComponent<CircleCollider2D>();
        collider->SetRadius(0.8f);
        collider->SetTrigger(true);
        auto* fish = go->AddComponent<FishMove>();
        IFishConfig record;
        record.id = 1000 + band;
        record.hp = 1;
        record.size = 1;
        record.minDepth = band * 50;
        record.maxDepth = band * 50 + 50;
        fish->SetConfig(record);
        float depth = static_cast<float>(random.Range(record.minDepth, record.maxDepth));
        go->transform().SetLocalPosition({random.Range(-25.0f, 25.0f), -0.7f * depth - 5, 0});
        fish->InitData();
    }
    GameObject* hook = GameObject::Create("hook");
    hook->AddComponent<Sink>();
    auto* hookCollider = hook->AddComponent<CircleCollider2D>();
    hookCollider->SetRadius(0.4f);
    hookCollider->SetTrigger(true);
    GameObject* camera = GameObject::Create("camera");
    camera->AddComponent<Follow>()->target = &hook->transform();
    if (ambience) {
        auto* life = GameObject::Create("SeaAmbience")->AddComponent<SeaAmbience>();
        life->view = &camera->transform();
    }
    uint32_t pixel = 0;
    if (device) {
        hook->AddComponent<SpriteRenderer>(Sprite("sprites/hook/hook_1"))->size = {0.8f, 0};
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0, 0, -100});
        camera->AddComponent<Camera>()->orthographicSize = 10.0f;
        // Read one pixel before the frame is shown: the frame's drawing has finished by then.
        engine.AddSystem(Phase::Render, 1, [&] {
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(device->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        });
        renderSystem->presentOnRender = false;
        engine.AddSystem(Phase::Render, 2, [&] { device->Present(); });
    }
    SeaContext& context = SeaContext::Current();
    context.optimize = true;
    context.isFishing = true;
    context.followCamera = &camera->transform();
    context.hook = &hook->transform();

    engine.StepFixed(2);  // starts
    auto t0 = std::chrono::steady_clock::now();
    engine.StepFixed(frames);
    auto t1 = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    std::printf(
        "scenario=sea creatures=%d frames=%d render=%d ambience=%d hook_depth_m=%.0f total_ms=%.1f ms_per_frame=%.4f\n",
        creatures, frames, render ? 1 : 0, ambience ? 1 : 0, -hook->transform().position().y / 0.7f, ms, ms / frames);
    return 0;
}
