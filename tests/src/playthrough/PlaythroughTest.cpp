// Whole fishing trips in the real game scene: launched headless from the start scene on the real content and
// tables, driven by scripted key presses with a fixed time step and seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ShotDir.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/Debris.h"
#include "src/game/FishBase.h"
#include "src/game/FishManager.h"
#include "src/game/FishMove.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/GameQueries.h"
#include "src/view/Inventory/InventoryView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Result/ResultView.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

using kl::GameObject;
using kl::Transform;

kl::GameObject* FindRoot(const std::string& name) {
    for (GameObject* go : kl::Engine::Current().scenes().GetActiveScene()->GetRootGameObjects())
        if (go->name == name) return go;
    return nullptr;
}

class PlaythroughTest : public GameLaunchTest<::testing::Test> {
protected:
    void Launch(kl::Engine& engine) {
        GameLaunchTest::Launch(engine);
        ASSERT_NE(FishingLogic::Instance(), nullptr);
        ASSERT_NE(PlayerMove::Instance(), nullptr);
        ASSERT_NE(GameStatus::Instance(), nullptr);
    }
    void Quit() { kelpline::GameDefinition().shutdown(); }

    // Walks left to the rod with the keys and presses Space there.
    void WalkToRodAndCast(kl::Engine& engine) {
        Walk(engine, "A");
        ASSERT_EQ(PlayerMove::Instance()->station, Station::Rod) << "the character is not at the rod";
        Keys(engine, "0 key_down Space\n1 key_up Space\n", 3);
        ASSERT_TRUE(GameStatus::Instance()->isFishing) << "Space at the rod did not cast";
        ASSERT_NE(FishingLogic::Instance()->hook(), nullptr);
    }
    static Transform& HookTransform() { return FishingLogic::Instance()->hook()->transform(); }
    static Transform& CameraRig() { return FindRoot("CameraRig")->transform(); }
};

TEST_F(PlaythroughTest, ATripFromLaunchCatchesAFishAndKeepsItAndTheDepthAcrossARestart) {
    int fishId = 0;
    int caughtInTrip = 0;  // fish of that kind caught on the way down, the placed one and any others
    int bestDepth = 0;
    int baitBefore = 0;
    {
        kl::Engine engine;
        Launch(engine);
        baitBefore = GameData::single().Bait();
        WalkToRodAndCast(engine);
        EXPECT_EQ(GameData::single().Bait(), baitBefore - 1);

        // Steer a little to the right and back, then let the hook sink for a second.
        Keys(engine, "0 key_down D\n6 key_up D\n8 key_down A\n14 key_up A\n", 20);
        EXPECT_NEAR(HookTransform().localRotationZ(), 0.0f, 5.0f);
        engine.StepFixed(60);

        // A fish that does not swim, right in the hook's path; the rest of the sea makes way, so that no earlier
        // strike holds the hook's strike interval while it passes.
        for (auto& list : FishManager::Instance->fishLists)
            for (auto& h : list.fishs)
                if (FishBase* other = h.Get()) kl::Destroy(other->gameObject());
        const IFishConfig* record = WeakFish();
        ASSERT_NE(record, nullptr);
        fishId = record->id;
        FishBase* fish = FishManager::Instance->CreateFish(*record);
        ASSERT_NE(fish, nullptr);
        engine.StepFixed();
        fish->speedAdd = 0;
        fish->health = 1;
        if (auto* swimmer = dynamic_cast<FishMove*>(fish)) swimmer->waitTime = 1000;  // no course change
        kl::Vec3 hp = HookTransform().position();
        // Below the water the fish dive out of (8 units), where it stays put.
        fish->transform().SetPosition({hp.x, std::min(hp.y - 2.5f, -9.0f), 0});

        FishingLogic& logic = *FishingLogic::Instance();
        // The sea is alive: other creatures may take the hook on the way down too.
        auto caughtOf = [&logic](int id) {
            return (logic.captureFishNew.count(id) ? logic.captureFishNew.at(id) : 0) +
                   (logic.captureFish.count(id) ? logic.captureFish.at(id) : 0);
        };
        int before = caughtOf(fishId);
        for (int i = 0; i < 360 && caughtOf(fishId) == before; ++i) engine.StepFixed();
        ASSERT_EQ(caughtOf(fishId), before + 1)
            << "the hook went past the fish; caught " << logic.currentFishCount << ", fishing "
            << GameStatus::Instance()->isFishing << ", depth " << logic.currentDepth;

        // The line runs out and the hook is reeled in; the result lists the catch.
        for (int i = 0; i < 60 * 30 && GameStatus::Instance()->isFishing; ++i) engine.StepFixed();
        ASSERT_FALSE(GameStatus::Instance()->isFishing);
        EXPECT_EQ(logic.hook(), nullptr);
        ResultView* result = ResultView::Instance();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->content->activeSelf());
        for (int i = 0; i < 120 && !result->listingDone(); ++i) engine.StepFixed();
        ASSERT_TRUE(result->listingDone());
        std::set<int> kinds;  // one tile per kind caught
        for (const auto& [id, n] : logic.captureFishNew) kinds.insert(id);
        for (const auto& [id, n] : logic.captureFish) kinds.insert(id);
        EXPECT_EQ(result->objs.size(), kinds.size());

        // Return closes it and does not cast again, although the character stands at the rod.
        Keys(engine, "0 key_down Return\n1 key_up Return\n", 3);
        EXPECT_FALSE(result->content->activeSelf());
        EXPECT_FALSE(GameStatus::Instance()->isFishing);

        caughtInTrip = (logic.captureFishNew.count(fishId) ? logic.captureFishNew.at(fishId) : 0) +
                       (logic.captureFish.count(fishId) ? logic.captureFish.at(fishId) : 0);
        bestDepth = static_cast<int>(logic.maxDepth);
        EXPECT_GE(bestDepth, 25);  // a rod of 30 m paid out to the end
        EXPECT_EQ(GameData::single().MaxDepth(), bestDepth);
        Quit();
    }
    Fresh();
    ASSERT_EQ(GameData::single().FishCount(), 0);

    kl::Engine engine;
    Launch(engine);
    const auto& bag = GameData::single().FishDatas();
    EXPECT_EQ(std::count_if(bag.begin(), bag.end(), [&](const FishData& f) { return f.id == fishId; }), caughtInTrip);
    EXPECT_GE(caughtInTrip, 1);
    EXPECT_EQ(GameData::single().MaxDepth(), bestDepth);
    EXPECT_EQ(GameData::single().Bait(), baitBefore - 1);
    const auto& albums = GameData::single().Albums();
    EXPECT_NE(std::find(albums.begin(), albums.end(), fishId), albums.end());
}

