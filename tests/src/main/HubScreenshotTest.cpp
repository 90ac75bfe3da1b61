#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "src/game/GameScene.h"
#include "src/main/HubFixture.h"

using namespace kl;
using namespace kl::test;

namespace {
// Where the pictures go: $KELPLINE_SHOT_DIR when set (so parallel runs of several builds keep theirs apart), else /tmp.
std::string ShotPath(const std::string& name) {
    const char* env = std::getenv("KELPLINE_SHOT_DIR");
    std::filesystem::path dir = env && *env ? env : "/tmp";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Renders the deck, a trip and a sinker descent over the first sea area for review.
class HubScreenshotTest : public HubFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};
}  // namespace

TEST_P(HubScreenshotTest, DeckAndTripRenderAtPhoneSizes) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, GameScene::kCameraY, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 10.0f;
    camera->cullingMask = ~(1u << kUILayer);
    if (const Prefab* sea = GameScene::LoadObject("areas/Scene_0")) Instantiate(*sea);
    data().AddMoney(12345);
    data().AddFish(101, false);
    data().SetMaxDepth(87);
    view->RefreshUI();
    view->RefreshActionUI(1);
    StepSeconds(0.6f);

    {
        auto [w, h] = GetParam();
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(engine, *device);
        view->GoFishing(false);
        engine.StepFixed();
        render.Render();
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        EXPECT_TRUE(device->SavePng(ShotPath("kelpline_hub_deck_" + size + ".png")));

        view->GoFishing(true);
        view->SetDepth(312, 1000);
        view->SetFishCount(2, 3);
        view->RefreshRightDeep(620);
        view->ShowDeepLightTip();
        view->PressLeft(true);
        engine.StepFixed();
        render.Render();
        EXPECT_TRUE(device->SavePng(ShotPath("kelpline_hub_trip_" + size + ".png")));
        view->PressLeft(false);

        view->ShowSinkerTip(true);
        view->SetSinker(14, 20);
        engine.StepFixed();
        render.Render();
        EXPECT_TRUE(device->SavePng(ShotPath("kelpline_hub_sinker_" + size + ".png")));
        view->ShowSinkerTip(false);
        EXPECT_TRUE(std::filesystem::exists(ShotPath("kelpline_hub_trip_" + size + ".png")));
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, HubScreenshotTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340}));
