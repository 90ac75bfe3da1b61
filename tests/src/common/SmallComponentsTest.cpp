/*
 * Steps small scene components at a fixed 60 frames a second and compares the transforms, colours
 * and material values they write. The skeleton tests share a fixture with one posed bone and two
 * clips, while the others build their own engine and objects. Times are given as step counts, so
 * 15 steps are a quarter of a second. Several tests set fields after adding the component, so they
 * depend on when it reads them.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "src/common/GrayscaleController.h"
#include "src/common/MaterialAnim.h"
#include "src/common/RotateObject.h"
#include "src/common/SkeletonAnim.h"

using namespace kelpline;

namespace {

// A customer with a head bone that nods: 0° at the start, 30° at 0.5 s, back to 0° at 1 s.
struct SkeletonFixture : ::testing::Test {
    // Declared first because the objects below are created in it by their initializers, and so
    // also destroyed last.
    kl::Engine engine;
    kl::GameObject* body = kl::GameObject::Create("customer");
    kl::GameObject* head = kl::GameObject::Create("head", &body->transform());
    kl::SkeletonAnimation* skeleton = body->AddComponent<kl::SkeletonAnimation>();

    SkeletonFixture() {
        head->AddComponent<kl::SpriteRenderer>();
        // Each key holds a time, a position and an angle. The head's height moves along with the
        // nod, from 1 to 1.5 and back.
        kl::SkeletonClip nod{"eat", 1.0f, {{"head", {{0, {0, 1, 0}, 0}, {0.5f, {0, 1.5f, 0}, 30}, {1, {0, 1, 0}, 0}}}}};
        kl::SkeletonClip idle{"idle", 1.0f, {{"head", {{0, {0, 1, 0}, 0}}}}};
        skeleton->animations = {nod, idle};
    }
};

TEST_F(SkeletonFixture, TrackZeroPosesBonesBetweenKeysAndLoops) {
    ASSERT_TRUE(skeleton->SetAnimation(0, "eat", true));
    // 0.25 s is halfway to the key at 0.5 s, so the angle is 15 of 30 degrees and the height 1 +
    // 0.5 / 2 = 1.25. The 60 steps after it add one whole clip length and must end in the same
    // pose.
    engine.StepFixed(15);  // 0.25 s
    EXPECT_NEAR(head->transform().localRotationZ(), 15, 0.5);
    EXPECT_NEAR(head->transform().localPosition().y, 1.25, 0.02);
    engine.StepFixed(60);  // 1.25 s: looped
    EXPECT_NEAR(head->transform().localRotationZ(), 15, 0.5);

    ASSERT_TRUE(skeleton->SetAnimation(0, "eat", false));
    engine.StepFixed(90);  // past the end: holds the last pose
    EXPECT_NEAR(head->transform().localRotationZ(), 0, 1e-4);
    // An unknown clip and a track other than 0 are refused, and the clip set before stays current.
    EXPECT_FALSE(skeleton->SetAnimation(0, "dance", true));
    EXPECT_FALSE(skeleton->SetAnimation(1, "idle", true));
    EXPECT_EQ(skeleton->currentAnimation(), "eat");
}

TEST_F(SkeletonFixture, TintReachesEverySpriteAndStartAnimationPlaysWhenEnabled) {
    auto* anim = body->AddComponent<SkeletonAnim>();
    anim->skeletonAnimation = skeleton;
    anim->startName = "idle";
    skeleton->tint = kl::Color(1, 0.5f, 0.5f);
    body->SetActive(false);  // added outside a template, it was enabled before its fields were set
    body->SetActive(true);
    engine.StepFixed(1);
    EXPECT_EQ(skeleton->currentAnimation(), "idle");
    EXPECT_FLOAT_EQ(head->GetComponent<kl::SpriteRenderer>()->color.g, 0.5f);

    // Another clip is started first, so that the check below can tell a return to the start clip
    // from simply keeping the last one.
    anim->PlayAnim("eat", true);
    body->SetActive(false);
    body->SetActive(true);  // enabled again: back to the start animation
    EXPECT_EQ(skeleton->currentAnimation(), "idle");
}

TEST(SmallComponentsTest, RotationFollowsTheAxisAndSpace) {
    kl::Engine engine;
    auto* parent = kl::GameObject::Create("wheel");
    parent->transform().SetRotationZ(90);
    auto* go = kl::GameObject::Create("spinner", &parent->transform());
    auto* rotate = go->AddComponent<RotateObject>();
    rotate->rotationAxis = {0, 0, 2};
    engine.StepFixed(60);
    // The parent is turned by 90 degrees as well, so an angle in world space would read 180 here.
    EXPECT_NEAR(go->transform().localRotationZ(), 90, 0.1);

    rotate->rotationAxis = {0, 1, 0};  // the default up axis cannot turn a flat transform
    engine.StepFixed(10);
    EXPECT_NEAR(go->transform().localRotationZ(), 90, 0.1);

    rotate->rotationAxis = {0, 0, 0};
    engine.StepFixed(10);
    EXPECT_NEAR(go->transform().localRotationZ(), 90, 0.1);
}

TEST(SmallComponentsTest, GreyingUsesAPrivateMaterialAndClamps) {
    kl::Engine engine;
    auto shared = std::make_shared<kl::Material>();
    auto* a = kl::GameObject::Create("a")->AddComponent<kl::SpriteRenderer>();
    auto* b = kl::GameObject::Create("b")->AddComponent<kl::SpriteRenderer>();
    // Both renderers start with one material. Greying it directly would turn the second sprite
    // grey too, which the check on b rules out.
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    auto* grey = a->gameObject()->AddComponent<GrayscaleController>();
    grey->image = a;
    grey->material = shared;
    grey->startGrey = true;
    engine.StepFixed(1);
    EXPECT_FLOAT_EQ(a->sharedMaterial()->GetFloat("_GrayScale"), 1);
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_GrayScale"), 0);
    // Values below the range are clamped to 0, which also takes back the grey from the start.
    grey->SetGrayscale(-3);
    EXPECT_FLOAT_EQ(a->sharedMaterial()->GetFloat("_GrayScale"), 0);
}

TEST(SmallComponentsTest, TextureScrollWrapsEachComponentToZero) {
    kl::Engine engine;
    auto* r = kl::GameObject::Create("water")->AddComponent<kl::SpriteRenderer>();
    auto* scroll = r->gameObject()->AddComponent<MaterialAnim>();
    scroll->sRenderer = r;
    scroll->offsetSpeed = {0.6f, -0.1f};
    engine.StepFixed(60);  // x 0.6, y -0.1
    EXPECT_NEAR(r->material().GetFloat("_MainTexOffsetX"), 0.6, 0.02);
    // x passes 1 after about 100 steps and has some 20 left, so it ends near 0.2. y goes on to
    // -0.2 undisturbed, as each component wraps alone.
    engine.StepFixed(60);  // x would be 1.2: starts again at 0
    EXPECT_LT(r->material().GetFloat("_MainTexOffsetX"), 0.6f);
    EXPECT_NEAR(r->material().GetFloat("_MainTexOffsetY"), -0.2, 0.02);
}

}  // namespace