TEST_F(PlaythroughTest, ALedgeHoldsTheSteeredHookUntilItIsSteeredFree) {
    kl::Engine engine;
    Launch(engine);
    WalkToRodAndCast(engine);
    engine.StepFixed(20);
    // Turn the hook about 45 degrees to the left: it heads down and left, onto the first ledge.
    Keys(engine, "0 key_down A\n14 key_up A\n", 15);
    FishingLogic& logic = *FishingLogic::Instance();
    for (int i = 0; i < 60 * 8 && !logic.isHitWall; ++i) engine.StepFixed();
    ASSERT_TRUE(logic.isHitWall) << "the hook never reached a wall";

    Transform* ledge = FindRoot("Scene_0")->transform().Find("Walls")->Find("Ledge0");
    ASSERT_NE(ledge, nullptr);
    float ledgeTop = ledge->position().y + ledge->gameObject()->GetComponent<kl::BoxCollider2D>()->size().y * 0.5f;
    kl::Vec3 held = HookTransform().position();
    float line = logic.lineLength;
    engine.StepFixed(180);
    EXPECT_TRUE(GameStatus::Instance()->isFishing) << "a held hook does not end the trip by itself";
    EXPECT_TRUE(logic.isHitWall);
    EXPECT_FLOAT_EQ(logic.lineLength, line);
    EXPECT_NEAR(HookTransform().position().x, held.x, 1e-4f);
    EXPECT_NEAR(HookTransform().position().y, held.y, 1e-4f);
    EXPECT_GT(held.y, ledgeTop - 0.5f) << "the hook went into the rock";

    // Steering round to the right, along the rock, frees it and it moves on.
    Keys(engine, "0 key_down D\n40 key_up D\n", 50);
    EXPECT_FALSE(logic.isHitWall);
    EXPECT_GT(logic.lineLength, line);
}

