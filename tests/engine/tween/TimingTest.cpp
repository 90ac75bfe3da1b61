/*
 * Checks tween timing to the frame: creation at different points of a frame, delays, paused or
 * slowed game time, and loops. Lambdas write tweened values and callback counts into locals of the
 * test, which then steps a known number of frames and compares. The arithmetic rests on the 1/60 s
 * step, so 0.1 s is 6 frames and 0.2 s is 12. Each test gets a fresh engine from its fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TweenWorld.h"
#include "engine/core/Component.h"

namespace kl::test {
namespace {

using Timing = TweenWorld;

// Starts a tween from inside one phase of a frame.
class Starter : public Component {
public:
    std::function<void()> onUpdate, onLateUpdate;
    void Update() override {
        // The exchange empties the slot before the call, so the function runs on one frame only,
        // and a callback that refills the slot is not wiped afterwards.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override {
        if (onLateUpdate) std::exchange(onLateUpdate, nullptr)();
    }
};

// The point in a frame at which the tween is made; each value is one run of the parameterized
// test.
enum class CreatedIn { BetweenFrames, Update, TweenCallback, LateUpdate };

// Adds the parameter to the shared fixture, so TEST_P bodies can use both GetParam() and the
// engine.
class NoDroppedFrame : public TweenWorld, public ::testing::WithParamInterface<CreatedIn> {};

TEST_P(NoDroppedFrame, APointTwoSecondTweenEndsOnTheTwelfthFrameExactlyAtItsEnd) {
    GameObject* go = MakeObject();
    auto* starter = go->AddComponent<Starter>();
    engine.StepFixed();  // let Start run

    float value = 0;
    TweenHandle tween;
    int completedOnFrame = -1;
    int64_t createdOnFrame = -1;
    // Captures locals by reference, so it has to run while the test body is active. It notes the
    // frame of creation so that the completion frame can be counted from there.
    auto create = [&] {
        createdOnFrame = Time::frameCount();
        tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.2f)
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { completedOnFrame = static_cast<int>(Time::frameCount() - createdOnFrame); });
    };
    switch (GetParam()) {
        case CreatedIn::BetweenFrames:
            create();
            break;
        case CreatedIn::Update:
            starter->onUpdate = create;
            break;
        case CreatedIn::LateUpdate:
            starter->onLateUpdate = create;
            break;
        case CreatedIn::TweenCallback:
            Tweens::DelayedCall(0, create);
            break;
    }
    // Between frames the tween already exists. In the other cases this step runs the phase or
    // callback that makes it, so from here on the next step is frame 1 of the tween in every case.
    if (GetParam() != CreatedIn::BetweenFrames) engine.StepFixed();
    ASSERT_TRUE(tween.IsActive());

    engine.StepFixed();
    // The whole first frame counts: 16667 µs of 200000.
    EXPECT_NEAR(value, 3.0f * 16667.0f / 200000.0f, 1e-5f);
    // Eleven frames make 183333 µs, still short of 200000; the twelfth reaches the end. A creation
    // frame that was lost or counted twice would move the completion to 13 or 11.
    engine.StepFixed(10);
    EXPECT_EQ(completedOnFrame, -1);
    EXPECT_LT(value, 3.0f);
    engine.StepFixed();
    EXPECT_EQ(completedOnFrame, 12);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Creation, NoDroppedFrame,
                         ::testing::Values(CreatedIn::BetweenFrames, CreatedIn::Update, CreatedIn::TweenCallback,
                                           CreatedIn::LateUpdate));

TEST_F(Timing, DelayCountsBeforeTheTweenAndTheStartValueIsTakenWhenItBegins) {
    GameObject* go = MakeObject();
    auto tween = Tweens::LocalMoveX(go->transform(), 10.0f, 0.1f).SetEase(Ease::Linear).SetDelay(0.1f);
    engine.StepFixed(3);
    go->transform().SetLocalPosition({4, 7, 0});  // moved by someone else during the delay
    engine.StepFixed(3);                          // 0.1 s: the delay is over, the move begins from x = 4
    EXPECT_EQ(go->transform().localPosition(), Vec3(4, 7, 0));
    // Three of the move's six frames: halfway from 4 to 10 is 7. Had the start been taken at
    // creation, x would be 5 here.
    engine.StepFixed(3);
    EXPECT_NEAR(go->transform().localPosition().x, 7.0f, 1e-4f);
    EXPECT_EQ(go->transform().localPosition().y, 7.0f);  // a one-axis move leaves the others alone
    engine.StepFixed(3);
    EXPECT_EQ(go->transform().localPosition().x, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Timing, RealTimeTweensRunWhileGameTimeIsPaused) {
    float real = 0, game = 0;
    bool called = false;
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.2f).SetRealTime();
    Tweens::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.2f);
    Tweens::DelayedCall(
        0.2f, [&] { called = true; }, /*realTime=*/true);
    // Set after the tweens are made, so the pause applies to tweens already running. Twelve frames
    // are 0.2 s of real time but no game time.
    Time::SetTimeScale(0);
    engine.StepFixed(12);
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(called);
    EXPECT_EQ(game, 0.0f);
    // At half speed 12 frames give 0.1 s of game time, half of the tween's 0.2 s, and the next 12
    // finish it.
    Time::SetTimeScale(0.5f);
    engine.StepFixed(12);
    EXPECT_GT(game, 0.0f);
    EXPECT_LT(game, 1.0f);
    engine.StepFixed(12);
    EXPECT_EQ(game, 1.0f);
}

