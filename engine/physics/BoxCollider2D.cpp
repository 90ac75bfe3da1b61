/*
 * Describes the box as one four-point polygon: size (2, 1) at offset (3, 0) spans x 2 to 4 and y
 * -0.5 to 0.5.
 */
#include "engine/physics/BoxCollider2D.h"

namespace kl {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::GetShapes(std::vector<ColliderShape>& out) const {
    Vec2 h = size_ * 0.5f, c = offset();
    ColliderShape s;
    s.points = {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}};
    out.push_back(std::move(s));
}

}  // namespace kl
