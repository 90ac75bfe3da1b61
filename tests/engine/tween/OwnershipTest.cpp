/*
 * Covers who may end a tween and what is left afterwards: a kill by target, the death of the
 * target, and the death of the engine that holds the tween manager. The tests start tweens, step
 * the engine part of the way, remove something, then step on to see that nothing more is written
 * or called back. Handles are kept past the end of their tweens on purpose, since using one must
 * stay harmless.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenWorld.h"
#include "engine/core/Component.h"

namespace kl::test {
namespace {

using Ownership = TweenWorld;

// A component whose field a value tween writes, as a fade would.
class Fader : public Component {
public:
    float alpha = 1;
};

TEST_F(Ownership, KillTweensOfStopsOnlyThatTargetsTweensAndCanCompleteThem) {
    GameObject* a = MakeObject("a");
    GameObject* b = MakeObject("b");
    int completions = 0;
    Tweens::LocalMove(a->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Tweens::Scale(a->transform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
    auto other = Tweens::LocalMove(b->transform(), {5, 0, 0}, 1.0f);
    // Six frames are 0.1 s of a 1 s tween, so the values checked below can come only from the
    // completing kill, not from normal playback.
    engine.StepFixed(6);

    // Completing moves each tween to its end value and runs its OnComplete before it goes.
    EXPECT_EQ(Tweens::KillTweensOf(a, /*complete=*/true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(a->transform().localPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(a->transform().localScale(), Vec3(3, 3, 3));
    EXPECT_TRUE(other.IsActive());

    Vec3 bAt = b->transform().localPosition();
    // The target may be given as a Transform as well as an object. Without the complete flag, b
    // stays where the tween had brought it.
    EXPECT_EQ(Tweens::KillTweensOf(b->transform()), 1);
    engine.StepFixed(6);
    EXPECT_EQ(b->transform().localPosition(), bAt);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(Ownership, ATweenWhoseTargetWasDestroyedDiesSilently) {
    GameObject* go = MakeObject();
    auto* fader = go->AddComponent<Fader>();
    int writes = 0, completions = 0;
    auto move = Tweens::LocalMove(go->transform(), {1, 1, 0}, 0.5f).OnComplete([&] { ++completions; });
    // The lambdas hold a raw pointer to the component, and a value tween cannot know that by
    // itself. SetTarget ties the tween to the fader; without it the setter would write through a
    // dangling pointer once the object is gone.
    auto fade = Tweens::To([fader] { return fader->alpha; },
                           [fader, &writes](float a) {
                               fader->alpha = a;
                               ++writes;
                           },
                           0.0f, 0.5f)
                    .SetTarget(fader)
                    .OnComplete([&] { ++completions; });
    engine.StepFixed(3);
    int writesBefore = writes;
    DestroyImmediate(go);
    engine.StepFixed(60);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    // Handles of dead tweens are inert.
    move.Kill(true);
    // Chained calls on a dead handle must still return something that can be chained, and must not
    // revive the tween.
    fade.Restart().SetEase(Ease::InBack).Complete();
    EXPECT_FALSE(fade.IsPlaying());
}

TEST_F(Ownership, ASequenceOutlivesAnElementWhoseTargetDiesAndKeepsItsTiming) {
    GameObject* fish = MakeObject("fish");
    GameObject* camera = MakeObject("camera");
    int64_t endFrame = -1;
    // The elements last 0.1 + 0.2 + 0.3 = 0.6 s, or 36 frames. The fish dies during the first one,
    // yet its two slots keep their length, so the callback is not pulled forward.
    Tweens::Sequence()
        .Append(Tweens::Scale(fish->transform(), 1.1f, 0.1f))
        .Append(Tweens::ShakePosition(camera->transform(), 0.2f, 0.3f, 2, 15.0f))
        .Append(Tweens::Scale(fish->transform(), 0.0f, 0.3f))
        .AppendCallback([&] { endFrame = Time::frameCount(); });
    engine.StepFixed(3);
    Destroy(fish);  // at the end of this frame
    engine.StepFixed(40);
    EXPECT_EQ(endFrame, 36);  // 0.6 s
    // The shake ran its full course and put the camera back where it began.
    EXPECT_EQ(camera->transform().localPosition(), Vec3());
}

TEST(TweenManagerLifetime, TheManagerDiesWithItsEngineAndOldHandlesNeverNameNewTweens) {
    auto first = std::make_unique<Engine>();
    float v = 0;
    TweenHandle old = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    first->StepFixed(3);
    // The first engine has to be gone before the second is made; old then refers to a manager that
    // no longer exists.
    first.reset();
    EXPECT_FALSE(old.IsActive());
    old.Kill();

    Engine second;
    TweenHandle fresh = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    // Ids must not start again with a new manager, or the old handle would control the new tween.
    EXPECT_NE(old.id(), fresh.id());
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    second.StepFixed();
    EXPECT_GT(v, 0.0f);
}

}  // namespace
}  // namespace kl::test
