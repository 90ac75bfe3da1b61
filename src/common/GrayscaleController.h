#pragma once
// Greys out a sprite through its material's "_GrayScale" (0 colour … 1 grey). The first SetGrayscale gives the
// renderer a private copy of `material` (when one is set), so greying one item leaves the others alone.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace kl {
class SpriteRenderer;
}

namespace kelpline {

class GrayscaleController : public kl::Component {
public:
    kl::SpriteRenderer* image = nullptr;
    std::shared_ptr<kl::Material> material;
    bool startGrey = false;

    // value is clamped to 0..1.
    void SetGrayscale(float value);
    void Start() override;

private:
    std::shared_ptr<kl::Material> _material;
};

}  // namespace kelpline
