// On GL the render pass holds draws back and joins them into few draw calls, packs small pictures into atlas
// pages, draws plain top-to-bottom blends from vertex colours, and leaves blending off for what is opaque. None may
// change a pixel: the same scene is drawn with them on and off and compared.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderable.h"
#include "engine/render/TextureCache.h"

namespace kl::test {
namespace {

// Draws whatever the test gives it, in output pixels.
class Scripted : public Renderable {
public:
    std::function<void(RenderContext&)> script;
    void Draw(RenderContext& ctx) override {
        if (script) script(ctx);
    }
    bool GetWorldBounds(Rect&) const override { return false; }
};

struct GlRun {
    Image image;
    int drawCalls = 0, gpuCalls = 0;
    double coveredPixels = 0;
};

GlRun DrawOnGl(bool batch, bool atlas, const std::function<void(RenderContext&)>& script, bool gradients = false,
               bool trim = true) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RenderContext::batchOnGl = batch;
    Engine engine;
    auto device = RenderDevice::CreateWindowed("batch", 270, 480, false, false);
    RenderContext::batchOnGl = true;
    if (!device) return {};
    device->textures().useAtlas = atlas;
    device->textures().gradientsAsGeometry = gradients;
    device->textures().trimTransparentEdges = trim;
    device->textures().spreadRasters = false;
    RenderSystem system(*device);
    system.presentOnRender = false;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->transform().SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->backgroundColor = Color::Hex(0x203040);
    GameObject::Create("Script")->AddComponent<Scripted>()->script = script;
    // The first frame makes the pictures (into pages once presented); the second draws them from where they are.
    system.Render();
    device->Present();
    system.Render();
    GlRun run{device->ReadPixels(), system.context().drawCalls(), system.context().runsSent(),
              system.context().coveredPixels()};
    engine.scenes().DestroyAll();
    return run;
}

int MaxDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.At(x, y)[c] - b.At(x, y)[c]));
    return worst;
}

TEST(GlBatch, JoinedAndPackedDrawsPaintWhatSeparateDrawsPaint) {
    const uint32_t fish = Sprite::InternPath(RenderData("fish.svg"));
    const uint32_t quad = Sprite::InternPath(RenderData("quad.svg"));
    const uint32_t scale = Sprite::InternPath(RenderData("scale.svg"));
    const uint32_t sky = Sprite::InternPath(RenderData("sky.svg"));
    // A grid of cells (frame, picture, tint) with a flat fill across some of them, a picture drawn smaller and one
    // rotated over the grid, a clipped strip, and triangles: overlapping draws must keep their order, others may
    // join a run of their texture.
    auto scene = [&](RenderContext& ctx) {
        TextureCache& cache = ctx.textures();
        for (int i = 0; i < 12; ++i) {
            const float x = 10.0f + (i % 3) * 85.0f, y = 10.0f + (i / 3) * 85.0f;
            const TextureEntry& frame = cache.Get(quad, 0.3f);
            const Rect whole = frame.Whole();
            ctx.DrawTexturePixels(frame.texture, &whole, {x, y, 80, 80}, Color::White());
            const TextureEntry& pic = cache.Get(i % 2 ? fish : scale, 0.25f);
            const Rect part = pic.Whole();
            ctx.DrawTexturePixels(pic.texture, &part, {x + 10, y + 10, 60, 60}, {1, 1, 1, i % 3 ? 1.0f : 0.5f});
            ctx.FillRectPixels({x + 5, y + 70, 70, 6}, {0.9f, 0.3f, 0.2f, 0.8f});
        }
        ctx.FillRectPixels({0, 150, 270, 30}, {0, 0, 0, 0.4f});
        const TextureEntry& big = cache.Get(fish, 0.6f);
        const Rect bigPart = big.Whole();
        ctx.DrawTexturePixels(big.texture, &bigPart, {60, 120, 150, 90}, Color::White());
        const Rect half = big.InTexture({0, 0, static_cast<float>(big.width) / 2, static_cast<float>(big.height)});
        ctx.DrawTexture(big.texture, &half, Affine2::TRS({150, 60}, 30, {80, 60}), Color::White());
        ctx.PushClip({20, 360, 120, 40});
        const TextureEntry& strip = cache.Get(scale, 0.5f);
        const Rect stripPart = strip.Whole();
        ctx.DrawTexturePixels(strip.texture, &stripPart, {0, 340, 270, 80}, {0.5f, 1, 0.5f, 1});
        ctx.PopClip();
        std::vector<PixelVertex> tri = {{{150, 380}, {1, 1, 0, 1}, strip.TextureUv({0, 0})},
                                        {{260, 400}, {1, 1, 1, 1}, strip.TextureUv({1, 0})},
                                        {{200, 470}, {0, 1, 1, 0.7f}, strip.TextureUv({0.5f, 1})}};
        ctx.DrawGeometry(strip.texture, tri);
        // An opaque picture drawn unfaded replaces what is under it; the same picture as faded triangles must still
        // blend.
        const TextureEntry& backdrop = cache.Get(sky, 0.25f);
        const Rect whole = backdrop.Whole();
        ctx.DrawTexturePixels(backdrop.texture, &whole, {200, 300, 60, 40}, Color::White());
        for (const auto& [left, alpha] : {std::pair{10.0f, 0.5f}, std::pair{140.0f, 1.0f}}) {
            const Color tint{1, 1, 1, alpha};
            ctx.DrawGeometry(backdrop.texture, {{{left, 420}, tint, backdrop.TextureUv({0, 0})},
                                                {{left + 110, 420}, tint, backdrop.TextureUv({1, 0})},
                                                {{left + 50, 478}, tint, backdrop.TextureUv({0.5f, 1})}});
        }
    };
    // Halfway between the background and the same point of the unfaded triangles.
    auto blendsHalf = [](const Image& image) {
        const uint8_t* faded = image.At(60, 435);
        const uint8_t* whole = image.At(190, 435);
        const int background[3] = {0x20, 0x30, 0x40};
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(faded[c] - (whole[c] + background[c]) / 2));
        return worst;
    };
    const GlRun separate = DrawOnGl(false, false, scene);
    if (separate.image.width == 0) GTEST_SKIP() << "no GL window on this machine";
    const GlRun joined = DrawOnGl(true, true, scene);
    ASSERT_EQ(joined.image.width, separate.image.width);
    // A page and a picture's own texture may be filtered by different paths of a software GL (one in 8-bit steps).
    EXPECT_LE(MaxDifference(joined.image, separate.image), 4);
    EXPECT_LE(blendsHalf(separate.image), 3);
    EXPECT_LE(blendsHalf(joined.image), 3);
    EXPECT_EQ(joined.drawCalls, separate.drawCalls);
    // The grid's 36 draws and the rest go out in a handful of calls.
    EXPECT_LT(joined.gpuCalls, 12) << "of " << joined.drawCalls << " draws";
}

