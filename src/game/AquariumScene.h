#pragma once
// What the aquarium template ("areas/Scene_aquarium") puts into the game scene: the tank backdrop with its plants
// and bubbles, the parent of the eggs and fish, AquariumLogic wired to the aquarium screen, and the hub of the
// sea scene put away (the aquarium has its own screen and its own way back). Also registers the egg and fish
// templates the aquarium makes its objects from.
namespace kl {
class GameObject;
}

namespace kelpline {

class AquariumScene {
public:
    static constexpr float kTankY = -2.0f;     // the tank's centre: where the scene's camera looks
    static constexpr float kFishWidth = 2.4f;  // world units of a fish of size 1
    static constexpr float kEggSize = 1.5f;    // world units
    static constexpr int kEggKinds = 4;        // egg kinds 0 … 3, one per sea

    static void Build(kl::GameObject& root);
    // "prefab/aquarium/egg_<kind>", "prefab/aquarium/fish_am_<id>" (a SpriteRenderer child swimming with a
    // gentle sway) and "prefab/aquariumUI/fish_am_ui_<id>" (the fish's picture on a UI element that bobs) for every
    // row of the loaded aquarium table.
    static void RegisterTemplates();
};

}  // namespace kelpline
