#pragma once
// A polygon collider: one closed outline in local units (offset added), any winding. Concave outlines are cut
// into triangles by ear clipping; self-intersecting outlines are not supported.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace kl {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    void GetShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace kl
