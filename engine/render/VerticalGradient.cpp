#include "engine/render/VerticalGradient.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kl {

namespace {

struct Rgb {
    int r, g, b;
};

Rgb Channels(uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The furthest row after `from` that a straight blend from it can reach with every row between within
// tolerance: the slopes each row between allows narrow a window, and an end row whose slope is in it is good.
int LongestRun(const std::vector<Rgb>& rows, int from, int tolerance) {
    const Rgb a = rows[static_cast<size_t>(from)];
    float lo[3] = {-1e9f, -1e9f, -1e9f}, hi[3] = {1e9f, 1e9f, 1e9f};
    const int last = static_cast<int>(rows.size()) - 1;
    int best = from + 1;
    for (int to = from + 1; to <= last; ++to) {
        const Rgb c = rows[static_cast<size_t>(to)];
        const float k = static_cast<float>(to - from);
        const float d[3] = {static_cast<float>(c.r - a.r), static_cast<float>(c.g - a.g),
                            static_cast<float>(c.b - a.b)};
        bool reachable = true;
        for (int i = 0; i < 3; ++i) reachable = reachable && d[i] / k >= lo[i] && d[i] / k <= hi[i];
        if (reachable) best = to;
        // This row now lies between: the blend must pass within tolerance of it.
        bool open = true;
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::max(lo[i], (d[i] - static_cast<float>(tolerance)) / k);
            hi[i] = std::min(hi[i], (d[i] + static_cast<float>(tolerance)) / k);
            open = open && lo[i] <= hi[i];
        }
        if (!open) break;
    }
    return best;
}

Color ToColor(Rgb c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f, 1};
}

}  // namespace

std::vector<GradientStop> FindVerticalGradient(SDL_Surface* surface, int tolerance, int maxStops) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w < 1 || surface->h < 2) return {};
    std::vector<Rgb> rows(static_cast<size_t>(surface->h));
    SDL_LockSurface(surface);
    bool uniform = true;
    for (int y = 0; y < surface->h && uniform; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        const Rgb first = Channels(row[0]);
        for (int x = 0; x < surface->w && uniform; ++x)
            uniform = (row[x] >> 24) == 0xFF && Near(Channels(row[x]), first, tolerance);
        rows[static_cast<size_t>(y)] = first;
    }
    SDL_UnlockSurface(surface);
    if (!uniform) return {};
    // Rows are sampled at their centres; above the first centre and below the last the picture holds its edge
    // colour, as a clamped texture does.
    const float h = static_cast<float>(surface->h);
    std::vector<GradientStop> stops{{0.0f, ToColor(rows.front())}};
    const int last = surface->h - 1;
    int from = 0;
    stops.push_back({0.5f / h, ToColor(rows[0])});
    while (from < last) {
        const int to = LongestRun(rows, from, tolerance);
        stops.push_back({(static_cast<float>(to) + 0.5f) / h, ToColor(rows[static_cast<size_t>(to)])});
        if (static_cast<int>(stops.size()) > maxStops) return {};
        from = to;
    }
    stops.push_back({1.0f, ToColor(rows.back())});
    return stops;
}

Color GradientAt(const std::vector<GradientStop>& stops, float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    auto after = std::lower_bound(stops.begin(), stops.end(), v,
                                  [](const GradientStop& s, float value) { return s.v < value; });
    if (after == stops.begin()) return stops.front().color;
    if (after == stops.end()) return stops.back().color;
    const GradientStop& a = *(after - 1);
    const GradientStop& b = *after;
    const float span = b.v - a.v;
    return span > 0 ? Color::Lerp(a.color, b.color, (v - a.v) / span) : b.color;
}

}  // namespace kl
