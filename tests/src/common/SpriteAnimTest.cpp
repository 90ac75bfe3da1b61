/*
 * Steps a frame animation and records which picture its renderer shows after each step. The
 * fixture offers a looping clip of two pictures and one of three that hides its object at the end.
 * A clip is started either by setting nowName before the first step or by PlayAnim later on.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioTestUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "src/common/SpriteAnim.h"

using namespace kelpline;

namespace {

// Frames are told apart by their source path; a clip speed below the frame time steps once a frame.
struct SpriteAnimFixture : ::testing::Test {
    kl::Engine engine;
    kl::GameObject* go = kl::GameObject::Create("splash");
    kl::SpriteRenderer* renderer = go->AddComponent<kl::SpriteRenderer>();
    SpriteAnim* anim = go->AddComponent<SpriteAnim>();

    SpriteAnimFixture() {
        anim->icon = renderer;
        anim->anims.push_back({"idle", 0.001f, false, {kl::Sprite("f0.png"), kl::Sprite("f1.png")}});
        anim->anims.push_back(
            {"splash", 0.001f, true, {kl::Sprite("f0.png"), kl::Sprite("f1.png"), kl::Sprite("f2.png")}});
    }
    std::string Shown() const { return renderer->sprite.path(); }
};

TEST_F(SpriteAnimFixture, FinishHideClipShowsEachFrameThenHidesOnFrameZero) {
    anim->nowName = "splash";
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        engine.StepFixed(1);
        shown.push_back(Shown());
        EXPECT_TRUE(go->activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f0.png", "f1.png", "f2.png"}));
    // The step after the last picture hides the object and goes back to picture 0, so that it
    // doesn't flash its last picture when shown again.
    engine.StepFixed(1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(Shown(), "f0.png");
    EXPECT_EQ(anim->index, 0);

    // Shown again, it plays from the start.
    go->SetActive(true);
    anim->PlayAnim("splash");
    engine.StepFixed(2);
    EXPECT_EQ(Shown(), "f1.png");
}

TEST_F(SpriteAnimFixture, LoopingClipWrapsAndSpeedSetsTheFrameRate) {
    anim->nowName = "idle";
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        engine.StepFixed(1);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f0.png", "f1.png", "f0.png", "f1.png", "f0.png"}));
    EXPECT_TRUE(go->activeSelf());

    anim->anims[0].speed = 0.05f;  // about three frames of 1/60 s between pictures
    anim->PlayAnim("idle");
    engine.StepFixed(1);  // shows frame 0 at once
    // Two more steps are 0.033 s, less than the 0.05 s a picture stays. The next two bring it to
    // 0.067 s, so picture 1 is due.
    engine.StepFixed(2);
    EXPECT_EQ(Shown(), "f0.png");
    engine.StepFixed(2);
    EXPECT_EQ(Shown(), "f1.png");
}

TEST_F(SpriteAnimFixture, UnknownClipIsLoggedAndLeavesThePlayingOne) {
    anim->nowName = "idle";
    engine.StepFixed(1);
    kl::test::LogCatcher log;
    anim->PlayAnim("dive");
    // Stops the test here if nothing was logged, because the next line reads the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second, "没有找到动画：dive");
    engine.StepFixed(1);
    // The second picture shows that the running clip went on; a restart would show f0.png again.
    EXPECT_EQ(Shown(), "f1.png");
}

}  // namespace
