#pragma once
// The sea area's scenery: the sky and its weather, the water and the waves, the rock walls and ledges that stop
// the hook, the depth marks under the rod tip, and what moves on its own (the stepping waves, lightning over a
// stormy sea). What differs between the seas is read from SeaLook.
#include "src/game/GameStatus.h"

namespace kl {
class GameObject;
class Transform;
}  // namespace kl

namespace kelpline {

class Scenery {
public:
    static constexpr float kSeaWidth = 2 * GameStatus::horizontalLimit;  // world units

    // Sky, clouds, sun or rain, the water's gradient, the deep and two rows of waves, under root.
    static void BuildSea(kl::GameObject& root, int area);
    // The side walls and the ledges under parent; ledge depths are metres below the rod tip at world y rodTipY.
    static void BuildWalls(kl::Transform& parent, int area, float rodTipY);
    // The depth marks that follow the hook down, hung under the rod tip (at world y rodTipY).
    static void AddDepthMarks(kl::Transform& rodTip, float rodTipY);
    // The stepping back row of waves (built by BuildSea) and lightning over a stormy sea.
    static void AddMotion(kl::GameObject& root, int area);
};

}  // namespace kelpline
