#include "src/common/RandomSprite.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"

namespace kelpline {

void RandomSprite::Start() {
    if (sprites.empty()) return;
    const kl::Sprite& pick = sprites[kl::Random::Stream("common").Range(0, static_cast<int>(sprites.size()))];
    if (spriteRenderer) spriteRenderer->sprite = pick;
    if (image) image->sprite = pick;
}

}  // namespace kelpline
