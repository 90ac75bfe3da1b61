// Finding a plain top-to-bottom blend in a rasterised picture, and giving back its rows from a few stops.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ArgbSurface.h"
#include "engine/render/VerticalGradient.h"

namespace kl::test {
namespace {

uint32_t Argb(int r, int g, int b, int a = 255) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

// Piecewise linear in y through (y, r, g, b) knots, rounded as a rasteriser would.
PixelAt Blend(std::vector<std::array<float, 4>> knots) {
    // The knots are captured by value because the returned function outlives the parameter. There
    // must be at least two, with y rising.
    return [knots](int, int y) {
        // Finds the segment holding y, stopping at the last one; rows outside the knots are
        // clamped to the end colours below.
        size_t i = 0;
        while (i + 2 < knots.size() && y > knots[i + 1][0]) ++i;
        const auto& a = knots[i];
        const auto& b = knots[i + 1];
        // For the two-colour case at y = 51, t = 51 / 255 = 0.2, so red is 79 + 151 × 0.2 = 109.2,
        // rounded to 109.
        const float t = std::clamp((static_cast<float>(y) - a[0]) / (b[0] - a[0]), 0.0f, 1.0f);
        // Channels are indexed from 1, since element 0 of a knot is its y.
        auto ch = [&](int c) { return static_cast<int>(std::lround(a[c] + (b[c] - a[c]) * t)); };
        return Argb(ch(1), ch(2), ch(3));
    };
}

TEST(VerticalGradient, StopsGiveBackEveryRowOfABlend) {
    struct Case {
        std::string name;
        int width, height;
        PixelAt at;
        size_t maxStops;
    };
    const std::vector<Case> cases = {
        {"two colours", 64, 256, Blend({{0, 79, 179, 255}, {255, 230, 247, 255}}), 4},
        {"three stops, tall", 40, 1800, Blend({{0, 47, 168, 142}, {990, 156, 221, 176}, {1799, 255, 224, 138}}), 8},
        {"one colour", 16, 16, [](int, int) { return Argb(10, 20, 30); }, 4},
        {"a hard step", 8, 64, [](int, int y) { return y < 32 ? Argb(0, 0, 0) : Argb(250, 250, 250); }, 8},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = MakeArgbSurface(c.width, c.height, c.at);
        const std::vector<GradientStop> stops = FindVerticalGradient(s);
        ASSERT_FALSE(stops.empty()) << c.name;
        EXPECT_LE(stops.size(), c.maxStops) << c.name;
        EXPECT_FLOAT_EQ(stops.front().v, 0.0f) << c.name;
        EXPECT_FLOAT_EQ(stops.back().v, 1.0f) << c.name;
        int worst = 0;
        for (int y = 0; y < c.height; ++y) {
            // Rows are sampled at their centres. For the hard step, rows 31 and 32 fall at 0.492
            // and 0.508, so the jump has to fit between these two.
            const Color got = GradientAt(stops, (static_cast<float>(y) + 0.5f) / static_cast<float>(c.height));
            // Column 0 stands for the whole row, as none of these pictures varies with x.
            const uint32_t want = c.at(0, y);
            const int channels[3] = {static_cast<int>(want >> 16 & 0xFF), static_cast<int>(want >> 8 & 0xFF),
                                     static_cast<int>(want & 0xFF)};
            const float gotChannels[3] = {got.r, got.g, got.b};
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, static_cast<int>(std::lround(std::fabs(gotChannels[k] * 255.0f - channels[k]))));
        }
        // One step of 255 is allowed, since the source rows were themselves rounded to whole
        // steps.
        EXPECT_LE(worst, 1) << c.name;
        SDL_FreeSurface(s);
    }
}

TEST(VerticalGradient, PicturesThatAreNotPlainBlendsAreLeftAlone) {
    struct Case {
        std::string name;
        PixelAt at;
    };
    // Each picture breaks one condition: full opacity, a single colour per row, or few stops down
    // the rows. The first does so by one pixel with alpha 254. In the last, red runs 0, 138, 25,
    // 163, so neighbouring rows follow no slope.
    const std::vector<Case> cases = {
        {"a pixel not opaque", [](int x, int y) { return x == 5 && y == 40 ? Argb(9, 9, 9, 254) : Argb(9, 9, 9); }},
        {"a row of two colours", [](int x, int y) { return y == 10 && x > 30 ? Argb(200, 9, 9) : Argb(9, 9, 9); }},
        {"a left-to-right blend", [](int x, int) { return Argb(x * 4, 0, 0); }},
        {"noise down the rows", [](int, int y) { return Argb((y * 7919) % 251, 0, 0); }},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = MakeArgbSurface(64, 256, c.at);
        EXPECT_TRUE(FindVerticalGradient(s).empty()) << c.name;
        SDL_FreeSurface(s);
    }
    // No surface counts as no gradient.
    EXPECT_TRUE(FindVerticalGradient(nullptr).empty());
}

}  // namespace
}  // namespace kl::test
