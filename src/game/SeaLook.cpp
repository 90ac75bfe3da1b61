#include "src/game/SeaLook.h"

namespace kelpline {

using kl::Color;

const SeaLook& SeaLook::Of(int area) {
    static const SeaLook looks[kCount] = {
        // The bay: clear sky, teal water.
        {.abyss = Color::Hex(0x06222E),
         .snowTint = Color(0.92f, 1.0f, 0.98f, 1),
         .farTint = Color(0.3f, 0.75f, 0.78f, 1)},
        // The dragon sea: a jade-and-gold dusk over carved rock and lanterns.
        {.abyss = Color::Hex(0x05201A),
         .snowTint = Color(1.0f, 0.96f, 0.82f, 1),
         .farTint = Color(0.35f, 0.7f, 0.55f, 1),
         .skyArt = "sprites/env/sky_1",
         .dragonShore = true},
        // The storm sea: slate sky and grey clouds.
        {.stormy = true,
         .skyTint = Color::Hex(0x7D8CA3),
         .cloudTint = Color::Hex(0x9AA5B5),
         .abyss = Color::Hex(0x0B1422),
         .snowTint = Color(0.86f, 0.9f, 1.0f, 1),
         .farTint = Color(0.45f, 0.55f, 0.75f, 1),
         .sun = false},
        // The abyss: a night sky over indigo water, and glowing specks below.
        {.cloudTint = Color::Hex(0x6E6AA8),
         .abyss = Color::Hex(0x030310),
         .snowTint = Color(0.6f, 0.95f, 1.0f, 1),
         .farTint = Color(0.35f, 0.3f, 0.7f, 1),
         .glowingSpecks = true,
         .skyArt = "sprites/env/sky_3",
         .sun = false,
         .night = true},
    };
    return looks[area >= 0 && area < kCount ? area : 0];
}

}  // namespace kelpline
