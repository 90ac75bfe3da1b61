#pragma once
// Scrolls its sprite renderer's texture: a private copy of the material, made on Start, gets its "_MainTex"
// offset ("_MainTexOffsetX", "_MainTexOffsetY") moved by offsetSpeed texture units per second; each component
// that leaves −1..1 starts again at 0. Does nothing while offsetSpeed is zero.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {
class SpriteRenderer;
}

namespace kelpline {

class MaterialAnim : public kl::Component {
public:
    kl::Vec2 offsetSpeed{0, 0};
    kl::SpriteRenderer* sRenderer = nullptr;
    kl::Vec2 offset{0, 0};

    void Start() override;
    void LateUpdate() override;
};

}  // namespace kelpline
