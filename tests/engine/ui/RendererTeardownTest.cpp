// Text pictures are cached across frames for the renderer that made them. When that renderer goes away, so must its
// pictures: the next renderer often gets the same address, and a stale picture would be drawn (or destroyed) by it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TextDrawer.h"
#include "engine/ui/UIBuild.h"

using namespace kl;

namespace {
// Draws one white label on black into a fresh headless device and returns how many pixels it lit.
int LitPixelsOfALabel() {
    Engine engine;
    auto device = RenderDevice::CreateHeadless(270, 480);
    RenderSystem render(engine, *device);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
    GameObject* canvas = CreateUIRoot();
    GameObject* label = CreateUIObject("label", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {900, 200});
    AddText(label, "Reel in 收线", 120, Color::White());
    engine.StepFixed(2);
    EXPECT_GT(TextTextureCount(), 0u) << "the label was not cached";
    Image frame = device->ReadPixels();
    int lit = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) lit += frame.At(x, y)[0] > 128 ? 1 : 0;
    return lit;
}
}  // namespace

TEST(RendererTeardown, ALabelDrawsTheSameOnEveryNewRendererOfTheProcess) {
    const int first = LitPixelsOfALabel();
    ASSERT_GT(first, 200) << "the label did not draw at all";
    EXPECT_EQ(TextTextureCount(), 0u) << "text pictures outlived their renderer";
    for (int round = 0; round < 6; ++round) EXPECT_EQ(LitPixelsOfALabel(), first) << "renderer " << round + 2;
}
