#pragma once
// Spins its object at rotationSpeed degrees per second about rotationAxis (normalised; only its z part turns a
// 2D transform), in local or world space.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kelpline {

class RotateObject : public kl::Component {
public:
    float rotationSpeed = 90;
    kl::Vec3 rotationAxis{0, 1, 0};
    bool useLocalSpace = true;

    void LateUpdate() override;
};

}  // namespace kelpline
