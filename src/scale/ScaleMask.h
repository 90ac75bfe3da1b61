#pragma once
// Where the scales of a scrape model go: the "mask.json" the art build writes beside each fish's scraping body
// (grid in SVG units over the body's viewBox, one string per row from the top, '#' a scale, and the colour of the
// fish under each cell). Parse returns nothing for text that is not such a mask.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kl {
struct PixelImage;
}

namespace kelpline {

struct ScaleMask {
    float viewWidth = 512, viewHeight = 256;
    int cols = 0, rows = 0;
    float cell = 32;                                          // SVG units
    kl::Vec2 origin{};                                        // top-left of the grid, SVG units (y down)
    std::vector<std::string> cells;                           // rows × cols, top row first
    std::vector<std::vector<std::optional<kl::Color>>> tint;  // same shape; nothing: white
    std::string kind = "scales";                              // "scales" or "urchin"

    bool Has(int col, int row) const;
    int Count() const;
    static std::optional<ScaleMask> Parse(std::string_view json);
    // A rectangle of cols × rows scales over a body of the given SVG size (benchmarks, tests).
    static ScaleMask Grid(int cols, int rows, float viewWidth, float viewHeight);
    // About targetScales scales over the opaque part of a picture (a hand-drawn creature without a mask of its
    // own): square cells where 7 of 9 sample points are opaque, tinted with the picture's colour at their middle.
    static ScaleMask FromPicture(const kl::PixelImage& picture, int targetScales);
};

}  // namespace kelpline
