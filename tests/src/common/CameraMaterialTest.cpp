/*
 * Renders small headless frames and reads single pixels back to check that a material on a
 * camera's pass changes that camera's picture and no other. The first test uses a darkness
 * material with a hole, the second a grey one that is set, cleared, disabled and enabled again.
 * Each change needs an engine step before the pixels show it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "src/common/CameraMaterial.h"

using namespace kelpline;

using namespace kl;

TEST(CameraMaterial, DarknessCoversItsCameraExceptTheHoleAndNothingWithoutAMaterial) {
    Engine engine;
    auto device = RenderDevice::CreateHeadless(100, 200);
    RenderSystem render(engine, *device);
    GameObject* camGo = GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = Color::Hex(0xFFFFFF);
    auto* pass = camGo->AddComponent<CameraMaterial>();
    engine.StepFixed();
    EXPECT_EQ(device->ReadPixels().At(5, 5)[0], 255);  // no material: the frame stays

    pass->cameraMat = std::make_shared<Material>(MaterialEffect::Darkness);
    pass->cameraMat->SetFloat("_Radius", 0.3f);
    pass->cameraMat->SetFloat("_CenterX", 0.5f);
    // Measured from the bottom of the screen: a quarter of 200 rows is 50, which is row 200 − 50 =
    // 150 in the y-down image.
    pass->cameraMat->SetFloat("_CenterY", 0.25f);  // lower half of the screen
    engine.StepFixed();
    Image img = device->ReadPixels();
    EXPECT_LT(img.At(5, 5)[0], 40);      // corner: dark
    EXPECT_GT(img.At(50, 150)[0], 200);  // the hole's centre (y down): the frame shows
    // The hole's mirror position. If y were taken the wrong way round, this pixel would be bright
    // and the one at row 150 dark.
    EXPECT_LT(img.At(50, 50)[0], 40);

    // A second camera with no pass is not darkened by this one's.
    GameObject* other = GameObject::Create("Other");
    other->layer = 3;
    auto* oc = other->AddComponent<Camera>();
    // The higher depth puts this camera over the first one. Its viewport is the bottom left
    // quarter, rows 100 to 199 of the image, which holds the pixel {5, 195} read below.
    oc->depth = 5;
    oc->viewport = {0, 0, 0.5f, 0.5f};
    oc->backgroundColor = Color::Hex(0xFFFFFF);
    engine.StepFixed();
    EXPECT_EQ(device->ReadPixels().At(5, 195)[0], 255);
}

TEST(CameraMaterial, GreyMaterialGreysTheFrameUntilClearedOrDisabled) {
    Engine engine;
    auto device = RenderDevice::CreateHeadless(60, 80);
    RenderSystem render(engine, *device);
    GameObject* camGo = GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = Color::Red();
    auto* pass = camGo->AddComponent<CameraMaterial>();
    auto grey = std::make_shared<Material>();
    grey->SetFloat("_GrayScale", 1);
    auto redAt = [&] {
        engine.StepFixed();
        return static_cast<int>(device->ReadPixels().At(30, 40)[0]);
    };

    pass->cameraMat = grey;
    // Red weighs 0.299 in the usual luma formula, and 0.299 × 255 ≈ 76.2.
    EXPECT_EQ(redAt(), 76);  // the luma of pure red
    pass->cameraMat = nullptr;
    EXPECT_EQ(redAt(), 255);
    // The pass has to take its material off the camera too, not just stop drawing.
    EXPECT_EQ(cam->postProcess, nullptr);

    pass->cameraMat = grey;
    EXPECT_EQ(redAt(), 76);
    pass->SetEnabled(false);
    EXPECT_EQ(redAt(), 255);
    EXPECT_EQ(cam->postProcess, nullptr);
    pass->SetEnabled(true);
    EXPECT_EQ(redAt(), 76);
    engine.scenes().DestroyAll();  // the camera and the pass go together without touching freed state
}
