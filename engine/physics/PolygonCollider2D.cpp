/*
 * Turns an outline into the convex pieces that stand for it as collider shapes. GetShapes shifts
 * the points by the offset, makes them counter-clockwise, then emits either the whole outline as
 * one shape or the triangles cut by Triangulate. The winding step must come first, because the ear
 * test and InTriangle both take a positive Cross as a left turn.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace kl {
namespace {

// Twice the signed area of triangle abc: (0,0), (1,0), (0,1) gives 1, the reverse order gives -1,
// and three points on a line give 0.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool IsConvex(const std::vector<Vec2>& p) {
    bool pos = false, neg = false;
    for (size_t i = 0; i < p.size(); ++i) {
        float c = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        // Corners that go straight on give 0 and set neither flag, so extra points along an edge
        // do not make an outline concave.
        pos |= c > 0;
        neg |= c < 0;
    }
    return !(pos && neg);
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    // Each pass removes one point or leaves the loop, so n² passes are more than enough and the
    // guard is only a backstop.
    size_t guard = p.size() * p.size();
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // Reflex and straight corners are no ears.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            // The corners are skipped by value, not index, so another point at the same position
            // as a corner does not block the ear. A different point on the triangle's edge does,
            // as InTriangle counts edges as inside.
            for (size_t j = 0; j < p.size() && empty; ++j)
                if (p[j] != a && p[j] != b && p[j] != c && InTriangle(p[j], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (p.size() == 3) out.push_back(p);
    return out;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::GetShapes(std::vector<ColliderShape>& out) const {
    if (points_.size() < 3) return;
    std::vector<Vec2> p;
    for (Vec2 v : points_) p.push_back(v + offset());
    float area = 0;
    // The shoelace sum, twice the signed area; only its sign is used, negative meaning clockwise.
    for (size_t i = 0; i < p.size(); ++i) area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    if (area < 0) std::reverse(p.begin(), p.end());
    // Box2D polygons hold at most 8 vertices by default, so a larger outline is cut up even when
    // it is convex.
    if (p.size() <= 8 && IsConvex(p)) {
        ColliderShape s;
        s.points = std::move(p);
        out.push_back(std::move(s));
        return;
    }
    for (auto& tri : Triangulate(std::move(p))) {
        ColliderShape s;
        s.points = std::move(tri);
        out.push_back(std::move(s));
    }
}

}  // namespace kl
