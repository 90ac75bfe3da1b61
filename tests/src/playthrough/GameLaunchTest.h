#pragma once
// The real game launched in-process to the deck of the first sea, as a player starts it: the content built beside
// the tests, a fresh data folder for each test, the records forgotten between runs as a restart forgets them, the
// random streams seeded.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/TempDir.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/CustomerManager.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/playthrough/KnifeSweeps.h"
#include "src/scale/ScrapeWord.h"
#include "src/view/Scrape/ScrapeView.h"
#include "src/view/Tourist/TouristView.h"

namespace kelpline {

template <class Base = ::testing::Test>
class GameLaunchTest : public Base {
protected:
    void SetUp() override {
        if (!std::getenv("KELPLINE_CONTENT_DIR")) kl::SetContentDir(KELPLINE_BINARY_DIR "/content");
        Fresh();
        kl::Random::Seed(seed);
        // These playthroughs start from fresh saves as players past the first-run tutorial; its own tests turn
        // it back on.
        TouristView::runs = tutorial;
    }
    void TearDown() override {
        GameData::single().SetHooks({});
        TouristView::runs = true;
    }

    // Forget the process's copy of the records, as a restart does.
    static void Fresh() {
        GameData::single().dataUnion = DataUnion{};
        GameData::single().dataMap = DataMap{};
        GameData::single().TakeDamagedFileNotice();
    }

    // Launch to the deck of area 0 and let the scene settle (its sea is built one kind per frame).
    void Launch(kl::Engine& engine) {
        GameDefinition().setup(engine, kl::AppOptions{});
        engine.scenes().LoadScene(0);
        for (int i = 0; i < 60 * 30 && !(AreaManager::exists() && AreaManager::single().entries > 0); ++i)
            engine.StepFixed();
        ASSERT_TRUE(AreaManager::exists() && AreaManager::single().entries > 0) << "no area entered";
        engine.StepFixed(120);
    }

    // Plays key events ("<frame> key_down A" lines) and steps `frames` frames from the first one.
    static void Keys(kl::Engine& engine, const std::string& script, int frames) {
        kl::InputScript::Parse(script, "playthrough").Play();
        engine.StepFixed(frames);
    }
    // Presses and releases a key, then lets `frames` frames pass from the press.
    static void Press(kl::Engine& engine, const char* key, int frames = 3) {
        Keys(engine, std::string("0 key_down ") + key + "\n1 key_up " + key + "\n", frames);
    }
    // Holds a key for 40 frames (A walks left, D right, one station along) and lets the walk end.
    static void Walk(kl::Engine& engine, const char* key) {
        Keys(engine, std::string("0 key_down ") + key + "\n40 key_up " + key + "\n", 45);
    }
    // A tap (press and release) on a world point, through the main camera.
    static void Tap(kl::Engine& engine, kl::Vec3 world) {
        kl::Vec3 s = kl::Camera::main()->WorldToScreenPoint(world);
        kl::Vec2 at{s.x, static_cast<float>(kl::Screen::height()) - s.y};
        kl::Input::QueueEvent({kl::InputEventType::MouseMove, kl::KeyCode::None, 0, 0, at});
        engine.StepFixed();
        kl::Input::QueueEvent({kl::InputEventType::MouseButtonDown, kl::KeyCode::None, 0, 0, at});
        engine.StepFixed();
        kl::Input::QueueEvent({kl::InputEventType::MouseButtonUp, kl::KeyCode::None, 0, 0, at});
        engine.StepFixed(3);
    }

    // The kitchen's steps. Taps the bench, which the character standing at it takes as its action; the scraping
    // screen if that opened it, else nullptr.
    static ScrapeView* OpenTheBench(kl::Engine& engine) {
        Tap(engine, PlayerMove::Instance()->colliderScrape->position() + kl::Vec3{0, 0.8f, 0});
        engine.StepFixed(40);
        ScrapeView* scrape = ScrapeView::Instance();
        return scrape && scrape->IsOpen() ? scrape : nullptr;
    }
    // Waits for the next fish to come in on the board and drags the knife once over all of its scales.
    static void ScrapeTheFish(kl::Engine& engine, ScrapeView& scrape) {
        engine.StepFixed(60);  // the model comes in and its scales wake
        ScrapeItem* model = scrape.nowFishObj.Get();
        ASSERT_NE(model, nullptr) << "no fish on the board";
        EXPECT_GT(kelpline::test::SweepTiles(engine, *scrape.scrapeWord->scrapeCamera, *model, 1), 0);
    }
    // At the feeding spot: waits until the customer is done with the last piece, then gives one more with Space.
    static void FeedOnePiece(kl::Engine& engine) {
        for (int i = 0; i < 200 && CustomerManager::Instance()->isBusy; ++i) engine.StepFixed();
        Press(engine, "Space");
    }

    kl::test::TempDataDir dir;  // the saves and settings of this test alone
    uint64_t seed = 20240611;   // a fixture may pick its own in its constructor
    bool tutorial = false;      // true: the first-run tutorial runs as for a new player
};

}  // namespace kelpline
