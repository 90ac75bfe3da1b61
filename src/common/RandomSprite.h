#pragma once
// On Start, shows one of sprites, chosen uniformly (stream "common"), on whichever of the renderer and the UI
// image is set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace kl {
class SpriteRenderer;
class UIImage;
}  // namespace kl

namespace kelpline {

class RandomSprite : public kl::Component {
public:
    kl::SpriteRenderer* spriteRenderer = nullptr;
    kl::UIImage* image = nullptr;
    std::vector<kl::Sprite> sprites;

    void Start() override;
};

}  // namespace kelpline
