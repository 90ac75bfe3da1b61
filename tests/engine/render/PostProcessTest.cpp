// Cameras drawn through a full-screen material: the offscreen target, the grey copy and the overlays.
#include <SDL.h>

#include <cstdlib>

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Renderable.h"

namespace kl::test {
namespace {

// quad.svg: red top-left, green top-right, blue bottom-left, white bottom-right. Drawn 4 × 4 units, the red
// quadrant's centre is (-1, +1) from the sprite's position.
constexpr Vec2 kRedOffset{-1, 1};
const Color kRedGrey{76 / 255.f, 76 / 255.f, 76 / 255.f, 1};  // Rec. 601 luma of pure red

std::shared_ptr<Material> GreyMaterial(float amount) {
    auto m = std::make_shared<Material>();
    m->SetFloat("_GrayScale", amount);
    return m;
}

class PostProcessTest : public RenderFixture {};

// A renderer that takes the pass off its camera while the camera is being drawn.
class PassRemover : public Renderable {
public:
    Camera* camera = nullptr;
    void Draw(RenderContext&) override { camera->postProcess = nullptr; }
    bool GetWorldBounds(Rect&) const override { return false; }
};

TEST_F(PostProcessTest, GreyPassGreysOnlyItsOwnCamerasViewport) {
    // Two cameras side by side see the same sprite; only the left one has the pass.
    camera->viewport = {0, 0, 0.5f, 1};
    auto* rightGo = GameObject::Create("Right Camera");
    rightGo->transform().SetPosition({0, 0, -10});
    auto* right = rightGo->AddComponent<Camera>();
    right->viewport = {0.5f, 0, 0.5f, 1};
    right->backgroundColor = Color::Black();
    right->depth = 1;
    AddSprite("quad.svg", {0, 0, 0});

    struct Case {
        float amount;
        Color leftRed;
    };
    const Case cases[] = {
        {1.0f, kRedGrey},
        {0.5f, {(1 + 76 / 255.f) / 2, 38 / 255.f, 38 / 255.f, 1}},
        {7.0f, kRedGrey},  // clamped to fully grey
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        camera->postProcess = GreyMaterial(c.amount);
        Image img = Frame();
        EXPECT_TRUE(Near(At(img, *camera, kRedOffset), c.leftRed, 0.02f));
        EXPECT_TRUE(Near(At(img, *right, kRedOffset), Color::Red(), 0.02f));
        EXPECT_EQ(system->stats().postPasses, 1);
    }
    // The target covers the whole output even though the camera only draws half of it.
    EXPECT_EQ(system->postPass().width(), kWidth);
    EXPECT_EQ(system->postPass().height(), kHeight);
    EXPECT_EQ(system->postPass().creations(), 1);
}

TEST_F(PostProcessTest, WithoutMaterialNoTargetAndANeutralPassLeavesTheFrameByteIdentical) {
    for (int i = 0; i < 12; ++i) {
        auto* r = AddSprite(i % 2 ? "fish.svg" : "quad.svg", {(i % 4) * 3 - 4.5f, (i / 4) * 5 - 5.0f, 0}, {2.5f, 2});
        r->transform().SetRotationZ(i * 23.0f);
        r->color = Color(1, 1 - i * 0.05f, 1, 1 - i * 0.04f);
    }
    Image plain = Frame();
    EXPECT_EQ(system->postPass().width(), 0);  // never made without a material
    EXPECT_EQ(system->stats().postPasses, 0);

    camera->postProcess = std::make_shared<Material>();  // grey 0, no wash
    Image neutral = Frame();
    EXPECT_EQ(system->stats().postPasses, 1);
    EXPECT_TRUE(neutral.rgba == plain.rgba);

    camera->postProcess = nullptr;
    Image after = Frame();
    EXPECT_EQ(system->stats().postPasses, 0);
    EXPECT_TRUE(after.rgba == plain.rgba);
}

TEST_F(PostProcessTest, CameraThatDrawsOverOthersGreysWhatIsBelowWithinItsViewport) {
    AddSprite("quad.svg", {0, 5, 0});   // drawn by the main camera only
    AddSprite("quad.svg", {0, -5, 0});  // below the overlay's viewport: stays red
    auto* overlayGo = GameObject::Create("Overlay Camera");
    overlayGo->transform().SetPosition({0, 0, -10});
    auto* overlay = overlayGo->AddComponent<Camera>();
    overlay->clearFlags = CameraClear::Nothing;
    overlay->cullingMask = 1u << 3;
    overlay->viewport = {0, 0.5f, 1, 0.5f};  // the top half
    overlay->depth = 1;
    overlay->postProcess = GreyMaterial(1);
    // The overlay's own sprite, drawn into its target over the seeded frame.
    auto* own = AddSprite("quad.svg", {3, 5, 0}, {2, 2});
    own->gameObject()->layer = 3;
    camera->cullingMask = ~(1u << 3);

    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, Vec2{0, 5} + kRedOffset), kRedGrey, 0.02f));
    EXPECT_TRUE(Near(At(img, *camera, Vec2{0, -5} + kRedOffset), Color::Red(), 0.02f));
    EXPECT_TRUE(Near(At(img, *overlay, Vec2{3.5f, 5.5f}), Color(150 / 255.f, 150 / 255.f, 150 / 255.f, 1), 0.02f));
}

