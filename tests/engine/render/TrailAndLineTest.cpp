#include "engine/render/LineRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TrailRenderer.h"

namespace kl::test {
namespace {

TEST_F(RenderFixture, TrailEmitsWhileMovingAndForgetsPointsAfterItsTime) {
    auto* go = GameObject::Create("hook");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.25f;
    engine.StepFixed();
    EXPECT_EQ(trail->positionCount(), 1);
    // Standing still emits nothing new.
    engine.StepFixed(5);
    EXPECT_EQ(trail->positionCount(), 1);
    // 0.1 units a frame: a point every third frame.
    for (int i = 1; i <= 12; ++i) {
        go->transform().SetPosition({0.1f * i, 0, 0});
        engine.StepFixed();
    }
    EXPECT_EQ(trail->positionCount(), 5);
    EXPECT_NEAR(trail->GetPosition(trail->positionCount() - 1).x, 1.2f, 1e-4f);
    // The first point is 18 frames (0.3 s) old; after another 0.5 s standing still the trail is gone.
    engine.StepFixed(30);
    EXPECT_EQ(trail->positionCount(), 0);
    // Disabled emission leaves no points behind a moving object.
    trail->emitting = false;
    go->transform().SetPosition({5, 0, 0});
    engine.StepFixed();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderFixture, LineInLocalSpaceFollowsItsObjectWithItsWidth) {
    auto* go = GameObject::Create("line");
    go->transform().SetPosition({2, 3, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}, {1, -2, 0}});
    line->SetWidth(0.5f);
    line->SetColor(Color::Red());
    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {2, 3.2f}), Color::Red()));     // within half the width
    EXPECT_TRUE(Near(At(img, *camera, {2, 3.4f}), Color::Black()));   // beyond it
    EXPECT_TRUE(Near(At(img, *camera, {3.2f, 2.9f}), Color::Red()));  // the mitred corner is filled
    EXPECT_TRUE(Near(At(img, *camera, {3, 1.5f}), Color::Red()));
    Rect b;
    line->GetWorldBounds(b);
    EXPECT_TRUE(b.Contains({1, 3}) && b.Contains({3, 1}));
}

}  // namespace
}  // namespace kl::test
