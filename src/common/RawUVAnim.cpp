/*
 * Moves the UV offset by speed times the frame time and writes it into the raw image, doing
 * nothing while there is no image.
 */
#include "src/common/RawUVAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace kelpline {

void RawUVAnim::Awake() {
    if (!img) img = GetComponent<kl::RawImage>();
}

void RawUVAnim::LateUpdate() {
    if (!img) return;
    float dt = kl::Time::deltaTime();
    uvOffset.x += speed.x * dt;
    uvOffset.y += speed.y * dt;
    // The offset restarts at 0 instead of wrapping: 1.02 becomes 0, not 0.02, while exactly 1 is
    // kept.
    if (uvOffset.x < -1 || uvOffset.x > 1) uvOffset.x = 0;
    if (uvOffset.y < -1 || uvOffset.y > 1) uvOffset.y = 0;
    img->uvRect.x = uvOffset.x;
    img->uvRect.y = uvOffset.y;
}

}  // namespace kelpline
