/*
 * Checks movement on deck, the camera that follows and the change of the character's model. The
 * deck tests drive the character by direct calls, by scripted keys or by station clicks, then step
 * fixed frames and compare its place, its animation and the station actions it signalled. The
 * camera and skin tests build small scenes of their own. The skin test also changes process-wide
 * game data and templates, which it puts back at its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/common/CameraFollow.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/PlayerMove.h"
#include "src/game/SkinManager.h"
#include "src/manager/ResourceManager.h"

using namespace kelpline;

using namespace kl;

namespace {
// A deck with the fishing station at x = −4, scraping at 0 and feeding at 4, the character at x = 1.
class DeckTest : public ::testing::Test {
protected:
    // Stations and character are children of the deck, so the positions compared are local to it.
    // The character starts between scraping and feeding, with a station to reach on either side.
    void SetUp() override {
        GameObject* deck = GameObject::Create("deck");
        auto station = [&](const char* name, float x) {
            GameObject* s = GameObject::Create(name, &deck->transform());
            s->transform().SetLocalPosition({x, 0, 0});
            return &s->transform();
        };
        GameObject* character = GameObject::Create("character", &deck->transform());
        character->transform().SetLocalPosition({1, 0, 0});
        player = character->AddComponent<PlayerMove>();
        player->colliderFishing = station("colliderFishing", -4);
        player->colliderScrape = station("colliderScrape", 0);
        player->colliderFeed = station("colliderFeed", 4);
        // Notes the place at the moment of the signal, so a test can tell an action on arrival
        // from one fired too early.
        action = player->signals.clickGoFishing.Connect([this] { actions.push_back(X()); });
        engine.StepFixed();
    }
    float X() const { return player->transform().localPosition().x; }
    GameObject* deck() const { return player->transform().parent()->gameObject(); }

    Engine engine;
    PlayerMove* player = nullptr;
    Connection action;
    std::vector<float> actions;  // where the character stood at each station action
};
}  // namespace

TEST_F(DeckTest, ArrowWalkingStopsAtTheFishingAndFeedingStations) {
    player->MoveRight(true);
    engine.StepFixed(120);
    // The outer stations are hard ends: the key is still held, so the walking animation goes on
    // although the character no longer moves.
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(player->animation, "walk");
    // Right was never released; the newer direction takes over. The way from 4 to −4 also shows
    // that a held walk passes the station at 0.
    player->MoveLeft(true);
    engine.StepFixed(240);
    EXPECT_FLOAT_EQ(X(), -4.0f);
    player->MoveLeft(false);
    EXPECT_EQ(player->animation, "idle");
}

TEST_F(DeckTest, AWalkingKeyWalksOnToTheNextStationWhenReleased) {
    deck()->AddComponent<FishingLogic>();  // reads the keys between trips
    struct Case {
        const char* what;
        float from;
        const char* keys;
        float to;
    };
    // Each script line gives a frame, an action and a key. From 4, thirty frames to the left end
    // short of 0, so the release walks on to 0. From −4, sixty frames to the right already pass 0,
    // so the release walks on to 4.
    const Case cases[] = {
        {"a tap between two stations", 1, "0 key_down D\n1 key_up D\n", 4},
        {"a tap the other way", 1, "0 key_down LeftArrow\n1 key_up LeftArrow\n", 0},
        {"a tap at a station goes to the next, not past it", 0, "0 key_down A\n1 key_up A\n", -4},
        {"a key pressed and released in one frame", 0, "0 key_down RightArrow\n0 key_up RightArrow\n", 4},
        {"held past a station", -4, "0 key_down D\n60 key_up D\n", 4},
        {"held and released short of a station", 4, "0 key_down A\n30 key_up A\n", 0},
        {"held to the end", 4, "0 key_down A\n200 key_up A\n", -4},
        {"at the end, towards the end", -4, "0 key_down A\n1 key_up A\n", -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->transform().SetLocalPosition({c.from, 0, 0});
        InputScript::Parse(c.keys, "deck").Play();
        // Four seconds outlast the longest key hold of 200 frames and leave time for the whole
        // deck of 8 units.
        engine.StepFixed(240);
        EXPECT_NEAR(X(), c.to, 1e-4f);
        EXPECT_EQ(player->direction, 0);
        EXPECT_EQ(player->animation, "idle");
    }
}

TEST_F(DeckTest, AStationClickWalksThereOrActsAtOnceAndRepeatsAreIgnored) {
    player->ClickMoveTo(Station::Bench);
    player->ClickMoveTo(Station::FeedingSpot);  // ignored: a walk runs
    // 31 frames are just over half a second. That covers the walk from 1 to 0 and also the 0.5 s
    // during which further clicks are ignored, without depending on how exactly 0.5 s rounds.
    engine.StepFixed(31);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_NEAR(actions[0], 0.0f, 1e-4f);

    player->ClickMoveTo(Station::Bench);  // standing there: acts at once, without walking
    // No frame has run since the click, so the action was signalled inside the call itself.
    EXPECT_EQ(actions.size(), 2u);
    player->ClickMoveTo(Station::Bench);  // within 0.5 s of the last accepted click
    EXPECT_EQ(actions.size(), 2u);
    engine.StepFixed(31);
    player->ClickMoveTo(Station::Bench);
    EXPECT_EQ(actions.size(), 3u);
    EXPECT_FALSE(player->isMoving);
}

TEST(CameraFollowTest, BoundsAndSizeFollowTheScreenShape) {
    Engine engine;
    GameObject* go = GameObject::Create("camera");
    auto* follow = go->AddComponent<CameraFollow>();
    follow->targetCamera = go->AddComponent<Camera>();
    follow->left = -10;
    follow->right = 10;
    struct Case {
        float aspect, size, widen;
    };
    // The narrower 4:3 screen gets a larger view and bounds moved outward by 2.5 on each side: −10
    // and 10 become −12.5 and 12.5. At 16:9 the bounds stay as given.
    for (Case c : {Case{16.0f / 9.0f, 8, 0}, Case{4.0f / 3.0f, 10, 2.5f}}) {
        SCOPED_TRACE(c.aspect);
        follow->FitScreen(c.aspect);
        EXPECT_FLOAT_EQ(follow->targetCamera->orthographicSize, c.size);
        EXPECT_NEAR(follow->_left, -10 - c.widen, 1e-4f);
        EXPECT_NEAR(follow->_right, 10 + c.widen, 1e-4f);
    }
}

TEST(CameraFollowTest, FollowsExponentiallyWithTheAimClampedSideways) {
    Engine engine;
    GameObject* go = GameObject::Create("camera");
    auto* follow = go->AddComponent<CameraFollow>();
    GameObject* target = GameObject::Create("target");
    target->transform().SetPosition({100, -30, 0});
    engine.StepFixed();
    // FitScreen writes these two fields as well, so they are set by hand only after a first frame
    // has run.
    follow->_left = -5;
    follow->_right = 5;
    follow->target = &target->transform();
    // An exponential approach only nears its goal, so ten seconds pass and the checks allow a
    // remainder. Depth has the longest way to go, about 100 units, and gets the widest tolerance.
    engine.StepFixed(600);
    Vec3 p = go->transform().position();
    // The target stands at x = 100, but the aim is held to the right bound of 5. Height has no
    // such limit and reaches −30.
    EXPECT_NEAR(p.x, 5.0f, 1e-3f);
    EXPECT_NEAR(p.y, -30.0f, 1e-3f);
    EXPECT_NEAR(p.z, -100.0f, 1e-2f);
}

TEST(SkinManagerTest, AWornSkinReplacesTheModelAndAMissingOneKeepsIt) {
    Engine engine;
    ResourceManager::Single().RegisterTemplate(
        "prefab/skin/skin_7", Prefab{"skin_7", [](GameObject& root) { root.AddComponent<SpriteRenderer>(); }});
    GameObject* boat = GameObject::Create("boat");
    auto* skins = boat->AddComponent<SkinManager>();
    skins->roleParent = &GameObject::Create("roles", &boat->transform())->transform();
    skins->playerMove = GameObject::Create("character")->AddComponent<PlayerMove>();
    engine.StepFixed();

    // The role id and the template live in process-wide objects that outlast this test, so the old
    // id is kept here to be restored.
    int before = GameData::single().RoleId();
    GameData::single().SetRoleId(7);
    EventManager::Single().InvokeEvent(EventKeys::change_role);
    engine.StepFixed();
    GameObject* worn = skins->role.Get();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->name, "skin_7");
    // The character must point at the renderer of the new model, since the one it used before may
    // go with the old model.
    EXPECT_EQ(skins->playerMove->roleIcon, worn->GetComponent<SpriteRenderer>());

    // No template is registered for skin 99, so the change must end with the same model object
    // still worn, neither removed nor joined by a second one.
    GameData::single().SetRoleId(99);
    EventManager::Single().InvokeEvent(EventKeys::change_role);
    engine.StepFixed();
    EXPECT_EQ(skins->role.Get(), worn);
    EXPECT_EQ(skins->roleParent->childCount(), 1);

    GameData::single().SetRoleId(before);
    ResourceManager::Single().UnregisterTemplate("prefab/skin/skin_7");
}
