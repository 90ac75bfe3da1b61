#pragma once
// Ambient sea life, for the eye only: specks of marine snow that thicken with depth (glowing ones in the abyss),
// bubbles rising from the hook on its way down, slow light shafts in the shallows, and dark shapes of large
// creatures and schools far behind. Plain sprites under one component: no collider, no body, no component per
// speck, so nothing of it can meet the hook. The specks are fixed in the water and wrapped round the camera, so
// they stream up past a sinking hook; above the surface everything is hidden and nothing moves. Drawn behind
// the creatures and under the darkness (orders -64 … -5).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {
class SpriteRenderer;
class Transform;
}  // namespace kl

namespace kelpline {

class LightShaft;

class SeaAmbience : public kl::Component {
public:
    static constexpr int kSnow = 48;
    static constexpr int kBubbles = 6;
    static constexpr int kShafts = 4;
    static constexpr int kFarShapes = 3;
    static constexpr int kOrderFar = -64, kOrderShaft = -63, kOrderSnow = -30, kOrderBubble = -5;

    kl::Transform* view = nullptr;  // the camera (rig) the life surrounds
    int area = 0;

    void Start() override;  // builds the sprites for `area`
    void LateUpdate() override;

    // Specks of snow shown at this camera depth (metres): a few near the surface, all of them from 300 m.
    static int SnowShownAt(float metres);
    bool shown() const { return shown_; }

private:
    struct Speck {
        kl::SpriteRenderer* sprite = nullptr;
        kl::Vec2 home;  // place in the water, world units
        float drift = 0;
        float phase = 0;
    };
    struct Bubble {
        kl::SpriteRenderer* sprite = nullptr;
        kl::Vec2 from;
        float age = 0;
        float life = 1;
    };
    std::vector<Speck> snow_, far_;
    std::vector<Bubble> bubbles_;
    std::vector<LightShaft*> shafts_;
    bool shown_ = true;

    void Show(bool on);
    void PlaceSnow(kl::Vec2 camera, float metres, float t);
    void PlaceFar(kl::Vec2 camera, float metres, float t);
    void PlaceShafts(float metres, float t);
    void PlaceBubbles(float dt);
};

}  // namespace kelpline
