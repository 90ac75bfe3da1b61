#pragma once
// The preview models of the skins screen, registered as templates with the resources: "prefab/skinUI/skinUI_<id>"
// for every role (the character standing, 300 × 450 reference units, feet at the bottom of its rectangle) and
// "prefab/shipUI/shipUI_<id>" for every ship (the boat, 760 × 412). Both rock gently on real time (a child
// "model" bobs, so the root stays free for the carousel's slide). Needs the skin tables loaded.
#include "engine/core/Math.h"

namespace kelpline {

class SkinPreviews {
public:
    static constexpr kl::Vec2 kRoleSize{300, 450}, kShipSize{760, 412};

    static void Register();
};

}  // namespace kelpline
