/*
 * Tests how a sequence lays elements, waits and callbacks on one time line and plays them as a
 * single tween. Each test builds a sequence with the chained calls, steps the engine by fixed
 * frames of a sixtieth of a second or by one long frame, and compares positions and callback
 * records with times worked out by hand. The later tests add nesting, loops, backward play, and
 * callbacks that make or kill tweens while the engine is updating them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenWorld.h"

namespace kl::test {
namespace {

using Sequences = TweenWorld;

TEST_F(Sequences, TheNextElementGetsTheLeftoverAndCallbacksFireOnTheFrameTheirTimeIsCrossed) {
    GameObject* go = MakeObject();
    Transform& t = go->transform();
    std::vector<std::pair<std::string, int64_t>> log;
    // The returned callback owns its copy of the label but refers to the shared log, so log must
    // outlive the sequence.
    auto note = [&](std::string what) { return [&log, what] { log.emplace_back(what, Time::frameCount()); }; };
    // The first move fills 0 to 0.11 s, "between" sits at 0.11 s, and the second move fills 0.11
    // to 0.21 s. InsertCallback uses an absolute time and does not shift the others.
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 1.0f, 0.11f).SetEase(Ease::Linear).OnComplete(note("first")))
        .AppendCallback(note("between"))
        .Append(Tweens::LocalMoveX(t, 2.0f, 0.1f).SetEase(Ease::Linear))
        .InsertCallback(0.05f, note("at 0.05"))
        .OnComplete(note("done"));

    engine.StepFixed(6);  // 0.1 s
    EXPECT_NEAR(t.localPosition().x, 0.1f / 0.11f, 1e-5f);
    engine.StepFixed();  // 116667 µs: the first move ended 6667 µs ago and the second has had those
    EXPECT_NEAR(t.localPosition().x, 1.0f + 6667.0f / 100000.0f, 1e-5f);
    engine.StepFixed(6);  // 216667 µs: 0.21 s was crossed
    EXPECT_EQ(t.localPosition().x, 2.0f);
    using Entry = std::pair<std::string, int64_t>;
    // Frame 3 lands on 0.05 s exactly, and that already counts as crossed. On frame 7 "first"
    // precedes "between": an element's own completion comes before a callback placed at its end.
    EXPECT_EQ(log, (std::vector<Entry>{{"at 0.05", 3}, {"first", 7}, {"between", 7}, {"done", 13}}));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(Sequences, CallbacksCrossedInOneLongFrameFireInTimeOrder) {
    std::vector<int> order;
    float v = 0;
    // The calls are added in the order 3, 2, 1, 0, 4, so the expected result can come only from
    // sorting by time. The tween's completion at 0.2 s has to fall between the callbacks at 0.1 s
    // and 0.3 s.
    Tweens::Sequence()
        .InsertCallback(0.3f, [&] { order.push_back(3); })
        .Insert(0.0f, Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.2f).OnComplete([&] {
            order.push_back(2);
        }))
        .InsertCallback(0.1f, [&] { order.push_back(1); })
        .PrependCallback([&] { order.push_back(0); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { order.push_back(4); });
    engine.Step(1'000'000);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Sequences, JoinRunsAlongsideAndIntervalsAndPrependShiftTheTimeLine) {
    GameObject* go = MakeObject();
    Transform& t = go->transform();
    // Join starts the scale together with the move before it and adds no time. The total is 0.05 +
    // 0.1 + 0.1 + 0.1 = 0.35 s, with the prepended wait pushing everything else back.
    auto seq = Tweens::Sequence()
                   .Append(Tweens::LocalMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear))
                   .Join(Tweens::Scale(t, 2.0f, 0.1f).SetEase(Ease::Linear))
                   .AppendInterval(0.1f)
                   .Append(Tweens::LocalMoveY(t, 1.0f, 0.1f).SetEase(Ease::Linear))
                   .PrependInterval(0.05f);
    EXPECT_NEAR(seq.Duration(), 0.35f, 1e-6f);
    engine.StepFixed(3);  // 0.05 s: still in the prepended wait
    EXPECT_EQ(t.localPosition(), Vec3());
    engine.StepFixed(3);  // halfway through the joined pair
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
    engine.StepFixed(9);  // 0.25 s: the interval is over, the y move starts
    EXPECT_EQ(t.localPosition(), Vec3(1, 0, 0));
    engine.StepFixed(6);
    EXPECT_EQ(t.localPosition(), Vec3(1, 1, 0));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, NestedSequencesAndLoopsReplayTheirCallbacks) {
    GameObject* go = MakeObject();
    Transform& t = go->transform();
    int inner = 0, outerSteps = 0;
    auto child = Tweens::Sequence()
                     .Append(Tweens::LocalMoveX(t, 1.0f, 0.05f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++inner; })
                     .Append(Tweens::LocalMoveX(t, 0.0f, 0.05f).SetEase(Ease::Linear));
    // The child takes 0.1 s and the y move another 0.1 s, so one loop is 12 frames and three loops
    // are 36.
    auto outer = Tweens::Sequence()
                     .Append(child)
                     .Append(Tweens::LocalMoveY(t, 2.0f, 0.1f).SetEase(Ease::Linear))
                     .SetLoops(3)
                     .OnStepComplete([&] { ++outerSteps; });
    engine.StepFixed(3);
    EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-4f);
    engine.StepFixed(9);  // end of the first loop
    EXPECT_EQ(t.localPosition(), Vec3(0, 2, 0));
    engine.StepFixed(3);  // the second loop rewound y to its start and moved x again
    EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-4f);
    // This makes 45 frames in total, well past the end, so the counts also show that nothing runs
    // a fourth time.
    engine.StepFixed(30);
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(outerSteps, 3);
    EXPECT_EQ(t.localPosition(), Vec3(0, 2, 0));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Sequences, AYoyoSequencePlaysBackwardsWithoutReplayingCallbacksOnTheWayBack) {
    GameObject* go = MakeObject();
    Transform& t = go->transform();
    int calls = 0;
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .Append(Tweens::LocalMoveY(t, 1.0f, 0.1f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // One pass takes 0.2 s, so after 12 frames the sequence is at its far end and about to turn
    // back.
    engine.StepFixed(12);
    EXPECT_EQ(t.localPosition(), Vec3(1, 1, 0));
    engine.StepFixed(6);  // back through the y move
    EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-5f);
    EXPECT_EQ(t.localPosition().x, 1.0f);
    // The x move is undone last, the reverse of the forward order. The way back crosses the
    // callback's time again, but the count stays at 1.
    engine.StepFixed(6);
    EXPECT_EQ(t.localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(Sequences, TweensMadeOrKilledInCallbacksAreSafe) {
    float a = 0, b = 0, c = 0;
    TweenHandle tb = Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f);
    TweenHandle made;
    // The callback falls due on frame 6. It kills a running tween and adds new ones while the
    // update is under way, so the manager has to cope with its set of tweens changing beneath it.
    Tweens::Sequence().AppendInterval(0.1f).AppendCallback([&] {
        tb.Kill();
        made = Tweens::To([&] { return c; }, [&](float x) { c = x; }, 1.0f, 0.1f).SetEase(Ease::Linear);
        Tweens::Sequence().AppendCallback([&] { a = 1; });  // made and finished next frame
    });
    engine.StepFixed(6);
    float bAtKill = b;
    EXPECT_TRUE(made.IsActive());
    // Tweens made during an update wait for the next frame; neither the value tween nor the new
    // sequence has advanced yet.
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(a, 0.0f);
    engine.StepFixed();
    EXPECT_EQ(b, bAtKill);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(a, 1.0f);
    // The new tween has had exactly one frame, 16667 µs of its 100000 µs, with no time credited
    // from the frame that made it.
    EXPECT_NEAR(c, 16667.0f / 100000.0f, 1e-5f);
    engine.StepFixed(5);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(Sequences, ATweenKillingItselfInItsUpdateStopsItsOtherCallbacks) {
    bool completed = false;
    TweenHandle self;
    // self is declared first so that the lambda can capture it by reference; the update callback
    // runs in StepFixed, after the assignment. A zero delay makes update and completion fall on
    // the same frame, and the kill in OnUpdate must cancel the completion that would follow.
    self = Tweens::DelayedCall(0, [&] { completed = true; }).OnUpdate([&] { self.Kill(); });
    engine.StepFixed();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(self.IsActive());
}

}  // namespace
}  // namespace kl::test
