// The game scene's composition: what Build makes is what the area built into it is wired to.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "src/common/CameraFollow.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameScene.h"
#include "src/game/SeaContext.h"
#include "src/game/SeaLook.h"
#include "src/view/Main/MainView.h"

using namespace kelpline;

// Runs the same checks for each area index below kAreaCount. The engine is local to the loop body,
// so one pass's scene is gone before the next pass builds its own, and the null rig expected at
// the top of a pass proves that.
TEST(GameSceneTest, TheAreaIsWiredToThePartsBuildReturnedAndEachSeaWearsItsLook) {
    for (int area = 0; area < GameScene::kAreaCount; ++area) {
        SCOPED_TRACE(area);
        kl::Engine engine;
        EXPECT_EQ(GameScene::Current().rig, nullptr);
        GameScene::Parts parts = GameScene::Build();
        // Stops here if a part is missing, since later lines dereference parts.camera.
        ASSERT_TRUE(parts.rig && parts.follow && parts.camera && parts.hub && parts.result);
        EXPECT_EQ(GameScene::Current().camera, parts.camera);
        engine.StepFixed();

        const kl::Prefab* sea = GameScene::LoadObject(kl::Format("areas/Scene_{0}", area));
        ASSERT_NE(sea, nullptr);
        kl::GameObject* root = kl::Instantiate(*sea);
        // The new area gets a frame before its singleton and wiring are read.
        engine.StepFixed();
        FishingLogic* logic = FishingLogic::Instance();
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->cameraFollow, parts.follow);
        EXPECT_EQ(logic->cameraWord, &parts.camera->transform());
        EXPECT_EQ(SeaContext::Current().followCamera, parts.rig);
        EXPECT_EQ(logic->signals.goFishing.listenerCount(), 1u);  // the hub
        const SeaLook& look = SeaLook::Of(area);
        EXPECT_EQ(parts.camera->backgroundColor.r, look.abyss.r);
        // Presence is compared with the flag in both directions, so a calm sea that has a
        // Lightning child fails just as a stormy one without it does.
        EXPECT_EQ(root->transform().Find("Lightning") != nullptr, look.stormy);
        EXPECT_EQ(root->transform().Find("Rain") != nullptr, look.stormy);
        // Storm overrules sun: with sun and stormy both true, no Sun child is expected.
        EXPECT_EQ(root->transform().Find("Sun") != nullptr, look.sun && !look.stormy);
        EXPECT_EQ(root->transform().Find("Moon") != nullptr, look.night);
        EXPECT_EQ(root->transform().Find("Pillar0") != nullptr, look.dragonShore);
        EXPECT_EQ(root->transform().Find("SkyFlash") != nullptr, look.stormy);
    }
    EXPECT_EQ(GameScene::Current().hub, nullptr);  // gone with the scene's engine
}