TEST_F(PlaythroughTest, AHookSteeredRoundForASecondStaysInTheWater) {
    kl::Engine engine;
    Launch(engine);
    WalkToRodAndCast(engine);
    FishingLogic& logic = *FishingLogic::Instance();
    for (int i = 0; i < 120 && HookTransform().position().y > 0; ++i) engine.StepFixed();
    ASSERT_LT(HookTransform().position().y, 0.0f) << "the hook never reached the water";
    Keys(engine, "0 key_down D\n60 key_up D\n", 0);  // about 200 degrees: it heads back up
    float highest = -1000;
    for (int i = 0; i < 60 * 6; ++i) {
        engine.StepFixed();
        highest = std::max(highest, HookTransform().position().y);
    }
    EXPECT_LE(highest, 0.0f) << "the hook rose out of the sea";
    EXPECT_TRUE(logic.isHitWall) << "the surface does not hold the hook";
    EXPECT_TRUE(GameStatus::Instance()->isFishing) << "the line ran out in the air";
    EXPECT_LT(logic.lineLength, static_cast<float>(logic.rodConfig.length));
}

// Debris markers (the pearl oysters' in the bay) cling to the edges of the view at any depth, and sit on their
// debris between trips.
TEST_F(PlaythroughTest, DebrisMarkersStayInViewAtDepth) {
    kl::Engine engine;
    Launch(engine);
    auto markers = [] {
        std::vector<std::pair<Debris*, Transform*>> out;
        Transform& fishes = *FishManager::Instance->fishParent;
        for (int i = 0; i < fishes.childCount(); ++i)
            if (auto* d = fishes.GetChild(i)->gameObject()->GetComponent<Debris>())
                if (GameObject* m = d->marker.Get()) out.emplace_back(d, &m->transform());
        return out;
    };
    // The pearl oysters come with a roll; two more are placed for sure (in their band, 200 m and deeper).
    const IFishConfig* oyster = nullptr;
    for (const auto& [id, record] : ConfigInit::Instance().FishConfigs())
        if (record.type == static_cast<int>(GameConfig::FishType::SeaFood) && record.rarity >= 2) oyster = &record;
    ASSERT_NE(oyster, nullptr) << "no marked debris in the bay's table";
    for (int i = 0; i < 2; ++i) ASSERT_NE(FishManager::Instance->CreateFish(*oyster), nullptr);
    engine.StepFixed(2);
    ASSERT_FALSE(markers().empty());
    for (auto [debris, marker] : markers())
        EXPECT_NEAR(marker->position().y, debris->transform().position().y, 1e-3f) << "a marker left its debris";

    GameData::single().SetMatLevel(30);  // the crowded shallows do not fill the hook before 25 m
    WalkToRodAndCast(engine);
    FishingLogic& logic = *FishingLogic::Instance();
    for (int depth : {5, 14, 25}) {
        SCOPED_TRACE(depth);
        while (GameStatus::Instance()->isFishing && logic.currentDepth < static_cast<float>(depth)) engine.StepFixed();
        ASSERT_TRUE(GameStatus::Instance()->isFishing);
        kl::Rect view = kl::Camera::main()->ViewRect();
        for (auto [debris, marker] : markers()) {
            kl::Vec2 p = marker->position().xy();
            EXPECT_TRUE(view.Contains(p))
                << "marker at (" << p.x << ", " << p.y << "), view from y " << view.y << " to " << view.y + view.h;
        }
    }
}

TEST_F(PlaythroughTest, TheCameraFollowsTheHookDownAndReturnsAboveTheBoat) {
    kl::Engine engine;
    Launch(engine);
    float restY = CameraRig().position().y;
    WalkToRodAndCast(engine);
    engine.StepFixed(60 * 5);
    float hookY = HookTransform().position().y;
    float cameraY = CameraRig().position().y;
    EXPECT_LT(hookY, restY - 6.0f);
    EXPECT_LT(cameraY, restY - 4.0f) << "the camera stayed on the boat";
    EXPECT_NEAR(cameraY, hookY, 1.5f) << "the camera lags far behind the hook";
    // The darkness hole sits on the hook (the middle of the quad when the camera is on it).
    EXPECT_NEAR(FishingLogic::Instance()->deepLight->material().GetFloat("_CenterY"), (hookY - cameraY) / 40.0f + 0.5f,
                0.02f);

    for (int i = 0; i < 60 * 30 && GameStatus::Instance()->isFishing; ++i) engine.StepFixed();
    engine.StepFixed(90);
    EXPECT_NEAR(CameraRig().position().y, restY, 0.2f);
}

