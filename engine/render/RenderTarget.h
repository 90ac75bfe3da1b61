#pragma once
// A texture the renderer can draw into, for the offscreen passes (a camera's full-screen effect, the held
// picture): opaque (copied back unblended) and sampled with `scale`. nullptr when the renderer has no render
// targets or the texture cannot be made; the first failure is logged ("render: …: <unavailable> / cannot create
// <what>"), later ones are not (`warned`).
#include <SDL.h>

#include <cstdint>

namespace kl {

SDL_Texture* MakeRenderTarget(SDL_Renderer* renderer, uint32_t format, int width, int height, SDL_ScaleMode scale,
                              const char* unavailable, const char* what, bool& warned);

}  // namespace kl
