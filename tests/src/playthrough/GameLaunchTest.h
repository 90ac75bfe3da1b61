#pragma once
// The real game launched in-process to the deck of the first sea, as a player starts it: the content built beside
// the tests, the records forgotten between runs as a restart forgets them, the random streams seeded.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/app/CommandLine.h"
#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/KelplineGame.h"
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

    uint64_t seed = 20240611;  // a fixture may pick its own in its constructor
    bool tutorial = false;     // true: the first-run tutorial runs as for a new player
};

}  // namespace kelpline