TEST_F(PostProcessTest, WashAndDarknessDrawOverTheCopiedFrame) {
    camera->backgroundColor = Color::White();
    auto wash = GreyMaterial(1);
    wash->SetColor("_Color", Color(0, 0, 1, 0.5f));
    camera->postProcess = wash;
    AddSprite("quad.svg", {0, 0, 0});
    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {-5, -9}), Color(0.5f, 0.5f, 1, 1), 0.02f));
    EXPECT_TRUE(Near(At(img, *camera, kRedOffset), Color(38 / 255.f, 38 / 255.f, 0.65f, 1), 0.02f));

    auto dark = std::make_shared<Material>(MaterialEffect::Darkness);
    dark->SetFloat("_GrayScale", 1);
    dark->SetFloat("_Radius", 0.3f);
    camera->postProcess = dark;
    img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, {-5, -9}), Color::Hex(0x02040A), 0.02f));  // outside the hole
    EXPECT_TRUE(Near(At(img, *camera, kRedOffset), kRedGrey, 0.02f));            // in the hole: grey frame
}

TEST_F(PostProcessTest, MaterialTakenOffMidFrameFinishesThatFrameAndStopsAfter) {
    AddSprite("quad.svg", {0, 0, 0});
    auto* remover = GameObject::Create("remover")->AddComponent<PassRemover>();
    remover->camera = camera;
    remover->sortingOrder = -1;             // before the sprite
    camera->postProcess = GreyMaterial(1);  // the camera holds the only reference
    Image img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, kRedOffset), kRedGrey, 0.02f));
    img = Frame();
    EXPECT_TRUE(Near(At(img, *camera, kRedOffset), Color::Red(), 0.02f));
    EXPECT_EQ(system->stats().postPasses, 0);
}

TEST(PostProcessWindow, TargetFollowsTheOutputSizeWhenTheWindowIsResized) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine engine;
    auto device = RenderDevice::CreateWindowed("post", 200, 300, true, false);
    if (!device) GTEST_SKIP() << "no GL window on this machine";
    RenderSystem system(*device);
    system.presentOnRender = false;
    auto* go = GameObject::Create("Main Camera");
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color::Red();
    cam->postProcess = GreyMaterial(1);

    system.Render();
    EXPECT_EQ(system.postPass().width(), device->width());
    EXPECT_EQ(system.postPass().height(), device->height());
    // Smaller than before: the offscreen driver keeps its first drawing surface, so only a shrink can be read.
    SDL_SetWindowSize(device->window(), 160, 240);
    device->RefreshSize();
    ASSERT_EQ(device->width(), 160);
    system.Render();
    EXPECT_EQ(system.postPass().creations(), 2);
    EXPECT_EQ(system.postPass().width(), 160);
    EXPECT_EQ(system.postPass().height(), 240);
    // The new output is covered by the grey copy to its far corner.
    Image img = device->ReadPixels();
    ASSERT_EQ(img.width, 160);
    const uint8_t* corner = img.At(159, 239);
    EXPECT_NEAR(corner[0], 76, 2);
    EXPECT_NEAR(corner[1], 76, 2);
    system.Render();
    EXPECT_EQ(system.postPass().creations(), 2);  // same size: the target is kept
    engine.scenes().DestroyAll();
}

// On GL the grey is drawn by the GPU: the whole frame must still be the integer luma of the plain frame (within
// rounding), upright and in place, and what is drawn after the pass (another camera, the next frame) untouched.
TEST(PostProcessWindow, GreyOnGlIsTheLumaOfThePlainFrameAndLeavesLaterDrawsAlone) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine engine;
    auto device = RenderDevice::CreateWindowed("post", 200, 300, false, false);
    if (!device) GTEST_SKIP() << "no GL window on this machine";
    RenderSystem system(*device);
    system.presentOnRender = false;
    auto camera = [](const char* name, Rect viewport, float depth) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->viewport = viewport;
        cam->depth = depth;
        cam->backgroundColor = Color(0.1f, 0.5f, 0.8f, 1);
        return cam;
    };
    Camera* left = camera("Left", {0, 0, 0.5f, 1}, 0);
    camera("Right", {0.5f, 0, 0.5f, 1}, 1);  // drawn after the left one's pass
    for (int i = 0; i < 6; ++i) {
        auto* go = GameObject::Create("sprite");
        go->transform().SetPosition({(i % 2) * 3 - 1.5f, (i / 2) * 5 - 5.0f, 0});
        go->transform().SetRotationZ(i * 25.0f);
        auto* r = go->AddComponent<SpriteRenderer>(Sprite(RenderData(i % 2 ? "fish.svg" : "quad.svg")));
        r->size = {4, 3};
        r->color = Color(1, 1 - i * 0.1f, 0.6f + i * 0.05f, 1);
    }
    system.Render();
    Image plain = device->ReadPixels();
    ASSERT_EQ(plain.width, 200);
    const int half = plain.width / 2;

    for (float amount : {1.0f, 0.5f}) {
        SCOPED_TRACE(amount);
        left->postProcess = GreyMaterial(amount);
        system.Render();
        system.Render();  // a second frame: what the first one's pass left behind must not show
        Image img = device->ReadPixels();
        ASSERT_EQ(system.stats().postPasses, 1);
        auto a = static_cast<int>(amount * 256);
        int differing = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const uint8_t* p = plain.At(x, y);
                const uint8_t* got = img.At(x, y);
                int l = (p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000;
                int off = 0;
                for (int c = 0; c < 3; ++c)
                    off = std::max(off, std::abs(got[c] - (x < half ? p[c] + (l - p[c]) * a / 256 : p[c])));
                differing += off > 2;
            }
        // Sprite edges may fall on other pixels in the target, which is drawn upside down: a few per sprite.
        EXPECT_LT(differing, img.width * img.height / 100);
    }
    engine.scenes().DestroyAll();
}

}  // namespace
}  // namespace kl::test
