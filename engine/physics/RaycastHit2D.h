#pragma once
// The result of a ray cast: the collider hit (nullptr when nothing was), the world point and surface normal, the
// distance from the origin in world units and the fraction of the cast length.
#include "engine/core/Math.h"

namespace kl {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace kl