TEST(GlBatch, AGradientFromVertexColoursPaintsWhatItsPictureDoes) {
    const Sprite sky(RenderData("sky.svg"));
    bool found = false;
    // Whole, turned and tinted, flipped, and the lower part only (a picture part drawn with its own rows).
    auto scene = [&](RenderContext& ctx) {
        SpriteDraw d;
        d.sprite = &sky;
        d.world = Affine2::TRS({-0.6f, 0.3f}, 0, {1, 1});
        d.size = {1.2f, 4.0f};
        ctx.DrawSprite(d);
        d.world = Affine2::TRS({0.7f, -0.4f}, 20, {1, 1});
        d.size = {0.8f, 2.5f};
        d.color = {1, 0.8f, 0.9f, 1};
        d.flipY = true;
        ctx.DrawSprite(d);
        d.world = Affine2::TRS({0.6f, 1.6f}, 0, {1, 1});
        d.size = {1.0f, 0.8f};
        d.color = Color::White();
        d.flipY = false;
        d.uv = {0, 0.5f, 1, 0.5f};
        ctx.DrawSprite(d);
        found = !ctx.textures().Get(sky.sourceId(), 1.0f).gradient.empty();
    };
    const GlRun textured = DrawOnGl(true, true, scene, false);
    if (textured.image.width == 0) GTEST_SKIP() << "no GL window on this machine";
    EXPECT_FALSE(found);
    const GlRun blended = DrawOnGl(true, true, scene, true);
    EXPECT_TRUE(found) << "the sky picture is a plain blend";
    EXPECT_LE(MaxDifference(blended.image, textured.image), 3);
}

TEST(GlBatch, ASpriteLeavingOutItsTransparentEdgesPaintsWhatTheWholePictureDoes) {
    // A small mark in the middle of a wide transparent picture, drawn whole, turned, flipped and in part.
    const auto file =
        std::filesystem::temp_directory_path() / ("kelpline_margin_" + std::to_string(::getpid()) + ".svg");
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                        << R"(<circle cx="90" cy="55" r="22" fill="#E04030"/><rect x="60" y="30" width="30")"
                        << R"( height="12" fill="#F0C040" opacity="0.6"/></svg>)";
    const Sprite mark(file.string());
    auto scene = [&](RenderContext& ctx) {
        SpriteDraw d;
        d.sprite = &mark;
        d.world = Affine2::TRS({-0.4f, 0.9f}, 0, {1, 1});
        d.size = {2.0f, 1.0f};
        ctx.DrawSprite(d);
        d.world = Affine2::TRS({0.3f, -0.2f}, 35, {1, 1});
        d.size = {1.6f, 0.8f};
        d.color = {1, 1, 1, 0.7f};
        d.flipX = true;
        ctx.DrawSprite(d);
        d.world = Affine2::TRS({-0.2f, -1.5f}, 0, {1, 1});
        d.size = {1.0f, 1.0f};
        d.color = Color::White();
        d.flipX = false;
        d.uv = {0.3f, 0.2f, 0.5f, 0.7f};
        ctx.DrawSprite(d);
    };
    const GlRun whole = DrawOnGl(true, true, scene, false, false);
    if (whole.image.width == 0) GTEST_SKIP() << "no GL window on this machine";
    const GlRun trimmed = DrawOnGl(true, true, scene, false, true);
    EXPECT_LE(MaxDifference(trimmed.image, whole.image), 3);
    EXPECT_LT(trimmed.coveredPixels, whole.coveredPixels * 0.6) << "the transparent edges were drawn";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace kl::test
