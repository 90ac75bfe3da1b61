// Textures kept in the order their pixels are uploaded draw what SDL's own textures draw, and the draws that make
// the GL's programs early leave the renderer as they found it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/DrawStateWarmup.h"
#include "engine/render/UploadOrderTexture.h"

namespace kl::test {
namespace {

// Side of the square window in pixels; DrawScaled also sizes its readback by it, so whatever it
// draws to must be this large.
constexpr int kSide = 96;

// A hidden GL window for one scope. If any step of the setup fails, renderer stays null, and the
// tests check that to skip themselves.
struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    GlWindow() {
        // SDL picks its video driver while the subsystem starts, so this must be set before it;
        // likewise the render driver hint must come before the renderer is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        window = SDL_CreateWindow("upload", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    ~GlWindow() {
        // Reverse order of creation: the renderer draws into the window, and both need the video
        // subsystem.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// An odd-sized picture with every channel and the alpha changing across it.
SDL_Surface* Picture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 17, 13, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // No channel spills into its neighbour: at x = 16 alpha is 40 + 192 = 232 and red 240,
            // at y = 12 green is 255 - 228 = 27, and blue is masked to a byte.
            const Uint32 a = 40 + 12 * x, r = 15 * x, g = 255 - 19 * y, b = (x * y * 7) & 255;
            // The pitch is in bytes and may include padding, so the row step in pixels comes from
            // it and not from the width.
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = a << 24 | r << 16 | g << 8 | b;
        }
    return s;
}

std::vector<Uint32> DrawScaled(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Color tint) {
    // This background reads back as 0xFF1E3C5A (30, 60, 90, opaque), the value the tests compare
    // with to tell whether anything was drawn.
    SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Stretches 17 × 13 by about 4.9 and 4.7, no whole factors, so a shifted sampling position
    // would show. It covers x 5 to 87 and y 7 to 67, which includes the probed pixel (40, 40).
    const SDL_Rect to{5, 7, 83, 61};
    SDL_RenderCopy(renderer, texture, nullptr, &to);
    std::vector<Uint32> pixels(kSide * kSide);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kSide * 4);
    return pixels;
}

// Largest difference in any single channel, alpha included. Subtracting whole pixels would not do:
// one step of red alone would count as 65536. Both vectors must have the same length.
int MaxDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 255) -
                                             static_cast<int>((b[i] >> shift) & 255)));
    return worst;
}

TEST(UploadOrderTexture, APictureKeptInUploadOrderDrawsWhatSdlsOwnTextureDraws) {
    GlWindow gl;
    if (!gl.renderer) GTEST_SKIP() << "no GL window on this machine";
    SDL_Surface* picture = Picture();
    SDL_Texture* sdls = SDL_CreateTextureFromSurface(gl.renderer, picture);
    SDL_Texture* ours = CreateTextureFromSurfaceInUploadOrder(gl.renderer, picture);
    ASSERT_TRUE(sdls && ours);
    // Starts at a value other than the expected one, so a query that writes nothing fails the
    // check.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(ours, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND) << "a picture with alpha blends, as SDL's own texture does";
    // The first tint leaves the picture as it is; the second has unequal channels and partial
    // alpha, so a tint applied to swapped channels would show.
    for (SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 120, 255, 150}}) {
        const std::vector<Uint32> expected = DrawScaled(gl.renderer, sdls, tint);
        const std::vector<Uint32> drawn = DrawScaled(gl.renderer, ours, tint);
        // The same picture, stretched and filtered: a software GL filters the reordered texture in 8-bit steps.
        EXPECT_LE(MaxDifference(drawn, expected), 3) << "tint " << int(tint.r) << "," << int(tint.a);
        EXPECT_NE(drawn[40 * kSide + 40], 0xFF1E3C5Au) << "the picture is drawn, not lost with its old storage";
    }
    // A texture in another layout is left as SDL made it; a render target keeps drawing.
    SDL_Texture* abgr = SDL_CreateTexture(gl.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    EXPECT_FALSE(KeepUploadOrder(gl.renderer, abgr));
    SDL_DestroyTexture(abgr);
    SDL_DestroyTexture(sdls);
    SDL_DestroyTexture(ours);
    SDL_FreeSurface(picture);
}

TEST(UploadOrderTexture, AWindowOpenedAfterTheVideoWasShutDownStillGetsItsPictures) {
    // The GL driver goes with the video subsystem and comes back elsewhere: a later window must not call the old one.
    for (int window = 0; window < 6; ++window) {
        // Declared inside the loop, so each pass closes the window and shuts the video subsystem
        // down before the next one starts it again.
        GlWindow gl;
        if (!gl.renderer) GTEST_SKIP() << "no GL window on this machine";
        SDL_Surface* picture = Picture();
        SDL_Texture* texture = CreateTextureFromSurfaceInUploadOrder(gl.renderer, picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_NE(DrawScaled(gl.renderer, texture, {255, 255, 255, 255})[40 * kSide + 40], 0xFF1E3C5Au);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(picture);
    }
}

TEST(UploadOrderTexture, TheSoftwareRendererGetsSdlsOwnTexture) {
    // The software renderer draws straight into this surface, so it needs no window and the
    // surface must be freed after the renderer.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    ASSERT_NE(renderer, nullptr);
    SDL_Surface* picture = Picture();
    SDL_Texture* texture = CreateTextureFromSurfaceInUploadOrder(renderer, picture);
    ASSERT_NE(texture, nullptr);
    // Refusing to reorder is not an error for the caller: the creating function has still returned
    // a usable texture.
    EXPECT_FALSE(KeepUploadOrder(renderer, texture));
    const std::vector<Uint32> drawn = DrawScaled(renderer, texture, {255, 255, 255, 255});
    EXPECT_NE(drawn[40 * kSide + 40], 0xFF1E3C5Au);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(frame);
}

TEST(DrawStateWarmup, LeavesTheTargetTheClipAndTheBlendingAsTheyWere) {
    GlWindow gl;
    if (!gl.renderer) GTEST_SKIP() << "no GL window on this machine";
    SDL_Texture* target = SDL_CreateTexture(gl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(gl.renderer, target);
    // The target, the clip and the blend mode are all set to something other than a new renderer's
    // defaults, so a warm-up that merely reset them would be caught.
    SDL_SetRenderDrawColor(gl.renderer, 10, 200, 30, 255);
    SDL_RenderClear(gl.renderer);
    const SDL_Rect clip{1, 2, 5, 4};
    SDL_RenderSetClipRect(gl.renderer, &clip);
    SDL_SetRenderDrawBlendMode(gl.renderer, SDL_BLENDMODE_ADD);

    WarmDrawStates(gl.renderer);

    EXPECT_EQ(SDL_GetRenderTarget(gl.renderer), target);
    SDL_Rect after{};
    SDL_RenderGetClipRect(gl.renderer, &after);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(gl.renderer));
    EXPECT_TRUE(SDL_RectEquals(&after, &clip));
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(gl.renderer, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
    SDL_RenderSetClipRect(gl.renderer, nullptr);
    std::vector<Uint32> pixels(64);
    // The target is still bound, so this reads the 8 × 8 texture, 64 pixels, and not the window.
    SDL_RenderReadPixels(gl.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 8 * 4);
    // 0xFF0AC81E is the clear colour from above: 10, 200, 30, opaque.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return p == 0xFF0AC81Eu; }))
        << "the target the game was drawing into is untouched";
    SDL_DestroyTexture(target);
}

}  // namespace
}  // namespace kl::test
