#include "engine/render/SolidMiddle.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace kl {

namespace {

const uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

bool AllOf(SDL_Surface* s, uint32_t pixel, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) {
        const uint32_t* row = Row(s, y);
        for (int x = x0; x <= x1; ++x)
            if (row[x] != pixel) return false;
    }
    return true;
}

}  // namespace

SolidMiddle FindSolidMiddle(SDL_Surface* s, int minSide) {
    SolidMiddle none;
    if (!s || !s->pixels || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w < minSide || s->h < minSide)
        return none;
    const bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
    const int cx = s->w / 2, cy = s->h / 2;
    const uint32_t pixel = Row(s, cy)[cx];
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    const uint32_t* centreRow = Row(s, cy);
    while (x0 > 0 && centreRow[x0 - 1] == pixel) --x0;
    while (x1 + 1 < s->w && centreRow[x1 + 1] == pixel) ++x1;
    while (y0 > 0 && Row(s, y0 - 1)[cx] == pixel) --y0;
    while (y1 + 1 < s->h && Row(s, y1 + 1)[cx] == pixel) ++y1;
    // The cross can reach into rounded corners: pull every side in by an eighth of its reach until the rectangle
    // holds, a few times at most.
    bool found = false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (x1 - x0 + 1 < minSide || y1 - y0 + 1 < minSide) break;
        if (AllOf(s, pixel, x0, y0, x1, y1)) {
            found = true;
            break;
        }
        x0 += std::max(1, (cx - x0) / 8);
        x1 -= std::max(1, (x1 - cx) / 8);
        y0 += std::max(1, (cy - y0) / 8);
        y1 -= std::max(1, (y1 - cy) / 8);
    }
    if (locked) SDL_UnlockSurface(s);
    if (!found) return none;
    SolidMiddle m;
    m.x0 = x0;
    m.y0 = y0;
    m.x1 = x1;
    m.y1 = y1;
    m.color = {static_cast<float>((pixel >> 16) & 0xFF) / 255.0f, static_cast<float>((pixel >> 8) & 0xFF) / 255.0f,
               static_cast<float>(pixel & 0xFF) / 255.0f, static_cast<float>(pixel >> 24) / 255.0f};
    return m;
}

}  // namespace kl
