#pragma once
// The way-points of the wall a creature touched: the Wall component's points, or nothing when the object has
// no Wall (or this build has no walls yet).
#include <vector>

namespace kl {
class GameObject;
class Transform;
}  // namespace kl

namespace kelpline {

const std::vector<kl::Transform*>* WallPointsOf(kl::GameObject& wall);

}  // namespace kelpline
