/*
 * Covers the switch from one scene to another: what is kept, what is destroyed and when a caller
 * learns of it. The fixture registers two scenes whose builders count their runs, and loads
 * "Start" before each test. Tests then request a load, step frames and watch handles, the active
 * scene's name and the counters. A Ticker routine shows whether coroutines live on with a
 * persistent object or end with the old scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace kl;

namespace {

// Counts its ticks in a routine, so a test can see whether the routine outlived a scene load.
class Ticker : public Component {
public:
    int ticks = 0;
    Routine Tick() {
        // Never finishes by itself, so the count stops only when the routine is killed. It grows
        // by one per frame.
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register("Start", [this] {
            GameObject::Create("start-thing");
            ++startBuilds;
        });
        engine.scenes().Register("Game", [this] {
            GameObject::Create("game-thing");
            ++gameBuilds;
        });
        // The tests expect "Start" to be active before a frame has run, so this first load has to
        // take effect at once, unlike later ones that wait for a step.
        engine.scenes().LoadScene("Start");
    }
    Engine engine;
    int startBuilds = 0, gameBuilds = 0;
};

TEST_F(SceneLoadTest, AnAsyncLoadKeepsTheOldSceneUntilItIsDoneAndReportsItOnce) {
    Handle<GameObject> old(GameObject::Create("old-thing"));
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    auto* ticker = keeper->AddComponent<Ticker>();
    ticker->StartCoroutine(ticker->Tick());

    int completions = 0;
    int64_t doneFrame = -1;
    auto op = engine.scenes().LoadSceneAsync("Game");
    // Can be attached after the request because the load completes in a later frame, not inside
    // LoadSceneAsync.
    op->completed = [&] {
        ++completions;
        doneFrame = Time::frameCount();
    };
    float lastProgress = 0;
    int frames = 0;
    // The limit of 30 frames turns a load that never finishes into a failed assertion instead of
    // an endless loop.
    while (!op->isDone && frames < 30) {
        EXPECT_TRUE(old) << "the old scene went before the load finished (frame " << frames << ")";
        EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Start");
        engine.StepFixed();
        ++frames;
        EXPECT_GE(op->progress, lastProgress);
        lastProgress = op->progress;
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_GT(frames, 1) << "an async load spreads over frames";
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(completions, 1);
    // The callback ran within the very step that set isDone, not a frame later.
    EXPECT_EQ(doneFrame, Time::frameCount());
    EXPECT_FALSE(old);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Game");
    EXPECT_EQ(gameBuilds, 1);

    // The persistent object and its routine carry on through the load and after it.
    int before = ticker->ticks;
    engine.StepFixed(5);
    EXPECT_EQ(ticker->ticks, before + 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoadTest, ScenesLoadByIndexOrNameAndBadRequestsKeepTheCurrentScene) {
    Handle<GameObject> old(GameObject::Create("old-thing"));
    std::vector<std::string> errors;
    // The sink refers to the local `errors`, so it is taken out again below before that vector
    // goes out of scope.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // "Sea" was never registered, and the valid indexes are 0 and 1, so 7 and -1 are both out of
    // range. With the async request that makes four errors, one per call.
    engine.scenes().LoadScene("Sea");
    engine.scenes().LoadScene(7);
    engine.scenes().LoadScene(-1);
    auto op = engine.scenes().LoadSceneAsync("Sea");
    engine.StepFixed(5);
    Log::SetSink(nullptr);
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_TRUE(op->isDone);  // nothing to wait for: a caller polling it does not hang
    // Failed requests must not tear down the running scene, even after several frames.
    EXPECT_TRUE(old);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Start");

    engine.scenes().LoadScene(1);
    engine.StepFixed();
    EXPECT_FALSE(old);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Game");
    EXPECT_EQ(engine.scenes().GetActiveScene()->buildIndex(), 1);
    engine.scenes().LoadScene("Game");  // reloading builds it afresh
    engine.StepFixed();
    EXPECT_EQ(gameBuilds, 2);
    // One root object means that the "game-thing" of the first build was destroyed and not left
    // beside the new one.
    EXPECT_EQ(engine.scenes().GetActiveScene()->GetRootGameObjects().size(), 1u);
}

TEST_F(SceneLoadTest, RoutinesOfTheOldSceneStopAtTheLoad) {
    auto* ticker = GameObject::Create("scene-ticker")->AddComponent<Ticker>();
    ticker->StartCoroutine(ticker->Tick());
    engine.StepFixed(2);
    // The routine is confirmed to be running first, or the zero after the load would prove
    // nothing.
    EXPECT_EQ(engine.routineCount(), 1u);
    engine.scenes().LoadScene("Game");
    engine.StepFixed(3);
    EXPECT_EQ(engine.routineCount(), 0u);
}

}  // namespace
