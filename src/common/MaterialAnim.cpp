#include "src/common/MaterialAnim.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace kelpline {

void MaterialAnim::Start() {
    if (sRenderer) sRenderer->material();  // the private copy, so a shared material stays still
}

void MaterialAnim::LateUpdate() {
    if (!sRenderer || offsetSpeed.x * offsetSpeed.x + offsetSpeed.y * offsetSpeed.y <= 1e-10f) return;
    float dt = kl::Time::deltaTime();
    offset.x += offsetSpeed.x * dt;
    offset.y += offsetSpeed.y * dt;
    if (offset.x < -1 || offset.x > 1) offset.x = 0;
    if (offset.y < -1 || offset.y > 1) offset.y = 0;
    kl::Material& mat = sRenderer->material();
    mat.SetFloat("_MainTexOffsetX", offset.x);
    mat.SetFloat("_MainTexOffsetY", offset.y);
}

}  // namespace kelpline
