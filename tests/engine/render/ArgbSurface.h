#pragma once
// A test picture as the rasteriser hands it over: an ARGB8888 surface filled pixel by pixel.
#include <SDL.h>

#include <cstdint>
#include <functional>

namespace kl::test {

using PixelAt = std::function<uint32_t(int x, int y)>;

// The caller frees it (SDL_FreeSurface).
inline SDL_Surface* MakeArgbSurface(int w, int h, const PixelAt& at) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = at(x, y);
    }
    return s;
}

}  // namespace kl::test
