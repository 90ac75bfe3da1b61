/*
 * Turns a polyline into a band of triangles in pixel space and draws it without a texture. Draw
 * resolves the points to world positions, measures the line, works out a width and colour for each
 * point from its share of the length, and passes these to BuildPolylineStrip. GetWorldBounds
 * resolves points the same way, so the bounds follow what is drawn.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"

namespace kl {

// widths and colors need an entry for each point. Both outputs are cleared first, so fewer than
// two points leave them empty.
void BuildPolylineStrip(const std::vector<Vec2>& pts, const std::vector<float>& widths,
                        const std::vector<Color>& colors, std::vector<PixelVertex>& out, std::vector<int>& indices) {
    out.clear();
    indices.clear();
    size_t n = pts.size();
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        Vec2 dirIn = i > 0 ? (pts[i] - pts[i - 1]).Normalized() : Vec2{};
        Vec2 dirOut = i + 1 < n ? (pts[i + 1] - pts[i]).Normalized() : Vec2{};
        // An end point has a segment on one side only, so it borrows that direction for the other
        // side and its edge is cut square.
        if (dirIn.SqrLength() == 0) dirIn = dirOut;
        if (dirOut.SqrLength() == 0) dirOut = dirIn;
        Vec2 tangent = (dirIn + dirOut).Normalized();
        if (tangent.SqrLength() == 0) tangent = dirOut;  // a full turn back: keep the outgoing side
        Vec2 normal{-tangent.y, tangent.x};
        Vec2 segNormal{-dirOut.y, dirOut.x};
        // Mitre length grows as 1/cos of half the turn; capped so sharp turns do not spike.
        float cosHalf = std::fabs(Vec2::Dot(normal, segNormal));
        // For width 10 and a right-angle turn, cosHalf is about 0.707 and half about 7.07 instead
        // of 5. The floor of 0.5 stops the growth at 10, reached at a turn of 120 degrees.
        float half = widths[i] * 0.5f / std::max(cosHalf, 0.5f);
        out.push_back({pts[i] + normal * half, colors[i], {}});
        out.push_back({pts[i] - normal * half, colors[i], {}});
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        int a = static_cast<int>(2 * i);
        // Point i owns vertices 2i and 2i + 1. Neighbouring segments share the pair at their join,
        // so three points give 6 vertices and 12 indices.
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

// An index out of range is ignored; the list does not grow.
void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && static_cast<size_t>(index) < points.size()) points[static_cast<size_t>(index)] = p;
}

Vec2 LineRenderer::WorldPoint(size_t i) const {
    return useWorldSpace ? points[i].xy() : transform().TransformPoint(points[i]).xy();
}

void LineRenderer::Draw(RenderContext& ctx) {
    size_t n = points.size();
    if (n < 2) return;
    // Cumulative length along the line drives the width and colour gradients.
    thread_local std::vector<Vec2> px;
    // Scratch shared by the line renderers of a thread to reuse its memory; the contents matter
    // only within one Draw.
    thread_local std::vector<float> widths;
    thread_local std::vector<Color> colors;
    thread_local std::vector<PixelVertex> verts;
    thread_local std::vector<int> idx;
    px.resize(n);
    widths.resize(n);
    colors.resize(n);
    world_.resize(n);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        world_[i] = WorldPoint(i);
        if (i > 0) total += Vec2::Distance(world_[i], world_[i - 1]);
    }
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += Vec2::Distance(world_[i], world_[i - 1]);
        // Points at x = 0, 1 and 4 get t = 0, 0.25 and 1. When all points coincide the total is
        // zero, and the start width and colour are used.
        float t = total > 0 ? along / total : 0;
        px[i] = ctx.WorldToPixel(world_[i]);
        widths[i] = Lerp(startWidth, endWidth, t) * ctx.pixelsPerUnit();
        colors[i] = Color::Lerp(startColor, endColor, t);
    }
    BuildPolylineStrip(px, widths, colors, verts, idx);
    ctx.DrawGeometry(nullptr, verts, idx);
}

bool LineRenderer::GetWorldBounds(Rect& out) const {
    if (points.empty()) {
        out = {};
        return true;
    }
    // Inverted extremes, so the first point replaces both ends.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 p = WorldPoint(i);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    float pad = std::max(startWidth, endWidth);  // mitres reach at most one full width from the points
    out = {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
    return true;
}

}  // namespace kl
