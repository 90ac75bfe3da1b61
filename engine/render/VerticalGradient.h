#pragma once
// A picture that is only a top-to-bottom blend of colours (a sky, the water): every row one colour, fully
// opaque. Found when the picture is rasterised, and kept as the few colour stops that give back every row within
// a level, so the picture can be drawn as a strip of vertex-coloured quads instead of a filtered texture. On a
// software-rendered GL that fills a screen at about half the cost.
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace kl {

struct GradientStop {
    float v = 0;  // down the picture, 0 top … 1 bottom
    Color color;
};

// The stops of an ARGB8888 surface that is a vertical gradient: the first at v = 0, the last at v = 1, colours
// between stops linear. Empty when a pixel is not fully opaque, when a row is not one colour (within
// `tolerance` levels a channel), or when more than `maxStops` stops would be needed.
std::vector<GradientStop> FindVerticalGradient(SDL_Surface* surface, int tolerance = 1, int maxStops = 32);

// The colour at v (clamped to 0..1) of non-empty stops.
Color GradientAt(const std::vector<GradientStop>& stops, float v);

}  // namespace kl
