#pragma once
// An urchin's crown of spikes. LayOut (when the model is built) copies the spike template `ci` count times on a
// sunflower spiral: spike i at i × 137.5 degrees and centerOffset + radius × √(i / count) from the centre, its
// up axis pointing outwards, z = i × 0.0001 − 0.1, local scale (scale, random 0.5…1 × scale, scale). On Start
// the template is hidden and the host learns the number of spikes.
#include "engine/core/Component.h"

namespace kl {
class RandomStream;
}

namespace kelpline {

class Thorns : public kl::Component {
public:
    static constexpr float kGoldenAngle = 137.5f;

    kl::GameObject* ci = nullptr;     // spike template, made from a template (kl::Instantiate copies it)
    kl::Transform* parent = nullptr;  // holds the spikes
    int count = 40;
    float scale = 1;
    float radius = 2;
    float centerOffset = 0.2f;
    bool drawCircle = false;  // an authoring aid, drawn by nothing in the game

    void LayOut(kl::RandomStream& random);
    void Start() override;
};

}  // namespace kelpline
