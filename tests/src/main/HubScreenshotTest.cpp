/*
 * Draws the hub in four states at two phone sizes and saves a picture of each. The test reloads
 * the first area's configuration with extra catches, sets up a camera, the sea and the player's
 * data, then puts the view into each state by calling it directly instead of playing a trip. An
 * engine step or more goes before each render, so that the new state reaches the picture. The
 * checks cover only that files are written and the result listing finishes; how the pictures look
 * is left to whoever opens them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "src/game/GameScene.h"
#include "src/main/HubFixture.h"
#include "src/view/Result/ResultView.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
// Renders the deck, a trip, a sinker descent and a trip's result over the first sea area for review.
class HubScreenshotTest : public HubFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};
}  // namespace

TEST_P(HubScreenshotTest, DeckTripAndResultRenderAtPhoneSizes) {
    // Catches drawn with the first sea's pictures for the result over the deck: fish, and sea food that pays.
    tables["csv/0/FishConfig_0"] +=
        "102,1,f102,1,2,1,1,1,1,11003,0,100,3,1,10,1,0,0,0,0,0\r\n"
        "103,1,f103,3,3,1,1,1,1,11007,0,100,3,1,10,1,0,0,0,0,0\r\n"
        "104,3,f104,0,1,1,1,1,1,13001,0,100,3,1,25,1,0,0,0,0,0\r\n"
        "105,3,f105,0,1,1,1,1,1,13002,0,100,3,1,7,1,0,0,0,0,0\r\n"
        "106,1,f106,2,2,1,1,1,1,11010,0,100,3,1,10,1,0,0,0,0,0\r\n";
    bool loaded = false;
    engine.StartRoutine(nullptr, ConfigInit::Instance().LoadConfig(0, [&] { loaded = true; }));
    // The load is a routine that moves on with the engine's steps. The limit of 200 turns a load
    // that never finishes into a failure at the assertion below instead of a hang.
    for (int i = 0; i < 200 && !loaded; ++i) engine.StepFixed();
    ASSERT_TRUE(loaded);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, GameScene::kCameraY, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 10.0f;
    // Every layer bit is set except the UI's, which keeps this world camera from drawing UI
    // objects.
    camera->cullingMask = ~(1u << kUILayer);
    // Without the prefab the pictures are still taken, only with no sea behind the hub.
    if (const Prefab* sea = GameScene::LoadObject("areas/Scene_0")) Instantiate(*sea);
    data().AddMoney(12345);
    data().AddFish(101, false);
    data().SetMaxDepth(87);
    view->RefreshUI();
    view->RefreshActionUI(Station::Rod);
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

        // Fixed numbers keep the picture the same from run to run. At 620 m the gauge is about 41%
        // full and only the 500 m band is lit.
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

        view->GoFishing(false);
        ResultView* result = ResultView::Create(&canvas->transform());
        result->trip.maxDepth = 312;
        // The ids are those of the five rows added to the table above, split between new catches
        // and the rest, so the reload has to come first.
        result->trip.captureFishNew = {{103, 1}, {106, 2}};
        result->trip.captureFish = {{102, 3}, {104, 2}, {105, 4}};
        result->Show();
        // The result lists its catches over time; 1.6 seconds is 96 steps, and the assertion stops
        // a half-filled list from being saved.
        StepSeconds(1.6f);
        ASSERT_TRUE(result->listingDone());
        render.Render();
        EXPECT_TRUE(device->SavePng(ShotPath("kelpline_hub_result_" + size + ".png")));
    }
}

// One 16:9 screen and one taller. The size is part of the file names, so the two runs don't
// overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, HubScreenshotTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340}));