TEST_F(PlaythroughTest, TheHubShowsTheFishingPanelDuringATripAndTheDeckAgainAfterTheResult) {
    kl::Engine engine;
    Launch(engine);
    MainView* hub = MainView::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->mainPanel->activeSelf());
    EXPECT_FALSE(hub->fishPanel->activeSelf());

    // At the rod the action button is up with the rod's icon, and Space goes through it.
    Keys(engine, "0 key_down A\n40 key_up A\n", 60);
    ASSERT_EQ(PlayerMove::Instance()->station, Station::Rod);
    EXPECT_EQ(hub->actionIndex, 1);
    EXPECT_FLOAT_EQ(hub->action->localScale().x, 1.0f) << "no action button at the rod";
    EXPECT_EQ(hub->actionIcon->sprite.path(), hub->actions[1].path());
    Keys(engine, "0 key_down Space\n1 key_up Space\n", 3);
    ASSERT_TRUE(GameStatus::Instance()->isFishing);
    EXPECT_FALSE(hub->mainPanel->activeSelf()) << "the deck panel stayed up during the trip";
    EXPECT_TRUE(hub->fishPanel->activeSelf());

    // The read-outs follow the hook.
    engine.StepFixed(120);
    int line = static_cast<int>(FishingLogic::Instance()->lineLength);
    EXPECT_GT(line, 0);
    EXPECT_EQ(hub->tDepth->text(), kl::Format("{0}/{1} m", line, FishingLogic::Instance()->rodConfig.length));

    // Space now presses the stop button; the hook comes back and the result opens over the deck.
    Keys(engine, "0 key_down Space\n1 key_up Space\n", 3);
    EXPECT_TRUE(GameStatus::Instance()->isTakeBack);
    for (int i = 0; i < 60 * 10 && GameStatus::Instance()->isFishing; ++i) engine.StepFixed();
    ASSERT_FALSE(GameStatus::Instance()->isFishing);
    ResultView* result = ResultView::Instance();
    ASSERT_TRUE(result->content->activeSelf());
    EXPECT_FALSE(hub->fishPanel->activeSelf());
    for (int i = 0; i < 120 && !result->listingDone(); ++i) engine.StepFixed();
    Keys(engine, "0 key_down Return\n1 key_up Return\n", 3);
    EXPECT_FALSE(result->content->activeSelf());
    EXPECT_TRUE(hub->mainPanel->activeSelf());
    EXPECT_FALSE(hub->fishPanel->activeSelf());
    EXPECT_FALSE(GameStatus::Instance()->isFishing) << "closing the result cast again";
}

TEST_F(PlaythroughTest, TheBagCounterOpensTheBagListAndEscapeClosesItWithoutCasting) {
    kl::Engine engine;
    Launch(engine);
    const IFishConfig* record = WeakFish();
    ASSERT_NE(record, nullptr);
    GameData::single().AddFish(record->id, false);
    GameData::single().AddFish(record->id, false);
    Walk(engine, "A");
    ASSERT_EQ(PlayerMove::Instance()->station, Station::Rod);

    kl::Transform* counter = FindDeep(MainView::Instance()->mainPanel->transform(), "FishCount");
    ASSERT_NE(counter, nullptr);
    counter->gameObject()->GetComponent<kl::Button>()->Click();
    engine.StepFixed(20);
    InventoryView* bag = InventoryView::Instance();
    ASSERT_NE(bag, nullptr) << "the scene has no bag list";
    ASSERT_TRUE(bag->content->activeSelf());
    EXPECT_EQ(bag->leftObjs.size() + bag->rightObjs.size(), 1u) << "one entry for the kind";

    // Escape closes it; neither it nor Enter afterwards reaches the rod while the list is closing.
    Keys(engine, "0 key_down Escape\n1 key_up Escape\n", 30);
    EXPECT_FALSE(bag->content->activeSelf());
    EXPECT_FALSE(GameStatus::Instance()->isFishing);
    counter->gameObject()->GetComponent<kl::Button>()->Click();
    engine.StepFixed(20);
    Keys(engine, "0 key_down Return\n1 key_up Return\n", 30);
    EXPECT_FALSE(bag->content->activeSelf());
    EXPECT_FALSE(GameStatus::Instance()->isFishing) << "the key that closed the bag cast the hook";
}

