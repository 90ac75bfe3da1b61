/*
 * Assigns the material once, at start; copying it first keeps later edits through this renderer
 * off the original.
 */
#include "src/game/SetMaterial.h"

#include "engine/render/SpriteRenderer.h"

namespace kelpline {

void SetMaterial::Start() {
    if (!spriteRenderer || !material) return;
    if (matNew)
        spriteRenderer->SetSharedMaterial(std::make_shared<kl::Material>(*material));
    else
        spriteRenderer->SetSharedMaterial(material);
}

}  // namespace kelpline
