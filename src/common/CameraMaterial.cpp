#include "src/common/CameraMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace kelpline {

void CameraMaterial::Apply() {
    if (auto* cam = gameObject()->GetComponent<kl::Camera>()) cam->postProcess = cameraMat;
}

void CameraMaterial::OnDisable() {
    // Leave a pass someone else put on the camera alone.
    auto* cam = gameObject()->GetComponent<kl::Camera>();
    if (cam && cam->postProcess == cameraMat) cam->postProcess = nullptr;
}

}  // namespace kelpline
