// Finding the one-colour middle of a rasterised picture (a panel's face), which a nine-sliced panel then draws as
// a plain quad.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/ArgbSurface.h"
#include "engine/render/SolidMiddle.h"

namespace kl::test {
namespace {

constexpr uint32_t kFace = 0xFFC98A4B, kRim = 0xFF1B2A41, kClear = 0x00000000;

// A 100 × 80 panel: a rim 6 pixels wide, corners rounded with a radius of 16, a ring of soft pixels where the rim
// meets the face, and the face.
uint32_t Panel(int x, int y) {
    const int w = 100, h = 80, r = 16;
    const int cx = x < r ? r : (x >= w - r ? w - 1 - r : x), cy = y < r ? r : (y >= h - r ? h - 1 - r : y);
    const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    if (d2 > r * r) return kClear;
    if (d2 > (r - 6) * (r - 6) || x < 6 || y < 6 || x >= w - 6 || y >= h - 6) return kRim;
    if (d2 > (r - 7) * (r - 7)) return 0xFF807060;  // the soft edge
    return kFace;
}

TEST(SolidMiddle, FindsAPanelsFaceAndOnlyWhereItIsOneColour) {
    struct Case {
        std::string name;
        int w, h;
        PixelAt at;
        bool found;
    };
    const Case cases[] = {
        {"a rounded panel", 100, 80, Panel, true},
        {"a panel with a mark off its centre", 100, 80,
         [](int x, int y) { return x == 70 && y == 30 ? 0xFF000000u : Panel(x, y); }, true},
        {"a translucent face", 60, 60, [](int, int) { return 0x80FFFFFFu; }, true},
        {"a top-to-bottom blend", 60, 60,
         [](int, int y) { return 0xFF000000u | static_cast<uint32_t>(y * 4); }, false},
        {"noise", 60, 60, [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>((x * 31 + y * 17) % 251); },
         false},
        {"too small", 3, 3, [](int, int) { return kFace; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = MakeArgbSurface(c.w, c.h, c.at);
        const SolidMiddle m = FindSolidMiddle(s);
        EXPECT_EQ(!m.empty(), c.found);
        if (!m.empty()) {
            // Every pixel of every run it found is the centre's colour, and so is the colour it gives.
            const uint32_t centre = c.at(c.w / 2, c.h / 2);
            for (size_t k = 0; k < m.left.size(); ++k)
                for (int x = m.left[k]; x <= m.right[k]; ++x)
                    ASSERT_EQ(c.at(x, m.top + static_cast<int>(k)), centre) << x << "," << m.top + static_cast<int>(k);
            EXPECT_NEAR(m.color.r, static_cast<float>((centre >> 16) & 0xFF) / 255.0f, 1e-6f);
            EXPECT_NEAR(m.color.a, static_cast<float>(centre >> 24) / 255.0f, 1e-6f);
        }
        SDL_FreeSurface(s);
    }
}

TEST(SolidMiddle, APanelsFaceCoversItsNineSliceMiddleButNotTheRim) {
    SDL_Surface* s = MakeArgbSurface(100, 80, Panel);
    const SolidMiddle m = FindSolidMiddle(s);
    SDL_FreeSurface(s);
    ASSERT_FALSE(m.empty());
    EXPECT_FALSE(SolidMiddle{}.Covers({20, 20, 60, 40}));
    // (part, covered): inside the soft edge the face runs from pixel 7 to 92 across and 7 to 72 down, and a
    // filter at a part's edge reads the texel beyond it, which must be face too.
    const std::pair<Rect, bool> cases[] = {
        {{20, 20, 60, 40}, true},
        {{8, 20, 60, 40}, true},    {{7.5f, 20, 60, 40}, false},  // left
        {{20, 20, 72, 40}, true},   {{20, 20, 72.5f, 40}, false}, // right
        {{20, 8, 60, 40}, true},    {{20, 7.5f, 60, 40}, false},  // top
        {{20, 20, 60, 52}, true},   {{20, 20, 60, 52.5f}, false}, // bottom
        // Borders just past the rounded corners: every row of the part is checked, not one rectangle.
        {{12, 12, 76, 56}, true},
        {{9, 9, 82, 62}, false},
    };
    for (const auto& [part, covered] : cases)
        EXPECT_EQ(m.Covers(part), covered) << part.x << "," << part.y << " " << part.w << "x" << part.h;
}

}  // namespace
}  // namespace kl::test
