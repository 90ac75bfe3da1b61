/*
 * Describes the collider as one circle in local units; changing the radius marks the shape dirty,
 * as other shape changes do.
 */
#include "engine/physics/CircleCollider2D.h"

namespace kl {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::GetShapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.circle = true;
    s.center = offset();
    s.radius = radius_;
    out.push_back(std::move(s));
}

}  // namespace kl
