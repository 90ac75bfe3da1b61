/*
 * Checks the UI tween components and the curve class they include by running real frames through
 * an Engine and reading the animated properties back. Tween tests build their object through the
 * fixture's Make, which configures the component while the object is inactive, then advance time
 * with StepFixed, where 60 steps stand for one second. Expected values follow from that frame
 * count and the tween's Speed, so changing either means working the numbers out again. The fixture
 * owns the engine and canvas, while the time scale is global state that it restores after a test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuild.h"
#include "src/tween/AnimationCurve.h"
#include "src/tween/UITweenAlpha.h"
#include "src/tween/UITweenAnchoredPosition3D.h"
#include "src/tween/UITweenPosition.h"
#include "src/tween/UITweenRotation.h"
#include "src/tween/UITweenScale.h"
#include "src/tween/UITweenSize.h"

using namespace kelpline;

using namespace kl;

namespace {

// The samples lie before, on, between and after the two keys (0, 0) and (1, 1). On the straight
// line the value equals t, and outside it the nearest key's value holds, so t = -3 gives 0 and t =
// 40 gives 1.
TEST(AnimationCurveTest, ClampsOutsideItsKeysAndHitsKeysExactly) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        float t, v;
    };
    for (Case c :
         {Case{-3, 0}, Case{0, 0}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{1, 1}, Case{1.0001f, 1}, Case{40, 1}})
        EXPECT_FLOAT_EQ(linear.Evaluate(c.t), c.v) << "t = " << c.t;
    EXPECT_EQ(linear.Evaluate(7), 1.0f);  // exact, so the end tests of the tweens can use ==

    // Three keys: up to 2 at t = 1, back to 0.5 at t = 3; slopes zero so each segment eases.
    AnimationCurve hill({{3, 0.5f, 0, 0}, {0, 0, 0, 0}, {1, 2, 0, 0}});  // given out of order
    // The constructor has to sort its keys, since the one for t = 3 is passed first. With flat
    // slopes a segment's midpoint is the average of its two end values: (0 + 2) / 2 = 1 at t =
    // 0.5, and (2 + 0.5) / 2 = 1.25 at t = 2.
    EXPECT_EQ(hill.Evaluate(1), 2.0f);
    EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(hill.Evaluate(2), 1.25f);
    EXPECT_EQ(hill.Evaluate(9), 0.5f);
    // The last value belongs to the key latest in time, not to the one passed last, which would
    // give 2.
    EXPECT_EQ(hill.LastValue(), 0.5f);
    // A curve without keys evaluates to 0 instead of reading a key that isn't there.
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
}

class UITweenTest : public ::testing::Test {
protected:
    // The engine is a member, so it is already constructed when the canvas is created here.
    void SetUp() override { canvas = CreateUIRoot(); }
    // The time scale is static and outlives the fixture. Without this reset, the test that sets it
    // to 0 would leave time stopped for whatever runs after it in the same process.
    void TearDown() override { Time::SetTimeScale(1); }
    // Builds an inactive object with the component, lets the caller set it up, then activates it.
    template <class T, class Setup>
    T* Make(Setup setup) {
        // The object is centred on the canvas at 100 x 100, and the size test relies on that
        // starting size.
        GameObject* go = CreateUIObject("Tweened", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100});
        go->AddComponent<CanvasGroup>();
        // Must come before AddComponent: a tween applies its begin value when it is enabled, so on
        // an active object it would do so before setup has filled in its fields.
        go->SetActive(false);
        T* t = go->AddComponent<T>();
        setup(*t);
        go->SetActive(true);
        return t;
    }
    Engine engine;
    GameObject* canvas = nullptr;
};

// Six kinds of tween run side by side at their default Speed, so a difference in timing between
// the classes shows up as one failing line.
TEST_F(UITweenTest, OnceReachesItsTargetAfterTwoSecondsOfRealTimeAndStops) {
    Time::SetTimeScale(0);  // they step on real time by default
    auto* pos = Make<UITweenPosition>([](UITweenPosition& t) {
        t.beginPosition = {0, 0, 0};
        t.targetPosition = {100, -50, 0};
    });
    auto* scale = Make<UITweenScale>([](UITweenScale& t) {
        t.startScale = {0.5f, 0.5f, 1};
        t.tagetScale = {1.5f, 1.5f, 1};
    });
    auto* alpha = Make<UITweenAlpha>([](UITweenAlpha& t) {
        t.beginAlpha = 0;
        t.targetAlpha = 1;
    });
    // No begin size is given. The 200 expected at half time is midway between the 100 the object
    // was built with and the target 300; the height goes from 100 to 20.
    auto* size = Make<UITweenSize>([](UITweenSize& t) { t.targetSize = {300, 20}; });
    auto* rot = Make<UITweenRotation>([](UITweenRotation& t) { t.tagetRotation = {0, 0, 90}; });
    auto* anchored = Make<UITweenAnchoredPosition3D>([](UITweenAnchoredPosition3D& t) {
        t.beginPosition = {0, 200, 0};
        t.targetPosition = {0, 400, 0};
    });
    auto* rect = anchored->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 200);  // the begin value is applied when enabled

    // 60 frames are one second, half of the two-second run. The tolerances below allow for a frame
    // of difference in when a tween starts.
    engine.StepFixed(60);  // halfway
    EXPECT_NEAR(pos->transform().localPosition().x, 50, 0.5f);
    EXPECT_NEAR(scale->transform().localScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(alpha->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.01f);
    EXPECT_NEAR(size->GetComponent<RectTransform>()->sizeDelta.x, 200, 1);
    EXPECT_NEAR(rot->transform().rotationZ(), 45, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition().y, 300, 1);
    // The running flag has a different name by class: isbegin on the position and scale tweens,
    // isplay on the alpha, size and rotation ones.
    EXPECT_TRUE(pos->isbegin && scale->isbegin && alpha->isplay);

    // This makes 122 frames, about 2.03 s. Past the end the values must equal the target, with no
    // overshoot and no last step missing.
    engine.StepFixed(62);  // 2 s and a frame or two
    EXPECT_FLOAT_EQ(pos->transform().localPosition().x, 100);
    EXPECT_FLOAT_EQ(pos->transform().localPosition().y, -50);
    EXPECT_FLOAT_EQ(scale->transform().localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(alpha->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(size->GetComponent<RectTransform>()->sizeDelta.y, 20);
    EXPECT_FLOAT_EQ(rot->transform().rotationZ(), 90);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 400);
    EXPECT_FALSE(pos->isbegin);
    EXPECT_FALSE(scale->isbegin);
    EXPECT_FALSE(alpha->isplay);
    EXPECT_FALSE(size->isplay);
}

// Speed is the inverse of the duration in seconds, so 2 gives 0.5 s, or 30 frames.
TEST_F(UITweenTest, FinishDestroyRemovesTheObjectWhenOnceEnds) {
    auto* pos = Make<UITweenPosition>([](UITweenPosition& t) {
        t.targetPosition = {10, 0, 0};
        t.finishDestroy = true;
        t.Speed = 2;  // half a second
    });
    // The handle turns false once the object is destroyed. The raw pos pointer would dangle by
    // then, so it must not be used after the last steps.
    Handle<GameObject> go(pos->gameObject());
    // 25 frames are about 0.42 s, before the end; the 10 that follow reach about 0.58 s, after it.
    engine.StepFixed(25);
    EXPECT_TRUE(go);
    engine.StepFixed(10);
    EXPECT_FALSE(go);
}

TEST_F(UITweenTest, BackwardPlayStartsAtTheTargetAndRunsBackToTheBegin) {
    auto* alpha = Make<UITweenAlpha>([](UITweenAlpha& t) {
        t.Speed = 1;
        t.beginAlpha = 0;
        t.targetAlpha = 1;
    });
    // A full forward run takes 60 frames at Speed 1. The ten extra make sure it has stopped,
    // because Play is ignored on a running tween.
    engine.StepFixed(70);
    ASSERT_FALSE(alpha->isplay);
    auto* group = alpha->GetComponent<CanvasGroup>();
    ASSERT_FLOAT_EQ(group->alpha, 1);

    alpha->delay = 0.5f;
    alpha->Play(false);
    EXPECT_FALSE(alpha->isplay);  // waits for its delay first
    // 30 frames use up the 0.5 s delay exactly, so the tween has just begun: its flag is set, but
    // alpha is still the target's 1 and curveSpeed is at 1, the end a backward run starts from.
    engine.StepFixed(30);
    EXPECT_TRUE(alpha->isplay);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(alpha->curveSpeed, 1.0f);
    engine.StepFixed(30);
    // Half a second into a one-second run. The tolerance of 0.02 is a little more than one frame's
    // change of 1/60.
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    alpha->Play(true);  // ignored while playing
    // A direction of -1 marks the backward run, so the refused Play(true) must not have changed
    // it.
    EXPECT_EQ(alpha->onceDirection, -1);
    engine.StepFixed(32);
    EXPECT_FALSE(alpha->isplay);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(UITweenTest, PingPangOscillatesBetweenBeginAndTarget) {
    auto* rot = Make<UITweenRotation>([](UITweenRotation& t) {
        t.playType = TweenType::pingPang;
        t.Speed = 2;  // half a second each way
        t.beginRotation = {0, 0, -10};
        t.tagetRotation = {0, 0, 10};
    });
    auto* scale = Make<UITweenScale>([](UITweenScale& t) {
        t.playType = TweenType::pingPang;
        t.Speed = 2;
        t.startScale = {1, 1, 1};
        t.tagetScale = {2, 2, 1};
    });
    // Turns are counted from the sign of the change between frames, which tests the motion without
    // fixing the exact frame of a turn.
    int turnsAtTop = 0, turnsAtBottom = 0;
    float prev = rot->transform().rotationZ();
    float dir = 1;
    for (int i = 0; i < 60 * 5; ++i) {  // five seconds: about five half-swings each way
        engine.StepFixed();
        float now = rot->transform().rotationZ();
        // The 0.001 of slack is for float rounding; the swing itself must not pass its ends.
        ASSERT_GE(now, -10.001f);
        ASSERT_LE(now, 10.001f);
        float d = now - prev;
        // The product is negative when the movement opposes the current direction. A frame without
        // movement gives 0 and is not taken for a turn.
        if (d * dir < 0) {
            (dir > 0 ? turnsAtTop : turnsAtBottom) += 1;
            dir = -dir;
        }
        prev = now;
        ASSERT_GE(scale->transform().localScale().x, 0.999f);
        ASSERT_LE(scale->transform().localScale().x, 2.001f);
    }
    // With half-second swings the top is reached at about 0.5, 1.5, 2.5, 3.5 and 4.5 s, and the
    // bottom at 1, 2, 3 and 4 s. The bottom turn due at 5 s may fall outside the loop, hence at
    // least 4.
    EXPECT_GE(turnsAtTop, 4);
    EXPECT_GE(turnsAtBottom, 4);
    EXPECT_TRUE(rot->isplay);
    EXPECT_TRUE(scale->isbegin);
}

TEST_F(UITweenTest, LoopStartsAgainFromTheBegin) {
    auto* pos = Make<UITweenPosition>([](UITweenPosition& t) {
        t.playType = TweenType::loop;
        t.Speed = 1;
        t.targetPosition = {0, 60, 0};
    });
    float maxY = 0;
    bool wrapped = false;
    float prev = 0;
    // 150 frames are 2.5 s, enough for two restarts of a one-second loop.
    for (int i = 0; i < 150; ++i) {
        engine.StepFixed();
        float y = pos->transform().localPosition().y;
        maxY = std::max(maxY, y);
        // The climb averages one unit a frame, so a fall of more than 30 between two frames can
        // only be the jump back to the begin, not a glide down as in pingPang.
        if (y < prev - 30) wrapped = true;
        prev = y;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_NEAR(maxY, 60, 1.5f);  // the frame that reaches the end already starts again
    EXPECT_TRUE(pos->isbegin);
}

TEST_F(UITweenTest, ModesThreeAndFourLeaveThePropertyAtItsStart) {
    // Both modes apply the begin value but never move on from it. The second pass adds new objects
    // beside those of the first, and the mode's number is printed on failure.
    for (TweenType type : {TweenType::pingPangByTime, TweenType::onceForList}) {
        auto* anchored = Make<UITweenAnchoredPosition3D>([&](UITweenAnchoredPosition3D& t) {
            t.playType = type;
            t.beginPosition = {5, 7, 0};
            t.targetPosition = {500, 700, 0};
        });
        auto* scale = Make<UITweenScale>([&](UITweenScale& t) {
            t.playType = type;
            t.startScale = {0.25f, 0.25f, 1};
            t.tagetScale = {3, 3, 1};
        });
        auto* pos = Make<UITweenPosition>([&](UITweenPosition& t) {
            t.playType = type;
            t.beginPosition = {1, 2, 0};
            t.targetPosition = {100, 200, 0};
        });
        // 200 frames are over 3 s, longer than the two seconds a once tween needs at default
        // Speed, so one that did run would have left its start.
        engine.StepFixed(200);
        auto* rect = anchored->GetComponent<RectTransform>();
        EXPECT_EQ(rect->anchoredPosition(), (Vec2{5, 7})) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(scale->transform().localScale().x, 0.25f) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(pos->transform().localPosition().y, 2) << static_cast<int>(type);
    }
}

TEST_F(UITweenTest, PositionChasesAMovingTargetObject) {
    // The goal shares its parent and anchor with the tweened object, so their local positions can
    // be compared directly.
    GameObject* goal = CreateUIObject("Goal", &canvas->transform(), {0.5f, 0.5f}, {200, 0}, {10, 10});
    auto* pos = Make<UITweenPosition>([&](UITweenPosition& t) {
        t.tagetObj = goal;
        t.Speed = 1;
    });
    engine.StepFixed(2);
    // The tween copies the goal's local position into its own targetPosition, replacing whatever
    // was set there.
    EXPECT_FLOAT_EQ(pos->targetPosition.x, goal->transform().localPosition().x);
    // Moving the goal in mid-run shows that the position is read again during the tween and not
    // just when it starts.
    goal->GetComponent<RectTransform>()->SetAnchoredPosition({-300, 40});
    // 72 frames in total pass the one-second end, so the object must rest at the goal's new place.
    engine.StepFixed(70);
    EXPECT_NEAR(pos->transform().localPosition().x, -300, 0.01f);
    EXPECT_NEAR(pos->transform().localPosition().y, 40, 0.01f);
}

TEST_F(UITweenTest, ScaleWaitsForItsDelayAtTheStartScale) {
    auto* scale = Make<UITweenScale>([](UITweenScale& t) {
        t.delay = 0.5f;
        t.Speed = 1;
        t.startScale = {0, 0, 1};
        t.tagetScale = {1, 1, 1};
    });
    // 29 frames are about 0.48 s, just short of the delay. The start scale is already applied
    // while the tween waits, so the object doesn't show at full size.
    engine.StepFixed(29);
    EXPECT_FALSE(scale->isbegin);
    EXPECT_FLOAT_EQ(scale->transform().localScale().x, 0);
    // Delay and run together take 1.5 s, or 90 frames; 129 have passed here.
    engine.StepFixed(100);
    EXPECT_FLOAT_EQ(scale->transform().localScale().x, 1);
}

}  // namespace
