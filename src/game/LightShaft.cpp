#include "src/game/LightShaft.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace kelpline {

using namespace kl;

namespace {

// One trapezoid of the beam: its half-widths at the top and the bottom (fractions of the bottom width) and its
// alpha down its length, at `stops` (0 top, 1 bottom).
struct Band {
    float topHalf, bottomHalf;
    Color tint;
    std::vector<std::pair<float, float>> stops;  // (t, alpha)
};

const Band kBands[] = {
    // The warm band, from a narrow top to the full width, fading out towards the bottom.
    {0.156f, 0.5f, Color::Hex(0xFFF6C8), {{0.0f, 0.6f}, {0.7f, 0.18f}, {1.0f, 0.0f}}},
    // The brighter core.
    {0.0625f, 0.219f, Color::Hex(0xFFFFFF), {{0.0f, 0.35f}, {1.0f, 0.0f}}},
};
constexpr float kFeather = 0.3f;  // the part of each side's half-width that fades to nothing at the edge

}  // namespace

void LightShaft::Draw(RenderContext& ctx) {
    if (color.a <= 0.0f) return;
    const Affine2 world = transform().localToWorld();
    vertices_.clear();
    indices_.clear();
    for (const Band& band : kBands) {
        // Columns across: the outer edge (transparent), where the feather ends, and the same on the other side.
        const float across[] = {-1.0f, -(1.0f - kFeather), 1.0f - kFeather, 1.0f};
        const int first = static_cast<int>(vertices_.size());
        for (const auto& [t, alpha] : band.stops) {
            const float half = (band.topHalf + (band.bottomHalf - band.topHalf) * t) * size.x;
            const float y = (0.5f - t) * size.y;
            for (int c = 0; c < 4; ++c) {
                Color tint = band.tint * color;
                tint.a = (c == 0 || c == 3) ? 0.0f : alpha * color.a;
                vertices_.push_back({ctx.WorldToPixel(world.Apply({across[c] * half, y})), tint, {0, 0}});
            }
        }
        for (int row = 0; row + 1 < static_cast<int>(band.stops.size()); ++row)
            for (int c = 0; c < 3; ++c) {
                const int a = first + row * 4 + c, b = a + 1, d = a + 4, e = a + 5;
                indices_.insert(indices_.end(), {a, b, e, a, e, d});
            }
    }
    ctx.DrawGeometry(nullptr, vertices_, indices_);
}

bool LightShaft::GetWorldBounds(Rect& out) const {
    const Affine2 world = transform().localToWorld();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, 0.5f}}) {
        Vec2 p = world.Apply({corner.x * size.x, corner.y * size.y});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

}  // namespace kelpline
