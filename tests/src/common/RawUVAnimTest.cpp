#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "src/common/RawUVAnim.h"

using namespace kelpline;

using namespace kl;

TEST(RawUVAnim, OffsetMovesTheUVRectAndRestartsAtZeroPastOne) {
    Engine engine;
    GameObject* go = GameObject::Create("strip");
    auto* img = go->AddComponent<RawImage>();
    img->uvRect = {0, 0, 0.5f, 2};
    auto* anim = go->AddComponent<RawUVAnim>();
    anim->speed = {0.6f, -0.9f};
    engine.StepFixed(60);  // one second
    EXPECT_NEAR(anim->uvOffset.x, 0.6f, 1e-3f);
    EXPECT_NEAR(anim->uvOffset.y, -0.9f, 1e-3f);
    EXPECT_FLOAT_EQ(img->uvRect.x, anim->uvOffset.x);
    EXPECT_FLOAT_EQ(img->uvRect.w, 0.5f);
    EXPECT_FLOAT_EQ(img->uvRect.h, 2);
    engine.StepFixed(12);  // y passes −1: it restarts at 0, x keeps going
    EXPECT_NEAR(anim->uvOffset.x, 0.72f, 1e-3f);
    EXPECT_GE(anim->uvOffset.y, -0.2f);
    EXPECT_LE(anim->uvOffset.y, 0.0f);
    engine.StepFixed(36);  // x passes 1
    EXPECT_LT(anim->uvOffset.x, 0.2f);
    EXPECT_FLOAT_EQ(img->uvRect.x, anim->uvOffset.x);
}

TEST(RawImagePieces, AScrolledRectSplitsWhereThePictureRepeats) {
    // Whole picture: one piece, v flipped to the drawn (top-first) order.
    auto one = RawImage::Pieces({0, 0, 1, 1});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].fraction.y, 0);
    EXPECT_FLOAT_EQ(one[0].fraction.h, 1);

    // Scrolled a quarter right: the first 75 % of the element shows u 0.25..1, the rest u 0..0.25.
    auto x = RawImage::Pieces({0.25f, 0, 1, 1});
    ASSERT_EQ(x.size(), 2u);
    EXPECT_NEAR(x[0].local.w, 0.75f, 1e-5f);
    EXPECT_NEAR(x[0].fraction.x, 0.25f, 1e-5f);
    EXPECT_NEAR(x[1].local.x, 0.75f, 1e-5f);
    EXPECT_NEAR(x[1].fraction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(x[1].fraction.w, 0.25f, 1e-5f);

    // Negative offsets and both axes: four pieces that tile the element exactly.
    auto both = RawImage::Pieces({-0.5f, -0.2f, 1, 1});
    ASSERT_EQ(both.size(), 4u);
    float area = 0;
    for (auto& p : both) area += p.local.w * p.local.h;
    EXPECT_NEAR(area, 1.0f, 1e-5f);
    // The bottom of the element (v −0.2..0) comes from the top of the picture's repeat below: drawn rows 0.8..1.
    EXPECT_NEAR(both[0].local.y, 0, 1e-5f);
    EXPECT_NEAR(both[0].fraction.y, 0.0f, 1e-5f);
    EXPECT_NEAR(both[0].fraction.h, 0.2f, 1e-5f);
    EXPECT_TRUE(RawImage::Pieces({0, 0, 0, 1}).empty());
}