TEST_F(Timing, YoyoLoopsGoThereAndBack) {
    float v = 0;
    int steps = 0;
    bool done = false;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { done = true; });
    std::vector<float> seen;
    // Each leg lasts 6 frames, so sampling every 3 catches the middle and end of both: 0.5, 1,
    // 0.5, 0. The count of 2 shows that the step callback fires for the last leg too, beside
    // OnComplete.
    for (int f = 0; f < 4; ++f) {
        engine.StepFixed(3);
        seen.push_back(v);
    }
    EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
    EXPECT_EQ(seen[1], 1.0f);
    EXPECT_NEAR(seen[2], 0.5f, 1e-4f);
    EXPECT_EQ(seen[3], 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(done);
}

TEST_F(Timing, LoopsCarryTheLeftoverSoTheyDoNotDriftAFramePerLoop) {
    // 0.11 s loops end at 0.11, 0.22 and 0.33 s: frames 7, 14 and 20. Restarting each loop at a frame boundary
    // would end them on frames 7, 14 and 21.
    std::vector<int64_t> stepFrames;
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.11f)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnStepComplete([&] { stepFrames.push_back(Time::frameCount()); });
    engine.StepFixed(7);
    // 116667 µs in: the second loop is 6667 µs along.
    EXPECT_NEAR(v, 6667.0f / 110000.0f, 1e-5f);
    // 27 frames in all, well past the end at frame 20, so an extra loop would show as a fourth
    // entry. The recorded numbers are absolute frame counts and match only because nothing was
    // stepped before the tween was made.
    engine.StepFixed(20);
    EXPECT_EQ(stepFrames, (std::vector<int64_t>{7, 14, 20}));
    EXPECT_EQ(v, 1.0f);
}

TEST_F(Timing, IncrementalLoopsKeepGoingAndEndlessLoopsNeverComplete) {
    GameObject* go = MakeObject();
    Tweens::LocalMoveX(go->transform(), 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    // Three loops of 6 frames, each starting where the last one ended: 1, 2, then 3.
    engine.StepFixed(18);
    EXPECT_NEAR(go->transform().localPosition().x, 3.0f, 1e-5f);

    float v = 0;
    bool done = false;
    auto endless = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f).SetLoops(-1).OnComplete([&] {
        done = true;
    });
    // 600 frames are 10 s, or 100 loops of 0.1 s.
    engine.StepFixed(600);
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace kl::test
