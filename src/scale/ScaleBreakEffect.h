#pragma once
// The burst a popped scale or barnacle leaves: a few flakes fly out from its place, spin and fade, and the
// effect goes back to its pool (deactivates) after kLifeSeconds. Each showing starts afresh (OnEnable).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {
class SpriteRenderer;
}

namespace kelpline {

class ScaleBreakEffect : public kl::Component {
public:
    static constexpr float kLifeSeconds = 0.45f;
    static constexpr float kSpeed = 2.4f;  // world units per second

    struct Flake {
        kl::SpriteRenderer* renderer = nullptr;
        kl::Vec2 direction{};
        float spin = 0;  // degrees per second
    };
    std::vector<Flake> flakes;
    kl::SpriteRenderer* flash = nullptr;  // a sparkle that grows and fades

    void OnEnable() override;
    void Update() override;

private:
    float age_ = 0;
};

}  // namespace kelpline
