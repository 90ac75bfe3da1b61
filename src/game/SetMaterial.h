#pragma once
// Gives a sprite renderer its material when the component starts: a private copy when matNew, else the shared
// material itself. Nothing happens unless both are set.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace kl {
class SpriteRenderer;
}

namespace kelpline {

class SetMaterial : public kl::Component {
public:
    kl::SpriteRenderer* spriteRenderer = nullptr;
    std::shared_ptr<kl::Material> material;
    bool matNew = false;
    void Start() override;
};

}  // namespace kelpline
