#pragma once
// A circle collider: radius in local units (scaled by the larger of the object's world x and y scale).
#include "engine/physics/Collider2D.h"

namespace kl {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    void GetShapes(std::vector<ColliderShape>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace kl
