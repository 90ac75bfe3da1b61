#pragma once
// How each sea area looks, as data: its sky and weather, the colour its deep water fades to and the tint of the
// life drifting in it. Row 0 is the bay; the scene and the sea's ambience read their area's row.
#include "engine/core/Math.h"

namespace kelpline {

struct SeaLook {
    bool stormy = false;  // overcast: no sun, rain over the sky and lightning flashes
    kl::Color skyTint = kl::Color::White();
    kl::Color cloudTint = kl::Color::White();
    kl::Color abyss;                         // the deep water past every area's bottom; the trip's camera clears to it
    kl::Color snowTint;                      // the drifting specks
    kl::Color farTint;                       // the far shapes (the water's own hue, so they sit in it)
    bool glowingSpecks = false;              // specks that glow and pulse instead of marine snow
    const char* skyArt = "sprites/env/sky";  // the deck's sky picture, tinted by skyTint
    bool sun = true;                         // the sun in the sky (never in a stormy one)
    bool night = false;                      // a moon and stars instead
    bool dragonShore = false;                // carved jade pillars and red lanterns around the boat

    // The row of a sea area; an index out of range reads as the bay.
    static const SeaLook& Of(int area);
    static constexpr int kCount = 4;
};

}  // namespace kelpline
