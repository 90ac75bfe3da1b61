/*
 * Exercises tweens that are changed after they are made: restarted with new values, given another
 * start, paused, sought and completed early. Handles drive the changes, and StepFixed moves time
 * on by sixtieths of a second, so 60 steps play a one-second tween. The last test runs int, Vec2
 * and Color tweens side by side to check interpolation by type.
 */
#include <gtest/gtest.h>

#include "TweenWorld.h"

namespace kl::test {
namespace {

using Reuse = TweenWorld;

TEST_F(Reuse, AKeptRotationTweenTurnsFromWhereverItIsToEachNewAngle) {
    GameObject* fish = MakeObject("fish");
    Transform& t = fish->transform();
    int turnsDone = 0;
    // SetAutoKill(false) keeps the finished tween, so the same handle can be restarted below; a
    // finished tween is then active and complete but not playing.
    TweenHandle turn =
        Tweens::LocalRotate(t, 45.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++turnsDone; });
    engine.StepFixed(60);
    EXPECT_EQ(t.localRotationZ(), 45.0f);
    EXPECT_TRUE(turn.IsActive());
    EXPECT_TRUE(turn.IsComplete());
    EXPECT_FALSE(turn.IsPlaying());

    // snapStart takes the current angle as the new start. The turn runs from 45 to -45, so half a
    // second later it is at 0.
    turn.ChangeEndValue(-45.0f, /*snapStart=*/true).Restart();
    engine.StepFixed(30);
    EXPECT_NEAR(t.localRotationZ(), 0.0f, 1e-3f);
    // A new course halfway through the turn starts from the angle reached.
    turn.ChangeEndValue(90.0f, true).Restart();
    engine.StepFixed(30);
    EXPECT_NEAR(t.localRotationZ(), 45.0f, 1e-3f);
    engine.StepFixed(30);
    EXPECT_EQ(t.localRotationZ(), 90.0f);
    // The turn to -45 was cut off halfway and does not count; the first turn and the one to 90 do.
    EXPECT_EQ(turnsDone, 2);

    // Both ends are given, so the current angle plays no part, and Restart writes the start value
    // at once, before any step.
    turn.ChangeValues(10.0f, 20.0f).Restart();
    EXPECT_EQ(t.localRotationZ(), 10.0f);
    engine.StepFixed(60);
    EXPECT_EQ(t.localRotationZ(), 20.0f);
    EXPECT_EQ(turnsDone, 3);
}

TEST_F(Reuse, FromRelativeAndChangeStartValueShapeTheValues) {
    GameObject* go = MakeObject("popup", {1, 1, 0});
    Transform& t = go->transform();
    Tweens::Scale(t, 1.0f, 0.2f).From(0.5f);  // shown at once at half size
    EXPECT_EQ(t.localScale(), Vec3(0.5f, 0.5f, 0.5f));
    // Relative means the end is an offset: (1, 1, 0) plus (0, 2, 0) ends at (1, 3, 0).
    Tweens::LocalMove(t, {0, 2, 0}, 0.2f).SetRelative();
    engine.StepFixed(12);
    EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(t.localPosition(), Vec3(1, 3, 0));

    int count = 0;
    // The getter would supply 0 as the start; ChangeStartValue replaces it, so the count runs from
    // 50 to 100.
    auto counter = Tweens::To([&] { return count; }, [&](int v) { count = v; }, 100, 0.5f).ChangeStartValue(50);
    engine.StepFixed();
    EXPECT_GE(count, 50);
    EXPECT_LT(count, 100);
    counter.Complete();
    EXPECT_EQ(count, 100);
}

TEST_F(Reuse, PauseGotoAndCompleteControlAPlayingTween) {
    float v = 0;
    bool done = false;
    auto h = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    engine.StepFixed(6);
    h.Pause();
    float paused = v;
    engine.StepFixed(30);
    EXPECT_EQ(v, paused);
    EXPECT_FALSE(h.IsPlaying());

    // Goto writes the value for that time even while paused, and does not resume play.
    h.Goto(0.5f);
    EXPECT_NEAR(v, 5.0f, 1e-5f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    // Six more frames go from 0.5 s to 0.6 s, which is 6.0 on a linear run to 10.
    engine.StepFixed(6);
    EXPECT_NEAR(v, 6.0f, 1e-3f);
    h.Complete();
    EXPECT_EQ(v, 10.0f);
    EXPECT_TRUE(done);
    // With auto-kill left on, completing also ends the tween.
    EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace kl::test

namespace kl::test {
namespace {

TEST_F(Reuse, ValueTweensOfEachKindPassThroughTheMiddleAndLandOnTheirEnds) {
    int coins = 0;
    Vec2 size{0, 0};
    Color tint = Color::White();
    Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 7, 0.2f).SetEase(Ease::Linear);
    Tweens::To([&] { return size; }, [&](Vec2 v) { size = v; }, Vec2{100, 50}, 0.2f).SetEase(Ease::Linear);
    Tweens::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::Clear(), 0.2f).SetEase(Ease::Linear);
    // Six frames are 0.1 s, the midpoint of each of these linear tweens.
    engine.StepFixed(6);
    EXPECT_EQ(coins, 4);  // 3.5 rounds to nearest
    EXPECT_NEAR(size.x, 50.0f, 1e-3f);
    EXPECT_NEAR(size.y, 25.0f, 1e-3f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-5f);
    engine.StepFixed(6);
    EXPECT_EQ(coins, 7);
    EXPECT_EQ(size, Vec2(100, 50));
    EXPECT_EQ(tint, Color::Clear());
}

}  // namespace
}  // namespace kl::test
