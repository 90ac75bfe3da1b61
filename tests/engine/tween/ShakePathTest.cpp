/*
 * Drives shakes and way-point paths through a headless engine and checks where the transforms
 * stand after each frame. StepFixed advances time by 1/60 s, so a duration turns into a frame
 * count: 0.2 s is 12 frames and 1 s is 60. Positions are read after each step, then checked for
 * bounds, end point, repeatability or even speed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenWorld.h"

namespace kl::test {
namespace {

using ShakesAndPaths = TweenWorld;

// The 12 steps cover the 0.2 s shake exactly, so the last entry is the resting position. Change
// the duration and the loop count together, or back() no longer tells where the shake ends.
std::vector<Vec3> RecordShake(Engine& engine, Transform& t, uint64_t seed) {
    Tweens::ShakePosition(t, 0.2f, 0.3f, 2, 15.0f, true, seed);
    std::vector<Vec3> track;
    for (int i = 0; i < 12; ++i) {
        engine.StepFixed();
        track.push_back(t.localPosition());
    }
    return track;
}

TEST_F(ShakesAndPaths, APositionShakeStaysWithinItsStrengthEndsAtTheOriginAndRepeatsWithItsSeed) {
    GameObject* camera = MakeObject("camera", {2, 3, -10});
    std::vector<Vec3> first = RecordShake(engine, camera->transform(), 42);
    float largest = 0;
    for (const Vec3& p : first) {
        Vec3 offset = p - Vec3(2, 3, -10);
        EXPECT_LE(std::abs(offset.x), 0.3f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.3f + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f);
        largest = std::max(largest, offset.Length());
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_EQ(first.back(), Vec3(2, 3, -10));
    // Replaying on the same transform works because the previous shake ended exactly at the
    // origin; a leftover offset would shift the whole second track.
    EXPECT_EQ(RecordShake(engine, camera->transform(), 42), first);
    EXPECT_NE(RecordShake(engine, camera->transform(), 7), first);
}

TEST_F(ShakesAndPaths, AnEndlessYoyoRotationShakeReturnsToItsStartWhenKilledWithCompletion) {
    GameObject* chest = MakeObject("chest");
    auto shake = Tweens::ShakeRotation(chest->transform(), 1.5f, 15.0f, 2, 90.0f).SetLoops(-1, LoopType::Yoyo);
    bool moved = false;
    // 200 frames are 3.33 s, past two legs of 1.5 s and into a third, so the kill lands in
    // mid-leg.
    for (int i = 0; i < 200; ++i) {
        engine.StepFixed();
        float r = chest->transform().localRotationZ();
        EXPECT_LE(std::abs(r), 15.0f + 1e-4f);
        moved = moved || std::abs(r) > 1.0f;
    }
    EXPECT_TRUE(moved);
    shake.Kill(/*complete=*/true);
    EXPECT_EQ(chest->transform().localRotationZ(), 0.0f);
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(ShakesAndPaths, APathPassesThroughItsWayPointsAtEvenSpeedAndEndsOnTheLast) {
    GameObject* root = MakeObject("customer", {10, 0, 0});
    GameObject* body = GameObject::Create("body", &root->transform());
    body->transform().SetLocalPosition({7, -5, 0});
    const Vec3 middle{1, -0.5f, 0};
    Tweens::Path(body->transform(), {middle, {0, 0, 0}}, 1.0f, PathSpace::Local);
    float nearestToMiddle = 1e9f;
    Vec3 previous = body->transform().localPosition();
    std::vector<float> stepLengths;
    for (int i = 0; i < 60; ++i) {
        engine.StepFixed();
        Vec3 p = body->transform().localPosition();
        // The legs are 7.5 and about 1.1 long, so 60 even frames lie roughly 0.14 apart. A path
        // through the way point then has a sample within about 0.07 of it, under the 0.1 limit.
        nearestToMiddle = std::min(nearestToMiddle, Vec3::Distance(p, middle));
        stepLengths.push_back(Vec3::Distance(p, previous));
        previous = p;
    }
    EXPECT_LT(nearestToMiddle, 0.1f);
    EXPECT_EQ(body->transform().localPosition(), Vec3(0, 0, 0));
    auto [lo, hi] = std::minmax_element(stepLengths.begin(), stepLengths.end());
    // Linear ease: about the same distance every frame (chords shorten a little in the bend). Timing each
    // segment alike would fly the 1.1-unit second leg seven times slower than the 7.5-unit first.
    EXPECT_LT(*hi / *lo, 1.2f);

    // In world space the same curve is flown in the parent's frame.
    GameObject* food = MakeObject("food", {0, 0, 0});
    Tweens::Path(food->transform(), {{1, 1.8f, 0}, {2, 1, 0}}, 0.6f);
    engine.StepFixed(36);
    EXPECT_EQ(food->transform().position(), Vec3(2, 1, 0));
}

}  // namespace
}  // namespace kl::test
