/*
 * Measures the run of identical pixels through a picture's centre: first up and down the centre
 * column, then left and right within each row found. The runs are returned only if a minSide
 * square placed round the centre fits inside them; otherwise the result is empty.
 */
#include "engine/render/SolidMiddle.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace kl {

namespace {

// The pitch counts bytes and may include padding, so the step is made on a byte pointer before the
// cast.
const uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

}  // namespace

SolidMiddle FindSolidMiddle(SDL_Surface* s, int minSide) {
    SolidMiddle m;
    if (!s || !s->pixels || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w < minSide || s->h < minSide)
        return m;
    const bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
    const int cx = s->w / 2, cy = s->h / 2;
    const uint32_t pixel = Row(s, cy)[cx];
    int top = cy, bottom = cy;
    while (top > 0 && Row(s, top - 1)[cx] == pixel) --top;
    while (bottom + 1 < s->h && Row(s, bottom + 1)[cx] == pixel) ++bottom;
    m.top = top;
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* row = Row(s, y);
        int a = cx, b = cx;
        while (a > 0 && row[a - 1] == pixel) --a;
        while (b + 1 < s->w && row[b + 1] == pixel) ++b;
        m.left.push_back(a);
        m.right.push_back(b);
    }
    if (locked) SDL_UnlockSurface(s);
    // Too small to be worth a draw of its own: not even minSide rows round the centre share minSide columns.
    const int half = minSide / 2;
    // The square takes rows cy - half to cy - half + minSide - 1. With minSide 4 that is cy - 2 to
    // cy + 1, so two rows above the centre and one below must match; this also keeps the indexes
    // below inside left and right.
    const int k = cy - top;
    if (bottom - top + 1 < minSide || k < half || bottom - cy < minSide - half - 1) return {};
    int l = 0, r = s->w - 1;
    for (int y = cy - half; y < cy - half + minSide; ++y) {
        l = std::max(l, m.left[static_cast<size_t>(y - top)]);
        r = std::min(r, m.right[static_cast<size_t>(y - top)]);
    }
    if (r - l + 1 < minSide) return {};
    m.color = {static_cast<float>((pixel >> 16) & 0xFF) / 255.0f, static_cast<float>((pixel >> 8) & 0xFF) / 255.0f,
               static_cast<float>(pixel & 0xFF) / 255.0f, static_cast<float>(pixel >> 24) / 255.0f};
    return m;
}

}  // namespace kl
