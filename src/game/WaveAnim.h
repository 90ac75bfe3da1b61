#pragma once
// Shifting wave sprites: every `speed` seconds each item's local x grows by `speed` units. Nothing when speed is 0.
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class Transform;
}

class WaveAnim : public kl::Component {
public:
    float speed = 0;
    std::vector<kl::Transform*> items;
    float _speed = 0;  // countdown to the next shift

    void Update() override;
};