// Taps in the world: on the rod's picture (well outside the character's trigger) the character walks there and
// casts; a tap on open water, or on a popup over the rod, does nothing.
TEST_F(PlaythroughTest, TappingAStationWalksThereAndPressesItsAction) {
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(1080, 1920);
    ASSERT_NE(device, nullptr);
    kl::RenderSystem render(*device);  // the screens learn where their pictures are as they are drawn
    Launch(engine);
    kl::Camera* camera = kl::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto tap = [&](kl::Vec3 world) {
        render.Render();
        kl::Vec3 s = camera->WorldToScreenPoint(world);
        kl::Vec2 px{s.x, static_cast<float>(kl::Screen::height()) - s.y};
        kl::Input::QueueEvent({.type = kl::InputEventType::MouseButtonDown, .position = px});
        engine.StepFixed();
        kl::Input::QueueEvent({.type = kl::InputEventType::MouseButtonUp, .position = px});
        engine.StepFixed();
    };
    PlayerMove& player = *PlayerMove::Instance();
    ASSERT_EQ(player.station, Station::Bench) << "a new game starts at the bench";
    kl::Vec3 bench = player.colliderScrape->position();
    tap({bench.x, bench.y - 4.0f, 0});
    engine.StepFixed(60);
    EXPECT_FALSE(player.isMoving);
    EXPECT_EQ(player.station, Station::Bench);

    // Under an open popup the tap is the popup's.
    kl::Vec3 rod = player.colliderFishing->position();
    InventoryView::Instance()->Show(InventoryType::Fish);
    engine.StepFixed(20);
    tap({rod.x + 0.6f, rod.y + 1.8f, 0});
    EXPECT_FALSE(player.isMoving) << "a tap on the bag list walked the character behind it";
    InventoryView::Instance()->Hide();
    engine.StepFixed(40);

    tap({rod.x + 0.6f, rod.y + 1.8f, 0});
    EXPECT_TRUE(player.isMoving) << "the tap on the rod did not walk there";
    engine.StepFixed(60);
    EXPECT_EQ(player.station, Station::Rod);
    EXPECT_TRUE(GameStatus::Instance()->isFishing) << "arriving by a tap presses the rod's action";
}

// The deck at the rod, a deep trip in the dark with the lamp's hole on the hook, and the trip's result, written
// to $KELPLINE_SHOT_DIR (default /tmp/kelpline_shots) at each phone size for review.
class PlaythroughShots : public PlaythroughTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PlaythroughShots, ADeepTripWithGoodGearIsDarkAroundTheLampAndEndsInTheResult) {
    const std::filesystem::path out = kl::test::ShotDir("/tmp/kelpline_shots");
    auto [w, h] = GetParam();
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(w, h);
    ASSERT_NE(device, nullptr);
    kl::RenderSystem render(*device);  // drawn only for the shots
    auto shoot = [&](const std::string& name) {
        render.Render();
        auto file = out / kl::Format("{0}_{1}x{2}.png", name, w, h);
        EXPECT_TRUE(device->SavePng(file.string())) << file;
    };

    Launch(engine);
    GameData& data = GameData::single();
    data.SetRodLevel(30);
    data.SetSinkerLevel(20);
    data.SetLightLevel(1);  // a small lamp: its circle of light sits well inside the screen
    data.SetMatLevel(30);
    for (int i = 0; i < 4; ++i) data.AddBagCapacity();
    data.SetMaxDepth(120);  // the sinker works from 100 m
    MainView::Instance()->RefreshUI();
    Keys(engine, "0 key_down A\n40 key_up A\n", 60);
    shoot("deck");

    Keys(engine, "0 key_down Space\n1 key_up Space\n", 3);
    FishingLogic& logic = *FishingLogic::Instance();
    ASSERT_TRUE(logic.isSinkerDeep) << "the sinker did not carry the hook";
    for (int i = 0; i < 60 * 90 && GameStatus::Instance()->isFishing && logic.currentDepth < 330; ++i)
        engine.StepFixed();
    ASSERT_GE(logic.currentDepth, 330.0f) << "the trip ended at " << logic.currentDepth << " m";
    ASSERT_FALSE(logic.isSinkerDeep);
    engine.StepFixed(60);  // the camera settles on the hook
    kl::Material& dark = logic.deepLight->material();
    EXPECT_GT(dark.GetColor("_Color").a, 0.5f) << "no darkness at depth";
    EXPECT_LE(dark.GetColor("_Color").a, FishingLogic::kDarknessCap);
    EXPECT_NEAR(dark.GetFloat("_CenterX"), 0.5f, 0.1f) << "the lamp's hole is off the hook";
    EXPECT_NEAR(dark.GetFloat("_CenterY"), 0.5f, 0.1f);
    shoot("trip_deep");

    MainView::Instance()->ClickStopFish();
    for (int i = 0; i < 60 * 10 && GameStatus::Instance()->isFishing; ++i) engine.StepFixed();
    ResultView* result = ResultView::Instance();
    for (int i = 0; i < 60 * 5 && !result->listingDone(); ++i) engine.StepFixed();
    ASSERT_TRUE(result->listingDone());
    engine.StepFixed(30);  // the last tile has grown in
    shoot("result");
    Quit();
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, PlaythroughShots, ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340}));

}  // namespace
