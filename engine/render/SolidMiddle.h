#pragma once
// The plain middle of a picture: a rectangle around its centre where every pixel is one colour, as the face of a
// panel or a button is. Found when the picture is rasterised, so a nine-sliced panel can draw its stretched
// middle as one vertex-coloured quad instead of a filtered texture: on a software-rendered GL a board filling
// most of the screen then costs a plain fill.
#include "engine/core/Math.h"

struct SDL_Surface;

namespace kl {

struct SolidMiddle {
    // Pixels x0..x1, y0..y1 (inclusive, y down) of the picture; empty when x1 < x0.
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    Color color;

    bool empty() const { return x1 < x0 || y1 < y0; }
    // Whether a part of the picture (pixels, y down) and the texels a bilinear filter reads around it lie in it.
    bool Covers(Rect part) const {
        return !empty() && part.x - 1 >= static_cast<float>(x0) && part.y - 1 >= static_cast<float>(y0) &&
               part.x + part.w + 1 <= static_cast<float>(x1 + 1) && part.y + part.h + 1 <= static_cast<float>(y1 + 1);
    }
};

// The plain middle of an ARGB8888 surface: from its centre pixel, the widest run of that exact pixel along the
// centre row and the centre column, narrowed until every pixel of the rectangle matches. Empty when no
// rectangle of at least `minSide` pixels a side is one colour.
SolidMiddle FindSolidMiddle(SDL_Surface* surface, int minSide = 4);

}  // namespace kl
