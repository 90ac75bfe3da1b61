#pragma once
// A box collider: size (width, height) in local units, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace kl {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    void GetShapes(std::vector<ColliderShape>& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace kl
