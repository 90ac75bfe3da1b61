/*
 * Makes a texture that can be drawn into, or returns nullptr so that the caller can do without
 * one.
 */
#include "engine/render/RenderTarget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/UploadOrderTexture.h"

namespace kl {

// Both failures share `warned`, which success never resets: after either is logged, later ones
// with the same flag are silent.
SDL_Texture* MakeRenderTarget(SDL_Renderer* renderer, uint32_t format, int width, int height, SDL_ScaleMode scale,
                              const char* unavailable, const char* what, bool& warned) {
    if (!SDL_RenderTargetSupported(renderer)) {
        if (!warned) Log::Error(std::string("render: no render targets on this renderer; ") + unavailable);
        warned = true;
        return nullptr;
    }
    // The new texture's pixels are undefined until something clears or covers them.
    SDL_Texture* target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        if (!warned) Log::Error(std::string("render: cannot create ") + what + ": " + SDL_GetError());
        warned = true;
        return nullptr;
    }
    KeepUploadOrder(renderer, target);  // the held picture is copied over the output each frame: half the cost
    // Copies replace what is underneath, alpha included, instead of mixing with it.
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target, scale);
    return target;
}

}  // namespace kl
