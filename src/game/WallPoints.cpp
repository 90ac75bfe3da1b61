/*
 * Finds an object's wall way-points; the pointer returned leads into the Wall component and is
 * valid only while that component lives.
 */
#include "src/game/WallPoints.h"

#include "engine/core/GameObject.h"

#if __has_include("src/game/Wall.h")
#include "src/game/Wall.h"

namespace kelpline {

const std::vector<kl::Transform*>* WallPointsOf(kl::GameObject& wall) {
    auto* component = wall.GetComponent<Wall>();
    if (!component) return nullptr;
    return &component->points;
}
#else
const std::vector<kl::Transform*>* WallPointsOf(kl::GameObject&) { return nullptr; }
#endif

}  // namespace kelpline
