/*
 * Checks how a camera maps world points to screen pixels and back, and which camera counts as the
 * main one. The parameterised test puts each case on the fixture's camera and takes its expected
 * values from the camera's own pixel and view rectangles, while the portrait test uses fixed
 * numbers.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"

namespace kl::test {
namespace {

struct CameraCase {
    const char* name;
    Vec3 position;
    float size;
    Rect viewport;
};

// Takes the parameter interface alone because RenderFixture is already a gtest fixture;
// TestWithParam would bring in a second Test base.
class CameraConversionTest : public RenderFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraConversionTest, ScreenAndWorldRoundTripAndFrameTheView) {
    const CameraCase& c = GetParam();
    camera->transform().SetPosition(c.position);
    camera->orthographicSize = c.size;
    camera->viewport = c.viewport;

    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{3.5f, -7.25f, 2}, Vec3{-120, 44, -1}}) {
        // The screen point must carry depth in z, or the way back could not restore the three
        // different z values.
        Vec3 back = camera->ScreenToWorld(camera->WorldToScreen(w));
        EXPECT_NEAR(back.x, w.x, 1e-3f);
        EXPECT_NEAR(back.y, w.y, 1e-3f);
        EXPECT_NEAR(back.z, w.z, 1e-3f);
    }
    // The camera centre is the viewport centre; the view's top-right corner is the viewport's.
    Rect px = camera->pixelRect();
    Vec3 centre = camera->WorldToScreen(c.position);
    EXPECT_NEAR(centre.x, px.x + px.w / 2, 1e-3f);
    EXPECT_NEAR(centre.y, px.y + px.h / 2, 1e-3f);
    Rect view = camera->ViewRect();
    // The size is half the view's height: 10 shows 20 units, and 480 px / 20 gives the 24 px per
    // unit used below.
    EXPECT_NEAR(view.h, 2 * c.size, 1e-4f);
    Vec3 corner = camera->WorldToScreen({view.x + view.w, view.y + view.h, 0});
    EXPECT_NEAR(corner.x, px.x + px.w, 1e-2f);
    EXPECT_NEAR(corner.y, px.y + px.h, 1e-2f);
    // Viewport points are relative to the camera's own viewport, so the view's lower-left corner
    // is (0, 0) even for the split one.
    Vec3 vp = camera->WorldToViewportPoint({view.x, view.y, 0});
    EXPECT_NEAR(vp.x, 0, 1e-4f);
    EXPECT_NEAR(vp.y, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraConversionTest,
                         ::testing::Values(CameraCase{"Origin", {0, 0, -10}, 10, {0, 0, 1, 1}},
                                           CameraCase{"Moved", {12.5f, -30, -10}, 10, {0, 0, 1, 1}},
                                           CameraCase{"Zoomed", {-2, 3, -10}, 2.5f, {0, 0, 1, 1}},
                                           CameraCase{"SplitViewport", {1, 1, -10}, 8, {0.5f, 0.25f, 0.5f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, PortraitCameraShowsSizeTenAboveAndBelowWithScreenOriginBottomLeft) {
    // 270 × 480: 24 px per unit; world (0, 0) is the centre, +y is up on screen.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 24.0f);
    Vec3 s = camera->WorldToScreen({1, 2, 0});
    EXPECT_FLOAT_EQ(s.x, 135 + 24);
    EXPECT_FLOAT_EQ(s.y, 240 + 48);
    EXPECT_FLOAT_EQ(s.z, 10);  // in front of the camera at z = -10
    // The pixel transform for drawing puts y = +10 at the top row.
    Vec2 top = camera->WorldToPixelMatrix().Apply({0, 10});
    // Here y grows downwards: 240 - 10 × 24 = 0.
    EXPECT_FLOAT_EQ(top.y, 0);
}

TEST_F(RenderFixture, MainCameraIsTheTaggedActiveOneWithTheLowestDepth) {
    EXPECT_EQ(Camera::main(), camera);
    auto* other = GameObject::Create("Second");
    other->tag = "MainCamera";
    auto* second = other->AddComponent<Camera>();
    second->depth = -1;
    EXPECT_EQ(Camera::main(), second);
    // An inactive camera drops out even though its depth is lower.
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject()->tag = "Untagged";
    // The second camera is still inactive and the first has lost its tag, so the result is null
    // and not some untagged camera.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace kl::test
