#pragma once
// The deck scenery that makes each sea its own beyond the sky and water colours: the abyss's night (moon and
// twinkling stars), the dragon sea's carved jade pillars with swinging red lanterns and lanterns bobbing on the
// water, and the storm's sky flash that lights up with each lightning bolt. Everything is scenery with no body,
// drawn in world units above the waterline (y = 0 at the surface; the deck's sky spans y 0 to 14).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace kelpline {

class SeaDecor {
public:
    static void AddNightSky(kl::GameObject& root);
    static void AddDragonShore(kl::GameObject& root);
    // A white wash over the sky that flashes whenever one of the lightning bolts under `bolts` shows.
    static void AddSkyFlash(kl::GameObject& root, kl::GameObject& bolts);
};

// Brightens `wash` for a moment each time a child of the object it sits on becomes visible.
class SkyFlash : public kl::Component {
public:
    static constexpr float kPeakAlpha = 0.6f;
    static constexpr float kSeconds = 0.35f;

    kl::SpriteRenderer* wash = nullptr;

    void Update() override;

private:
    int shownLastFrame_ = 0;
};

}  // namespace kelpline
