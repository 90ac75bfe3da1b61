#pragma once
// Connects a sea area's trip to what hears it: the sea population, the tips, the result popup and the hub listen
// to the trip's signals; the sea's context gets the cameras, the marker parent and what a catch does; the hook's
// strikes reach the creatures. Every listener here lives as long as the trip or the sea it belongs to.
#include "src/game/GameScene.h"

namespace kl {
class Transform;
}  // namespace kl

namespace kelpline {

class FishingLogic;
class FishManager;

class TripWiring {
public:
    // `scene` may be empty (an area built without the game scene, as tools and tests do); `markers` is the parent
    // of the debris markers.
    static void Connect(FishingLogic& logic, FishManager& sea, const GameScene::Parts& scene, kl::Transform& markers);
};

}  // namespace kelpline
