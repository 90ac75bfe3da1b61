#pragma once
// Marks a wall of the sea: a collider tagged "Wall" on the layer "Wall". `points` are the way-points in front of
// it that creatures head for when they turn away.
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class Transform;
}

namespace kelpline {

class Wall : public kl::Component {
public:
    std::vector<kl::Transform*> points;
};

}  // namespace kelpline
