#pragma once
// The plain middle of a picture: round its centre, the rows where the centre pixel's colour runs on, each with how
// far it runs, as on the face of a panel or a button. Found when the picture is rasterised, so a nine-sliced
// panel can draw its stretched middle as one vertex-coloured quad instead of a filtered texture: on a
// software-rendered GL a board filling most of the screen then costs a plain fill.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace kl {

struct SolidMiddle {
    // Rows top, top + 1, … (y down) of the picture; in each, the run of `color` through the centre column, pixels
    // left[k]..right[k] inclusive. Empty when the picture has no such middle.
    int top = 0;
    std::vector<int> left, right;
    Color color;

    bool empty() const { return left.empty(); }
    // Whether a part of the picture (pixels, y down) and the texels a bilinear filter reads round it are all
    // `color`.
    bool Covers(Rect part) const {
        if (empty()) return false;
        const int x0 = static_cast<int>(std::floor(part.x - 1)), x1 = static_cast<int>(std::ceil(part.x + part.w + 1)) - 1;
        const int y0 = static_cast<int>(std::floor(part.y - 1)), y1 = static_cast<int>(std::ceil(part.y + part.h + 1)) - 1;
        if (y0 < top || y1 >= top + static_cast<int>(left.size()) || x1 < x0) return false;
        for (int y = y0; y <= y1; ++y)
            if (left[static_cast<size_t>(y - top)] > x0 || right[static_cast<size_t>(y - top)] < x1) return false;
        return true;
    }
};

// The plain middle of an ARGB8888 surface, from its centre pixel. Empty when its largest rectangle is less than
// `minSide` pixels a side.
SolidMiddle FindSolidMiddle(SDL_Surface* surface, int minSide = 4);

}  // namespace kl
