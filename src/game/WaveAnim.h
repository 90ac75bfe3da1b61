#pragma once
// Shifting wave sprites: every `speed` seconds each item's local x grows by `speed` units. Nothing when speed is 0.
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class Transform;
}

namespace kelpline {

class WaveAnim : public kl::Component {
public:
    float speed = 0;
    std::vector<kl::Transform*> items;
    float _speed = 0;  // countdown to the next shift
    // When > 0, an item that has moved this far from where it started steps back by it, so a strip of tiles
    // `wrap` units apart shifts for ever without running out.
    float wrap = 0;

    void Start() override;
    void Update() override;

private:
    std::vector<float> startX_;
};

}  // namespace kelpline
