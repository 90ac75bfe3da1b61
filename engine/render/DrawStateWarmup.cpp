/*
 * Makes the GL build its shader programs ahead of time by drawing a tiny quad for combinations of
 * target, blend mode and source texture. WarmDrawStates saves the renderer's target, clip and draw
 * blend mode, makes throwaway textures, draws and flushes, then restores the state and destroys
 * the textures. Draws to the default target do change its top-left pixel, so whatever is shown
 * next has to paint over it.
 */
#include "engine/render/DrawStateWarmup.h"

#include <cstring>
#include <initializer_list>

#include "engine/render/UploadOrderTexture.h"

namespace kl {
namespace {

// Two triangles cover the square from (0,0) to (1,1) with the whole texture stretched over it; a
// null texture draws flat colour.
void DrawOnePixel(SDL_Renderer* renderer, SDL_Texture* texture) {
    const SDL_Color c{255, 255, 255, 128};
    const SDL_Vertex v[4] = {{{0, 0}, c, {0, 0}}, {{1, 0}, c, {1, 0}}, {{1, 1}, c, {1, 1}}, {{0, 1}, c, {0, 1}}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v, 4, quad, 6);
}

// Returns a picture of half-opaque white, or null when the surface cannot be made. The caller
// destroys the texture.
SDL_Texture* MakePicture(SDL_Renderer* renderer, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0x80FFFFFFu);
    SDL_Texture* t = CreateTextureFromSurfaceInUploadOrder(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// A side of 3 keeps the target off the power-of-two sizes. The result may be null, and the caller
// destroys it.
SDL_Texture* MakeTarget(SDL_Renderer* renderer, SDL_ScaleMode scale) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 3, 3);
    if (t) SDL_SetTextureScaleMode(t, scale);
    if (t) KeepUploadOrder(renderer, t);  // as the render targets are made
    return t;
}

}  // namespace

void WarmDrawStates(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The name must match exactly, so SDL's other renderers, "opengles2" among them, return here
    // with nothing changed.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0)
        return;
    SDL_Texture* const previousTarget = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    SDL_BlendMode previousBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previousBlend);

    // A GL makes a program of its own for a texture a power of two wide or high and for one that is not.
    SDL_Texture* const sources[] = {MakePicture(renderer, 2, 2), MakePicture(renderer, 3, 3), MakePicture(renderer, 2, 3),
                                    MakePicture(renderer, 3, 2), MakeTarget(renderer, SDL_ScaleModeLinear),
                                    MakeTarget(renderer, SDL_ScaleModeNearest)};
    // Kept apart from the sources because a texture must not be drawn from while it is the render
    // target.
    SDL_Texture* destination = MakeTarget(renderer, SDL_ScaleModeNearest);
    // A clip that left out the top-left pixel would cut away the draws.
    SDL_RenderSetClipRect(renderer, nullptr);
    for (SDL_Texture* to : {static_cast<SDL_Texture*>(nullptr), destination}) {
        if (to == destination && !destination) continue;
        SDL_SetRenderTarget(renderer, to);
        for (SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
            SDL_SetRenderDrawBlendMode(renderer, blend);
            // Flat colour first, as drawing without a texture is a state of its own.
            DrawOnePixel(renderer, nullptr);
            for (SDL_Texture* from : sources) {
                if (!from) continue;  // one that could not be made
                SDL_SetTextureBlendMode(from, blend);
                DrawOnePixel(renderer, from);
            }
        }
    }
    SDL_RenderFlush(renderer);  // the GL makes the programs as it runs the draws

    // The target goes back before the clip, because in SDL switching targets also changes the clip
    // in force.
    SDL_SetRenderTarget(renderer, previousTarget);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, previousBlend);
    // Destroyed only now that the draws are flushed and none of these textures is the current
    // target.
    for (SDL_Texture* t : sources)
        if (t) SDL_DestroyTexture(t);
    if (destination) SDL_DestroyTexture(destination);
}

}  // namespace kl
